#pragma once

#include "ztcore/values/Variant.h"

namespace ZtCore {

/// The three standard modal dialogs. The core has no windows, so a provider shows them; without one, each
/// answers at once as if it had been cancelled.
class ZTCORE_API Dialogs {
public:
    class ZTCORE_API Provider {
    public:
        virtual void alert(const String& title, const String& text, bool showsErrorIcon) = 0;
        virtual bool confirm(const String& title, const String& text, bool noIsDefault) = 0;
        /// The text entered, or null when the dialog was cancelled.
        virtual Variant prompt(const String& title, const String& text, const String& preset) = 0;

    protected:
        ~Provider() = default;
    };

    /// Is told when the application becomes modal and when it stops being so; see DialogModality.
    using AppModalityCallback = void (*)(bool isModal);

    /// Each takes null too, and answers what was set before. The provider is not owned.
    static Provider* setProvider(Provider* provider);
    static AppModalityCallback setAppModalityCallback(AppModalityCallback callback);
    static AppModalityCallback getAppModalityCallback();

    static void alert(const String& title, const String& text, bool showsErrorIcon);
    static bool confirm(const String& title, const String& text, bool noIsDefault);
    static Variant prompt(const String& title, const String& text, const String& preset);
};

} // namespace ZtCore
