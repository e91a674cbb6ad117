#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A row of the matrix: 1..8 names a grid row, 0 stands for no row.
using RowNumber = std::uint8_t;

// The two columns a < b of one 2 x 2 minor.
struct ColumnPair {
    int first = 0;
    int second = 0;
    friend bool operator==(const ColumnPair&, const ColumnPair&) = default;
};

// What the expansion keeps between runs. The tables are indexed from 1 (entry 0
// is unused); a run overwrites entries 1..PairCount and leaves the rest as an
// earlier run left them.
struct ExpansionState {
    static constexpr std::size_t kTableEntries = 64;

    int PairCount = 0;
    std::vector<ColumnPair> PairTable = std::vector<ColumnPair>(kTableEntries + 1);
    // The formatted minor and algebraic complement (sign included) of each pair;
    // later steps compute with these texts, not with the unrounded values.
    std::vector<std::string> MinorTexts = std::vector<std::string>(kTableEntries + 1);
    std::vector<std::string> CofactorTexts = std::vector<std::string>(kTableEntries + 1);
    // The rows that are not chosen: the first and the last of them.
    RowNumber FirstComplementRow = 0;
    RowNumber SecondComplementRow = 0;
};

}  // namespace engine
