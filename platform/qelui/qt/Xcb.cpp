#include "qelui/qt/Xcb.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace qelui::qt::Xcb {

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

ReplyPtr<xcb_get_geometry_reply_t> getGeometry(xcb_connection_t* connection, xcb_window_t window)
{
    return ReplyPtr<xcb_get_geometry_reply_t>(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
}

// A frame holds its content whole once the desktop has placed both.
bool fitsItsFrame(xcb_connection_t* connection, xcb_window_t window, const xcb_get_geometry_reply_t& geometry)
{
    const ReplyPtr<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree || tree->parent == tree->root)
        return true;
    const auto frame = getGeometry(connection, tree->parent);
    return !frame
        || QRect(0, 0, frame->width, frame->height)
               .contains(QRect(geometry.x, geometry.y, geometry.width, geometry.height));
}

} // namespace

// Qt takes the size of an X window from the server's event, but its place from the server when it reads
// the event. Until the desktop's last step has come, the two need not belong together: the server then has
// others, or the frame does not yet hold the window, and each later step comes in an event of its own.
bool IsOutrun(const QWindow& window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || !window.screen())
        return false;
    const auto native = static_cast<xcb_window_t>(window.winId());
    const auto geometry = getGeometry(connection, native);
    if (!geometry)
        return false;
    const ReplyPtr<xcb_translate_coordinates_reply_t> place(xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, native, geometry->root, 0, 0), nullptr));
    if (!place)
        return false;
    // Qt scales about the origin of the screen, which it keeps as it is.
    const QPointF origin = window.screen()->geometry().topLeft();
    const qreal ratio = window.devicePixelRatio();
    const QRectF server((QPointF(place->dst_x, place->dst_y) - origin) / ratio + origin,
        QSizeF(geometry->width, geometry->height) / ratio);
    return server.toRect() != window.geometry() || !fitsItsFrame(connection, native, *geometry);
}

} // namespace qelui::qt::Xcb
