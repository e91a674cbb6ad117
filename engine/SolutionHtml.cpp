#include "engine/SolutionHtml.h"

#include <string_view>

#include "engine/NumberText.h"
#include "engine/SolutionNotation.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// The chosen rows' cells: a light shade of the grid's chosen-row colour, so
// that the text stays readable on paper.
constexpr std::string_view kChosenRowBackground = "#ffd6e6";
// Room above and below each table, as between paragraphs.
constexpr std::string_view kTable =
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
    "style=\"margin-top:12px; margin-bottom:12px\">\n";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kTimes = "\u00b7";  // a middle dot
// Where a line may break inside a product: after the dot between two
// factors (a zero-width space), and between a long number's chunks.
constexpr std::string_view kFactorTimes = "\u00b7\u200b";
constexpr std::string_view kChunkBreak = "\u200b";
constexpr std::string_view kJoiner = "\u2060";   // a word joiner
constexpr std::string_view kMinus = " \u2212 ";  // a minus sign between terms
constexpr std::string_view kPlus = " + ";

// A number in the formulas: the minus sign of the operators, a power of ten
// as a superscript.
std::string FormulaNumber(std::string_view number) {
    const NumberParts parts = SplitNumber(number);
    std::string text;
    if (parts.sign == "-") text.append(kMinusSign);
    if (parts.sign == "+") text.append("+");
    bool first = true;
    for (const std::string_view chunk : NumberChunks(parts.mantissa)) {
        if (!first) text.append(kChunkBreak);
        first = false;
        // Line breakers may break after a decimal separator: word joiners
        // hold it to its digits.
        for (std::string_view rest = chunk; !rest.empty();) {
            const std::size_t length = DecodeUtf8(rest).length;
            const std::string_view character = rest.substr(0, length);
            const bool digit = length == 1 && character[0] >= '0' && character[0] <= '9';
            if (!digit) text.append(kJoiner);
            text.append(EscapeHtml(character));
            if (!digit) text.append(kJoiner);
            rest.remove_prefix(length);
        }
    }
    if (!parts.exponent.empty()) {
        std::string_view exponent = parts.exponent;
        text.append(kTimes).append("10<sup>");
        if (exponent.front() == '-') text.append(kMinusSign);
        if (exponent.front() == '-' || exponent.front() == '+') exponent.remove_prefix(1);
        text.append(exponent).append("</sup>");
    }
    return text;
}

constexpr Notation kNotation{FormulaNumber, kFactorTimes, kMinus};

std::string PairName(const SolutionPair& pair) {
    return IntegerText(pair.columns.first) + "," + IntegerText(pair.columns.second);
}

void AppendMatrix(std::string& html, const Solution& solution, const SolutionWords& words) {
    html.append(kTable);
    html.append("<tr><th></th>");
    const std::size_t columns = solution.cells.empty() ? 0 : solution.cells.front().size();
    for (std::size_t column = 1; column <= columns; ++column)
        html.append("<th>").append(IntegerText(static_cast<long long>(column))).append("</th>");
    html.append("</tr>\n");
    const std::string row = EscapeHtml(words.row);
    for (std::size_t number = 1; number <= solution.cells.size(); ++number) {
        const bool chosen = number == solution.firstRow || number == solution.secondRow;
        const std::string header = row + "&nbsp;" + IntegerText(static_cast<long long>(number));
        if (chosen) {
            html.append("<tr><th bgcolor=\"").append(kChosenRowBackground).append("\">");
        } else {
            html.append("<tr><th>");
        }
        html.append(header).append("</th>");
        // Each cell's text as typed, so that an office suite reads it as a number.
        for (const std::string& cell : solution.cells[number - 1]) {
            if (chosen) {
                html.append("<td bgcolor=\"").append(kChosenRowBackground).append("\"><b>");
                html.append(EscapeHtml(cell)).append("</b></td>");
            } else {
                html.append("<td>").append(EscapeHtml(cell)).append("</td>");
            }
        }
        html.append("</tr>\n");
    }
    html.append("</table>\n");
}

void AppendFormula(std::string& html, const Solution& solution, const SolutionWords& words) {
    html.append("<p>\u0394 = ");
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        if (p > 0) html.append(kPlus);
        html.append("(\u22121)<sup>").append(ExponentSum(solution, pair)).append("</sup>");
        html.append(kTimes).append("M<sub>").append(PairName(pair)).append("</sub>");
        html.append(kTimes).append("M\u2032<sub>").append(PairName(pair)).append("</sub>");
    }
    html.append("</p>\n");
    html.append("<p>M\u2032<sub>i,j</sub> \u2014 ").append(EscapeHtml(words.complementRows));
    html.append(" ").append(ComplementRows(solution)).append(" ");
    html.append(EscapeHtml(words.complementColumns)).append(".</p>\n");
}

void AppendPairs(std::string& html, const Solution& solution, const SolutionWords& words) {
    html.append(kTable);
    html.append("<tr>");
    for (const std::string* heading :
         {&words.columns, &words.minor, &words.sign, &words.complement, &words.product})
        html.append("<th>").append(EscapeHtml(*heading)).append("</th>");
    html.append("</tr>\n");
    for (const SolutionPair& pair : solution.pairs) {
        const bool negative = pair.NegativeSign();
        html.append("<tr><td>").append(PairName(pair)).append("</td>");
        html.append("<td>M<sub>").append(PairName(pair)).append("</sub> = ");
        html.append(Arithmetic(pair.minorCells, kNotation)).append(" = ");
        html.append(FormulaNumber(pair.minor)).append("</td>");
        html.append("<td>(\u22121)<sup>")
            .append(IntegerText(pair.signExponent))
            .append("</sup> = ");
        html.append(negative ? "\u22121" : "+1").append("</td>");
        html.append("<td>").append(negative ? "\u2212(" : "+(");
        html.append(Arithmetic(pair.complementCells, kNotation)).append(") = ");
        html.append(FormulaNumber(pair.complement)).append("</td>");
        html.append("<td>").append(ProductOf(pair.minor, pair.complement, kNotation));
        html.append(" = ").append(FormulaNumber(pair.product)).append("</td></tr>\n");
    }
    html.append("</table>\n");
}

// The six products added up: each subtracted when it is negative.
void AppendSum(std::string& html, const Solution& solution, const SolutionWords& words) {
    html.append("<p>").append(EscapeHtml(words.answer)).append(": \u0394 = ");
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const std::string& product = solution.pairs[p].product;
        if (p > 0) html.append(IsNegativeText(product) ? kMinus : kPlus);
        html.append(FormulaNumber(p > 0 ? Magnitude(product) : product));
    }
    html.append(" = ").append(FormulaNumber(solution.total)).append("</p>\n");
}

}  // namespace

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped.append("&amp;");
                break;
            case '<':
                escaped.append("&lt;");
                break;
            case '>':
                escaped.append("&gt;");
                break;
            case '"':
                escaped.append("&quot;");
                break;
            case '\'':
                escaped.append("&#39;");
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

std::string SolutionHtml(const Solution& solution, const SolutionWords& words) {
    const std::string title = EscapeHtml(words.title);
    std::string html;
    html.append("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html.append(title).append("</title>\n</head>\n<body>\n");
    html.append("<h2>").append(title).append("</h2>\n");
    html.append("<p>").append(EscapeHtml(words.matrix)).append("</p>\n");
    AppendMatrix(html, solution, words);
    html.append("<p>").append(EscapeHtml(RowsLine(solution, words.rows))).append("</p>\n");
    AppendFormula(html, solution, words);
    AppendPairs(html, solution, words);
    AppendSum(html, solution, words);
    html.append("<p><b>").append(EscapeHtml(words.determinant)).append(" \u0394 = ");
    html.append(FormulaNumber(solution.total)).append("</b></p>\n");
    html.append("</body>\n</html>\n");
    return html;
}

}  // namespace engine
