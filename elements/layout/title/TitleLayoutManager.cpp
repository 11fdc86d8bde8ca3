#include "quorvel/TitleLayoutManager.h"

#include "elements/layout/TitleLayout.h"
#include "elements/layout/title/SizeDistribution.h"
#include "elements/layout/title/TitleSpan.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/TextMeasuring.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIWidgetGState.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

using Extent = TitleLayoutManager::Extent;
using Placement = TitleLayout::Placement;

double& along(Axis axis, Extent& extent)
{
    return axis == Axis::Horizontal ? extent.width : extent.height;
}

Extent getExtent(const Rect& rect)
{
    return {rect.width(), rect.height()};
}

Rect makeRect(double left, double top, Extent extent)
{
    return {left, top, left + extent.width, top + extent.height};
}

bool isEmpty(Extent extent)
{
    return extent.width == 0 || extent.height == 0;
}

/// Whether title and control follow one another on the axis.
bool isShared(Axis axis, const TitleLayout& layout)
{
    return layout.getPlacement() == (axis == Axis::Horizontal ? Placement::Beside : Placement::Stacked);
}

} // namespace

TitleLayoutManager::TitleLayoutManager(Mode mode)
    : mMode(mode)
{
}

void TitleLayoutManager::attachWidget(UIWidget& host, unsigned flags)
{
    mHost = &host;
    if (flags != 0)
        mFlags = flags;
    else if (mMode == Mode::ControlDrawsTitle)
        mFlags = kDoNotPlaceTitle | kDoNotPlaceControl;
}

void TitleLayoutManager::setTitle(const String& title)
{
    const UIFont* font = mHost->getGState().getFont();
    mTitle = title;
    mTitleSize = hasTitle() ? measureTitle(title) : Extent();
    mTitleBaseline = font ? font->getBaseline() : 0;
    mDirty = true;
    if (mBounds.width() > mPreferredSize.width)
        relayout();
}

Extent TitleLayoutManager::measureTitle(const String& title) const
{
    const UIFont* font = mHost->getGState().getFont();
    return font ? Extent::of(font->measureString(mHost, title)) : Extent();
}

void TitleLayoutManager::setControlSize(Extent size)
{
    const Extent old = std::exchange(mControlPreferredSize, size);
    mArrangement.control = makeRect(0, 0, size);
    mDirty = true;
    if ((mBounds.width() >= old.width && size.width < old.width)
        || (mBounds.height() >= old.height && size.height < old.height))
        relayout();
}

void TitleLayoutManager::setControlBaseline(double baseline)
{
    if (std::exchange(mControlBaseline, baseline) != baseline)
        mDirty = true;
}

Extent TitleLayoutManager::getPreferredSize()
{
    updatePreferredSize();
    return mPreferredSize;
}

Extent TitleLayoutManager::getPreferredSizeFor(Extent control) const
{
    return arrange(getPreferredTitleSize(), control, {}).total;
}

void TitleLayoutManager::setBounds(const Rect& bounds)
{
    updatePreferredSize();
    if (mPreferredSize == Extent())
        mPreferredSize = getExtent(bounds);

    const Extent change{bounds.width() - mBounds.width(), bounds.height() - mBounds.height()};
    mBounds = bounds;
    Extent title = getExtent(mArrangement.title);
    Extent control = getExtent(mArrangement.control);
    distribute(change, title, control);
    mArrangement = arrange(title, control, getExtent(bounds));

    if (!(mFlags & kDoNotPlaceControl))
        placeControl(getControlBounds());
    if (!(mFlags & kDoNotPlaceTitle))
        placeTitle(getTitleBounds());
}

Rect TitleLayoutManager::getBounds()
{
    updatePreferredSize();
    return mBounds;
}

Rect TitleLayoutManager::getTitleBounds() const
{
    return toHostCoordinates(mArrangement.title);
}

Rect TitleLayoutManager::getControlBounds() const
{
    return toHostCoordinates(mArrangement.control);
}

void TitleLayoutManager::relayout()
{
    mDirty = true;
    setBounds(Rect(mBounds));
}

void TitleLayoutManager::drawTitle(ZtCore::Point origin, bool enabled)
{
    if (!hasTitle())
        return;

    ElementBase& element = mHost->getElement();
    UIWidgetGState& state = mHost->getGState();
    const Ref<TitleLayout> layout = getTitleLayout();
    const double room = mArrangement.title.width() - mTitleSize.width;
    String text = mTitle;
    if (room >= 0) {
        const Alignment justify = layout->getResolvedJustify(mHost->getLayoutDirection());
        if (justify == Alignment::Right || justify == Alignment::Center)
            origin.x += justify == Alignment::Right ? room : room / 2;
    } else if (UIFont* font = state.getFont()) {
        const Truncation mode = std::max(layout->getSettings().truncate, Truncation::None);
        text = truncateText(text, ZtCore::truncateTo(mArrangement.title.width()), element, *font, mode)
                   .value_or("");
    }

    UIWidgetGraphicsInterface::Pen pen;
    state.getTextColor(enabled, pen);
    UIWidgetGraphicsInterface& graphics = mHost->getGraphicsInterface();
    graphics.beginDraw();
    if (element.hasFlag(kQvElementFlag_TitleText))
        graphics.drawStringWithMnemonic(text, pen, origin.x, origin.y, state.getFont());
    else
        graphics.drawString(text, pen, origin.x, origin.y, state.getFont());
    graphics.endDraw();
}

Ref<TitleLayout> TitleLayoutManager::getTitleLayout() const
{
    const Variant value = mHost->getElement().read(kQvProperty_TitleLayout);
    if (TitleLayout* layout = value.as<TitleLayout>())
        return layout;
    return makeRef<TitleLayout>(TitleLayout::Settings());
}

void TitleLayoutManager::updatePreferredSize()
{
    if (!mDirty)
        return;

    mArrangement = arrange(getPreferredTitleSize(), getExtent(mArrangement.control), {});
    mPreferredSize = mArrangement.total;
    mBounds = makeRect(mBounds.left, mBounds.top, mPreferredSize);
    mDirty = false;
}

Extent TitleLayoutManager::getPreferredTitleSize() const
{
    const int characters = hasTitle() ? getTitleLayout()->getSettings().characters : 0;
    return characters > 0 ? Extent::of(measureTextSize(mHost->getElement(), characters, mTitle, false))
                          : mTitleSize;
}

TitleLayoutManager::Arrangement TitleLayoutManager::arrange(
    Extent title, Extent control, Extent available) const
{
    const Ref<TitleLayout> layout = getTitleLayout();
    const Rect& margins = layout->getSettings().margins;
    const auto alone = [&](Extent extent) { return makeRect(margins.left, margins.top, extent); };
    const auto around = [&](Extent extent) {
        return Extent{alone(extent).right + margins.right, alone(extent).bottom + margins.bottom};
    };
    if (isEmpty(title))
        return {makeRect(0, 0, title), alone(control), around(control)};
    if (isEmpty(control) || mMode == Mode::TitleOnly)
        return {alone(title), makeRect(0, 0, control), around(title)};

    const double spacing = layout->getEffectiveSpacing(mHost->getElement());
    const auto place = [&](Axis axis, Alignment alignment, std::optional<double> titleOffset) {
        const TitleSpan span{along(axis, title), along(axis, control), spacing, toInsets(margins)[axis]};
        return isShared(axis, *layout)
            ? span.placeInSequence(isStartAligned(alignment), along(axis, available))
            : span.placeInParallel(alignment, titleOffset, along(axis, available));
    };
    const bool onBaseline = isShared(Axis::Horizontal, *layout) && mControlBaseline > 0 && mTitleBaseline > 0;
    const auto x =
        place(Axis::Horizontal, layout->getResolvedHorizontalAlignment(mHost->getLayoutDirection()), {});
    const auto y = place(Axis::Vertical, layout->getSettings().vAlign,
        onBaseline ? std::optional(mControlBaseline - mTitleBaseline) : std::nullopt);
    return {makeRect(x.title, y.title, title), makeRect(x.control, y.control, control), {x.total, y.total}};
}

void TitleLayoutManager::distribute(Extent change, Extent& title, Extent& control)
{
    const Ref<TitleLayout> layout = getTitleLayout();
    Extent extent = getExtent(mBounds);
    for (const Axis axis : kAxes) {
        SizeDistribution sizes{
            .mode = mMode,
            .axis = axis,
            .title = along(axis, title),
            .control = along(axis, control),
            .preferredTitle = along(axis, mTitleSize),
            .preferredControl = along(axis, mControlPreferredSize),
            .extent = along(axis, extent),
            .preferredExtent = along(axis, mPreferredSize),
            .margins = toInsets(layout->getSettings().margins)[axis].sum(),
            .spacing = static_cast<double>(layout->getEffectiveSpacing(mHost->getElement())),
        };
        if (isShared(axis, *layout))
            sizes.distributeShared(along(axis, change));
        else
            sizes.distributeCommon(along(axis, change));
        along(axis, title) = sizes.title;
        along(axis, control) = sizes.control;
        along(axis, mControlPreferredSize) = sizes.preferredControl;
    }
}

Rect TitleLayoutManager::toHostCoordinates(Rect rect) const
{
    if (mMode != Mode::ControlDrawsTitle)
        rect.moveBy(mBounds.left, mBounds.top);
    return rect;
}

} // namespace Quorvel
