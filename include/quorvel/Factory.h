#pragma once

#include "quorvel/FrameworkInfo.h"
#include "quorvel/ResourceNameService.h"

namespace Quorvel {

class UIBrush;
class UIFont;
class UIImage;
class UIPen;

/// How the portable side reaches a back end: its facts, its drawing objects and its dialogs. While a factory
/// exists it is the current one, the texts of Quorvel's errors are defined, and scripts see the event
/// classes.
class QUORVEL_API Factory : private boost::noncopyable {
public:
    /// Neither object is owned or used before the constructor returns.
    Factory(
        ResourceNameService& resources, FrameworkInfo& framework, int apiVersion = LiveObject::kApiVersion);
    virtual ~Factory();

    /// Throws kQvError_NotInitialized when there is none.
    static Factory& getCurrent();
    static Factory* findCurrent() { return mCurrentFactory; }

    /// Of the core or of the back end, as 0x00MMmmpp: major, minor and patch. The top bit marks a debug
    /// build.
    virtual unsigned getVersion(bool core) const = 0;
    int getApiVersion() const { return mApiVersion; }
    ResourceNameService& getResourceNameService() const { return mResources; }
    FrameworkInfo& getFrameworkInfo() const { return mFramework; }

    /// A window that no script made, or null.
    virtual Ref<LiveObject> findWindow(const String& type, const String& title);
    virtual Ref<LiveObject> findHostWindow(const String& type, const String& title) = 0;

    /// An empty title stands for the usual one.
    virtual void alert(const String& text, const String& title, bool errorIcon);
    virtual bool confirm(const String& text, const String& title, bool yesIsDefault);
    /// Nothing when the user cancels.
    virtual std::optional<String> prompt(const String& text, const String& defaultText, const String& title);

    /// These take a script's arguments, and throw when those are unfit.
    virtual Ref<UIFont> createFont(const Array& arguments) = 0;
    virtual Ref<UIImage> createImage(const Array& arguments) = 0;
    virtual Ref<UIBrush> createBrush(const Array& arguments) = 0;
    virtual Ref<UIPen> createPen(const Array& arguments) = 0;
    /// For a theme colour; null by default.
    virtual Ref<UIBrush> createBrush(int themeId);
    virtual Ref<UIPen> createPen(int themeId, double lineWidth);

private:
    static Factory* mCurrentFactory;

    ResourceNameService& mResources;
    FrameworkInfo& mFramework;
    int mApiVersion;
    std::vector<Ref<LiveObject>> mEventClasses;
};

} // namespace Quorvel
