#include "ui/OuterFrame.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace ui {
namespace {

// The X window an event of the xcb platform is about, for the events after
// which a window's frame may have changed; 0 for any other event.
xcb_window_t FrameEventWindow(const xcb_generic_event_t& event) {
    switch (event.response_type & 0x7f) {
        case XCB_PROPERTY_NOTIFY:  // _NET_FRAME_EXTENTS among others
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

}  // namespace

OuterFrame::OuterFrame(QWidget& window, QRect design, std::function<void()> changed)
    : window_(window), design_(design), changed_(std::move(changed)), outer_(design) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OuterFrame::~OuterFrame() = default;

void OuterFrame::Check() {
    QWindow* const handle = window_.windowHandle();
    if (handle == nullptr || !window_.isVisible()) return;
    if (handle != watched_) {
        handle->installEventFilter(this);
        watched_ = handle;
    }
    const QMargins margins = handle->frameMargins();
    if (margins == margins_) {
        // Moved or resized with the same frame: that is the outer rectangle
        // to keep from now on.
        outer_ = handle->geometry().marginsAdded(margins);
        return;
    }
    // The first frame comes out of the design rectangle, a later one out of
    // the rectangle the window had.
    const QRect outer = designApplied_ ? outer_ : design_;
    designApplied_ = designApplied_ || !margins.isNull();
    margins_ = margins;
    // A maximized or full-screen window is the window manager's to place.
    if ((window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0) {
        outer_ = outer;
        // The client area inside the new frame. Not resize() and move(): the
        // widget's copy of the frame is updated only with the next resize,
        // and move() would place the frame by the old one.
        window_.setGeometry(outer.marginsRemoved(margins));
    }
    changed_();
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
    if (eventType == "xcb_generic_event_t" && window_.internalWinId() != 0 &&
        FrameEventWindow(*static_cast<const xcb_generic_event_t*>(message)) ==
            window_.internalWinId()) {
        CheckSoon();
    }
    return false;
}

}  // namespace ui
