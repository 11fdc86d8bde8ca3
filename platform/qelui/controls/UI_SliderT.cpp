/*
 * Keeps a fractional value inside an extent and shows it as a whole position on a Qt slider. The
 * setters that change the scale end in UpdateWidget, which rescales the widget and clamps the
 * value anew. User input comes in through OnAction, which works out the new value, puts the thumb
 * on it and sends a message. SetMouseHeld tells it whether that message is interactive, and sends
 * the committing one on release.
 */
#include "qelui/controls/UI_SliderT.h"

#include "qelui/qt/Conversions.h"

#include <QAbstractSlider>
#include <cmath>

namespace qelui::controls {

namespace {

// Qt counts in whole positions, so the value is kept here and the widget only shows it.
constexpr int kPositions = 1'000'000;

// A dragged value is rounded to a power of ten that leaves at least this many values in the extent.
constexpr double kValuesPerDrag = 1000;

double RoundToFewDigits(double value, double range)
{
    // An extent of 50 gives ceil(log10(20)) = 2 digits, so 12.3456 becomes 12.35. One of 50,000
    // gives -1, which is raised to 0: whole numbers.
    const double digits = std::ceil(std::log10(kValuesPerDrag / range));
    const double scale = std::pow(10, std::max(digits, 0.0));
    return std::round(value * scale) / scale;
}

} // namespace

UI_SliderT::UI_SliderT(
    std::unique_ptr<QAbstractSlider> slider, Orientation orientation, ui::UI_Container* parent)
    : UI_InteractiveControlView(std::move(slider), parent)
{
    SetOrientation(orientation);
    UpdateWidget();
    GetWidget().setContextMenuPolicy(Qt::NoContextMenu);
    QObject::connect(&GetWidgetAs<QAbstractSlider>(), &QAbstractSlider::actionTriggered, GetSignalContext(),
        [this](int action) { OnAction(action); });
}

void UI_SliderT::SetExtent(Extent extent)
{
    if (std::exchange(mExtent, extent) != extent)
        UpdateWidget();
}

void UI_SliderT::SetValue(double value)
{
    mValue = Clamp(value);
    // This does not emit actionTriggered, so a value set by the program sends no message.
    GetWidgetAs<QAbstractSlider>().setValue(ToPosition(mValue));
}

void UI_SliderT::SetLineSize(double size)
{
    mLineSize = size;
    UpdateWidget();
}

void UI_SliderT::SetPageSize(double size)
{
    mPageSize = size;
    UpdateWidget();
}

Orientation UI_SliderT::GetOrientation() const
{
    const bool isVertical = GetWidgetAs<QAbstractSlider>().orientation() == Qt::Vertical;
    return isVertical ? Orientation::Vertical : Orientation::Horizontal;
}

void UI_SliderT::SetOrientation(Orientation orientation)
{
    GetWidgetAs<QAbstractSlider>().setOrientation(
        orientation == Orientation::Vertical ? Qt::Vertical : Qt::Horizontal);
}

double UI_SliderT::Clamp(double value) const
{
    // fmax passes over a NaN, so a NaN value ends up at the minimum.
    return std::fmin(std::fmax(value, mExtent.minimum), mExtent.maximum);
}

int UI_SliderT::ToPosition(double value) const
{
    return qt::ToSteps(value - mExtent.minimum, GetRange(), kPositions);
}

double UI_SliderT::ToValue(int position) const
{
    // The ends are returned exactly, so a thumb that snaps to lines of 3 in an extent of 0 to 10
    // stops at 0, 3, 6, 9 and also at 10.
    if (position == 0 || position == kPositions)
        return position == 0 ? mExtent.minimum : mExtent.maximum;

    const double offset = GetRange() * (static_cast<double>(position) / kPositions);
    if (mSnapsToLines && mLineSize > 0)
        return mExtent.minimum + std::round(offset / mLineSize) * mLineSize;
    return RoundToFewDigits(mExtent.minimum + offset, GetRange());
}

double UI_SliderT::ValueAfter(int action) const
{
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd:
        return mValue + mLineSize;
    case QAbstractSlider::SliderSingleStepSub:
        return mValue - mLineSize;
    case QAbstractSlider::SliderPageStepAdd:
        return mValue + mPageSize;
    case QAbstractSlider::SliderPageStepSub:
        return mValue - mPageSize;
    default:
        return ToValue(GetWidgetAs<QAbstractSlider>().sliderPosition());
    }
}

void UI_SliderT::UpdateWidget()
{
    auto& slider = GetWidgetAs<QAbstractSlider>();
    // An empty or reversed extent leaves only position 0, which ToValue maps to the minimum.
    slider.setRange(0, GetRange() > 0 ? kPositions : 0);
    slider.setSingleStep(std::max(1, qt::ToSteps(mLineSize, GetRange(), kPositions)));
    slider.setPageStep(std::max(1, qt::ToSteps(mPageSize, GetRange(), kPositions)));
    SetValue(mValue);
}

void UI_SliderT::OnAction(int action)
{
    const double before = mValue;
    if (const double after = ValueAfter(action); !std::isnan(after))
        mValue = Clamp(after);
    // Qt emits the action before it takes over the slider position as its value, so the position
    // set here is the one it uses.
    GetWidgetAs<QAbstractSlider>().setSliderPosition(ToPosition(mValue));
    if (mValue == before)
        return;

    mUncommitted = mMouseHeld;
    if (mMouseHeld)
        SendChangedInteractively();
    else
        SendChanged();
}

void UI_SliderT::SetMouseHeld(bool held)
{
    mMouseHeld = held;
    // The flag is cleared before sending, as the control may be gone afterwards.
    if (!held && std::exchange(mUncommitted, false))
        SendChanged();
}

} // namespace qelui::controls
