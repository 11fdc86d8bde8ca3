#include "win32/Resources.h"

#include "qelui/penrake/SupplierInterface.h"

#include <algorithm>

namespace win32 {

namespace {

using qelui::penrake::NewOSSupplier;
using qelui::penrake::SystemIcon;

HMODULE sExecutable = nullptr;

HICON loadSystemIcon(std::uint16_t id)
{
    switch (id) {
    case IDI_ERROR:
        return NewOSSupplier()->NewSystemIcon(SystemIcon::Error);
    case IDI_WARNING:
        return NewOSSupplier()->NewSystemIcon(SystemIcon::Warning);
    case IDI_INFORMATION:
        return NewOSSupplier()->NewSystemIcon(SystemIcon::Information);
    default:
        return nullptr;
    }
}

} // namespace

void SetExecutableModule(HMODULE module)
{
    sExecutable = module;
}

const Resource* FindResourceW(HMODULE module, std::uint16_t id, std::string_view type)
{
    const Module* searched = module ? module : sExecutable;
    if (!searched)
        return nullptr;
    const auto found = std::ranges::find_if(searched->resources,
        [&](const Resource& resource) { return resource.id == id && resource.type == type; });
    return found == searched->resources.end() ? nullptr : &*found;
}

HICON LoadIconW(HMODULE module, std::uint16_t id)
{
    if (!module)
        return loadSystemIcon(id);
    const Resource* icon = FindResourceW(module, id, RT_GROUP_ICON);
    return icon ? NewOSSupplier()->NewImageFromData(icon->bytes, qelui::penrake::ImageFileType::Icon)
                : nullptr;
}

} // namespace win32
