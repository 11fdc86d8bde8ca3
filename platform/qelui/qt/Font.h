#pragma once

#include "qelui/penrake/FontInterface.h"

#include <QFont>
#include <QFontMetricsF>
#include <functional>
#include <unordered_map>
#include <vector>

namespace qelui::qt {

class Font : public penrake::FontInterface {
public:
    Font(WideStringView family, penrake::FontStyles style, float size);

    float MeasureWidth(WideStringView text) const override;
    float EstimateWidth(WideStringView text) const override;
    float MeasureWrappedHeight(WideStringView text, float width) const override;
    float GetAscent() const override { return static_cast<float>(mMetrics.ascent()); }
    float GetDescent() const override { return static_cast<float>(mMetrics.descent()); }
    const QFont& GetQFont() const override { return mFont; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(WideStringView text) const { return std::hash<WideStringView>()(text); }
    };

    float MeasureAdvance(WideStringView text) const;

    QFont mFont;
    QFontMetricsF mMetrics;
    /// The widths of the printable ASCII characters; filled on first use.
    mutable std::vector<float> mAsciiWidths;
    /// The widths of short texts measured before: a window repeats its labels, and each costs a shaping.
    mutable std::unordered_map<WideString, float, TextHash, std::equal_to<>> mRememberedWidths;
};

} // namespace qelui::qt
