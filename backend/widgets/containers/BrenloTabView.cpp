#include "backend/widgets/containers/BrenloTabView.h"

#include "backend/widgets/containers/BrenloTabbedPanel.h"

namespace Quorvel {

BrenloTabView::BrenloTabView(ElementBase& element, BrenloTabbedPanel& tabbedPanel)
    : BrenloWidgetCommons(element)
    , mTabbedPanel(&tabbedPanel)
{
    tabbedPanel.addTab(*this);
}

BrenloTabView::~BrenloTabView()
{
    if (mTabbedPanel)
        mTabbedPanel->removeTab(*this);
}

void BrenloTabView::invalidate()
{
    BrenloTabbedPanel* tabbedPanel = std::exchange(mTabbedPanel, nullptr);
    if (!tabbedPanel)
        return BrenloWidget::invalidate();

    // Taking the page away moves the focus, whose handlers may remove the tabbed panel.
    const Ref<ElementBase> parent = &tabbedPanel->getElement();
    const bool wasSelected = tabbedPanel->removeTab(*this);
    BrenloWidget::invalidate();
    if (wasSelected && parent->isAlive())
        tabbedPanel->selectFirstEnabledTab();
}

Size BrenloTabView::getMinimumSize() const
{
    return mTabbedPanel ? mTabbedPanel->getPageAreaSize() : Size();
}

void BrenloTabView::setEnabled(bool enabled)
{
    getNode().SetTabEnabled(enabled);
    if (!enabled && mTabbedPanel && mTabbedPanel->isSelected(*this) && mTabbedPanel->getEnabled())
        mTabbedPanel->selectFirstEnabledTab();
}

void BrenloTabView::show(bool visible)
{
    getNode().SetTabVisible(visible);
    // Hiding a container hides its children first, and showing it must bring the same page back.
    if (!visible && mTabbedPanel && mTabbedPanel->isSelected(*this) && mTabbedPanel->getVisible()
        && !mTabbedPanel->getElement().hasHiddenChildren())
        mTabbedPanel->selectFirstEnabledTab();
}

String BrenloTabView::getText() const
{
    return hostStringToString(getNode().GetName());
}

void BrenloTabView::setText(const String& text)
{
    getNode().SetName(stringToHostString(text));
}

void BrenloTabView::addChildNode(UI_Node& child)
{
    getNode().ChildPushBack(&child);
}

} // namespace Quorvel
