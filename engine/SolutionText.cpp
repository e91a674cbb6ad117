/*
 * Renders a worked solution as plain text, running once from the title and the matrix down to the
 * closing determinant line. A Solution is first turned into a SolutionModel, and all the rendering
 * reads that model, so wording, rounding and bracket choices are settled before a character is
 * written here. Small helpers return one number, one factor, one determinant line or one sign
 * power as a string, and the main function joins them pair by pair. Nothing is kept between calls.
 */
#include "engine/SolutionText.h"

#include <string_view>

#include "engine/NumberText.h"

namespace engine {
namespace {

// The typographic minus written for signs, differences and exponents; an exponent's text carries
// an ASCII "-", which Number replaces with this one.
constexpr std::string_view kMinus = "\u2212";

// Builds the text from left to right: sign, mantissa, then the power. Mantissa 1.5 with exponent
// -20 and a negative sign gives −1.5·10^−20; when PowerOfTen() holds, the mantissa and its dot are
// left out and 10^ follows the sign directly.
std::string Number(const ShownNumber& number) {
    std::string text;
    if (number.Negative()) text.append(kMinus);
    if (number.sign == ShownNumber::Sign::kPlus) text.append("+");
    if (number.exponent.empty()) return text.append(number.mantissa);
    if (!number.PowerOfTen()) text.append(number.mantissa).append("\u00b7");
    text.append("10^");
    // front() needs a non-empty exponent, which the early return above ensures.
    if (number.exponent.front() == '-')
        return text.append(kMinus).append(number.exponent.substr(1));
    return text.append(number.exponent);
}

// The brackets go around the sign as well, so a product reads 2·(−4) and not 2·−4.
std::string Factor(const ShownNumber& number) {
    return number.Bracketed() ? "(" + Number(number) + ")" : Number(number);
}

// The blanks belong to the relation, so callers add none around it.
std::string_view Relation(bool exact) { return exact ? " = " : " \u2248 "; }

// "12|13": the rows above, the columns below in the textbooks.
std::string Indices(const SolutionModel& model, const ShownPair& pair) {
    // The numbers run together without a separator, which stays readable only while each row and
    // column number is a single digit.
    return IntegerText(model.firstRow) + IntegerText(model.secondRow) + "|" +
           IntegerText(pair.columns.first) + IntegerText(pair.columns.second);
}

// "|1 2; 5 6| = 1·6 − 2·5 = −4".
std::string ArrayLine(const ShownArray& array) {
    // The cells lie row by row, so the main diagonal is c[0] and c[3], and the product taken away
    // is c[1] times c[2].
    const auto& c = array.cells;
    std::string text =
        "|" + Number(c[0]) + " " + Number(c[1]) + "; " + Number(c[2]) + " " + Number(c[3]) + "| = ";
    text.append(Factor(c[0])).append("\u00b7").append(Factor(c[3]));
    text.append(" ").append(kMinus).append(" ");
    text.append(Factor(c[1])).append("\u00b7").append(Factor(c[2]));
    return text.append(Relation(array.value.exact)).append(Number(array.value));
}

// The exponent stays an unevaluated sum: rows 1, 2 and columns 1, 3 give (−1)^(1+2+1+3).
std::string SignText(const SolutionModel& model, const ShownPair& pair) {
    return "(" + std::string(kMinus) + "1)^(" + IntegerText(model.firstRow) + "+" +
           IntegerText(model.secondRow) + "+" + IntegerText(pair.columns.first) + "+" +
           IntegerText(pair.columns.second) + ")";
}

}  // namespace

std::string SolutionText(const SolutionModel& model) {
    std::string text;
    text.append(model.words.title).append("\n\n").append(model.words.matrix).append("\n");
    for (const std::vector<ShownNumber>& row : model.cells) {
        // The tab goes before each cell but the first, so no row ends in one.
        for (std::size_t column = 0; column < row.size(); ++column)
            text.append(column > 0 ? "\t" : "").append(Number(row[column]));
        text.append("\n");
    }
    text.append("\n").append(model.rowsSentence).append("\n");
    if (!model.reasonSentence.empty()) text.append(model.reasonSentence).append("\n");
    // The general formula is fixed text apart from the heading, the order as the upper bound, and
    // the minus sign.
    text.append(model.words.theorem)
        .append(" \u0394 = \u03a3_(1 \u2264 j\u2081 < j\u2082 \u2264 ")
        .append(IntegerText(kOrder))
        .append(
            ") "
            "M(i\u2081i\u2082|j\u2081j\u2082)\u00b7A(i\u2081i\u2082|j\u2081j\u2082), "
            "A(i\u2081i\u2082|j\u2081j\u2082) = (")
        .append(kMinus)
        .append(
            "1)^(i\u2081+i\u2082+j\u2081+j\u2082)\u00b7M\u2032(i\u2081i\u2082|j\u2081j\u2082).\n");
    text.append("M\u2032 \u2014 ").append(model.complementWords).append("\n");
    // Each pair gets a heading and four lines, M, M′, A and M·A, each using values shown in the
    // lines above it.
    for (const ShownPair& pair : model.pairs) {
        const std::string indices = Indices(model, pair);
        text.append("\n").append(model.words.columns).append(" ");
        text.append(PairWords(pair.columns.first, pair.columns.second, model.words.andWord))
            .append(":\n");
        text.append("M(").append(indices).append(") = ").append(ArrayLine(pair.minor)).append("\n");
        text.append("M\u2032(").append(indices).append(") = ");
        text.append(ArrayLine(pair.complementMinor)).append("\n");
        text.append("A(").append(indices).append(") = ").append(SignText(model, pair));
        text.append("\u00b7M\u2032(").append(indices).append(")");
        // −(M′) only when M′ is negative: −(4) is simply −4.
        if (pair.negative && pair.complementMinor.value.Negative()) {
            text.append(" = ").append(kMinus).append("(");
            text.append(Number(pair.complementMinor.value)).append(")");
        }
        text.append(Relation(pair.complement.exact)).append(Number(pair.complement)).append("\n");
        text.append("M(").append(indices).append(")\u00b7A(").append(indices).append(") = ");
        text.append(Factor(pair.minor.value)).append("\u00b7").append(Factor(pair.complement));
        // Exactness is asked of the whole pair here, not of the product's own flag.
        text.append(Relation(ProductShownExactly(pair))).append(Number(pair.product)).append("\n");
    }
    text.append("\n").append(model.words.sum).append(": \u0394 = ");
    for (std::size_t p = 0; p < model.pairs.size(); ++p) {
        // A copy, because the sign is cleared below and the model must stay as it is.
        ShownNumber product = model.pairs[p].product;
        if (p > 0) {
            // From the second term on, the operator carries the sign: products −4, 6 and −2 read
            // −4 + 6 − 2. Negative() has to be asked before the sign is cleared.
            text.append(product.Negative() ? " \u2212 " : " + ");
            product.sign = ShownNumber::Sign::kNone;
        }
        text.append(Number(product));
    }
    text.append(Relation(SumShownExactly(model))).append(Number(model.total)).append("\n");
    if (!model.roundedTermsSentence.empty()) text.append(model.roundedTermsSentence).append("\n");
    if (model.allMinorsZero) text.append(model.words.zero).append("\n");
    if (model.anyRounded) text.append(model.words.rounded).append("\n");
    if (model.exactTotal.shown) {
        text.append(model.words.exact).append(": \u0394");
        // A value that was cut is introduced with ≈, a complete one with =.
        text.append(Relation(!model.exactTotal.cut)).append(Number(model.exactTotal.value));
        text.append(" (").append(model.words.digits).append(": ");
        text.append(IntegerText(model.exactTotal.digitCount)).append(")\n");
    }
    if (model.check.shown) {
        text.append(model.checkWords).append(" \u0394").append(Relation(model.check.value.exact));
        text.append(Number(model.check.value)).append(" \u2014 ");
        text.append(model.check.agrees ? model.words.checkAgrees : model.words.checkDiffers)
            .append("\n");
    }
    text.append(model.words.determinant).append(" \u0394").append(Relation(model.total.exact));
    text.append(Number(model.total)).append("\n");
    return text;
}

// Joins the two steps for callers that hold a Solution and the words but no model.
std::string SolutionText(const Solution& solution, const SolutionWords& words) {
    return SolutionText(BuildSolutionModel(solution, words));
}

}  // namespace engine
