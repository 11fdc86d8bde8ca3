/*
 * Puts a control's title into a static text node next to the control's own node, and keeps its
 * text, style and mnemonic in step with the control. attachWidget() has to come first, since it
 * records the widget and makes the label that later calls work on. setTitle() then keeps the
 * marked text, gives the base class the plain one and fills the label; refresh() runs it again.
 * Without a label, the calls that style, show or place it do nothing, while measuring still works.
 */
#include "backend/widgets/titles/Brenlo_TitleLayoutManager.h"

#include "backend/core/Conversions.h"
#include "backend/drawing/Brenlo_UIFont.h"
#include "backend/widgets/common/GuardedCallback.h"
#include "elements/layout/TitleLayout.h"
#include "objectmodel/support/Texts.h"
#include "quorvel/UIWidgetGState.h"

namespace Quorvel {

namespace {

using qelui::controls::UI_StaticText;
using qelui::penrake::TextAlignment;
using qelui::penrake::TextTruncation;
using qelui::ui::ThemeColor;

constexpr double kExtraTitleHeight = 4;

} // namespace

Brenlo_TitleLayoutManager::Brenlo_TitleLayoutManager(Mode mode)
    : TitleLayoutManager(mode)
{
}

void Brenlo_TitleLayoutManager::attachWidget(UIWidget& host, unsigned flags)
{
    TitleLayoutManager::attachWidget(host, flags);
    mWidget = &static_cast<IFrameWidget&>(host);
    // With this flag mTitleNode stays empty, which is what the other methods test before they
    // touch the label.
    if (getLayoutFlags() & kDoNotPlaceTitle)
        return;

    UI_StaticText& label = *mTitleNode.emplace();
    if (IFrameWidget* parent = findFrameWidget(host.uiElementGetParent()))
        parent->addChildNode(label);
    label.UI_Show(true);
    label.UI_AddCustomPreKeyboardEventFunction(guardedCallback(
        host, [this](auto& target, const auto& event) { return onTitlePreKeyboardEvent(target, event); }));
}

void Brenlo_TitleLayoutManager::setTitle(const String& title)
{
    // The markers are kept here because the base class gets the text without them, and refresh()
    // needs them to set up the mnemonic again.
    mMarkedTitle = title;
    TitleLayoutManager::setTitle(removeMnemonicMarkers(title));
    if (!mTitleNode)
        return;

    UI_StaticText& label = **mTitleNode;
    label.UI_SetFont(*Brenlo_UIFont::hostFontOf(mWidget->getGState().getFont()));
    label.SetAlignment(getTextAlignment());
    label.SetTextTruncation(getTextTruncation());
    label.SetValue(mMnemonic.process(label, title));
}

void Brenlo_TitleLayoutManager::refresh()
{
    if (hasTitle())
        setTitle(mMarkedTitle);
}

void Brenlo_TitleLayoutManager::setTitleEnabled(bool enabled)
{
    if (mTitleNode)
        (*mTitleNode)->UI_SetEnabled(enabled);
}

void Brenlo_TitleLayoutManager::showTitle(bool visible)
{
    if (mTitleNode)
        (*mTitleNode)->UI_Show(visible);
}

void Brenlo_TitleLayoutManager::setTitleColor(const IFrameWidget::OptionalColor& color, bool enabled)
{
    if (mTitleNode)
        replaceThemeColor(
            **mTitleNode, enabled ? ThemeColor::Foreground : ThemeColor::DisabledForeground, color);
}

void Brenlo_TitleLayoutManager::removeTitle()
{
    mMnemonic = {};
    mTitleNode.reset();
}

TextAlignment Brenlo_TitleLayoutManager::getTextAlignment() const
{
    // The justification is resolved against the widget's layout direction first, so a change of
    // direction shows only after refresh(). Whatever is neither left nor center is set to the
    // right.
    switch (getTitleLayout()->getResolvedJustify(mWidget->getLayoutDirection())) {
    case Alignment::Left:
        return TextAlignment::Left;
    case Alignment::Center:
        return TextAlignment::Center;
    default:
        return TextAlignment::Right;
    }
}

TextTruncation Brenlo_TitleLayoutManager::getTextTruncation() const
{
    const Truncation truncation = getTitleLayout()->getSettings().truncate;
    if (truncation == Truncation::End)
        return TextTruncation::End;
    return truncation == Truncation::Middle ? TextTruncation::Middle : TextTruncation::None;
}

void Brenlo_TitleLayoutManager::placeTitle(const Rect& bounds)
{
    if (mTitleNode)
        (*mTitleNode)->UI_SetLocalRectF(toHostRect(bounds));
}

TitleLayoutManager::Extent Brenlo_TitleLayoutManager::measureTitle(const String& title) const
{
    const Extent text = TitleLayoutManager::measureTitle(title);
    // Only the height grows: a text 30 wide and 12 high is reported as 30 by 16.
    return {text.width, text.height + kExtraTitleHeight};
}

bool Brenlo_TitleLayoutManager::onTitlePreKeyboardEvent(
    qelui::ui::UI_Node& target, const qelui::ui::KeyboardEvent& event)
{
    // False lets the key travel on; true is returned only after the mnemonic has matched and the
    // widget has handled its shortcut.
    if (!mMnemonic.isTypedBy(target, event))
        return false;
    mWidget->handleShortcutKey();
    return true;
}

} // namespace Quorvel
