#pragma once

#include <cstdint>

namespace engine {

// A row of the matrix: 1..8 names a grid row, 0 stands for no row.
using RowNumber = std::uint8_t;

// The two columns a < b of one 2 x 2 minor.
struct ColumnPair {
    int first = 0;
    int second = 0;
    friend bool operator==(const ColumnPair&, const ColumnPair&) = default;
};

}  // namespace engine
