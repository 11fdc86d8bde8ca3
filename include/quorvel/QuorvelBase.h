#pragma once

#include "quorvel/ResourceNameService.h"
#include "quorvel/UIWorkspace.h"
#include "ztcore/values/HashTable.h"

namespace ZtCore {
class File;
}

namespace Quorvel {

class Log;
class UIFont;

/// The bits of the logging mask.
enum LogCategory : unsigned {
    kQvLog_Warning = 2,
    kQvLog_Error = 4,
    kQvLog_Lifecycle = 8,
    kQvLog_Properties = 16,
    kQvLog_Events = 32,
    kQvLog_FrameworkEvents = 64,
};

/// What the global object broadcasts.
inline constexpr int kQvMsgExit = ZtCore::fourCC("QvXt");
inline constexpr int kQvMsgLoggingChanged = ZtCore::fourCC("QvLc");

/// Where the ids of each component of the global object begin.
inline constexpr int kPropertyIDStartRange_Image = 0x1000;
inline constexpr int kPropertyIDStartRange_Font = 0x2000;
inline constexpr int kPropertyIDStartRange_Graphics = 0x3000;
inline constexpr int kPropertyIDStartRange_Layout = 0x4000;
inline constexpr int kPropertyIDStartRange_TitleMgr = 0x5000;
inline constexpr int kPropertyIDStartRange_Env = 0x6000;
inline constexpr int kPropertyIDStartRange_Event = 0x7000;

/// The object that scripts know as `Quorvel`, and the owner of all that belongs to no one element. A back end
/// derives from it and adds the start. Scripts may hold it beyond exit(), so keep it in a Ref.
///
/// Operations return an error code, and push a failure onto `error` when they are given one.
class QUORVEL_API QuorvelBase : public ZtCore::WithProperties<QuorvelBase, LiveObject> {
public:
    using ModalDepthCallback = void (*)(unsigned depth, void* data);
    using MakeLogEntryCallback = void (*)(const String& line, void* data);
    /// Calls the method `name` of a script's object.
    using InvokeScriptObjMethod = int (*)(
        void* data, Variant* object, const char* name, Array* arguments, Variant* result, Error* error);

    static constexpr char compatibilityModeQv1PanelCoordinates[] = "qv1PanelCoordinates";
    static constexpr char compatibilityModeQv2LayoutManager[] = "qv2LayoutManager";
    static const ZtCore::PropertyTable mPropertiesInfo;

    ~QuorvelBase() override;

    /// Null when there is none.
    static QuorvelBase* getInstance() { return mInstance; }

    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    int call(int id, const Array& arguments, Variant& result, Error* error = nullptr) override;

    /// Shows the object to scripts. The callback, which may be null, is told of every change of the modal
    /// depth.
    virtual int init(ModalDepthCallback callback, void* data, Error* error);
    /// Ends every window, and leaves dead whatever scripts still hold. A dialog that is running returns once
    /// control is back in its loop.
    virtual int exit(Error* error);
    /// True from the end of the back end's start until its exit.
    virtual bool isInitialized() const = 0;
    /// See Factory::getVersion(); 0 until the object is initialised.
    unsigned getVersion(bool core) const;

    /// These are kQvError_NotInitialized before the start. The dictionary must last until the exit.
    int registerResources(const ResourceDictionary& dictionary, Error* error);
    int registerInvokeScriptObjMethod(InvokeScriptObjMethod function, void* data);
    /// Lets scripts find the host's menus. Only the first call counts.
    int allowMenuAccess(
        const char* commandPrefix, const char* menuPrefix, const char* reserved, Error* error);
    /// A mode cannot be unset; setting it a second time is kQvError_NotInitialized too.
    int setCompatibilityMode(const char* key, Error* error);
    const ResourceDictionary& getDefaultResourceDictionary() const;

    /// `font` is a font's name, or an object literal. If it is unfit, a fallback is registered in its place.
    int registerApplicationFont(const String& windowType, const String& font, Error* error);
    /// The font of that type of window, else that of dialogs, else null.
    UIFont* getApplicationFont(const String& windowType) const;
    virtual int registerTheme(const String& kind, const String& name, const Variant& value);
    std::optional<Variant> getTheme(const String& kind, const String& name) const;

    /// Null unregisters the name. A workspace that loses its name is no longer the current one.
    int registerWorkspace(UIWorkspace* workspace, const String& name, Error* error);
    UIWorkspace* getCurrentWorkspace() const { return mCurrentWorkspace.get(); }
    int setCurrentWorkspace(UIWorkspace* workspace, Error* error);

    /// To be called with 1 before a modal loop runs and with -1 after it.
    void changeModalDepth(int delta);

    /// Whether log() of the instance would write; costs one test, so ask before formatting anything.
    static bool isLogging(LogCategory category) { return mWrittenCategories & category; }
    /// Each returns what it replaces.
    MakeLogEntryCallback registerMakeLogEntryCallback(MakeLogEntryCallback callback, void* data);
    unsigned enableLogging(unsigned mask);
    /// Starts an empty log file.
    int createLogFile(const String& path);
    /// Appends to that file from now on; null closes the log file. A failure changes nothing.
    int setLogFileSpec(const ZtCore::FileSpec* file);
    ZtCore::File* getLogFile() const;
    /// Whether all these categories are on, and there is a file or a callback to write to.
    bool isLoggingEnabled(unsigned categories) const;
    /// Returns the new depth, by which lines are indented.
    int changeLogNesting(bool deeper);
    int log(unsigned categories, const String& text) const;

protected:
    QuorvelBase();

    /// The service is not owned, and must last until the exit.
    void registerResourceNameService(ResourceNameService& service) { mResourceNameService = &service; }
    virtual int getResourceText(const Array& arguments, Variant& result);

private:
    Variant getTableProperty(int id) const;
    Variant listApplicationFonts() const;
    Ref<UIFont> newFont(const Variant& description);
    void publishWrittenCategories() const;

    static QuorvelBase* mInstance;
    static unsigned mWrittenCategories;

    int mModalDepth = 0;
    ModalDepthCallback mModalDepthCallback = nullptr;
    void* mModalDepthData = nullptr;
    ResourceNameService* mResourceNameService = nullptr;
    bool mMenuAccessGranted = false;
    ZtCore::HashTable<Ref<UIFont>> mApplicationFonts;
    ZtCore::HashTable<Variant> mThemes;
    ZtCore::HashTable<Ref<UIWorkspace>> mWorkspaces;
    Ref<UIWorkspace> mCurrentWorkspace;
    /// Exists from init() to exit().
    Ref<LiveObject> mCompatibility;
    std::unique_ptr<Log> mLog;
};

} // namespace Quorvel
