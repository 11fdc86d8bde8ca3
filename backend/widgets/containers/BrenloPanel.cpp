#include "backend/widgets/containers/BrenloPanel.h"

#include "backend/drawing/Brenlo_UIFont.h"
#include "backend/widgets/containers/BrenloTabView.h"
#include "backend/widgets/containers/BrenloTabbedPanel.h"
#include "elements/containers/PanelElement.h"
#include "elements/drawing/UIBrush.h"

namespace Quorvel {

namespace {

using qelui::controls::UI_OutlineBox;

constexpr int kLineWidth = 1;
/// Between the panel's edge and its content; also the least extent of a panel.
constexpr int kInset = 2;
constexpr int kTitleIndent = 12;
/// Between either end of the title and the frame's line.
constexpr int kTitleGap = 4;
constexpr Size kRoomAroundTitle{28, 4};

} // namespace

BrenloPanel::BrenloPanel(ElementBase& element, boost::intrusive_ptr<UI_OutlineBox> node)
    : BrenloWidgetCommons(element, std::move(node))
{
    initFrameworkControl();
    getNode().ChildPushBack(mContentNode.get());
    getNode().ChildPushBack(mTitleNode.get());
    mContentNode->UI_Show(true);
    mTitleNode->UI_Show(true);
}

Size BrenloPanel::getPreferredSize() const
{
    return mHasTitle ? enlarged(mTitleSize, kRoomAroundTitle) : Size();
}

Size BrenloPanel::getFrameSize(Size inner)
{
    return enlarged(inner, {2 * kInset, kInset + getFrameTop()});
}

void BrenloPanel::setBounds(const Rect& bounds)
{
    setNodeBounds({bounds.left, bounds.top, std::max(bounds.right, bounds.left + kInset),
        std::max(bounds.bottom, bounds.top + kInset)});
    layoutChildren();
}

String BrenloPanel::getText() const
{
    return hostStringToString(mTitleNode->GetValue());
}

void BrenloPanel::setText(const String& text)
{
    mTitleNode->SetValue(processMnemonic(*mTitleNode, text));
    getNode().SetName(mTitleNode->GetValue());
    measureTitle();
    layoutChildren();
}

void BrenloPanel::addChildNode(UI_Node& child)
{
    mContentNode->ChildPushBack(&child);
}

qelui::ui::UI_Container* BrenloPanel::getChildNodeContainer() const
{
    return mContentNode.get();
}

void BrenloPanel::applyFont(const UIFont& font)
{
    mTitleNode->UI_SetFont(*Brenlo_UIFont::hostFontOf(&font));
    measureTitle();
    layoutChildren();
}

void BrenloPanel::applyForegroundColor(const OptionalColor& color, bool enabled)
{
    replaceThemeColor(*mTitleNode, enabled ? ThemeColor::Foreground : ThemeColor::DisabledForeground, color);
}

void BrenloPanel::applyBackgroundColor(const OptionalColor&, bool)
{
    getNode().UI_Invalidate();
}

bool BrenloPanel::onNodeDraw(UI_Node& node, Penrake& penrake)
{
    if (BrenloWidget::onNodeDraw(node, penrake))
        return true;

    const auto [x, y, width, height] = getNode().UI_GetOwnRectF();
    if (width <= kInset || height <= kInset) {
        const auto thinned = [](float extent) { return extent <= kInset ? kLineWidth : extent; };
        penrake.FillRect({x, y, thinned(width), thinned(height)}, getNode().GetThemeColor(ThemeColor::Line));
        return true;
    }

    const OptionalColor color = colorOf(getGState().getBackgroundColor(getEnabled()));
    penrake.FillRect({x + kLineWidth, y, width - 2 * kLineWidth, height - kLineWidth},
        color ? toHostColor(*color) : getNode().GetThemeColor(ThemeColor::Background));
    return false;
}

void BrenloPanel::measureTitle()
{
    mTitleSize = getGState().getFont()->measureString(this, getText());
    mHasTitle = mHasTitle || mTitleSize.width != 0;
}

void BrenloPanel::layoutChildren()
{
    if (mHasTitle) {
        const auto [width, height] = mTitleSize;
        mTitleNode->UI_SetLocalRectF(toHostRect(kTitleIndent, 0, width, height));
        getNode().SetClipRect(width == 0
                ? qelui::RectF()
                : toHostRect(kTitleIndent - kTitleGap, 0, width + 2.0 * kTitleGap, height));
        getNode().SetTopInset(getFrameTop());
    }

    // Old scripts that place the children from the outer corner leave room for the frame themselves.
    const auto* panel = getElement().as<PanelElement>();
    const bool fromOuterCorner = panel && panel->placesChildrenFromOuterCorner();
    const double left = fromOuterCorner ? 0 : kInset;
    const double top = fromOuterCorner ? 0 : mHasTitle ? getFrameTop() + kLineWidth : kInset;
    const Rect bounds = getBounds();
    mContentNode->UI_SetLocalRectF(
        toHostRect({left, top, bounds.width() - kInset, bounds.height() - kInset}));
}

int BrenloPanel::getFrameTop() const
{
    return mHasTitle ? mTitleSize.height - mTitleSize.height / 2 : kInset;
}

std::unique_ptr<UIWidget> createBrenloPanelWidget(ElementBase& element, void* hostNode)
{
    if (hostNode) {
        auto* box = dynamic_cast<UI_OutlineBox*>(static_cast<qelui::ui::UI_Node*>(hostNode));
        if (!box)
            throw RuntimeError(kQvError_BadObject);
        return std::make_unique<BrenloPanel>(element, box);
    }
    if (element.getType() == kTabbedPanelElement)
        return std::make_unique<BrenloTabbedPanel>(element);

    // Pages go into tabbed panels, and nothing else does.
    auto* tabbedPanel = dynamic_cast<BrenloTabbedPanel*>(findFrameWidget(element.getParent()));
    if ((element.getType() == kTabElement) != (tabbedPanel != nullptr))
        throw RuntimeError(kQvError_BadObject);
    if (tabbedPanel)
        return std::make_unique<BrenloTabView>(element, *tabbedPanel);
    return std::make_unique<BrenloPanel>(element, qelui::MakeRef<UI_OutlineBox>(nodeParentOf(element)));
}

} // namespace Quorvel
