#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "engine/RowsAndColumns.h"
#include "engine/Worksheet.h"
#include "engine/WorksheetObserver.h"

namespace ui {

// The worksheet's cells as the grid's model: every text it shows is read
// from the worksheet and every edit is written there; the model holds no text
// of its own but the converted text of a cell while the worksheet leaves that
// cell as it is. Row 0 and column 0 are the fixed header cells, which take
// neither the focus nor a selection nor an edit. A data cell in a chosen row
// says so in kChosenRowRole, which the grid paints. Indices are Qt's (row,
// column); MatrixGrid::IndexOf and CellOf cross to the window's GridCell.
class MatrixModel final : public QAbstractTableModel, public engine::WorksheetObserver {
    Q_OBJECT

public:
    // A data cell's row is one of the two chosen: true, else false.
    static constexpr int kChosenRowRole = Qt::UserRole + 1;

    // Watches `worksheet` until destroyed; the worksheet must outlive it.
    explicit MatrixModel(engine::Worksheet& worksheet, QObject* parent = nullptr);
    ~MatrixModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // A keystroke of the open cell edit: the text goes to the worksheet.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The open cell edit ends: what was typed is one step of the history.
    void EndEdit();
    // The editor closed: its cell's text is read as a typed cell is
    // (engine::ReadTypedCell), once; EndEdit does it too.
    void ReadTypedCell();

    void CellChanged(engine::GridCell cell) override;
    void SizeChanged() override;
    // The rows whose cells are chosen or no longer are change.
    void RowsChanged() override;

signals:
    // As the edit of `cell` ended, its typed text was read as the engine
    // reads a typed cell: a fraction or power written as its number
    // (`converted`), or kept as typed though it has none (`refused`).
    void TypedCellRead(engine::GridCell cell, const QString& typed, const QString& written,
                       bool refused);

private:
    // The cell's text as the grid shows it, converted once per change.
    const QString& Shown(engine::GridCell cell) const;
    std::size_t At(engine::GridCell cell) const;

    engine::Worksheet& worksheet_;
    // The cell the open edit writes, read when the edit ends.
    std::optional<engine::GridCell> edited_;
    // The chosen rows the grid shows, 0 for none.
    engine::RowNumber chosen_[2] = {0, 0};
    mutable std::vector<std::optional<QString>> shown_;  // row by row
};

}  // namespace ui
