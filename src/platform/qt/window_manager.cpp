/*
 * Answers WindowManagerMaximises by asking the X server directly over the connection Qt already
 * holds: atoms are interned by name, then two properties of the root window are read as lists of
 * 32-bit values and compared. Every xcb reply is owned by a Reply, so it is freed on each return
 * path.
 */
#include "platform/qt/window_manager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace tunelode::qt {

namespace {

// xcb hands back replies the library allocated with malloc, so they are released with std::free
// rather than delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    // A failed intern gives XCB_ATOM_NONE, which then matches no value that a property lists.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property of `window`; none when it is not set.
std::vector<uint32_t> Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                             xcb_atom_t type)
{
    // The length argument counts 32-bit units, so at most 4096 values are read; a property that is
    // not set comes back with format 0 and so gives an empty list.
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so dividing by 4 gives the number of 32-bit values.
    return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

} // namespace

bool WindowManagerMaximises()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // Without an X11 connection (another platform, or Wayland), the window is left to maximise
    // itself.
    if (!connection)
        return true;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return true;
    const auto check =
        Values(connection, screen->root, Atom(connection, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    // With no check window there is no EWMH window manager, so a request to maximise would go
    // unanswered.
    if (check.empty())
        return false;
    const xcb_atom_t maximised = Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    for (const uint32_t atom :
         Values(connection, screen->root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (atom == maximised)
            return true;
    return false;
}

} // namespace tunelode::qt
