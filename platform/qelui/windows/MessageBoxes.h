#pragma once

#include "qelui/Basics.h"

#include <optional>

namespace qelui::ui {

/// These block the whole application until they are answered. All their texts are plain text.
QELUI_API void ShowAlert(WideStringView title, WideStringView text, bool errorIcon);

/// True for Yes.
QELUI_API bool ShowConfirm(WideStringView title, WideStringView text, bool noIsDefault);

/// Nothing when it is cancelled.
QELUI_API std::optional<WideString> ShowPrompt(
    WideStringView title, WideStringView text, WideStringView preset);

} // namespace qelui::ui
