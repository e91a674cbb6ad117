#include "engine/SolutionHtml.h"

#include <string_view>

#include "engine/NumberText.h"

namespace engine {
namespace {

// The chosen rows' cells: a light shade of the grid's chosen-row colour, so
// that the text stays readable on paper.
constexpr std::string_view kChosenRowBackground = "#ffd6e6";
constexpr std::string_view kTable = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
constexpr std::string_view kTimes = "\u00b7";    // a middle dot
constexpr std::string_view kMinus = " \u2212 ";  // a minus sign between terms

// A factor of a product: a signed number in brackets.
std::string Factor(std::string_view number) {
    std::string text = EscapeHtml(number);
    return StartsWithSign(number) ? "(" + text + ")" : text;
}

// a*d - b*c of a 2 x 2 determinant's cells.
std::string Arithmetic(const TwoByTwoCells& cells) {
    std::string text = Factor(cells[0]);
    text.append(kTimes).append(Factor(cells[3])).append(kMinus);
    text.append(Factor(cells[1])).append(kTimes).append(Factor(cells[2]));
    return text;
}

std::string PairName(const SolutionPair& pair) {
    return IntegerText(pair.columns.first) + "," + IntegerText(pair.columns.second);
}

void AppendMatrix(std::string& html, const Solution& solution) {
    html.append(kTable);
    html.append("<tr><th></th>");
    const std::size_t columns = solution.cells.empty() ? 0 : solution.cells.front().size();
    for (std::size_t column = 1; column <= columns; ++column)
        html.append("<th>").append(IntegerText(static_cast<long long>(column))).append("</th>");
    html.append("</tr>\n");
    for (std::size_t row = 1; row <= solution.cells.size(); ++row) {
        const bool chosen = row == solution.firstRow || row == solution.secondRow;
        const std::string number = IntegerText(static_cast<long long>(row));
        html.append("<tr><th>").append(chosen ? "=&gt; " + number : number).append("</th>");
        for (const std::string& cell : solution.cells[row - 1]) {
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

void AppendFormula(std::string& html, const Solution& solution) {
    html.append("<p>\u0394 = ");
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        if (p > 0) html.append(" + ");
        html.append("(\u22121)<sup>").append(ExponentSum(solution, pair)).append("</sup>");
        html.append(kTimes).append("M<sub>").append(PairName(pair)).append("</sub>");
        html.append(kTimes).append("M\u2032<sub>").append(PairName(pair)).append("</sub>");
    }
    html.append("</p>\n");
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
        html.append(Arithmetic(pair.minorCells)).append(" = ");
        html.append(EscapeHtml(pair.minor)).append("</td>");
        html.append("<td>(\u22121)<sup>")
            .append(IntegerText(pair.signExponent))
            .append("</sup> = ");
        html.append(negative ? "\u22121" : "+1").append("</td>");
        html.append("<td>").append(negative ? "\u2212(" : "+(");
        html.append(Arithmetic(pair.complementCells)).append(") = ");
        html.append(EscapeHtml(pair.complement)).append("</td>");
        html.append("<td>").append(Factor(pair.minor)).append(kTimes);
        html.append(Factor(pair.complement)).append(" = ");
        html.append(EscapeHtml(pair.product)).append("</td></tr>\n");
    }
    html.append("</table>\n");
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
    AppendMatrix(html, solution);
    html.append("<p>").append(EscapeHtml(words.rows)).append(" ");
    html.append(IntegerText(solution.firstRow)).append(", ");
    html.append(IntegerText(solution.secondRow)).append("</p>\n");
    AppendFormula(html, solution);
    AppendPairs(html, solution, words);
    html.append("<p><b>").append(EscapeHtml(words.determinant)).append(" \u0394 = ");
    html.append(EscapeHtml(solution.total)).append("</b></p>\n");
    html.append("</body>\n</html>\n");
    return html;
}

}  // namespace engine
