#pragma once

#include "qelui/nodes/UI_Node.h"
#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

namespace Quorvel {

/// Draws for a script. Outside runOnDraw() there is nothing to draw on, and every operation does nothing.
class Brenlo_Graphics : public UIWidgetGraphicsInterface {
public:
    /// For the draw function of an element's node: runs the element's `onDraw` handler on `penrake`, and
    /// returns whether there is one. The caller holds the element.
    bool runOnDraw(ElementBase& element, const qelui::ui::UI_Node& node, qelui::penrake::Penrake& penrake);
    qelui::penrake::Penrake* getDrawContext() const { return mDrawContext; }

    void beginDraw() override {}
    void endDraw() override {}
    void strokePath(std::span<const Segment> path, const Pen& pen) override;
    void fillPath(std::span<const Segment> path, const Brush& brush) override;
    void drawImage(UIImage& image, double x, double y, double width, double height) override;
    void drawString(const String& text, const Pen& pen, double x, double y, UIFont* font) override;
    void drawStringWithMnemonic(const String&, const Pen&, double, double, UIFont*) override {}
    void drawFocusRing(const Rect&) override {}
    void drawOSControl() override {}

private:
    qelui::penrake::Penrake* mDrawContext = nullptr;
};

} // namespace Quorvel
