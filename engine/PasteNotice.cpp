#include "engine/PasteNotice.h"

#include <algorithm>

namespace engine {

PasteNotice DescribePaste(const CellBlock& block, GridCell at, GridCell last) {
    const auto [column, row] = at;
    const auto [lastColumn, lastRow] = last;
    PasteNotice notice;
    if (block.empty() || column < 1 || row < 1 || column > lastColumn || row > lastRow) {
        return notice;
    }
    notice.rows = static_cast<int>(block.size());
    notice.shortest = static_cast<int>(block.front().size());
    for (const std::vector<std::string>& cells : block) {
        notice.columns = std::max(notice.columns, static_cast<int>(cells.size()));
        notice.shortest = std::min(notice.shortest, static_cast<int>(cells.size()));
    }
    notice.placedRows = std::min(notice.rows, lastRow - row + 1);
    notice.placedColumns = std::min(notice.columns, lastColumn - column + 1);
    for (int r = 0; r < notice.placedRows; ++r) {
        const int placed = std::min(static_cast<int>(block[static_cast<std::size_t>(r)].size()),
                                    notice.placedColumns);
        if (placed < notice.placedColumns) notice.ragged = true;
    }

    const bool atFirstCell = column == 1 && row == 1;
    const bool coversGrid = notice.placedRows == lastRow && notice.placedColumns == lastColumn;
    const bool smallMatrix = atFirstCell && notice.rows >= 2 && notice.columns >= 2 && !coversGrid;
    notice.othersKept = notice.ragged || (atFirstCell && !coversGrid);
    notice.shown = notice.Clipped() || notice.ragged || smallMatrix;
    return notice;
}

bool SaysReading(const PasteReading& reading) {
    return reading.formatDropped || reading.digitsRead || !reading.fractions.empty() ||
           !reading.powers.empty() || !reading.refused.empty() || reading.wordLines > 0 ||
           reading.commasSeparate || reading.fromTable;
}

PasteNotice DescribePaste(const PasteReading& reading, GridCell at, GridCell last) {
    PasteNotice notice = DescribePaste(reading.cells, at, last);
    if (notice.rows == 0) return notice;  // nothing pasted, or outside the data cells
    notice.read = reading;
    notice.read.cells.clear();
    notice.read.numbers = false;
    if (SaysReading(notice.read)) notice.shown = true;
    return notice;
}

}  // namespace engine
