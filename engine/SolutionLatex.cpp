#include "engine/SolutionLatex.h"

#include <cstdint>
#include <vector>

#include "engine/NumberText.h"

namespace engine {
namespace {

// A number longer than this many characters is broken into lines of it: the
// widest box TeX can measure is about 16000 pt, some 3000 digits.
constexpr std::size_t kLatexLineLength = 40;

std::string_view Trimmed(std::string_view number) {
    const std::size_t first = number.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return number.substr(first, number.find_last_not_of(' ') - first + 1);
}

// The length of the UTF-8 sequence that starts with `lead`; a stray byte
// counts as one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

char32_t CodePoint(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) return lead;
    char32_t value = lead & (0x7F >> sequence.size());
    for (std::size_t k = 1; k < sequence.size(); ++k)
        value = (value << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    return value;
}

std::string Hex(char32_t value) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    do {
        text.insert(text.begin(), kDigits[value % 16]);
        value /= 16;
    } while (value != 0);
    while (text.size() < 4) text.insert(text.begin(), '0');
    return text;
}

// One character of a number in math mode. Under pdflatex only ASCII is safe:
// the TeX specials are escaped, other punctuation is braced so that it keeps
// no spacing of its own (a comma stays a decimal comma), and a character
// beyond ASCII that LaTeX has no sign for is written as its code point.
std::string MathCharacter(std::string_view sequence) {
    const char32_t c = CodePoint(sequence);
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
    return "\\text{U+" + Hex(c) + "}";
}

// A factor of a product: a signed number in brackets.
std::string Factor(std::string_view number) {
    const std::string text = LatexNumber(number);
    return StartsWithSign(number) ? "(" + text + ")" : text;
}

std::string Arithmetic(const TwoByTwoCells& cells) {
    return Factor(cells[0]) + "\\cdot " + Factor(cells[3]) + "-" + Factor(cells[1]) + "\\cdot " +
           Factor(cells[2]);
}

std::string TwoByTwo(const TwoByTwoCells& cells) {
    return "\\begin{vmatrix}" + LatexNumber(cells[0]) + " & " + LatexNumber(cells[1]) + "\\\\" +
           LatexNumber(cells[2]) + " & " + LatexNumber(cells[3]) + "\\end{vmatrix}";
}

void AppendMatrix(std::string& latex, const Solution& solution) {
    latex.append("\\[\n\\Delta=\\begin{vmatrix}\n");
    for (std::size_t row = 0; row < solution.cells.size(); ++row) {
        const std::vector<std::string>& cells = solution.cells[row];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0) latex.append(" & ");
            latex.append(LatexNumber(cells[column]));
        }
        latex.append(row + 1 < solution.cells.size() ? "\\\\\n" : "\n");
    }
    latex.append("\\end{vmatrix}\n\\]\n");
}

std::string Exponent(const Solution& solution, const SolutionPair& pair) {
    return "(-1)^{" + ExponentSum(solution, pair) + "}";
}

// The complement's arithmetic, its sign in front.
std::string SignedArithmetic(const SolutionPair& pair) {
    const std::string arithmetic = "(" + Arithmetic(pair.complementCells) + ")";
    return pair.NegativeSign() ? "\\bigl(-" + arithmetic + "\\bigr)" : arithmetic;
}

// One step of the chain of equalities, a term to a line: "\Delta&=" or "&="
// before the first term, "&\quad+" before the others.
void AppendTerms(std::string& latex, const Solution& solution, bool first,
                 std::string (*term)(const Solution&, const SolutionPair&)) {
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        latex.append(p > 0 ? "&\\quad+" : first ? "\\Delta&=" : "&=");
        latex.append(term(solution, solution.pairs[p])).append("\\\\\n");
    }
}

std::string Expansion(const Solution& solution, const SolutionPair& pair) {
    return Exponent(solution, pair) + TwoByTwo(pair.minorCells) + "\\cdot " +
           TwoByTwo(pair.complementCells);
}

std::string WrittenOut(const Solution&, const SolutionPair& pair) {
    return "(" + Arithmetic(pair.minorCells) + ")\\cdot " + SignedArithmetic(pair);
}

}  // namespace

std::string LatexNumber(std::string_view number) {
    const std::string_view trimmed = Trimmed(number);
    std::vector<std::string> lines(1);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < trimmed.size();) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(trimmed[i])), trimmed.size() - i);
        if (characters == kLatexLineLength) {
            lines.emplace_back();
            characters = 0;
        }
        lines.back().append(MathCharacter(trimmed.substr(i, length)));
        ++characters;
        i += length;
    }
    if (lines.size() == 1) return lines.front();
    std::string text = "\\begin{array}{@{}l@{}}";
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) text.append("\\\\");
        text.append(lines[k]);
    }
    return text.append("\\end{array}");
}

std::string SolutionLatex(const Solution& solution) {
    std::string latex;
    AppendMatrix(latex, solution);
    // A very long number makes a tall line; the lines after it may go on to
    // the next page.
    latex.append("\\begingroup\\allowdisplaybreaks\n\\begin{align*}\n");
    AppendTerms(latex, solution, true, Expansion);
    AppendTerms(latex, solution, false, WrittenOut);
    latex.append("&=");
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        const SolutionPair& pair = solution.pairs[p];
        if (p > 0) latex.append("+");
        latex.append(Factor(pair.minor)).append("\\cdot ").append(Factor(pair.complement));
    }
    latex.append("\\\\\n&=");
    for (std::size_t p = 0; p < solution.pairs.size(); ++p) {
        if (p > 0) latex.append("+");
        latex.append(Factor(solution.pairs[p].product));
    }
    latex.append("\\\\\n&=").append(LatexNumber(solution.total)).append("\n");
    latex.append("\\end{align*}\n\\endgroup\n");
    return latex;
}

}  // namespace engine
