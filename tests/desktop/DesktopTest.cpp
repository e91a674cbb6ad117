// The window on a real X server, with or without a window manager, as the X
// server and the desktop's own tools (xprop, xwininfo, xdotool) see it: the
// outer rectangle frame included, the panel centred for it, the icon name
// task bars show, Qt's own texts in Russian whatever the language, the
// how-it-works box on a wide screen and the font dialog's first font.
// On a Wayland compositor (weston), where a client learns nothing of where
// it is on the screen, the outer size is measured on the compositor's
// screenshot, and the tests of the X server's view skip.
// DesktopSession.sh starts the X server and the window manager, or the
// compositor; DESKTOP_WM names the window manager or compositor, if any, and
// DESKTOP_BACKGROUND the compositor's background colour.

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "WindowTest.h"
#include "ui/Painting.h"
#include "ui/QtInternals.h"

namespace {

constexpr QRect kDesignRect(191, 126, 1117, 521);
// How long a check waits for the X server, the window manager and the window to
// reach a state: a hang detector, far past anything a busy machine or a
// sanitizer build makes them take.
constexpr int kTimeout = 60'000;

// The test plays the window manager itself (DesktopSession.sh's "stand-in").
bool StandIn() { return qEnvironmentVariable("DESKTOP_WM") == u"stand-in"; }

bool UnderWindowManager() { return !qEnvironmentVariableIsEmpty("DESKTOP_WM") && !StandIn(); }

bool OnWayland() { return QGuiApplication::platformName().startsWith(u"wayland"); }

#define SKIP_ON_WAYLAND() \
    if (OnWayland()) QSKIP("the X server's view of the window: no such thing on Wayland")

// The standard output of a desktop tool; nothing when it fails.
std::optional<QString> Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kTimeout) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString Output(const QString& program, const QStringList& arguments) {
    return Run(program, arguments).value_or(QString());
}

QString Hex(WId window) { return QStringLiteral("0x") + QString::number(window, 16); }

// The window manager's frame around `window`: _NET_FRAME_EXTENTS, if set.
std::optional<QMargins> FrameExtents(WId window) {
    const QString text = Output(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(window),
                                                          QStringLiteral("_NET_FRAME_EXTENTS")});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(text);
    if (!match.hasMatch()) return std::nullopt;
    // left, right, top, bottom
    return QMargins(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(2).toInt(),
                    match.captured(4).toInt());
}

struct XWindowInfo {
    QRect rect;  // inside the border, on the root window
    int border = 0;
    QString parent;
    bool parentIsRoot = false;
};

XWindowInfo Info(const QString& window) {
    const QString text = Output(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
    const QString tree = Output(QStringLiteral("xwininfo"),
                                {QStringLiteral("-children"), QStringLiteral("-id"), window});
    const auto field = [&text](const char* name) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("%1: +(-?\\d+)").arg(QLatin1String(name)))
                .match(text);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    };
    XWindowInfo info;
    info.rect = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"),
                      field("Width"), field("Height"));
    info.border = field("Border width");
    const QRegularExpressionMatch parent =
        QRegularExpression(
            QStringLiteral("Parent window id: (0x[0-9a-f]+)( \\(the root window\\))?"))
            .match(tree);
    info.parent = parent.captured(1);
    info.parentIsRoot = !parent.captured(2).isEmpty();
    return info;
}

// The window's client area as the X server has it.
QRect ClientOnScreen(WId window) { return Info(Hex(window)).rect; }

// The outer rectangle: the top-level X window holding the client (the window
// manager's frame, or the client itself), border included.
QRect OuterOnScreen(WId window) {
    QString id = Hex(window);
    XWindowInfo info = Info(id);
    for (int depth = 0; depth < 8 && !info.parentIsRoot && !info.parent.isEmpty(); ++depth) {
        id = info.parent;
        info = Info(id);
    }
    return info.rect.marginsAdded(QMargins(info.border, info.border, info.border, info.border));
}

// The compositor's picture of its screen (weston-screenshooter); a null
// image when there is none.
QImage Screenshot() {
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral("weston-screenshooter"), {});
    if (!process.waitForFinished(kTimeout) || process.exitCode() != 0) return {};
    const QStringList pictures = QDir(folder.path()).entryList({QStringLiteral("*.png")});
    return pictures.isEmpty() ? QImage() : QImage(folder.filePath(pictures.first()));
}

// The smallest rectangle holding every pixel of another colour than the
// background; a null one on a screen of background only.
QRect DrawnRect(const QImage& picture, const QColor& background) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb plain = background.rgb();
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == plain) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The visible texts of the popup menu the widget opens on a right click.
QStringList ContextMenuTexts(QWidget* widget) {
    QStringList texts;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&texts, &watch] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) return;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible()) continue;
            // Without the mnemonic and the shortcut after the tab.
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
        }
        watch.stop();
        menu->close();
    });
    watch.start();
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    // The menu pops up now or later, and the watch reads and closes it.
    if (!QTest::qWaitFor([&watch] { return !watch.isActive(); }, kTimeout)) return {};
    return texts;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// Asks the window manager, as a pager or a user's menu does, to take the
// window's decorations away (openbox's own _NET_WM_STATE for it) or give
// them back.
void SetUndecorated(WId window, bool undecorated) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = Atom(connection, "_NET_WM_STATE");
    message.data.data32[0] = undecorated ? 1 : 0;  // add, remove
    message.data.data32[1] = Atom(connection, "_OB_WM_STATE_UNDECORATED");
    message.data.data32[3] = 2;  // from a pager
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The window's states as the window manager has set them (_NET_WM_STATE).
QString WindowStates(WId window) {
    return Output(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), Hex(window), QStringLiteral("_NET_WM_STATE")});
}

// Asks the window manager, as a pager does, to add or remove window states
// ("maximized_vert,maximized_horz", "fullscreen").
bool ChangeStates(WId window, const QString& change, const QString& states) {
    return Run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), Hex(window),
                                          QStringLiteral("-b"), change + u',' + states})
        .has_value();
}

// Double-clicks the middle of the window's title bar, as a user does.
bool DoubleClickTitle(const QRect& outer, const QMargins& frame) {
    const QPoint at(outer.center().x(), outer.top() + frame.top() / 2);
    return Run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("80"),
                QStringLiteral("1")})
        .has_value();
}

// Waits until the program has taken in everything the X server has told it
// so far about `window`, and acted on it: a mark the test sets on the window
// comes back to the program after every earlier event.
class XServerSync final : public QAbstractNativeEventFilter {
public:
    XServerSync() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~XServerSync() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    [[nodiscard]] bool Wait(WId window) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11->connection();
        if (mark_ == XCB_ATOM_NONE) mark_ = Atom(connection, "_DESKTOP_TEST_MARK");
        const uint32_t sent = ++sent_;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
                            mark_, XCB_ATOM_CARDINAL, 32, 1, &sent);
        xcb_flush(connection);
        if (!window_test::Holds([&] { QTRY_VERIFY_WITH_TIMEOUT(seen_ >= sent, kTimeout); }))
            return false;
        // What the events before the mark set in motion.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        return true;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
            reinterpret_cast<const xcb_property_notify_event_t*>(event)->atom == mark_ &&
            mark_ != XCB_ATOM_NONE) {
            seen_ = sent_;
        }
        return false;
    }

private:
    xcb_atom_t mark_ = XCB_ATOM_NONE;
    uint32_t sent_ = 0;
    uint32_t seen_ = 0;
};

// The test's stand-in for a window manager: it sets the window's frame
// extents and states as one does, on an X server with no window manager, where
// what the program asks for its window is what the window gets.
struct StandInWindowManager {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();

    // Says on the root window what it does, as a window manager does when it
    // starts; the program reads that afresh.
    StandInWindowManager() {
        const xcb_atom_t supported[] = {Atom(connection, "_NET_FRAME_EXTENTS"),
                                        Atom(connection, "_NET_WM_STATE"),
                                        Atom(connection, "_NET_WM_STATE_FULLSCREEN")};
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root,
                            Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 3, supported);
        xcb_flush(connection);
    }

    void SetFrame(WId window, const QMargins& frame) {
        // left, right, top, bottom
        const uint32_t extents[4] = {
            static_cast<uint32_t>(frame.left()), static_cast<uint32_t>(frame.right()),
            static_cast<uint32_t>(frame.top()), static_cast<uint32_t>(frame.bottom())};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
                            Atom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                            extents);
        xcb_flush(connection);
    }

    // Moves and resizes the client, as a window manager does to make room
    // for its frame.
    void PlaceClient(WId window, const QRect& client) {
        const uint32_t place[4] = {
            static_cast<uint32_t>(client.x()), static_cast<uint32_t>(client.y()),
            static_cast<uint32_t>(client.width()), static_cast<uint32_t>(client.height())};
        xcb_configure_window(connection, static_cast<xcb_window_t>(window),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             place);
        xcb_flush(connection);
    }

    // Full screen, without a frame, as a window manager makes a window.
    void MakeFullScreen(WId window, const QRect& screen) {
        const xcb_atom_t state = Atom(connection, "_NET_WM_STATE_FULLSCREEN");
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window),
                            Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &state);
        const uint32_t place[4] = {
            static_cast<uint32_t>(screen.x()), static_cast<uint32_t>(screen.y()),
            static_cast<uint32_t>(screen.width()), static_cast<uint32_t>(screen.height())};
        xcb_configure_window(connection, static_cast<xcb_window_t>(window),
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                                 XCB_CONFIG_WINDOW_HEIGHT,
                             place);
        SetFrame(window, QMargins());
    }
};

// Russian words, maybe beside a name such as "LaTeX"; Qt's English texts
// ("Undo", "Select All") hold no Cyrillic letter.
bool IsRussian(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
    return text.contains(cyrillic);
}

// A rectangle as the failure messages write it: "x,y wxh".
QString Described(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

}  // namespace

class DesktopTest : public window_test::WindowTest {
    Q_OBJECT

public:
    explicit DesktopTest(app::Application& application) : WindowTest(application) {
        application.installEventFilter(this);
    }

protected:
    // A bare X server has no window manager to give a new window the focus;
    // the test gives it, as the user's click would.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !UnderWindowManager()) {
            if (auto* form = qobject_cast<ui::TForm1*>(watched)) form->activateWindow();
        }
        return WindowTest::eventFilter(watched, event);
    }

protected slots:
    // After a failed test function, before the window goes: what the X
    // server, the window manager and the window showed then, and a
    // screenshot of the screen.
    void cleanup();

private slots:
    void outerRectangleIsTheDesign();
    void resizeCentresThePanelForTheOuterSize_data();
    void resizeCentresThePanelForTheOuterSize();
    void frameChangeKeepsTheOuterRectangle_data();
    void frameChangeKeepsTheOuterRectangle();
    void restoreGivesBackTheOuterRectangle_data();
    void restoreGivesBackTheOuterRectangle();
    void maximizeAndRestoreTwentyTimes();
    void frameExtentsComeOutOfTheOuterRectangle_data();
    void frameExtentsComeOutOfTheOuterRectangle();
    void frameAfterTheClientWasFittedKeepsTheOuterRectangle_data();
    void frameAfterTheClientWasFittedKeepsTheOuterRectangle();
    void fullScreenKeepsTheScreenWhenTheFrameChanges();
    void doubleScaleDoublesTheOuterRectangle();
    void opensWithinTheScreen();
    void iconNameIsTheProgramTitle();
    void contextMenusAreRussian_data();
    void contextMenusAreRussian();
    void howItWorksLinesStayWhole();
    void fontDialogStartsWithTheWindowFont();

private:
    WId Window() { return Form().winId(); }
    // Waits until the X server shows the window's outer rectangle as `outer`
    // and the window's own idea of it agrees.
    [[nodiscard]] bool ExpectOuter(const QRect& outer);
    // The compositor places the window; what is on its screen, Qt's own
    // decoration included, is as large as the design's outer rectangle.
    [[nodiscard]] bool OuterSizeOnWaylandIsTheDesign();
    // Moves the window by `by` and resizes it by `grow`, as the window
    // manager does for a user who drags the frame, and gives in `moved` the
    // outer rectangle it then has.
    [[nodiscard]] bool MoveAndResize(const QPoint& by, const QSize& grow, QRect& moved);
};

void DesktopTest::cleanup() {
    if (QTest::currentTestFailed() && !OnWayland()) {
        const WId window = Window();
        const std::optional<QMargins> frame = FrameExtents(window);
        const QMargins qtFrame = Form().windowHandle()->frameMargins();
        qWarning().noquote() << "what the desktop showed when the test failed:"
                             << "\n  window manager:"
                             << qEnvironmentVariable("DESKTOP_WM", QStringLiteral("none"))
                             << "\n  outer rectangle on the X server:"
                             << Described(OuterOnScreen(window))
                             << "\n  client on the X server:" << Described(ClientOnScreen(window))
                             << "\n  frame extents:"
                             << (frame ? QStringLiteral("%1 %2 %3 %4")
                                             .arg(frame->left())
                                             .arg(frame->top())
                                             .arg(frame->right())
                                             .arg(frame->bottom())
                                       : QStringLiteral("none"))
                             << "\n  window states:" << WindowStates(window).trimmed()
                             << "\n  the window's outer rectangle:"
                             << Described(Form().windowHandle()->frameGeometry()) << "frame"
                             << QStringLiteral("%1 %2 %3 %4")
                                    .arg(qtFrame.left())
                                    .arg(qtFrame.top())
                                    .arg(qtFrame.right())
                                    .arg(qtFrame.bottom())
                             << "state" << static_cast<int>(Form().windowState()) << "active"
                             << Form().isActiveWindow() << "\n  focus:"
                             << (QApplication::focusWidget() != nullptr
                                     ? QApplication::focusWidget()->objectName()
                                     : QStringLiteral("none"))
                             << "\n  open modal:"
                             << (QApplication::activeModalWidget() != nullptr
                                     ? QApplication::activeModalWidget()->windowTitle()
                                     : QStringLiteral("none"))
                             << "\n  panel at" << Panel().pos().x() << Panel().pos().y();
        const QString folder = qEnvironmentVariable("DESKTOP_FAILURE_DIR");
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
            const QString file =
                (folder + u'/' + QString::fromLatin1(QTest::currentTestFunction()) +
                 (tag.isEmpty() ? QString() : u'-' + tag) + QStringLiteral(".png"));
            if (Form().screen()->grabWindow(0).save(file)) {
                qWarning().noquote() << "  the screen:" << file;
            }
        }
    }
    WindowTest::cleanup();
}

bool DesktopTest::OuterSizeOnWaylandIsTheDesign() {
    return window_test::Holds([this] {
        const QColor background(qEnvironmentVariable("DESKTOP_BACKGROUND"));
        QVERIFY(background.isValid());
        QTRY_COMPARE_WITH_TIMEOUT(DrawnRect(Screenshot(), background).size(), kDesignRect.size(),
                                  kTimeout);
        const QMargins decoration = Form().windowHandle()->frameMargins();
        // Qt draws a title bar, unless told not to, as a compositor's own
        // decoration would tell it.
        QCOMPARE(decoration.top() > 0,
                 qEnvironmentVariableIsEmpty("QT_WAYLAND_DISABLE_WINDOWDECORATION"));
        QCOMPARE(Form().size(), kDesignRect.size().shrunkBy(decoration));
        QCOMPARE(Form().windowHandle()->frameGeometry().size(), kDesignRect.size());
        QCOMPARE(Panel().pos(), QPoint(53, 53));
    });
}

bool DesktopTest::ExpectOuter(const QRect& outer) {
    XServerSync sync;
    return window_test::Holds([&] {
        QVERIFY(sync.Wait(Window()));
        QTRY_COMPARE_WITH_TIMEOUT(OuterOnScreen(Window()), outer, kTimeout);
        // And it stays there once the program has seen it so.
        QVERIFY(sync.Wait(Window()));
        QTRY_COMPARE_WITH_TIMEOUT(OuterOnScreen(Window()), outer, kTimeout);
        const QMargins frame = FrameExtents(Window()).value_or(QMargins());
        QCOMPARE(ClientOnScreen(Window()).marginsAdded(frame), outer);
        QTRY_COMPARE_WITH_TIMEOUT(Form().frameGeometry(), outer, kTimeout);
        QCOMPARE(Form().windowHandle()->frameMargins(), frame);
    });
}

void DesktopTest::outerRectangleIsTheDesign() {
    if (OnWayland()) {
        QVERIFY(OuterSizeOnWaylandIsTheDesign());
        return;
    }
    if (UnderWindowManager()) {
        QTRY_VERIFY_WITH_TIMEOUT(FrameExtents(Window()).has_value(), kTimeout);
        QVERIFY(!FrameExtents(Window())->isNull());
    } else {
        QVERIFY(!FrameExtents(Window()).has_value());
    }
    QVERIFY(ExpectOuter(kDesignRect));
    // The panel sits where the design's outer size puts it.
    QCOMPARE(Panel().pos(), ui::CentredPanelPosition(kDesignRect.size(), Panel().size()));
    QCOMPARE(Panel().pos(), QPoint(53, 53));
}

void DesktopTest::resizeCentresThePanelForTheOuterSize_data() {
    QTest::addColumn<QSize>("client");
    QTest::newRow("smaller") << QSize(900, 400);
    QTest::newRow("larger") << QSize(1300, 700);
    QTest::newRow("narrow and tall") << QSize(700, 900);
}

// Resized from outside, as a user drags the frame's edge: the panel is
// centred for the outer size, frame included.
void DesktopTest::resizeCentresThePanelForTheOuterSize() {
    SKIP_ON_WAYLAND();
    QFETCH(QSize, client);
    QVERIFY(ExpectOuter(kDesignRect));
    QVERIFY(Run(QStringLiteral("xdotool"),
                {QStringLiteral("windowsize"), QString::number(Window()),
                 QString::number(client.width()), QString::number(client.height())}));
    QTRY_COMPARE_WITH_TIMEOUT(Form().size(), client, kTimeout);
    const QMargins frame = FrameExtents(Window()).value_or(QMargins());
    const QRect outer = OuterOnScreen(Window());
    QCOMPARE(outer.size(), client.grownBy(frame));
    QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(), ui::CentredPanelPosition(outer.size(), Panel().size()),
                              kTimeout);
}

bool DesktopTest::MoveAndResize(const QPoint& by, const QSize& grow, QRect& moved) {
    const QRect outer = OuterOnScreen(Window());
    moved = QRect(outer.topLeft() + by, outer.size() + grow);
    if (moved == outer) return true;
    const QRect client = moved.marginsRemoved(FrameExtents(Window()).value_or(QMargins()));
    const auto xdotool = [this](const QString& command, int x, int y) {
        return Run(QStringLiteral("xdotool"),
                   {command, QString::number(Window()), QString::number(x), QString::number(y)})
            .has_value();
    };
    if (!xdotool(QStringLiteral("windowsize"), client.width(), client.height()) ||
        !xdotool(QStringLiteral("windowmove"), client.left(), client.top())) {
        QTest::qFail("xdotool could not move or resize the window", __FILE__, __LINE__);
        return false;
    }
    return window_test::Holds(
        [&] { QTRY_COMPARE_WITH_TIMEOUT(OuterOnScreen(Window()), moved, kTimeout); });
}

void DesktopTest::frameChangeKeepsTheOuterRectangle_data() {
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QSize>("grow");
    QTest::newRow("in the design place") << QPoint() << QSize();
    QTest::newRow("after a move") << QPoint(-120, 240) << QSize();
    QTest::newRow("after a resize") << QPoint() << QSize(-200, 150);
    QTest::newRow("after a move and a resize") << QPoint(300, 40) << QSize(160, -90);
}

// The window manager takes the frame away and gives it back (as it does
// when the user turns decorations off and on): the outer rectangle stays
// where it is, wherever the user has put it.
void DesktopTest::frameChangeKeepsTheOuterRectangle() {
    SKIP_ON_WAYLAND();
    if (!UnderWindowManager()) QSKIP("no window manager: the window has no frame to change");
    QFETCH(QPoint, by);
    QFETCH(QSize, grow);
    QVERIFY(ExpectOuter(kDesignRect));
    QRect outer;
    QVERIFY(MoveAndResize(by, grow, outer));
    QVERIFY(ExpectOuter(outer));
    const QPoint panel = ui::CentredPanelPosition(outer.size(), Panel().size());
    const QMargins decorated = FrameExtents(Window()).value();
    SetUndecorated(Window(), true);
    QTRY_VERIFY_WITH_TIMEOUT(FrameExtents(Window()) != decorated, kTimeout);
    QVERIFY(ExpectOuter(outer));
    QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(), panel, kTimeout);

    SetUndecorated(Window(), false);
    QTRY_VERIFY_WITH_TIMEOUT(FrameExtents(Window()) == decorated, kTimeout);
    QVERIFY(ExpectOuter(outer));
    QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(), panel, kTimeout);
}

void DesktopTest::restoreGivesBackTheOuterRectangle_data() {
    QTest::addColumn<QString>("states");  // as wmctrl names them; none: by the title bar
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QSize>("grow");
    const QString maximized = QStringLiteral("maximized_vert,maximized_horz");
    const QString fullScreen = QStringLiteral("fullscreen");
    QTest::newRow("maximized by the state change") << maximized << QPoint() << QSize();
    QTest::newRow("full screen by the state change") << fullScreen << QPoint() << QSize();
    QTest::newRow("maximized by a double click on the title") << QString() << QPoint() << QSize();
    QTest::newRow("maximized after a move and a resize")
        << maximized << QPoint(-150, 100) << QSize(-300, 200);
    QTest::newRow("full screen after a move") << fullScreen << QPoint(400, 300) << QSize();
    QTest::newRow("maximized by the title after a resize")
        << QString() << QPoint() << QSize(250, -100);
}

// Maximized or full screen, the window fills the screen; put back, it has
// the outer rectangle it had before, the first time the design's.
void DesktopTest::restoreGivesBackTheOuterRectangle() {
    SKIP_ON_WAYLAND();
    if (!UnderWindowManager()) QSKIP("no window manager: nothing maximizes the window");
    QFETCH(QString, states);
    QFETCH(QPoint, by);
    QFETCH(QSize, grow);
    QVERIFY(ExpectOuter(kDesignRect));
    QRect before;
    QVERIFY(MoveAndResize(by, grow, before));
    QVERIFY(ExpectOuter(before));
    const QMargins frame = FrameExtents(Window()).value();
    const QRect screen = Form().screen()->geometry();
    const QString state = states == QLatin1String("fullscreen")
                              ? QStringLiteral("_NET_WM_STATE_FULLSCREEN")
                              : QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ");
    const auto toggle = [&](const QString& change) {
        return states.isEmpty() ? DoubleClickTitle(OuterOnScreen(Window()),
                                                   FrameExtents(Window()).value_or(frame))
                                : ChangeStates(Window(), change, states);
    };

    QVERIFY(toggle(QStringLiteral("add")));
    QTRY_VERIFY_WITH_TIMEOUT(WindowStates(Window()).contains(state), kTimeout);
    QVERIFY(ExpectOuter(screen));
    QTRY_VERIFY_WITH_TIMEOUT(Form().windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                             kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(),
                              ui::CentredPanelPosition(screen.size(), Panel().size()), kTimeout);
    // Kept above the other windows for a while, as a user may keep a big
    // window: the window manager changes the window's states again.
    for (const QString& change : {QStringLiteral("add"), QStringLiteral("remove")}) {
        QVERIFY(ChangeStates(Window(), change, QStringLiteral("above")));
        QTRY_COMPARE_WITH_TIMEOUT(WindowStates(Window()).contains(u"_NET_WM_STATE_ABOVE"),
                                  change == u"add", kTimeout);
        QVERIFY(ExpectOuter(screen));
    }

    QVERIFY(toggle(QStringLiteral("remove")));
    QTRY_VERIFY_WITH_TIMEOUT(!WindowStates(Window()).contains(state), kTimeout);
    QVERIFY(ExpectOuter(before));
    QCOMPARE(FrameExtents(Window()).value(), frame);
    QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(),
                              ui::CentredPanelPosition(before.size(), Panel().size()), kTimeout);
}

namespace {

// Busy processes beside the test, one a core up to sixteen, each a shell loop;
// the test ends them.
class BusyProcesses {
public:
    BusyProcesses() {
        const int count = std::clamp(QThread::idealThreadCount(), 1, 16);
        for (int k = 0; k < count; ++k) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral("sh"),
                           {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            processes_.push_back(std::move(process));
        }
    }
    ~BusyProcesses() {
        for (const auto& process : processes_) {
            process->kill();
            process->waitForFinished(kTimeout);
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> processes_;
};

// The client sizes the window takes, as Qt tells the window of them.
class SizesSeen final : public QObject {
public:
    explicit SizesSeen(QWidget& window) : window_(window) { window.installEventFilter(this); }
    ~SizesSeen() override { window_.removeEventFilter(this); }
    QList<QSize> Take() { return std::exchange(sizes_, {}); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Resize) {
            sizes_ << static_cast<QResizeEvent*>(event)->size();
        }
        return false;
    }

private:
    QWidget& window_;
    QList<QSize> sizes_;
};

// The window's outer rectangle once it has read the same across five round
// trips to the X server in a row, the program's events handled after each:
// what the window manager and the program did in answer to a restore has
// reached the server by then, and a rectangle that moves on shows. Counted in
// round trips, not in time, so a busy machine only makes it slower; none when
// it does not settle within 200 of them.
std::optional<QRect> SettledOuter(WId window) {
    constexpr int kSameReads = 5;
    constexpr int kRoundTrips = 200;
    XServerSync sync;
    QRect last = OuterOnScreen(window);
    int same = 0;
    for (int trip = 0; trip < kRoundTrips && same < kSameReads; ++trip) {
        if (!sync.Wait(window)) return std::nullopt;
        const QRect now = OuterOnScreen(window);
        same = now == last ? same + 1 : 0;
        last = now;
    }
    if (same < kSameReads) return std::nullopt;
    return last;
}

QString Described(const QList<QSize>& sizes) {
    QStringList texts;
    for (const QSize& size : sizes)
        texts << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    return texts.join(u' ');
}

}  // namespace

// Maximized and put back twenty times on one window, beside busy processes:
// each time the window comes back to the design's outer rectangle, through
// no other client size than the screen's and the design's. A hang detector,
// not a timing: each wait is for a state, with a generous limit.
void DesktopTest::maximizeAndRestoreTwentyTimes() {
    SKIP_ON_WAYLAND();
    if (!UnderWindowManager()) QSKIP("no window manager: nothing maximizes the window");
    const BusyProcesses busy;
    QVERIFY(ExpectOuter(kDesignRect));
    const QMargins frame = FrameExtents(Window()).value();
    const QSize designClient = kDesignRect.size().shrunkBy(frame);
    const QRect screen = Form().screen()->geometry();
    const QString maximized = QStringLiteral("maximized_vert,maximized_horz");
    SizesSeen seen(Form());
    for (int cycle = 1; cycle <= 20; ++cycle) {
        QVERIFY(ChangeStates(Window(), QStringLiteral("add"), maximized));
        QTRY_VERIFY_WITH_TIMEOUT(WindowStates(Window()).contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"),
                                 kTimeout);
        QVERIFY(ExpectOuter(screen));
        const QSize maximizedClient = Form().size();
        seen.Take();
        QVERIFY(ChangeStates(Window(), QStringLiteral("remove"), maximized));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowStates(Window()).contains(u"_NET_WM_STATE_MAXIMIZED_HORZ"),
                                 kTimeout);
        const bool restored = ExpectOuter(kDesignRect) && window_test::Holds([&] {
                                  QCOMPARE(SettledOuter(Window()), std::optional(kDesignRect));
                              });
        const QList<QSize> sizes = seen.Take();
        if (!restored)
            qWarning("cycle %d: the window passed through %s", cycle, qPrintable(Described(sizes)));
        QVERIFY(restored);
        for (const QSize& size : sizes) {
            QVERIFY2(size == designClient || size == maximizedClient,
                     qPrintable(QStringLiteral("cycle %1: the window passed through %2")
                                    .arg(cycle)
                                    .arg(Described(sizes))));
        }
        QCOMPARE(FrameExtents(Window()).value(), frame);
    }
}

void DesktopTest::frameExtentsComeOutOfTheOuterRectangle_data() {
    QTest::addColumn<QMargins>("first");  // left, top, right, bottom
    QTest::addColumn<QMargins>("then");
    const QMargins frame(4, 24, 4, 4);
    QTest::newRow("a frame arrives") << QMargins() << frame;
    QTest::newRow("only the right side grows") << frame << QMargins(4, 24, 30, 4);
    QTest::newRow("only the bottom grows") << frame << QMargins(4, 24, 4, 40);
    QTest::newRow("only the right side shrinks") << QMargins(4, 24, 30, 4) << frame;
    QTest::newRow("right and bottom") << frame << QMargins(4, 24, 12, 16);
    QTest::newRow("left and top") << frame << QMargins(10, 40, 4, 4);
    QTest::newRow("taken off") << frame << QMargins();
}

// Whichever sides of the frame change, the frame comes out of the outer
// rectangle, which stays the design's.
void DesktopTest::frameExtentsComeOutOfTheOuterRectangle() {
    if (!StandIn()) QSKIP("the test's own stand-in for a window manager sets the frame");
    QFETCH(QMargins, first);
    QFETCH(QMargins, then);
    StandInWindowManager manager;
    XServerSync sync;
    QVERIFY(sync.Wait(Window()));
    for (const QMargins& frame : {first, then}) {
        manager.SetFrame(Window(), frame);
        QTRY_COMPARE_WITH_TIMEOUT(Form().windowHandle()->frameMargins(), frame, kTimeout);
        QVERIFY(sync.Wait(Window()));
        QVERIFY(sync.Wait(Window()));
        QTRY_COMPARE_WITH_TIMEOUT(ClientOnScreen(Window()).marginsAdded(frame), kDesignRect,
                                  kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(Form().frameGeometry(), kDesignRect, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(), QPoint(53, 53), kTimeout);
    }
}

void DesktopTest::frameAfterTheClientWasFittedKeepsTheOuterRectangle_data() {
    QTest::addColumn<QMargins>("first");  // left, top, right, bottom
    QTest::addColumn<QMargins>("then");
    const QMargins frame(4, 24, 4, 4);
    QTest::newRow("a frame arrives") << QMargins() << frame;
    QTest::newRow("the frame grows") << frame << QMargins(10, 40, 10, 10);
    QTest::newRow("the frame is taken off") << frame << QMargins();
}

// A window manager may itself fit the client into the outer rectangle,
// shrinking it to make room for a new frame or growing it into the room an
// old one leaves, and only then set the frame's extents: the frame changes
// without a resize, the outer rectangle stays the design's, and the panel is
// centred for it all the same.
void DesktopTest::frameAfterTheClientWasFittedKeepsTheOuterRectangle() {
    if (!StandIn()) QSKIP("the test's own stand-in for a window manager sets the frame");
    QFETCH(QMargins, first);
    QFETCH(QMargins, then);
    StandInWindowManager manager;
    XServerSync sync;
    QVERIFY(sync.Wait(Window()));
    if (!first.isNull()) {
        manager.SetFrame(Window(), first);
        QTRY_COMPARE_WITH_TIMEOUT(ClientOnScreen(Window()).marginsAdded(first), kDesignRect,
                                  kTimeout);
        // The window fitted itself to the first frame; it takes in the
        // ConfigureNotify of that resize before the client is placed anew.
        // Otherwise both are queued at once: Qt drops the first of them (or
        // reads its position from the X server, where the client is back
        // already), sees no change from the rectangle it knew, and leaves
        // the widget's rectangle the one it asked for; and the window takes
        // the placement for its own request still on its way.
        QVERIFY(sync.Wait(Window()));
        QVERIFY(sync.Wait(Window()));
    }
    const QRect client = kDesignRect.marginsRemoved(then);
    manager.PlaceClient(Window(), client);
    QTRY_COMPARE_WITH_TIMEOUT(Form().geometry(), client, kTimeout);
    QVERIFY(sync.Wait(Window()));
    QVERIFY(sync.Wait(Window()));
    manager.SetFrame(Window(), then);
    QTRY_COMPARE_WITH_TIMEOUT(Form().windowHandle()->frameMargins(), then, kTimeout);
    QVERIFY(sync.Wait(Window()));
    QVERIFY(sync.Wait(Window()));
    QCOMPARE(ClientOnScreen(Window()), client);
    // The widget's own copy of its frame waits for the next resize; the
    // platform window's is the one on screen.
    QCOMPARE(Form().windowHandle()->frameGeometry(), kDesignRect);
    QTRY_COMPARE_WITH_TIMEOUT(Panel().pos(), QPoint(53, 53), kTimeout);
}

// Full screen, the window is the window manager's to place: a new frame
// (none, there) does not shrink it.
void DesktopTest::fullScreenKeepsTheScreenWhenTheFrameChanges() {
    if (!StandIn()) QSKIP("the test's own stand-in for a window manager sets the frame");
    StandInWindowManager manager;
    XServerSync sync;
    QVERIFY(sync.Wait(Window()));
    const QMargins frame(4, 24, 4, 4);
    manager.SetFrame(Window(), frame);
    QTRY_COMPARE_WITH_TIMEOUT(ClientOnScreen(Window()).marginsAdded(frame), kDesignRect, kTimeout);
    const QRect screen = Form().screen()->geometry();
    manager.MakeFullScreen(Window(), screen);
    QTRY_VERIFY_WITH_TIMEOUT(Form().windowState() & Qt::WindowFullScreen, kTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(Form().windowHandle()->frameMargins(), QMargins(), kTimeout);
    QVERIFY(sync.Wait(Window()));
    QVERIFY(sync.Wait(Window()));
    QCOMPARE(ClientOnScreen(Window()), screen);
    QTRY_COMPARE_WITH_TIMEOUT(Form().geometry(), screen, kTimeout);
    manager.SetFrame(Window(), QMargins(0, 0, 0, 1));
    QTRY_COMPARE_WITH_TIMEOUT(Form().windowHandle()->frameMargins(), QMargins(0, 0, 0, 1),
                              kTimeout);
    QVERIFY(sync.Wait(Window()));
    QVERIFY(sync.Wait(Window()));
    QCOMPARE(ClientOnScreen(Window()), screen);
}

// On a screen of high resolution, at twice the scale, the window is twice the
// design's outer rectangle on the X server, and nothing of it is cut off.
void DesktopTest::doubleScaleDoublesTheOuterRectangle() {
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != u"2") QSKIP("for QT_SCALE_FACTOR=2");
    SKIP_ON_WAYLAND();
    QCOMPARE(Form().devicePixelRatio(), 2.0);
    const QRect doubled(kDesignRect.topLeft() * 2, kDesignRect.size() * 2);
    const auto near = [](const QRect& a, const QRect& b) {
        return std::abs(a.left() - b.left()) <= 2 && std::abs(a.top() - b.top()) <= 2 &&
               std::abs(a.right() - b.right()) <= 2 && std::abs(a.bottom() - b.bottom()) <= 2;
    };
    if (UnderWindowManager())
        QTRY_VERIFY_WITH_TIMEOUT(FrameExtents(Window()).has_value(), kTimeout);
    QTRY_VERIFY2_WITH_TIMEOUT(near(OuterOnScreen(Window()), doubled),
                              qPrintable(QStringLiteral("%1,%2 %3x%4")
                                             .arg(OuterOnScreen(Window()).x())
                                             .arg(OuterOnScreen(Window()).y())
                                             .arg(OuterOnScreen(Window()).width())
                                             .arg(OuterOnScreen(Window()).height())),
                              kTimeout);
    // The whole window is on the screen, the X server's client area holds the
    // whole client area at the scale, and every widget lies inside it.
    const QRect logicalScreen = Form().screen()->geometry();
    const QRect screen(logicalScreen.topLeft(), logicalScreen.size() * 2);
    QCOMPARE(screen.size(), QSize(3840, 2160));
    QVERIFY(screen.contains(OuterOnScreen(Window())));
    const QRect client = ClientOnScreen(Window());
    QVERIFY(std::abs(client.width() - 2 * Form().width()) <= 1);
    QVERIFY(std::abs(client.height() - 2 * Form().height()) <= 1);
    for (QWidget* widget : Form().findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->isWindow()) continue;
        const QRect rect(widget->mapTo(&Form(), QPoint()), widget->size());
        QVERIFY2(Form().rect().contains(rect),
                 qPrintable(widget->objectName() + u' ' + widget->metaObject()->className()));
    }
    if (!UnderWindowManager()) return;
    // And so it stays when the frame changes.
    const QMargins decorated = FrameExtents(Window()).value();
    for (const bool undecorated : {true, false}) {
        SetUndecorated(Window(), undecorated);
        QTRY_COMPARE_WITH_TIMEOUT(FrameExtents(Window()) == decorated, !undecorated, kTimeout);
        XServerSync sync;
        QVERIFY(sync.Wait(Window()));
        QVERIFY(sync.Wait(Window()));
        QTRY_VERIFY_WITH_TIMEOUT(near(OuterOnScreen(Window()), doubled), kTimeout);
    }
}

// On a screen smaller than the design at the program's scale, the whole
// window, frame included, lies on the screen as the X server shows it, and a
// screenshot is saved (<build>/tests/desktop/fit-<screen>-<scale>.png).
void DesktopTest::opensWithinTheScreen() {
    SKIP_ON_WAYLAND();
    if (UnderWindowManager())
        QTRY_VERIFY_WITH_TIMEOUT(FrameExtents(Window()).has_value(), kTimeout);
    const qreal scale = Form().devicePixelRatio();
    const QRect logical = Form().screen()->geometry();
    const QRect screen(logical.topLeft(), logical.size() * scale);
    XServerSync sync;
    QVERIFY(sync.Wait(Window()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        screen.contains(OuterOnScreen(Window())),
        qPrintable(Described(OuterOnScreen(Window())) + QStringLiteral(" on ") + Described(screen)),
        kTimeout);
    QVERIFY(sync.Wait(Window()));
    const std::optional<QRect> settled = SettledOuter(Window());
    QVERIFY(settled.has_value());
    QCOMPARE(*settled, OuterOnScreen(Window()));
    QVERIFY2(screen.contains(OuterOnScreen(Window())),
             qPrintable(Described(OuterOnScreen(Window()))));
    QVERIFY(Form().screen()->grabWindow(0).save(
        QStringLiteral("fit-%1x%2-%3.png").arg(screen.width()).arg(screen.height()).arg(scale)));
}

void DesktopTest::iconNameIsTheProgramTitle() {
    SKIP_ON_WAYLAND();
    const QString text = Output(QStringLiteral("xprop"), {QStringLiteral("-id"), Hex(Window()),
                                                          QStringLiteral("_NET_WM_ICON_NAME")});
    QCOMPARE(text.trimmed(),
             QStringLiteral("_NET_WM_ICON_NAME(UTF8_STRING) = \"||По теореме Лапласса\""));
}

void DesktopTest::contextMenusAreRussian_data() {
    QTest::addColumn<QString>("widget");
    QTest::newRow("minors pane") << "Memo1";
    QTest::newRow("complements pane") << "Memo2";
    QTest::newRow("answer pane") << "Memo3";
    QTest::newRow("order field") << "KStrok";
}

// Qt's own context menus speak the window's language, whatever the user's.
void DesktopTest::contextMenusAreRussian() {
    QFETCH(QString, widget);
    MinorsPane().setPlainText(QStringLiteral("1"));
    auto* target = &Child<QWidget>(widget);
    if (auto* pane = qobject_cast<QAbstractScrollArea*>(target)) target = pane->viewport();
    const QStringList texts = ContextMenuTexts(target);
    QVERIFY2(texts.size() >= 2, qPrintable(texts.join(u", ")));
    for (const QString& text : texts) QVERIFY2(IsRussian(text), qPrintable(text));
    // And so are the standard buttons of Qt's dialogs.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
}

// On a 1920-pixel screen the lines of 500 to 640 pixels stay whole: the box
// wraps only beyond half the screen's width.
void DesktopTest::howItWorksLinesStayWhole() {
    QCOMPARE(Form().screen()->geometry().width(), 1920);
    int widest = 0;
    int lines = 0;
    int wrappedLines = 0;
    int labelWidth = 0;
    int boxWidth = 0;
    AnswerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QLabel* const label = box != nullptr ? ui::qt_internals::MessageBoxLabel(*box) : nullptr;
        if (box == nullptr || label == nullptr) return;
        const QFontMetrics metrics = label->fontMetrics();
        const QStringList text = label->text().split(u'\n');
        lines = static_cast<int>(text.size());
        for (const QString& line : text) widest = std::max(widest, metrics.horizontalAdvance(line));
        labelWidth = label->contentsRect().width();
        // How many lines the text takes at the label's width.
        const QRect drawn =
            metrics.boundingRect(QRect(0, 0, labelWidth, 100000), Qt::TextWordWrap, label->text());
        wrappedLines = qRound(static_cast<double>(drawn.height()) / metrics.lineSpacing());
        boxWidth = box->width();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    HowItWorksItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(lines, 5);
    QVERIFY2(widest > 500 && widest <= 960, qPrintable(QString::number(widest)));
    QVERIFY2(labelWidth >= widest,
             qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(widest)));
    QCOMPARE(wrappedLines, 5);
    QVERIFY(boxWidth >= widest && boxWidth < 960);
}

// Confirmed untouched, the font dialog gives a pane the window's own font,
// 11 pixels on this screen as on any other.
void DesktopTest::fontDialogStartsWithTheWindowFont() {
    QCOMPARE(SharedFontDialog().Choice().font.pixelSize(), 11);
    AnswerNextModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Return); });
    MinorsFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(QFontInfo(MinorsPane().font()).pixelSize(), 11);
    QCOMPARE(QFontInfo(MinorsPane().font()).pixelSize(), QFontInfo(Form().font()).pixelSize());
}

WINDOW_TEST_MAIN(DesktopTest)

#include "DesktopTest.moc"
