#pragma once

#include "qelui/Basics.h"

class QFont;

namespace qelui::penrake {

enum class FontStyle : unsigned { Bold = 1, Italic = 2 };
using FontStyles = Flags<FontStyle>;

/// A font that never changes, made by `SupplierInterface::NewFont`.
class QELUI_API FontInterface : public RefCounted {
public:
    /// The width of the text set on one line.
    virtual float MeasureWidth(WideStringView text) const = 0;

    /// The same, except that for an ASCII text it leaves out kerning and is many times quicker.
    virtual float EstimateWidth(WideStringView text) const = 0;

    /// The height of the text when it is broken at its line ends and, between words, to fit `width`.
    virtual float MeasureWrappedHeight(WideStringView text, float width) const = 0;

    virtual float GetAscent() const = 0;
    virtual float GetDescent() const = 0;
    virtual const QFont& GetQFont() const = 0;
};

using FontPtr = boost::intrusive_ptr<FontInterface>;

} // namespace qelui::penrake
