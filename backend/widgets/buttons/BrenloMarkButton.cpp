#include "backend/widgets/buttons/BrenloMarkButton.h"

namespace Quorvel {

namespace {

constexpr int kPadding = 4;

} // namespace

BrenloMarkButton::BrenloMarkButton(
    ElementBase& element, boost::intrusive_ptr<qelui::controls::UI_MarkButton> node, float markSize)
    : BrenloWidgetCommons(element, std::move(node))
    , mMarkSize(static_cast<int>(markSize))
{
    initFrameworkControl();
    getNode().SetWantsKeyboardFocus(true);
    getNode().NotifyWhenChanged(callback<&BrenloMarkButton::onControlChanged>());
}

Size BrenloMarkButton::getPreferredSize() const
{
    return enlarged(BrenloWidget::getPreferredSize(), {mMarkSize + kPadding, kPadding});
}

String BrenloMarkButton::getText() const
{
    return hostStringToString(getNode().GetText());
}

void BrenloMarkButton::setText(const String& text)
{
    getNode().SetText(processMnemonic(getNode(), text));
}

void BrenloMarkButton::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName == kQvEventOnClick)
        simulateClick();
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

} // namespace Quorvel
