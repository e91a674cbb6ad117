#include "ui/OuterFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

OuterFrame::OuterFrame(QWidget& window, QRect design, std::function<void()> changed)
    : window_(window),
      design_(design),
      changed_(std::move(changed)),
      x11_(ConnectX11()),
      outer_(design) {
    if (x11_ != nullptr) QCoreApplication::instance()->installNativeEventFilter(this);
}

OuterFrame::~OuterFrame() = default;

OuterFrame::Placement OuterFrame::Now() const {
    QWindow* const handle = window_.windowHandle();
    const Placement qt{handle->geometry(),
                       (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0,
                       std::nullopt};
    if (x11_ == nullptr) return qt;
    return ReadX11(*x11_, window_).value_or(qt);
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
    // Qt reads a new frame after the X server has it: until then the place
    // and the frame are of different moments, and the frame event Qt reads
    // it with checks again. Where Qt takes the frame from elsewhere (a window
    // manager that does not name the property as supported), a check a moment
    // later goes on with Qt's.
    if (!now.nativeFrame.has_value() || waitedFor_ == now.nativeFrame) {
        waitedFor_.reset();
    } else {
        const qreal ratio = handle->devicePixelRatio();
        const auto agree = [ratio](int logical, int native) {
            return std::abs(logical * ratio - native) < std::max<qreal>(ratio, 1.0);
        };
        const QMargins& native = *now.nativeFrame;
        if (!agree(margins.left(), native.left()) || !agree(margins.top(), native.top()) ||
            !agree(margins.right(), native.right()) || !agree(margins.bottom(), native.bottom())) {
            waitedFor_ = native;
            QTimer::singleShot(kFrameWaitMs, this, [this] { CheckSoon(); });
            return;
        }
        waitedFor_.reset();
    }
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
    if (IsFrameEvent(eventType, message, window_.internalWinId())) CheckSoon();
    return false;
}

}  // namespace ui
