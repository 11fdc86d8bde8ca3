#pragma once

#include "qelui/controls/UI_SliderT.h"
#include "qelui/qt/NodeBridge.h"

#include <QMouseEvent>

namespace qelui::qt {

/// A slider of Qt's that tells its node while a mouse button is held. Qt's own signals cover the thumb only,
/// not the groove and the arrows.
template <typename Slider>
class ReportingMouse : public Slider {
public:
    using Slider::Slider;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        Report(true);
        Slider::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        Slider::mouseReleaseEvent(event);
        Report(event->buttons() != Qt::NoButton);
    }

    // When a dialog opens in the middle of a press, the release never comes.
    void focusOutEvent(QFocusEvent* event) override
    {
        Slider::focusOutEvent(event);
        this->setRepeatAction(Slider::SliderNoAction);
        Report(false);
    }

private:
    void Report(bool held)
    {
        if (auto* node = NodeOf<controls::UI_SliderT>(*this))
            node->SetMouseHeld(held);
    }
};

} // namespace qelui::qt
