#include "qelui/theme/KeyframeThemeEditor.h"

#include "qelui/qt/Conversions.h"

namespace qelui::ui {

namespace {

using penrake::ColorRGBA;
using KeyValue = KeyframeThemeEditor::KeyValue;

constexpr float kFullCircle = 360;

ColorRGBA ToColor(const KeyValue& key)
{
    using qt::ClampToUnit;
    if (key.saturation == 0)
        return {key.value, key.value, key.value, key.alpha};
    const QColor color = QColor::fromHsvF(
        ClampToUnit(key.hue / kFullCircle), ClampToUnit(key.saturation), ClampToUnit(key.value));
    return {color.redF(), color.greenF(), color.blueF(), key.alpha};
}

ColorRGBA Blend(const ColorRGBA& from, const ColorRGBA& to, float share)
{
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
        std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
}

ColorRGBA ColorAt(const std::map<float, KeyValue>& keys, float brightness)
{
    const auto above = keys.upper_bound(brightness);
    if (above == keys.begin())
        return ToColor(above->second);
    const auto& [position, key] = *std::prev(above);
    if (above == keys.end() || key.holds)
        return ToColor(key);
    return Blend(ToColor(key), ToColor(above->second), (brightness - position) / (above->first - position));
}

} // namespace

void KeyframeThemeEditor::ClearColorKeyValue(ThemeColor id)
{
    mKeyValues.erase(id);
}

void KeyframeThemeEditor::SetColorKeyValue(ThemeColor id, float keyframe, const KeyValue& value)
{
    mKeyValues[id][qt::ClampToUnit(keyframe)] = value;
}

void KeyframeThemeEditor::RecomputeColors()
{
    for (const auto& [id, keys] : mKeyValues)
        SetColor(id, ColorAt(keys, GetBrightness()));
}

} // namespace qelui::ui
