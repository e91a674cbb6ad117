// The window on screens of other sizes and scales (CTest sets the screen of
// the offscreen platform and QT_SCALE_FACTOR; EXPECTED_SCREEN names the
// screen in pixels): where the design fits the screen at that scale the
// window has the design's outer rectangle and the panel its place, as
// designed; where it does not, the window opens within the screen's free
// area and every part of the panel can be scrolled into view, also when the
// window is maximized. A screenshot of each is saved for the eye
// (<build>/screenshots/fit-<screen>-<scale>.png, and -maximized).

#include <QAbstractSlider>
#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <cstdlib>

#include "WindowTest.h"

#ifndef SCREENSHOT_DIR
#define SCREENSHOT_DIR "screenshots"
#endif

class ScreenFitTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private:
    QString Name() const {
        return QStringLiteral("fit-%1-%2")
            .arg(qEnvironmentVariable("EXPECTED_SCREEN"),
                 qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")));
    }

    void Save(const QString& suffix) {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        Form().grab().save(QStringLiteral(SCREENSHOT_DIR "/") + Name() + suffix + ".png");
    }

    // The part of the client area not covered by a scroll bar.
    QRect View() {
        QRect view = ClientArea().rect();
        for (auto* bar : ClientArea().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (!bar->isVisible()) continue;
            if (bar->orientation() == Qt::Horizontal) view.setBottom(bar->y() - 1);
            if (bar->orientation() == Qt::Vertical) view.setRight(bar->x() - 1);
        }
        return view;
    }

    // Every shown part of the panel lies wholly in view at one of the
    // scroll bars' ends.
    [[nodiscard]] bool EveryPartReachable() {
        const auto bars = ClientArea().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
        QScrollBar* across = nullptr;
        QScrollBar* down = nullptr;
        for (QScrollBar* bar : bars) {
            if (!bar->isVisible()) continue;
            (bar->orientation() == Qt::Horizontal ? across : down) = bar;
        }
        QStringList unreachable;
        for (QWidget* part : Panel().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!part->isVisibleTo(&Panel())) continue;
            bool seen = false;
            for (const int x : {0, 1}) {
                for (const int y : {0, 1}) {
                    if (across != nullptr) across->setValue(x == 0 ? 0 : across->maximum());
                    if (down != nullptr) down->setValue(y == 0 ? 0 : down->maximum());
                    const QRect place(part->mapTo(&ClientArea(), QPoint(0, 0)), part->size());
                    seen = seen || View().contains(place);
                }
            }
            if (!seen) unreachable << part->objectName();
        }
        if (across != nullptr) across->setValue(0);
        if (down != nullptr) down->setValue(0);
        return window_test::Holds(
            [&] { QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(u' '))); });
    }

private slots:
    void opensWithinTheScreen() {
        const QRect available = Form().screen()->availableGeometry();
        const QRect design(ui::TForm1::kDesignPosition, ui::TForm1::kDesignSize);
        QVERIFY2(available.contains(Form().frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(Form().frameGeometry().x())
                                .arg(Form().frameGeometry().y())
                                .arg(Form().frameGeometry().width())
                                .arg(Form().frameGeometry().height())));
        Save(QString());
        if (available.width() >= design.width() && available.height() >= design.height()) {
            // The designed look: the design's size, where it fits the design's place.
            QCOMPARE(Form().frameGeometry().size(), design.size());
            if (available.contains(design)) QCOMPARE(Form().frameGeometry(), design);
            QCOMPARE(Panel().pos(), QPoint(53, 53));
            QVERIFY(ClientArea().findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly).isEmpty());
        }
        QVERIFY(EveryPartReachable());
    }

    void maximizedShowsEveryPart() {
        Form().showMaximized();
        QTRY_VERIFY_WITH_TIMEOUT(Form().isMaximized(), window_test::kSettleMs);
        // The screen's free area, to within the pixel a fractional scale rounds.
        const auto fills = [this] {
            const QRect window = Form().frameGeometry();
            const QRect available = Form().screen()->availableGeometry();
            return std::abs(window.left() - available.left()) <= 1 &&
                   std::abs(window.top() - available.top()) <= 1 &&
                   std::abs(window.right() - available.right()) <= 1 &&
                   std::abs(window.bottom() - available.bottom()) <= 1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fills(), window_test::kSettleMs);
        Save(QStringLiteral("-maximized"));
        QVERIFY(EveryPartReachable());
    }
};

WINDOW_TEST_MAIN(ScreenFitTest)
#include "ScreenFitTest.moc"
