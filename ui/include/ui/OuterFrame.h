#pragma once

#include <qwindowdefs.h>
#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class QWindow;

namespace ui {

// Keeps a top-level window's outer rectangle, frame included, where it was
// meant to be. A window manager adds its frame only once the window is on
// screen, and may change it later (another theme, another decoration): the
// first frame is taken out of the design rectangle, every later change out of
// the outer rectangle the window has then, so the frame never grows or
// moves the window. A window manager that fits the client to a new frame
// itself, before it tells of the frame, is taken at its word: the outer
// rectangle is the one from before that fitting. A maximized or full-screen
// window is the window manager's to place; once it is back to normal it gets
// the outer rectangle it had before.
// On X11 the frame extents arrive as property changes on the window, which
// Qt reads without telling anyone; the native filter watches for them. The
// window's state, place and frame extents are read from the X server then,
// together, as they are at that moment: Qt hands them on later, in an order
// of its own. Qt's frame is the one used, but only once it agrees with the
// frame extents the X server has at the same moment: a frame of Qt's from
// before a restore with a place from after it (the maximized frame, without
// borders, with the restored client) would size the client for the wrong
// frame, so the check waits for Qt to read the new one. On Wayland the
// frame is either Qt's own decoration, known once the compositor has
// configured the window, or the compositor's, of which a client learns
// nothing: then the design rectangle is the client's own.
// The X server is read only in a build with xcb (OuterFrameXcb.cpp); a build
// without it (OuterFrameWithoutXcb.cpp) follows Qt's own geometry and events
// on every platform, the xcb one included.
class OuterFrame final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT

public:
    // `changed` runs after the frame's margins changed, whether or not the
    // window was resized for them.
    OuterFrame(QWidget& window, QRect design, std::function<void()> changed);
    ~OuterFrame() override;

    // Reads the frame's margins now and applies a change; the window calls it
    // when it is shown.
    void Check();

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Where the window is now, and whether the window manager places it.
    struct Placement {
        QRect client;
        bool byWindowManager = false;
        // The window manager's frame as the X server has it at the same
        // moment, in the X server's pixels, where it says.
        std::optional<QMargins> nativeFrame;
    };
    Placement Now() const;

    // The X server of the xcb platform, as the window's frame is read from
    // it; none on another platform, or in a build without xcb.
    struct X11;
    struct X11Deleter {
        void operator()(X11* x11) const;
    };
    static std::unique_ptr<X11, X11Deleter> ConnectX11();
    // The window's place and state as the X server has them now; nothing
    // when it does not answer.
    static std::optional<Placement> ReadX11(const X11& x11, const QWidget& window);
    // Whether a native event is one after which the X window's frame may
    // have changed.
    static bool IsFrameEvent(const QByteArray& eventType, const void* message, WId window);

    // Runs Check() once the event loop has handed the event to Qt.
    void CheckSoon();

    QWidget& window_;
    // The platform window whose events are watched.
    QPointer<QWindow> watched_;
    QRect design_;
    std::function<void()> changed_;
    std::unique_ptr<X11, X11Deleter> x11_;
    // The outer rectangle the window has on screen when the window manager
    // does not place it, as last seen.
    QRect outer_;
    // The one it had before it last changed with the same frame.
    std::optional<QRect> outerBefore_;
    // The frame that rectangle was kept with, and the frame last seen.
    QMargins margins_;
    QMargins shownMargins_;
    bool designApplied_ = false;
    // Where the window was while the window manager placed it (maximized,
    // full screen), or when it last asked to be elsewhere: until it has moved
    // from there, what the X server shows is no outer rectangle to keep.
    std::optional<QRect> settling_;
    bool checkPending_ = false;
    // The X server's frame that Qt's did not agree with at the last check,
    // and how long a check waits for Qt to read it.
    std::optional<QMargins> waitedFor_;
    static constexpr int kFrameWaitMs = 200;
};

}  // namespace ui
