#pragma once

#include <QColor>
#include <QTableView>
#include <functional>

#include "engine/RowsAndColumns.h"

namespace ui {

// A cell of the grid as the window and the engine name it: column, then row,
// both from 0, where row 0 and column 0 are the fixed header cells.
using engine::CellRange;
using engine::GridCell;

// The matrix: a view of text cells whose row 0 and column 0 are fixed header
// cells, over a MatrixModel that reads and writes the worksheet's cells. Data
// cells are edited in place by typing; an edited cell's text goes to the
// model on every keystroke, so a command run while the editor is open sees
// what has been typed so far, and the editor's close ends the model's open
// edit. The cells are drawn by a handler of the form, from what the model
// says of them.
class MatrixGrid : public QTableView {
    Q_OBJECT

public:
    // One cell as the model shows it: its text and whether its row is
    // chosen; `focused` is true for the current cell while the grid has the
    // keyboard focus.
    struct CellLook {
        GridCell cell;
        QString text;
        bool chosen = false;
        bool focused = false;
    };
    // Draws one cell after the grid's default drawing of it.
    using DrawCellHandler =
        std::function<void(QPainter& painter, const CellLook& look, const QRect& rect)>;

    static constexpr int kCellWidth = 64;
    static constexpr int kCellHeight = 24;
    static constexpr int kGridLine = 1;
    static constexpr int kBorder = 2;

    explicit MatrixGrid(QWidget* parent = nullptr);

    void SetDrawCellHandler(DrawCellHandler handler) { drawCell_ = std::move(handler); }
    void DrawCell(QPainter& painter, const CellLook& look, const QRect& rect) const;

    // The one crossing between the (column, row) of the window's code and
    // Qt's (row, column): every cell the grid, its accessible table and the
    // form hand to Qt or take from it goes through these two.
    QModelIndex IndexOf(GridCell cell) const { return model()->index(cell.row, cell.column); }
    static GridCell CellOf(const QModelIndex& index) { return {index.column(), index.row()}; }

    GridCell CurrentCell() const { return CellOf(currentIndex()); }

    // Text of the cell; empty outside the grid.
    QString CellText(GridCell cell) const;

    // Column and row counts of the model, the fixed ones included.
    int columnCount() const { return model()->columnCount(); }
    int rowCount() const { return model()->rowCount(); }

    // The cells that Copy takes: the selection, or the current cell when
    // nothing is selected.
    CellRange SelectedBlock() const;
    // Where a paste begins: the top-left data cell of the selection, as in a
    // spreadsheet, or the current cell when nothing is selected.
    GridCell PasteCell() const;

    // Ends the edit in `editor` with what was typed, selects the edited cell
    // alone and asks for a paste there: a block of cells pasted into the
    // cell editor goes into the cells, not into the one cell's text.
    void PasteBlockFromEditor(QWidget* editor);

    // The colour of the text in the cell editor; cells are always drawn black.
    QColor EditorTextColour() const { return editorTextColour_; }
    void SetEditorTextColour(const QColor& colour) { editorTextColour_ = colour; }

signals:
    // Ctrl+C and Ctrl+V on the grid itself; inside an open cell editor they
    // stay the editor's, but for a paste of more than one cell.
    void CopyRequested();
    void PasteRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tell a screen reader which cell of the matrix became current or
    // selected, numbered as its table numbers them (data cells only).
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    DrawCellHandler drawCell_;
    QColor editorTextColour_ = Qt::black;
};

}  // namespace ui
