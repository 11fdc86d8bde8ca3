#pragma once

#include "qelui/penrake/FontInterface.h"
#include "quorvel/UIFont.h"

namespace Quorvel {

/// A font of the toolkit: of the family if that is installed, else of the substitute, else of the interface.
class Brenlo_UIFont : public UIFont {
public:
    explicit Brenlo_UIFont(const Array& arguments);

    /// Never null: without a font it is the interface font. Throws unless Quorvel is started.
    static qelui::penrake::FontPtr hostFontOf(const UIFont* font);

    Size measureString(
        const UIWidget* context, const String& text, std::optional<double> widthLimit) const override;
    void refreshFrameworkFont() override;

protected:
    void cleanup() override;

private:
    /// Made on first use, and not kept beyond the toolkit.
    mutable qelui::penrake::FontPtr mHostFont;
};

} // namespace Quorvel
