#include "qelui/theme/InterfaceFont.h"

#include "qelui/qt/Conversions.h"

#include <QApplication>
#include <QFontInfo>

namespace qelui::ui {

WideString GetFontName()
{
    return qt::ToWideString(QFontInfo(QApplication::font()).family());
}

float GetFontSize()
{
    return static_cast<float>(QFontInfo(QApplication::font()).pixelSize());
}

} // namespace qelui::ui
