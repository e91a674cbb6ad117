// The background gradient, the panel kept near the middle of the window, and
// long cell texts painted as they show.

#include <QLineEdit>
#include <QPainter>
#include <utility>

#include "WindowTest.h"
#include "ui/Colours.h"
#include "ui/Painting.h"

class PaintingTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private:
    // The client area's own painting, without the panel on top of it.
    QImage Background() {
        QImage image(ClientArea().size(), QImage::Format_RGB32);
        ClientArea().render(&image, {}, {}, QWidget::DrawWindowBackground);
        return image;
    }

private slots:
    void gradientColours_data();
    void gradientColours();
    void stripesOnTheWindow();
    void panelPosition_data();
    void panelPosition();
    void textInTheCellsFont_data();
    void textInTheCellsFont();
    void longCellText_data();
    void longCellText();
    void editorOverALongText();

private:
    QImage Cell(int column, int row);
};

void PaintingTest::gradientColours_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("top of the design height") << 521 << 0 << QColor(0, 0, 200);
    QTest::addRow("second stripe") << 521 << 4 << QColor(2, 2, 200);
    QTest::addRow("middle") << 521 << 100 << QColor(46, 44, 206);
    QTest::addRow("last stripe") << 521 << 520 << QColor(240, 230, 230);
    // 230 / 176 * 44 is 57.5 exactly, but the rounded quotient lands below.
    QTest::addRow("rounded quotient") << 177 << 44 << QColor(60, 57, 208);
    QTest::addRow("two pixels high") << 2 << 1 << QColor(240, 230, 230);
    QTest::addRow("one pixel high") << 1 << 0 << QColor(0, 0, 200);
}

void PaintingTest::gradientColours() {
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(QColor, colour);
    QCOMPARE(ui::GradientColour(height, y), colour);
}

void PaintingTest::stripesOnTheWindow() {
    QCOMPARE(Form().frameGeometry().size(), QSize(1117, 521));
    const QImage image = Background();
    QCOMPARE(image.pixelColor(2, 0), QColor(0, 0, 200));
    QCOMPARE(image.pixelColor(1100, 3), QColor(0, 0, 200));
    QCOMPARE(image.pixelColor(2, 4), QColor(2, 2, 200));
    QCOMPARE(image.pixelColor(2, 100), QColor(46, 44, 206));
    QCOMPARE(image.pixelColor(2, 103), QColor(46, 44, 206));
    // The stripes run the whole width, under the panel too.
    QCOMPARE(image.pixelColor(image.width() - 1, 100), QColor(46, 44, 206));
}

void PaintingTest::panelPosition_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("panel");
    QTest::addRow("design size") << QSize(1117, 521) << QPoint(53, 53);
    QTest::addRow("larger") << QSize(1400, 800) << QPoint(195, 193);
    QTest::addRow("odd sizes") << QSize(1201, 601) << QPoint(95, 93);
    // Narrower than 1010 or lower than 414: the panel starts off the window.
    QTest::addRow("small") << QSize(800, 300) << QPoint(-105, -57);
}

void PaintingTest::panelPosition() {
    QFETCH(QSize, window);
    QFETCH(QPoint, panel);
    QCOMPARE(ui::CentredPanelPosition(window, QSize(1001, 374)), panel);
    // The window's outer size, frame included.
    const QSize frame = Form().frameGeometry().size() - Form().size();
    Form().resize(window - frame);
    QCOMPARE(Form().frameGeometry().size(), window);
    QCOMPARE(Panel().pos(), panel);
    QCOMPARE(Panel().size(), QSize(1001, 374));
    // The gradient follows the new height at once.
    QCOMPARE(Background().pixelColor(0, 4), ui::GradientColour(window.height(), 4));
}

namespace {

QString Repeated(const QString& phrase, int length) {
    QString text;
    while (text.size() < length) text += phrase;
    return text;
}

}  // namespace

// The grid's cell as the user sees it.
QImage PaintingTest::Cell(int column, int row) {
    const QRect cell = Grid().visualRect(Grid().IndexOf({column, row}));
    const QSize inside(ui::MatrixGrid::kCellWidth, ui::MatrixGrid::kCellHeight);
    return Grid()
        .viewport()
        ->grab(QRect(cell.topLeft(), inside))
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

void PaintingTest::textInTheCellsFont_data() {
    QTest::addColumn<QString>("text");
    QTest::addRow("digits") << QStringLiteral("-123.45");
    QTest::addRow("Cyrillic") << QString::fromUtf8("Матрица");
    QTest::addRow("exponent") << QStringLiteral("1.5E-300");
    QTest::addRow("past the edge") << QString(40, u'7');
}

// A text the grid's font has every character of is drawn as Qt draws a line
// of it from the cell's corner on the cell's colour, at any scale.
void PaintingTest::textInTheCellsFont() {
    QFETCH(QString, text);
    PasteAt(1, 2, text);
    QCOMPARE(Grid().CellText({1, 2}), text);
    ClickCell(4, 4);
    const QImage shown = Cell(1, 2);
    QImage expected(shown.size(), QImage::Format_RGB32);
    expected.setDevicePixelRatio(shown.devicePixelRatio());
    expected.fill(ui::kCellColour);
    {
        QPainter painter(&expected);
        painter.setFont(Grid().font());
        painter.setPen(ui::kCellTextColour);
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(ui::kCellColour);
        painter.drawText(QRect(0, 0, QWIDGETSIZE_MAX, ui::MatrixGrid::kCellHeight),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                         text);
    }
    QCOMPARE(shown, expected);
    QVERIFY(shown != QImage(shown.size(), QImage::Format_RGB32));  // something was drawn
}

void PaintingTest::longCellText_data() {
    QTest::addColumn<QString>("text");
    // How much of it the grid shapes: 1, a beginning or an end, 0 the whole
    // text, -1 either.
    QTest::addColumn<int>("shortened");
    const QString mixed = QString::fromUtf8(
        "Матрица·4×4·العربية·١٢٣·45·עברית·678·中文·क्षत्रिय·e\u0301a\u0308·😀👍"
        "🏽"
        "·");
    QTest::addRow("mixed scripts") << Repeated(mixed, 100 * 1024) << 1;
    // Right to left then a number: shown in reverse, the end of the run first.
    QTest::addRow("right to left first")
        << Repeated(QString::fromUtf8("عربي·"), 2000) + "·123" << 1;
    QTest::addRow("one long right-to-left run")
        << QString::fromUtf8("abc·") + Repeated(QString::fromUtf8("עברית·"), 20000) << 1;
    // Words with blanks, numbers and brackets among them: one block.
    QTest::addRow("Hebrew words") << Repeated(QString::fromUtf8("שלום עולם 42 (מטריצה) "),
                                              100 * 1024)
                                  << 1;
    QTest::addRow("Arabic words, joined")
        << Repeated(QString::fromUtf8("مصفوفة محددة ١٢٣، "), 100 * 1024) << 1;
    QTest::addRow("Hebrew block, then Latin")
        << QString::fromUtf8("x = ") + Repeated(QString::fromUtf8("עברית 12, "), 50000) +
               QStringLiteral(" abc")
        << 1;
    // The closing bracket near the end closes the last one opened in the
    // block; without the block's middle it would close the first, and with
    // the Latin letter between them could run left to right. Whether the grid
    // keeps the block whole or not, the cell shows as the whole text.
    QTest::addRow("Hebrew block after an open bracket")
        << QString::fromUtf8("(x ") + Repeated(QString::fromUtf8("עברית ("), 20000) +
               Repeated(QString::fromUtf8("אבגד "), 40) + QString::fromUtf8(")") +
               Repeated(QString::fromUtf8("שלום "), 30)
        << -1;
    QTest::addRow("Hebrew, then Latin and a long number")
        << QString::fromUtf8("עברית abc ") + Repeated(QStringLiteral("1234567890"), 200000) << 1;
    QTest::addRow("Arabic digits after Latin")
        << Repeated(QString::fromUtf8("ab ١٢٣ 45 "), 30000) << 1;
    QTest::addRow("led by a right-to-left override")
        << QString::fromUtf8("\u202E") + Repeated(QStringLiteral("abc 123 (x) "), 100 * 1024) << 1;
    QTest::addRow("combining marks")
        << Repeated(QString::fromUtf8("e\u0301\u0323o\u0308·"), 50000) << 1;
    QTest::addRow("taller script far past the edge")
        << Repeated(QStringLiteral("x"), 100000) + QString::fromUtf8("क्षत्रिय中文") << 1;
    QTest::addRow("embedding") << QString::fromUtf8("\u202B") +
                                      Repeated(QStringLiteral("ab·"), 30000)
                               << 0;
    QTest::addRow("digits") << Repeated(QStringLiteral("1234567890"), 100 * 1024) << 1;
}

// Only the beginning of a long text shows: the cell looks as if all of it
// were drawn from its top-left corner on the cell's colour, on the line of the
// grid's font (its baseline the font's ascent below the top, its band the
// font's ascent and descent high) whatever fonts the characters take, so that
// the fallback faces a machine has for the scripts at the end change nothing.
void PaintingTest::longCellText() {
    QFETCH(QString, text);
    QFETCH(int, shortened);
    // Set as it is: a paste would split it at its blanks.
    SetCellText(1, 2, text);
    QCOMPARE(Grid().CellText({1, 2}), text);
    ClickCell(4, 4);
    const QImage shown = Cell(1, 2);
    const QSize inside = shown.size();
    // What the grid shapes of it, for a cell as wide as the whole grid.
    const QFontMetricsF gridMetrics(Grid().font(), Grid().viewport());
    const qsizetype shaped = ui::ShownCellText(text, gridMetrics, Grid().width()).size();
    if (shortened == 1) QVERIFY2(shaped < 4096, qPrintable(QString::number(shaped)));
    if (shortened == 0) QCOMPARE(shaped, text.size());
    QImage expected(inside, QImage::Format_RGB32);
    expected.fill(ui::kCellColour);
    {
        QPainter painter(&expected);
        painter.setFont(Grid().font());
        painter.setPen(ui::kCellTextColour);
        // A line left to right, as the window's, not one in the text's own
        // direction.
        painter.setLayoutDirection(Qt::LeftToRight);
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.drawText(QPointF(0, metrics.ascent()), text);
    }
    int differ = 0;
    for (int y = 0; y < inside.height(); ++y) {
        for (int x = 0; x < inside.width(); ++x)
            differ += shown.pixel(x, y) != expected.pixel(x, y);
    }
    QCOMPARE(differ, 0);
    QVERIFY(shown != QImage(inside, QImage::Format_RGB32));  // something was drawn
}

// F2 on a cell of a long text opens the editor where it opens on any other
// cell, holding the whole text.
void PaintingTest::editorOverALongText() {
    const QString text = QString::fromUtf8("Матрица·العربية·") + QString(300000, u'9');
    PasteAt(1, 2, text);
    const auto editorAt = [this](int column, int row) {
        ClickCell(column, row);
        QTest::keyClick(&Grid(), Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const QRect cell = Grid().visualRect(Grid().IndexOf({column, row}));
        const QString held = editor != nullptr ? editor->text() : QString();
        const QRect place =
            editor != nullptr ? editor->geometry().translated(-cell.topLeft()) : QRect();
        if (editor != nullptr) QTest::keyClick(editor, Qt::Key_Escape);
        return std::make_pair(place, held);
    };
    const auto [longPlace, longText] = editorAt(1, 2);
    const auto [shortPlace, shortText] = editorAt(2, 2);
    QCOMPARE(longText, text);
    QCOMPARE(shortText, QStringLiteral("0"));
    QVERIFY(!shortPlace.isEmpty());
    QCOMPARE(longPlace, shortPlace);
}

WINDOW_TEST_MAIN(PaintingTest)
#include "PaintingTest.moc"
