#pragma once

// The engine's view of the window: thin adapters from its interfaces to the
// widgets. Texts cross as UTF-8.

#include <QLineEdit>
#include <QPlainTextEdit>

#include "engine/MatrixCells.h"
#include "engine/Pane.h"
#include "engine/Worksheet.h"
#include "ui/MatrixGrid.h"
#include "ui/Utf8Text.h"

namespace ui {

// A pane written into a plain text edit. Its line breaks ("\r\n") become the
// document's block breaks. Appended text is held back and goes into the
// document in one piece at Flush(), so the document is laid out once per
// command rather than once per append.
class PlainTextPane final : public engine::Pane {
public:
    explicit PlainTextPane(QPlainTextEdit& edit) : edit_(edit) {}

    void Clear() override;
    void AppendText(std::string_view text) override;

    // Writes what was appended since the last flush, caret behind it.
    void Flush();

protected:
    bool LastLineEmpty() const override;

private:
    QPlainTextEdit& edit_;
    std::string pending_;
};

// The grid as the view of the worksheet's cells: the worksheet writes every
// change into it, and a text typed or written into the grid goes to the
// worksheet through Take.
class GridCells final : public engine::MatrixCells {
public:
    explicit GridCells(MatrixGrid& grid) : grid_(grid) {}

    // Hands the grid's text of `cell` to `worksheet`, unless it is the
    // worksheet's own write coming back; true when it did.
    bool Take(engine::Worksheet& worksheet, engine::GridCell cell);

    std::string Cell(engine::GridCell cell) const override;
    void SetCell(engine::GridCell cell, std::string_view text) override;
    int ColumnCount() const override { return grid_.columnCount(); }
    int RowCount() const override { return grid_.rowCount(); }
    void SetSize(int columns, int rows) override { grid_.SetDimensions(columns, rows); }

private:
    MatrixGrid& grid_;
    bool writing_ = false;  // the worksheet writes into the grid
    bool taking_ = false;   // the grid's text goes to the worksheet
};

class LineEditOrderField final : public engine::OrderField {
public:
    explicit LineEditOrderField(const QLineEdit& edit) : edit_(edit) {}
    std::string Text() const override { return ToUtf8(edit_.text()); }

private:
    const QLineEdit& edit_;
};

}  // namespace ui
