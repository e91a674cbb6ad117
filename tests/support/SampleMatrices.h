#pragma once

// Matrices that more than one test lays out or compiles, cells in row order.

#include <array>

namespace sample_matrices {

// Decimals of up to 15 significant digits beside short ones: their products
// run to the scientific form, and a solution's lines grow long.
inline constexpr std::array<const char*, 16> kLongDecimals = {"-1234567.89012345",
                                                              "9876543.21098765",
                                                              "-0.123456789012345",
                                                              "55555.5555555555",
                                                              "-12.5",
                                                              "3.25",
                                                              "-99.99",
                                                              "0.5",
                                                              "7654321.12345678",
                                                              "-8.875",
                                                              "1234.5",
                                                              "-0.25",
                                                              "-3.5",
                                                              "6.75",
                                                              "-1000.001",
                                                              "42.42"};

}  // namespace sample_matrices
