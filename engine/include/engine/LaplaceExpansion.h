#pragma once

#include "engine/CellTable.h"
#include "engine/DecimalSeparator.h"
#include "engine/OrderField.h"
#include "engine/Pane.h"
#include "engine/Solution.h"

namespace engine {

// What one run of the expansion reads and writes.
struct ExpansionParts {
    const CellTable& cells;
    const OrderField& order;
    Pane& minors;
    Pane& complements;
    Pane& answer;
};

// The Laplace expansion along rows r1 < r2 (r1 is 0, the header row, when
// only one row is chosen), written out step by step into the three panes,
// which the caller has cleared: the minors of every column pair, the
// complements of the two rows not chosen with their signs, the products and
// their sum. It records in `solution` the cells it read and every number it
// wrote. The first text that is no number, or the first overflow, throws
// EngineError and leaves what was written so far in the panes.
void ExpandAlongRows(const ExpansionParts& parts, const DecimalSeparator& separator, int r1, int r2,
                     Solution& solution);

}  // namespace engine
