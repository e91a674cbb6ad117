// The Laplace expansion along two chosen rows, written out step by step.
//
// The arithmetic is exact: cells, minors, complements, their products and the
// total are exact decimal values, rounded only where they are written as
// text. The panes show each minor and complement rounded to 15 significant
// digits, but its exact value goes on to the product and the total, so the
// answer is the true determinant, rounded once where it is written.

#include "engine/LaplaceExpansion.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/NumberText.h"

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

// A text the run reads as a number, and the grid cell it was taken from.
struct TextAt {
    std::string_view text;
    GridCell cell;
};

// The cells of one complement row outside the current pair, in column order:
// a row of the 2 x 2 table the complement is computed from.
struct ComplementCells {
    std::array<std::string, 2> texts;
    std::array<GridCell, 2> cells;

    TextAt operator[](std::size_t k) const { return {texts[k], cells[k]}; }
};

// One run of the expansion. It keeps what it reads and writes in `solution`
// as it goes: the pairs there are the run's record, which the later steps
// read back.
class ExpansionRun {
public:
    ExpansionRun(const ExpansionParts& parts, const DecimalSeparator& separator, Solution& solution)
        : parts_(parts), separator_(separator), solution_(solution) {}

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
    Decimal CrossDifference(TextAt a, TextAt d, TextAt b, TextAt c) const;
    // left * right, parsed left first.
    Decimal ProductOf(TextAt left, TextAt right) const;
    // A cell's value; a text that is no number fails naming its cell.
    Decimal CellValue(TextAt cell) const;

    // By design: the order is read afresh from the order field for every loop
    // over rows or columns, never kept; pinned by
    // `Expansion.ReadsTheOrderForEveryLoop`.
    int Order() const { return parts_.order.Order(); }
    // Without a copy: nothing writes a cell while the run reads them, and a
    // cell may hold megabytes.
    const std::string& CellText(int column, int row) const {
        return parts_.cells.Text({column, row});
    }
    Decimal Value(std::string_view text) const { return ParseNumber(text, separator_); }
    std::string Text(const Decimal& value) const { return FormatNumber(value, separator_); }

    const ExpansionParts& parts_;
    const DecimalSeparator& separator_;
    Solution& solution_;
    // The rows that are not chosen: the first and the last of them.
    RowNumber firstComplementRow_ = 0;
    RowNumber secondComplementRow_ = 0;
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

Decimal ExpansionRun::CellValue(TextAt cell) const {
    try {
        return Value(cell.text);
    } catch (EngineError& error) {
        // The message names the text; the window also wants the cell.
        error.SetCell(cell.cell);
        throw;
    }
}

Decimal ExpansionRun::ProductOf(TextAt left, TextAt right) const {
    // Separate statements: the order of evaluation of arguments is unspecified.
    const Decimal leftValue = CellValue(left);
    const Decimal rightValue = CellValue(right);
    return Product(leftValue, rightValue);
}

Decimal ExpansionRun::CrossDifference(TextAt a, TextAt d, TextAt b, TextAt c) const {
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
            const std::string& topLeft = CellText(i, r1);
            const std::string& topRight = CellText(j, r1);
            const std::string& bottomLeft = CellText(i, r2);
            const std::string& bottomRight = CellText(j, r2);
            pane.AppendText(Concat({topLeft, " | "}));
            pane.AppendText(Concat({topRight, " | "}));

            Decimal minorValue = CrossDifference({topLeft, {i, r1}}, {bottomRight, {j, r2}},
                                                 {topRight, {j, r1}}, {bottomLeft, {i, r2}});
            const std::string minor = Text(minorValue);
            SolutionPair& step = solution_.pairs.emplace_back();
            step.columns = {i, j};
            step.minorCells = {topLeft, topRight, bottomLeft, bottomRight};
            step.minor = minor;
            step.minorValue = std::move(minorValue);

            pane.AddLine(Concat({"|          |=", topLeft, "*", bottomRight, "-", topRight, "*",
                                 bottomLeft, " = ", minor}));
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
    firstComplementRow_ = kNoRowYet;
    const int order = Order();
    for (int k = 1; k <= order; ++k) {
        if (k == r1 || k == r2) continue;
        if (firstComplementRow_ == kNoRowYet) firstComplementRow_ = static_cast<RowNumber>(k);
        secondComplementRow_ = static_cast<RowNumber>(k);
    }
}

void ExpansionRun::TakeComplementCells(int row, ColumnPair pair, ComplementCells& cells) {
    const int order = Order();
    std::size_t t = 0;
    for (int k = 1; k <= order; ++k) {
        if (k == pair.first || k == pair.second) continue;
        std::string text = CellText(k, row);
        parts_.complements.AppendText(Concat({text, " | "}));
        cells.cells.at(t) = {k, row};
        cells.texts.at(t++) = std::move(text);
    }
}

void ExpansionRun::WriteComplements(int r1, int r2) {
    Pane& pane = parts_.complements;
    // Empty at the start of the run, then overwritten pair by pair.
    ComplementCells upper;
    ComplementCells lower;
    for (SolutionPair& step : solution_.pairs) {
        const ColumnPair pair = step.columns;
        TakeComplementCells(firstComplementRow_, pair, upper);
        pane.AddLine("");
        TakeComplementCells(secondComplementRow_, pair, lower);

        const int exponent = SignExponent(r1, r2, pair);
        pane.AddLine(
            Concat({"(-1)^ ", IntegerText(r1), "+ ", IntegerText(r2), "+ ", IntegerText(pair.first),
                    "+ ", IntegerText(pair.second), "= ", IntegerText(exponent)}));
        const bool negative = IsNegativeSign(exponent);
        pane.AppendText(negative ? " => ---" : " => +++");

        const std::string_view e11 = upper.texts[0];
        const std::string_view e12 = upper.texts[1];
        const std::string_view e21 = lower.texts[0];
        const std::string_view e22 = lower.texts[1];
        Decimal cofactorValue = CrossDifference(upper[0], lower[1], upper[1], lower[0]);
        std::string cofactor = Text(cofactorValue);
        // The pane's sign is applied to the formatted text, the exact value's
        // to the exact value; both give the same digits.
        if (negative) {
            cofactor = Text(-Value(cofactor));
            cofactorValue = -cofactorValue;
            pane.AddLine("-(");
        } else {
            pane.AddLine("(");
        }
        pane.AppendText(Concat({e11, "*", e22, "-", e12, "*", e21, ")= ", cofactor}));
        step.complementCells = {upper.texts[0], upper.texts[1], lower.texts[0], lower.texts[1]};
        step.signExponent = exponent;
        step.complement = std::move(cofactor);
        step.complementValue = std::move(cofactorValue);
        pane.AddLine("");
        pane.AddLine("");
    }
}

void ExpansionRun::WriteTotal() {
    Pane& pane = parts_.answer;
    Decimal total;
    const std::size_t count = solution_.pairs.size();
    for (std::size_t p = 0; p < count; ++p) {
        SolutionPair& step = solution_.pairs[p];
        // The pane shows the minor's and the complement's texts, and the
        // product of their exact values.
        step.productValue = Product(step.minorValue, step.complementValue);
        step.product = Text(step.productValue);
        pane.AppendText(Concat({step.minor, "*", step.complement, "(", step.product, ") "}));
        if (p + 1 < count) pane.AppendText(" + ");
        total = AddToTotal(total, step.productValue);
    }
    solution_.total = Text(total);
    solution_.totalValue = std::move(total);
    pane.AddLine(Concat({"= ", solution_.total}));
}

}  // namespace

void ExpandAlongRows(const ExpansionParts& parts, const DecimalSeparator& separator, int r1, int r2,
                     Solution& solution) {
    ExpansionRun run(parts, separator, solution);
    run.TakeCells();
    run.WriteMinors(r1, r2);
    run.FindComplementRows(r1, r2);
    run.WriteComplements(r1, r2);
    run.WriteTotal();
}

}  // namespace engine
