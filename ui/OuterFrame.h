#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;
class QWindow;

namespace ui {

// Keeps a top-level window's outer rectangle, frame included, where it was
// meant to be. A window manager adds its frame only once the window is on
// screen, and may change it later (another theme, another decoration): the
// first frame is taken out of the design rectangle, every later change out of
// the outer rectangle the window has then, so the frame never grows or
// moves the window.
// On X11 the frame extents arrive as property changes on the window, which
// Qt reads without telling anyone; the native filter watches for them. On
// Wayland the frame is either Qt's own decoration, known once the compositor
// has configured the window, or the compositor's, of which a client learns
// nothing: then the design rectangle is the client's own.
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

    // The margins last applied; null until a frame is known.
    QMargins Margins() const { return margins_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    // Runs Check() once the event loop has handed the event to Qt.
    void CheckSoon();

    QWidget& window_;
    // The platform window whose events are watched.
    QPointer<QWindow> watched_;
    QRect design_;
    std::function<void()> changed_;
    // The outer rectangle the window has on screen, as last seen.
    QRect outer_;
    QMargins margins_;
    bool designApplied_ = false;
    bool checkPending_ = false;
};

}  // namespace ui
