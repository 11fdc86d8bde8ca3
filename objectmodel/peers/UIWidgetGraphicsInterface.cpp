#include "quorvel/interfaces/UIWidgetGraphicsInterface.h"

#include <algorithm>

namespace Quorvel {

namespace {

using Color = UIWidgetGraphicsInterface::Color;

float scaled(float component, float scale)
{
    return std::clamp(component * scale, 0.0F, 1.0F);
}

/// Of two equal components and a third, only one side changes.
void lightenPair(float& first, float& second, float& third, float factor)
{
    const bool pairIsAtLimit = factor > 0 ? first == 1 : first == 0;
    if (pairIsAtLimit)
        third = scaled(third, 1 + factor);
    else
        first = second = first == 0 ? std::min(factor, 1.0F) : scaled(first, 1 + factor);
}

/// Backs off in steps until the red component fits.
Color lightenDistinct(const Color& color, float factor)
{
    constexpr float kStepFraction = 0.25F;
    // Four steps are back at the colour itself, unless its red is out of range to begin with.
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps; ++step) {
        const float scale = 1 + factor - static_cast<float>(step) * factor * kStepFraction;
        if (color.r * scale <= 1)
            return {scaled(color.r, scale), scaled(color.g, scale), scaled(color.b, scale),
                step == 0 ? 1 : color.a};
    }
    return color;
}

} // namespace

Color UIWidgetGraphicsInterface::Color::lighten(float factor) const
{
    if (factor == 0)
        return *this;

    Color result{r, g, b};
    if (r == g && g == b)
        result.r = result.g = result.b = scaled(r, 1 + factor);
    else if (r == g)
        lightenPair(result.r, result.g, result.b, factor);
    else if (r == b)
        lightenPair(result.r, result.b, result.g, factor);
    else if (g == b)
        lightenPair(result.g, result.b, result.r, factor);
    else
        result = lightenDistinct(*this, factor);
    return result;
}

} // namespace Quorvel
