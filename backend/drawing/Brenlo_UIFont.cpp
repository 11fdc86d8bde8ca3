#include "backend/drawing/Brenlo_UIFont.h"

#include "backend/core/Brenlo_QuorvelFactory.h"
#include "backend/core/Conversions.h"
#include "qelcore/geom/Coordinate.h"
#include "qelui/theme/InterfaceFont.h"
#include "ztcore/values/Numbers.h"

#include <cmath>

namespace Quorvel {

namespace {

using namespace qelui::penrake;

SupplierInterface& getSupplier()
{
    return Brenlo_QuorvelFactory::getBrenloResourceNameService().getDrawSupplier();
}

FontPtr newHostFont(const UIFont& font)
{
    qelui::WideString family = stringToHostString(font.getFontName());
    const String& substitute = font.getFontSubstituteName();
    if (!substitute.isEmpty() && !getSupplier().HasFontFamily(family))
        family = stringToHostString(substitute);

    FontStyles style;
    style.Set(FontStyle::Bold, font.getStyle() & UIFont::kBold);
    style.Set(FontStyle::Italic, font.getStyle() & UIFont::kItalic);
    return getSupplier().NewFont(
        family, style, static_cast<float>(qelcore::geom::ClampCoordinate(font.getFontSize())));
}

float measureWidestLine(const FontInterface& font, qelui::WideStringView text)
{
    float widest = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(u"\r\n", start), text.size());
        widest = std::max(widest, font.MeasureWidth(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

int roundUp(double length)
{
    return ZtCore::truncateTo(std::ceil(length));
}

} // namespace

Brenlo_UIFont::Brenlo_UIFont(const Array& arguments)
    : UIFont(arguments)
{
    setBaseline(qelui::ui::GetFontSize());
}

FontPtr Brenlo_UIFont::hostFontOf(const UIFont* font)
{
    if (!font)
        return getSupplier().NewFont({}, {}, qelui::ui::GetFontSize());

    const auto* own = dynamic_cast<const Brenlo_UIFont*>(font);
    if (!own)
        return newHostFont(*font);
    if (!own->mHostFont)
        own->mHostFont = newHostFont(*font);
    return own->mHostFont;
}

Size Brenlo_UIFont::measureString(const UIWidget*, const String& text, std::optional<double> widthLimit) const
{
    const FontPtr font = hostFontOf(this);
    const qelui::WideString hostText = stringToHostString(text);
    if (!widthLimit)
        return {
            roundUp(font->MeasureWidth(hostText)), roundUp(font->GetAscent()) + roundUp(font->GetDescent())};

    const int width = roundUp(std::min<double>(*widthLimit, measureWidestLine(*font, hostText)));
    return {width, roundUp(font->MeasureWrappedHeight(hostText, static_cast<float>(width)))};
}

void Brenlo_UIFont::refreshFrameworkFont()
{
    mHostFont = nullptr;
    setBaseline(qelui::ui::GetFontSize());
}

void Brenlo_UIFont::cleanup()
{
    mHostFont = nullptr;
    UIFont::cleanup();
}

} // namespace Quorvel
