// Arbitrary cell texts and row presses into the Laplace expansion, on an
// in-memory worksheet.
//
// Input:
//   byte 0, byte 1  the two row buttons pressed, in that order: a digit
//                   character gives its value, any other byte its value mod 10
//                   (0 presses "no row", 5..9 name rows beyond the matrix);
//   byte 2          the decimal separator (see SeparatorFor);
//   the rest        the sixteen cell texts row by row, (1,1) (2,1) ... (4,4),
//                   separated by '\n'; missing texts are empty, and the last
//                   one takes everything after the fifteenth '\n'.
// Missing leading bytes count as 0.
//
// Checked for every input:
// - The run does what ExpansionModel.h says, step for step: the same message
//   (or none), the same three pane texts and, after a success, the same minor
//   and complement texts in the solution. The model computes exactly with its
//   own number conversions;
//   the checks below hold on their own.
// - A success along two rows of the matrix: the answer line is the
//   determinant by elimination on the cells' exact values (ExactDeterminant.h),
//   written once, and the solution's exact total is that determinant.
// - Compute throws nothing but EngineError, and only these messages: the
//   same-row message exactly when both presses name the same row, "Floating
//   point overflow", or the invalid-value message naming a text of this run (a
//   cell text, the empty text of a cell outside the matrix, or a complement
//   text the run wrote and read again for its sign) that really is no number
//   in range.
// - Nothing chosen: nothing happens, the panes keep their text.
// - Two different rows of the matrix and every cell a number below 10^70 in
//   magnitude: it succeeds (no product or sum can reach the extended or
//   double limits), and the answer pane ends in "= " and a number.
// - Whole-number cells of up to four digits: the exact expansion (see
//   CheckWholeNumbers).
// - A successful run leaves a solution whose pane texts, minors, complements
//   and total are the panes' and the model's, and every number of it written
//   for LaTeX is plain ASCII with every TeX special escaped; a failed run
//   leaves none.
// Then, on the same worksheet after "Зачистка", a second run on sixteen whole
// numbers derived from the cell texts and two different rows derived from the
// row bytes, checked the same ways; so every input reaches the exact check.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "ExactDeterminant.h"
#include "ExactModel.h"
#include "ExpansionModel.h"
#include "FuzzSupport.h"
#include "MemoryWorksheet.h"
#include "NumberShape.h"
#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/SolutionLatex.h"
#include "engine/Worksheet.h"

namespace {

using Cells = std::array<std::string, 16>;                       // row by row
using WholeMatrix = std::array<std::array<std::int64_t, 4>, 4>;  // [row][column], from 0

constexpr std::string_view kSameRowMessage = "Выберите две разные строки";
constexpr std::string_view kOverflowMessage = "Floating point overflow";
constexpr std::string_view kUntouched = "untouched";

struct Input {
    engine::RowNumber firstPress = 0;
    engine::RowNumber secondPress = 0;
    unsigned char separatorByte = 0;
    Cells cells;
};

engine::RowNumber RowFor(unsigned char byte) {
    return static_cast<engine::RowNumber>(byte >= '0' && byte <= '9' ? byte - '0' : byte % 10);
}

Input Decode(const std::uint8_t* data, std::size_t size) {
    Input input;
    input.firstPress = RowFor(size > 0 ? data[0] : 0);
    input.secondPress = RowFor(size > 1 ? data[1] : 0);
    input.separatorByte = size > 2 ? data[2] : 0;
    const std::string_view rest =
        size > 3 ? std::string_view(reinterpret_cast<const char*>(data) + 3, size - 3) : "";
    std::size_t begin = 0;
    for (std::size_t k = 0; k < 16 && begin <= rest.size(); ++k) {
        const std::size_t end = k == 15 ? std::string_view::npos : rest.find('\n', begin);
        input.cells[k] = std::string(rest.substr(
            begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return input;
}

// A whole number of up to four digits, optionally signed, blanks around.
std::optional<std::int64_t> SmallWholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
        if (digits < 4) value = value * 10 + (text[i] - '0');
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (digits == 0 || digits > 4 || i != text.size()) return std::nullopt;
    return negative ? -value : value;
}

// The determinant by the permutation formula, independent of the expansion.
std::int64_t Determinant(const WholeMatrix& m) {
    std::array<int, 4> p{0, 1, 2, 3};
    std::int64_t sum = 0;
    // All 24 permutations in lexicographic order, with their parity.
    do {
        int inversions = 0;
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) inversions += p[a] > p[b];
        std::int64_t term = 1;
        for (int row = 0; row < 4; ++row) term *= m[row][p[row]];
        sum += inversions % 2 == 0 ? term : -term;
    } while (std::next_permutation(p.begin(), p.end()));
    return sum;
}

// A run on whole-number cells (up to four digits) along rows r1 != r2 in 1..4
// is exact: every minor and complement has at most 9 digits and is written in
// full, and the products and their sum are exact. The solution must hold those
// integers and the answer pane every product and the total, which is the
// determinant by the permutation formula.
void CheckWholeNumbers(const engine::Worksheet& worksheet, const engine::MemoryPane& answer,
                       const WholeMatrix& m, int r1, int r2,
                       const engine::DecimalSeparator& separator, const fuzz::Context& context) {
    if (r1 > r2) std::swap(r1, r2);
    int c1 = 0;
    int c2 = 0;
    for (int k = 4; k >= 1; --k) {
        if (k == r1 || k == r2) continue;
        c1 = k;  // ends as the first row that is not chosen
        if (c2 == 0) c2 = k;
    }
    const auto x = [&m](int column, int row) { return m[row - 1][column - 1]; };
    const engine::Solution* solution = worksheet.LastSolution();
    if (solution == nullptr || solution->pairs.size() != 6)
        fuzz::Mismatch(context() + "\nno solution of six pairs");

    std::string expected;
    std::int64_t exactSum = 0;
    int p = 0;
    for (int a = 1; a <= 4; ++a) {
        for (int b = a + 1; b <= 4; ++b) {
            ++p;
            const std::int64_t minor = x(a, r1) * x(b, r2) - x(b, r1) * x(a, r2);
            int k1 = 0;
            int k2 = 0;
            for (int k = 1; k <= 4; ++k) {
                if (k == a || k == b) continue;
                (k1 == 0 ? k1 : k2) = k;
            }
            std::int64_t cofactor = x(k1, c1) * x(k2, c2) - x(k2, c1) * x(k1, c2);
            if ((r1 + r2 + a + b) % 2 != 0) cofactor = -cofactor;
            const std::int64_t product = minor * cofactor;

            const std::string minorText = std::to_string(minor);
            const std::string cofactorText = std::to_string(cofactor);
            const engine::SolutionPair& shown = solution->pairs[p - 1];
            if (shown.minor != minorText || shown.complement != cofactorText)
                fuzz::Mismatch(context() + "\npair " + std::to_string(p) + ": minor " +
                               fuzz::Shown(shown.minor) + ", complement " +
                               fuzz::Shown(shown.complement) + ", expected " + minorText + " and " +
                               cofactorText);
            expected += minorText + "*" + cofactorText + "(" +
                        fuzz::WriteExactly(mpq_class(mpz_class(std::to_string(product))),
                                           separator.Text()) +
                        ") ";
            if (p < 6) expected += " + ";
            exactSum += product;
        }
    }
    const std::int64_t determinant = Determinant(m);
    if (exactSum != determinant)
        fuzz::Mismatch(context() + "\nthe fuzzer's own expansion gives " +
                       std::to_string(exactSum) + ", the permutation formula " +
                       std::to_string(determinant));
    expected += "\r\n= " + fuzz::WriteExactly(mpq_class(mpz_class(std::to_string(determinant))),
                                              separator.Text());
    if (answer.Text() != expected)
        fuzz::Mismatch(context() + "\nanswer pane " + fuzz::Shown(answer.Text()) +
                       "\nexpected    " + fuzz::Shown(expected) + "\n(determinant " +
                       std::to_string(determinant) + ")");
}

// Runs Compute and gives the failure message, or nothing on success; an
// exception is a mismatch.
std::optional<std::string> RunCompute(engine::Worksheet& worksheet, const fuzz::Context& context) {
    try {
        const engine::ComputeOutcome outcome = worksheet.Compute();
        if (outcome.error) return outcome.error->Message();
    } catch (const std::exception& error) {
        fuzz::Mismatch(context() + "\nCompute threw a foreign exception: " + error.what());
    } catch (...) {
        fuzz::Mismatch(context() + "\nCompute threw something that is no exception");
    }
    return std::nullopt;
}

// The text an invalid-value message names, if it is one.
std::optional<std::string> NamedText(const std::string& message) {
    const std::string_view tail = "' is not a valid floating point value";
    if (message.size() < tail.size() + 1 || message.front() != '\'' ||
        !std::string_view(message).ends_with(tail))
        return std::nullopt;
    return message.substr(1, message.size() - 1 - tail.size());
}

bool InMatrix(int row) { return row >= 1 && row <= 4; }

std::string Context(const Input& input) {
    std::string text = "presses " + std::to_string(input.firstPress) + ", " +
                       std::to_string(input.secondPress) + ", separator byte " +
                       std::to_string(input.separatorByte) + ", cells";
    for (const std::string& cell : input.cells) text += " " + fuzz::Shown(cell);
    return text;
}

// True when `latex` cannot break a document in math mode: ASCII only, no
// blank or TeX special unless escaped by a backslash, braces balanced. A
// power of ten is the one place where "^{" and the blank that ends a command's
// name belong to the notation.
bool SafeLatex(std::string_view latex) {
    int depth = 0;
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < latex.size(); ++i) {
        const auto c = static_cast<unsigned char>(latex[i]);
        if (c < 0x20 || c >= 0x7F) return false;
        if (c == '\\') {
            ++i;  // the escaped character, or the first letter of a command
            if (i == latex.size()) return false;
            if (!isLetter(latex[i])) continue;
            while (i + 1 < latex.size() && isLetter(latex[i + 1])) ++i;
            if (i + 1 < latex.size() && latex[i + 1] == ' ') ++i;
            continue;
        }
        if (c == '^' && i + 1 < latex.size() && latex[i + 1] == '{') continue;
        if (std::string_view("#$%&_~^ ").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
        if (c == '{') ++depth;
        if (c == '}' && --depth < 0) return false;
    }
    return depth == 0;
}

void CheckSolution(const engine::Worksheet& worksheet, const engine::MemoryPane& minors,
                   const engine::MemoryPane& complements, const engine::MemoryPane& answer,
                   bool succeeded, const fuzz::Context& context) {
    const engine::Solution* solution = worksheet.LastSolution();
    if (!succeeded) {
        if (solution != nullptr) fuzz::Mismatch(context() + "\na failed run left a solution");
        return;
    }
    if (solution == nullptr) fuzz::Mismatch(context() + "\na run left no solution");
    if (solution->minorsPane != minors.Text() || solution->complementsPane != complements.Text() ||
        solution->answerPane != answer.Text())
        fuzz::Mismatch(context() + "\nthe solution's pane texts are not the panes'");
    for (const engine::SolutionPair& pair : solution->pairs) {
        for (const std::string& cell : pair.minorCells) {
            if (!SafeLatex(engine::LatexNumber(cell)))
                fuzz::Mismatch(context() + "\nunsafe LaTeX for " + fuzz::Shown(cell) + ": " +
                               fuzz::Shown(engine::LatexNumber(cell)));
        }
    }
    if (!answer.Text().ends_with("= " + solution->total))
        fuzz::Mismatch(context() + "\nthe solution's total is not the answer's");
}

// The run against ExpansionModel: the same message and pane texts, and after a
// success the same minors and complements; gives the model's outcome.
fuzz::ModelOutcome CompareWithModel(const engine::Worksheet& worksheet,
                                    const engine::MemoryPane& minors,
                                    const engine::MemoryPane& complements,
                                    const engine::MemoryPane& answer, const Cells& cells, int r1,
                                    int r2, const std::optional<std::string>& message,
                                    const engine::DecimalSeparator& separator,
                                    const fuzz::Context& context) {
    const fuzz::ModelOutcome model = fuzz::ExpansionModel(cells, r1, r2, separator.Text()).Run();
    const auto differs = [&](const char* what, const std::string& got,
                             const std::string& expected) {
        fuzz::Mismatch(context() + "\n" + what + " " + fuzz::Shown(got) + "\nexpected " +
                       fuzz::Shown(expected));
    };
    const std::string none = "(success)";
    if (message.value_or(none) != model.message.value_or(none))
        differs("message", message.value_or(none), model.message.value_or(none));
    if (minors.Text() != model.minors) differs("minors pane", minors.Text(), model.minors);
    if (complements.Text() != model.complements)
        differs("complements pane", complements.Text(), model.complements);
    if (answer.Text() != model.answer) differs("answer pane", answer.Text(), model.answer);
    CheckSolution(worksheet, minors, complements, answer, !message.has_value(), context);
    const engine::Solution* solution = worksheet.LastSolution();
    if (solution == nullptr) return model;
    if (static_cast<int>(solution->pairs.size()) != model.pairCount)
        differs("pairs", std::to_string(solution->pairs.size()), std::to_string(model.pairCount));
    for (int p = 1; p <= model.pairCount; ++p) {
        const engine::SolutionPair& pair = solution->pairs[p - 1];
        if (pair.minor != model.minorTexts[p])
            differs("minor text", pair.minor, model.minorTexts[p]);
        if (pair.complement != model.cofactorTexts[p])
            differs("complement text", pair.complement, model.cofactorTexts[p]);
    }
    return model;
}

// A run that succeeded along two rows of the matrix read every cell: its
// answer line is the determinant of their exact values, computed by
// elimination, and so is the solution's exact total.
void CheckDeterminant(const engine::Worksheet& worksheet, std::string_view lastLine,
                      const Cells& cells, const engine::DecimalSeparator& separator,
                      const fuzz::Context& context) {
    exact_determinant::Square<mpq_class> values;
    for (int k = 0; k < 16; ++k) {
        const std::optional<mpq_class> value = fuzz::ReadExactly(cells[k], separator.Text());
        if (!value) fuzz::Mismatch(context() + "\na run read " + fuzz::Shown(cells[k]));
        values[k / 4][k % 4] = *value;
    }
    const mpq_class determinant = exact_determinant::RationalDeterminant(values);
    const std::string expected = "= " + fuzz::WriteExactly(determinant, separator.Text());
    if (lastLine != expected)
        fuzz::Mismatch(context() + "\nanswer line " + fuzz::Shown(lastLine) + ", the determinant " +
                       fuzz::Shown(expected));
    const engine::Decimal& total = worksheet.LastSolution()->totalValue;
    if (mpq_class(total.Significand()) * fuzz::PowerOfTen(total.Exponent()) != determinant)
        fuzz::Mismatch(context() + "\nthe solution's exact total is not the determinant");
}

void CheckArbitraryRun(engine::Worksheet& worksheet, const engine::MemoryPane& minors,
                       const engine::MemoryPane& complements, const engine::MemoryPane& answer,
                       const Input& input, const engine::DecimalSeparator& separator,
                       const fuzz::Context& context) {
    const int first = worksheet.FirstRow();
    const int second = worksheet.SecondRow();
    const std::optional<std::string> message = RunCompute(worksheet, context);
    const fuzz::Context outcome = [&] {
        return context() + "\nselection " + std::to_string(first) + ", " + std::to_string(second) +
               ", outcome " + (message ? fuzz::Shown(*message) : std::string("success"));
    };

    const bool untouched = minors.Text() == kUntouched && complements.Text() == kUntouched &&
                           answer.Text() == kUntouched;
    if (first == 0 && second == 0) {
        if (message || !untouched)
            fuzz::Mismatch(outcome() + "\nnothing chosen, yet something happened");
        return;
    }
    if (first == second) {
        if (message != kSameRowMessage || !untouched)
            fuzz::Mismatch(outcome() + "\nexpected the same-row message and untouched panes");
        return;
    }
    // The rows are put in order before anything else, and stay so.
    if (worksheet.FirstRow() != std::min(first, second) ||
        worksheet.SecondRow() != std::max(first, second))
        fuzz::Mismatch(outcome() + "\nthe rows were not put in order");

    const fuzz::ModelOutcome model = CompareWithModel(
        worksheet, minors, complements, answer, input.cells, std::min(first, second),
        std::max(first, second), message, separator, outcome);

    const bool rowsInMatrix = InMatrix(first) && InMatrix(second);
    bool moderateCells = true;  // every cell a number below 10^70 in magnitude
    bool anyEmptyCell = false;
    for (const std::string& cell : input.cells) {
        const fuzz::Shape shape = fuzz::RecognizeNumber(cell, separator.Text());
        moderateCells = moderateCells && shape.accepted &&
                        fuzz::RangeOf(shape) == fuzz::Range::Fits && fuzz::ValueDigits(shape) <= 70;
        anyEmptyCell = anyEmptyCell || cell.empty();
    }

    if (message) {
        if (*message == kSameRowMessage) fuzz::Mismatch(outcome() + "\nsame-row message");
        if (rowsInMatrix && moderateCells)
            fuzz::Mismatch(outcome() + "\nfailed, though every cell is a moderate number");
        if (*message == kOverflowMessage) return;
        const std::optional<std::string> named = NamedText(*message);
        if (!named) fuzz::Mismatch(outcome() + "\na message that is not the program's own");

        // The texts this run can have read.
        std::set<std::string> texts(input.cells.begin(), input.cells.end());
        if (!rowsInMatrix || anyEmptyCell) texts.insert("");
        // The complement texts it wrote, which equal the model's.
        for (int p = 1; p <= model.pairCount; ++p) texts.insert(model.cofactorTexts[p]);
        if (texts.count(*named) == 0)
            fuzz::Mismatch(outcome() + "\nthe message names a text this run never had");
        if (fuzz::ReadExactly(*named, separator.Text()))
            fuzz::Mismatch(outcome() + "\nthe named text is a number in range");
        return;
    }

    // A success: the answer ends in a number.
    const std::string& text = answer.Text();
    const std::size_t lineStart = text.rfind("\r\n");
    const std::string_view lastLine = lineStart == std::string::npos
                                          ? std::string_view()
                                          : std::string_view(text).substr(lineStart + 2);
    if (!lastLine.starts_with("= ") ||
        !fuzz::RecognizeNumber(lastLine.substr(2), separator.Text()).accepted)
        fuzz::Mismatch(outcome() + "\nanswer pane " + fuzz::Shown(text));

    if (!rowsInMatrix) return;
    CheckDeterminant(worksheet, lastLine, input.cells, separator, outcome);
    WholeMatrix m{};
    for (int k = 0; k < 16; ++k) {
        const std::optional<std::int64_t> value = SmallWholeNumber(input.cells[k]);
        if (!value) return;
        m[k / 4][k % 4] = *value;
    }
    CheckWholeNumbers(worksheet, answer, m, first, second, separator, outcome);
}

// FNV-1a: spreads a cell text over the derived whole numbers.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return hash;
}

// A whole number of up to four digits for a cell text, from the whole range,
// from two digits, from one digit or 0/1 (zeros make zero complements, whose
// odd sign gives "-0" if anything does), each a quarter of the time; written
// with a "+" or blanks now and then.
std::string DerivedCell(std::string_view text, std::int64_t& value) {
    const std::uint64_t hash = Hash(text);
    static constexpr std::array<std::int64_t, 4> kLimits{9999, 99, 9, 1};
    const std::int64_t limit = kLimits[(hash >> 40) & 3];
    value = static_cast<std::int64_t>(hash % static_cast<std::uint64_t>(2 * limit + 1)) - limit;
    std::string cell = std::to_string(value);
    if (value >= 0 && ((hash >> 44) & 1) != 0) cell = "+" + cell;
    if (((hash >> 45) & 1) != 0) cell = " " + cell + " ";
    return cell;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input input = Decode(data, size);
    const engine::DecimalSeparator separator = fuzz::SeparatorFor(input.separatorByte);
    const fuzz::Context context = [&input] { return Context(input); };

    engine::MemoryWorksheet memory([] { return std::uint32_t{1}; });
    engine::MemoryPane& minors = memory.minors;
    engine::MemoryPane& complements = memory.complements;
    engine::MemoryPane& answer = memory.answer;
    engine::Worksheet& worksheet = memory.worksheet;
    worksheet.SetDecimalSeparator(separator);
    for (int k = 0; k < 16; ++k) worksheet.SetCell({k % 4 + 1, k / 4 + 1}, input.cells[k]);
    minors.AppendText(kUntouched);
    complements.AppendText(kUntouched);
    answer.AppendText(kUntouched);
    worksheet.RowSelect(input.firstPress);
    worksheet.RowSelect(input.secondPress);
    CheckArbitraryRun(worksheet, minors, complements, answer, input, separator, context);

    // The second run, on the same worksheet.
    worksheet.ClearWorksheet();
    WholeMatrix m{};
    Cells cells;
    for (int k = 0; k < 16; ++k) {
        cells[k] = DerivedCell(input.cells[k], m[k / 4][k % 4]);
        worksheet.SetCell({k % 4 + 1, k / 4 + 1}, cells[k]);
    }
    const int r1 = input.firstPress % 4 + 1;
    int r2 = input.secondPress % 4 + 1;
    if (r2 == r1) r2 = r1 % 4 + 1;
    const fuzz::Context derived = [&] {
        std::string text = "derived from " + context() + "\ncells";
        for (const std::string& cell : cells) text += " " + fuzz::Shown(cell);
        return text + ", rows " + std::to_string(r1) + ", " + std::to_string(r2);
    };
    worksheet.RowSelect(static_cast<engine::RowNumber>(r1));
    worksheet.RowSelect(static_cast<engine::RowNumber>(r2));
    const std::optional<std::string> message = RunCompute(worksheet, derived);
    if (message) fuzz::Mismatch(derived() + "\nfailed: " + *message);
    CompareWithModel(worksheet, minors, complements, answer, cells, std::min(r1, r2),
                     std::max(r1, r2), message, separator, derived);
    CheckWholeNumbers(worksheet, answer, m, r1, r2, separator, derived);
    return 0;
}
