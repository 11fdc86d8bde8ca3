#pragma once

#include "backend/core/RegisteredColor.h"
#include "qelui/penrake/SupplierInterface.h"
#include "quorvel/ResourceNameService.h"
#include "quorvel/UIImage.h"
#include "win32/Resources.h"

namespace Quorvel {

/// Loads the pictures that resource names stand for, from modules that are `win32::Module`s. It also keeps
/// what the drawing objects share: the toolkit's supplier, and the ids of the scripts' colours.
class Brenlo_ResourceNameService : public ResourceNameService {
public:
    explicit Brenlo_ResourceNameService(const ResourceDictionary& first);

    std::optional<String> loadText(const ResourceLocation&) const override { return std::nullopt; }

    /// PNG, JPEG, Resource for a bitmap or an icon, or Unknown.
    UIImage::UIImageFormat getImageFormat(const String& name) const;
    /// The bytes in the module; empty when there are none, as for an icon of the system.
    std::span<const std::uint8_t> loadImageData(const String& name) const;
    /// Null when there is none.
    win32::HICON loadIcon(const String& name) const;

    qelui::penrake::SupplierInterface& getDrawSupplier() const { return *mDrawSupplier; }
    Ref<RegisteredColor> getThemeColorId(const qelui::penrake::ColorRGBA& color);

private:
    RegisteredColor::Registry mThemeColorIds;
    std::unique_ptr<qelui::penrake::SupplierInterface> mDrawSupplier;
};

} // namespace Quorvel
