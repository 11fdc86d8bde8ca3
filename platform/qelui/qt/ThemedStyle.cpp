#include "qelui/qt/ThemedStyle.h"

#include "qelui/qt/Palette.h"

namespace qelui::qt {

void ThemedStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    palette = ThemePalette(palette);
    // Qt's own palette sets no roles, so that widgets that share it keep sharing it.
    palette.setResolveMask(0);
}

} // namespace qelui::qt
