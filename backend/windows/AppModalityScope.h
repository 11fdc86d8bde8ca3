#pragma once

#include "quorvel/QuorvelBase.h"
#include "win32/Handles.h"
#include "ztcore/system/DialogModality.h"

#include <optional>

namespace Quorvel {

/// Makes the application modal for as long as a dialog's loop runs: the modal depth is one higher, the
/// runtime core counts a dialog, and the dialog's owner takes no input. Scopes nest.
class AppModalityScope : private boost::noncopyable {
public:
    /// `findOwner` answers null when the dialog has no owner, or none any more.
    explicit AppModalityScope(std::function<win32::HWND()> findOwner);
    ~AppModalityScope();

private:
    /// Held, since the host may exit and let go of it while the dialog runs.
    Ref<QuorvelBase> mGlobal;
    std::function<win32::HWND()> mFindOwner;
    std::optional<ZtCore::DialogModality> mModality;
    bool mInstalledCallback = false;
    bool mDisabledOwner = false;
};

} // namespace Quorvel
