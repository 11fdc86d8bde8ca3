#include "backend/widgets/text/BrenloStaticText.h"

#include "backend/widgets/text/TextAlignment.h"
#include "objectmodel/support/TextMeasuring.h"

namespace Quorvel {

namespace {

const String kTruncateProperty = "truncate";

qelui::penrake::TextTruncation toHostTruncation(const Variant& truncate)
{
    using enum qelui::penrake::TextTruncation;
    const String word = truncate.isString() ? truncate.toString() : String();
    return word == "end" ? End : word == "middle" ? Middle : None;
}

} // namespace

BrenloStaticText::BrenloStaticText(ElementBase& element)
    : BrenloWidgetCommons(element, qelui::MakeRef<qelui::controls::UI_StaticText>(nodeParentOf(element)))
{
    initFrameworkControl();
    getNode().SetIsMultiline(element.hasFlag(kQvElementFlag_MultilineText));
    getNode().SetTextTruncation(toHostTruncation(element.getCreationProperty(kTruncateProperty)));
}

Size BrenloStaticText::getPreferredSize() const
{
    return measureElementText(getElement(), {}, getNode().GetIsMultiline());
}

String BrenloStaticText::getText() const
{
    return hostStringToString(getNode().GetValue());
}

void BrenloStaticText::setText(const String& text)
{
    getNode().SetValue(processMnemonic(getNode(), text));
}

void BrenloStaticText::setTextJustify(const String& justify)
{
    if (!getNode().GetIsMultiline())
        getNode().SetAlignment(toHostAlignment(justify));
}

void BrenloStaticText::applyForegroundColor(const OptionalColor& color, bool enabled)
{
    replaceThemeColor(getNode(), enabled ? ThemeColor::Foreground : ThemeColor::DisabledForeground, color);
}

bool BrenloStaticText::onMnemonic()
{
    if (notifyShortcutKey())
        return true;
    const Ref<ElementBase> parent = getElement().getParent();
    return parent && parent->moveKeyboardFocus(&getElement(), true, true);
}

std::unique_ptr<UIWidget> createBrenloStaticText(ElementBase& element, void* hostNode)
{
    return createControl<BrenloStaticText>(element, hostNode);
}

} // namespace Quorvel
