#include "engine/SolutionHtml.h"

#include <string_view>

#include "engine/NumberText.h"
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
// A 2 x 2 array: its cells between two bars, its arithmetic beside it.
constexpr std::string_view kArrayTable =
    "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
constexpr std::string_view kLeftBar = " style=\"border-left: 1px solid black\"";
constexpr std::string_view kRightBar = " style=\"border-right: 1px solid black\"";
// The pairs' table with short cells: the arrays' cells are its own cells,
// framed per cell, so that no table is nested (which lays out slowly).
constexpr std::string_view kFlatTable =
    "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\" "
    "style=\"margin-top:12px; margin-bottom:12px\">\n";
constexpr std::string_view kLine = "1px solid black";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kTimes = "\u00b7";  // a middle dot
// Where a line may break inside a product: after the dot between two
// factors (a zero-width space), and between a long number's chunks.
constexpr std::string_view kFactorTimes = "\u00b7\u200b";
constexpr std::string_view kChunkBreak = "\u200b";
// On paper a product is never broken: a word joiner after its dot.
constexpr std::string_view kPrintTimes = "\u00b7\u2060";
constexpr std::string_view kColumnGap = "&nbsp;&nbsp;&nbsp;";
// A printed 2 x 2 array with its arithmetic: as wide as its content.
constexpr std::string_view kPrintArrayTable =
    "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\" "
    "style=\"margin-top:2px; margin-bottom:2px\">";
constexpr std::string_view kJoiner = "\u2060";   // a word joiner
constexpr std::string_view kMinus = " \u2212 ";  // a minus sign between terms
constexpr std::string_view kPlus = " + ";
// Cells of at most this many characters leave room for a pair's steps side
// by side.
constexpr std::size_t kShortCell = 5;

struct Writer {
    const SolutionModel& model;
    HtmlTarget target;
    std::string html;

    // A number: the minus sign of the operators, its chunks with places to
    // break between them, a power of ten as a superscript.
    std::string Number(const ShownNumber& number, bool narrow = false) const {
        std::string text;
        if (number.Negative()) text.append(kMinusSign);
        if (number.sign == ShownNumber::Sign::kPlus) text.append("+");
        if (!number.PowerOfTen()) {
            const bool print = target == HtmlTarget::kPrint;
            const std::vector<std::string>& chunks =
                print || narrow ? number.narrowChunks : number.chunks;
            bool first = true;
            for (const std::string& chunk : chunks) {
                if (!first) text.append(kChunkBreak);
                first = false;
                // Line breakers may break after a decimal separator: word
                // joiners hold it to its digits.
                for (std::string_view rest = chunk; !rest.empty();) {
                    const std::size_t length = DecodeUtf8(rest).length;
                    const std::string_view character = rest.substr(0, length);
                    // A thin no-break space holds its digit groups together.
                    const bool digit = (length == 1 && character[0] >= '0' && character[0] <= '9') ||
                                       character == "\u202f";
                    if (!digit) text.append(kJoiner);
                    text.append(EscapeHtml(character));
                    if (!digit) text.append(kJoiner);
                    rest.remove_prefix(length);
                }
            }
            if (!number.exponent.empty()) text.append(kTimes);
        }
        if (!number.exponent.empty()) {
            std::string_view exponent = number.exponent;
            text.append("10<sup>");
            if (exponent.front() == '-') {
                text.append(kMinusSign);
                exponent.remove_prefix(1);
            }
            text.append(exponent).append("</sup>");
        }
        return text;
    }
    std::string Factor(const ShownNumber& number) const {
        return number.Bracketed() ? "(" + Number(number) + ")" : Number(number);
    }
    static std::string_view Relation(bool exact) { return exact ? " = " : " \u2248 "; }

    std::string Indices(const ShownPair& pair) const {
        return "<sup>" + IntegerText(model.firstRow) + IntegerText(model.secondRow) +
               "</sup><sub>" + IntegerText(pair.columns.first) +
               IntegerText(pair.columns.second) + "</sub>";
    }
    std::string PairName(const ShownPair& pair) const {
        // One line: "1 и 3" is not broken in a narrow column.
        return IntegerText(pair.columns.first) + "&nbsp;" + EscapeHtml(model.andWord) + "&nbsp;" +
               IntegerText(pair.columns.second);
    }

    void Matrix() {
        html.append(kTable);
        html.append("<tr><th></th>");
        const std::size_t columns = model.cellTexts.empty() ? 0 : model.cellTexts.front().size();
        for (std::size_t column = 1; column <= columns; ++column)
            html.append("<th>").append(IntegerText(static_cast<long long>(column))).append("</th>");
        html.append("</tr>\n");
        for (std::size_t number = 1; number <= model.cellTexts.size(); ++number) {
            const bool chosen = number == static_cast<std::size_t>(model.firstRow) ||
                                number == static_cast<std::size_t>(model.secondRow);
            const std::string header = EscapeHtml(model.matrixRowWord) + "&nbsp;" +
                                       IntegerText(static_cast<long long>(number));
            if (chosen) {
                html.append("<tr><th bgcolor=\"").append(kChosenRowBackground).append("\">");
            } else {
                html.append("<tr><th>");
            }
            html.append(header).append("</th>");
            for (std::size_t column = 0; column < model.cellTexts[number - 1].size(); ++column) {
                // For an office suite each cell's text as typed, so that it
                // reads it as a number; on paper in short lines.
                const std::string cell = Number(model.cells[number - 1][column]);
                if (chosen) {
                    html.append("<td bgcolor=\"").append(kChosenRowBackground).append("\"><b>");
                    html.append(cell).append("</b></td>");
                } else {
                    html.append("<td>").append(cell).append("</td>");
                }
            }
            html.append("</tr>\n");
        }
        html.append("</table>\n");
    }

    void Theorem() {
        html.append("<p>").append(EscapeHtml(model.theorem)).append(" \u0394 = \u03a3");
        html.append("<sub>1 \u2264 j\u2081 &lt; j\u2082 \u2264 4</sub> ");
        const std::string indices = "<sup>i\u2081i\u2082</sup><sub>j\u2081j\u2082</sub>";
        html.append("M").append(indices).append(kTimes).append("A").append(indices);
        html.append(", A").append(indices).append(" = (\u22121)<sup>i\u2081+i\u2082+j\u2081+j\u2082</sup>");
        html.append(kTimes).append("M\u2032").append(indices).append(".</p>\n");
        html.append("<p>M\u2032 \u2014 ").append(EscapeHtml(model.complementWords)).append("</p>\n");
    }

    // The array's symbol, its cells between bars and, beside them,
    // "= a·d − b·c = value".
    void Array(std::string_view symbol, const ShownArray& array) {
        const auto& c = array.cells;
        html.append(kArrayTable);
        html.append("<tr>");
        if (!symbol.empty())
            html.append("<td rowspan=\"2\" valign=\"middle\">").append(symbol).append(" =</td>");
        html.append("<td").append(kLeftBar).append(">").append(Number(c[0], true));
        html.append("</td><td").append(kRightBar).append(">").append(Number(c[1], true));
        html.append("</td><td rowspan=\"2\" valign=\"middle\">= ");
        html.append(Factor(c[0])).append(kFactorTimes).append(Factor(c[3])).append(kMinus);
        html.append(Factor(c[1])).append(kFactorTimes).append(Factor(c[2]));
        html.append(Relation(array.value.exact)).append(Number(array.value)).append("</td></tr>");
        html.append("<tr><td").append(kLeftBar).append(">").append(Number(c[2], true));
        html.append("</td><td").append(kRightBar).append(">").append(Number(c[3], true));
        html.append("</td></tr></table>");
    }

    std::string Sign(const ShownPair& pair) const {
        return "(\u22121)<sup>" + IntegerText(model.firstRow) + "+" + IntegerText(model.secondRow) +
               "+" + IntegerText(pair.columns.first) + "+" + IntegerText(pair.columns.second) +
               "</sup>";
    }

    // "A = (−1)^(…)·M′ = −(M′) = value" and "(M)·(A) = product".
    std::string ComplementStep(const ShownPair& pair) const {
        std::string text = "A" + Indices(pair) + " = " + Sign(pair) + std::string(kTimes) +
                           "M\u2032" + Indices(pair);
        // −(M′) only when M′ is negative: −(4) is simply −4.
        if (pair.negative && pair.complementMinor.value.Negative())
            text.append(" = \u2212(").append(Number(pair.complementMinor.value)).append(")");
        return text.append(Relation(pair.complement.exact)).append(Number(pair.complement));
    }
    std::string ProductStep(const ShownPair& pair) const {
        std::string text = Factor(pair.minor.value);
        text.append(target == HtmlTarget::kPrint ? kPrintTimes : kFactorTimes);
        text.append(Factor(pair.complement));
        return text.append(Relation(ProductShownExactly(pair))).append(Number(pair.product));
    }

    // True when every cell is short: a pair's steps then stand side by side
    // in one row, otherwise one under the other, so that the table is never
    // wider than the page.
    bool ShortCells() const {
        for (const std::vector<ShownNumber>& row : model.cells) {
            for (const ShownNumber& cell : row) {
                if (cell.mantissa.size() + cell.exponent.size() > kShortCell) return false;
            }
        }
        return true;
    }

    // A cell of the flat table, its borders given side by side.
    void FlatCell(std::string_view tag, std::string_view sides, std::string_view attributes,
                  const std::string& content) {
        html.append("<").append(tag).append(attributes);
        if (sides.empty()) {
            html.append(">").append(content).append("</").append(tag).append(">");
            return;
        }
        html.append(" style=\"");
        bool first = true;
        for (const char side : sides) {
            if (!first) html.append("; ");
            first = false;
            const std::string_view name = side == 't'   ? "border-top: "
                                          : side == 'b' ? "border-bottom: "
                                          : side == 'l' ? "border-left: "
                                                        : "border-right: ";
            html.append(name).append(kLine);
        }
        html.append("\">").append(content).append("</").append(tag).append(">");
    }

    // The array in two rows of the flat table: its symbol, its cells between
    // bars, its arithmetic; `row` 0 or 1.
    void FlatArray(std::string_view symbol, const ShownArray& array, int row) {
        const auto& c = array.cells;
        constexpr std::string_view kTwoRows = " rowspan=\"2\" valign=\"middle\"";
        if (row == 0) {
            // "=" stays with its symbol.
            FlatCell("td", "tbl", kTwoRows, std::string(symbol) + "&nbsp;=");
            FlatCell("td", "tl", "", Number(c[0], true));
            FlatCell("td", "tr", "", Number(c[1], true));
            std::string arithmetic = "= " + Factor(c[0]) + std::string(kFactorTimes) +
                                     Factor(c[3]) + std::string(kMinus) + Factor(c[1]) +
                                     std::string(kFactorTimes) + Factor(c[2]);
            arithmetic.append(Relation(array.value.exact)).append(Number(array.value));
            FlatCell("td", "tbr", kTwoRows, arithmetic);
            return;
        }
        FlatCell("td", "bl", "", Number(c[2], true));
        FlatCell("td", "br", "", Number(c[3], true));
    }

    void FlatPairs() {
        constexpr std::string_view kTwoRows = " rowspan=\"2\" valign=\"middle\"";
        html.append(kFlatTable);
        html.append("<thead><tr>");
        FlatCell("th", "tblr", "", EscapeHtml(model.columnsWord));
        FlatCell("th", "tblr", " colspan=\"4\"", EscapeHtml(model.minorWord));
        FlatCell("th", "tblr", " colspan=\"4\"", EscapeHtml(model.complementMinorWord));
        FlatCell("th", "tblr", "", EscapeHtml(model.complementWord));
        FlatCell("th", "tblr", "", EscapeHtml(model.productWord));
        html.append("</tr></thead>\n");
        for (const ShownPair& pair : model.pairs) {
            const std::string indices = Indices(pair);
            html.append("<tr>");
            FlatCell("td", "tblr", kTwoRows, PairName(pair));
            FlatArray("M" + indices, pair.minor, 0);
            FlatArray("M\u2032" + indices, pair.complementMinor, 0);
            FlatCell("td", "tblr", kTwoRows, ComplementStep(pair));
            FlatCell("td", "tblr", kTwoRows, ProductStep(pair));
            html.append("</tr>\n<tr>");
            FlatArray("M" + indices, pair.minor, 1);
            FlatArray("M\u2032" + indices, pair.complementMinor, 1);
            html.append("</tr>\n");
        }
        html.append("</table>\n");
    }

    // On paper, one block a column pair: its heading, the two arrays each
    // with its arithmetic beside it, side by side when both fit the line,
    // otherwise one under the other, and a line with the complement and the
    // product. Each table is no wider than its content, so that nothing is
    // squeezed into another's place.
    void PrintedArray(std::string_view symbol, const ShownArray& array, bool first) {
        const auto& c = array.cells;
        constexpr std::string_view kTwoRows = " rowspan=\"2\" valign=\"middle\"";
        if (!first) FlatCell("td", "", kTwoRows, "&nbsp;&nbsp;&nbsp;&nbsp;");
        FlatCell("td", "", kTwoRows, std::string(symbol) + "&nbsp;=");
        // An em of room between the array's columns, and after its bar.
        FlatCell("td", "l", "", Number(c[0], true) + std::string(kColumnGap));
        FlatCell("td", "r", "", Number(c[1], true));
        std::string arithmetic = "&nbsp;= " + Factor(c[0]) + std::string(kPrintTimes) + Factor(c[3]) +
                                 std::string(kMinus) + Factor(c[1]) + std::string(kPrintTimes) +
                                 Factor(c[2]);
        arithmetic.append(Relation(array.value.exact)).append(Number(array.value));
        FlatCell("td", "", kTwoRows, arithmetic);
    }
    void PrintedArrayBottom(const ShownArray& array) {
        FlatCell("td", "l", "", Number(array.cells[2], true) + std::string(kColumnGap));
        FlatCell("td", "r", "", Number(array.cells[3], true));
    }
    // A rough width in characters of an array and its arithmetic: the
    // symbol, the cells, each cell again in the arithmetic with its
    // brackets, the operators and the value.
    static std::size_t ArrayLength(const ShownArray& array) {
        const auto length = [](const ShownNumber& number) {
            return number.mantissa.size() + number.exponent.size() + (number.Bracketed() ? 3 : 0);
        };
        std::size_t total = 8 + 10 + length(array.value);
        for (const ShownNumber& cell : array.cells) total += 2 * length(cell) + 1;
        return total;
    }
    void PrintedPairs() {
        // Characters of the printed font a line holds, with room to spare.
        constexpr std::size_t kLineLength = 84;
        for (const ShownPair& pair : model.pairs) {
            const std::string indices = Indices(pair);
            // The pair's name heads its first array's row.
            const std::string heading =
                "<b>" + EscapeHtml(model.columnsWord) + "&nbsp;" + PairName(pair) + "</b>";
            const bool sideBySide =
                ArrayLength(pair.minor) + ArrayLength(pair.complementMinor) <= kLineLength;
            const std::pair<std::string, const ShownArray*> arrays[] = {
                {"M" + indices, &pair.minor}, {"M\u2032" + indices, &pair.complementMinor}};
            if (sideBySide) {
                html.append(kPrintArrayTable).append("<tr>");
                FlatCell("td", "", " rowspan=\"2\" valign=\"middle\"", heading + "&nbsp;&nbsp;");
                PrintedArray(arrays[0].first, *arrays[0].second, true);
                PrintedArray(arrays[1].first, *arrays[1].second, false);
                html.append("</tr>\n<tr>");
                PrintedArrayBottom(*arrays[0].second);
                PrintedArrayBottom(*arrays[1].second);
                html.append("</tr></table>\n");
            } else {
                bool first = true;
                for (const auto& [symbol, array] : arrays) {
                    html.append(kPrintArrayTable).append("<tr>");
                    if (first) FlatCell("td", "", " colspan=\"4\"", heading);
                    if (first) html.append("</tr>\n<tr>");
                    first = false;
                    PrintedArray(symbol, *array, true);
                    html.append("</tr>\n<tr>");
                    PrintedArrayBottom(*array);
                    html.append("</tr></table>\n");
                }
            }
            html.append("<p style=\"margin-top:0px; margin-bottom:6px\">").append(ComplementStep(pair));
            html.append(";&nbsp;&nbsp; M").append(indices).append(kTimes).append("A").append(indices);
            html.append(" = ").append(ProductStep(pair)).append("</p>\n");
        }
    }

    void Pairs() {
        if (target == HtmlTarget::kPrint) return PrintedPairs();
        if (ShortCells()) return FlatPairs();
        html.append(kTable);
        html.append("<thead><tr>");
        for (const std::string* heading :
             {&model.columnsWord, &model.stepWord, &model.calculationWord})
            html.append("<th>").append(EscapeHtml(*heading)).append("</th>");
        html.append("</tr></thead>\n");
        for (const ShownPair& pair : model.pairs) {
            const std::string indices = Indices(pair);
            html.append("<tr><td>").append(PairName(pair)).append("</td><td>");
            html.append(EscapeHtml(model.minorWord)).append(" M").append(indices);
            html.append("</td><td>");
            Array("", pair.minor);
            html.append("</td></tr>\n<tr><td></td><td>");
            html.append(EscapeHtml(model.complementMinorWord)).append(" M\u2032").append(indices);
            html.append("</td><td>");
            Array("", pair.complementMinor);
            html.append("</td></tr>\n<tr><td></td><td>");
            html.append(EscapeHtml(model.complementWord)).append(" A").append(indices);
            html.append("</td><td>").append(ComplementStep(pair));
            html.append("</td></tr>\n<tr><td></td><td>");
            html.append(EscapeHtml(model.productWord)).append(" M").append(kTimes).append("A");
            html.append("</td><td>").append(ProductStep(pair)).append("</td></tr>\n");
        }
        html.append("</table>\n");
    }

    // The six products added up: each subtracted when it is negative.
    void Sum() {
        html.append("<p>").append(EscapeHtml(model.sumWords)).append(": \u0394 = ");
        for (std::size_t p = 0; p < model.pairs.size(); ++p) {
            ShownNumber product = model.pairs[p].product;
            if (p > 0) {
                html.append(product.Negative() ? kMinus : kPlus);
                product.sign = ShownNumber::Sign::kNone;
            }
            html.append(Number(product));
        }
        html.append(Relation(SumShownExactly(model))).append(Number(model.total)).append("</p>\n");
        if (!model.roundedTermsSentence.empty())
            html.append("<p>").append(EscapeHtml(model.roundedTermsSentence)).append("</p>\n");
    }

    void Closing() {
        if (model.allMinorsZero)
            html.append("<p>").append(EscapeHtml(model.zeroSentence)).append("</p>\n");
        if (model.anyRounded)
            html.append("<p>").append(EscapeHtml(model.roundedSentence)).append("</p>\n");
        if (model.exactTotal.shown) {
            html.append("<p>").append(EscapeHtml(model.exactWords)).append(": \u0394");
            html.append(Relation(!model.exactTotal.cut)).append(Number(model.exactTotal.value));
            html.append(" (").append(EscapeHtml(model.digitsWords)).append(": ");
            html.append(IntegerText(model.exactTotal.digitCount)).append(")</p>\n");
        }
        if (model.check.shown) {
            html.append("<p>").append(EscapeHtml(model.checkWords)).append(" \u0394");
            html.append(Relation(model.check.value.exact)).append(Number(model.check.value));
            html.append(" \u2014 ");
            html.append(EscapeHtml(model.check.agrees ? model.checkAgrees : model.checkDiffers));
            html.append("</p>\n");
        }
        html.append("<p><b>").append(EscapeHtml(model.answerWords)).append(" \u0394");
        html.append(Relation(model.total.exact)).append(Number(model.total)).append("</b></p>\n");
    }
};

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

std::string SolutionHtml(const SolutionModel& model, HtmlTarget target) {
    Writer writer{model, target, {}};
    std::string& html = writer.html;
    const std::string title = EscapeHtml(model.title);
    html.append("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    html.append(title).append("</title>\n</head>\n<body>\n");
    html.append("<h2>").append(title).append("</h2>\n");
    html.append("<p>").append(EscapeHtml(model.matrixHeading)).append("</p>\n");
    writer.Matrix();
    html.append("<p>").append(EscapeHtml(model.rowsSentence)).append("</p>\n");
    if (!model.reasonSentence.empty())
        html.append("<p>").append(EscapeHtml(model.reasonSentence)).append("</p>\n");
    writer.Theorem();
    writer.Pairs();
    writer.Sum();
    writer.Closing();
    html.append("</body>\n</html>\n");
    return std::move(html);
}

std::string SolutionHtml(const Solution& solution, const SolutionWords& words) {
    return SolutionHtml(BuildSolutionModel(solution, words));
}

}  // namespace engine
