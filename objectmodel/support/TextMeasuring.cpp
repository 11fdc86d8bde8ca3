#include "objectmodel/support/TextMeasuring.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIWidgetGState.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

constexpr char16_t kEllipsis = u'\u2026';
constexpr int kDefaultWrapWidth = 200;

bool splitsSurrogatePair(const String& text, std::size_t position)
{
    constexpr char16_t kFirstLowSurrogate = 0xdc00;
    constexpr char16_t kLastLowSurrogate = 0xdfff;
    return position > 0 && text[position] >= kFirstLowSurrogate && text[position] <= kLastLowSurrogate;
}

String getHead(const String& text, std::size_t count)
{
    return text.substring(0, splitsSurrogatePair(text, count) ? count - 1 : count);
}

String getTail(const String& text, std::size_t count)
{
    const std::size_t start = text.length() - count;
    return text.substring(splitsSurrogatePair(text, start) ? start + 1 : start);
}

/// The largest count from `least` to `most` that fits, or else `least`. It is approached from below, so that
/// the cost depends on how much fits and not on how much there is.
template <class Fits>
std::size_t findLargestCount(std::size_t least, std::size_t most, Fits fits)
{
    std::size_t step = 1;
    while (least + step <= most && fits(least + step)) {
        least += step;
        step *= 2;
    }
    while (step /= 2) {
        if (least + step <= most && fits(least + step))
            least += step;
    }
    return least;
}

String getFirstLine(const String& text)
{
    return text.substring(0, text.view().find_first_of(u"\r\n"));
}

Size measureText(ElementBase& element, int characters, const String& text, bool multiline)
{
    const UIWidget* widget = element.getWidget();
    const UIFont* font = widget ? widget->getGState().getFont() : nullptr;
    if (!font)
        return {};
    if (characters <= 0)
        return font->measureString(widget, text, multiline ? std::optional(kDefaultWrapWidth) : std::nullopt);

    const Size letter = font->measureString(widget, "X");
    const int width = ZtCore::truncateTo(static_cast<double>(letter.width) * characters);
    return {width, multiline ? font->measureString(widget, text, width).height : letter.height};
}

String getMeasuredPart(const String& text, bool multiline)
{
    return multiline ? text.convertLF() : getFirstLine(text);
}

} // namespace

String getEllipsis(UIWidgetGState& state)
{
    const String ellipsis(kEllipsis);
    const TextExtent extent = state.measureString(ellipsis);
    const bool isInFont =
        extent.width >= 1 && extent.height >= 1 && state.measureString("..").width < extent.width;
    return isInFont ? ellipsis : "...";
}

std::optional<String> truncateText(
    const String& text, int maximumWidth, ElementBase& element, UIFont& font, Truncation mode)
{
    if (maximumWidth == 0 || mode == Truncation::Unset || text.isEmpty())
        return std::nullopt;

    UIWidget& widget = element.requireWidget();
    const auto fits = [&](const String& part) {
        return font.measureString(&widget, part).width <= maximumWidth;
    };
    const String ellipsis = mode == Truncation::None ? String() : getEllipsis(widget.getGState());
    const std::size_t length = text.length();
    const std::size_t fitting =
        findLargestCount(0, length, [&](auto count) { return fits(getHead(text, count)); });
    if (fitting == length || length <= ellipsis.length())
        return text;
    if (mode == Truncation::None)
        return getHead(text, fitting);

    const bool atEnd = mode == Truncation::End;
    const auto shorten = [&](std::size_t count) {
        return getHead(text, count) + ellipsis + (atEnd ? String() : getTail(text, count));
    };
    const std::size_t least = atEnd ? ellipsis.length() : 0;
    const std::size_t most = atEnd ? length - 1 : std::max(length / 2, ellipsis.length()) - ellipsis.length();
    return shorten(findLargestCount(least, most, [&](auto count) { return fits(shorten(count)); }));
}

Size measureElementText(ElementBase& element, const String& fallback, bool multiline)
{
    const Variant value = element.read(kQvProperty_Text);
    const String text = value.isDefined() ? getMeasuredPart(value.toString(), multiline) : String();
    const int characters = element.read(kQvProperty_Characters).getInteger();
    return measureText(element, characters, text.isEmpty() ? fallback : text, multiline);
}

Size measureTextSize(ElementBase& element, int characters, const String& text, bool multiline)
{
    return measureText(element, characters, getMeasuredPart(text, multiline), multiline);
}

} // namespace Quorvel
