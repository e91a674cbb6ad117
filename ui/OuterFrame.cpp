#include "ui/OuterFrame.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <utility>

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
    xcb_atom_t placedStates[3] = {};
};

OuterFrame::OuterFrame(QWidget& window, QRect design, std::function<void()> changed)
    : window_(window), design_(design), changed_(std::move(changed)), outer_(design) {
    // Only the xcb platform's windows are X windows (the offscreen platform
    // may speak to an X server too, for its own ends).
    auto* x11 = QGuiApplication::platformName() == QLatin1String("xcb")
                    ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                    : nullptr;
    if (x11 != nullptr && x11->connection() != nullptr) {
        x11_ = std::make_unique<X11>();
        x11_->connection = x11->connection();
        x11_->root = xcb_setup_roots_iterator(xcb_get_setup(x11_->connection)).data->root;
        x11_->state = Atom(x11_->connection, "_NET_WM_STATE");
        x11_->placedStates[0] = Atom(x11_->connection, "_NET_WM_STATE_MAXIMIZED_VERT");
        x11_->placedStates[1] = Atom(x11_->connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
        x11_->placedStates[2] = Atom(x11_->connection, "_NET_WM_STATE_FULLSCREEN");
    }
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OuterFrame::~OuterFrame() = default;

OuterFrame::Placement OuterFrame::Now() const {
    QWindow* const handle = window_.windowHandle();
    const Placement qt{handle->geometry(),
                       (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0};
    if (x11_ == nullptr) return qt;
    xcb_connection_t* const connection = x11_->connection;
    // internalWinId() as the X window is a Qt internal: see ui/QtInternals.h.
    const auto window = static_cast<xcb_window_t>(window_.internalWinId());
    const xcb_get_property_cookie_t state =
        xcb_get_property(connection, 0, window, x11_->state, XCB_ATOM_ATOM, 0, 64);
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(connection, window);
    const xcb_translate_coordinates_cookie_t origin =
        xcb_translate_coordinates(connection, window, x11_->root, 0, 0);
    const auto stateReply = Owned(xcb_get_property_reply(connection, state, nullptr));
    const auto sizeReply = Owned(xcb_get_geometry_reply(connection, size, nullptr));
    const auto originReply = Owned(xcb_translate_coordinates_reply(connection, origin, nullptr));
    if (stateReply == nullptr || sizeReply == nullptr || originReply == nullptr) return qt;

    Placement now;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(stateReply.get()));
    const int count =
        xcb_get_property_value_length(stateReply.get()) / static_cast<int>(sizeof(xcb_atom_t));
    for (int k = 0; k < count; ++k) {
        for (const xcb_atom_t placed : x11_->placedStates) {
            now.byWindowManager = now.byWindowManager || atoms[k] == placed;
        }
    }
    // From the X server's pixels to the window's, as Qt scales them: about
    // the screen's origin.
    const qreal ratio = handle->devicePixelRatio();
    const QPoint screenOrigin =
        handle->screen() != nullptr ? handle->screen()->geometry().topLeft() : QPoint();
    const QPointF native(originReply->dst_x, originReply->dst_y);
    now.client = QRect(((native - screenOrigin) / ratio).toPoint() + screenOrigin,
                       QSize(qRound(sizeReply->width / ratio), qRound(sizeReply->height / ratio)));
    return now;
}

void OuterFrame::Check() {
    QWindow* const handle = window_.windowHandle();
    if (handle == nullptr || !window_.isVisible()) return;
    if (handle != watched_) {
        handle->installEventFilter(this);
        watched_ = handle;
    }
    const QMargins margins = handle->frameMargins();
    const Placement now = Now();
    if (std::exchange(shownMargins_, margins) != margins) changed_();
    if (now.byWindowManager) {
        // Maximized or full screen: the window manager's to place, and to
        // frame as it likes (openbox drops the borders of a maximized
        // window). The outer rectangle to keep stays the one from before;
        // the way back ends when the window has left this place.
        settling_ = now.client;
        return;
    }
    // Until the window has left where it was (maximized, or before a request
    // of its own), what the X server shows is still on its way.
    if (settling_ == now.client) return;
    settling_.reset();
    if (margins == margins_) {
        // Moved or resized with the same frame, or put back by the window
        // manager: that is the outer rectangle to keep from now on.
        const QRect outer = now.client.marginsAdded(margins);
        if (outer != outer_) outerBefore_ = std::exchange(outer_, outer);
        return;
    }
    // The first frame comes out of the design rectangle, a later one out of
    // the rectangle the window had. A window manager may have fitted the
    // client into that rectangle itself before it told of the new frame:
    // then the window had it until that last resize.
    QRect outer = designApplied_ ? outer_ : design_;
    if (designApplied_ && outerBefore_ == now.client.marginsAdded(margins)) outer = *outerBefore_;
    designApplied_ = designApplied_ || !margins.isNull();
    margins_ = margins;
    outer_ = outer;
    outerBefore_.reset();
    const QRect client = outer.marginsRemoved(margins);
    if (client == now.client) return;
    settling_ = now.client;
    // Not resize() and move(): the widget's copy of the frame is updated
    // only with the next resize, and move() would place the frame by the
    // old one.
    window_.setGeometry(client);
}

void OuterFrame::CheckSoon() {
    if (checkPending_) return;
    checkPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            checkPending_ = false;
            Check();
        },
        Qt::QueuedConnection);
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    // A platform that draws the frame itself (Qt's own decoration on Wayland)
    // knows it only once the window is configured, and tells no one either.
    if (watched == watched_) {
        switch (event->type()) {
            case QEvent::Expose:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowStateChange:
                CheckSoon();
                break;
            default:
                break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool OuterFrame::nativeEventFilter(const QByteArray& eventType, void* message,
                                   qintptr* /*result*/) {
    // Qt reads the new frame only after the filters have seen the event.
    // internalWinId() as the X window is a Qt internal: see ui/QtInternals.h.
    if (eventType == "xcb_generic_event_t" && window_.internalWinId() != 0 &&
        FrameEventWindow(*static_cast<const xcb_generic_event_t*>(message)) ==
            window_.internalWinId()) {
        CheckSoon();
    }
    return false;
}

}  // namespace ui
