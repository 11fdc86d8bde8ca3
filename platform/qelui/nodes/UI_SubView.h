#pragma once

#include "qelui/nodes/UI_Container.h"

namespace qelui::ui {

/// A container that draws nothing of its own.
class QELUI_API UI_SubView : public UI_Container {
public:
    UI_SubView();

    /// Hosts call `host::WrapWidget`, which makes one node for each widget.
    explicit UI_SubView(QWidget& hostWidget);

protected:
    explicit UI_SubView(std::unique_ptr<QWidget> widget);
};

} // namespace qelui::ui
