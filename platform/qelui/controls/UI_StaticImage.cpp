/*
 * Asks the client for a picture on each paint and draws it centred. The view inside the control
 * collects the disabled and rollover states into a message, the supply function can put an image
 * into it, and a message left without one draws nothing.
 */
#include "qelui/controls/UI_StaticImage.h"

#include "qelui/penrake/Penrake.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"

#include <QPainter>
#include <QStyle>

namespace qelui::controls {

class UI_StaticImage::View : public QWidget {
public:
    // Has Qt repaint when the mouse enters or leaves, which keeps the rollover state in paintEvent
    // current.
    View() { setAttribute(Qt::WA_Hover); }

private:
    void paintEvent(QPaintEvent*) override
    {
        const auto* node = qt::NodeOf<UI_StaticImage>(*this);
        if (!node)
            return;

        PictureStates states;
        states.Set(PictureState::Disabled, !isEnabled());
        states.Set(PictureState::Rollover, underMouse());
        UI_PictureSupplyMessage message(states);
        node->mSupply(message);
        if (message.GetImage())
            DrawCentered(*message.GetImage());
    }

    void DrawCentered(const penrake::ImageInterface& image)
    {
        // A 400 by 200 image in a 100 by 100 view is shown at 100 by 50; one that fits keeps its
        // size.
        QSize shown(image.GetWidth(), image.GetHeight());
        if (shown.width() > width() || shown.height() > height())
            shown.scale(size(), Qt::KeepAspectRatio);
        QPainter painter(this);
        penrake::Penrake(painter).DrawImage(
            image, qt::ToRectF(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, shown, rect())));
    }
};

UI_StaticImage::UI_StaticImage()
    : UI_ControlView(std::make_unique<View>())
{
}

void UI_StaticImage::SetImageSupplyFunction(ImageSupplyFunction function)
{
    mSupply.Set(std::move(function));
    UI_Invalidate();
}

void UI_StaticImage::SetIgnoresMouse(bool ignores)
{
    GetWidget().setAttribute(Qt::WA_TransparentForMouseEvents, ignores);
}

} // namespace qelui::controls
