// The print preview as it opens on the screen the program runs on: the whole
// of it on the screen and centred there, five sixths of the screen's free
// height tall, no wider than the screen, the page fitted to its width. The
// screen's size comes from the platform (the offscreen platform's screen
// configuration gives the test programs other screens than its own 800 x 800
// one); EXPECTED_SCREEN, when set, is the size the screen must have, so that
// a configuration the platform did not take fails instead of passing
// unseen.

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <optional>

#include "WindowTest.h"

namespace {

// What the preview showed of itself once it was open.
struct SeenPreview {
    QSize screen;
    QRect available;
    QRect outer;  // frame included
    bool fittedToWidth = false;
    bool frameKnown = false;
};

QString Describe(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

}  // namespace

class PrintPreviewTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void previewOpensOnTheScreenAtFiveSixthsOfItsHeight();
};

void PrintPreviewTest::previewOpensOnTheScreenAtFiveSixthsOfItsHeight() {
    QVERIFY(ComputeWorkedExample());
    auto seen = std::make_shared<std::optional<SeenPreview>>();
    // A window manager frames the preview a moment after it is shown, as it
    // framed the window.
    const bool framed = !Form().windowHandle()->frameMargins().isNull();
    AnswerNextModal([seen, framed](QWidget* modal) {
        const bool frameKnown = !framed || QTest::qWaitFor([modal] {
            return !modal->windowHandle()->frameMargins().isNull();
        });
        auto* pages = modal->findChild<QPrintPreviewWidget*>();
        *seen = SeenPreview{
            modal->screen()->size(), modal->screen()->availableGeometry(),
            modal->windowHandle()->frameGeometry(),
            pages != nullptr && pages->zoomMode() == QPrintPreviewWidget::FitToWidth, frameKnown};
        modal->close();
    });
    Click(&Grid());
    QTest::keyClick(&Grid(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(seen->has_value(), window_test::kSettleMs);
    QVERIFY(WaitUntilActiveAgain());
    const SeenPreview preview = seen->value();
    const QString shown = QStringLiteral("preview %1 on the free %2 of a %3x%4 screen")
                              .arg(Describe(preview.outer), Describe(preview.available))
                              .arg(preview.screen.width())
                              .arg(preview.screen.height());
    qInfo("%s", qPrintable(shown));

    const QString expected = qEnvironmentVariable("EXPECTED_SCREEN");
    if (!expected.isEmpty()) {
        QCOMPARE(QStringLiteral("%1x%2").arg(preview.screen.width()).arg(preview.screen.height()),
                 expected);
    }
    QVERIFY2(preview.frameKnown, "the window manager framed the window but not the preview");
    QVERIFY2(preview.available.contains(preview.outer), qPrintable(shown));
    QCOMPARE(preview.outer.height(), preview.available.height() * 5 / 6);
    // Centred, to the pixel that an odd difference leaves over.
    QVERIFY2(std::abs((preview.outer.left() - preview.available.left()) -
                      (preview.available.right() - preview.outer.right())) <= 1,
             qPrintable(shown));
    QVERIFY2(std::abs((preview.outer.top() - preview.available.top()) -
                      (preview.available.bottom() - preview.outer.bottom())) <= 1,
             qPrintable(shown));
    QVERIFY(preview.fittedToWidth);
}

WINDOW_TEST_MAIN(PrintPreviewTest)
#include "PrintPreviewTest.moc"
