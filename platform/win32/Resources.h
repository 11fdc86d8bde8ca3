#pragma once

#include "qelui/penrake/ImageInterface.h"
#include "win32/Handles.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace win32 {

inline constexpr std::string_view RT_BITMAP = "#2";

/// Its bytes are those of an ICO file.
inline constexpr std::string_view RT_GROUP_ICON = "#14";

inline constexpr std::uint16_t IDI_ERROR = 0x7F01;
inline constexpr std::uint16_t IDI_WARNING = 0x7F03;
inline constexpr std::uint16_t IDI_INFORMATION = 0x7F04;

struct Resource {
    /// One of the types above, or any other name, such as "PNGf".
    std::string_view type;
    std::uint16_t id = 0;
    std::span<const std::uint8_t> bytes;
};

/// A table of resources. The host keeps it, and what it points to, for as long as its handle is in use.
struct Module {
    std::vector<Resource> resources;
};

/// An icon is ready to be drawn as it is.
using HICON = qelui::penrake::ImagePtr;

/// Names the module that a null handle stands for.
WIN32_API void SetExecutableModule(HMODULE module);

/// Null when the module has no such resource.
WIN32_API const Resource* FindResourceW(HMODULE module, std::uint16_t id, std::string_view type);

/// An icon of the module or, without a module, of the system. Null when there is none or it does not decode.
WIN32_API HICON LoadIconW(HMODULE module, std::uint16_t id);

} // namespace win32
