#pragma once

// A worksheet on parts held in memory, as engine tests, window tests and the
// fuzzers wire it.

#include <array>
#include <string>
#include <utility>

#include "MemoryMatrix.h"
#include "MemoryPane.h"
#include "engine/RandomDigits.h"
#include "engine/Worksheet.h"

namespace engine {

// The worksheet, the grid watching it with the order field, and its three
// panes, all held in memory: what the window's grid and panes show after the
// same commands. The
// worksheet holds its parts by reference, so this stays where it was made.
struct MemoryWorksheet {
    using Rows = std::array<std::array<std::string, 4>, 4>;

    explicit MemoryWorksheet(SeedSource seed = MonotonicClockSeed)
        : worksheet(
              {.order = matrix, .minors = minors, .complements = complements, .answer = answer},
              std::move(seed)) {
        worksheet.AddObserver(matrix);
        matrix.Watch(worksheet);
    }
    MemoryWorksheet(const MemoryWorksheet&) = delete;
    MemoryWorksheet& operator=(const MemoryWorksheet&) = delete;

    // Writes the 4 x 4 data cells, row by row.
    void SetMatrix(const Rows& rows) {
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) {
                worksheet.SetCell({column, row}, rows[row - 1][column - 1]);
            }
        }
    }

    MemoryMatrix matrix;
    MemoryPane minors;       // the 2 x 2 minors with their arithmetic
    MemoryPane complements;  // the algebraic complements with their signs
    MemoryPane answer;       // the sum of products and the determinant
    Worksheet worksheet;
};

}  // namespace engine
