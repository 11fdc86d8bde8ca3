#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

class QWindow;

/// The few questions that the toolkit layer asks an X display server itself, on Qt's own connection.
namespace qelui::qt::Xcb {

/// Qt's connection to the X server; null on any other platform.
xcb_connection_t* Connection();

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
/// A reply from the server, which its receiver owns.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

/// Whether the desktop has moved or resized `window`, a top-level window, further than Qt has yet been
/// told; if so, an event that tells the rest is on its way. Never on any other platform.
bool IsOutrun(const QWindow& window);

} // namespace qelui::qt::Xcb
