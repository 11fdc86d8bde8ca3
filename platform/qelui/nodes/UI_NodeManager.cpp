/*
 * Sets the toolkit up and takes it down with one manager, whose address `sInstance` keeps for
 * `Get`.
 */
#include "qelui/nodes/UI_NodeManager.h"

#include "qelcore/config/ErrorManager.h"
#include "qelui/qt/Application.h"
#include "qelui/qt/HostNodes.h"
#include "qelui/qt/InputTracking.h"

namespace qelui::ui {

namespace {

UI_NodeManager* sInstance = nullptr;

} // namespace

UI_NodeManager::UI_NodeManager()
{
    if (sInstance)
        qelcore::config::ThrowError("$$$/qelui/Error/SecondNodeManager=The toolkit is set up already.");
    mApplication = qt::Application::Share();
    sInstance = this;
}

UI_NodeManager::~UI_NodeManager()
{
    // `mApplication` is destroyed after this body, so the application still exists during both
    // calls.
    qt::ReleaseHostNodes();
    qt::ForgetHeldInput();
    sInstance = nullptr;
}

UI_NodeManager* UI_NodeManager::Get()
{
    return sInstance;
}

} // namespace qelui::ui
