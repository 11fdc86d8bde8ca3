#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_StaticText.h"
#include "qelui/controls/containers/UI_OutlineBox.h"

namespace Quorvel {

/// Holds other widgets in a frame with a title in its top line. A panel too thin for a frame is a line.
class BrenloPanel : public BrenloWidgetCommons<qelui::controls::UI_OutlineBox> {
public:
    /// The node is a new one, or one that the host shows already.
    BrenloPanel(ElementBase& element, boost::intrusive_ptr<qelui::controls::UI_OutlineBox> node);

    /// What the title alone needs.
    Size getPreferredSize() const override;
    Size getFrameSize(Size inner) override;
    void setBounds(const Rect& bounds) override;
    String getText() const override;
    void setText(const String& text) override;
    String getTextJustify() const override { return "left"; }
    void addChildNode(UI_Node& child) override;
    qelui::ui::UI_Container* getChildNodeContainer() const override;
    void applyFont(const UIFont& font) override;
    void applyForegroundColor(const OptionalColor& color, bool enabled) override;
    void applyBackgroundColor(const OptionalColor& color, bool enabled) override;

private:
    bool onNodeDraw(UI_Node& node, Penrake& penrake) override;
    void measureTitle();
    void layoutChildren();
    /// How far down the frame's top line lies.
    int getFrameTop() const;

    OwnedNode<qelui::ui::UI_SubView> mContentNode{qelui::MakeRef<qelui::ui::UI_SubView>(&getNode())};
    OwnedNode<qelui::controls::UI_StaticText> mTitleNode{
        qelui::MakeRef<qelui::controls::UI_StaticText>(&getNode())};
    Size mTitleSize;
    /// Stays set when the title is emptied, so that the children keep their places.
    bool mHasTitle = false;
};

/// Makes a panel, a tabbed panel or one of its pages, by the element's type. `hostNode` is null or a
/// `qelui::ui::UI_Node*`; one that is no outline box throws kQvError_BadObject.
std::unique_ptr<UIWidget> createBrenloPanelWidget(ElementBase& element, void* hostNode);

} // namespace Quorvel
