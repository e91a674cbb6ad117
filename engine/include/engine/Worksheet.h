#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CellBlock.h"
#include "engine/CellTable.h"
#include "engine/ComputeOutcome.h"
#include "engine/DecimalSeparator.h"
#include "engine/OrderField.h"
#include "engine/Pane.h"
#include "engine/PastePlan.h"
#include "engine/RandomDigits.h"
#include "engine/RowsAndColumns.h"
#include "engine/Solution.h"
#include "engine/WorksheetHistory.h"
#include "engine/WorksheetNotices.h"
#include "engine/WorksheetObserver.h"
#include "engine/WorksheetState.h"

namespace engine {

// The window's parts the worksheet works on.
struct WorksheetParts {
    OrderField& order;
    Pane& minors;       // the 2 x 2 minors with their arithmetic
    Pane& complements;  // the algebraic complements with their signs
    Pane& answer;       // the sum of products minor x complement
};

// Everything the user works on: the matrix, whose cell texts it owns, the two
// chosen rows and the three panes, with every command that changes them, and
// the undo history of the cells and rows. Each row press, clear, random fill
// and paste is a step of the history; the texts written by SetCell are the
// keystrokes of the open cell edit. It asks nothing of the
// window: the window reads what it shows here, and its observers are told of
// every change a command made (WorksheetObserver): each cell and size as it
// is written, the rows, the history's state, the solution and the notices
// once, as the command ends.
class Worksheet {
public:
    explicit Worksheet(const WorksheetParts& parts, SeedSource seed = MonotonicClockSeed);

    // From now on tells `observer` of every change, until it is removed; the
    // observers are told in the order they were added.
    void AddObserver(WorksheetObserver& observer);
    void RemoveObserver(WorksheetObserver& observer);

    // Sets every data cell to "0"; no step.
    void InitializeWorksheet();
    // Fills the first empty row slot with `row`; when both are taken, empties
    // both instead.
    void RowSelect(RowNumber row);
    // Every data cell "0", minors and complements emptied (the answer stays),
    // no row chosen, no solution.
    void ClearWorksheet();
    // Every data cell a random digit 0..8, from a fresh seed.
    void RandomFill();
    // Resizes the grid to the order in the order field, then clears; no step.
    void OrderChanged();
    // Reads a pasted clipboard, its plain text and the texts of its HTML
    // tables (ReadClipboard, with the worksheet's decimal separator), plans
    // it at the data cell `at` of the grid as it is (PlanPaste) and writes
    // the plan's cells: one step; the selection and the panes stay as they
    // are. Returns the plan, whose notice and border offer the window shows.
    PastePlan Paste(std::string_view plain, const std::vector<std::string>& tables, GridCell at);
    // The same for cells already read: `block` from `at` on, clipped to the
    // data area.
    PastePlan PasteBlock(GridCell at, const CellBlock& block);
    // The data cells of `range`, clipped to the data area.
    CellBlock CopyBlock(CellRange range) const;
    // Makes a 3 x 3 matrix in the first cells the 4 x 4 one of the same
    // determinant: 1 in row 4, column 4, and 0 elsewhere in row and column 4
    // (expanded along row 4, it gives back the 3 x 3 determinant). One step;
    // the other cells, the rows and the panes stay.
    void UnitBorder();
    // The Laplace expansion along the chosen rows, written out into the panes,
    // and what happened. It stops at the first bad cell or overflow, leaving
    // everything written so far in place, and returns the failure; it throws
    // no EngineError. A run that writes the panes makes the answer current.
    ComputeOutcome Compute();
    // Says the hint of a run's outcome on the answer's notice line, anew even
    // in the same words (the window says it once the error box is closed);
    // nothing for an outcome without one.
    void SayHint(const ComputeOutcome& outcome);
    // A paste's notice is said, for the cells and rows as they are now: it
    // shows until they change.
    void SayPasteNotice();
    // What the notice lines say.
    const WorksheetNotices& Notices() const noexcept { return notices_; }

    // The data cells' texts and the row slots, as an undo step keeps them.
    WorksheetState State() const;
    // Puts back the cells and the rows of `state`; no step.
    void Restore(const WorksheetState& state);
    // The cell's text exactly as stored; empty for a fixed cell and outside
    // the grid.
    const std::string& Cell(GridCell cell) const noexcept { return cells_.Text(cell); }
    // Writes a data cell's text, as typed or put there by the window: a
    // keystroke of the open cell edit. A fixed cell or one outside the grid
    // stays empty.
    void SetCell(GridCell cell, std::string_view text);
    // The open cell edit ends: it is one step if it changed something, and
    // what is written next starts another.
    void EndCellEdit();

    // Take the last step back, or do the next undone one again, ending the
    // open edit first; false when there is no such step.
    bool Undo();
    bool Redo();
    const WorksheetHistory& History() const noexcept { return history_; }
    // Forgets every step and the open edit.
    void ForgetHistory();
    // Column and row counts of the grid, the fixed ones included.
    int ColumnCount() const noexcept { return cells_.ColumnCount(); }
    int RowCount() const noexcept { return cells_.RowCount(); }
    // The grid's last data cell, at its bottom right.
    GridCell LastDataCell() const noexcept { return {ColumnCount() - 1, RowCount() - 1}; }

    RowNumber FirstRow() const noexcept { return firstRow_; }
    RowNumber SecondRow() const noexcept { return secondRow_; }
    // What the last successful Compute used and found; none before the first,
    // after a failed one and after ClearWorksheet.
    const Solution* LastSolution() const noexcept { return solution_ ? &*solution_ : nullptr; }

    void SetDecimalSeparator(const DecimalSeparator& separator) { separator_ = separator; }
    const DecimalSeparator& Separator() const noexcept { return separator_; }

    // The order of the matrix, read from the order field.
    int Order() const;

private:
    // What the observers are told of as a command ends, when it changed.
    struct Seen {
        RowNumber firstRow = 0;
        RowNumber secondRow = 0;
        bool canUndo = false;
        bool canRedo = false;
        std::uint64_t solution = 0;
        WorksheetNotices::Said notices;
    };
    // One command from the observers' side: what they were last told of is
    // noted as the outermost command starts, and what changed is told as it
    // ends, also when it throws.
    class Announcement;

    Seen Now() const;
    void Announce(const Seen& before);
    // Runs `command` as one step of the history, also when it throws.
    template <typename Command>
    void Step(Command command);
    // Writes a data cell's text and tells the observers; no step.
    void Write(GridCell cell, std::string_view text);
    // Writes the plan's cells: one step.
    void Apply(const PastePlan& plan);
    void SetRows(RowNumber first, RowNumber second);
    void DropSolution();
    void SetDataCellsToZero();
    void Clear();

    WorksheetParts parts_;
    std::vector<WorksheetObserver*> observers_;
    int commands_ = 0;  // how deep in commands
    // The order's data cells and the fixed row and column.
    CellTable cells_{kOrder + 1, kOrder + 1};
    SeedSource seed_;
    RandomDigits random_;
    DecimalSeparator separator_;
    RowNumber firstRow_ = 0;
    RowNumber secondRow_ = 0;
    std::optional<Solution> solution_;
    std::uint64_t solutionCount_ = 0;  // each solution and each loss of one
    WorksheetHistory history_;
    WorksheetNotices notices_;
};

}  // namespace engine
