#include "backend/widgets/text/BrenloEditText.h"

#include "backend/widgets/text/TextAlignment.h"
#include "elements/controls/EditTextElement.h"
#include "objectmodel/support/TextMeasuring.h"

namespace Quorvel {

namespace {

using qelui::controls::TextEditStyle;
using qelui::controls::TextEditStyles;

/// An empty field is as wide as this text.
const String kFallbackText = "00";
const String kScrollingProperty = "scrolling";
constexpr Size kTextPadding{8, 8};
constexpr Size kScrollbarRoom{17, 0};

bool wasCreatedWith(const ElementBase& element, EditTextElement::CreationFlag flag)
{
    return element.getCreationFlags() & flag;
}

TextEditStyles stylesOf(const ElementBase& element)
{
    const Variant scrolling = element.getCreationProperty(kScrollingProperty);
    TextEditStyles styles;
    styles.Set(TextEditStyle::Multiline, wasCreatedWith(element, EditTextElement::kMultiline));
    styles.Set(TextEditStyle::Scrolling, scrolling.isUndefined() || scrolling.getBool());
    styles.Set(TextEditStyle::NoEcho, wasCreatedWith(element, EditTextElement::kNoEcho));
    styles.Set(TextEditStyle::ReadOnly, wasCreatedWith(element, EditTextElement::kReadOnlyText));
    return styles;
}

} // namespace

BrenloEditText::BrenloEditText(ElementBase& element)
    : BrenloWidgetCommons(
        element, qelui::MakeRef<qelui::controls::UI_TextEdit>(stylesOf(element), nodeParentOf(element)))
    , mOnlyReturnCommits(wasCreatedWith(element, EditTextElement::kEnterKeySignalsOnChange))
{
    initFrameworkControl();
    getNode().SetDisplayBorder(!wasCreatedWith(element, EditTextElement::kBorderless));
    getNode().SetWantsKeyboardFocus(true);
    getNode().SetSuppressFocusDrawing(wasCreatedWith(element, EditTextElement::kReadOnlyText));
    getNode().NotifyWhenChanged(callback<&BrenloEditText::notifyChange>());
    getNode().NotifyWhenChangedInteractively(callback<&BrenloEditText::notifyChanging>());
}

Size BrenloEditText::getPreferredSize() const
{
    const bool multiline = getNode().IsMultiline();
    const Size size = enlarged(measureElementText(getElement(), kFallbackText, multiline), kTextPadding);
    return multiline ? enlarged(size, kScrollbarRoom) : size;
}

String BrenloEditText::getText() const
{
    return hostStringToString(getNode().GetValue());
}

void BrenloEditText::setText(const String& text)
{
    getNode().SetValue(stringToHostString(text));
}

void BrenloEditText::setTextJustify(const String& justify)
{
    getNode().SetAlignment(toHostAlignment(justify));
}

TextRange BrenloEditText::getTextSelection() const
{
    const auto [start, end] = getNode().GetSelection();
    return {start, end};
}

void BrenloEditText::setTextSelection(TextRange selection)
{
    getNode().SetSelection({selection.start, selection.end});
}

void BrenloEditText::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    if (eventName == kQvEventOnChange)
        uiElementNotifyEvent(kQvEventOnChange);
    else
        BrenloWidget::doNotifyWithDetails(eventName, arguments);
}

void BrenloEditText::applyForegroundColor(const OptionalColor& color, bool enabled)
{
    replaceThemeColor(getNode(), enabled ? ThemeColor::EditText : ThemeColor::DisabledText, color);
}

void BrenloEditText::applyBackgroundColor(const OptionalColor& color, bool enabled)
{
    replaceThemeColor(
        getNode(), enabled ? ThemeColor::EditBackground : ThemeColor::EditDisabledBackground, color);
}

bool BrenloEditText::onNodePreKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    return BrenloWidget::onNodeKeyboardEvent(target, event);
}

bool BrenloEditText::onNodeKeyboardEvent(UI_Node&, const KeyboardEvent& event)
{
    if (!event.IsActionKeyDown() || !event.IsReturnOrEnter())
        return false;
    if (mOnlyReturnCommits || !getNode().IsMultiline())
        getNode().CommitEdit();
    if (isValid())
        uiElementNotifyEvent(kQvEventOnEnterKey);
    return false;
}

void BrenloEditText::onNodeFocusChanged()
{
    if (!mOnlyReturnCommits && !getActive())
        getNode().CommitEdit();
    if (isValid())
        BrenloWidget::onNodeFocusChanged();
}

std::unique_ptr<UIWidget> createBrenloEditText(ElementBase& element, void* hostNode)
{
    return createControl<BrenloEditText>(element, hostNode);
}

} // namespace Quorvel
