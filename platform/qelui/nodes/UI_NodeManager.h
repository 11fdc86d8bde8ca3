#pragma once

#include "qelui/Basics.h"

#include <boost/noncopyable.hpp>
#include <memory>

namespace qelui::qt {
class Application;
}

namespace qelui::ui {

/// The toolkit is set up while a node manager exists. There is one at most, and another may follow it.
///
/// It uses the host's `QApplication` and changes nothing in it. When there is none it makes one (off screen
/// if there is no display), which lasts until the manager and the last node are gone.
class QELUI_API UI_NodeManager : boost::noncopyable {
public:
    virtual ~UI_NodeManager();

    /// Null when the toolkit is not set up.
    static UI_NodeManager* Get();

    /// Lets controls underline their mnemonics and react to them.
    void EnableMnemonics() { mMnemonicsEnabled = true; }
    bool AreMnemonicsEnabled() const { return mMnemonicsEnabled; }

protected:
    UI_NodeManager();

private:
    std::shared_ptr<qt::Application> mApplication;
    bool mMnemonicsEnabled = false;
};

/// The node manager for a desktop.
class QELUI_API OS_NodeManager : public UI_NodeManager {};

} // namespace qelui::ui
