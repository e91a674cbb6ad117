// The Laplace expansion along two chosen rows, written out step by step.
//
// Every minor and complement is formatted at once and only its text is kept;
// later steps parse that text again. So each one enters the total rounded to
// 15 significant digits, exactly as the panes show it. Apart from that the
// arithmetic is exact: cells, products, differences and the total are exact
// decimal values, rounded only where they are written as text.

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/RecordingPane.h"
#include "engine/Solution.h"
#include "engine/Worksheet.h"

namespace engine {
namespace {

// A product or a difference overflows beyond the extended range, the running
// total beyond the double range; each is exact otherwise.
Decimal Product(const Decimal& left, const Decimal& right) {
    Decimal product = left * right;
    if (product.BeyondExtendedRange()) throw OverflowError();
    return product;
}

Decimal Difference(const Decimal& left, const Decimal& right) {
    Decimal difference = left - right;
    if (difference.BeyondExtendedRange()) throw OverflowError();
    return difference;
}

Decimal AddToTotal(const Decimal& total, const Decimal& product) {
    Decimal sum = total + product;
    if (sum.BeyondDoubleRange()) throw OverflowError();
    return sum;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    std::string text;
    text.reserve(size);
    for (std::string_view part : parts) text.append(part);
    return text;
}

// The cells of one complement row outside the current pair, in column order:
// a row of the 2 x 2 table the complement is computed from.
using ComplementCells = std::array<std::string, 2>;

// One run of the expansion over the worksheet's parts. It keeps what it reads
// and writes in `solution` as it goes.
class ExpansionRun {
public:
    ExpansionRun(const WorksheetParts& parts, const DecimalSeparator& separator,
                 ExpansionState& state, Solution& solution)
        : parts_(parts), separator_(separator), state_(state), solution_(solution) {}

    void TakeCells();

    void WriteMinors(int r1, int r2);
    void FindComplementRows(int r1, int r2);
    void WriteComplements(int r1, int r2);
    void WriteTotal();

private:
    // Appends the cells of `row` outside `pair` to the complements pane and
    // keeps them in `cells`.
    void TakeComplementCells(int row, ColumnPair pair, ComplementCells& cells);

    // a * d - b * c. The texts are parsed in the order a, d, b, c and the first
    // product is formed before b is read, so the first bad text or overflow
    // decides the message.
    Decimal CrossDifference(std::string_view a, std::string_view d, std::string_view b,
                            std::string_view c) const;
    // left * right, parsed left first.
    Decimal ProductOf(std::string_view left, std::string_view right) const;

    // The order is read afresh for every loop over rows or columns.
    int Order() const { return ParseInteger(parts_.order.Text()); }
    std::string CellText(int column, int row) const { return parts_.cells.Cell(column, row); }
    Decimal Value(std::string_view text) const { return ParseNumber(text, separator_); }
    std::string Text(const Decimal& value) const { return FormatNumber(value, separator_); }

    const WorksheetParts& parts_;
    const DecimalSeparator& separator_;
    ExpansionState& state_;
    Solution& solution_;
};

void ExpansionRun::TakeCells() {
    const int rows = Order();
    solution_.cells.resize(static_cast<std::size_t>(rows));
    for (int row = 1; row <= rows; ++row) {
        const int columns = Order();
        for (int column = 1; column <= columns; ++column)
            solution_.cells[row - 1].push_back(CellText(column, row));
    }
}

Decimal ExpansionRun::ProductOf(std::string_view left, std::string_view right) const {
    // Separate statements: the order of evaluation of arguments is unspecified.
    const Decimal leftValue = Value(left);
    const Decimal rightValue = Value(right);
    return Product(leftValue, rightValue);
}

Decimal ExpansionRun::CrossDifference(std::string_view a, std::string_view d, std::string_view b,
                                      std::string_view c) const {
    const Decimal leading = ProductOf(a, d);
    const Decimal trailing = ProductOf(b, c);
    return Difference(leading, trailing);
}

void ExpansionRun::WriteMinors(int r1, int r2) {
    Pane& pane = parts_.minors;
    const int order = Order();
    for (int i = 1; i <= order; ++i) {
        const int columns = Order();
        for (int j = i + 1; j <= columns; ++j) {
            const int p = ++state_.PairCount;
            state_.PairTable.at(p) = {i, j};

            const std::string topLeft = CellText(i, r1);
            const std::string topRight = CellText(j, r1);
            const std::string bottomLeft = CellText(i, r2);
            const std::string bottomRight = CellText(j, r2);
            pane.AppendText(Concat({topLeft, " | "}));
            pane.AppendText(Concat({topRight, " | "}));

            state_.MinorTexts[p] =
                Text(CrossDifference(topLeft, bottomRight, topRight, bottomLeft));
            SolutionPair& step = solution_.pairs.emplace_back();
            step.columns = {i, j};
            step.minorCells = {topLeft, topRight, bottomLeft, bottomRight};
            step.minor = state_.MinorTexts[p];

            pane.AddLine(Concat({"|          |=", topLeft, "*", bottomRight, "-", topRight, "*",
                                 bottomLeft, " = ", state_.MinorTexts[p]}));
            pane.AddLine("");
            pane.AppendText(Concat({bottomLeft, " | "}));
            pane.AppendText(Concat({bottomRight, " | "}));
            pane.AddLine("");
            pane.AddLine("");
        }
    }
}

void ExpansionRun::FindComplementRows(int r1, int r2) {
    // By design: 99, a row number no grid of this program has, marks that the
    // search has met no complement row yet; the first row met stays first and
    // the last becomes second. Pinned by
    // `Expansion.OuterRowsLeaveTheMiddleRowsAsComplements`.
    constexpr RowNumber kNoRowYet = 99;
    state_.FirstComplementRow = kNoRowYet;
    const int order = Order();
    for (int k = 1; k <= order; ++k) {
        if (k == r1 || k == r2) continue;
        if (state_.FirstComplementRow == kNoRowYet)
            state_.FirstComplementRow = static_cast<RowNumber>(k);
        state_.SecondComplementRow = static_cast<RowNumber>(k);
    }
}

void ExpansionRun::TakeComplementCells(int row, ColumnPair pair, ComplementCells& cells) {
    const int order = Order();
    std::size_t t = 0;
    for (int k = 1; k <= order; ++k) {
        if (k == pair.first || k == pair.second) continue;
        std::string text = CellText(k, row);
        parts_.complements.AppendText(Concat({text, " | "}));
        cells.at(t++) = std::move(text);
    }
}

void ExpansionRun::WriteComplements(int r1, int r2) {
    Pane& pane = parts_.complements;
    // Empty at the start of the run, then overwritten pair by pair.
    ComplementCells upper;
    ComplementCells lower;
    for (int p = 1; p <= state_.PairCount; ++p) {
        const ColumnPair pair = state_.PairTable[p];
        TakeComplementCells(state_.FirstComplementRow, pair, upper);
        pane.AddLine("");
        TakeComplementCells(state_.SecondComplementRow, pair, lower);

        const int exponent = SignExponent(r1, r2, pair);
        pane.AddLine(
            Concat({"(-1)^ ", IntegerText(r1), "+ ", IntegerText(r2), "+ ", IntegerText(pair.first),
                    "+ ", IntegerText(pair.second), "= ", IntegerText(exponent)}));
        const bool negative = IsNegativeSign(exponent);
        pane.AppendText(negative ? " => ---" : " => +++");

        const std::string_view e11 = upper[0];
        const std::string_view e12 = upper[1];
        const std::string_view e21 = lower[0];
        const std::string_view e22 = lower[1];
        std::string& cofactor = state_.CofactorTexts[p];
        cofactor = Text(CrossDifference(e11, e22, e12, e21));
        // The sign is applied to the formatted value: the complement is rounded
        // to its 15 digits before it is negated.
        if (negative) {
            cofactor = Text(-Value(cofactor));
            pane.AddLine("-(");
        } else {
            pane.AddLine("(");
        }
        pane.AppendText(Concat({e11, "*", e22, "-", e12, "*", e21, ")= ", cofactor}));
        SolutionPair& step = solution_.pairs.at(static_cast<std::size_t>(p - 1));
        step.complementCells = {upper[0], upper[1], lower[0], lower[1]};
        step.signExponent = exponent;
        step.complement = cofactor;
        pane.AddLine("");
        pane.AddLine("");
    }
}

void ExpansionRun::WriteTotal() {
    Pane& pane = parts_.answer;
    Decimal total;
    for (int p = 1; p <= state_.PairCount; ++p) {
        const std::string& minor = state_.MinorTexts[p];
        const std::string& cofactor = state_.CofactorTexts[p];
        // One product serves the pane and the total: the texts parse the same
        // both times, so a second reading could not fail where the first did not.
        const Decimal product = ProductOf(minor, cofactor);
        std::string& productText = solution_.pairs.at(static_cast<std::size_t>(p - 1)).product;
        productText = Text(product);
        pane.AppendText(Concat({minor, "*", cofactor, "(", productText, ") "}));
        if (p < state_.PairCount) pane.AppendText(" + ");
        total = AddToTotal(total, product);
    }
    solution_.total = Text(total);
    pane.AddLine(Concat({"= ", solution_.total}));
}

}  // namespace

void Worksheet::Compute() {
    if (firstRow_ == 0 && secondRow_ == 0) return;
    // A run that fails leaves no solution behind.
    solution_.reset();
    if (firstRow_ == secondRow_) throw SameRowTwiceError();
    if (firstRow_ > secondRow_) std::swap(firstRow_, secondRow_);
    const int r1 = firstRow_;
    const int r2 = secondRow_;

    parts_.minors.Clear();
    parts_.complements.Clear();
    parts_.answer.Clear();
    expansion_.PairCount = 0;

    Solution solution;
    solution.firstRow = firstRow_;
    solution.secondRow = secondRow_;
    RecordingPane minors(parts_.minors, solution.minorsPane);
    RecordingPane complements(parts_.complements, solution.complementsPane);
    RecordingPane answer(parts_.answer, solution.answerPane);
    const WorksheetParts recorded{parts_.cells, parts_.order, minors, complements, answer};

    ExpansionRun run(recorded, separator_, expansion_, solution);
    run.TakeCells();
    run.WriteMinors(r1, r2);
    run.FindComplementRows(r1, r2);
    run.WriteComplements(r1, r2);
    run.WriteTotal();
    solution_ = std::move(solution);
}

}  // namespace engine
