/*
 * Renders a checked working as plain text and as an HTML page. Both writers first call Blocks,
 * which gathers the fields that have something written, a block for each column pair and a last
 * one for the determinant, and then print those blocks in order. The lines point to their checks
 * inside the WorkingCheck instead of copying them, so it has to outlive them. Only the HTML writer
 * uses colours and escapes its texts.
 */
#include "engine/CheckedWorking.h"

#include <string_view>
#include <vector>

#include "engine/NumberText.h"
#include "engine/SolutionHtml.h"
#include "engine/WorkingCheckWords.h"

namespace engine {
namespace {

using working_words::Filled;
using working_words::Quoted;

// One written field: its name, text, mark, reason and, when shown, the
// right value.
struct Line {
    std::string name;
    std::string text;
    const FieldCheck* check = nullptr;
    bool shown = false;
};

struct Block {
    std::string heading;  // empty for Δ
    std::vector<Line> lines;
};

// A pair with no written field yields no block, so an empty result means nothing was written at
// all, which both writers report in a line of its own.
std::vector<Block> Blocks(const WorkingCheck& check, const WrittenWorking& written,
                          const ShownRightValues& shown) {
    std::vector<Block> blocks;
    for (std::size_t p = 0; p < kWorkingPairs; ++p) {
        Block block;
        const ColumnPair columns = WorkingPairColumns(p);
        block.heading = Filled(
            working_words::kCopyColumns,
            {IntegerText(columns.first) + working_words::kAnd + IntegerText(columns.second)});
        for (std::size_t f = 0; f < kWorkingFields; ++f) {
            const auto field = static_cast<WorkingField>(f);
            const FieldCheck& fieldCheck = check.pairs[p][f];
            const std::string& text = written.pairs[p][field];
            // An empty text gives npos too, so it is skipped like one of spaces alone.
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            block.lines.push_back({WorkingFieldName(check.firstRow, check.secondRow, p, field),
                                   Quoted(text), &fieldCheck, shown.pairs[p][f]});
        }
        if (!block.lines.empty()) blocks.push_back(std::move(block));
    }
    // The determinant belongs to no column pair: its block keeps an empty heading, which the
    // writers skip, and comes after the pairs.
    if (written.determinant.find_first_not_of(' ') != std::string::npos) {
        Block block;
        block.lines.push_back(
            {"\u0394", Quoted(written.determinant), &check.determinant, shown.determinant});
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::string Rows(const WorkingCheck& check) {
    return Filled(working_words::kCopyRows, {IntegerText(check.firstRow) + working_words::kAnd +
                                             IntegerText(check.secondRow)});
}

std::string RightValue(const Line& line) {
    return Filled(working_words::kCopyRightValue, {Quoted(line.check->rightValue)});
}

}  // namespace

// kRounded and kFollows share the sign of kRight, so the reason has to tell them apart.
// kNotWritten gets an empty sign.
std::string_view MarkSign(Mark mark) {
    switch (mark) {
        case Mark::kRight:
        case Mark::kRounded:
        case Mark::kFollows:
            return working_words::kRightMark;
        case Mark::kWrong:
        case Mark::kNoNumber:
            return working_words::kWrongMark;
        case Mark::kNotWritten:
            break;
    }
    return {};
}

// kFollows has a colour of its own although its sign is the right one. The default takes kRight,
// kRounded and kNotWritten, whose empty sign shows no colour.
std::string_view MarkColour(Mark mark) {
    switch (mark) {
        case Mark::kWrong:
        case Mark::kNoNumber:
            return "#c00000";
        case Mark::kFollows:
            return "#a06000";
        default:
            return "#007000";
    }
}

std::string CheckedWorkingText(const WorkingCheck& check, const WrittenWorking& written,
                               const ShownRightValues& shown) {
    std::string text;
    text.append(working_words::kCopyTitle).append("\n").append(Rows(check)).append("\n");
    const std::vector<Block> blocks = Blocks(check, written, shown);
    if (blocks.empty()) text.append(working_words::kCopyNothing).append("\n");
    for (const Block& block : blocks) {
        text.append("\n");
        if (!block.heading.empty()) text.append(block.heading).append("\n");
        for (const Line& line : block.lines) {
            text.append(line.name).append(" = ").append(line.text);
            // For kNotWritten the sign would be empty, so dash, sign and reason are left out
            // together; a right value can still follow.
            if (line.check->mark != Mark::kNotWritten) {
                text.append(" \u2014 ").append(MarkSign(line.check->mark)).append(" ");
                text.append(line.check->reason);
            }
            if (line.shown) text.append("; ").append(RightValue(line));
            text.append("\n");
        }
    }
    return text;
}

std::string CheckedWorkingHtml(const WorkingCheck& check, const WrittenWorking& written,
                               const ShownRightValues& shown) {
    std::string html = "<html><head><meta charset=\"utf-8\"></head><body>";
    html.append("<h3>").append(EscapeHtml(working_words::kCopyTitle)).append("</h3>");
    html.append("<p>").append(EscapeHtml(Rows(check))).append("</p>");
    const std::vector<Block> blocks = Blocks(check, written, shown);
    if (blocks.empty())
        html.append("<p>").append(EscapeHtml(working_words::kCopyNothing)).append("</p>");
    if (!blocks.empty()) html.append("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
    for (const Block& block : blocks) {
        if (!block.heading.empty()) {
            // Spans the three columns of the field rows: written value, sign and reason.
            html.append("<tr><th colspan=\"3\" align=\"left\">")
                .append(EscapeHtml(block.heading))
                .append("</th></tr>");
        }
        for (const Line& line : block.lines) {
            const Mark mark = line.check->mark;
            // Name and text are joined and then escaped once, so a written < or & shows as typed
            // instead of being read as markup.
            html.append("<tr><td>")
                .append(EscapeHtml(line.name + " = " + line.text))
                .append("</td>");
            // The colour needs no escaping, as MarkColour returns fixed literals. Unlike the plain
            // text, a kNotWritten row keeps its sign and reason cells, so the columns line up.
            html.append("<td><font color=\"").append(MarkColour(mark)).append("\">");
            html.append(EscapeHtml(MarkSign(mark))).append("</font></td><td>");
            html.append(EscapeHtml(line.check->reason));
            if (line.shown) html.append("; ").append(EscapeHtml(RightValue(line)));
            html.append("</td></tr>");
        }
    }
    if (!blocks.empty()) html.append("</table>");
    html.append("</body></html>");
    return html;
}

}  // namespace engine
