#pragma once

#include "qelui/penrake/FontInterface.h"
#include "qelui/penrake/ImageInterface.h"

#include <cstdint>
#include <memory>
#include <span>

namespace qelui::penrake {

enum class ImageFileType { JPEG = 0, PNG = 1, Icon = 2 };
enum class SystemIcon { Error, Warning, Information, Question };

/// Makes fonts and images. The toolkit must be set up while it is used.
class QELUI_API SupplierInterface {
public:
    virtual ~SupplierInterface() = default;

    /// Whether a font of this family is installed.
    virtual bool HasFontFamily(WideStringView family) = 0;

    /// Never null, and cached. An empty or unknown family gives that of the interface font, and a size that
    /// is not above 0 its size.
    virtual FontPtr NewFont(WideStringView family, FontStyles style, float size) = 0;

    /// Null when the bytes do not decode or describe a picture too large to hold. Of an icon's pictures it is
    /// the one nearest in size to the system's icons.
    virtual ImagePtr NewImageFromData(std::span<const std::uint8_t> bytes, ImageFileType type) = 0;

    virtual ImagePtr NewSystemIcon(SystemIcon icon) = 0;
};

QELUI_API std::unique_ptr<SupplierInterface> NewOSSupplier();

} // namespace qelui::penrake
