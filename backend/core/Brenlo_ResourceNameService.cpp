#include "backend/core/Brenlo_ResourceNameService.h"

namespace Quorvel {

namespace {

using Format = UIImage::UIImageFormat;

struct ImageResourceType {
    std::string_view name;
    Format format;
};

constexpr ImageResourceType kImageResourceTypes[] = {
    {"PNGf", Format::PNG},
    {"JPGf", Format::JPEG},
    {win32::RT_BITMAP, Format::Resource},
    {win32::RT_GROUP_ICON, Format::Resource},
};

struct ImageResource {
    Format format = Format::Unknown;
    std::span<const std::uint8_t> bytes;
};

win32::HMODULE moduleOf(const ResourceLocation& location)
{
    return static_cast<win32::HMODULE>(location.module);
}

std::uint16_t idOf(const ResourceLocation& location)
{
    return static_cast<std::uint16_t>(location.id);
}

ImageResource findResourceType(const ResourceLocation& location)
{
    for (const auto& [type, format] : kImageResourceTypes) {
        const win32::Resource* resource = win32::FindResourceW(moduleOf(location), idOf(location), type);
        if (resource && !resource->bytes.empty())
            return {format, resource->bytes};
    }
    const bool isSystemIcon = win32::LoadIconW(nullptr, idOf(location)) != nullptr;
    return {isSystemIcon ? Format::Resource : Format::Unknown, {}};
}

} // namespace

Brenlo_ResourceNameService::Brenlo_ResourceNameService(const ResourceDictionary& first)
    : ResourceNameService(first)
    , mThemeColorIds(std::make_shared<RegisteredColor::Registry::element_type>())
    , mDrawSupplier(qelui::penrake::NewOSSupplier())
{
}

Format Brenlo_ResourceNameService::getImageFormat(const String& name) const
{
    const auto location = findResource(name);
    return location ? findResourceType(*location).format : Format::Unknown;
}

std::span<const std::uint8_t> Brenlo_ResourceNameService::loadImageData(const String& name) const
{
    const auto location = findResource(name);
    return location ? findResourceType(*location).bytes : std::span<const std::uint8_t>();
}

win32::HICON Brenlo_ResourceNameService::loadIcon(const String& name) const
{
    const auto location = findResource(name);
    return location ? win32::LoadIconW(moduleOf(*location), idOf(*location)) : nullptr;
}

Ref<RegisteredColor> Brenlo_ResourceNameService::getThemeColorId(const qelui::penrake::ColorRGBA& color)
{
    return RegisteredColor::acquire(mThemeColorIds, color);
}

} // namespace Quorvel
