#pragma once

#include "backend/core/toolkit/QELErrorManager.h"
#include "backend/core/toolkit/QELLocalizer.h"
#include "qelui/nodes/UI_NodeManager.h"

#include <memory>

namespace Quorvel {

/// Keeps the toolkit set up, with the built-in theme, for as long as it exists.
class HostToolkit {
public:
    HostToolkit();
    ~HostToolkit();

private:
    qelui::ui::OS_NodeManager mNodeManager;
    qelquorvel::QELLocalizer mLocalizer;
    qelquorvel::QELErrorManager mErrorManager;
};

/// Sets the toolkit up; null when the host has done that already.
std::unique_ptr<HostToolkit> initHostToolkit();

} // namespace Quorvel
