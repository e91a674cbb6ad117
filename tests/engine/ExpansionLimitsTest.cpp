// The range limits as a run of the expansion meets them: a minor just beyond
// the extended range, a total just beyond the double range, a product just
// below the normal range, each with the significands held in place that the
// cells give.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "NamedRows.h"
#include "WorksheetFixture.h"

namespace engine {
namespace {

using named_rows::PrintTo;

struct LimitRunCase {
    const char* name;
    // The diagonal of a matrix of zeros; rows 1 and 2 are chosen, so the first
    // minor is d1 * d2 and its complement d3 * d4.
    std::array<std::string, 4> diagonal;
    std::string message;  // "" when the run succeeds
    std::string minors;   // how the minors pane begins
    std::string answer;   // the whole answer pane
};

class ExpansionLimits : public WorksheetFixture,
                        public ::testing::WithParamInterface<LimitRunCase> {};

TEST_P(ExpansionLimits, OverflowOrWriteAsTheExactValueSays) {
    const LimitRunCase& c = GetParam();
    Rows rows;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            rows[row][column] = row == column ? c.diagonal[row] : "0";
    }
    SetMatrix(rows);
    worksheet.RowSelect(1);
    worksheet.RowSelect(2);
    EXPECT_EQ(ComputeMessage(), c.message);
    EXPECT_TRUE(minors.Text().starts_with(c.minors)) << minors.Text().substr(0, 200);
    EXPECT_EQ(answer.Text(), c.answer);
}

// Six products of zero save the first: the answer pane of a run whose first
// product is `first` and whose total is `total`.
std::string AnswerWithFirstProduct(const std::string& first, const std::string& total) {
    std::string text = first;
    for (int p = 2; p <= 6; ++p) text += "  + 0*0(0)";
    return Lines({text + " ", "= " + total});
}

INSTANTIATE_TEST_SUITE_P(
    RangeLimits, ExpansionLimits,
    ::testing::Values(
        // 1.6E19 * 10^4914, a significand of 20 digits held in place.
        LimitRunCase{"MinorJustBeyondTheExtendedRangeOverflows",
                     {"4000000000E2457", "4000000000E2457", "0", "0"},
                     "Floating point overflow",
                     "4000000000E2457 | 0 | ",
                     ""},
        LimitRunCase{"MinorJustInsideTheExtendedRangeIsWritten",
                     {"1090000000E2457", "1090000000E2457", "0", "0"},
                     "",
                     "1090000000E2457 | 0 | \r\n|          |=1090000000E2457*1090000000E2457-0*0 "
                     "= 1.1881E4932",
                     AnswerWithFirstProduct("1.1881E4932*0(0)", "0")},
        // 1799999998658697796 * 10^290: nineteen digits.
        LimitRunCase{"TotalOfNineteenDigitsJustBeyondTheDoubleRangeOverflows",
                     {"1341640786E145", "1", "1341640786E145", "1"},
                     "Floating point overflow",
                     "1341640786E145 | 0 | ",
                     "1.341640786E154*1.341640786E154(1.7999999986587E308)  + "},
        // 17999999998987831969 * 10^289: twenty digits.
        LimitRunCase{"TotalOfTwentyDigitsJustBeyondTheDoubleRangeOverflows",
                     {"4242640687E144", "1", "4242640687E145", "1"},
                     "Floating point overflow",
                     "4242640687E144 | 0 | ",
                     "4.242640687E153*4.242640687E154(1.79999999989878E308)  + "},
        LimitRunCase{"TotalJustInsideTheDoubleRangeIsWritten",
                     {"1340000000E145", "1", "1340000000E145", "1"},
                     "",
                     "1340000000E145 | 0 | ",
                     AnswerWithFirstProduct("1.34E154*1.34E154(1.7956E308)", "1.7956E308")},
        LimitRunCase{"MinorJustBelowTheNormalRangeIsWrittenZero",
                     {"3E-4932", "1", "1", "1"},
                     "",
                     "3E-4932 | 0 | \r\n|          |=3E-4932*1-0*0 = 0\r\n",
                     AnswerWithFirstProduct("0*1(0)", "0")},
        LimitRunCase{"MinorJustInsideTheNormalRangeIsWritten",
                     {"4E-4932", "1", "1", "1"},
                     "",
                     "4E-4932 | 0 | \r\n|          |=4E-4932*1-0*0 = 4E-4932\r\n",
                     AnswerWithFirstProduct("4E-4932*1(4E-4932)", "4E-4932")}),
    named_rows::RowName);

}  // namespace
}  // namespace engine
