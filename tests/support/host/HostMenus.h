#pragma once

#include "quorvel/Types.h"

namespace Quorvel::Testing {

/// The menus of a host: File (Open, Print, Recent (First)) and Help. The class `MenuElement` is registered
/// while it exists, and it must outlive Quorvel's exit.
class HostMenus : private boost::noncopyable {
public:
    struct Item;

    HostMenus();
    ~HostMenus();

    /// The titles as above, with "|" for a separator, "*" for a check mark and "<Ctrl+S>" for a shortcut.
    String describe() const;
    /// The last pop-up menu that was shown, and where.
    const String& getLastPopup() const { return mLastPopup; }

private:
    class Widget;

    static HostMenus* mInstance;

    std::shared_ptr<Item> mMenuBar;
    String mLastPopup;
};

} // namespace Quorvel::Testing
