#include "engine/SolutionLatex.h"

#include <algorithm>
#include <vector>

#include "engine/NumberText.h"
#include "engine/SolutionModel.h"
#include "engine/SolutionNotation.h"
#include "engine/Utf8.h"

namespace engine {
namespace {

// Widths in points of Computer Modern at 10 pt, as TeX sets them in math,
// the spacing around operators included. They decide where the long lines
// break, and are generous so that an estimate never lets a line run past
// the text block of a plain article (345 pt).
constexpr double kDigitWidth = 5.0;
constexpr double kThinSpaceWidth = 1.7;    // \, between digit groups
constexpr double kSignWidth = 7.8;         // a sign in front of a number
constexpr double kPointWidth = 2.8;        // "." and "{,}"
constexpr double kOtherWidth = 7.5;        // any other character of a number
constexpr double kCodePointWidth = 44.0;   // "U+XXXX" in text, T2A fonts included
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
// The text block of the complete document: A4 with margins of 2 cm.
constexpr double kDocumentTextWidth = 483.0;
// Room the matrix leaves for the estimate's error: characters beyond ASCII,
// written as code points, are wider in the Cyrillic fonts.
constexpr double kMatrixSlack = 20.0;
// What a line of a step may hold after "\Delta&=", and after the indent of
// a line that goes on: some 20 pt stay free for the estimate's error.
constexpr double kStepSlack = 45.0;
constexpr double kIndentWidth = 10.0;           // \quad: a new term
constexpr double kContinuedIndentWidth = 20.0;  // \qquad: a term that goes on
constexpr double kSplitMarkWidth = 12.0;        // \ldots at the end of a split line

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
        case '"':
            return "{''}";  // babel's Russian makes the quote itself a command
        case 0x00B7:
            return "{\\cdot}";
        case 0x202F:
            return "\\,";  // between digit groups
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
    return "\\text{\\scriptsize U+" + hex + "}";
}

double CharacterWidth(char32_t c) {
    if (c >= '0' && c <= '9') return kDigitWidth;
    if (c == '.' || c == ',' || c == 0x066B) return kPointWidth;
    if (c == '+' || c == '-') return kSignWidth;
    if (c == 0x202F) return kThinSpaceWidth;
    if (c < 0x7F) return kOtherWidth;
    return c == 0x00B7 || c == 0x2019 ? kOtherWidth : kCodePointWidth;
}

// LaTeX and its estimated width in points: a number, a factor, a matrix, or
// a piece of a line.
struct Piece {
    std::string latex;
    double width;
};

// The sign and digits of a number, as one line or as a column of lines of
// `chunk` characters, each line but the last ending in a mark that says the
// number goes on; as wide as its widest line.
Piece SignAndMantissa(const ShownNumber& number, std::string_view separator, std::size_t chunk) {
    const std::vector<std::string> pieces =
        chunk == kNumberChunk ? number.chunks : NumberChunks(number.mantissa, separator, chunk);
    std::vector<std::string> lines;
    double widest = 0;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        std::string line;
        double lineWidth = 0;
        if (k == 0 && number.sign != ShownNumber::Sign::kNone) {
            const char32_t sign = number.Negative() ? U'-' : U'+';
            line.append(MathCharacter(sign));
            lineWidth += CharacterWidth(sign);
        }
        for (std::string_view rest = pieces[k]; !rest.empty();) {
            const Utf8Character character = DecodeUtf8(rest);
            line.append(MathCharacter(character.codePoint));
            lineWidth += CharacterWidth(character.codePoint);
            rest.remove_prefix(character.length);
        }
        if (k + 1 < pieces.size()) {
            line.append("\\ldots");
            lineWidth += kSplitMarkWidth;
        }
        widest = std::max(widest, lineWidth);
        lines.push_back(std::move(line));
    }
    if (lines.size() == 1) return {std::move(lines.front()), widest};
    std::string text = "\\begin{array}{@{}l@{}}";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text.append("\\\\");
        text.append(lines[k]);
    }
    return {text.append("\\end{array}"), widest};
}

// A number set once, with its estimated width: 10^k for 1·10^k. Every
// number of the solution is set here.
Piece SetNumber(const ShownNumber& number, std::string_view separator,
                std::size_t chunk = kNumberChunk) {
    Piece set{"", 0};
    if (number.PowerOfTen()) {
        if (number.sign != ShownNumber::Sign::kNone) {
            set = {number.Negative() ? "{-}" : "{+}", kSignWidth};
        }
    } else {
        set = SignAndMantissa(number, separator, chunk);
    }
    if (number.exponent.empty()) return set;
    set.width = set.width + (number.PowerOfTen() ? 0 : kTimesWidth) + 2 * kDigitWidth +
                kScriptDigitWidth * static_cast<double>(number.exponent.size() + 1);
    if (!number.PowerOfTen()) set.latex.append("\\cdot ");
    set.latex.append("10^{").append(number.exponent).append("}");
    return set;
}

// The pieces of a line, and where the line may break: before any piece of a
// term but its first.
using Term = std::vector<Piece>;

// The steps of the chain of equalities in an align*: each step starts a
// line, "\Delta&=" or "&=" ("&\approx" for a rounding); its terms follow one
// another while the line has room, a term that does not fit starts a line
// indented by \quad, and a term too wide for a line of its own breaks between
// its pieces, the rest indented deeper.
class Chain {
public:
    explicit Chain(double stepWidth) : stepWidth_(stepWidth) {}

    // A step of `symbol`, or one that goes on with the last one.
    void Step(std::string_view symbol, bool exact = true) {
        latex_.append(symbol).append(exact ? "&=" : "&\\approx ");
        used_ = 0;
        lineStart_ = 0;
    }
    // A term behind its operator ("+", "-", or none).
    void Add(std::string_view operation, Term term) {
        const double operatorWidth = operation.empty()                              ? 0
                                     : operation == "=" || operation == "\\approx " ? kRelationWidth
                                                                                    : kBinaryWidth;
        term.front().latex.insert(0, operation);
        term.front().width += operatorWidth;
        double width = 0;
        for (const Piece& piece : term) width += piece.width;
        // Room is left at the end of each line for the operator it may end
        // with.
        const double kRoom = stepWidth_ - kBinaryWidth;
        if (used_ > lineStart_ && used_ + width > kRoom) Break(kIndentWidth, term.front().latex);
        bool first = true;
        for (const Piece& piece : term) {
            if (!first && used_ > lineStart_ && used_ + piece.width > kRoom)
                Break(kContinuedIndentWidth, piece.latex);
            first = false;
            latex_.append(piece.latex);
            used_ += piece.width;
        }
    }
    // The end of a step: a page may break after it only when `pageBreak`;
    // never inside a step.
    void EndStep(bool pageBreak = false) { latex_.append(pageBreak ? "\\\\\n" : "\\\\*\n"); }
    // The next term starts a line of its own.
    void NewLine() {
        if (used_ > lineStart_) Break(kIndentWidth);
    }
    void Text(std::string_view text) { latex_.append(text); }
    std::string Take() { return std::move(latex_); }

private:
    // The next line goes on after an indent; "{}" keeps the operator that
    // opens it binary. As Russian typesetting does, the operator the next
    // line opens with (`next` starts with it) also ends this one.
    void Break(double indent, std::string_view next = {}) {
        for (const std::string_view operation : {"+", "-", "=", "\\approx ", "\\cdot "}) {
            if (next.starts_with(operation)) {
                latex_.append(operation).append("{}");
                break;
            }
        }
        latex_.append(indent == kIndentWidth ? "\\\\*\n&\\quad{}" : "\\\\*\n&\\qquad{}");
        used_ = indent;
        lineStart_ = indent;
    }

    double stepWidth_;
    std::string latex_;
    double used_ = 0;
    double lineStart_ = 0;
};

// A formula in a sentence is never broken: its text breaks around it
// instead, so that no sign is left at a line's end without its repetition.
constexpr std::string_view kNoBreakInFormulas =
    "\\relpenalty=10000\\binoppenalty=10000\\interlinepenalty=10000 ";

// The one-letter words of Russian, which a line never ends with.
bool IsOneLetterWord(std::string_view letter) {
    for (const std::string_view word :
         {"а", "в", "и", "к", "о", "с", "у", "я", "А", "В", "И", "К", "О", "С", "У", "Я"}) {
        if (letter == word) return true;
    }
    return false;
}

class Writer {
public:
    // Lines of at most `textWidth` points.
    Writer(const SolutionModel& model, double textWidth)
        : model_(model), textWidth_(textWidth), stepWidth_(textWidth - kStepSlack) {}

    Piece Number(const ShownNumber& number) const { return SetNumber(number, model_.separator); }
    // A number as a factor of a product: in brackets when it is signed or
    // has a power of ten.
    Piece Factor(const ShownNumber& number) const {
        Piece set = Number(number);
        if (!number.Bracketed()) return set;
        return {"(" + set.latex + ")", set.width + 2 * kBracketWidth};
    }

    std::string Sign(const ShownPair& pair) const {
        return "(-1)^{" + IntegerText(model_.firstRow) + "+" + IntegerText(model_.secondRow) + "+" +
               IntegerText(pair.columns.first) + "+" + IntegerText(pair.columns.second) + "}";
    }

    // The rows of a vmatrix. Its numbers are set as columns of lines short
    // enough that the matrix is at most `room` wide, when that can be done
    // with lines of a few characters; never longer than the usual lines.
    Piece MatrixRows(const std::vector<std::vector<const ShownNumber*>>& rows, double room,
                     std::string_view rowEnd) const {
        constexpr std::size_t kShortestLine = 4;
        std::vector<std::vector<std::string>> set(rows.size());
        double width = 0;
        for (std::size_t chunk = kNumberChunk;; --chunk) {
            std::vector<double> columns;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                set[r].clear();
                for (std::size_t c = 0; c < rows[r].size(); ++c) {
                    Piece cell = SetNumber(*rows[r][c], model_.separator, chunk);
                    if (columns.size() <= c) columns.push_back(0);
                    columns[c] = std::max(columns[c], cell.width);
                    set[r].push_back(std::move(cell.latex));
                }
            }
            width = kMatrixBarsWidth;
            for (const double column : columns) width += column + kMatrixColumnSpacing;
            if (width <= room || chunk == kShortestLine) break;
        }
        std::string text;
        for (std::size_t r = 0; r < set.size(); ++r) {
            for (std::size_t c = 0; c < set[r].size(); ++c) {
                if (c > 0) text.append(" & ");
                text.append(set[r][c]);
            }
            if (r + 1 < set.size()) text.append(rowEnd);
        }
        return {std::move(text), width};
    }

    Piece TwoByTwo(const ShownArray& array) const {
        const double kRoom = stepWidth_ - kSignTermWidth - kTimesWidth - kIndentWidth;
        const auto& c = array.cells;
        Piece rows = MatrixRows({{&c[0], &c[1]}, {&c[2], &c[3]}}, kRoom, "\\\\");
        return {"\\begin{vmatrix}" + rows.latex + "\\end{vmatrix}", rows.width};
    }

    void Matrix(std::string& latex) const {
        std::vector<std::vector<const ShownNumber*>> rows;
        for (const std::vector<ShownNumber>& cells : model_.cells) {
            std::vector<const ShownNumber*>& row = rows.emplace_back();
            for (const ShownNumber& cell : cells) row.push_back(&cell);
        }
        const Piece set =
            MatrixRows(rows, textWidth_ - kDeltaWidth - kRelationWidth - kMatrixSlack, "\\\\\n");
        latex.append("\\[\n\\Delta=\\begin{vmatrix}\n")
            .append(set.latex)
            .append("\n\\end{vmatrix}\n\\]\n");
    }

    static std::string_view RelationOperator(bool exact) { return exact ? "=" : "\\approx "; }

    // "M^{12}_{13}": the chosen rows above, the pair's columns below.
    std::string Indices(const ShownPair& pair) const {
        return "^{" + IntegerText(model_.firstRow) + IntegerText(model_.secondRow) + "}_{" +
               IntegerText(pair.columns.first) + IntegerText(pair.columns.second) + "}";
    }

    // left x right behind `before` and ahead of `after`: one piece, or a
    // piece a factor when the product is too wide for a line of its own.
    void AddProduct(Term& term, std::string_view before, double beforeWidth,
                    const ShownNumber& left, const ShownNumber& right, std::string_view after,
                    double afterWidth) const {
        const double kRoom = stepWidth_ - kContinuedIndentWidth - kBinaryWidth;
        const Piece leftFactor = Factor(left);
        const Piece rightFactor = Factor(right);
        const double width =
            beforeWidth + (leftFactor.width + kTimesWidth + rightFactor.width) + afterWidth;
        if (width <= kRoom) {
            term.push_back({std::string(before) + leftFactor.latex + "\\cdot " + rightFactor.latex +
                                std::string(after),
                            width});
            return;
        }
        term.push_back({std::string(before) + leftFactor.latex, beforeWidth + leftFactor.width});
        term.push_back({"\\cdot " + rightFactor.latex + std::string(after),
                        kTimesWidth + rightFactor.width + afterWidth});
    }

    // "M^{12}_{13}&=|…|=a·d−b·c=value".
    void ArrayStep(Chain& chain, const std::string& symbol, const ShownArray& array) const {
        chain.Step(symbol);
        chain.Add("", {TwoByTwo(array)});
        const auto& c = array.cells;
        Term arithmetic;
        AddProduct(arithmetic, "", 0, c[0], c[3], "", 0);
        AddProduct(arithmetic, "-", kBinaryWidth, c[1], c[2], "", 0);
        chain.Add("=", std::move(arithmetic));
        chain.Add(RelationOperator(array.value.exact), {Number(array.value)});
        chain.EndStep();
    }

    // Each pair's minor, complementary minor and algebraic complement.
    void PairSteps(Chain& chain) const {
        for (const ShownPair& pair : model_.pairs) {
            const std::string indices = Indices(pair);
            ArrayStep(chain, "M" + indices, pair.minor);
            ArrayStep(chain, "M'" + indices, pair.complementMinor);
            chain.Step("A" + indices);
            chain.Add("", {{Sign(pair) + "M'" + indices, kSignTermWidth + 20}});
            const ShownNumber& complementMinor = pair.complementMinor.value;
            // −(M′) only when M′ is negative: −(4) is simply −4.
            if (pair.negative && complementMinor.Negative()) {
                const Piece set = Number(complementMinor);
                chain.Add("=",
                          {{"-(" + set.latex + ")", kSignWidth + 2 * kBracketWidth + set.width}});
            }
            chain.Add(RelationOperator(pair.complement.exact), {Number(pair.complement)});
            // A page breaks between pairs only, never inside one's steps.
            chain.EndStep(true);
        }
    }

    // The sum of the minors times their algebraic complements, the six
    // products added up, and on a line of its own "=" the determinant.
    void Sum(Chain& chain) const {
        chain.Step("\\Delta");
        for (std::size_t p = 0; p < model_.pairs.size(); ++p) {
            const ShownPair& pair = model_.pairs[p];
            const Piece complement = Factor(pair.complement);
            chain.Add(p == 0 ? "" : "+",
                      {Factor(pair.minor.value),
                       {"\\cdot " + complement.latex, kTimesWidth + complement.width}});
        }
        chain.EndStep();
        bool exact = true;
        for (const ShownPair& pair : model_.pairs) exact = exact && ProductShownExactly(pair);
        chain.Step("", exact);
        for (std::size_t p = 0; p < model_.pairs.size(); ++p) {
            ShownNumber product = model_.pairs[p].product;
            const bool negative = product.Negative();
            if (p > 0) product.sign = ShownNumber::Sign::kNone;
            chain.Add(p == 0 ? "" : negative ? "-" : "+", {Number(product)});
        }
        chain.EndStep();
        chain.Step("", SumShownExactly(model_));
        chain.Add("", {Number(model_.total)});
        chain.Text("\n");
    }

    static std::string Relation(bool exact) { return exact ? "=" : "\\approx "; }

    std::string Write() const {
        std::string latex;
        Matrix(latex);
        latex.append("{\\noindent\\raggedright").append(kNoBreakInFormulas);
        latex.append(TextOf(model_.rowsSentence));
        latex.append(" ");
        if (!model_.reasonSentence.empty())
            latex.append(MathDelta(TextOf(model_.reasonSentence))).append(" ");
        latex.append(TextOf(model_.words.theorem)).append(" ");
        const std::string indices = "^{i_1i_2}_{j_1j_2}";
        latex.append("$\\Delta=\\sum_{1\\le j_1<j_2\\le ")
            .append(IntegerText(kOrder))
            .append("} M")
            .append(indices)
            .append("A")
            .append(indices);
        latex.append("$, $A").append(indices).append("=(-1)^{i_1+i_2+j_1+j_2}M'");
        latex.append(indices)
            .append("$, ")
            .append(model_.words.where)
            .append(" $M'")
            .append(indices);
        latex.append("$~--- ").append(TextOf(model_.complementWords)).append("\\par}\n");
        // A very long number makes a tall line; the lines after it may go on
        // to the next page.
        latex.append("\\begingroup\\allowdisplaybreaks\n\\begin{align*}\n");
        Chain pairs(stepWidth_);
        PairSteps(pairs);
        std::string steps = pairs.Take();
        if (steps.ends_with("\\\\\n")) steps.erase(steps.size() - 3, 2);  // no empty last line
        latex.append(steps).append("\\end{align*}\n\\endgroup\n");
        // The sum, the check and the answer in one block, on one page.
        latex.append("\\par\\noindent\\begin{minipage}{\\linewidth}\n");
        latex.append(TextOf(model_.words.so)).append("\n\\begin{align*}\n");
        Chain sum(stepWidth_);
        Sum(sum);
        latex.append(sum.Take()).append("\\end{align*}\n");
        const auto paragraph = [&latex](const std::string& text) {
            latex.append("{\\noindent\\raggedright").append(kNoBreakInFormulas).append(text);
            latex.append("\\par}\n");
        };
        if (!model_.roundedTermsSentence.empty()) paragraph(TextOf(model_.roundedTermsSentence));
        if (model_.allMinorsZero) paragraph(TextOf(model_.words.zero));
        if (model_.anyRounded) {
            std::string sentence = TextOf(model_.words.rounded);
            if (const std::size_t at = sentence.find("\u2248"); at != std::string::npos)
                sentence.replace(at, 3, "$\\approx$");
            paragraph(sentence);
        }
        if (model_.exactTotal.shown) {
            paragraph(TextOf(model_.words.exact) + ": $\\Delta" + Relation(!model_.exactTotal.cut) +
                      Number(model_.exactTotal.value).latex + "$ (" + TextOf(model_.words.digits) +
                      ": " + IntegerText(model_.exactTotal.digitCount) + ")");
        }
        if (model_.check.shown) {
            paragraph(
                TextOf(model_.checkWords) + " $\\Delta" + Relation(model_.check.value.exact) +
                Number(model_.check.value).latex + "$~--- " +
                TextOf(model_.check.agrees ? model_.words.checkAgrees : model_.words.checkDiffers));
        }
        paragraph(TextOf(model_.words.determinant) + " $\\Delta" + Relation(model_.total.exact) +
                  Number(model_.total).latex + "$");
        latex.append("\\end{minipage}\n");
        return latex;
    }

    // A sentence with "Δ = 0" in it, that formula set as mathematics.
    static std::string MathDelta(std::string text) {
        if (const std::size_t at = text.find("\u0394 = 0"); at != std::string::npos)
            text.replace(at, std::string_view("\u0394 = 0").size(), "$\\Delta=0$");
        return text;
    }

    // A sentence for text mode: its TeX specials escaped.
    static std::string TextOf(std::string_view text) {
        std::string out;
        for (const char c : text) {
            switch (c) {
                case '#':
                case '$':
                case '%':
                case '&':
                case '_':
                case '{':
                case '}':
                    out.push_back('\\');
                    out.push_back(c);
                    break;
                case '~':
                    out.append("\\textasciitilde{}");
                    break;
                case '^':
                    out.append("\\textasciicircum{}");
                    break;
                case '\\':
                    out.append("\\textbackslash{}");
                    break;
                default:
                    out.push_back(c);
            }
        }
        // A one-letter word is tied to the word after it.
        std::string tied;
        for (std::size_t at = 0; at < out.size();) {
            const std::size_t length = DecodeUtf8(std::string_view(out).substr(at)).length;
            const bool wordStart = at == 0 || out[at - 1] == ' ' || out[at - 1] == '~';
            tied.append(out, at, length);
            if (wordStart && at + length < out.size() && out[at + length] == ' ' &&
                IsOneLetterWord(std::string_view(out).substr(at, length))) {
                tied.push_back('~');
                ++at;  // the blank
            }
            at += length;
        }
        return tied;
    }

private:
    const SolutionModel& model_;
    double textWidth_;
    double stepWidth_;
};

}  // namespace

std::string LatexNumber(std::string_view number) {
    return SetNumber(ShownText(number, "."), ".").latex;
}

std::string SolutionLatex(const SolutionModel& model) { return Writer(model, kTextWidth).Write(); }

std::string SolutionLatex(const Solution& solution, const SolutionWords& words) {
    return SolutionLatex(BuildSolutionModel(solution, words));
}

std::string SolutionLatexDocument(const SolutionModel& model) {
    std::string document =
        "\\documentclass[a4paper]{article}\n"
        "\\usepackage[T2A]{fontenc}\n"
        "\\usepackage[utf8]{inputenc}\n"
        "\\usepackage[russian]{babel}\n"
        "\\usepackage{amsmath}\n"
        // Margins of 2 cm, which an ordinary solution fits on one page with.
        "\\usepackage[margin=2cm]{geometry}\n"
        "\\begin{document}\n";
    return document.append(Writer(model, kDocumentTextWidth).Write()).append("\\end{document}\n");
}

std::string SolutionLatexDocument(const Solution& solution, const SolutionWords& words) {
    return SolutionLatexDocument(BuildSolutionModel(solution, words));
}

}  // namespace engine
