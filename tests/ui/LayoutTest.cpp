// The window's parts where the design puts them, with their texts, fonts,
// options and tab order.

#include <QFontInfo>

#include "WindowTest.h"

// Compares the live main window with the values its design lays down: positions, captions,
// resolved fonts, pane options, tab order and object names. Two of the tests are table-driven,
// with a `_data` slot that supplies rows of expected values and a test body that Qt Test runs once
// per row. Parts are reached through the accessors of the shared window fixture or by object name,
// so a renamed part breaks the lookups here. The tab order test and the order field test send real
// key presses and depend on where the focus is.
class LayoutTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void windowCaptionPlaceAndSize();
    void components_data();
    void components();
    void captionsFitTheirControls();
    void designFontsAreInstalledFaces();
    void paneOptions();
    void orderFieldAndSpinner();
    void tabOrder();
    void everyPartIsFoundByItsName_data();
    void everyPartIsFoundByItsName();
};

void LayoutTest::windowCaptionPlaceAndSize() {
    QCOMPARE(Form().objectName(), QStringLiteral("Form1"));
    QCOMPARE(Form().windowTitle(),
             QStringLiteral("Нахождение определителя по теореме Лапласса        От Ксантомб"));
    QCOMPARE(Form().frameGeometry(), QRect(191, 126, 1117, 521));
    QVERIFY(!Form().windowIcon().isNull());
    QCOMPARE(Panel().parentWidget(), &ClientArea());
    // Mapping the client area's origin into the form shows that it begins directly below the menu
    // bar, with no gap or overlap.
    QCOMPARE(ClientArea().mapTo(&Form(), QPoint(0, 0)).y(), MenuBar().height());
}

void LayoutTest::components_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // The name serves twice, as the row's tag in the test report and as the lookup key. Captions
    // go through UTF-8 because they hold Cyrillic text, which Latin-1 would garble.
    const auto row = [](const char* name, int left, int top, int width, int height,
                        const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height)
                            << QString::fromUtf8(text);
    };
    row("Panel1", 53, 53, 1001, 374, "");
    row("Label2", 161, 8, 24, 13, "Ранг");
    row("KStrok", 200, 5, 25, 21, "4");
    // The spinner starts at x 225, exactly where the field before it ends: 200 + 25.
    row("UpDown2", 225, 5, 16, 21, "4");
    row("Button2", 598, 4, 75, 23, "Зачистка");
    row("BitBtn1", 961, 4, 25, 25, " ");
    row("Label4", 68, 30, 59, 19, "Миноры");
    row("Label5", 231, 30, 115, 19, "Алг. дополнения");
    row("Memo1", 8, 48, 180, 320, "");
    row("Memo2", 198, 48, 180, 320, "");
    row("ShMatriza", 399, 31, 589, 229, "");
    // The tops of the row buttons follow 33 + 25 * row: row 1 is at 58 and row 8 at 233. Each
    // button is 25 high, so it starts where the one above it ends.
    row("Button3", 401, 58, 64, 25, "=>");
    row("Button4", 401, 83, 64, 25, "=>");
    row("Button5", 401, 108, 64, 25, "=>");
    row("Button6", 401, 133, 64, 25, "=>");
    row("Button7", 401, 158, 64, 25, "=>");
    row("Button8", 401, 183, 64, 25, "=>");
    row("Button10", 401, 208, 64, 25, "=>");
    row("Button9", 401, 233, 64, 25, "=>");
    row("Button1", 401, 266, 78, 25, "Вычислить");
    row("Memo3", 400, 296, 593, 73, "");
}

void LayoutTest::components() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto* widget = &Child<QWidget>(name);
    // QWidget::geometry() is relative to the direct parent, so moving a part into another
    // container changes the expected numbers even if it stays put on screen.
    QCOMPARE(widget->geometry(), geometry);
    QString shown;
    // These widget classes don't derive from one another, so at most one cast succeeds. A plain
    // frame or the grid matches none and leaves the string null, which compares equal to the empty
    // text in its row.
    if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) shown = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown = edit->text();
    if (auto* spinner = qobject_cast<QSpinBox*>(widget)) shown = spinner->text();
    if (auto* pane = qobject_cast<QPlainTextEdit*>(widget)) shown = pane->toPlainText();
    QCOMPARE(shown, text);
}

void LayoutTest::captionsFitTheirControls() {
    for (QLabel* label : Panel().findChildren<QLabel*>()) {
        // A label's size hint covers its whole caption in the current font, so a wider face or a
        // longer text fails here before it would be cut off.
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
    }
    for (QPushButton* button : Panel().findChildren<QPushButton*>()) {
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        // At least 8 pixels must remain beside the text: a button 64 wide may hold a caption of up
        // to 56.
        QVERIFY2(textWidth + 8 <= button->width(), qPrintable(button->objectName()));
    }
    QCOMPARE(RandomFillButton().iconSize(), QSize(18, 18));
}

void LayoutTest::designFontsAreInstalledFaces() {
    // QFontInfo reports the face actually in use, not the one requested, so a missing font that Qt
    // silently substitutes makes this fail.
    QCOMPARE(QFontInfo(Form().font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(Form().font()).pixelSize(), 11);
    for (QWidget* widget : {static_cast<QWidget*>(&Child<QLabel>(QStringLiteral("Label4"))),
                            static_cast<QWidget*>(&Child<QLabel>(QStringLiteral("Label5"))),
                            static_cast<QWidget*>(&Grid())}) {
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), 16);
    }
    QCOMPARE(MinorsPane().font(), Form().font());
}

void LayoutTest::paneOptions() {
    for (QPlainTextEdit* pane : {&MinorsPane(), &ComplementsPane()}) {
        QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // The answer pane wraps at its own width and shows no scroll bars, unlike the two panes above,
    // which keep long lines whole and both bars on.
    QCOMPARE(AnswerPane().lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(AnswerPane().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(AnswerPane().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (QPlainTextEdit* pane : {&MinorsPane(), &ComplementsPane(), &AnswerPane()}) {
        QVERIFY(!pane->isReadOnly());
    }
}

void LayoutTest::orderFieldAndSpinner() {
    QVERIFY(OrderField().isReadOnly());
    const QSpinBox& spinner = Child<QSpinBox>(QStringLiteral("UpDown2"));
    QVERIFY(!spinner.isVisible());
    // Equal limits pin the value to 4, the same number the order field shows.
    QCOMPARE(spinner.minimum(), 4);
    QCOMPARE(spinner.maximum(), 4);
    // Entering the field by Tab leaves its text unselected.
    RowButton(1)->setFocus();
    // This relies on the tab order placing the order field right after the first row button. A
    // QLineEdit normally selects all its text when entered by Tab, so the missing selection has to
    // be arranged by the window.
    QTest::keyClick(RowButton(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &OrderField());
    QVERIFY(!OrderField().hasSelectedText());
}

void LayoutTest::tabOrder() {
    // By design name: Button9, row 8, comes before Button10, row 7.
    QList<QWidget*> expected;
    // The matrix stands last because the walk cannot leave it by Tab. The text panes are in the
    // middle, so they must pass Tab on as a focus change instead of inserting a tab character.
    for (const char* name :
         {"Button1", "Button2", "Memo1", "Button3", "KStrok", "Button4", "Button5", "Button6",
          "Button7", "Button8", "Button9", "Button10", "Memo2", "BitBtn1", "Memo3", "ShMatriza"}) {
        expected << &Child<QWidget>(QString::fromLatin1(name));
    }
    // The matrix keeps Tab for moving between its cells, so start after it.
    ComputeButton().setFocus();
    QList<QWidget*> visited = {QApplication::focusWidget()};
    // Each pass adds one entry even if the focus stays put, so a stuck Tab ends in a failed
    // comparison and not an endless loop. Sixteen expected parts take fifteen key presses.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
}

void LayoutTest::everyPartIsFoundByItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    const auto part = [](const char* name, const char* kind) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    };
    part("ClientArea", "QWidget");
    part("Panel1", "QFrame");
    part("Label2", "QLabel");
    part("KStrok", "QLineEdit");
    part("UpDown2", "QSpinBox");
    part("Button2", "QPushButton");
    part("BitBtn1", "QPushButton");
    part("Label4", "QLabel");
    part("Label5", "QLabel");
    part("Memo1", "QPlainTextEdit");
    part("Memo2", "QPlainTextEdit");
    // Kinds are matched against meta-object class names, so a class in a namespace needs its
    // qualified name.
    part("ShMatriza", "ui::MatrixGrid");
    for (const char* button : {"Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
                               "Button10", "Button9"}) {
        part(button, "QPushButton");
    }
    part("Button1", "QPushButton");
    part("Memo3", "QPlainTextEdit");
    part("UndoAction", "QAction");
    part("RedoAction", "QAction");
    part("CopyAction", "QAction");
    part("PasteAction", "QAction");
    part("MainMenu1", "QMenuBar");
    part("N1", "QAction");
    part("N5", "QMenu");
    part("N6", "QAction");
    part("N7", "QAction");
    part("N8", "QAction");
    part("N9", "QAction");
    part("N2", "QMenu");
    part("N3", "QAction");
    part("N4", "QAction");
    part("FontDialog1", "ui::FontDialog");
    part("Solution", "ui::SolutionCommands");
    part("PasteNote", "ui::NoticeLine");
    part("AnswerNote", "ui::NoticeLine");
}

// Tests and benchmarks reach each part by its name alone: one object of the
// window has it, and of the right kind.
void LayoutTest::everyPartIsFoundByItsName() {
    QFETCH(QString, name);
    QFETCH(QString, kind);
    // The search is recursive and asks for QObject, because actions and some other listed parts
    // are not widgets. The form itself is not among its own children.
    const QList<QObject*> named = Form().findChildren<QObject*>(name);
    // A failed QCOMPARE returns from the test, so front() below is never called on an empty list.
    QCOMPARE(named.size(), 1);
    // inherits() also accepts subclasses, so a part may be a specialised version of the listed
    // kind. On failure the message gives the actual class.
    QVERIFY2(named.front()->inherits(qPrintable(kind)), named.front()->metaObject()->className());
}

WINDOW_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
