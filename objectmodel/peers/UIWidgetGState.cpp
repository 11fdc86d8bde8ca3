#include "quorvel/UIWidgetGState.h"

#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/ElementBase.h"
#include "quorvel/UIFont.h"
#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

namespace {

template <class T>
struct ByLook {
    T enabled = {};
    T disabled = {};

    T& operator[](bool isEnabled) { return isEnabled ? enabled : disabled; }
    const T& operator[](bool isEnabled) const { return isEnabled ? enabled : disabled; }
};

using ThemeLookup = void (UIWidgetGState::*)(int, UIWidgetGState::Color&) const;

template <class Record>
void paintWithTheme(const UIWidgetGState& state, ThemeLookup lookUp, int themeId, Record& record)
{
    record.themeId = themeId;
    record.colourDefined = true;
    (state.*lookUp)(themeId, record.color);
}

/// Fills the record from a brush or pen, or from the theme without one.
template <class Record>
void resolve(
    const UIWidgetGState& state, ThemeLookup lookUp, const UIPaint* paint, int defaultId, Record& record)
{
    const std::optional<int> themeId = paint ? paint->getThemeID() : defaultId;
    if (themeId)
        return paintWithTheme(state, lookUp, *themeId, record);

    record.themeId = UIWidgetGState::kUndefinedThemeID;
    record.colourDefined = true;
    record.color = paint->getColor().value_or(record.color);
}

} // namespace

struct UIWidgetGState::Values : ZtCore::Heap {
    static_assert(kUndefinedThemeID == 0, "A value that is not set tests as false.");

    ByLook<Ref<UIBrush>> background;
    ByLook<Ref<UIPen>> foreground;
    Ref<UIBrush> focusRing;
    ByLook<int> defaultThemeBG;
    ByLook<int> defaultThemeText;
    ByLook<int> selectedThemeBG;
    ByLook<int> selectedThemeText;
    bool inheritBackground = true;
    bool inheritForeground = true;
};

UIWidgetGState::UIWidgetGState() = default;

UIWidgetGState::UIWidgetGState(UIWidget& owner)
    : mOwner(&owner)
{
}

UIWidgetGState::~UIWidgetGState()
{
    if (mBoss)
        mBoss->mDelegate = nullptr;
    if (mDelegate)
        mDelegate->mBoss = nullptr;
}

void UIWidgetGState::becomeDelegate(UIWidgetGState& boss)
{
    if (!boss.mOwner)
        return;
    if (mBoss)
        mBoss->mDelegate = nullptr;
    if (boss.mDelegate)
        boss.mDelegate->mBoss = nullptr;
    mBoss = &boss;
    boss.mDelegate = this;
}

const UIWidgetGState& UIWidgetGState::getAnsweringState() const
{
    return mDelegate ? mDelegate->getAnsweringState() : *this;
}

const UIWidgetGState::Values& UIWidgetGState::getValues() const
{
    static const Values none;
    const auto& values = getAnsweringState().mValues;
    return values ? *values : none;
}

UIWidgetGState::Values& UIWidgetGState::editValues()
{
    if (mDelegate)
        return mDelegate->editValues();
    if (!mValues)
        mValues = std::make_unique<Values>();
    return *mValues;
}

UIWidgetGState* UIWidgetGState::findParentState() const
{
    const UIWidget* owner = getAnsweringState().mOwner;
    const ElementBase* parent = owner ? owner->getElement().getParent() : nullptr;
    const UIWidget* parentWidget = parent ? parent->getWidget() : nullptr;
    return parentWidget ? &parentWidget->getGState() : nullptr;
}

/// The nearest value that is set, up the tree for as long as the states inherit.
template <class Read>
std::invoke_result_t<Read, const UIWidgetGState::Values&> UIWidgetGState::inherit(
    bool Values::*inherits, Read read) const
{
    const Values& values = getValues();
    const auto own = read(values);
    const UIWidgetGState* parent = !own && values.*inherits ? findParentState() : nullptr;
    return parent ? parent->inherit(inherits, read) : own;
}

UIFont* UIWidgetGState::getFont() const
{
    return mFont.get();
}

void UIWidgetGState::setFont(UIFont& font)
{
    if (mDelegate)
        return mDelegate->setFont(font);
    mFont = &font;
}

String UIWidgetGState::getFontName() const
{
    if (mDelegate)
        return mDelegate->getFontName();
    return getFont() ? getFont()->getFontName() : String();
}

String UIWidgetGState::getFontStyle() const
{
    if (mDelegate)
        return mDelegate->getFontStyle();
    return getFont() ? getFont()->getFontStyle() : String();
}

double UIWidgetGState::getFontSize() const
{
    if (mDelegate)
        return mDelegate->getFontSize();
    return getFont() ? getFont()->getFontSize() : 0;
}

TextExtent UIWidgetGState::measureString(const String& text, std::optional<double> wrapWidth) const
{
    return answering(mDelegate).measureString(text, wrapWidth);
}

void UIWidgetGState::setColorInheritance(bool background, bool foreground)
{
    editValues().inheritBackground = background;
    editValues().inheritForeground = foreground;
}

UIBrush* UIWidgetGState::getBackgroundColor(bool enabled) const
{
    return inherit(
        &Values::inheritBackground, [=](const Values& own) { return own.background[enabled].get(); });
}

void UIWidgetGState::setBackgroundColor(UIBrush* brush, bool enabled)
{
    if (mDelegate)
        return mDelegate->setBackgroundColor(brush, enabled);
    editValues().background[enabled] = brush;
}

UIPen* UIWidgetGState::getForegroundColor(bool enabled) const
{
    return inherit(
        &Values::inheritForeground, [=](const Values& own) { return own.foreground[enabled].get(); });
}

void UIWidgetGState::setForegroundColor(UIPen* pen, bool enabled)
{
    if (mDelegate)
        return mDelegate->setForegroundColor(pen, enabled);
    editValues().foreground[enabled] = pen;
}

UIBrush* UIWidgetGState::getFocusRingColor() const
{
    return inherit(&Values::inheritBackground, [](const Values& own) { return own.focusRing.get(); });
}

void UIWidgetGState::setFocusRingColor(UIBrush* brush)
{
    if (mDelegate)
        return mDelegate->setFocusRingColor(brush);
    editValues().focusRing = brush;
}

bool UIWidgetGState::getBGColor(bool enabled, Brush& brush) const
{
    resolve(getAnsweringState(), &UIWidgetGState::getThemeBGColor, getBackgroundColor(enabled),
        getDefaultThemeBGColor(enabled), brush);
    return getValues().background[enabled] != nullptr;
}

bool UIWidgetGState::getTextColor(bool enabled, Pen& pen) const
{
    resolve(getAnsweringState(), &UIWidgetGState::getThemeTextColor, getForegroundColor(enabled),
        getDefaultThemeTextColor(enabled), pen);
    return getValues().foreground[enabled] != nullptr;
}

bool UIWidgetGState::getParentBGColor(bool enabled, Brush& brush) const
{
    const UIWidgetGState* parent = findParentState();
    if (!parent)
        return false;
    parent->getBGColor(enabled, brush);
    return parent->getBackgroundColor(enabled) != nullptr;
}

void UIWidgetGState::getThemeBGColorForBrush(int themeId, Brush& brush) const
{
    paintWithTheme(getAnsweringState(), &UIWidgetGState::getThemeBGColor, themeId, brush);
}

void UIWidgetGState::getThemeBGColorForPen(int themeId, Pen& pen) const
{
    paintWithTheme(getAnsweringState(), &UIWidgetGState::getThemeBGColor, themeId, pen);
}

void UIWidgetGState::getThemeTextColorForPen(int themeId, Pen& pen) const
{
    paintWithTheme(getAnsweringState(), &UIWidgetGState::getThemeTextColor, themeId, pen);
}

int UIWidgetGState::getDefaultThemeBGColor(bool enabled) const
{
    return inherit(
        &Values::inheritBackground, [=](const Values& own) { return own.defaultThemeBG[enabled]; });
}

void UIWidgetGState::setDefaultThemeBGColor(int enabledId, int disabledId)
{
    editValues().defaultThemeBG = {enabledId, disabledId};
}

int UIWidgetGState::getDefaultThemeTextColor(bool enabled) const
{
    return inherit(
        &Values::inheritForeground, [=](const Values& own) { return own.defaultThemeText[enabled]; });
}

void UIWidgetGState::setDefaultThemeTextColor(int enabledId, int disabledId)
{
    editValues().defaultThemeText = {enabledId, disabledId};
}

int UIWidgetGState::getSelectedThemeBGColor(bool enabled) const
{
    return inherit(
        &Values::inheritBackground, [=](const Values& own) { return own.selectedThemeBG[enabled]; });
}

void UIWidgetGState::setSelectedThemeBGColor(int enabledId, int disabledId)
{
    editValues().selectedThemeBG = {enabledId, disabledId};
}

int UIWidgetGState::getSelectedThemeTextColor(bool enabled) const
{
    return inherit(
        &Values::inheritForeground, [=](const Values& own) { return own.selectedThemeText[enabled]; });
}

void UIWidgetGState::setSelectedThemeTextColor(int enabledId, int disabledId)
{
    editValues().selectedThemeText = {enabledId, disabledId};
}

} // namespace Quorvel
