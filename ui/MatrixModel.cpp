/*
 * Presents a worksheet to Qt's views as an editable table and keeps the texts it has converted to
 * QString. Reads go through Shown, which fills a cache on first use; edits go to the worksheet,
 * and its observer calls clear the cached texts and signal the view. Since setData may run on
 * every keystroke, it only notes the edited cell, and EndEdit has to follow so that the typed text
 * is read and the worksheet's edit closed.
 */
#include "ui/MatrixModel.h"

#include <utility>

#include "engine/PasteReader.h"
#include "ui/FormTexts.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

// A GridCell takes the column first, where a model index takes the row first.
engine::GridCell CellOf(const QModelIndex& index) { return {index.column(), index.row()}; }

bool IsDataIndex(const QModelIndex& index) {
    return index.isValid() && !engine::IsHeaderCell(CellOf(index));
}

}  // namespace

MatrixModel::MatrixModel(engine::Worksheet& worksheet, QObject* parent)
    : QAbstractTableModel(parent), worksheet_(worksheet) {
    shown_.resize(static_cast<std::size_t>(worksheet_.ColumnCount() * worksheet_.RowCount()));
    chosen_[0] = worksheet_.FirstRow();
    chosen_[1] = worksheet_.SecondRow();
    worksheet_.AddObserver(*this);
}

MatrixModel::~MatrixModel() { worksheet_.RemoveObserver(*this); }

int MatrixModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : worksheet_.RowCount();
}

int MatrixModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : worksheet_.ColumnCount();
}

QVariant MatrixModel::data(const QModelIndex& index, int role) const {
    if (!IsDataIndex(index)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Shown(CellOf(index));
        case kChosenRowRole:
            return index.row() == chosen_[0] || index.row() == chosen_[1];
        case Qt::AccessibleDescriptionRole:
            return ToQString(text::kCellDescription).arg(index.row()).arg(index.column());
        default:
            return {};
    }
}

Qt::ItemFlags MatrixModel::flags(const QModelIndex& index) const {
    if (!IsDataIndex(index)) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool MatrixModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !IsDataIndex(index) || !checkIndex(index)) return false;
    const engine::GridCell cell = CellOf(index);
    const QString text = value.toString();
    // Unchanged text counts as success but reaches neither the worksheet nor edited_, so it gives
    // EndEdit nothing to read.
    if (text == Shown(cell)) return true;
    worksheet_.SetCell(cell, ToUtf8(text));
    edited_ = cell;
    return true;
}

void MatrixModel::EndEdit() {
    ReadTypedCell();
    worksheet_.EndCellEdit();
}

// Taking the cell out of edited_ first means that a second EndEdit without a new edit reads
// nothing.
void MatrixModel::ReadTypedCell() {
    // The typed text is read once, as the edit ends, so that "1/" on the way
    // to "1/2" stays as typed; what is written is part of the same step.
    if (const std::optional<engine::GridCell> cell = std::exchange(edited_, std::nullopt)) {
        const std::string typed = worksheet_.Cell(*cell);
        const engine::TypedCell read = engine::ReadTypedCell(typed, worksheet_.Separator());
        if (read.text != typed) worksheet_.SetCell(*cell, read.text);
        if (read.converted || read.refused) {
            emit TypedCellRead(*cell, ToQString(typed), ToQString(read.text), read.refused);
        }
    }
}

void MatrixModel::CellChanged(engine::GridCell cell) {
    if (cell.column < 0 || cell.row < 0 || cell.column >= worksheet_.ColumnCount() ||
        cell.row >= worksheet_.RowCount()) {
        return;
    }
    // The cached text has to go before the signal, as a view may read the cell again while
    // handling it.
    shown_[At(cell)].reset();
    const QModelIndex changed = index(cell.row, cell.column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void MatrixModel::SizeChanged() {
    // The worksheet has its new size already; nothing reads the model between
    // the two calls.
    beginResetModel();
    // Every entry is dropped, not just resized: At depends on the column count, so old texts would
    // turn up under other cells.
    shown_.assign(static_cast<std::size_t>(worksheet_.ColumnCount() * worksheet_.RowCount()),
                  std::nullopt);
    endResetModel();
}

void MatrixModel::RowsChanged() {
    const engine::RowNumber before[2] = {chosen_[0], chosen_[1]};
    chosen_[0] = worksheet_.FirstRow();
    chosen_[1] = worksheet_.SecondRow();
    const int lastColumn = columnCount() - 1;
    if (lastColumn < 1) return;
    for (int row = 1; row < rowCount(); ++row) {
        const bool was = row == before[0] || row == before[1];
        const bool is = row == chosen_[0] || row == chosen_[1];
        // Only rows that gain or lose the mark are signalled: from rows 1 and 2 to 2 and 3, rows 1
        // and 3 are; a mere swap signals none.
        if (was != is) emit dataChanged(index(row, 1), index(row, lastColumn), {kChosenRowRole});
    }
}

// The reference points into the cache, so it must not be kept across a change to the cell or the
// size.
const QString& MatrixModel::Shown(engine::GridCell cell) const {
    std::optional<QString>& shown = shown_[At(cell)];
    if (!shown) shown = ToQString(worksheet_.Cell(cell));
    return *shown;
}

// Row by row, fixed cells included: with 5 columns, row 2, column 3 is entry 2 * 5 + 3 = 13.
std::size_t MatrixModel::At(engine::GridCell cell) const {
    return static_cast<std::size_t>(cell.row * worksheet_.ColumnCount() + cell.column);
}

}  // namespace ui
