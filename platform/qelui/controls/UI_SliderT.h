#pragma once

#include "qelui/controls/UI_InteractiveControlView.h"

class QAbstractSlider;

namespace qelui::controls {

enum class Orientation { Horizontal, Vertical };

/// A thumb that picks a number, with its fraction, from an extent: the base of sliders and scroll bars.
///
/// While a mouse button is held, each new value is an interactive change, and letting go commits it. A key or
/// the wheel commits at once. The setters take any numbers.
class QELUI_API UI_SliderT : public UI_InteractiveControlView {
public:
    struct Extent {
        double minimum = 0;
        double maximum = 0;

        bool operator==(const Extent&) const = default;
    };

    Extent GetExtent() const { return mExtent; }
    void SetExtent(Extent extent);

    double GetValue() const { return mValue; }
    /// Brings the value into the extent.
    void SetValue(double value);

    /// How far an arrow moves the thumb.
    double GetLineSize() const { return mLineSize; }
    void SetLineSize(double size);

    /// How far a page key or a click beside the thumb moves it.
    double GetPageSize() const { return mPageSize; }
    void SetPageSize(double size);

    /// Makes a dragged thumb stop at whole lines only.
    void SetSnapLinesOnThumbScroll(bool snaps) { mSnapsToLines = snaps; }

    Orientation GetOrientation() const;
    void SetOrientation(Orientation orientation);

    /// For the widget; see `qt::ReportingMouse`. The control may be gone when this returns.
    void SetMouseHeld(bool held);

protected:
    UI_SliderT(
        std::unique_ptr<QAbstractSlider> slider, Orientation orientation, ui::UI_Container* parent = nullptr);

private:
    double GetRange() const { return mExtent.maximum - mExtent.minimum; }
    double Clamp(double value) const;
    int ToPosition(double value) const;
    double ToValue(int position) const;
    double ValueAfter(int action) const;
    void UpdateWidget();

    void OnAction(int action);

    Extent mExtent;
    double mValue = 0;
    double mLineSize = 1;
    double mPageSize = 1;
    bool mSnapsToLines = false;
    bool mMouseHeld = false;
    bool mUncommitted = false;
};

} // namespace qelui::controls
