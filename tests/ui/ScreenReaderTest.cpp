// The matrix as a screen reader reads it through Qt's accessibility
// interfaces: each cell's value and place, the headers and descriptions of
// its rows and columns, which cell has the focus, the cell under the mouse
// pointer, and which rows and columns read as selected.

#include <QAccessible>
#include <algorithm>

#include "WindowTest.h"

namespace {

// The matrix pasted into the grid: each cell holds its row and column
// (counted from 1), so a cell read from the wrong place shows.
const QString kPlaces = QStringLiteral("11 12 13 14\n21 22 23 24\n31 32 33 34\n41 42 43 44");

QString Place(int row, int column) { return QStringLiteral("%1%2").arg(row).arg(column); }

}  // namespace

class ScreenReaderTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void eachCellReadsItsOwnValueAndPlace();
    void headersNameAndFlankTheirRowsAndColumns_data();
    void headersNameAndFlankTheirRowsAndColumns();
    void focusNamesTheCurrentCell();
    void noCellIsFocusedWhileAButtonHasTheFocus_data();
    void noCellIsFocusedWhileAButtonHasTheFocus();
    void pointerFindsTheCellUnderIt();
    void selectedRowsAndColumnsAreWholeOnes_data();
    void selectedRowsAndColumnsAreWholeOnes();

private:
    QAccessibleInterface* Matrix() { return QAccessible::queryAccessibleInterface(&Grid()); }
    QAccessibleTableInterface* Table() {
        QAccessibleInterface* matrix = Matrix();
        return matrix != nullptr ? matrix->tableInterface() : nullptr;
    }
    // Clicks the first cell and shift-clicks the last: the cells between are
    // selected, as a user selects them with the mouse.
    void SelectCells(QPoint first, QPoint last) {
        ClickCell(first.x(), first.y());
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          CellRect(last.x(), last.y()).center());
    }
};

void ScreenReaderTest::eachCellReadsItsOwnValueAndPlace() {
    PasteAt(1, 1, kPlaces);
    QAccessibleInterface* matrix = Matrix();
    QAccessibleTableInterface* table = Table();
    QVERIFY(matrix != nullptr && table != nullptr);
    QCOMPARE(matrix->childCount(), 16);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY2(cell != nullptr && cell->tableCellInterface() != nullptr, qPrintable(where));
            QCOMPARE(cell->text(QAccessible::Name), Place(row + 1, column + 1));
            QCOMPARE(cell->text(QAccessible::Description),
                     QStringLiteral("Строка %1, столбец %2").arg(row + 1).arg(column + 1));
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            // The same cell by its index among the table's children.
            const int index = matrix->indexOfChild(cell);
            QVERIFY2(index >= 0, qPrintable(where));
            QCOMPARE(matrix->child(index), cell);
            // It lies where the grid draws that cell.
            const QRect drawn = CellRect(column + 1, row + 1);
            QCOMPARE(cell->rect(),
                     QRect(Grid().viewport()->mapToGlobal(drawn.topLeft()), drawn.size()));
        }
    }
}

void ScreenReaderTest::headersNameAndFlankTheirRowsAndColumns_data() {
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addRow("rows") << Qt::Vertical;
    QTest::addRow("columns") << Qt::Horizontal;
}

// A row (or column) is described by its number in the matrix, from 1, and
// each of its cells names the same header: the grid's fixed cell to the left
// of the row (above the column), read as that number.
void ScreenReaderTest::headersNameAndFlankTheirRowsAndColumns() {
    QFETCH(Qt::Orientation, orientation);
    const bool rows = orientation == Qt::Vertical;
    QAccessibleTableInterface* table = Table();
    QVERIFY(table != nullptr);
    for (int line = 0; line < 4; ++line) {
        const QString number = QString::number(line + 1);
        QCOMPARE(rows ? table->rowDescription(line) : table->columnDescription(line), number);
        // The fixed cell the grid draws as that line's header.
        const QRect drawn = rows ? CellRect(0, line + 1) : CellRect(line + 1, 0);
        const QRect onScreen(Grid().viewport()->mapToGlobal(drawn.topLeft()), drawn.size());
        for (int across = 0; across < 4; ++across) {
            const int row = rows ? line : across;
            const int column = rows ? across : line;
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY2(cell != nullptr && cell->tableCellInterface() != nullptr, qPrintable(where));
            const QList<QAccessibleInterface*> headers =
                rows ? cell->tableCellInterface()->rowHeaderCells()
                     : cell->tableCellInterface()->columnHeaderCells();
            QVERIFY2(headers.size() == 1 && headers.first() != nullptr, qPrintable(where));
            QAccessibleInterface* header = headers.first();
            QCOMPARE(header->role(), rows ? QAccessible::RowHeader : QAccessible::ColumnHeader);
            QCOMPARE(header->text(QAccessible::Name), number);
            QCOMPARE(header->rect(), onScreen);
            // Level with its row (in line with its column).
            const QRect cellRect = cell->rect();
            if (rows) {
                QCOMPARE(header->rect().top(), cellRect.top());
                QCOMPARE(header->rect().bottom(), cellRect.bottom());
                QVERIFY2(header->rect().right() < cellRect.left(), qPrintable(where));
            } else {
                QCOMPARE(header->rect().left(), cellRect.left());
                QCOMPARE(header->rect().right(), cellRect.right());
                QVERIFY2(header->rect().bottom() < cellRect.top(), qPrintable(where));
            }
        }
    }
}

void ScreenReaderTest::focusNamesTheCurrentCell() {
    PasteAt(1, 1, kPlaces);
    for (const QPoint cell : {QPoint(2, 1), QPoint(4, 3), QPoint(1, 4)}) {
        ClickCell(cell.x(), cell.y());
        QAccessibleInterface* focus = Matrix()->focusChild();
        QVERIFY(focus != nullptr);
        QCOMPARE(focus->text(QAccessible::Name), Place(cell.y(), cell.x()));
        QVERIFY(focus->state().focused);
    }
}

void ScreenReaderTest::noCellIsFocusedWhileAButtonHasTheFocus_data() {
    // The cell clicked first, as (column, row) of the grid; the widget the
    // user presses Tab in then (none: the grid); the button Tab reaches.
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addRow("Tab past the last cell")
        << QPoint(4, 4) << QString() << QStringLiteral("Button1");
    QTest::addRow("Tab from the minors pane to a row button")
        << QPoint(3, 2) << QStringLiteral("Memo1") << QStringLiteral("Button3");
}

// The grid keeps its current cell when the focus moves on to a button, but
// the focus is the button's: no cell says it has the focus until the focus
// is back in the grid.
void ScreenReaderTest::noCellIsFocusedWhileAButtonHasTheFocus() {
    QFETCH(QPoint, cell);
    QFETCH(QString, from);
    QFETCH(QString, button);
    PasteAt(1, 1, kPlaces);
    ClickCell(cell.x(), cell.y());
    QAccessibleInterface* current = Table()->cellAt(cell.y() - 1, cell.x() - 1);
    QVERIFY(current->state().focused);
    QWidget* typedIn = &Grid();
    if (!from.isEmpty()) {
        typedIn = &Child<QWidget>(from);
        Click(typedIn);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), typedIn, window_test::kSettleMs);
    }
    QTest::keyClick(typedIn, Qt::Key_Tab);
    auto* reached = &Child<QPushButton>(button);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), reached, window_test::kSettleMs);
    QCOMPARE(Grid().CurrentCell().column, cell.x());
    QCOMPARE(Grid().CurrentCell().row, cell.y());
    QVERIFY(QAccessible::queryAccessibleInterface(reached)->state().focused);
    QCOMPARE(Matrix()->focusChild(), nullptr);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QAccessible::State state = Table()->cellAt(row, column)->state();
            const QString where = QStringLiteral("row %1, column %2").arg(row).arg(column);
            QVERIFY2(!state.focused, qPrintable(where));
            QVERIFY2(state.focusable, qPrintable(where));
        }
    }
    // Clicked again, the cell has the focus again.
    ClickCell(cell.x(), cell.y());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    QVERIFY(current->state().focused);
    QCOMPARE(Matrix()->focusChild(), current);
}

// Mouse review asks for the accessible object under the pointer.
void ScreenReaderTest::pointerFindsTheCellUnderIt() {
    PasteAt(1, 1, kPlaces);
    QAccessibleInterface* matrix = Matrix();
    QVERIFY(matrix != nullptr);
    for (int row = 0; row <= 4; ++row) {
        for (int column = 0; column <= 4; ++column) {
            const QPoint pointer = Grid().viewport()->mapToGlobal(CellRect(column, row).center());
            QAccessibleInterface* found = matrix->childAt(pointer.x(), pointer.y());
            const QString where = QStringLiteral("grid cell %1, %2").arg(column).arg(row);
            if (row == 0 || column == 0) {
                // The fixed row and column are no cells of the table.
                QVERIFY2(found == nullptr, qPrintable(where));
                continue;
            }
            QVERIFY2(found != nullptr, qPrintable(where));
            QCOMPARE(found->text(QAccessible::Name), Place(row, column));
            QVERIFY2(found->rect().contains(pointer), qPrintable(where));
        }
    }
}

void ScreenReaderTest::selectedRowsAndColumnsAreWholeOnes_data() {
    // The selection from one data cell to another, as (column, row) of the
    // grid; the rows and columns of the table (from 0) that are selected.
    QTest::addColumn<QPoint>("first");
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QList<int>>("columns");
    QTest::addRow("first three cells of a row")
        << QPoint(1, 2) << QPoint(3, 2) << QList<int>{} << QList<int>{};
    QTest::addRow("last three cells of a row")
        << QPoint(2, 2) << QPoint(4, 2) << QList<int>{} << QList<int>{};
    QTest::addRow("a whole row") << QPoint(1, 2) << QPoint(4, 2) << QList<int>{1} << QList<int>{};
    QTest::addRow("first three cells of a column")
        << QPoint(3, 1) << QPoint(3, 3) << QList<int>{} << QList<int>{};
    QTest::addRow("last three cells of a column")
        << QPoint(3, 2) << QPoint(3, 4) << QList<int>{} << QList<int>{};
    QTest::addRow("a whole column")
        << QPoint(3, 1) << QPoint(3, 4) << QList<int>{} << QList<int>{2};
    QTest::addRow("three whole rows")
        << QPoint(1, 4) << QPoint(4, 2) << QList<int>{1, 2, 3} << QList<int>{};
    QTest::addRow("the whole matrix")
        << QPoint(4, 4) << QPoint(1, 1) << QList<int>{0, 1, 2, 3} << QList<int>{0, 1, 2, 3};
}

void ScreenReaderTest::selectedRowsAndColumnsAreWholeOnes() {
    QFETCH(QPoint, first);
    QFETCH(QPoint, last);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, columns);
    SelectCells(first, last);
    QAccessibleTableInterface* table = Table();
    QVERIFY(table != nullptr);
    const QRect block(QPoint(std::min(first.x(), last.x()), std::min(first.y(), last.y())),
                      QPoint(std::max(first.x(), last.x()), std::max(first.y(), last.y())));
    QCOMPARE(table->selectedCellCount(), block.width() * block.height());
    QCOMPARE(table->selectedRows(), rows);
    QCOMPARE(table->selectedColumns(), columns);
    QCOMPARE(table->selectedRowCount(), rows.size());
    QCOMPARE(table->selectedColumnCount(), columns.size());
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(table->isRowSelected(k), rows.contains(k));
        QCOMPARE(table->isColumnSelected(k), columns.contains(k));
    }
    // Each selected cell says so itself.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QCOMPARE(cell->tableCellInterface()->isSelected(), block.contains(column + 1, row + 1));
        }
    }
}

WINDOW_TEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"
