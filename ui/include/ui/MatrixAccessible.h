#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <functional>

#include "engine/RowsAndColumns.h"

namespace ui {

class MatrixGrid;

// The matrix as a screen reader reads it: a table of the 4 x 4 data cells
// only, whose row and column headers name the matrix's rows and columns 1-4.
// The grid's fixed row and column, which stand in for those headers on
// screen, add no cells of their own. Qt's own table would report all 5 x 5
// grid cells, with header numbers one off from the matrix's.
class MatrixAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit MatrixAccessible(MatrixGrid& grid);
    ~MatrixAccessible() override;

    // The interface for the grid: makes Qt ask this class, once per program.
    static void Install();
    // A data cell's index among the table's children; -1 for a fixed cell.
    static int ChildIndex(const MatrixGrid& grid, engine::GridCell cell);

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // QAccessibleTableInterface, in the matrix's rows and columns from 0.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override;
    int rowCount() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    // A header cell of the matrix: row header `index` or column header `index`.
    QAccessibleInterface* Header(Qt::Orientation orientation, int index) const;
    MatrixGrid& Grid() const;

private:
    // Interfaces handed out, kept until the table goes: a screen reader
    // holds on to them by their ids.
    QAccessibleInterface* Kept(int key, const std::function<QAccessibleInterface*()>& make) const;
    mutable QHash<int, QAccessible::Id> kept_;
};

}  // namespace ui
