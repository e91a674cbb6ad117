#pragma once

// The rows of a parameterised test table carry a `name` that says what the
// row shows, in CamelCase. GoogleTest takes it as the row's test name
// (Suite/Table.Check/Name rather than .../0) and shows it when a check of the
// row fails:
//
//   using named_rows::PrintTo;  // in the namespace of the row type
//   INSTANTIATE_TEST_SUITE_P(Shapes, ParseNumberAccepts, ::testing::Values(...),
//                            named_rows::RowName);

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace named_rows {

template <typename Row>
concept Named = requires(const Row& row) {
    std::string_view(row.name);
};

// The row's test name, for any table whose rows are named.
struct RowNameOfAnyTable {
    template <Named Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return std::string(std::string_view(info.param.name));
    }
};
inline constexpr RowNameOfAnyTable RowName;

// How a failing check shows its row: by name, not as bytes.
template <Named Row>
void PrintTo(const Row& row, std::ostream* os) {
    *os << std::string_view(row.name);
}

}  // namespace named_rows
