#pragma once

#include "quorvel/QuorvelBase.h"

#include <cstdint>

namespace Quorvel {

class Brenlo_QuorvelImpl;

/// What a host makes in order to use Quorvel: `makeRef<Brenlo_Quorvel>(environment, callbacks)`, then
/// start(), then a font for "dialog" with registerApplicationFont(). One object is started at a time, and
/// each only once. Everything happens on the host's user-interface thread.
class QUORVEL_API Brenlo_Quorvel : public QuorvelBase {
public:
    struct ApplicationEnvironment {
        /// For the host's own use.
        std::uint64_t reserved = 0;
        /// The `win32::HWND`, which is a `QWidget*`, that owns the scripts' windows; may be null.
        void* mainWindow = nullptr;
    };

    struct ApplicationCallbackFunctions {
        /// Is handed to both functions.
        void* clientData = nullptr;
        /// Required.
        InvokeScriptObjMethod invokeScriptObjMethodFunction = nullptr;
        ModalDepthCallback modalDepthCallback = nullptr;
    };

    Brenlo_Quorvel(const ApplicationEnvironment& environment, const ApplicationCallbackFunctions& callbacks);
    ~Brenlo_Quorvel() override;

    /// The object that is started, or null.
    static Brenlo_Quorvel* findStarted();

    /// Brings Quorvel up, and the toolkit too unless the host has done that. A failure leaves nothing behind.
    virtual int start(Error* error);
    /// Takes it all down again; it also runs when the last reference goes.
    int exit(Error* error) override;
    bool isInitialized() const override;

    /// Names the owner of the windows that are made from now on. It is ignored before the start.
    virtual void registerAppMainWindow(void* mainWindow);
    const ApplicationEnvironment& getAppEnvironment() const { return mEnvironment; }
    const ApplicationCallbackFunctions& getAppCallbacks() const { return mCallbacks; }

    /// These show scripts what the host has on screen already. `hostNode` is a `qelui::ui::UI_Node*`: a
    /// window for the first, a `UI_OutlineBox` for a panel, a plain `UI_SubView` for a group. The node stays
    /// where the host put it. A container becomes the last child of `parent`, and lives as long as that does.
    /// Any failure, such as a node of the wrong kind, gives null.
    Ref<LiveObject> newWindowWrapper(const String& type, void* hostNode, const String& name);
    Ref<LiveObject> newGroupWrapper(LiveObject& parent, void* hostNode, const String& name);
    Ref<LiveObject> newPanelWrapper(LiveObject& parent, void* hostNode, const String& name);
    /// `type` is "group" or "panel". Without a parent, the container goes into the proxy of the window that
    /// the node is in, which stays until the exit.
    Ref<LiveObject> newContainerWrapper(
        LiveObject* parent, const String& type, void* hostNode, const String& name);

    /// To be called when the host has changed the theme's brightness: renews the named theme colours and
    /// redraws the scripts' windows.
    void updateUIBrightness();

protected:
    void lastReferenceGoing() override;

private:
    /// Does nothing: the theme colours are the toolkit's.
    int registerTheme(const String& kind, const String& name, const Variant& value) override;
    void registerThemeColors();

    void bringUp();
    int takeDown();
    LiveObject* keepProxyWindow(void* hostNode);

    ApplicationEnvironment mEnvironment;
    ApplicationCallbackFunctions mCallbacks;
    /// Exists from the start to the exit.
    std::unique_ptr<Brenlo_QuorvelImpl> mImpl;
    /// No script needs to hold these, and their children do not.
    std::vector<Ref<LiveObject>> mProxyWindows;
};

} // namespace Quorvel
