#pragma once

#include "engine/RowsAndColumns.h"

namespace engine {

// What shows the worksheet's cells, told of each change so that it reads the
// changed cells again; the texts stay the worksheet's.
class MatrixObserver {
public:
    virtual ~MatrixObserver() = default;

    // The text of a data cell changed.
    virtual void CellChanged(GridCell cell) = 0;
    // The grid's column and row counts changed; any cell may have. The cells
    // a command then writes are reported one by one as ever.
    virtual void SizeChanged() = 0;
};

}  // namespace engine
