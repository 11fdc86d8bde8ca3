/*
 * Asks an X window manager how thick a frame it will put round a window that is not shown yet. A
 * message to the root window names the window in question, and the answer is then polled for as a
 * property on that window until it is complete or the time is up. What the desktop supports is
 * found out on the first call and shared by later ones. Without an xcb connection no message is
 * sent, and the margins that Qt reports are used.
 */
#include "qelui/qt/FrameExtents.h"

#include "qelui/qt/Xcb.h"

#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <span>
#include <string_view>
#include <thread>

namespace qelui::qt::FrameExtents {

namespace {

using namespace std::chrono_literals;

// The window manager answers by setting a property; there is no event to wait on without Qt's own queue.
constexpr auto kPollInterval = 1ms;
// left, right, top, bottom
constexpr std::uint32_t kExtentCount = 4;
constexpr std::uint32_t kLongestAtomList = 4096;
constexpr std::uint8_t kFormat32 = 32;

using Xcb::ReplyPtr;

xcb_atom_t internAtom(xcb_connection_t* connection, std::string_view name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The length counts 32-bit units, not bytes. The result is null if the request fails, but a
// property that is not set still gives a reply, an empty one.
ReplyPtr<xcb_get_property_reply_t> getProperty(xcb_connection_t* connection, xcb_window_t window,
    xcb_atom_t property, xcb_atom_t type, std::uint32_t length)
{
    return ReplyPtr<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, length), nullptr));
}

// The span points into the reply, which must outlive it. A property that is not set has format 0
// and so gives an empty span.
template <typename Value>
std::span<const Value> valuesOf(const xcb_get_property_reply_t& reply)
{
    if (reply.format != kFormat32)
        return {};
    return {static_cast<const Value*>(xcb_get_property_value(&reply)), reply.value_len};
}

// A null connection leaves all the other fields at their defaults.
struct Desktop {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_atom_t request = XCB_ATOM_NONE;
    xcb_atom_t extents = XCB_ATOM_NONE;
    bool takesRequests = false;
};

// The window manager is asked once per process whether it takes the question at all.
const Desktop& desktop()
{
    static const Desktop known = [] {
        Desktop desktop;
        desktop.connection = Xcb::Connection();
        if (!desktop.connection)
            return desktop;
        desktop.root = xcb_setup_roots_iterator(xcb_get_setup(desktop.connection)).data->root;
        desktop.request = internAtom(desktop.connection, "_NET_REQUEST_FRAME_EXTENTS");
        desktop.extents = internAtom(desktop.connection, "_NET_FRAME_EXTENTS");
        const auto supported = getProperty(desktop.connection, desktop.root,
            internAtom(desktop.connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, kLongestAtomList);
        if (supported) {
            const auto atoms = valuesOf<xcb_atom_t>(*supported);
            // Stays false if the list cannot be read, so callers then get no answer at once
            // instead of waiting out their bound.
            desktop.takesRequests = std::ranges::find(atoms, desktop.request) != atoms.end();
        }
        return desktop;
    }();
    return known;
}

void sendRequest(const Desktop& desktop, xcb_window_t window)
{
    // An X event is sent as exactly 32 bytes, which is the size of this structure; zeroing it
    // leaves the unused data defined.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = kFormat32;
    message.window = window;
    message.type = desktop.request;
    // The event goes to the root window, where the window manager listens with these masks; the
    // window meant is named only inside the message.
    xcb_send_event(desktop.connection, 0, desktop.root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&message));
    // xcb buffers what it sends; this puts the request on its way now.
    xcb_flush(desktop.connection);
}

std::optional<QMargins> readExtents(const Desktop& desktop, xcb_window_t window)
{
    const auto reply =
        getProperty(desktop.connection, window, desktop.extents, XCB_ATOM_CARDINAL, kExtentCount);
    const auto values = reply ? valuesOf<std::uint32_t>(*reply) : std::span<const std::uint32_t>();
    if (values.size() != kExtentCount)
        return std::nullopt;
    const auto extent = [&](std::size_t index) { return static_cast<int>(values[index]); };
    // QMargins takes left, top, right, bottom, so the middle values change places: 1, 2, 30, 4
    // becomes left 1, top 30, right 2, bottom 4.
    return QMargins(extent(0), extent(2), extent(1), extent(3));
}

} // namespace

std::optional<QMargins> Learn(QWidget& window, std::chrono::milliseconds bound)
{
    const Desktop& known = desktop();
    if (!known.connection) {
        // Creates the native window, without which windowHandle() could be null.
        window.winId();
        return window.windowHandle()->frameMargins();
    }
    if (!known.takesRequests)
        return std::nullopt;

    const auto native = static_cast<xcb_window_t>(window.winId());
    sendRequest(known, native);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    // The property is read before the clock is checked, so even a bound of zero gets one look. The
    // wait blocks the calling thread.
    for (;;) {
        if (auto extents = readExtents(known, native))
            return extents;
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(kPollInterval);
    }
}

} // namespace qelui::qt::FrameExtents
