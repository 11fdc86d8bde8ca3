#include "backend/core/RegisteredColor.h"

namespace Quorvel {

namespace {

using qelui::penrake::ColorRGBA;
using qelui::ui::Theme;
using qelui::ui::ThemeColor;

auto sNextThemeColorId = static_cast<std::uint64_t>(ThemeColor::FirstCustom);

RegisteredColor::Key keyOf(const ColorRGBA& color)
{
    return {color.red, color.green, color.blue, color.alpha};
}

} // namespace

Ref<RegisteredColor> RegisteredColor::acquire(const Registry& registry, const ColorRGBA& color)
{
    const auto found = registry->find(keyOf(color));
    return found != registry->end() ? found->second : makeRef<RegisteredColor>(registry, color);
}

RegisteredColor::RegisteredColor(Registry registry, const ColorRGBA& color)
    : mRegistry(std::move(registry))
    , mKey(keyOf(color))
    , mID(static_cast<ThemeColor>(sNextThemeColorId++))
{
    Theme::Get().SetColor(mID, color);
    mRegistry->emplace(mKey, this);
}

RegisteredColor::~RegisteredColor()
{
    mRegistry->erase(mKey);
    Theme::Get().RemoveColor(mID);
}

} // namespace Quorvel
