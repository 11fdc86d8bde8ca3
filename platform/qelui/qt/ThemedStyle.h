#pragma once

#include <QProxyStyle>

namespace qelui::qt {

/// The toolkit's style in an application of its own. It makes the installed theme's palette the one that
/// Qt starts from, which every widget shares unless it sets colours of its own; the style caches what it
/// paints under each palette that it meets, so one shared palette keeps one set of pictures.
class ThemedStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;

    void polish(QPalette& palette) override;
};

} // namespace qelui::qt
