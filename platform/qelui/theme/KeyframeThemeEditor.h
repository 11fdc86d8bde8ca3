#pragma once

#include "qelui/theme/Theme.h"

#include <map>

namespace qelui::ui {

/// A theme whose colours are blended from key values along the brightness scale. Changes to the key values
/// take effect at the next `SetBrightness`.
class QELUI_API KeyframeThemeEditor : public Theme {
public:
    struct KeyValue {
        /// In degrees; the other components run from 0 to 1.
        float hue = 0;
        float saturation = 0;
        float value = 0;
        float alpha = 1;
        /// The colour holds up to the next key value instead of blending into it.
        bool holds = false;
    };

    void ClearColorKeyValue(ThemeColor id);
    void SetColorKeyValue(ThemeColor id, float keyframe, const KeyValue& value);

private:
    void RecomputeColors() override;

    std::map<ThemeColor, std::map<float, KeyValue>> mKeyValues;
};

} // namespace qelui::ui
