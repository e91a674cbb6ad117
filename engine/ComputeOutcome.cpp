/*
 * Classifies a failed run by where the error's cell lies, if it has one; the kind stays Failed
 * when no case fits, though the cell is still recorded.
 */
#include "engine/ComputeOutcome.h"

namespace engine {

ComputeOutcome FailedRun(const EngineError& error, GridCell last) {
    using Kind = ComputeOutcome::Kind;
    ComputeOutcome outcome;
    outcome.kind = Kind::Failed;
    outcome.error = error;
    outcome.lastRow = last.row;
    if (const std::optional<GridCell>& cell = error.Cell()) {
        outcome.cell = *cell;
        if (cell->row == 0) {
            outcome.kind = Kind::OneRow;
        } else if (cell->row > last.row) {
            // With last.row 3, a cell in row 4 ends here.
            outcome.kind = Kind::RowWithoutCells;
        } else if (!IsHeaderCell(*cell) && cell->column <= last.column) {
            outcome.kind = Kind::FailedAtCell;
        }
    }
    return outcome;
}

}  // namespace engine
