// The outer frame's side of the X server, in a build with xcb: the frame
// events of the window, and its place and state as the X server has them.
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "ui/OuterFrame.h"

namespace ui {
namespace {

// The X window an event of the xcb platform is about, for the events after
// which a window's frame may have changed; 0 for any other event.
xcb_window_t FrameEventWindow(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:  // _NET_FRAME_EXTENTS, _NET_WM_STATE among others
            return reinterpret_cast<const xcb_property_notify_event_t&>(event).window;
        case XCB_REPARENT_NOTIFY:  // into or out of a frame
            return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
        case XCB_CONFIGURE_NOTIFY:
            return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
        case XCB_MAP_NOTIFY:
            return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
        default:
            return 0;
    }
}

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
    return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

// The X server of the xcb platform, and the names of the window states under
// which the window manager places the window.
struct OuterFrame::X11 {
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t frameExtents = XCB_ATOM_NONE;
    xcb_atom_t placedStates[3] = {};
};

void OuterFrame::X11Deleter::operator()(X11* x11) const { delete x11; }

std::unique_ptr<OuterFrame::X11, OuterFrame::X11Deleter> OuterFrame::ConnectX11() {
    // Only the xcb platform's windows are X windows (the offscreen platform
    // may speak to an X server too, for its own ends).
    auto* application = QGuiApplication::platformName() == QLatin1String("xcb")
                            ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
    if (application == nullptr || application->connection() == nullptr) return nullptr;
    std::unique_ptr<X11, X11Deleter> x11(new X11);
    x11->connection = application->connection();
    x11->root = xcb_setup_roots_iterator(xcb_get_setup(x11->connection)).data->root;
    x11->state = Atom(x11->connection, "_NET_WM_STATE");
    x11->frameExtents = Atom(x11->connection, "_NET_FRAME_EXTENTS");
    x11->placedStates[0] = Atom(x11->connection, "_NET_WM_STATE_MAXIMIZED_VERT");
    x11->placedStates[1] = Atom(x11->connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
    x11->placedStates[2] = Atom(x11->connection, "_NET_WM_STATE_FULLSCREEN");
    return x11;
}

std::optional<OuterFrame::Placement> OuterFrame::ReadX11(const X11& x11, const QWidget& window) {
    xcb_connection_t* const connection = x11.connection;
    // internalWinId() as the X window is a Qt internal: see ui/QtInternals.h.
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    const xcb_get_property_cookie_t state =
        xcb_get_property(connection, 0, id, x11.state, XCB_ATOM_ATOM, 0, 64);
    const xcb_get_property_cookie_t extents =
        xcb_get_property(connection, 0, id, x11.frameExtents, XCB_ATOM_CARDINAL, 0, 4);
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection, id);
    const xcb_translate_coordinates_cookie_t origin =
        xcb_translate_coordinates(connection, id, x11.root, 0, 0);
    const auto stateReply = Owned(xcb_get_property_reply(connection, state, nullptr));
    const auto extentsReply = Owned(xcb_get_property_reply(connection, extents, nullptr));
    const auto sizeReply = Owned(xcb_get_geometry_reply(connection, size, nullptr));
    const auto originReply = Owned(xcb_translate_coordinates_reply(connection, origin, nullptr));
    if (stateReply == nullptr || sizeReply == nullptr || originReply == nullptr) {
        return std::nullopt;
    }

    Placement now;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(stateReply.get()));
    const int count =
        xcb_get_property_value_length(stateReply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    for (int k = 0; k < count; ++k) {
        for (const xcb_atom_t placed : x11.placedStates) {
            now.byWindowManager = now.byWindowManager || atoms[k] == placed;
        }
    }
    // From the X server's pixels to the window's, as Qt scales them: about
    // the screen's origin.
    const QWindow* const handle = window.windowHandle();
    const qreal ratio = handle->devicePixelRatio();
    const QPoint screenOrigin =
        handle->screen() != nullptr ? handle->screen()->geometry().topLeft() : QPoint();
    const QPointF native(originReply->dst_x, originReply->dst_y);
    now.client = QRect(((native - screenOrigin) / ratio).toPoint() + screenOrigin,
                       QSize(qRound(sizeReply->width / ratio), qRound(sizeReply->height / ratio)));
    // left, right, top, bottom
    if (extentsReply != nullptr && extentsReply->format == 32 &&
        xcb_get_property_value_length(extentsReply.get()) == 4 * 4) {
        const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(extentsReply.get()));
        const auto pixels = [](uint32_t value) { return static_cast<int>(value); };
        now.nativeFrame =
            QMargins(pixels(side[0]), pixels(side[2]), pixels(side[1]), pixels(side[3]));
    }
    return now;
}

bool OuterFrame::IsFrameEvent(const QByteArray& eventType, const void* message, WId window) {
    return eventType == "xcb_generic_event_t" && window != 0 &&
           FrameEventWindow(*static_cast<const xcb_generic_event_t*>(message)) == window;
}

}  // namespace ui
