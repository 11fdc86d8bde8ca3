#pragma once

#include "qelui/Basics.h"

#include <boost/noncopyable.hpp>
#include <cstdint>
#include <memory>
#include <optional>

class QApplication;
class QStyle;
class QWidget;

namespace qelui::qt {

/// Keeps a `QApplication` available for as long as anything shares it: the host's, or else one of its own.
class QELUI_API Application : boost::noncopyable {
public:
    static std::shared_ptr<Application> Share();
    ~Application();

    bool IsHosts() const { return !mOwn; }

    /// Gives a widget and its parts the toolkit's style, which under a host is not the application's. Nodes
    /// do this for their widget; a part that is made later needs its own call.
    void ApplyStyle(QWidget& widget);

    /// Gives a window the installed theme's palette. Its own application holds the palette for all its
    /// widgets, since the style caches what it paints under each palette that it meets; a host's
    /// application is left as it is, and the window gets the palette instead.
    void ApplyThemePalette(QWidget& window);

private:
    Application();

    std::unique_ptr<QApplication> mOwn;
    /// The theme's revision when its palette was last given to the own application.
    std::optional<std::uint64_t> mPaletteRevision;
};

} // namespace qelui::qt
