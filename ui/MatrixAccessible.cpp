/*
 * Presents the matrix grid to screen readers as a table whose cells and headers are made when
 * first asked for. Qt calls MatrixFactory for a grid and gets a MatrixAccessible, whose lookups by
 * index, screen point, focus or selection lead to cellAt, while headers come from Header. Both go
 * through Kept, which registers a new part with Qt and remembers its id in kept_ until the table
 * is destroyed. Two ways of counting meet here: the grid's lines include the fixed row and column,
 * the table's start at 0 after them, and GridLine and MatrixLine convert between the two.
 */
#include "ui/MatrixAccessible.h"

#include <QPointer>
#include <QWindow>

#include "ui/MatrixGrid.h"

namespace ui {
namespace {

// What a screen reader calls the matrix's row or column `index` (from 0):
// its number in the matrix, from 1, which is its row or column in the grid.
QString Numbered(int index) { return QString::number(engine::GridLine(index)); }

// Gives the visible piece of a cell in screen coordinates. A cell scrolled out of the viewport
// gives an empty rectangle, which the cell's state reports as invisible; one partly in view is
// clipped.
QRect OnScreen(const MatrixGrid& grid, const QModelIndex& index) {
    const QRect cell = grid.visualRect(index).intersected(grid.viewport()->rect());
    if (cell.isEmpty()) return {};
    return QRect(grid.viewport()->mapToGlobal(cell.topLeft()), cell.size());
}

// A part of the matrix's table with no children and no object of its own: a
// cell or a header, which the table hands out and the grid owns.
class MatrixPartAccessible : public QAccessibleInterface {
public:
    // The grid is held by a QPointer, which turns null when the grid is destroyed. A part may
    // still be asked about after that, so its methods test the pointer.
    explicit MatrixPartAccessible(MatrixGrid& grid) : grid_(&grid) {}

    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return grid_ != nullptr ? grid_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        // The parent is looked up through the grid and not stored. Qt keeps one interface per
        // object, so the result can be compared with the table's own pointer, as indexOfChild
        // does.
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    QPointer<MatrixGrid> grid_;
};

// One data cell of the matrix, at its grid cell; the table interface counts
// its row and column from 0 without the fixed ones.
class MatrixCellAccessible final : public MatrixPartAccessible,
                                   public QAccessibleTableCellInterface {
public:
    MatrixCellAccessible(MatrixGrid& grid, GridCell cell)
        : MatrixPartAccessible(grid), cell_(cell) {}

    // The grid can shrink while this interface is still registered, so the cell's place is
    // compared with the present size on each call.
    bool isValid() const override {
        return grid_ != nullptr && cell_.row < grid_->rowCount() &&
               cell_.column < grid_->columnCount();
    }

    QString text(QAccessible::Text type) const override {
        if (!isValid()) return {};
        switch (type) {
            case QAccessible::Name:
                // The cell's content serves as its name, and any further words come from the
                // model's accessible description. Other kinds of text are empty.
                return grid_->CellText(cell_);
            case QAccessible::Description:
                return Index().data(Qt::AccessibleDescriptionRole).toString();
            default:
                return {};
        }
    }
    QRect rect() const override { return isValid() ? OnScreen(*grid_, Index()) : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            // A cell that is gone reports just this flag; the questions below need a place in the
            // grid.
            state.invalid = true;
            return state;
        }
        state.focusable = true;
        state.selectable = true;
        state.editable = true;
        state.multiSelectable = true;
        state.selected = isSelected();
        state.focused = grid_->hasFocus() && grid_->currentIndex() == Index();
        state.invisible = rect().isEmpty();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface) {
            // The cast matters under multiple inheritance: the caller turns the void pointer
            // straight back into a table cell interface, so it has to point at that base and not
            // at the start of the object.
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && grid_->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        // A cell's column is named by the header above it, hence the horizontal orientation with
        // the column's index; the row's header is the vertical one.
        return HeaderOf(Qt::Horizontal, columnIndex());
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return HeaderOf(Qt::Vertical, rowIndex());
    }
    int columnIndex() const override { return engine::MatrixLine(cell_.column); }
    int rowIndex() const override { return engine::MatrixLine(cell_.row); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex Index() const { return grid_->IndexOf(cell_); }
    QList<QAccessibleInterface*> HeaderOf(Qt::Orientation orientation, int index) const {
        // The parent may be null or not a matrix table, and then the cell reports no headers.
        auto* matrix = dynamic_cast<MatrixAccessible*>(parent());
        if (matrix == nullptr) return {};
        return {matrix->Header(orientation, index)};
    }

    GridCell cell_;
};

// A row or column header: the grid's fixed cell beside the row or above the
// column, named by the matrix's row or column number.
class MatrixHeaderAccessible final : public MatrixPartAccessible {
public:
    MatrixHeaderAccessible(MatrixGrid& grid, Qt::Orientation orientation, int index)
        : MatrixPartAccessible(grid), orientation_(orientation), index_(index) {}

    bool isValid() const override { return grid_ != nullptr; }
    QString text(QAccessible::Text type) const override {
        return type == QAccessible::Name ? Numbered(index_) : QString();
    }
    QRect rect() const override {
        if (grid_ == nullptr) return {};
        // The fixed cell above the column, or before the row.
        const int line = engine::GridLine(index_);
        // A GridCell is written column first. The header of matrix column 2 is at grid column 3,
        // row 0, and that of matrix row 2 is at column 0, row 3.
        const QModelIndex fixed =
            orientation_ == Qt::Horizontal ? grid_->IndexOf({line, 0}) : grid_->IndexOf({0, line});
        return OnScreen(*grid_, fixed);
    }
    QAccessible::Role role() const override {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override { return {}; }

private:
    Qt::Orientation orientation_;
    int index_;
};

// Qt asks its installed factories in turn, so null for other objects lets another factory answer.
QAccessibleInterface* MatrixFactory(const QString& /*className*/, QObject* object) {
    if (auto* grid = qobject_cast<MatrixGrid*>(object)) return new MatrixAccessible(*grid);
    return nullptr;
}

}  // namespace

MatrixAccessible::MatrixAccessible(MatrixGrid& grid)
    : QAccessibleWidget(&grid, QAccessible::Table) {}

// The parts have no QObject whose end would make Qt drop them, so the table deletes those it
// registered. Deleting by id also takes them out of Qt's own register.
MatrixAccessible::~MatrixAccessible() {
    for (const QAccessible::Id id : std::as_const(kept_))
        QAccessible::deleteAccessibleInterface(id);
}

void MatrixAccessible::Install() {
    // A static local is initialised once, so repeated calls to Install add the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(&MatrixFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Numbers the data cells row by row, without the fixed lines. In a grid of 4 columns, one of them
// fixed, the cell at column 2, row 3 is child (3 - 1) * 3 + (2 - 1) = 7. Fixed cells and places
// outside the grid give -1, for which child returns null, so callers can pass the result on
// untested.
int MatrixAccessible::ChildIndex(const MatrixGrid& grid, GridCell cell) {
    const auto [column, row] = cell;
    if (engine::IsHeaderCell(cell) || column >= grid.columnCount() || row >= grid.rowCount()) {
        return -1;
    }
    return engine::MatrixLine(row) * engine::MatrixLine(grid.columnCount()) +
           engine::MatrixLine(column);
}

MatrixGrid& MatrixAccessible::Grid() const { return *static_cast<MatrixGrid*>(widget()); }

void* MatrixAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Returns the part stored under key, calling make just when there is none yet. Ids are stored and
// not pointers, and Qt is asked for the interface behind the id. The table stays responsible for
// what it registers here and frees it in the destructor.
QAccessibleInterface* MatrixAccessible::Kept(
    int key, const std::function<QAccessibleInterface*()>& make) const {
    const auto found = kept_.constFind(key);
    if (found != kept_.constEnd()) return QAccessible::accessibleInterface(found.value());
    QAccessibleInterface* made = make();
    kept_.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

// Counts data cells alone: headers are reached through Header and are not children by index.
int MatrixAccessible::childCount() const { return rowCount() * columnCount(); }

QAccessibleInterface* MatrixAccessible::child(int index) const {
    // Also guards the division below: with no columns childCount is 0, so no index gets past. With
    // 3 columns, index 7 is row 2, column 1.
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columnCount(), index % columnCount());
}

int MatrixAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // A header fails this cast and gets -1, in keeping with childCount; so does a cell that
    // belongs to another table.
    const auto* cell = dynamic_cast<const MatrixCellAccessible*>(child);
    if (cell == nullptr || cell->parent() != this) return -1;
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* MatrixAccessible::childAt(int x, int y) const {
    const MatrixGrid& grid = Grid();
    // The point comes in screen coordinates, while indexAt expects those of the viewport. A point
    // over a fixed cell finds a valid index, but ChildIndex turns it into -1 and the answer is
    // null.
    const QModelIndex index = grid.indexAt(grid.viewport()->mapFromGlobal(QPoint(x, y)));
    if (!index.isValid()) return nullptr;
    return child(ChildIndex(grid, MatrixGrid::CellOf(index)));
}

QAccessibleInterface* MatrixAccessible::focusChild() const {
    const MatrixGrid& grid = Grid();
    if (!grid.hasFocus()) return nullptr;
    // The current cell is the focused child, but just while the grid itself has the focus.
    return child(ChildIndex(grid, grid.CurrentCell()));
}

QAccessibleInterface* MatrixAccessible::cellAt(int row, int column) const {
    // A place outside the matrix gives null, and no interface is made for it.
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
    const int key = row * columnCount() + column;
    return Kept(key, [this, row, column] {
        return new MatrixCellAccessible(Grid(), engine::GridCellAt(row, column));
    });
}

QAccessibleInterface* MatrixAccessible::Header(Qt::Orientation orientation, int index) const {
    const int count = orientation == Qt::Horizontal ? columnCount() : rowCount();
    if (index < 0 || index >= count) return nullptr;
    // Keys past every cell's.
    const int key = -1 - (orientation == Qt::Horizontal ? 0 : 1) - 2 * index;
    return Kept(key, [this, orientation, index] {
        return new MatrixHeaderAccessible(Grid(), orientation, index);
    });
}

int MatrixAccessible::columnCount() const {
    // In a grid without even its fixed column the conversion would fall below 0, which would upset
    // the products and bounds built on this count.
    return std::max(engine::MatrixLine(Grid().columnCount()), 0);
}

int MatrixAccessible::rowCount() const {
    return std::max(engine::MatrixLine(Grid().rowCount()), 0);
}

QString MatrixAccessible::columnDescription(int column) const { return Numbered(column); }

QString MatrixAccessible::rowDescription(int row) const { return Numbered(row); }

QList<QAccessibleInterface*> MatrixAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const MatrixGrid& grid = Grid();
    for (const QModelIndex& index : grid.selectionModel()->selectedIndexes()) {
        // A selected fixed cell has no child and is left out of the list.
        if (QAccessibleInterface* cell = child(ChildIndex(grid, MatrixGrid::CellOf(index)))) {
            cells << cell;
        }
    }
    return cells;
}

// Builds the full list to count it, so the answer agrees with selectedCells, at the price of
// making interfaces for selected cells not met before.
int MatrixAccessible::selectedCellCount() const { return static_cast<int>(selectedCells().size()); }

bool MatrixAccessible::isColumnSelected(int column) const {
    // A column without rows counts as not selected; the loop alone would find no unselected cell
    // in it and say true.
    if (column < 0 || column >= columnCount() || rowCount() == 0) return false;
    for (int row = 0; row < rowCount(); ++row) {
        if (!Grid().selectionModel()->isSelected(Grid().IndexOf(engine::GridCellAt(row, column)))) {
            return false;
        }
    }
    return true;
}

bool MatrixAccessible::isRowSelected(int row) const {
    // The same rule for a row without columns.
    if (row < 0 || row >= rowCount() || columnCount() == 0) return false;
    for (int column = 0; column < columnCount(); ++column) {
        if (!Grid().selectionModel()->isSelected(Grid().IndexOf(engine::GridCellAt(row, column)))) {
            return false;
        }
    }
    return true;
}

QList<int> MatrixAccessible::selectedColumns() const {
    QList<int> columns;
    // Asks about the columns one by one, so with everything selected it visits each cell of the
    // matrix; an unselected cell ends its column's check early.
    for (int column = 0; column < columnCount(); ++column) {
        if (isColumnSelected(column)) columns << column;
    }
    return columns;
}

QList<int> MatrixAccessible::selectedRows() const {
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isRowSelected(row)) rows << row;
    }
    return rows;
}

}  // namespace ui
