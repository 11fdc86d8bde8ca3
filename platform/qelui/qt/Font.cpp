#include "qelui/qt/Font.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/PlainText.h"

namespace qelui::qt {

namespace {

constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 2048;
/// Qt adds advances in 26.6 fixed point, which overflows beyond 2^25 pixels: a longer text is measured in
/// pieces that stay below that even in the largest size.
constexpr std::size_t kLongestMeasuredPiece = 4096;
/// Labels are short; longer texts seldom come again.
constexpr std::size_t kLongestRememberedText = 40;
/// Beyond this the remembered widths are forgotten, so that a window of distinct texts costs little memory.
constexpr std::size_t kMostRememberedWidths = 512;

QFont MakeFont(WideStringView family, penrake::FontStyles style, float size)
{
    // Every attribute is set, so that a widget inherits none from its parent.
    QFont font(ToQString(family));
    font.setBold(style.Has(penrake::FontStyle::Bold));
    font.setItalic(style.Has(penrake::FontStyle::Italic));
    font.setPixelSize(qRound(std::clamp(size, kSmallestSize, kLargestSize)));
    return font;
}

} // namespace

Font::Font(WideStringView family, penrake::FontStyles style, float size)
    : mFont(MakeFont(family, style, size))
    , mMetrics(mFont)
{
}

float Font::MeasureWidth(WideStringView text) const
{
    if (text.size() > kLongestRememberedText)
        return MeasureAdvance(text);
    if (const auto found = mRememberedWidths.find(text); found != mRememberedWidths.end())
        return found->second;
    if (mRememberedWidths.size() >= kMostRememberedWidths)
        mRememberedWidths.clear();
    const float width = MeasureAdvance(text);
    mRememberedWidths.emplace(text, width);
    return width;
}

float Font::MeasureAdvance(WideStringView text) const
{
    float width = 0;
    while (!text.empty()) {
        std::size_t length = std::min(text.size(), kLongestMeasuredPiece);
        if (length < text.size() && QChar::isHighSurrogate(text[length - 1]))
            --length;
        width += static_cast<float>(mMetrics.horizontalAdvance(ToQString(text.substr(0, length))));
        text.remove_prefix(length);
    }
    return width;
}

float Font::EstimateWidth(WideStringView text) const
{
    constexpr char16_t kFirst = u' ', kLast = u'~';
    if (mAsciiWidths.empty()) {
        for (char16_t character = kFirst; character <= kLast; ++character)
            mAsciiWidths.push_back(MeasureAdvance({&character, 1}));
    }

    float width = 0;
    for (const char16_t character : text) {
        if (character < kFirst || character > kLast)
            return MeasureWidth(text);
        width += mAsciiWidths[character - kFirst];
    }
    return width;
}

float Font::MeasureWrappedHeight(WideStringView text, float width) const
{
    // Rounding up keeps a line that was measured to just this width in one piece.
    const QRectF column = ToQRectF({0, 0, std::ceil(width), qelcore::geom::kMaxCoordinate});
    return static_cast<float>(mMetrics.boundingRect(column, Qt::TextWordWrap, ToPlainLines(text)).height());
}

} // namespace qelui::qt
