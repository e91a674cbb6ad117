#include "engine/SolutionHtml.h"

#include <algorithm>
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
    "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" "
    "style=\"margin-top:6px; margin-bottom:6px\">\n";
constexpr std::string_view kLine = "1px solid black";
constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kTimes = "\u00b7";  // a middle dot
// Where a line may break inside a long number: between its chunks.
constexpr std::string_view kChunkBreak = "\u200b";
// A product is never broken: a word joiner after its dot.
constexpr std::string_view kProductTimes = "\u00b7\u2060";
constexpr std::string_view kColumnGap = "&nbsp;&nbsp;&nbsp;";
// A paragraph of text, its room above and below its own: the style sheet
// gives paragraphs none, since an office suite gives a table cell's text the
// paragraphs' room too, which would space out the arrays' rows.
constexpr std::string_view kParagraph = "<p style=\"margin-top:4px; margin-bottom:4px\">";
// For an office suite the sum and the lines after it, but the answer, are
// kept on the page of the next, so that they stand on one page.
constexpr std::string_view kKeptParagraph =
    "<p style=\"margin-top:4px; margin-bottom:4px; page-break-after: avoid\">";
// A paragraph whose indices stand above and below its letters, which needs
// room from the lines around it; and the line after a pair's arrays.
constexpr std::string_view kIndexedParagraph =
    "<p style=\"margin-top:4px; margin-bottom:4px; line-height: 140%\">";
constexpr std::string_view kIndexedLine =
    "<p style=\"margin-top:0px; margin-bottom:6px; line-height: 140%\">";
// A 2 x 2 array with its arithmetic: as wide as its content.
constexpr std::string_view kArrayTable =
    "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "style=\"margin-top:2px; margin-bottom:2px\">";
// For an office suite a pair's block is never broken by a page: each of its
// tables whole and kept with what follows, its last line whole.
constexpr std::string_view kKeptArrayTable =
    "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" "
    "style=\"margin-top:2px; margin-bottom:2px; page-break-inside: avoid; "
    "page-break-after: avoid\">";
constexpr std::string_view kKeptIndexedLine =
    "<p style=\"margin-top:0px; margin-bottom:6px; line-height: 140%; "
    "page-break-inside: avoid\">";
// Two arrays whose arithmetic takes a share of the line each.
constexpr std::string_view kFullWidthArrayTable =
    "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\" width=\"100%\" "
    "style=\"margin-top:2px; margin-bottom:2px\">";
constexpr std::string_view kJoiner = "\u2060";   // a word joiner
constexpr std::string_view kMinus = " \u2212 ";  // a minus sign between terms
constexpr std::string_view kPlus = " + ";

struct Writer {
    const SolutionModel& model;
    HtmlTarget target;
    std::string html;

    // A number: the minus sign of the operators, its chunks with places to
    // break between them, a power of ten as a superscript.
    // `narrow`: in an array's cell, in short pieces; `wide`: in the
    // arithmetic set in a column of its own beside an array, in long ones,
    // so that its lines break between terms.
    std::string Number(const ShownNumber& number, bool narrow = false, bool wide = false) const {
        std::string text;
        if (number.Negative()) text.append(kMinusSign);
        if (number.sign == ShownNumber::Sign::kPlus) text.append("+");
        if (!number.PowerOfTen()) {
            const bool print = target == HtmlTarget::kPrint;
            const std::vector<std::string>& chunks =
                (print || narrow) && !wide ? number.narrowChunks : number.chunks;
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
                    const bool digit =
                        (length == 1 && character[0] >= '0' && character[0] <= '9') ||
                        character == "\u202f";
                    if (!digit) text.append(kJoiner);
                    // On paper a no-break space between digit groups: the
                    // printed page's rich-text reader reads a thin space,
                    // even as a reference, as a blank to break lines at.
                    if (print && character == "\u202f")
                        text.append("&nbsp;");
                    else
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
    std::string Factor(const ShownNumber& number, bool wide = false) const {
        return number.Bracketed() ? "(" + Number(number, false, wide) + ")"
                                  : Number(number, false, wide);
    }
    std::string_view ArrayTable() const {
        return target == HtmlTarget::kClipboard ? kKeptArrayTable : kArrayTable;
    }
    std::string_view IndexedLine() const {
        return target == HtmlTarget::kClipboard ? kKeptIndexedLine : kIndexedLine;
    }
    // A paragraph of the closing lines before the answer.
    std::string_view KeptParagraph() const {
        return target == HtmlTarget::kClipboard ? kKeptParagraph : kParagraph;
    }
    static std::string_view Relation(bool exact) { return exact ? " = " : " \u2248 "; }

    std::string Indices(const ShownPair& pair) const {
        return "<sup>" + IntegerText(model.firstRow) + IntegerText(model.secondRow) +
               "</sup><sub>" + IntegerText(pair.columns.first) + IntegerText(pair.columns.second) +
               "</sub>";
    }
    std::string PairName(const ShownPair& pair) const {
        // One line: "1 и 3" is not broken in a narrow column.
        return IntegerText(pair.columns.first) + "&nbsp;" + EscapeHtml(model.words.andWord) +
               "&nbsp;" + IntegerText(pair.columns.second);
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
            const std::string header = EscapeHtml(model.words.row) + "&nbsp;" +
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
        // Lines with indices above and below need room between them.
        html.append(kIndexedParagraph)
            .append(EscapeHtml(model.words.theorem))
            .append(" \u0394 = \u03a3");
        html.append("<sub>1 \u2264 j\u2081 &lt; j\u2082 \u2264 ")
            .append(IntegerText(kOrder))
            .append("</sub> ");
        const std::string indices = "<sup>i\u2081i\u2082</sup><sub>j\u2081j\u2082</sub>";
        html.append("M").append(indices).append(kTimes).append("A").append(indices);
        html.append(", A").append(indices).append(
            " = (\u22121)<sup>i\u2081+i\u2082+j\u2081+j\u2082</sup>");
        html.append(kTimes).append("M\u2032").append(indices).append(".</p>\n");
        html.append(kParagraph)
            .append("M\u2032 \u2014 ")
            .append(EscapeHtml(model.complementWords))
            .append("</p>\n");
    }

    // Spells out the exponent as a sum instead of its value: rows 1 and 2 with columns 1 and 3
    // show 1+2+1+3, which is odd and so means a minus.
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
        text.append(kProductTimes);
        text.append(Factor(pair.complement));
        return text.append(Relation(ProductShownExactly(pair))).append(Number(pair.product));
    }

    // A table cell, its borders given side by side.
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

    // One block a column pair: its name, the two arrays each with its
    // arithmetic beside it, side by side when both fit the line, otherwise
    // one under the other, and a line with the complement and the product.
    // Each table is no wider than its content, so that nothing is squeezed
    // into another's place, on paper or in an office suite.
    // `spanned`: the arithmetic beside both of the array's rows; otherwise
    // (a long one, which may take several lines) in the top row, so that an
    // office suite grows that row instead of setting it over what follows.
    // `wide`: the arithmetic in a column of its own, its lines broken
    // between terms only.
    void PrintedArray(std::string_view symbol, const ShownArray& array, bool first,
                      bool spanned = true, bool wide = false) {
        const auto& c = array.cells;
        constexpr std::string_view kTwoRows = " rowspan=\"2\" valign=\"middle\"";
        constexpr std::string_view kSymbolTwoRows =
            " rowspan=\"2\" valign=\"middle\" style=\"white-space: nowrap\"";
        constexpr std::string_view kArithmeticTwoRows =
            " rowspan=\"2\" valign=\"middle\" style=\"padding-left: 4px\"";
        constexpr std::string_view kOneRow = " valign=\"middle\"";
        if (!first) FlatCell("td", "", kTwoRows, "&nbsp;&nbsp;&nbsp;&nbsp;");
        // Never broken: a table squeezed for its arithmetic must not narrow
        // the symbol under its own "=".
        constexpr std::string_view kUnbrokenSymbol = " rowspan=\"2\" valign=\"middle\" nowrap";
        FlatCell("td", "",
                 wide                               ? kSymbolTwoRows
                 : target == HtmlTarget::kClipboard ? kUnbrokenSymbol
                                                    : kTwoRows,
                 std::string(symbol) + "&nbsp;=");
        // An em of room between the array's columns, and after its bar.
        FlatCell("td", "l", CellWrap(c[0], c[2]),
                 "&nbsp;" + Number(c[0], true) + std::string(kColumnGap));
        FlatCell("td", "r", CellWrap(c[1], c[3]), Number(c[1], true) + "&nbsp;");
        // In a column of its own each of its lines stands clear of the bar.
        std::string arithmetic = (wide ? "= " : "&nbsp;= ") + Factor(c[0], wide) +
                                 std::string(kProductTimes) + Factor(c[3], wide) +
                                 std::string(kMinus) + Factor(c[1], wide) +
                                 std::string(kProductTimes) + Factor(c[2], wide);
        arithmetic.append(Relation(array.value.exact)).append(Number(array.value, false, wide));
        FlatCell("td", "", wide ? kArithmeticTwoRows : spanned ? kTwoRows : kOneRow, arithmetic);
    }
    // An array's column in an office suite is never narrower than its
    // numbers, up to about the length of a twelve-digit one: the suite
    // would otherwise share the line out and break them inside.
    std::string_view CellWrap(const ShownNumber& top, const ShownNumber& bottom) const {
        constexpr std::size_t kUnbrokenCell = 18;
        return target == HtmlTarget::kClipboard && Length(top) <= kUnbrokenCell &&
                       Length(bottom) <= kUnbrokenCell
                   ? " nowrap"
                   : "";
    }
    void PrintedArrayBottom(const ShownArray& array, bool spanned = true) {
        const auto& c = array.cells;
        FlatCell("td", "l", CellWrap(c[0], c[2]),
                 "&nbsp;" + Number(c[2], true) + std::string(kColumnGap));
        FlatCell("td", "r", CellWrap(c[1], c[3]), Number(c[3], true) + "&nbsp;");
        if (!spanned) html.append("<td></td>");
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
    // A rough width in characters of the symbol and the array, without its
    // arithmetic.
    static std::size_t ArrayOnlyLength(const ShownArray& array) {
        const auto& c = array.cells;
        return 6 + 3 + std::max(Length(c[0]), Length(c[2])) + std::max(Length(c[1]), Length(c[3]));
    }
    // The widest piece of an array's arithmetic that no line breaks: one of
    // its products (held together at the dot) or its value.
    static std::size_t UnbrokenLength(const ShownArray& array) {
        const auto& c = array.cells;
        return std::max({Length(c[0]) + Length(c[3]) + 1, Length(c[1]) + Length(c[2]) + 1,
                         Length(array.value) + 2});
    }
    // In characters, not bytes: a digit group's thin space is one.
    static std::size_t Length(const ShownNumber& number) {
        const auto characters = [](std::string_view text) {
            return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
            }));
        };
        return characters(number.mantissa) + characters(number.exponent) +
               (number.Bracketed() ? 3 : 0);
    }
    void PairBlocks() {
        // Characters of the printed font a line holds, with room to spare.
        constexpr std::size_t kLineLength = 84;
        // The narrowest an array's arithmetic is set beside it, in lines of
        // its own that break only between its terms.
        constexpr std::size_t kArithmeticLength = 16;
        for (const ShownPair& pair : model.pairs) {
            const std::string indices = Indices(pair);
            const std::string heading =
                "<b>" + EscapeHtml(model.words.columns) + "&nbsp;" + PairName(pair) + "</b>";
            // The two arrays side by side when each arithmetic fits on one
            // line beside its array, the pair's name heading the row; or,
            // the name above them, when each arithmetic, broken between its
            // terms, takes a column no narrower than its longest product.
            const bool oneLine =
                ArrayLength(pair.minor) + ArrayLength(pair.complementMinor) <= kLineLength;
            const auto wrapped = [&](const ShownArray& array) {
                return ArrayOnlyLength(array) + std::max(UnbrokenLength(array), kArithmeticLength);
            };
            // (Only on paper: an office suite sets a table in a table's
            // cell wider than the page.)
            const bool sideBySide =
                oneLine || (target == HtmlTarget::kPrint &&
                            wrapped(pair.minor) + 2 + wrapped(pair.complementMinor) <= kLineLength);
            const std::pair<std::string, const ShownArray*> arrays[] = {
                {"M" + indices, &pair.minor}, {"M\u2032" + indices, &pair.complementMinor}};
            if (sideBySide) {
                if (oneLine) {
                    html.append(ArrayTable()).append("<tr>");
                    FlatCell("td", "", " rowspan=\"2\" valign=\"middle\"",
                             heading + "&nbsp;&nbsp;");
                    PrintedArray(arrays[0].first, *arrays[0].second, true);
                    PrintedArray(arrays[1].first, *arrays[1].second, false);
                    html.append("</tr>\n<tr>");
                    PrintedArrayBottom(*arrays[0].second);
                    PrintedArrayBottom(*arrays[1].second);
                    html.append("</tr></table>\n");
                } else {
                    // The name above, each array with its arithmetic in a
                    // table of its own in a column of the line, of a share
                    // as its need and an even part of the room left.
                    const std::size_t room =
                        kLineLength - wrapped(pair.minor) - wrapped(pair.complementMinor);
                    const std::size_t minorShare =
                        100 * (wrapped(pair.minor) + room / 2) / kLineLength;
                    html.append(kFullWidthArrayTable).append("<tr>");
                    FlatCell("td", "", "", heading);
                    html.append("<td></td></tr>\n<tr>");
                    for (int k = 0; k < 2; ++k) {
                        const std::size_t share = k == 0 ? minorShare : 100 - minorShare;
                        html.append("<td valign=\"top\" width=\"")
                            .append(std::to_string(share))
                            .append("%\">")
                            .append(ArrayTable())
                            .append("<tr>");
                        PrintedArray(arrays[k].first, *arrays[k].second, true, true, true);
                        html.append("</tr>\n<tr>");
                        PrintedArrayBottom(*arrays[k].second);
                        html.append("</tr></table></td>");
                    }
                    html.append("</tr></table>\n");
                }
            } else if (target == HtmlTarget::kClipboard) {
                // For an office suite the pair's name beside the arrays one
                // under the other, each in a table of its own: the name's
                // column as wide in both.
                const std::string nameCell = " rowspan=\"2\" valign=\"top\" width=\"110\"";
                html.append(ArrayTable()).append("<tr>");
                FlatCell("td", "", nameCell, heading);
                PrintedArray(arrays[0].first, *arrays[0].second, true, false);
                html.append("</tr>\n<tr>");
                PrintedArrayBottom(*arrays[0].second, false);
                html.append("</tr></table>\n");
                html.append(ArrayTable()).append("<tr>");
                FlatCell("td", "", nameCell, "");
                PrintedArray(arrays[1].first, *arrays[1].second, true, false);
                html.append("</tr>\n<tr>");
                PrintedArrayBottom(*arrays[1].second, false);
                html.append("</tr></table>\n");
            } else {
                bool first = true;
                for (const auto& [symbol, array] : arrays) {
                    html.append(ArrayTable()).append("<tr>");
                    if (first) FlatCell("td", "", " colspan=\"4\"", heading);
                    if (first) html.append("</tr>\n<tr>");
                    first = false;
                    PrintedArray(symbol, *array, true, false);
                    html.append("</tr>\n<tr>");
                    PrintedArrayBottom(*array, false);
                    html.append("</tr></table>\n");
                }
            }
            html.append(IndexedLine()).append(ComplementStep(pair));
            html.append(";&nbsp;&nbsp; M")
                .append(indices)
                .append(kTimes)
                .append("A")
                .append(indices);
            html.append(" = ").append(ProductStep(pair)).append("</p>\n");
        }
    }

    void Pairs() { PairBlocks(); }

    // The six products added up: each subtracted when it is negative.
    void Sum() {
        constexpr std::string_view kSum = "<p style=\"margin-top:10px; margin-bottom:4px\">";
        constexpr std::string_view kKeptSum =
            "<p style=\"margin-top:10px; margin-bottom:4px; page-break-after: avoid\">";
        html.append(target == HtmlTarget::kClipboard ? kKeptSum : kSum)
            .append(EscapeHtml(model.words.sum))
            .append(": \u0394 = ");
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
            html.append(KeptParagraph())
                .append(EscapeHtml(model.roundedTermsSentence))
                .append("</p>\n");
    }

    void Closing() {
        if (model.allMinorsZero)
            html.append(KeptParagraph()).append(EscapeHtml(model.words.zero)).append("</p>\n");
        if (model.anyRounded)
            html.append(KeptParagraph()).append(EscapeHtml(model.words.rounded)).append("</p>\n");
        if (model.exactTotal.shown) {
            html.append(KeptParagraph()).append(EscapeHtml(model.words.exact)).append(": \u0394");
            html.append(Relation(!model.exactTotal.cut)).append(Number(model.exactTotal.value));
            html.append(" (").append(EscapeHtml(model.words.digits)).append(": ");
            html.append(IntegerText(model.exactTotal.digitCount)).append(")</p>\n");
        }
        if (model.check.shown) {
            html.append(KeptParagraph()).append(EscapeHtml(model.checkWords)).append(" \u0394");
            html.append(Relation(model.check.value.exact)).append(Number(model.check.value));
            html.append(" \u2014 ");
            html.append(EscapeHtml(model.check.agrees ? model.words.checkAgrees
                                                      : model.words.checkDiffers));
            html.append("</p>\n");
        }
        html.append(kParagraph)
            .append("<b>")
            .append(EscapeHtml(model.words.determinant))
            .append(" \u0394");
        html.append(Relation(model.total.exact)).append(Number(model.total)).append("</b></p>\n");
    }
};

}  // namespace

// Replaces characters in one pass over the input, so the ampersands of the entities it writes are
// not escaped again: "a<b" becomes "a&lt;b". Quotes are covered too, which makes the result usable
// inside attribute values. The bytes of multi-byte UTF-8 characters match no case and pass through
// unchanged.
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
    const std::string title = EscapeHtml(model.words.title);
    html.append("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>");
    // Paragraphs closer than an office suite's default, so that an ordinary
    // solution keeps to one page there too: each paragraph says its own
    // room. For an office suite the page: A4 with margins of 15 mm.
    html.append(title).append("</title>\n<style>");
    if (target == HtmlTarget::kClipboard) html.append("@page { size: 210mm 297mm; margin: 15mm } ");
    html.append("p { margin-top: 0px; margin-bottom: 0px }</style>\n");
    // On paper a point smaller, so that an ordinary solution keeps to one
    // page with its arrays side by side; in an office suite half a point
    // (14 px is 10.5 pt), so that one with six-digit numbers keeps to one
    // page with its arrays one under the other.
    html.append(target == HtmlTarget::kPrint ? "</head>\n<body style=\"font-size: 10pt\">\n"
                                             : "</head>\n<body style=\"font-size: 14px\">\n");
    html.append("<h2 style=\"margin-top: 0px; margin-bottom: 6px\">")
        .append(title)
        .append("</h2>\n");
    html.append(kParagraph).append(EscapeHtml(model.words.matrix)).append("</p>\n");
    writer.Matrix();
    html.append(kParagraph).append(EscapeHtml(model.rowsSentence)).append("</p>\n");
    if (!model.reasonSentence.empty())
        html.append(kParagraph).append(EscapeHtml(model.reasonSentence)).append("</p>\n");
    writer.Theorem();
    writer.Pairs();
    writer.Sum();
    writer.Closing();
    html.append("</body>\n</html>\n");
    return std::move(html);
}

// Builds the model first and leaves the target to its default. The temporary model lives until the
// call returns, which covers the writer's reference to it.
std::string SolutionHtml(const Solution& solution, const SolutionWords& words) {
    return SolutionHtml(BuildSolutionModel(solution, words));
}

}  // namespace engine
