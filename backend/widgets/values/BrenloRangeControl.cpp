/*
 * Joins a toolkit slider node to the widget interface: values and limits pass straight through to
 * the node, and its two change callbacks come back as widget notifications. The constructor takes
 * a finished node, so a derived class chooses its kind and orientation.
 */
#include "backend/widgets/values/BrenloRangeControl.h"

#include <cmath>

namespace Quorvel {

BrenloRangeControl::BrenloRangeControl(
    ElementBase& element, boost::intrusive_ptr<qelui::controls::UI_SliderT> node)
    : BrenloWidgetCommons(element, std::move(node))
{
    initFrameworkControl();
    getNode().SetWantsKeyboardFocus(true);
    getNode().NotifyWhenChanged(callback<&BrenloRangeControl::notifyChange>());
    getNode().NotifyWhenChangedInteractively(callback<&BrenloRangeControl::notifyChanging>());
}

ValueAndLimits BrenloRangeControl::getValueAndLimits() const
{
    const auto [minimum, maximum] = getNode().GetExtent();
    return {getNode().GetValue(), minimum, maximum};
}

void BrenloRangeControl::setValueAndLimits(const ValueAndLimits& range)
{
    getNode().SetExtent({range.minimum, range.maximum});
    // NaN is caught before it reaches the node, which would otherwise be handed a value that
    // compares with nothing.
    getNode().SetValue(std::isnan(range.value) ? 0 : range.value);
}

void BrenloRangeControl::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    // "onChange" is passed to the element without its arguments; other names take the base class's
    // way with theirs.
    if (eventName == kQvEventOnChange)
        uiElementNotifyEvent(kQvEventOnChange);
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

} // namespace Quorvel
