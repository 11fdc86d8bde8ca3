#include "backend/core/toolkit/HostToolkit.h"

#include "backend/core/toolkit/BuiltinTheme.h"
#include "qelcore/config/ClientIdentity.h"
#include "qelui/windows/OS_Window.h"

namespace Quorvel {

HostToolkit::HostToolkit()
{
    mNodeManager.EnableMnemonics();

    qelcore::config::SetCompanyName(u"Ostrana");
    qelcore::config::SetClientName(u"Quorvel");
    qelcore::config::SetClientInternalVersion(u"1.0");
    qelcore::config::SetClientBuildNumber(u"0");

    qelui::ui::OS_Window::UI_Initialize();
    qelcore::config::ErrorManager::Set(&mErrorManager);
    qelcore::config::Localizer::Set(&mLocalizer);

    const auto theme = qelui::MakeRef<qelui::ui::KeyframeThemeEditor>();
    applyBuiltinTheme(*theme);
    qelui::ui::Theme::Initialize(theme);
}

HostToolkit::~HostToolkit()
{
    qelui::ui::Theme::Terminate();
}

std::unique_ptr<HostToolkit> initHostToolkit()
{
    return qelui::ui::UI_NodeManager::Get() ? nullptr : std::make_unique<HostToolkit>();
}

} // namespace Quorvel
