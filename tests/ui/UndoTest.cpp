// Undo and redo of the matrix cells and the chosen rows: the steps, the keys
// wherever the focus is, the context menu, the bounds of the history, and the
// cell editor and panes keeping their own undo.

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <string_view>
#include <utility>

#include "WindowTest.h"
#include "WorkedExample.h"
#include "ui/Colours.h"

namespace {

// What replaces the worked example, rows 1 and 2 chosen, in one step.
enum class Action { Clear, RandomFill, BlockPaste, CellEdit, ThirdRowPress };

// The two row slots.
using RowNumbers = std::pair<int, int>;

}  // namespace

// Makes the enum a type that the data table can carry from addColumn to QFETCH. The macro
// specialises a Qt template, so it has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(Action)

class UndoTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    // Qt Test pairs slots by name: it calls the one ending in _data first, then runs the plain one
    // once for each row added there. Renaming one of a pair without the other cuts the test off
    // from its rows.
    void undoBringsBackCellsAndRows_data();
    void undoBringsBackCellsAndRows();
    void redoWithEitherKey_data();
    void redoWithEitherKey();
    void keysWorkWhereverTheFocusIs_data();
    void keysWorkWhereverTheFocusIs();
    void firstCellEditOfAFreshWindowIsOneStep();
    void eachCellEditIsAStepOfItsOwn();
    void newChangeDropsWhatCouldBeRedone();
    void whatChangesNothingIsNoStep();
    void editTakenBackKeepsWhatCouldBeRedone();
    void commandWhileEditingEndsTheEditsStep();
    void cellTextSurvivesUndoExactly_data();
    void cellTextSurvivesUndoExactly();
    void historyKeepsTheNewestHundredSteps();
    void historyKeepsAtMostSixtyFourMebibytes();
    void insideTheCellEditorUndoIsTheEditors();
    void cellEditorTypesWhereTheCaretShows_data();
    void cellEditorTypesWhereTheCaretShows();
    void insideAPaneUndoIsThePanes();
    void paneUndoNeverRemovesWhatTheProgramWrote_data();
    void paneUndoNeverRemovesWhatTheProgramWrote();
    void contextMenuOffersUndoAndRedo();
    void editorsMenusShowTheirOwnKeys();

private:
    // Reads the 4 by 4 grid row by row into one flat list, so a whole state can be compared at
    // once. Columns and rows count from 1, and CellText takes the column first: column 3 of row 1
    // is at index 2, column 1 of row 2 at index 4.
    QStringList Cells() {
        QStringList cells;
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) cells << CellText(column, row);
        }
        return cells;
    }
    // Flattened in the same order as Cells(), so the two lists can be compared directly.
    static QStringList ExampleCells() {
        QStringList cells;
        for (const auto& row : worked_example::Matrix()) {
            for (const std::string& cell : row) cells << QString::fromStdString(cell);
        }
        return cells;
    }
    QStringList Panes() {
        return {MinorsPane().toPlainText(), ComplementsPane().toPlainText(),
                AnswerPane().toPlainText()};
    }
    // The keys go to whatever has the focus, as a user's would.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // Needs a focused widget: focusWidget() is null when there is none. It is asked again at
        // each press, because an undo can move the focus between two presses.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // Sends the key and does not trigger the window's action, so the focus decides whose undo
    // runs: the window's, an open cell editor's or a pane's. Tests that mean the window's steps
    // must have left the editor first.
    static void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
    static void Redo() { Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    // A failing QCOMPARE returns only from the lambda it stands in. The bool carries the failure
    // out, so the caller has to wrap the call in QVERIFY or the test would run on.
    [[nodiscard]] bool ExpectGridFocused() {
        return window_test::Holds([this] { QCOMPARE(QApplication::focusWidget(), &Grid()); });
    }
    // An edit that ends where it started: the cell editor opened by typing,
    // `pasted` pasted into it, all of it taken back with the editor's own
    // Ctrl+Z, then Enter.
    [[nodiscard]] bool EditTakenBackInTheEditor(int column, int row, const QString& pasted) {
        // For a cell holding "0" and `pasted` "34" the editor goes "0", "5", "534", back to "5",
        // back to "0". The starting text is read before the editor opens, since the cell follows
        // the typing.
        const QString start = CellText(column, row);
        return window_test::Holds([&] {
            TypeIntoCell(column, row, QStringLiteral("5"), false);
            // The false above leaves the editor open and focused, and that is how it is found
            // here. A null means that the typing opened no editor.
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY(editor != nullptr);
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(editor->text(), QStringLiteral("5") + pasted);
            Undo();
            QCOMPARE(editor->text(), QStringLiteral("5"));
            Undo();
            QCOMPARE(editor->text(), start);
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor closes some time after Enter, so the focus is waited for. Keys sent
            // earlier could still reach the old editor.
            QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
            QCOMPARE(CellText(column, row), start);
        });
    }
};

void UndoTest::undoBringsBackCellsAndRows_data() {
    QTest::addColumn<Action>("action");
    QTest::addRow("Зачистка") << Action::Clear;
    QTest::addRow("random fill from its focused button") << Action::RandomFill;
    QTest::addRow("block paste") << Action::BlockPaste;
    QTest::addRow("one cell edit of three keystrokes") << Action::CellEdit;
    QTest::addRow("third row press") << Action::ThirdRowPress;
}

// Runs each action as one step on top of the worked example, then goes back, forward and back
// again. A single Ctrl+Z must restore all sixteen cells and both row slots, whichever of them the
// action touched.
void UndoTest::undoBringsBackCellsAndRows() {
    QFETCH(Action, action);
    QVERIFY(ComputeWorkedExample());
    QVERIFY(ExpectHighlight({1, 2}));

    switch (action) {
        case Action::Clear:
            Click(&ClearButton());
            break;
        case Action::RandomFill:
            // The key press leaves the focus on the button, so the undo below starts outside the
            // grid and the later focus check shows that it moved there.
            RandomFillButton().setFocus();
            QTest::keyClick(&RandomFillButton(), Qt::Key_Space);
            QCOMPARE(QApplication::focusWidget(), &RandomFillButton());
            break;
        case Action::BlockPaste:
            PasteAt(2, 2, QStringLiteral("9\t9\t9\n9\t9\t9\n9\t9\t9"));
            break;
        case Action::CellEdit:
            // The edit counts from the opening of the editor to Enter. Were each of the three keys
            // a step, the one undo below would leave "12" and not the example's cell.
            TypeIntoCell(3, 1, QStringLiteral("123"));
            QCOMPARE(CellText(3, 1), QStringLiteral("123"));
            break;
        case Action::ThirdRowPress:
            ChooseRow(3);
            QVERIFY(ExpectHighlight({}));
            break;
    }
    // Taken before the undo because the redo has to bring back exactly this state. For the random
    // fill there is no other way to know what the cells should be.
    const QStringList changed = Cells();
    const RowNumbers rowsChanged{Form().Worksheet().FirstRow(), Form().Worksheet().SecondRow()};
    const QStringList panes = Panes();
    // Guards the rest of the test: had the action changed nothing, the comparisons after the undo
    // would prove little. A row press changes only the slots and a cell edit only the cells, so
    // one difference is enough.
    QVERIFY(changed != ExampleCells() || rowsChanged != RowNumbers(1, 2));

    Undo();
    QCOMPARE(Cells(), ExampleCells());
    QCOMPARE(Form().Worksheet().FirstRow(), 1);
    QCOMPARE(Form().Worksheet().SecondRow(), 2);
    QVERIFY(ExpectHighlight({1, 2}));
    QVERIFY(ExpectGridFocused());
    // The panes are output: undo leaves them as the action left them.
    QCOMPARE(Panes(), panes);
    // Calculating from the restored cells and rows must give the example's results again. It comes
    // between undo and redo on purpose: the redo below works only if the calculation has not
    // dropped the undone step.
    Click(&ComputeButton());
    QVERIFY(ExpectWorkedExamplePanes());

    Redo();
    QCOMPARE(Cells(), changed);
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE((RowNumbers{Form().Worksheet().FirstRow(), Form().Worksheet().SecondRow()}),
             rowsChanged);
    QVERIFY(ExpectGridFocused());
    // A redone step can be undone once more, with the rows as well as the cells.
    Undo();
    QCOMPARE(Cells(), ExampleCells());
    QVERIFY(ExpectHighlight({1, 2}));
}

void UndoTest::redoWithEitherKey_data() {
    QTest::addColumn<QKeyCombination>("key");
    QTest::addRow("Ctrl+Shift+Z") << QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier,
                                                     Qt::Key_Z);
    QTest::addRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

// Takes back a row press and a cell edit, then redoes them with one of the two keys. They must
// return in the order they were made: the row first, with the cell still "0", then the "5".
void UndoTest::redoWithEitherKey() {
    QFETCH(QKeyCombination, key);
    ChooseRow(3);
    TypeIntoCell(1, 4, QStringLiteral("5"));
    Undo();
    Undo();
    QCOMPARE(Cells(), QStringList(16, QStringLiteral("0")));
    QVERIFY(ExpectHighlight({}));

    // The first redo starts from a button and has to move the focus to the grid; the second then
    // starts from the grid itself.
    ClearButton().setFocus();
    Press(key.key(), key.keyboardModifiers());
    QVERIFY(ExpectGridFocused());
    QVERIFY(ExpectHighlight({3}));
    QCOMPARE(CellText(1, 4), QStringLiteral("0"));
    Press(key.key(), key.keyboardModifiers());
    QCOMPARE(CellText(1, 4), QStringLiteral("5"));
    // Nothing left to redo.
    QVERIFY(!RedoAction().isEnabled());
    Press(key.key(), key.keyboardModifiers());
    QCOMPARE(CellText(1, 4), QStringLiteral("5"));
    QVERIFY(ExpectHighlight({3}));
}

// The column holds the object names by which the test finds each widget, so they must match the
// names set in the window.
void UndoTest::keysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addRow("grid") << "ShMatriza";
    QTest::addRow("Вычислить") << "Button1";
    QTest::addRow("a row button") << "Button8";
    QTest::addRow("the random fill button") << "BitBtn1";
    // This field is read-only and has no undo of its own, so the window's keys stay in force while
    // it has the focus.
    QTest::addRow("order field") << "KStrok";
}

// Two row presses make two steps. The focus is put back on the target before each part, because
// every undo or redo moves it to the grid.
void UndoTest::keysWorkWhereverTheFocusIs() {
    QFETCH(QString, focus);
    auto* target = &Child<QWidget>(focus);
    ChooseRow(2);
    ChooseRow(4);

    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    Undo();
    QVERIFY(ExpectGridFocused());
    QVERIFY(ExpectHighlight({2}));

    target->setFocus();
    Redo();
    QVERIFY(ExpectGridFocused());
    QVERIFY(ExpectHighlight({2, 4}));

    target->setFocus();
    // The first press goes to the target and the second to the grid, which has the focus by then.
    // Together they take back both rows, and the single Ctrl+Y after them returns only row 2.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ExpectHighlight({}));
    target->setFocus();
    Press(Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(ExpectHighlight({2}));
}

// One undo must go from "123" straight to "0" and leave nothing more to undo, so neither the
// opening of the editor nor a single keystroke may have left a step of its own.
void UndoTest::firstCellEditOfAFreshWindowIsOneStep() {
    TypeIntoCell(3, 2, QStringLiteral("123"));
    QCOMPARE(CellText(3, 2), QStringLiteral("123"));
    Undo();
    QCOMPARE(CellText(3, 2), QStringLiteral("0"));
    QVERIFY(!UndoAction().isEnabled());
    Redo();
    QCOMPARE(CellText(3, 2), QStringLiteral("123"));
    QVERIFY(!RedoAction().isEnabled());
}

// Makes four steps: "1" and "2" in the same cell, then "4" and "5" in neighbouring ones. Two edits
// of one cell are not merged, so the undos pass through "1" on the way back to "0".
void UndoTest::eachCellEditIsAStepOfItsOwn() {
    TypeIntoCell(2, 2, QStringLiteral("1"));
    TypeIntoCell(2, 2, QStringLiteral("2"));
    // Tab closes one editor and, typing on, opens the next at once.
    TypeIntoCell(3, 3, QStringLiteral("4"), false);
    // Tab moves from column 3 to column 4 of the same row. The "4" is complete at that point
    // although Enter was never pressed, and the "5" starts a step of its own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    window_test::TypeText(QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    QCOMPARE(CellText(3, 3), QStringLiteral("4"));
    QCOMPARE(CellText(4, 3), QStringLiteral("5"));

    Undo();
    QCOMPARE(CellText(4, 3), QStringLiteral("0"));
    QCOMPARE(CellText(3, 3), QStringLiteral("4"));
    Undo();
    QCOMPARE(CellText(3, 3), QStringLiteral("0"));
    QCOMPARE(CellText(2, 2), QStringLiteral("2"));
    Undo();
    QCOMPARE(CellText(2, 2), QStringLiteral("1"));
    Undo();
    QCOMPARE(CellText(2, 2), QStringLiteral("0"));
}

void UndoTest::newChangeDropsWhatCouldBeRedone() {
    TypeIntoCell(2, 2, QStringLiteral("7"));
    TypeIntoCell(3, 3, QStringLiteral("8"));
    Undo();
    QCOMPARE(CellText(3, 3), QStringLiteral("0"));
    QVERIFY(RedoAction().isEnabled());

    // Rows and cells share one history, so a row press is enough to drop the cell edit that was
    // waiting to be redone.
    ChooseRow(1);
    QVERIFY(!RedoAction().isEnabled());
    // Both redo keys are tried, and neither may bring the "8" back or disturb the new row.
    Redo();
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(CellText(3, 3), QStringLiteral("0"));
    QVERIFY(ExpectHighlight({1}));
    // The steps before the undo are still there.
    Undo();
    QVERIFY(ExpectHighlight({}));
    Undo();
    QCOMPARE(CellText(2, 2), QStringLiteral("0"));
    QVERIFY(!UndoAction().isEnabled());
}

void UndoTest::whatChangesNothingIsNoStep() {
    // A fresh window: every cell 0, no row chosen.
    QVERIFY(!UndoAction().isEnabled());
    Undo();  // nothing to undo; the key opens no cell editor either
    QVERIFY(ExpectGridFocused());
    Click(&ClearButton());
    TypeIntoCell(2, 2, QStringLiteral("0"));
    // Types "5", deletes it with a backspace, then types "0". The cell passes through other texts
    // but ends as it began, and only the start and the end of an edit decide whether it is a step.
    TypeIntoCell(3, 3, QStringLiteral("5\b"), false);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    // A block of zeros pasted over zeros: the paste runs, yet no cell differs afterwards.
    PasteAt(1, 1, QStringLiteral("0 0\n0 0"));
    QCOMPARE(Form().History().Steps(), std::size_t(0));
    QVERIFY(!UndoAction().isEnabled());

    // "Вычислить" writes only the panes, even when it swaps the two slots.
    ChooseRow(2);
    // Row 2 is pressed before row 1, so the slots are out of order and the calculation swaps them.
    // The two steps counted below are the two presses alone.
    ChooseRow(1);
    Click(&ComputeButton());
    QCOMPARE(Form().History().Steps(), std::size_t(2));
    // The newer press was on row 1, so row 2 must remain, whichever slot each row was in after the
    // swap.
    Undo();
    QVERIFY(ExpectHighlight({2}));
}

// The paste of "7" is undone and waits to be redone while another cell is edited and put back.
// Dropping it as soon as the editor opens, or at the first key, would fail here: only an edit that
// ends in a real change may do that.
void UndoTest::editTakenBackKeepsWhatCouldBeRedone() {
    PasteAt(1, 1, QStringLiteral("7"));
    Undo();
    QCOMPARE(CellText(1, 1), QStringLiteral("0"));
    QVERIFY(EditTakenBackInTheEditor(2, 2, QStringLiteral("34")));
    QVERIFY(RedoAction().isEnabled());
    Redo();
    QCOMPARE(CellText(1, 1), QStringLiteral("7"));
    QCOMPARE(Form().History().Steps(), std::size_t(1));
}

// A calculation started in the middle of an edit splits it in two: "0" to "7", then "7" to "78".
// The two row presses are older steps and must outlast both undos.
void UndoTest::commandWhileEditingEndsTheEditsStep() {
    ChooseRow(1);
    ChooseRow(2);
    TypeIntoCell(1, 1, QStringLiteral("7"), false);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    // Pressed through its accessible action, as a screen reader does, the
    // button leaves the focus in the open cell editor.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(&ComputeButton());
    QVERIFY(button != nullptr && button->actionInterface() != nullptr);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The first number shows that the calculation already saw the "7" while its editor was still
    // open. The accessible press is carried out with a short delay, hence the wait.
    QTRY_VERIFY2(MinorsPane().toPlainText().startsWith(QStringLiteral("7 | 0 | ")),
                 qPrintable(MinorsPane().toPlainText()));
    // It must still be the same editor, so that the "8" continues the text and does not replace
    // it.
    QCOMPARE(QApplication::focusWidget(), editor);
    QTest::keyClicks(editor, QStringLiteral("8"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(),
                              window_test::kSettleMs);  // the editor closes later
    QCOMPARE(CellText(1, 1), QStringLiteral("78"));

    // "Вычислить" ended the first step with what was typed so far.
    Undo();
    QCOMPARE(CellText(1, 1), QStringLiteral("7"));
    Undo();
    QCOMPARE(CellText(1, 1), QStringLiteral("0"));
    QVERIFY(ExpectHighlight({1, 2}));
}

// Each row is pasted after a typed "5", and `kept` is the part of the paste that remains behind
// it. It is empty where the paste is refused, and the cell then holds just "5".
void UndoTest::cellTextSurvivesUndoExactly_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");  // what the cell holds after Enter
    // UTF-16 code units as they stand, halves of a surrogate pair included.
    const auto units = [](std::u16string_view text) {
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
    };
    // Mathematical bold capital A: a letter, which no typed cell rewrites (a
    // digit of another script would be read as its ASCII digit).
    const QString pair = units(u"\xD835\xDC00");
    QTest::addRow("a character outside the BMP") << pair << pair;
    QTest::addRow("beside letters of other scripts")
        << QStringLiteral("ё٫€") + pair << QStringLiteral("ё٫€") + pair;
    // Text that is no sequence of characters is refused at the paste.
    QTest::addRow("a lone first half") << units(u"1\xD835") << QString();
    // The literal is in two pieces because a hexadecimal escape takes in every hex digit that
    // follows: written as one, the "1" would become part of the number.
    QTest::addRow("a lone second half") << units(
                                               u"\xDFD9"
                                               u"1")
                                        << QString();
    QTest::addRow("halves the wrong way round") << units(u"\xDFD9\xD835") << QString();
}

// The round trip is compared with what the cell held after Enter, and only then is that text
// compared with the expected one. A failure thus shows whether the history or the paste altered
// the text.
void UndoTest::cellTextSurvivesUndoExactly() {
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    TypeIntoCell(2, 2, QStringLiteral("5"), false);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    const QString held = CellText(2, 2);

    Undo();
    QCOMPARE(CellText(2, 2), QStringLiteral("0"));
    Redo();
    QCOMPARE(CellText(2, 2), held);
    QCOMPARE(held, QStringLiteral("5") + kept);
}

void UndoTest::historyKeepsTheNewestHundredSteps() {
    // Step 1 turns "0" into "1", step 2 turns "1" into "2", and so on. With room for a hundred,
    // the 101st paste pushes out step 1, so undoing everything ends at "1".
    for (int step = 1; step <= 101; ++step) PasteAt(1, 1, QString::number(step));
    // An edit that changes nothing drops no old step.
    QVERIFY(EditTakenBackInTheEditor(2, 2, QStringLiteral("34")));
    QCOMPARE(Form().History().Steps(), std::size_t(100));
    for (int step = 0; step < 100; ++step) Undo();
    // The first step is gone: its paste stays.
    QCOMPARE(CellText(1, 1), QStringLiteral("1"));
    QVERIFY(!UndoAction().isEnabled());
    Undo();
    QCOMPARE(CellText(1, 1), QStringLiteral("1"));
    for (int step = 0; step < 100; ++step) Redo();
    QCOMPARE(CellText(1, 1), QStringLiteral("101"));
}

void UndoTest::historyKeepsAtMostSixtyFourMebibytes() {
    // Each paste replaces one 1 MiB text with another, a step of 2 MiB of
    // cell text (the first: 1 MiB and "0"). Forty pastes would hold 79 MiB;
    // the newest 32 steps are exactly 64 MiB, and all of them stay.
    constexpr int kPastes = 40;
    constexpr int kKept = 32;
    const auto text = [](int paste) {
        // Each text starts with its own number, so the cell tells which paste it came from, and
        // the filling shrinks by the length of the number to keep the size equal. Paste 7 is "7"
        // and 1048575 times "x", one byte each.
        const QString number = QString::number(paste);
        return number + QString((1 << 20) - number.size(), u'x');
    };
    for (int paste = 1; paste <= kPastes; ++paste) PasteAt(2, 3, text(paste));
    // What was in the editor only while it was open counts against no bound.
    QVERIFY(EditTakenBackInTheEditor(1, 1, text(0)));
    QCOMPARE(Form().History().Steps(), std::size_t(kKept));
    QVERIFY(Form().History().Bytes() <= engine::WorksheetHistory::kByteLimit);

    for (int step = 0; step < kKept; ++step) Undo();
    QVERIFY(!UndoAction().isEnabled());
    // Of the forty pastes the first eight can no longer be undone, so 32 undos end at the text of
    // paste 8, and one redo gives that of paste 9.
    QCOMPARE(CellText(2, 3), text(kPastes - kKept));
    Redo();
    QCOMPARE(CellText(2, 3), text(kPastes - kKept + 1));
}

void UndoTest::cellEditorTypesWhereTheCaretShows_data() {
    // Keys in the cell editor, from a click on a cell holding "0": "type:"
    // and "paste:" with their text, "key:" with a key, "undo" (Ctrl+Z), and
    // "redo:" with the key that redoes. Then Enter: the cell holds what was typed.
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("cell");
    for (const char* redo : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
        const QString by = QString::fromLatin1(redo);
        // The first undo removes the pasted "0", the second the typed "x0". One redo brings back
        // only the typing, so the caret belongs after "x0" and the full stop lands there.
        QTest::addRow("paste taken back, typing done again by %s", redo)
            << QStringList{"type:x0", "paste:0", "undo", "undo", "redo:" + by, "type:."} << "x0.";
        // Here both steps are redone, giving "x00", and the next character must follow the pasted
        // one.
        QTest::addRow("paste done again by %s", redo)
            << QStringList{"type:x0",    "paste:0",    "undo",  "undo",
                           "redo:" + by, "redo:" + by, "type:."}
            << "x00.";
        QTest::addRow("everything taken back and done again by %s", redo)
            << QStringList{"type:ab", "undo", "redo:" + by, "type:c"} << "abc";
        // The key must do nothing at all: no character typed, no text lost, and the caret still
        // behind the "2".
        QTest::addRow("redo by %s with nothing to redo", redo)
            << QStringList{"type:12", "redo:" + by, "type:3"} << "123";
        // The selection the paste replaced is no selection once it is done again.
        QTest::addRow("paste over a selection done again by %s", redo)
            << QStringList{"key:F2", "type:ab",    "key:Shift+Left", "paste:12",
                           "undo",   "redo:" + by, "type:3"}
            << "a123";
    }
    QTest::addRow("paste taken back")
        << QStringList{"type:x0", "paste:5", "undo", "type:."} << "x0.";
}

// Plays the row's keys one at a time and checks the editor after each. In the selection row, "ab"
// with the "b" selected becomes "a12" by the paste, "ab" by the undo and "a12" again by the redo.
// A "3" typed then gives "a123", but would overwrite text if a selection had come back.
void UndoTest::cellEditorTypesWhereTheCaretShows() {
    QFETCH(QStringList, keys);
    QFETCH(QString, cell);
    ClickCell(2, 3);
    for (const QString& key : keys) {
        // Everything after the first colon, so "key:Shift+Left" gives "Shift+Left"; "undo" has no
        // colon and gives an empty text.
        const QString argument = key.section(u':', 1);
        if (key.startsWith(QLatin1String("type:"))) {
            window_test::TypeText(argument);
        } else if (key.startsWith(QLatin1String("paste:"))) {
            QGuiApplication::clipboard()->setText(argument);
            Press(Qt::Key_V, Qt::ControlModifier);
        } else if (key.startsWith(QLatin1String("key:"))) {
            const QKeySequence pressed(argument);
            Press(pressed[0].key(), pressed[0].keyboardModifiers());
        } else if (key == QLatin1String("undo")) {
            Undo();
        } else {
            // Whatever matched no branch above is taken as a redo, so a misspelt entry in the
            // table would end up here.
            const QKeySequence redo(argument);
            Press(redo[0].key(), redo[0].keyboardModifiers());
        }
        // Looked up after each key, because the first one is sent to the grid and only then is
        // there an editor. It also shows that no key closed it.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY2(editor != nullptr, qPrintable(key));
        // The caret the editor shows lies within its text.
        QVERIFY2(editor->cursorPosition() <= editor->text().size(), qPrintable(key));
        // The cell follows the editor at each key, not just at Enter. That is why the last check
        // can read the cell without waiting for the editor to close.
        QCOMPARE(CellText(2, 3), editor->text());
    }
    Press(Qt::Key_Return, Qt::NoModifier);
    QCOMPARE(CellText(2, 3), cell);
}

// While an editor is open, Ctrl+Z must act on its text and leave the older row press alone. Once
// it has closed, the same key takes back the whole edit in one step.
void UndoTest::insideTheCellEditorUndoIsTheEditors() {
    ChooseRow(3);  // a step the window could undo
    TypeIntoCell(2, 2, QStringLiteral("12"), false);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);

    Undo();
    QCOMPARE(QApplication::focusWidget(), editor);
    // Only says that something was taken back; how many characters go at one press is left open.
    QVERIFY(editor->text() != QStringLiteral("12"));
    QCOMPARE(CellText(2, 2), editor->text());
    QVERIFY(ExpectHighlight({3}));
    // Each redo key has to restore "12". The undo at the end of each round gives the next key
    // something to redo, and the Redo after the loop leaves "12" for Enter.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Y)}) {
        Press(key.key(), key.keyboardModifiers());
        QCOMPARE(editor->text(), QStringLiteral("12"));
        Undo();
        QVERIFY(editor->text() != QStringLiteral("12"));
    }
    Redo();
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    QCOMPARE(CellText(2, 2), QStringLiteral("12"));

    // The whole edit is one step of the window.
    Undo();
    QCOMPARE(CellText(2, 2), QStringLiteral("0"));
    QVERIFY(ExpectHighlight({3}));
}

void UndoTest::insideAPaneUndoIsThePanes() {
    QVERIFY(ComputeWorkedExample());
    const QString answer = AnswerPane().toPlainText();
    AnswerPane().setFocus();
    // The typed text has to land at the end, since it is compared as the answer followed by " ok".
    AnswerPane().moveCursor(QTextCursor::End);
    QTest::keyClicks(&AnswerPane(), QStringLiteral(" ok"));
    QCOMPARE(AnswerPane().toPlainText(), answer + QStringLiteral(" ok"));

    Undo();
    QCOMPARE(AnswerPane().toPlainText(), answer);
    QCOMPARE(QApplication::focusWidget(), &AnswerPane());
    Press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(AnswerPane().toPlainText(), answer + QStringLiteral(" ok"));
    Undo();
    // One undo more than there is typing. It must neither eat into the answer nor pass on to the
    // window and take back a row or a cell.
    Undo();
    QCOMPARE(AnswerPane().toPlainText(), answer);
    // The window's steps are untouched.
    QCOMPARE(Cells(), ExampleCells());
    QVERIFY(ExpectHighlight({1, 2}));
    // The typing, the undos and the redo inside the pane may not change the number of steps that
    // filling in the example left.
    QCOMPARE(Form().History().Steps(), std::size_t(18));
}

void UndoTest::paneUndoNeverRemovesWhatTheProgramWrote_data() {
    QTest::addColumn<QString>("pane");
    QTest::addRow("minors") << "Memo1";
    QTest::addRow("complements") << "Memo2";
    QTest::addRow("answer") << "Memo3";
}

void UndoTest::paneUndoNeverRemovesWhatTheProgramWrote() {
    QFETCH(QString, pane);
    auto* edit = &Child<QPlainTextEdit>(pane);
    QVERIFY(ComputeWorkedExample());
    Click(&ComputeButton());  // written a second time over the first
    const QString written = edit->toPlainText();
    QVERIFY(!written.isEmpty());

    edit->setFocus();
    // More presses than there is anything to take back. The second calculation replaced the text
    // of the first, and no press may return to that text or to an empty pane.
    for (int press = 0; press < 3; ++press) Undo();
    QCOMPARE(edit->toPlainText(), written);
    QVERIFY(!edit->document()->isUndoAvailable());

    // Also after text the program wrote before a failure.
    TypeIntoCell(4, 4, QStringLiteral("x"));
    window_test::SeenBox box;
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, box));
    QVERIFY(box.text.contains(QStringLiteral("'x'")));
    const QString partial = edit->toPlainText();
    edit->setFocus();
    for (int press = 0; press < 3; ++press) Undo();
    QCOMPARE(edit->toPlainText(), partial);
}

void UndoTest::contextMenuOffersUndoAndRedo() {
    QCOMPARE(UndoAction().text(), QStringLiteral("Отменить"));
    QCOMPARE(RedoAction().text(), QStringLiteral("Повторить"));
    QCOMPARE(UndoAction().shortcut(), QKeySequence(QKeySequence::Undo));
    QVERIFY(RedoAction().shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Shift+Z"))));
    QVERIFY(RedoAction().shortcuts().contains(QKeySequence(QStringLiteral("Ctrl+Y"))));
    QVERIFY(UndoAction().isShortcutVisibleInContextMenu());
    QVERIFY(RedoAction().isShortcutVisibleInContextMenu());

    // Opens the grid's context menu, and returns whether its two items are
    // enabled; with `pick`, picks that item.
    const auto menu = [this](const QString& pick = QString()) {
        // Stays empty if no menu opens or an item is missing, and an empty optional equals none of
        // the expected pairs, so the comparison fails. It is shared because the timer's function
        // may run after this lambda has returned.
        auto seen = std::make_shared<std::optional<std::pair<bool, bool>>>();
        // Queued before the menu is asked for, so that it runs from the event loop once the popup
        // is open, even if showing the menu holds up sendEvent.
        QTimer::singleShot(0, this, [seen, pick] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popup == nullptr) return;
            QAction* undo = nullptr;
            QAction* redo = nullptr;
            for (QAction* action : popup->actions()) {
                if (action->text() == QStringLiteral("Отменить")) undo = action;
                if (action->text() == QStringLiteral("Повторить")) redo = action;
            }
            if (undo == nullptr || redo == nullptr) {
                popup->close();
                return;
            }
            *seen = std::pair(undo->isEnabled(), redo->isEnabled());
            // With no `pick` the empty text matches neither item, and the menu is just closed. The
            // enabled states were stored above, before any click, so the result describes the menu
            // as it opened and not the effect of the pick.
            QAction* picked = pick == undo->text() ? undo : pick == redo->text() ? redo : nullptr;
            if (picked != nullptr) {
                QTest::mouseClick(popup, Qt::LeftButton, {},
                                  popup->actionGeometry(picked).center());
            } else {
                popup->close();
            }
        });
        const QRect cell = CellRect(3, 3);
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                                Grid().viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(Grid().viewport(), &event);
        if (!WaitUntilActiveAgain()) return std::optional<std::pair<bool, bool>>();
        return *seen;
    };

    QCOMPARE(menu(), std::optional(std::pair(false, false)));
    TypeIntoCell(1, 2, QStringLiteral("4"));
    // A second step after the typed "4", which leaves something to redo as well as to undo after
    // one undo.
    Click(&ClearButton());
    QCOMPARE(menu(), std::optional(std::pair(true, false)));
    ClearButton().setFocus();
    // Nothing could be redone yet when this menu opened, hence (true, false) although the pick
    // undoes the clearing. The next menu shows both items enabled.
    QCOMPARE(menu(QStringLiteral("Отменить")), std::optional(std::pair(true, false)));
    QCOMPARE(CellText(1, 2), QStringLiteral("4"));
    QVERIFY(ExpectGridFocused());
    QCOMPARE(menu(), std::optional(std::pair(true, true)));
    QCOMPARE(menu(QStringLiteral("Отменить")), std::optional(std::pair(true, true)));
    QCOMPARE(CellText(1, 2), QStringLiteral("0"));
    // Both steps are undone by now, so only the redo is offered. It returns the older one, the
    // typed "4".
    QCOMPARE(menu(QStringLiteral("Повторить")), std::optional(std::pair(false, true)));
    QCOMPARE(CellText(1, 2), QStringLiteral("4"));
}

void UndoTest::editorsMenusShowTheirOwnKeys() {
    ChooseRow(1);  // a step the window could undo
    QVERIFY(UndoAction().isEnabled());
    const QString undoKey =
        u'\t' + QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText);

    // Inside a pane or an open cell editor the keys are the editor's: the
    // window's undo steps aside, and the editor's menu names its keys.
    ComplementsPane().setFocus();
    QVERIFY(!UndoAction().isEnabled());
    // The caller owns a menu made by createStandardContextMenu, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> paneMenu(ComplementsPane().createStandardContextMenu());
    // Undo is the first item of Qt's standard editing menu, and its key follows the item's name
    // after a tab.
    QVERIFY2(paneMenu->actions().first()->text().endsWith(undoKey),
             qPrintable(paneMenu->actions().first()->text()));
    TypeIntoCell(2, 2, QStringLiteral("5"), false);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QVERIFY(!UndoAction().isEnabled());
    const std::unique_ptr<QMenu> editorMenu(editor->createStandardContextMenu());
    QVERIFY2(editorMenu->actions().first()->text().endsWith(undoKey),
             qPrintable(editorMenu->actions().first()->text()));

    // The read-only order field has no undo of its own.
    OrderField().setFocus();
    // Leaving the editor for this field makes the window's undo available again. Redo stays
    // disabled because nothing has been undone.
    QVERIFY(UndoAction().isEnabled());
    QVERIFY(!RedoAction().isEnabled());
}

// The class has Q_OBJECT but is defined in a .cpp file, so the code moc generates for it is
// included after the class, at the end.
WINDOW_TEST_MAIN(UndoTest)
#include "UndoTest.moc"
