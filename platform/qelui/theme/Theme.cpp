#include "qelui/theme/Theme.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"

namespace qelui::ui {

namespace {

boost::intrusive_ptr<Theme> sInstalled;
std::uint64_t sRevision = 0;

} // namespace

void Theme::Initialize(boost::intrusive_ptr<Theme> theme)
{
    sInstalled = std::move(theme);
    ++sRevision;
}

void Theme::Terminate()
{
    sInstalled.reset();
    ++sRevision;
}

Theme& Theme::Get()
{
    if (!sInstalled) {
        sInstalled = MakeRef<Theme>();
        ++sRevision;
    }
    return *sInstalled;
}

std::uint64_t Theme::GetRevision()
{
    return sRevision;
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
    ++sRevision;
}

void Theme::RemoveColor(ThemeColor id)
{
    if (mColors.erase(id))
        ++sRevision;
}

void Theme::SetBrightness(float brightness)
{
    mBrightness = qt::ClampToUnit(brightness);
    RecomputeColors();
    ++sRevision;
    if (this != sInstalled)
        return;
    for (const NodePtr& node : qt::NodeBridge::GetAllNodes())
        node->UI_ThemeChanged();
}

} // namespace qelui::ui
