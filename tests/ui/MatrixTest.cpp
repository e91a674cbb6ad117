// The matrix grid as the user works it: typing, row buttons, highlights,
// focus colour, clearing and the random fill.

#include <QClipboard>
#include <QLineEdit>

#include "WindowTest.h"
#include "ui/Colours.h"

class MatrixTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void opensWithTheFirstCellFocused();
    void typingReplacesTheCellAndTabMovesOn();
    void chosenRowsAreHighlighted();
    void highlightOnScreenFollowsTheChosenRows();
    void fixedRowKeepsTheButtonFace();
    void focusColourLeavesTheGridWithTheFocus();
    void rangeSelectionDoesNotShowOnDataCells();
    void rowButtonsLieOnTheirRows_data();
    void rowButtonsLieOnTheirRows();
    void clearResetsCellsRowsAndTwoPanes();
    void randomFillWritesDigitsZeroToEight();
    void matrixFontNeverColoursTheCellText();
    void aPastedLongTextFitsACell();
    void anEditorOpensOnTheWholeTextSelected_data();
    void anEditorOpensOnTheWholeTextSelected();
};

void MatrixTest::opensWithTheFirstCellFocused() {
    QCOMPARE(QApplication::focusWidget(), &Grid());
    QCOMPARE(Grid().CurrentCell().row, 1);
    QCOMPARE(Grid().CurrentCell().column, 1);
    QCOMPARE(CellColour(1, 1), ui::kFocusCellColour);
    QCOMPARE(CellColour(2, 1), ui::kCellColour);
    for (int k = 1; k <= 4; ++k) QCOMPARE(CellText(k, k), QStringLiteral("0"));
    QCOMPARE(CellText(0, 1), QString());
}

void MatrixTest::typingReplacesTheCellAndTabMovesOn() {
    TypeIntoCell(3, 2, QStringLiteral("-1,5e3"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(CellText(3, 2), QStringLiteral("-1,5e3"));
    QCOMPARE(Grid().CurrentCell().column, 4);
    QCOMPARE(Grid().CurrentCell().row, 2);
    // Tab at the end of a row goes on to the next data row, past the fixed column.
    QTest::keyClick(&Grid(), Qt::Key_Tab);
    QCOMPARE(Grid().CurrentCell().column, 1);
    QCOMPARE(Grid().CurrentCell().row, 3);
    // Fixed cells cannot be edited.
    QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellRect(0, 2).center());
    QCOMPARE(QApplication::focusWidget(), &Grid());
}

void MatrixTest::chosenRowsAreHighlighted() {
    ChooseRow(1);
    ChooseRow(3);
    QCOMPARE(Form().Worksheet().FirstRow(), 1);
    QCOMPARE(Form().Worksheet().SecondRow(), 3);
    // The row buttons give the focus back to the matrix.
    QCOMPARE(QApplication::focusWidget(), &Grid());
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            QColor expected = row == 1 || row == 3 ? ui::kChosenRowColour : ui::kCellColour;
            if (row == 1 && column == 1) expected = ui::kFocusCellColour;
            QCOMPARE(CellColour(column, row), expected);
        }
    }
}

// What the screen shows, whatever changed the chosen rows and wherever the
// focus was: the window repaints the grid when they change.
void MatrixTest::highlightOnScreenFollowsTheChosenRows() {
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    ChooseRow(2);
    QVERIFY(ExpectHighlight({2}));
    QCOMPARE(QApplication::focusWidget(), &Grid());
    // Undo and redo from the grid itself, whose focus does not change.
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ExpectHighlight({}));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ExpectHighlight({2}));
    ChooseRow(4);
    QVERIFY(ExpectHighlight({2, 4}));
    ChooseRow(1);  // the third press clears both
    QVERIFY(ExpectHighlight({}));
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ExpectHighlight({2, 4}));
    // Undo from another control hands the focus back to the grid.
    RandomFillButton().setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(ExpectHighlight({2}));
    QCOMPARE(QApplication::focusWidget(), &Grid());
}

void MatrixTest::fixedRowKeepsTheButtonFace() {
    ChooseRow(1);
    ChooseRow(2);
    // Starts at column 0 to take in the corner cell, and uses rows 1 and 2 so that a highlight
    // spilling upwards would show in row 0.
    for (int column = 0; column <= 4; ++column) {
        QCOMPARE(CellColour(column, 0), ui::ButtonFaceColour());
    }
    QCOMPARE(CellColour(1, 1), ui::kFocusCellColour);
    QCOMPARE(CellColour(2, 1), ui::kChosenRowColour);
}

void MatrixTest::focusColourLeavesTheGridWithTheFocus() {
    ChooseRow(1);
    Click(&RandomFillButton());
    QCOMPARE(QApplication::focusWidget(), &RandomFillButton());
    QCOMPARE(CellColour(1, 1), ui::kChosenRowColour);
    QCOMPARE(CellColour(2, 2), ui::kCellColour);
}

void MatrixTest::rangeSelectionDoesNotShowOnDataCells() {
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellRect(1, 1).center());
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      CellRect(3, 3).center());
    QCOMPARE(Grid().selectionModel()->selectedIndexes().size(), 9);
    QCOMPARE(CellColour(2, 2), ui::kCellColour);
    QCOMPARE(CellColour(3, 3), ui::kFocusCellColour);
    // The focused cell carries its focus frame on top of its colour.
    const QImage screen = Screen();
    const QRect focused = CellRect(3, 3);
    bool frame = false;
    for (int x = focused.left(); x <= focused.right(); ++x) {
        frame = frame || GridPixelOn(screen, QPoint(x, focused.bottom())) == ui::kCellTextColour;
    }
    QVERIFY(frame);
}

void MatrixTest::rowButtonsLieOnTheirRows_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("row");
    for (int row = 1; row <= 8; ++row) {
        // The buttons are 25 pixels high and stacked without gaps: row 1 starts at 33 + 25 = 58
        // and row 8 at 33 + 200 = 233.
        QTest::addRow("row %d", row) << 33 + 25 * row << row;
    }
}

void MatrixTest::rowButtonsLieOnTheirRows() {
    QFETCH(int, top);
    QFETCH(int, row);
    // The button found at that place of the panel selects that row.
    auto* button = qobject_cast<QPushButton*>(Panel().childAt(405, top + 3));
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), QRect(401, top, 64, 25));
    QCOMPARE(button->text(), QStringLiteral("=>"));
    if (row <= 4) {
        const QPoint rowTop = Grid().viewport()->mapTo(&Panel(), CellRect(1, row).topLeft());
        QCOMPARE(rowTop.y(), top);
    }
    Click(button);
    QCOMPARE(int(Form().Worksheet().FirstRow()), row);
    // The last button ends at the grid's inner bottom edge.
    if (row == 8) QCOMPARE(button->geometry().bottom() + 1, 31 + 229 - 2);
}

void MatrixTest::clearResetsCellsRowsAndTwoPanes() {
    TypeIntoCell(2, 3, QStringLiteral("5"));
    ComputeAlongRowsOneAndTwo();
    const QString answer = AnswerPane().toPlainText();
    QVERIFY(!answer.isEmpty());
    Click(&ClearButton());
    QCOMPARE(CellText(2, 3), QStringLiteral("0"));
    QCOMPARE(MinorsPane().toPlainText(), QString());
    QCOMPARE(ComplementsPane().toPlainText(), QString());
    QCOMPARE(AnswerPane().toPlainText(), answer);
    QCOMPARE(QApplication::focusWidget(), &Grid());
    QCOMPARE(CellColour(2, 1), ui::kCellColour);
    QCOMPARE(CellColour(2, 2), ui::kCellColour);
}

void MatrixTest::randomFillWritesDigitsZeroToEight() {
    ChooseRow(2);
    QSet<QString> seen;
    for (int fill = 0; fill < 20; ++fill) {
        Click(&RandomFillButton());
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) seen << CellText(column, row);
        }
    }
    const QStringList digits = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
    QVERIFY2(QSet<QString>(digits.begin(), digits.end()).contains(seen),
             qPrintable(QStringList(seen.begin(), seen.end()).join(u' ')));
    QVERIFY(seen.size() > 1);
    QCOMPARE(Form().Worksheet().FirstRow(), 2);
    QCOMPARE(CellColour(1, 2), ui::kChosenRowColour);
}

void MatrixTest::matrixFontNeverColoursTheCellText() {
    AnswerNextModal([](QWidget* dialog) {
        window_test::Child<QComboBox>(*dialog, QStringLiteral("ColourBox"))
            .setCurrentIndex(9);  // red
        window_test::Child<QComboBox>(*dialog, QStringLiteral("SizeBox"))
            .setCurrentText(QStringLiteral("20"));
        window_test::Child<QComboBox>(*dialog, QStringLiteral("StyleBox"))
            .setCurrentIndex(2);  // bold
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    MatrixFontItem().trigger();
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(Grid().font().pointSize(), 20);
    QVERIFY(Grid().font().bold());
    TypeIntoCell(2, 2, QStringLiteral("88888"), false);
    // The cell editor shows the chosen colour ...
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->palette().color(QPalette::Text), QColor(255, 0, 0));
    QTest::keyClick(editor, Qt::Key_Return);
    // Enter closes the editor by a queued call, which deletes it later.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Grid().findChildren<QLineEdit*>().isEmpty());
    // ... the drawn cell text stays black: no pixel of the cell is reddish.
    const QImage screen = Screen();
    const QRect cell = CellRect(2, 2);
    int dark = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor pixel = GridPixelOn(screen, QPoint(x, y));
            QVERIFY2(pixel.red() - pixel.green() < 40, qPrintable(pixel.name()));
            dark += pixel.lightness() < 100;
        }
    }
    QVERIFY(dark > 20);
}

void MatrixTest::aPastedLongTextFitsACell() {
    const QString text = QString(40000, u' ') + "7";
    QGuiApplication::clipboard()->setText(text);
    ClickCell(2, 3);
    QTest::keyClick(&Grid(), Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(CellText(2, 3), text);
}

void MatrixTest::anEditorOpensOnTheWholeTextSelected_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    const QString mixed = QString::fromUtf8("Матрица·العربية·עברית·😀·").repeated(4000);
    for (const QString& how : {QStringLiteral("F2"), QStringLiteral("double click")}) {
        QTest::addRow("a number, %s", qPrintable(how)) << QStringLiteral("-1,5e3") << how;
        QTest::addRow("100 K of mixed scripts, %s", qPrintable(how)) << mixed << how;
    }
}

// An editor opens holding the cell's whole text, all of it selected with the
// caret at its end, as Qt's item views open a line edit: a typed character
// replaces the text, and Escape leaves the cell as it was.
void MatrixTest::anEditorOpensOnTheWholeTextSelected() {
    QFETCH(QString, text);
    QFETCH(QString, how);
    SetCellText(2, 3, text);
    ClickCell(2, 3);
    if (how == QStringLiteral("F2")) {
        QTest::keyClick(&Grid(), Qt::Key_F2);
    } else {
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellRect(2, 3).center());
    }
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QVERIFY(editor->text() == text);
    QCOMPARE(editor->selectionStart(), 0);
    QCOMPARE(editor->selectionLength(), text.size());
    QCOMPARE(editor->cursorPosition(), text.size());
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(CellText(2, 3) == text);
    // Opened again, a typed character replaces the whole text.
    QTest::keyClick(&Grid(), Qt::Key_F2);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(CellText(2, 3), QStringLiteral("7"));
}

// The class uses Q_OBJECT inside a .cpp file, so the moc output has to be included after it for
// the program to link.
WINDOW_TEST_MAIN(MatrixTest)
#include "MatrixTest.moc"
