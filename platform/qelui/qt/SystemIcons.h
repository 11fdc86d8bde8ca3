#pragma once

#include "qelui/penrake/SupplierInterface.h"

#include <QImage>

namespace qelui::qt {

inline constexpr int kSystemIconSize = 32;

/// The icon with enough pixels for the densest screen. Qt's own are low in resolution wherever the
/// desktop has no icon theme.
QImage DrawSystemIcon(penrake::SystemIcon icon);

} // namespace qelui::qt
