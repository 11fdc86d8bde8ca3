#pragma once

#include "qelui/nodes/UI_Container.h"

namespace qelui::ui {

/// A container that draws nothing of its own.
class QELUI_API UI_SubView : public UI_Container {
public:
    /// Made in `parent`'s widget, which it should join next.
    explicit UI_SubView(UI_Container* parent = nullptr);

    /// Hosts call `host::WrapWidget`, which makes one node for each widget.
    explicit UI_SubView(QWidget& hostWidget);

protected:
    explicit UI_SubView(std::unique_ptr<QWidget> widget, UI_Container* parent = nullptr);
};

} // namespace qelui::ui
