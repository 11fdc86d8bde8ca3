#pragma once

#include "qelui/Basics.h"
#include "qelui/penrake/ColorRGBA.h"
#include "qelui/theme/ThemeColor.h"

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace qelui::ui {

/// The colours of the interface. The installed theme feeds the palette of every window of the toolkit; where
/// it lacks a colour, the style's own stays.
class QELUI_API Theme : public RefCounted {
public:
    static void Initialize(boost::intrusive_ptr<Theme> theme);
    static void Terminate();

    /// The installed theme, or else an empty one.
    static Theme& Get();

    /// Grows whenever another theme is installed or any theme's colours change, so that what is derived from
    /// the colours can tell whether it is still current.
    static std::uint64_t GetRevision();

    std::optional<penrake::ColorRGBA> FindColor(ThemeColor id) const;

    /// Opaque black for a colour that the theme lacks.
    penrake::ColorRGBA GetColor(ThemeColor id) const;

    /// Open windows show a changed colour after the next `SetBrightness`.
    void SetColor(ThemeColor id, const penrake::ColorRGBA& color);
    void RemoveColor(ThemeColor id);

    /// From 0, the dark end, to 1, the light end, where it starts.
    float GetBrightness() const { return mBrightness; }

    /// Recomputes the colours and, for the installed theme, brings every node up to date.
    void SetBrightness(float brightness);

protected:
    virtual void RecomputeColors() {}

private:
    std::unordered_map<ThemeColor, penrake::ColorRGBA> mColors;
    float mBrightness = 1;
};

} // namespace qelui::ui
