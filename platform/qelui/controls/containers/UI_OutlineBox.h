#pragma once

#include "qelui/controls/UI_ControlView.h"

namespace qelui::controls {

/// A line around its children. When it is given the focus, it passes it on to the first child that takes it.
class QELUI_API UI_OutlineBox : public UI_ControlView {
public:
    explicit UI_OutlineBox(ui::UI_Container* parent = nullptr);

    /// How far below the node's top the line runs.
    void SetTopInset(int inset);

    /// The line is left out here, to make room for a title.
    void SetClipRect(const RectF& gap);

    /// What a screen reader calls the box; it is not shown.
    void SetName(WideStringView name);
};

} // namespace qelui::controls
