// The window's parts where the design puts them, with their texts, fonts,
// options and tab order.

#include <QFontInfo>

#include "WindowTest.h"

// Checks the window as it stands before any computation, against fixed numbers and texts: place
// and size, each listed control's geometry and caption, the fonts really in use, pane options and
// the Tab sequence. The components test is driven by a table and looks widgets up by object name,
// while the others reach them through the form's members. Positions are in pixels relative to the
// parent widget, so a change of layout or font has to be matched here.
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
};

void LayoutTest::windowCaptionPlaceAndSize() {
    QCOMPARE(Form().objectName(), QStringLiteral("Form1"));
    QCOMPARE(Form().windowTitle(),
             QStringLiteral("Нахождение определителя по теореме Лапласса        От Ксантомб"));
    // frameGeometry includes the window manager's frame, so the expected size is that of the whole
    // window and not of its contents.
    QCOMPARE(Form().frameGeometry(), QRect(191, 126, 1117, 521));
    QVERIFY(!Form().windowIcon().isNull());
    QCOMPARE(Form().Panel1->parentWidget(), Form().ClientArea);
    // The client area starts right below the menu, so the menu's height does not enter into the
    // positions of the controls inside it.
    QCOMPARE(Form().ClientArea->mapTo(&Form(), QPoint(0, 0)).y(), Form().MainMenu1->height());
}

void LayoutTest::components_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    // Takes left, top, width and height, not corners. Neighbours can be checked by adding: KStrok
    // ends at 200+25 = 225, where UpDown2 begins, and the => buttons follow each other every 25
    // pixels from 58 to 233.
    const auto row = [](const char* name, int left, int top, int width, int height,
                        const char* text) {
        QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, width, height)
                            << QString::fromUtf8(text);
    };
    row("Panel1", 53, 53, 1001, 374, "");
    row("Label2", 161, 8, 24, 13, "Ранг");
    row("KStrok", 200, 5, 25, 21, "4");
    row("UpDown2", 225, 5, 16, 21, "4");
    row("Button2", 598, 4, 75, 23, "Зачистка");
    row("BitBtn1", 961, 4, 25, 25, " ");
    row("Label4", 68, 30, 59, 19, "Миноры");
    row("Label5", 231, 30, 115, 19, "Алг. дополнения");
    row("Memo1", 8, 48, 180, 320, "");
    row("Memo2", 198, 48, 180, 320, "");
    row("ShMatriza", 399, 31, 589, 229, "");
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
    QCOMPARE(widget->geometry(), geometry);
    // A widget that is none of the classes below leaves this null, which compares equal to the
    // empty text in its row. A row that expects a caption fails in that case.
    QString shown;
    if (auto* label = qobject_cast<QLabel*>(widget)) shown = label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) shown = button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) shown = edit->text();
    if (auto* spinner = qobject_cast<QSpinBox*>(widget)) shown = spinner->text();
    if (auto* pane = qobject_cast<QPlainTextEdit*>(widget)) shown = pane->toPlainText();
    QCOMPARE(shown, text);
}

void LayoutTest::captionsFitTheirControls() {
    for (QLabel* label : Form().Panel1->findChildren<QLabel*>()) {
        QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(label->objectName()));
        QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->objectName()));
    }
    for (QPushButton* button : Form().Panel1->findChildren<QPushButton*>()) {
        // Four pixels on either side are kept for the button's border: a button 64 wide may hold
        // text of at most 56.
        const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(textWidth + 8 <= button->width(), qPrintable(button->objectName()));
    }
    QCOMPARE(Form().BitBtn1->iconSize(), QSize(18, 18));
}

void LayoutTest::designFontsAreInstalledFaces() {
    // QFontInfo reports the font actually used, whereas QFont only repeats what was asked for. A
    // missing font that was silently replaced therefore fails here.
    QCOMPARE(QFontInfo(Form().font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(Form().font()).pixelSize(), 11);
    for (QWidget* widget :
         {static_cast<QWidget*>(Form().Label4), static_cast<QWidget*>(Form().Label5),
          static_cast<QWidget*>(Form().ShMatriza)}) {
        QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(QFontInfo(widget->font()).pixelSize(), 16);
    }
    QCOMPARE(Form().Memo1->font(), Form().font());
}

void LayoutTest::paneOptions() {
    for (QPlainTextEdit* pane : {Form().Memo1, Form().Memo2}) {
        QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // The answer pane wraps at its own width and shows no scroll bars, whereas the two panes above
    // keep long lines whole and scroll.
    QCOMPARE(Form().Memo3->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(Form().Memo3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(Form().Memo3->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (QPlainTextEdit* pane : {Form().Memo1, Form().Memo2, Form().Memo3}) {
        QVERIFY(!pane->isReadOnly());
    }
}

void LayoutTest::orderFieldAndSpinner() {
    QVERIFY(Form().KStrok->isReadOnly());
    QVERIFY(!Form().UpDown2->isVisible());
    // Equal limits pin the value at 4, so the order cannot be changed through the spinner.
    QCOMPARE(Form().UpDown2->minimum(), 4);
    QCOMPARE(Form().UpDown2->maximum(), 4);
    // Entering the field by Tab leaves its text unselected.
    Form().Button3->setFocus();
    // The focus has to arrive by a real Tab key: QLineEdit normally selects its whole text for
    // that focus reason, and a plain setFocus would not exercise this.
    QTest::keyClick(Form().Button3, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Form().KStrok);
    QVERIFY(!Form().KStrok->hasSelectedText());
}

void LayoutTest::tabOrder() {
    // Button9 comes before Button10 here although it sits below it in the window, and ShMatriza
    // must stay last because Tab does not leave it.
    const QList<QWidget*> expected = {
        Form().Button1, Form().Button2, Form().Memo1,   Form().Button3,
        Form().KStrok,  Form().Button4, Form().Button5, Form().Button6,
        Form().Button7, Form().Button8, Form().Button9, Form().Button10,
        Form().Memo2,   Form().BitBtn1, Form().Memo3,   Form().ShMatriza};
    // The matrix keeps Tab for moving between its cells, so start after it.
    Form().Button1->setFocus();
    QList<QWidget*> visited = {QApplication::focusWidget()};
    // The first widget is already in the list, so Tab is pressed 15 times for 16 entries. Bounding
    // the loop by the count makes a wrong order end in a failed comparison and not in an endless
    // walk. The path runs through the memo panes, so it also fails if one of them keeps Tab as
    // typed text.
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited, expected);
}

WINDOW_TEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
