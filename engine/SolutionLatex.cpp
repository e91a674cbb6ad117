#include "engine/SolutionLatex.h"

#include <algorithm>
#include <vector>

#include "engine/NumberText.h"
#include "engine/SolutionNotation.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Widths in points of Computer Modern at 10 pt, as TeX sets them in math,
// the spacing around operators included. They decide where the long lines
// break, and are generous so that an estimate never lets a line run past
// the text block of a plain article (345 pt).
constexpr double kDigitWidth = 5.0;
constexpr double kSignWidth = 7.8;         // a sign in front of a number
constexpr double kPointWidth = 2.8;        // "." and "{,}"
constexpr double kOtherWidth = 7.5;        // any other character of a number
constexpr double kCodePointWidth = 36.0;   // "U+XXXX" in text
constexpr double kScriptDigitWidth = 3.6;  // in an exponent
constexpr double kBinaryWidth = 12.3;      // + or - between terms
constexpr double kTimesWidth = 7.3;        // \cdot
constexpr double kBracketWidth = 3.9;
constexpr double kRelationWidth = 13.4;  // =
constexpr double kSignTermWidth = 52.0;  // (-1)^{r1+r2+a+b}
constexpr double kMatrixBarsWidth = 8.0;
constexpr double kMatrixColumnSpacing = 10.0;  // \arraycolsep on either side
constexpr double kDeltaWidth = 8.4;
constexpr double kTextWidth = 345.0;
// What a line of a step may hold after "\Delta&=", and after the indent of
// a line that goes on: some 20 pt stay free for the estimate's error.
constexpr double kStepWidth = 300.0;
constexpr double kIndentWidth = 10.0;

// One character of a number in math mode. Under pdflatex only ASCII is safe:
// the TeX specials are escaped, other punctuation is braced so that it keeps
// no spacing of its own (a comma stays a decimal comma), and a character
// beyond ASCII that LaTeX has no sign for is written as its code point.
std::string MathCharacter(char32_t c) {
    if (c >= '0' && c <= '9') return std::string(1, static_cast<char>(c));
    switch (c) {
        case '.':
            return ".";
        case '+':
            return "{+}";
        case '-':
            return "{-}";
        case ' ':
            return "\\ ";
        case '#':
            return "\\#";
        case '$':
            return "\\$";
        case '%':
            return "\\%";
        case '&':
            return "\\&";
        case '_':
            return "\\_";
        case '{':
            return "\\{";
        case '}':
            return "\\}";
        case '~':
            return "\\text{\\textasciitilde}";
        case '^':
            return "\\text{\\textasciicircum}";
        case '\\':
            return "\\backslash";
        case 0x00B7:
            return "{\\cdot}";
        case 0x2019:
            return "{'}";
        case 0x066B:
            return "{,}";  // the Arabic decimal separator
        default:
            break;
    }
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return "\\mathrm{" + std::string(1, static_cast<char>(c)) + "}";
    if (c > ' ' && c < 0x7F) return "{" + std::string(1, static_cast<char>(c)) + "}";
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string hex;
    for (char32_t value = c; value != 0 || hex.size() < 4; value /= 16)
        hex.insert(hex.begin(), kHex[value % 16]);
    return "\\text{U+" + hex + "}";
}

double CharacterWidth(char32_t c) {
    if (c >= '0' && c <= '9') return kDigitWidth;
    if (c == '.' || c == ',' || c == 0x066B) return kPointWidth;
    if (c == '+' || c == '-') return kSignWidth;
    if (c < 0x7F) return kOtherWidth;
    return c == 0x00B7 || c == 0x2019 ? kOtherWidth : kCodePointWidth;
}

// The sign and digits of a number, as one line or as a column of lines of
// `chunk` characters.
std::string SignAndMantissa(const NumberParts& parts, double* width, std::size_t chunk) {
    std::vector<std::string> lines(1);
    double lineWidth = 0;
    double widest = 0;
    std::size_t characters = 0;
    const auto add = [&](char32_t c) {
        if (characters == chunk) {
            lines.emplace_back();
            lineWidth = 0;
            characters = 0;
        }
        lines.back().append(MathCharacter(c));
        lineWidth += CharacterWidth(c);
        widest = std::max(widest, lineWidth);
        ++characters;
    };
    if (!parts.sign.empty()) add(static_cast<char32_t>(parts.sign.front()));
    for (std::string_view rest = parts.mantissa; !rest.empty();) {
        const Utf8Character character = DecodeUtf8(rest);
        add(character.codePoint);
        rest.remove_prefix(character.length);
    }
    if (width != nullptr) *width = widest;
    if (lines.size() == 1) return lines.front();
    std::string text = "\\begin{array}{@{}l@{}}";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text.append("\\\\");
        text.append(lines[k]);
    }
    return text.append("\\end{array}");
}

// A number and its estimated width.
std::string SetNumber(std::string_view number, double* width, std::size_t chunk = kNumberChunk) {
    const NumberParts parts = SplitNumber(number);
    std::string text = SignAndMantissa(parts, width, chunk);
    if (parts.exponent.empty()) return text;
    std::string_view exponent = parts.exponent;
    if (exponent.front() == '+') exponent.remove_prefix(1);
    if (width != nullptr)
        *width += kTimesWidth + 2 * kDigitWidth +
                  kScriptDigitWidth * static_cast<double>(exponent.size() + 1);
    return text.append("\\cdot 10^{").append(exponent).append("}");
}

std::string SetNumberText(std::string_view number) { return SetNumber(number, nullptr); }

double NumberWidth(std::string_view number) {
    double width = 0;
    SetNumber(number, &width);
    return width;
}

double FactorWidth(std::string_view number) {
    const double brackets = SplitNumber(number).sign.empty() ? 0 : 2 * kBracketWidth;
    return NumberWidth(number) + brackets;
}

double ProductWidth(std::string_view left, std::string_view right) {
    return FactorWidth(left) + kTimesWidth + FactorWidth(right);
}

constexpr Notation kNotation{SetNumberText, "\\cdot ", "-"};

// A piece of a line, and where the line may break: before any piece of a
// term but its first.
struct Piece {
    std::string latex;
    double width;
};
using Term = std::vector<Piece>;

// The steps of the chain of equalities in an align*: each step starts a
// line, "\Delta&=" or "&="; its terms follow one another while the line has
// room, and a term too wide for a line of its own breaks between its pieces.
class Chain {
public:
    void Step(bool first) {
        latex_.append(first ? "\\Delta&=" : "&=");
        used_ = 0;
        lineStart_ = 0;
    }
    // A term behind its operator ("+", "-", "=", or none).
    void Add(std::string_view operation, Term term) {
        const double operatorWidth = operation == "="    ? kRelationWidth
                                     : operation.empty() ? 0
                                                         : kBinaryWidth;
        term.front().latex.insert(0, operation);
        term.front().width += operatorWidth;
        double width = 0;
        for (const Piece& piece : term) width += piece.width;
        if (used_ > lineStart_ && used_ + width > kStepWidth) Break();
        for (const Piece& piece : term) {
            if (used_ > lineStart_ && used_ + piece.width > kStepWidth) Break();
            latex_.append(piece.latex);
            used_ += piece.width;
        }
    }
    void EndStep() { latex_.append("\\\\\n"); }
    // The next term starts a line of its own.
    void NewLine() {
        if (used_ > lineStart_) Break();
    }
    void Text(std::string_view text) { latex_.append(text); }
    std::string Take() { return std::move(latex_); }

private:
    // The next line goes on after an indent; "{}" keeps the operator that
    // opens it binary.
    void Break() {
        latex_.append("\\\\\n&\\quad{}");
        used_ = kIndentWidth;
        lineStart_ = kIndentWidth;
    }

    std::string latex_;
    double used_ = 0;
    double lineStart_ = 0;
};

std::string SignOf(const Solution& solution, const SolutionPair& pair) {
    return "(-1)^{" + ExponentSum(solution, pair) + "}";
}

// The rows of a vmatrix. Its numbers are set as columns of lines short
// enough that the matrix is at most `room` wide, when that can be done with
// lines of a few characters; never longer than the usual lines.
std::string MatrixRows(const std::vector<std::vector<std::string_view>>& rows, double room,
                       std::string_view rowEnd, double* width) {
    constexpr std::size_t kShortestLine = 4;
    std::vector<std::vector<std::string>> set(rows.size());
    for (std::size_t chunk = kNumberChunk;; --chunk) {
        std::vector<double> columns;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            set[r].clear();
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                double cell = 0;
                set[r].push_back(SetNumber(rows[r][c], &cell, chunk));
                if (columns.size() <= c) columns.push_back(0);
                columns[c] = std::max(columns[c], cell);
            }
        }
        *width = kMatrixBarsWidth;
        for (const double column : columns) *width += column + kMatrixColumnSpacing;
        if (*width <= room || chunk == kShortestLine) break;
    }
    std::string text;
    for (std::size_t r = 0; r < set.size(); ++r) {
        for (std::size_t c = 0; c < set[r].size(); ++c) {
            if (c > 0) text.append(" & ");
            text.append(set[r][c]);
        }
        if (r + 1 < set.size()) text.append(rowEnd);
    }
    return text;
}

std::string TwoByTwo(const TwoByTwoCells& cells, double* width) {
    constexpr double kRoom = kStepWidth - kSignTermWidth - kTimesWidth - kIndentWidth;
    return "\\begin{vmatrix}" +
           MatrixRows({{cells[0], cells[1]}, {cells[2], cells[3]}}, kRoom, "\\\\", width) +
           "\\end{vmatrix}";
}

// The operator in front of the p-th term: its sign, once the sign is known.
std::string_view SignedOperator(std::size_t p, bool negative) {
    if (negative) return "-";
    return p == 0 ? "" : "+";
}

void AppendMatrix(std::string& latex, const Solution& solution) {
    std::vector<std::vector<std::string_view>> rows;
    for (const std::vector<std::string>& cells : solution.cells)
        rows.emplace_back(cells.begin(), cells.end());
    double width = 0;
    const std::string text =
        MatrixRows(rows, kTextWidth - kDeltaWidth - kRelationWidth, "\\\\\n", &width);
    latex.append("\\[\n\\Delta=\\begin{vmatrix}\n").append(text).append("\n\\end{vmatrix}\n\\]\n");
}

// The sum of the terms (-1)^{r1+r2+a+b} |minor| |complement|, one a line.
void AppendExpansion(Chain& chain, const Solution& solution) {
    chain.Step(true);
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        double minor = 0;
        double complement = 0;
        std::string first = SignOf(solution, pair) + TwoByTwo(pair.minorCells, &minor);
        std::string second = "\\cdot " + TwoByTwo(pair.complementCells, &complement);
        chain.NewLine();
        chain.Add(p == 0 ? "" : "+", {{std::move(first), kSignTermWidth + minor},
                                      {std::move(second), kTimesWidth + complement}});
    }
    chain.EndStep();
}

// Each sign worked out, between the steps of the chain; no line breaks
// inside one.
void AppendSigns(Chain& chain, const Solution& solution) {
    chain.Text("\\intertext{\\raggedright where ");
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        if (p > 0) chain.Text(p + 1 < solution.pairs.size() ? ", " : " and ");
        chain.Text("\\mbox{$" + SignOf(solution, pair) + "=" + (pair.NegativeSign() ? "-1" : "1") +
                   "$}");
    }
    chain.Text(", so that}\n");
}

// The terms with their signs applied and their determinants written out.
// left x right behind `before` and ahead of `after`: one piece, or a piece a
// factor when the product is too wide for a line of its own.
void AddProduct(Term& term, std::string_view before, double beforeWidth, std::string_view left,
                std::string_view right, std::string_view after, double afterWidth) {
    constexpr double kRoom = kStepWidth - kIndentWidth - kBinaryWidth;
    const double width = beforeWidth + ProductWidth(left, right) + afterWidth;
    if (width <= kRoom) {
        term.push_back(
            {std::string(before) + ProductOf(left, right, kNotation) + std::string(after), width});
        return;
    }
    term.push_back(
        {std::string(before) + Factor(left, kNotation), beforeWidth + FactorWidth(left)});
    term.push_back({"\\cdot " + Factor(right, kNotation) + std::string(after),
                    kTimesWidth + FactorWidth(right) + afterWidth});
}

void AppendWrittenOut(Chain& chain, const Solution& solution) {
    chain.Step(false);
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        const TwoByTwoCells& m = pair.minorCells;
        const TwoByTwoCells& c = pair.complementCells;
        Term term;
        AddProduct(term, "(", kBracketWidth, m[0], m[3], "", 0);
        AddProduct(term, "-", kBinaryWidth, m[1], m[2], ")", kBracketWidth);
        AddProduct(term, "\\cdot (", kTimesWidth + kBracketWidth, c[0], c[3], "", 0);
        AddProduct(term, "-", kBinaryWidth, c[1], c[2], ")", kBracketWidth);
        chain.Add(SignedOperator(p, pair.NegativeSign()), std::move(term));
    }
    chain.EndStep();
}

// Each minor times its complement's determinant.
void AppendValues(Chain& chain, const Solution& solution) {
    chain.Step(false);
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        const std::string determinant = ComplementDeterminant(pair);
        chain.Add(
            SignedOperator(p, pair.NegativeSign()),
            {{Factor(pair.minor, kNotation), FactorWidth(pair.minor)},
             {"\\cdot " + Factor(determinant, kNotation), kTimesWidth + FactorWidth(determinant)}});
    }
    chain.EndStep();
}

// The six products added up, "=" the determinant.
void AppendProducts(Chain& chain, const Solution& solution) {
    chain.Step(false);
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const std::string& product = solution.pairs[p].product;
        const std::string_view shown = p == 0 ? std::string_view(product) : Magnitude(product);
        chain.Add(p == 0                    ? ""
                  : IsNegativeText(product) ? "-"
                                            : "+",
                  {{SetNumberText(shown), NumberWidth(shown)}});
    }
    chain.Add("=", {{SetNumberText(solution.total), NumberWidth(solution.total)}});
    chain.Text("\n");
}

}  // namespace

std::string LatexNumber(std::string_view number) { return SetNumberText(number); }

std::string SolutionLatex(const Solution& solution) {
    std::string latex;
    AppendMatrix(latex, solution);
    latex.append("\\noindent The expansion runs along rows ");
    latex.append(IntegerText(solution.firstRow)).append(" and ");
    latex.append(IntegerText(solution.secondRow));
    latex.append("; the complementary minors are taken from rows ");
    std::string others = ComplementRows(solution);
    if (const std::size_t comma = others.rfind(", "); comma != std::string::npos)
        others.replace(comma, 2, " and ");
    latex.append(others).append(".\n");
    // A very long number makes a tall line; the lines after it may go on to
    // the next page.
    latex.append("\\begingroup\\allowdisplaybreaks\n\\begin{align*}\n");
    Chain chain;
    AppendExpansion(chain, solution);
    AppendSigns(chain, solution);
    AppendWrittenOut(chain, solution);
    AppendValues(chain, solution);
    AppendProducts(chain, solution);
    latex.append(chain.Take());
    latex.append("\\end{align*}\n\\endgroup\n");
    return latex;
}

}  // namespace engine
