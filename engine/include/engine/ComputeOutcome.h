#pragma once

#include <optional>

#include "engine/EngineError.h"
#include "engine/RowsAndColumns.h"

namespace engine {

// What one press of "Вычислить" did, as Worksheet::Compute found it.
struct ComputeOutcome {
    enum class Kind {
        // The panes hold the whole expansion; LastSolution has it.
        Computed,
        // No row chosen: nothing ran, the panes and the solution stay.
        NoRows,
        // One row chosen: the run read the header row above the matrix as
        // the other and failed at its empty cell.
        OneRow,
        // Both slots hold the same row: refused before the panes changed.
        SameRowTwice,
        // A row below the matrix chosen: the run failed at a cell it lacks.
        RowWithoutCells,
        // A data cell that is no number: the run failed there.
        FailedAtCell,
        // Any other failure at a step of the run (an overflow).
        Failed,
    };

    Kind kind = Kind::NoRows;
    // The failure, which the error box shows: all but Computed and NoRows.
    std::optional<EngineError> error;
    // The cell the run failed at: OneRow, RowWithoutCells, FailedAtCell.
    GridCell cell;
    // The matrix's last row.
    int lastRow = 0;

    // The run wrote the panes afresh, whole or up to the step that failed.
    bool WrotePanes() const noexcept { return kind != Kind::NoRows && kind != Kind::SameRowTwice; }
};

// What a run that stopped at `error` did, on a matrix whose last data cell
// is `last`: where it stopped tells a row or a cell the run lacked from a
// step that failed (an overflow).
ComputeOutcome FailedRun(const EngineError& error, GridCell last);

}  // namespace engine
