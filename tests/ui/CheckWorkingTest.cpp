// «Проверить моё решение»: the command, the window it opens over the chosen
// rows, typing a hand solution with Tab and Enter, pasting a written one,
// «Проверить», «Показать верное», the copy, and what is left untouched.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

#include "SolutionOf.h"
#include "WindowTest.h"
#include "WorkedExample.h"
#include "engine/SolutionText.h"
#include "ui/CheckWorkingDialog.h"

// Drives the window that checks a hand solution, from the outside. A typical test types the
// matrix, chooses two rows, opens the window with Ctrl+Shift+K, fills some fields and reads the
// marks, the summary or the clipboard. Widgets are found by object name: a field's name is a kind
// and a column pair, such as M13, and its mark is then MarkM13. The helpers look the window up
// anew at each call, so it has to be open before a field or a mark is asked for. Most scenarios
// use the worked example with rows 1 and 2, whose determinant is 72.
class CheckWorkingTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void cleanup();
    void noRowChosenAsksForRowsFirst();
    void opensOverTheChosenRowsAndLeavesTheWorksheet();
    void tabAndEnterGoThroughTheFieldsInReadingOrder();
    void typedWorkingIsMarkedWithTheFirstSlip();
    void rightValueIsHiddenUntilAsked();
    void pastedSolutionFillsTheFieldsAndNamesUnreadLines();
    void severalLinesPastedIntoAFieldFillTheTable();
    void undoInAFieldTakesBackThePasteAndLeavesTheHistory();
    void matrixThatIsNoNumberFailsAsComputeDoes();
    void copyHoldsTheMarksAsTextAndHtml();
    void commandSitsBesideTheSolutionCommands();
    void screenReaderNamesEachFieldWithItsMark();
    void screenshotOfACheckedWorking();

private:
    QAction& CheckWorkingAction() const {
        return Child<QAction>(QStringLiteral("CheckWorkingAction"));
    }
    // Null until the command has made a window, so a test that expects none compares with nullptr.
    // The search by object name goes through the main form's children.
    ui::CheckWorkingDialog* Dialog() {
        return Form().findChild<ui::CheckWorkingDialog*>(QStringLiteral("CheckWorkingDialog"));
    }
    // Types the worked example, chooses rows 1 and 2 and presses Ctrl+Shift+K.
    ui::CheckWorkingDialog& OpenOverTheWorkedExample() {
        TypeMatrix(worked_example::Matrix());
        ChooseRow(1);
        ChooseRow(2);
        QTest::keyClick(&Grid(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        ui::CheckWorkingDialog* dialog = Dialog();
        // The QtTest macros leave by a plain return, which a function returning a reference cannot
        // use, so a missing window ends the whole test program here instead of being dereferenced.
        if (dialog == nullptr) qFatal("the check's window did not open");
        return *dialog;
    }
    // Field and Mark dereference Dialog(), so they may be called only while the window exists.
    QLineEdit& Field(const QString& name) { return window_test::Child<QLineEdit>(*Dialog(), name); }
    QLabel& Mark(const QString& name) {
        return window_test::Child<QLabel>(*Dialog(), QStringLiteral("Mark") + name);
    }
    void Press(const QString& button) {
        QTest::mouseClick(&window_test::Child<QPushButton>(*Dialog(), button), Qt::LeftButton);
    }
    // The check's window active, as a click on it makes it under a window
    // manager; the offscreen platform has none.
    void Activate() {
        Dialog()->activateWindow();
        // Keyboard focus goes to a widget of the active window, hence the wait before any click or
        // key. A timeout marks the test as failed but returns only from this helper; the caller
        // carries on.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeWindow() == Dialog(), window_test::kSettleMs);
    }
    // Clicks a field and types into it.
    void TypeInto(const QString& name, const QString& text) {
        Activate();
        QLineEdit& field = Field(name);
        QTest::mouseClick(&field, Qt::LeftButton);
        // TypeText is given no widget, so the focus has to be in this field before the first key.
        // Selecting everything then makes the typed text replace the old value instead of adding
        // to it.
        QTRY_VERIFY_WITH_TIMEOUT(field.hasFocus(), window_test::kSettleMs);
        field.selectAll();
        window_test::TypeText(text);
    }
    // Every field's object name in reading order.
    static QStringList FieldNames() {
        QStringList names;
        // Six column pairs of five fields each and then the determinant: M12, Mc12, Sign12, A12,
        // P12, M13 and so on to P34 and Delta, 31 names. The Tab test walks them in this order, so
        // a field added to the window needs its place here.
        for (const char* pair : {"12", "13", "14", "23", "24", "34"})
            for (const char* field : {"M", "Mc", "Sign", "A", "P"})
                names << QString::fromLatin1(field) + QString::fromLatin1(pair);
        names << QStringLiteral("Delta");
        return names;
    }
};

// QtTest runs this after each test function, failed ones too. It calls the cleanup of the most
// derived class alone, so the base's has to be called by hand. The window goes first, and a test
// that opened none is covered by the null check.
void CheckWorkingTest::cleanup() {
    if (ui::CheckWorkingDialog* dialog = Dialog()) dialog->close();
    WindowTest::cleanup();
}

void CheckWorkingTest::noRowChosenAsksForRowsFirst() {
    TypeMatrix(worked_example::Matrix());
    QTest::keyClick(&Grid(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(AnswerNotice().Text(), QStringLiteral("Выберите две строки кнопками «=>»"));
    // The window may not have been made at all or may exist hidden; both count as not opened.
    QVERIFY(Dialog() == nullptr || !Dialog()->isVisible());
}

// Rows are chosen as 3 and then 1 so that the sorted order differs from the chosen one: the
// window's heading and the minor's name show 1 and 3, while the worksheet keeps 3 as its first
// row. The step count is taken after typing and choosing, so a difference could come only from
// opening the window.
void CheckWorkingTest::opensOverTheChosenRowsAndLeavesTheWorksheet() {
    TypeMatrix(worked_example::Matrix());
    ChooseRow(3);
    ChooseRow(1);
    const std::size_t steps = Form().Worksheet().History().Steps();
    QTest::keyClick(&Grid(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Dialog() != nullptr && Dialog()->isVisible());
    QCOMPARE(Dialog()->windowTitle(), QStringLiteral("Проверить моё решение"));
    QVERIFY(window_test::Child<QLabel>(*Dialog(), QStringLiteral("CheckWorkingRows"))
                .text()
                .startsWith(QStringLiteral("Строки разложения: 1 и 3.")));
    // Nothing computed into the panes, the rows not put in order, no step.
    QCOMPARE(MinorsPane().toPlainText(), QString());
    QCOMPARE(AnswerPane().toPlainText(), QString());
    QCOMPARE(Form().Worksheet().FirstRow(), 3);
    QCOMPARE(Form().Worksheet().History().Steps(), steps);
    QCOMPARE(Field(QStringLiteral("M12")).accessibleName(), QStringLiteral("Минор M(13|12)"));
}

// Walks the fields twice from the first one, by Tab and by Enter. Each key goes to whatever has
// the focus at that moment, so a wrong jump shows by name at the field where it happens.
void CheckWorkingTest::tabAndEnterGoThroughTheFieldsInReadingOrder() {
    OpenOverTheWorkedExample();
    const QStringList names = FieldNames();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        Activate();
        QLineEdit& first = Field(names.front());
        QTest::mouseClick(&first, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(first.hasFocus(), window_test::kSettleMs);
        for (qsizetype k = 1; k < names.size(); ++k) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(QApplication::focusWidget()->objectName(), names[k]);
        }
    }
    // Enter selects what the next field holds, as Tab does, so that typing
    // replaces it.
    TypeInto(QStringLiteral("Mc12"), QStringLiteral("4"));
    // Mc12 is filled before M12 because a selection in an empty field cannot be seen: the 4
    // waiting there is what proves that Enter, arriving from M12, selected the content.
    TypeInto(QStringLiteral("M12"), QStringLiteral("-4"));
    QTest::keyClick(&Field(QStringLiteral("M12")), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(Field(QStringLiteral("Mc12")).selectedText(), QStringLiteral("4"),
                              window_test::kSettleMs);
    // Shift+Tab goes back, and Tab on again, selecting the same way.
    QTest::keyClick(&Field(QStringLiteral("Mc12")), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), &Field(QStringLiteral("M12")));
    QTRY_COMPARE_WITH_TIMEOUT(Field(QStringLiteral("M12")).selectedText(), QStringLiteral("-4"),
                              window_test::kSettleMs);
    QTest::keyClick(&Field(QStringLiteral("M12")), Qt::Key_Tab);
    QTRY_COMPARE_WITH_TIMEOUT(Field(QStringLiteral("Mc12")).selectedText(), QStringLiteral("4"),
                              window_test::kSettleMs);
}

// A slip is marked once, where it starts, and what follows from it is judged by the student's own
// numbers.
void CheckWorkingTest::typedWorkingIsMarkedWithTheFirstSlip() {
    OpenOverTheWorkedExample();
    // Columns 1 и 3 by hand, with the diagonals of the minor swapped, and a
    // product and a sum that follow from it.
    Activate();
    QTest::mouseClick(&Field(QStringLiteral("M13")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(Field(QStringLiteral("M13")).hasFocus(), window_test::kSettleMs);
    // Enter moves on after each value, so the five land in M13, Mc13, Sign13, A13 and P13. 8 is
    // 3·5 − 1·7, the minor with its diagonals swapped. 4 is 6·2 − 8·1 and right. 7 is the exponent
    // 1+2+1+3, accepted as the sign. −4 is the right complement, and −32 is 8·(−4).
    for (const char* value : {"8", "4", "7", "-4", "-32"}) {
        window_test::TypeText(QString::fromUtf8(value));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // The other five products stay empty and count with their right values: 0 − 24 + 80 − 80 + 64
    // = 40, and the student's −32 added gives 8. That is why the mark of Delta names this product
    // as its condition.
    TypeInto(QStringLiteral("Delta"), QStringLiteral("8"));
    // Enter on Δ, the last field, checks.
    QTest::keyClick(&Field(QStringLiteral("Delta")), Qt::Key_Return);
    QCOMPARE(Mark(QStringLiteral("M13")).text(),
             QStringLiteral("✗ первая ошибка: произведения диагоналей переставлены: вычислено "
                            "3·5 − 1·7 вместо 1·7 − 3·5"));
    QCOMPARE(Mark(QStringLiteral("Mc13")).text(), QStringLiteral("✓ верно"));
    QCOMPARE(Mark(QStringLiteral("Sign13")).text(), QStringLiteral("✓ верно"));
    QCOMPARE(Mark(QStringLiteral("A13")).text(), QStringLiteral("✓ верно"));
    QCOMPARE(Mark(QStringLiteral("P13")).text(),
             QStringLiteral("✓ верно для вашего значения M(12|13) = 8"));
    QCOMPARE(Mark(QStringLiteral("Delta")).text(),
             QStringLiteral("✓ верно для вашего значения M(12|13)·A(12|13) = −32"));
    // An empty field is not judged: it gets no mark, neither right nor wrong.
    QCOMPARE(Mark(QStringLiteral("M12")).text(), QString());
    QCOMPARE(window_test::Child<QLabel>(*Dialog(), QStringLiteral("CheckSummary")).text(),
             QStringLiteral("Первая ошибка — Минор M(12|13): произведения диагоналей "
                            "переставлены: вычислено 3·5 − 1·7 вместо 1·7 − 3·5."));
    // The student goes on from the slip.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Field(QStringLiteral("M13")),
                              window_test::kSettleMs);
    // Mending it and checking again leaves no slip.
    TypeInto(QStringLiteral("M13"), QStringLiteral("-8"));
    // Editing a field takes its old mark away before another check is asked for, so the mark does
    // not speak of a replaced value.
    QCOMPARE(Mark(QStringLiteral("M13")).text(), QString());
    // P13 and Delta were built on the slip, so mending M13 alone would leave them wrong. Now
    // −8·(−4) = 32, and 40 + 32 = 72.
    TypeInto(QStringLiteral("P13"), QStringLiteral("32"));
    TypeInto(QStringLiteral("Delta"), QStringLiteral("72"));
    Press(QStringLiteral("CheckButton"));
    QCOMPARE(Mark(QStringLiteral("M13")).text(), QStringLiteral("✓ верно"));
    QCOMPARE(window_test::Child<QLabel>(*Dialog(), QStringLiteral("CheckSummary")).text(),
             QStringLiteral("Всё, что вписано, верно."));
}

// The marks write the minus as U+2212, and so do the strings searched for here. With a plain
// hyphen the checks that −8 is absent would pass whatever the mark said.
void CheckWorkingTest::rightValueIsHiddenUntilAsked() {
    OpenOverTheWorkedExample();
    TypeInto(QStringLiteral("M13"), QStringLiteral("-6"));
    Press(QStringLiteral("CheckButton"));
    QVERIFY(!Mark(QStringLiteral("M13")).text().contains(QStringLiteral("−8")));
    QVERIFY(!Mark(QStringLiteral("Delta")).text().contains(QStringLiteral("72")));
    // The field's own button shows its value, and only its.
    QTest::mouseClick(&window_test::Child<QToolButton>(*Dialog(), QStringLiteral("ShowRightM13")),
                      Qt::LeftButton);
    // The value comes on a line of its own below the reason, which stays.
    QVERIFY(Mark(QStringLiteral("M13")).text().endsWith(QStringLiteral("\nверное значение: −8")));
    QVERIFY(!Mark(QStringLiteral("Delta")).text().contains(QStringLiteral("72")));
    // Ctrl+Shift+R shows the value of the field with the focus.
    Activate();
    QLineEdit& sign = Field(QStringLiteral("Sign24"));
    QTest::mouseClick(&sign, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(sign.hasFocus(), window_test::kSettleMs);
    QTest::keyClick(&sign, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    // Sign24 was left empty and has no reason to show, so its mark is the value alone:
    // (−1)^(1+2+2+4) = (−1)^9 = −1.
    QCOMPARE(Mark(QStringLiteral("Sign24")).text(), QStringLiteral("верное значение: −1"));
    QVERIFY(!Mark(QStringLiteral("Delta")).text().contains(QStringLiteral("72")));
    // «Показать всё верное» shows every one.
    Press(QStringLiteral("ShowAllRightButton"));
    QCOMPARE(Mark(QStringLiteral("Delta")).text(), QStringLiteral("верное значение: 72"));
    // A24 is −(2·1 − 4·3) = 10 and Mc14 is 6·1 − 4·1 = 2. Neither field was filled, so values can
    // be asked for without an attempt.
    QCOMPARE(Mark(QStringLiteral("A24")).text(), QStringLiteral("верное значение: 10"));
    QCOMPARE(Mark(QStringLiteral("Mc14")).text(), QStringLiteral("верное значение: 2"));
}

void CheckWorkingTest::pastedSolutionFillsTheFieldsAndNamesUnreadLines() {
    ui::CheckWorkingDialog& dialog = OpenOverTheWorkedExample();
    Q_UNUSED(dialog);
    // The pasted text is the program's own written solution, so the window has to read what
    // SolutionText writes; a change of its wording reaches this test.
    const engine::Solution solution = solution_of::SolutionOf(worked_example::Matrix());
    std::string text = engine::SolutionText(solution, solution_of::Words());
    // A student's slip and a line of their own.
    const std::string right = "M(12|24)·A(12|24) = (−8)·10 = −80";
    // The line is found by its exact wording: were it absent, find would return npos and replace
    // would throw std::out_of_range. With 80 for −80 the product no longer follows from −8 and 10.
    text.replace(text.find(right), right.size(), "M(12|24)·A(12|24) = (−8)·10 = 80");
    text.append("Итого: x = 72\n");
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    Press(QStringLiteral("PasteWorkingButton"));
    QCOMPARE(Field(QStringLiteral("M12")).text(), QStringLiteral("-4"));
    // Mc24 is the minor before its sign, 2·1 − 4·3 = −10, and Sign24 keeps the power as it was
    // written instead of its value −1.
    QCOMPARE(Field(QStringLiteral("Mc24")).text(), QStringLiteral("-10"));
    QCOMPARE(Field(QStringLiteral("Sign24")).text(), QStringLiteral("(-1)^(1+2+2+4)"));
    QCOMPARE(Field(QStringLiteral("P24")).text(), QStringLiteral("80"));
    QCOMPARE(Field(QStringLiteral("Delta")).text(), QStringLiteral("72"));
    const QLabel& notice =
        window_test::Child<QLabel>(*Dialog(), QStringLiteral("PasteWorkingNotice"));
    QVERIFY(notice.isVisible());
    QVERIFY2(notice.text().endsWith(QStringLiteral("Не прочитаны строки: «Итого: x = 72».")),
             qPrintable(notice.text()));
    Press(QStringLiteral("CheckButton"));
    QCOMPARE(Mark(QStringLiteral("P24")).text(),
             QStringLiteral("✗ первая ошибка: произведение не следует из ваших M и A: "
                            "пересчитайте M·A"));
    // The sum of the handout is the right one, not the student's.
    QCOMPARE(Mark(QStringLiteral("Delta")).text(), QStringLiteral("✓ верно"));
}

// Lines are placed by the quantity they name, not by the field with the focus: M12 stays empty
// because no line names it. The 4 for A13 is wrong, the right value being −4, and is still taken
// as it stands, since pasting does not judge.
void CheckWorkingTest::severalLinesPastedIntoAFieldFillTheTable() {
    OpenOverTheWorkedExample();
    Activate();
    QLineEdit& field = Field(QStringLiteral("M12"));
    QTest::mouseClick(&field, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(field.hasFocus(), window_test::kSettleMs);
    QGuiApplication::clipboard()->setText(QStringLiteral("M12|13 = -8\nA(12|13) = 4\nΔ = 72"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QString());
    QCOMPARE(Field(QStringLiteral("M13")).text(), QStringLiteral("-8"));
    QCOMPARE(Field(QStringLiteral("A13")).text(), QStringLiteral("4"));
    QCOMPARE(Field(QStringLiteral("Delta")).text(), QStringLiteral("72"));
    // One line is the field's own paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("-4"));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field.text(), QStringLiteral("-4"));
}

void CheckWorkingTest::undoInAFieldTakesBackThePasteAndLeavesTheHistory() {
    OpenOverTheWorkedExample();
    // Taken with the window already open, so the comparison at the end covers only the typing, the
    // paste and the undo.
    const std::size_t steps = Form().Worksheet().History().Steps();
    const bool couldUndo = Form().Worksheet().History().CanUndo();
    TypeInto(QStringLiteral("Delta"), QStringLiteral("70"));
    QGuiApplication::clipboard()->setText(QStringLiteral("Δ = 72\nM12|12 = -4"));
    Press(QStringLiteral("PasteWorkingButton"));
    QLineEdit& delta = Field(QStringLiteral("Delta"));
    QCOMPARE(delta.text(), QStringLiteral("72"));
    Activate();
    QTest::mouseClick(&delta, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(delta.hasFocus(), window_test::kSettleMs);
    // 70 comes back only if the paste went in as an edit, because QLineEdit::setText would clear
    // the field's undo history. The key must also stop at the field: the counts below would show
    // it reaching the worksheet's undo.
    QTest::keyClick(&delta, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(delta.text(), QStringLiteral("70"));
    QTest::keyClick(&delta, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(delta.text(), QStringLiteral("72"));
    // The worksheet and its cells are as they were.
    QCOMPARE(Form().Worksheet().History().Steps(), steps);
    QCOMPARE(Form().Worksheet().History().CanUndo(), couldUndo);
    QCOMPARE(CellText(1, 1), QStringLiteral("1"));
}

void CheckWorkingTest::matrixThatIsNoNumberFailsAsComputeDoes() {
    TypeMatrix(worked_example::Matrix());
    TypeIntoCell(3, 2, QStringLiteral("x7"));
    ChooseRow(1);
    ChooseRow(2);
    window_test::SeenBox byCheck;
    QVERIFY(BoxShownBy(
        [this] { QTest::keyClick(&Grid(), Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier); },
        byCheck));
    // Kept before Compute runs, since Compute writes to the same notice line.
    const QString checkNotice = AnswerNotice().Text();
    QVERIFY(Dialog() == nullptr);
    window_test::SeenBox byCompute;
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, byCompute));
    QCOMPARE(byCheck.text, byCompute.text);
    QCOMPARE(byCheck.title, byCompute.title);
    QCOMPARE(checkNotice, AnswerNotice().Text());
    QCOMPARE(checkNotice, QStringLiteral("Ячейка в строке 2, столбце 3 — не число"));
}

// Only M13 and Delta are filled, so the copy holds one block of columns and the determinant; empty
// fields leave no lines.
void CheckWorkingTest::copyHoldsTheMarksAsTextAndHtml() {
    OpenOverTheWorkedExample();
    TypeInto(QStringLiteral("M13"), QStringLiteral("-6"));
    TypeInto(QStringLiteral("Delta"), QStringLiteral("72"));
    Press(QStringLiteral("CheckButton"));
    Press(QStringLiteral("CopyCheckedButton"));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QCOMPARE(copied->text(),
             QStringLiteral("Проверка решения: определитель по теореме Лапласа\n"
                            "Строки разложения: 1 и 2.\n"
                            "\n"
                            "Столбцы 1 и 3:\n"
                            "M(12|13) = −6 — ✗ первая ошибка: ошибка в произведении 1·7 или 3·5\n"
                            "\n"
                            "Δ = 72 — ✓ верно\n"));
    QVERIFY(copied->hasHtml());
    QVERIFY(copied->html().contains(QStringLiteral("<font color=\"#c00000\">✗</font>")));
    // Nobody asked for a right value, so the copy must not give one away either.
    QVERIFY(!copied->html().contains(QStringLiteral("верное значение")));
}

void CheckWorkingTest::commandSitsBesideTheSolutionCommands() {
    QAction& action = CheckWorkingAction();
    QCOMPARE(action.text(), QStringLiteral("Проверить моё решение"));
    QCOMPARE(action.shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+K")));
    // In the grid's menu right after the solution commands.
    const QList<QAction*> grid = Grid().actions();
    // Counted from the end of the list, so commands added earlier in the menu do not disturb this,
    // while one added after the check does.
    QCOMPARE(grid.back(), &action);
    QCOMPARE(grid[grid.size() - 2], &Child<QAction>(QStringLiteral("PrintSolutionAction")));
    // In the panes' menus too.
    QPlainTextEdit& pane = MinorsPane();
    pane.setFocus(Qt::MouseFocusReason);
    const QPoint at(20, 20);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, pane.viewport()->mapToGlobal(at));
    QApplication::sendEvent(pane.viewport(), &event);
    QMenu* menu = nullptr;
    // The condition is evaluated again until a popup is up, and the assignment inside it leaves
    // the menu in the pointer for the lines below.
    QTRY_VERIFY_WITH_TIMEOUT(
        (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr,
        window_test::kSettleMs);
    QCOMPARE(menu->actions().back(), &action);
    menu->close();
    QVERIFY(WaitUntilActiveAgain());
    // Not in the design's menu bar.
    for (QAction* item : MenuBar().actions()) {
        QVERIFY(item != &action);
        if (item->menu() != nullptr) QVERIFY(!item->menu()->actions().contains(&action));
    }
}

void CheckWorkingTest::screenReaderNamesEachFieldWithItsMark() {
    OpenOverTheWorkedExample();
    // −4 is 1·6 − 2·5, taken from the chosen rows themselves, while the right minor from rows 3
    // and 4 is 4·2 − 8·1 = 0. The sign for columns 1 and 2 is plus, so −4 in A12 follows from the
    // student's value. 72.0 counts as equal to 72.
    TypeInto(QStringLiteral("Mc12"), QStringLiteral("-4"));
    TypeInto(QStringLiteral("A12"), QStringLiteral("-4"));
    TypeInto(QStringLiteral("Delta"), QStringLiteral("72.0"));
    Press(QStringLiteral("CheckButton"));
    QCOMPARE(Field(QStringLiteral("Mc12")).accessibleName(),
             QStringLiteral("Дополнительный минор M′(12|12)"));
    QCOMPARE(Field(QStringLiteral("Mc12")).accessibleDescription(),
             QStringLiteral("Неверно: первая ошибка: дополнительный минор взят из строк "
                            "разложения 1 и 2; он составляется из строк 3 и 4"));
    QCOMPARE(Field(QStringLiteral("A12")).accessibleDescription(),
             QStringLiteral("Верно для вашего значения M′(12|12) = −4"));
    QCOMPARE(Field(QStringLiteral("Delta")).accessibleDescription(), QStringLiteral("Верно"));
    QCOMPARE(Field(QStringLiteral("M12")).accessibleDescription(), QString());
    QCOMPARE(Mark(QStringLiteral("Delta")).accessibleName(),
             QStringLiteral("Определитель Δ: Верно"));
    QTest::mouseClick(&window_test::Child<QToolButton>(*Dialog(), QStringLiteral("ShowRightMc12")),
                      Qt::LeftButton);
    QVERIFY(Field(QStringLiteral("Mc12"))
                .accessibleDescription()
                .endsWith(QStringLiteral("; Верное значение: 0")));
}

// Makes a picture to look at and compares no pixels. The pasted values repeat the swapped minor
// M13 = 8 with its consequences −32 and 8, so the picture holds a slip, values that follow from it
// and, at A12, a right value asked for.
void CheckWorkingTest::screenshotOfACheckedWorking() {
    ui::CheckWorkingDialog& dialog = OpenOverTheWorkedExample();
    QGuiApplication::clipboard()->setText(QStringLiteral(
        "M12|12 = -4\nM'12|12 = 0\nA(12|12) = 0\nM12|13 = 8\nM'12|13 = 4\n(-1)^(1+2+1+3) = -1\n"
        "A(12|13) = -4\nM(12|13)·A(12|13) = -32\nΔ = 8\n"));
    Press(QStringLiteral("PasteWorkingButton"));
    Press(QStringLiteral("CheckButton"));
    QTest::mouseClick(&window_test::Child<QToolButton>(dialog, QStringLiteral("ShowRightA12")),
                      Qt::LeftButton);
    // The window's layout grows with the marks' reasons once its requests run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // SCREENSHOT_DIR has to be a string literal, since it is joined to the file name at compile
    // time. mkpath makes missing parents and accepts a directory that exists.
    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    const QString file = QStringLiteral(SCREENSHOT_DIR "/check-working.png");
    QVERIFY2(dialog.grab().save(file, "PNG"), qPrintable(file));
    qInfo("screenshot: %s", qPrintable(file));
}

// A class with Q_OBJECT defined in a .cpp file needs moc's output included after it, which is why
// the include stands last.
WINDOW_TEST_MAIN(CheckWorkingTest)
#include "CheckWorkingTest.moc"
