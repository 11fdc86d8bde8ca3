#pragma once

#include "quorvel/UIWorkspace.h"

namespace Quorvel::Testing {

/// The workspace "studio" of a host, which docks tabs and documents in DockedWidgets.
class HostWorkspace : public UIWorkspace {
public:
    /// Registers the types "tab" and "document" for workspaces, so there is one for each start of Quorvel.
    HostWorkspace();

protected:
    Ref<LiveObject> createProxyWindow() override;
};

} // namespace Quorvel::Testing
