/*
 * Keeps the text and flags of a page's tab, and passes each change on to the container while
 * `mContainer` is set.
 */
#include "qelui/controls/containers/UI_TabView.h"

#include "qelui/controls/containers/UI_TabContainer.h"

namespace qelui::controls {

void UI_TabView::SetName(WideStringView name)
{
    mName = name;
    UpdateTab();
}

void UI_TabView::SetTabEnabled(bool enabled)
{
    mTabEnabled = enabled;
    UpdateTab();
}

void UI_TabView::SetTabVisible(bool visible)
{
    mTabVisible = visible;
    UpdateTab();
}

void UI_TabView::UpdateTab()
{
    if (mContainer)
        mContainer->UpdateTab(*this);
}

} // namespace qelui::controls
