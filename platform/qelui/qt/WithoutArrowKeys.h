#pragma once

#include <QKeyEvent>

namespace qelui::qt {

/// A button of Qt's that leaves the arrow keys to the client instead of moving the focus with them.
template <typename Button>
class WithoutArrowKeys : public Button {
public:
    using Button::Button;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down)
            event->ignore();
        else
            Button::keyPressEvent(event);
    }
};

} // namespace qelui::qt
