#include "qelui/theme/Theme.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"

namespace qelui::ui {

namespace {

boost::intrusive_ptr<Theme> sInstalled;

} // namespace

void Theme::Initialize(boost::intrusive_ptr<Theme> theme)
{
    sInstalled = std::move(theme);
}

void Theme::Terminate()
{
    sInstalled.reset();
}

Theme& Theme::Get()
{
    if (!sInstalled)
        sInstalled = MakeRef<Theme>();
    return *sInstalled;
}

std::optional<penrake::ColorRGBA> Theme::FindColor(ThemeColor id) const
{
    const auto found = mColors.find(id);
    return found == mColors.end() ? std::nullopt : std::optional(found->second);
}

penrake::ColorRGBA Theme::GetColor(ThemeColor id) const
{
    return FindColor(id).value_or(penrake::ColorRGBA{});
}

void Theme::SetColor(ThemeColor id, const penrake::ColorRGBA& color)
{
    mColors[id] = color;
}

void Theme::SetBrightness(float brightness)
{
    mBrightness = qt::ClampToUnit(brightness);
    RecomputeColors();
    if (this != sInstalled)
        return;
    for (const NodePtr& node : qt::NodeBridge::GetAllNodes())
        node->UI_ThemeChanged();
}

} // namespace qelui::ui
