/*
 * Turns a finished Solution into the model a writer sets in type, so that the writer only arranges
 * ready numbers and sentences. A number's text goes through Shown, which takes it apart, and then
 * Typeset, which rewrites it in the handout's form and cuts it into pieces again. Computed picks
 * between all the digits of a value and the run's rounded text, and the exactness found there
 * later decides between "=" and "≈". BuildSolutionModel drives this: cells and rows first, then
 * the pairs, the total, the check and the sentences, since the later parts read what the earlier
 * ones filled in.
 */
#include "engine/SolutionModel.h"

#include <algorithm>
#include <utility>

#include "engine/EngineError.h"
#include "engine/NumberText.h"
#include "engine/SolutionNotation.h"

namespace engine {
namespace {

// A text taken apart; `exact` says whether it is the value itself.
ShownNumber Shown(std::string_view text, const std::string& separator, bool exact,
                  std::size_t chunk = kNumberChunk) {
    const NumberParts parts = SplitNumber(text);
    ShownNumber number;
    if (parts.sign == "-") number.sign = ShownNumber::Sign::kMinus;
    if (parts.sign == "+") number.sign = ShownNumber::Sign::kPlus;
    number.mantissa = std::string(parts.mantissa);
    std::string_view exponent = parts.exponent;
    // An exponent of "+5" is kept as "5"; a minus stays.
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    number.exponent = std::string(exponent);
    // −0 is 0.
    if (number.Zero()) number.sign = ShownNumber::Sign::kNone;
    number.exact = exact;
    // The pieces hold the mantissa alone; sign and exponent stay in their own fields for the
    // writer to place.
    number.chunks = NumberChunks(number.mantissa, separator, chunk);
    number.narrowChunks = NumberChunks(number.mantissa, separator, kNarrowChunk);
    return number;
}

// Compares characters directly, so the bytes of a multi-byte UTF-8 character are never taken for
// digits and no locale plays a part.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of five digits or more in groups of three set apart by thin
// no-break spaces, counted from `fromRight`'s end.
std::string Grouped(std::string_view digits, bool fromRight) {
    // Four digits stay together: 1234 is unchanged, while 12345 becomes 12 345 as a whole part.
    if (digits.size() < 5) return std::string(digits);
    std::string grouped;
    // Length of the first group. A whole part of 7 digits has 7 % 3 = 1, giving 1 234 567; a
    // remainder of 0 becomes 3, so there is no empty first group. A fraction counts from the
    // separator, so 12345 becomes 123 45.
    const std::size_t lead = fromRight ? (digits.size() % 3 == 0 ? 3 : digits.size() % 3) : 3;
    for (std::size_t k = 0; k < digits.size(); ++k) {
        if (k > 0 && (k == lead || (k > lead && (k - lead) % 3 == 0))) grouped.append(kThinSpace);
        grouped.push_back(digits[k]);
    }
    return grouped;
}

// A number in pieces of at most `size` code points; one in digit groups is
// cut after a group's thin space only, so that no group is split.
std::vector<std::string> GroupChunks(const std::string& mantissa, std::size_t size) {
    // Without a thin space there is no group to protect, and the plain cutter will do.
    if (mantissa.find(kThinSpace) == std::string::npos)
        return NumberChunks(mantissa, kHandoutComma, size);
    std::vector<std::string> chunks(1);
    std::size_t length = 0;  // of the last chunk, in code points
    const std::string_view thin = kThinSpace;
    for (std::size_t at = 0; at < mantissa.size();) {
        std::size_t end = mantissa.find(thin, at);
        // A group takes its trailing thin space along, so joining the chunks gives the mantissa
        // back unchanged; the last group runs to the end.
        end = end == std::string::npos ? mantissa.size() : end + thin.size();
        const std::string_view group = std::string_view(mantissa).substr(at, end - at);
        // The thin space takes several bytes but counts as one code point; the other characters
        // count one per byte, which is right for ASCII digits and the comma.
        const std::size_t points =
            group.ends_with(thin) ? group.size() - thin.size() + 1 : group.size();
        // With a size of 8, "12 345 678" has groups of 3, 4 and 3 points: 3 + 4 fits, 7 + 3 does
        // not, so "678" starts a new chunk. Testing length > 0 keeps a group wider than the size
        // whole, without an empty chunk before it.
        if (length > 0 && length + points > size) {
            chunks.emplace_back();
            length = 0;
        }
        chunks.back().append(group);
        length += points;
        at = end;
    }
    return chunks;
}

// A number as the Russian handout writes it: no plus sign, the decimal
// comma for the separator the cells were read with, digit groups in a whole
// or fractional part of five digits or more; its pieces cut again.
ShownNumber Typeset(ShownNumber number, std::string_view separator, std::size_t chunk) {
    if (number.sign == ShownNumber::Sign::kPlus) number.sign = ShownNumber::Sign::kNone;
    std::string_view mantissa = number.mantissa;
    // Searching for an empty separator would match at position 0 and leave no whole part, so it is
    // treated as no separator at all.
    const std::size_t point = separator.empty() ? std::string_view::npos : mantissa.find(separator);
    const std::string_view whole = mantissa.substr(0, point);
    std::string_view fraction = point == std::string_view::npos
                                    ? std::string_view()
                                    : mantissa.substr(point + separator.size());
    // Only the leading digits of the fraction are grouped; whatever follows them, such as the
    // ellipsis of a cut number, is appended as it stands.
    std::size_t digits = 0;
    while (digits < fraction.size() && IsDigit(fraction[digits])) ++digits;
    // A whole part holding anything but digits is left alone, because counting groups of three
    // through other characters would misplace the spaces.
    const bool wholeDigits =
        std::all_of(whole.begin(), whole.end(), [](char c) { return IsDigit(c); });
    // ",5" is 0,5 and "2," is 2.
    std::string text = whole.empty() ? "0"
                       : wholeDigits ? Grouped(whole, true)
                                     : std::string(whole);
    if (point != std::string_view::npos && !fraction.empty()) {
        text.append(kHandoutComma);
        text.append(Grouped(fraction.substr(0, digits), false)).append(fraction.substr(digits));
    }
    number.mantissa = std::move(text);
    // The chunks made by Shown still hold the old separator and no groups, so both sets must be
    // cut anew from the new mantissa.
    number.chunks = GroupChunks(number.mantissa, chunk);
    number.narrowChunks = GroupChunks(number.mantissa, kNarrowChunk);
    return number;
}

// A text the run wrote for `value`: exact when it reads back to it.
ShownNumber Written(std::string_view text, const Decimal& value,
                    const DecimalSeparator& separator) {
    bool exact = false;
    try {
        // Compares values, not texts: "2.50" is exact for 2.5, while a text rounded to fewer
        // digits is not. A text that cannot be read back counts as a rounding instead of stopping
        // the build.
        exact = ParseNumber(text, separator) == value;
    } catch (const EngineError&) {
        exact = false;
    }
    return Typeset(Shown(text, std::string(separator.Text()), exact), separator.Text(),
                   kNumberChunk);
}

// The complement's text before its sign: for a negative sign negated back
// (negating is exact and the written form is symmetric).
std::string Unsigned(const SolutionPair& pair) {
    // The complement's text already includes the pair's sign, so only a negative sign has to be
    // undone.
    if (!pair.NegativeSign()) return pair.complement;
    if (!pair.complement.empty() && pair.complement.front() == '-')
        return pair.complement.substr(1);
    // "-12" has become "12" above, and "12" becomes "-12" here; "0" is left alone so that no "-0"
    // appears.
    return pair.complement == "0" ? pair.complement : "-" + pair.complement;
}

// Every digit of a value, the separator before the fractional ones.
std::string ExactText(const Decimal& value, const std::string& separator, long long* digits) {
    // Zero leaves early, since a positive exponent would otherwise append zeros to it, such as
    // "000" for 10^2.
    if (value.IsZero()) {
        *digits = 1;
        return "0";
    }
    mpz_class magnitude = value.Magnitude();
    long long exponent = value.Exponent();
    // Moves trailing zeros into the exponent, so that only significant digits are counted:
    // 1200·10^-2 becomes 12·10^0, with 2 digits.
    while (magnitude != 0 && mpz_divisible_ui_p(magnitude.get_mpz_t(), 10)) {
        magnitude /= 10;
        ++exponent;
    }
    std::string text = magnitude.get_str();
    *digits = magnitude == 0 ? 1 : static_cast<long long>(text.size());
    if (exponent >= 0) {
        text.append(static_cast<std::size_t>(exponent), '0');
    } else {
        // The number of digits before the separator. 12345·10^-2 gives 5 - 2 = 3 and so 123,45;
        // 5·10^-3 gives 1 - 3 = -2, so two zeros are put after "0," to make 0,005.
        const long long point = static_cast<long long>(text.size()) + exponent;
        if (point > 0) {
            text.insert(static_cast<std::size_t>(point), separator);
        } else {
            text.insert(0, "0" + separator + std::string(static_cast<std::size_t>(-point), '0'));
        }
    }
    return (value.IsNegative() ? "-" : "") + text;
}

// All the digits of a value: in fixed form while that has at most
// `fixedLength` characters, otherwise d,ddd and its power of ten. Empty when
// it has more than `maxDigits` significant digits.
std::string ExactForm(const Decimal& value, const std::string& separator, long long maxDigits,
                      std::size_t fixedLength, long long* digits) {
    // The digit count is set even when the result is empty; Exact relies on that to report the
    // length of a number it has to cut.
    const std::string text = ExactText(value, separator, digits);
    if (*digits > maxDigits) return {};
    if (text.size() <= fixedLength) return text;
    std::string all = value.Magnitude().get_str();
    // Must be worked out before the trailing zeros are erased, because it counts all the digits.
    // For 1200·10^5 it is 4 - 1 + 5 = 8; the digits then shrink to 12 and the text is 1,2E8.
    const long long power = static_cast<long long>(all.size()) - 1 + value.Exponent();
    all.erase(static_cast<std::size_t>(*digits));
    // A single significant digit gets no separator: 5E20, not 5,E20.
    const std::string fraction = all.size() > 1 ? separator + all.substr(1) : "";
    return (value.IsNegative() ? "-" : "") + all.substr(0, 1) + fraction + "E" + IntegerText(power);
}

// The total in full, or its leading digits when there are more than kExactDigits of them.
ExactTotal Exact(const Decimal& value, const std::string& separator) {
    ExactTotal exact;
    exact.shown = true;
    long long digits = 0;
    // The two extra characters let a number of kExactDigits digits keep its fixed form with a
    // minus sign and a one-character separator.
    const std::string text = ExactForm(value, separator, kExactDigits,
                                       static_cast<std::size_t>(kExactDigits) + 2, &digits);
    exact.digitCount = digits;
    if (!text.empty()) {
        exact.value = Typeset(Shown(text, separator, true), separator, kNumberChunk);
        return exact;
    }
    // Its leading digits, d,ddd…, and its power of ten.
    exact.cut = true;
    const std::string all = value.Magnitude().get_str();
    const long long power = static_cast<long long>(all.size()) - 1 + value.Exponent();
    // The digits are cut off, not rounded, and the ellipsis says that they go on; the value is
    // therefore marked as not exact below.
    const std::string leading =
        all.substr(0, 1) + separator + all.substr(1, kNumberChunk - 1) + "\u2026";
    exact.value =
        Typeset(Shown((value.IsNegative() ? "-" : "") + leading + "E" + IntegerText(power),
                      separator, false),
                separator, kNumberChunk);
    return exact;
}

// A value the run computed, as the handout shows it: all its digits when
// they are few, otherwise the panes' text, a rounding.
ShownNumber Computed(const Decimal& value, std::string_view paneText,
                     const DecimalSeparator& separator) {
    long long digits = 0;
    // The text is built with a comma here, whatever separator the run used, and so must be typeset
    // with a comma as well. A value with few digits but many zeros comes back with a power of ten
    // and still counts as exact.
    const std::string exact = ExactForm(value, ",", kShortDigits, kShortLength, &digits);
    // In one piece: it is never longer than a cell's piece by much.
    if (!exact.empty())
        return Typeset(Shown(exact, ",", true), ",", kShortLength + kShortLength / 3);
    // The panes' text was written with the run's own separator, so it has to be read with that
    // one.
    return Written(paneText, value, separator);
}

// A 2 x 2 determinant with its cells row by row, so that the value is cells 0·3 - 1·2. The cells
// are the input itself and thus exact; only the value may be a rounding.
ShownArray Array(const TwoByTwoCells& cells, std::string_view text, const Decimal& value,
                 const DecimalSeparator& separator) {
    ShownArray array;
    for (std::size_t k = 0; k < cells.size(); ++k)
        array.cells[k] = Typeset(Shown(cells[k], std::string(separator.Text()), true),
                                 separator.Text(), kNumberChunk);
    array.value = Computed(value, text, separator);
    return array;
}

// The determinant along rows `first` and `second`, from the cells' values.
Decimal AlongRows(const std::vector<std::vector<Decimal>>& a, int first, int second) {
    // Row numbers count from 1, indices from 0. `first` must be less than `second`: swapping them
    // would negate each minor but not its sign factor, and so the whole total.
    const int i = first - 1;
    const int j = second - 1;
    // The two rows not chosen, which every complementary minor is taken from.
    std::vector<int> others;
    // Collected in ascending order, as are the remaining columns below; the reverse order would
    // flip the sign of each complementary minor.
    for (int r = 0; r < kOrder; ++r) {
        if (r != i && r != j) others.push_back(r);
    }
    Decimal total;
    for (int p = 0; p < kOrder; ++p) {
        for (int q = p + 1; q < kOrder; ++q) {
            std::vector<int> rest;
            for (int c = 0; c < kOrder; ++c) {
                if (c != p && c != q) rest.push_back(c);
            }
            const Decimal minor = a[i][p] * a[j][q] - a[i][q] * a[j][p];
            const Decimal complement = a[others[0]][rest[0]] * a[others[1]][rest[1]] -
                                       a[others[0]][rest[1]] * a[others[1]][rest[0]];
            const Decimal term = minor * complement;
            // The exponent is made from numbers counted from 1, hence p + 1 and q + 1. Rows 3 and
            // 4 with columns 1 and 3 give 3 + 4 + 1 + 3 = 11, which is odd, so the term is
            // subtracted.
            const bool negative = IsNegativeSign(SignExponent(first, second, {p + 1, q + 1}));
            total = negative ? total - term : total + term;
        }
    }
    return total;
}

// The cells' values, rows[row][column]; empty when a cell does not read.
std::vector<std::vector<Decimal>> CellValues(const Solution& solution) {
    std::vector<std::vector<Decimal>> values(solution.cells.size());
    try {
        for (std::size_t r = 0; r < solution.cells.size(); ++r) {
            for (const std::string& cell : solution.cells[r])
                values[r].push_back(ParseNumber(cell, solution.separator));
        }
    } catch (const EngineError&) {
        // One unreadable cell drops the whole matrix; the empty result fails IsSquareOfTheOrder,
        // and both the check and the reason are then left out.
        return {};
    }
    return values;
}

// Must hold before AlongRows or Element is used, as both index the matrix without looking at its
// size.
bool IsSquareOfTheOrder(const std::vector<std::vector<Decimal>>& values) {
    if (values.size() != static_cast<std::size_t>(kOrder)) return false;
    for (const std::vector<Decimal>& row : values) {
        if (row.size() != static_cast<std::size_t>(kOrder)) return false;
    }
    return true;
}

// Expands the determinant a second time, along the two rows not chosen. Expansion along either
// pair of rows gives the same determinant, so the result can be held against the total.
SolutionCheck Check(const Solution& solution, const std::vector<std::vector<Decimal>>& values,
                    const std::vector<int>& otherRows) {
    SolutionCheck check;
    if (!IsSquareOfTheOrder(values) || otherRows.size() != 2) return check;
    const Decimal value = AlongRows(values, otherRows[0], otherRows[1]);
    check.shown = true;
    check.firstRow = static_cast<RowNumber>(otherRows[0]);
    check.secondRow = static_cast<RowNumber>(otherRows[1]);
    check.value = Computed(value, FormatNumber(value, solution.separator), solution.separator);
    // Compares the values themselves, so rounding in the displayed texts cannot make them differ.
    check.agrees = value == solution.totalValue;
    return check;
}

// `pattern` with "%1" and "%2" standing for `first` and `second`.
std::string Filled(std::string pattern, int first, int second = 0) {
    for (const auto& [mark, number] : {std::pair{"%1", first}, std::pair{"%2", second}}) {
        // Replaces the first occurrence of each mark only; a pattern without "%2" ignores the
        // second number. "%1 and %2" with 1 and 3 becomes "1 and 3".
        if (const std::size_t at = pattern.find(mark); at != std::string::npos)
            pattern.replace(at, 2, IntegerText(number));
    }
    return pattern;
}

// The matrix's line `k` (a row, or a column when `columns`), element `i`.
const Decimal& Element(const std::vector<std::vector<Decimal>>& a, bool columns, int k, int i) {
    // Swapping the indices lets the same tests serve rows and columns; `k` and `i` both count from
    // 0.
    return columns ? a[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]
                   : a[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)];
}

// Why the determinant is 0 at a glance: the first zero row, then zero
// column, then two equal rows, equal columns, proportional rows,
// proportional columns. Empty when there is none.
std::string Reason(const std::vector<std::vector<Decimal>>& a, const SolutionWords& words) {
    if (!IsSquareOfTheOrder(a)) return {};
    const auto zero = [&a](bool columns, int k) {
        for (int i = 0; i < kOrder; ++i) {
            if (!Element(a, columns, k, i).IsZero()) return false;
        }
        return true;
    };
    const auto equal = [&a](bool columns, int k, int l) {
        for (int i = 0; i < kOrder; ++i) {
            if (!(Element(a, columns, k, i) == Element(a, columns, l, i))) return false;
        }
        return true;
    };
    // No zero line among them: each 2 x 2 of the two lines is 0.
    const auto proportional = [&a](bool columns, int k, int l) {
        for (int i = 0; i < kOrder; ++i) {
            for (int j = i + 1; j < kOrder; ++j) {
                // Cross products need no division, so zero elements are no special case: 1 2 and 2
                // 4 give 1·4 - 2·2 = 0.
                const Decimal cross = Element(a, columns, k, i) * Element(a, columns, l, j) -
                                      Element(a, columns, k, j) * Element(a, columns, l, i);
                if (!cross.IsZero()) return false;
            }
        }
        return true;
    };
    // Zero lines must be looked for first: a zero line is proportional to every other line and
    // would otherwise be reported as such.
    for (const bool columns : {false, true}) {
        for (int k = 0; k < kOrder; ++k) {
            if (zero(columns, k))
                return Filled(columns ? words.zeroColumn : words.zeroRow, k + 1) +
                       words.reasonGives;
        }
    }
    // Equality comes before proportion, since equal lines are proportional too and would lose the
    // more telling sentence.
    for (const bool proportion : {false, true}) {
        for (const bool columns : {false, true}) {
            for (int k = 0; k < kOrder; ++k) {
                for (int l = k + 1; l < kOrder; ++l) {
                    if (!(proportion ? proportional(columns, k, l) : equal(columns, k, l)))
                        continue;
                    const std::string& pattern =
                        proportion ? (columns ? words.proportionalColumns : words.proportionalRows)
                                   : (columns ? words.equalColumns : words.equalRows);
                    return Filled(pattern, k + 1, l + 1) + words.reasonGives;
                }
            }
        }
    }
    // An empty reason does not mean a nonzero determinant. The rows 1 2 3 4, 5 6 7 8, 9 10 11 12
    // and 13 14 15 16 have determinant 0, yet no two rows or columns are proportional.
    return {};
}

// Ends a text with a full stop unless it already ends with one or with a colon; an empty text
// stays empty.
std::string Sentence(std::string text) {
    if (!text.empty() && text.back() != '.' && text.back() != ':') text.push_back('.');
    return text;
}

}  // namespace

// Asks for at least one "0" and no digit from 1 to 9, so "0,00" is zero while a mantissa without
// digits is not.
bool ShownNumber::Zero() const noexcept {
    for (const char c : mantissa) {
        if (c >= '1' && c <= '9') return false;
    }
    return mantissa.find('0') != std::string::npos;
}

// Takes the text apart without typesetting it: a plus sign, the given separator and the digits
// stay as written.
ShownNumber ShownText(std::string_view text, std::string_view separator, bool exact) {
    return Shown(text, std::string(separator), exact);
}

// Whether "=" may stand between the shown products and the total. One rounded product is enough to
// rule it out, even when the total itself is exact.
bool SumShownExactly(const SolutionModel& model) {
    if (!model.total.exact) return false;
    for (const ShownPair& pair : model.pairs) {
        if (!pair.product.exact) return false;
    }
    return true;
}

std::string PairWords(int first, int second, std::string_view andWord) {
    return IntegerText(first) + " " + std::string(andWord) + " " + IntegerText(second);
}

SolutionModel BuildSolutionModel(const Solution& solution, const SolutionWords& words) {
    SolutionModel model;
    const DecimalSeparator& separator = solution.separator;
    // The numbers are typeset with the handout's comma, so a writer that cuts them again must look
    // for that, not for the run's separator.
    model.separator = kHandoutComma;
    model.cellTexts = solution.cells;
    for (const std::vector<std::string>& row : solution.cells) {
        std::vector<ShownNumber>& shown = model.cells.emplace_back();
        for (const std::string& cell : row) {
            shown.push_back(Typeset(Shown(cell, std::string(separator.Text()), true),
                                    separator.Text(), kNumberChunk));
        }
    }
    model.firstRow = solution.firstRow;
    model.secondRow = solution.secondRow;
    for (int row = 1; row <= static_cast<int>(solution.cells.size()); ++row) {
        if (row != solution.firstRow && row != solution.secondRow) model.otherRows.push_back(row);
    }
    const int columnCount =
        solution.cells.empty() ? 0 : static_cast<int>(solution.cells.front().size());
    // Starts true only when there are pairs, so an empty expansion is not reported as having all
    // minors zero; the first nonzero minor clears it.
    model.allMinorsZero = !solution.pairs.empty();
    for (const SolutionPair& pair : solution.pairs) {
        ShownPair& shown = model.pairs.emplace_back();
        shown.columns = pair.columns;
        std::vector<int> others;
        for (int column = 1; column <= columnCount; ++column) {
            if (column != pair.columns.first && column != pair.columns.second)
                others.push_back(column);
        }
        // In a matrix of four columns the pair 1 and 3 leaves 2 and 4; with another number of
        // columns the field keeps its initial value.
        if (others.size() == 2) shown.otherColumns = {others[0], others[1]};
        shown.minor = Array(pair.minorCells, pair.minor, pair.minorValue, separator);
        // The stored complement includes the sign, so negating it gives the complementary minor:
        // -5 under a negative sign comes from 5. It must match the text from Unsigned, because
        // Written compares the two.
        const Decimal unsignedValue =
            pair.NegativeSign() ? -pair.complementValue : pair.complementValue;
        shown.complementMinor =
            Array(pair.complementCells, Unsigned(pair), unsignedValue, separator);
        shown.signExponent = pair.signExponent;
        shown.negative = pair.NegativeSign();
        shown.complement = Computed(pair.complementValue, pair.complement, separator);
        shown.product = Computed(pair.productValue, pair.product, separator);
        if (!pair.minorValue.IsZero()) model.allMinorsZero = false;
        // The cells need no look here, as they are always marked exact; the total is added to the
        // flag after the loop.
        for (const ShownNumber* number : {&shown.minor.value, &shown.complementMinor.value,
                                          &shown.complement, &shown.product}) {
            if (!number->exact) model.anyRounded = true;
        }
    }
    model.total = Computed(solution.totalValue, solution.total, separator);
    if (!model.total.exact) {
        model.anyRounded = true;
        // The long form is built only when the total shown is a rounding; otherwise it would
        // repeat the answer.
        model.exactTotal = Exact(solution.totalValue, model.separator);
    }
    const std::vector<std::vector<Decimal>> values = CellValues(solution);
    model.check = Check(solution, values, model.otherRows);
    model.reasonSentence = Reason(values, words);
    // Covers the case where rounded products stand above an exact total, so that adding the shown
    // terms may not give it. When the total is rounded too, this sentence stays empty.
    if (!SumShownExactly(model) && model.total.exact)
        model.roundedTermsSentence = words.roundedTerms;

    // Empty unless exactly two rows remain, in which case the check is not shown either.
    const std::string others =
        model.otherRows.size() == 2
            ? PairWords(model.otherRows[0], model.otherRows[1], words.andWord)
            : std::string();
    model.words = words;
    model.rowsSentence =
        words.rows + " " + PairWords(solution.firstRow, solution.secondRow, words.andWord) + ".";
    model.complementWords =
        words.complementRows + " " + others + " " + Sentence(words.complementColumns);
    // Left without a full stop, because the writer goes on with the check's formula in the same
    // sentence.
    model.checkWords = words.check + " " + others + " " + words.checkGives;
    return model;
}

}  // namespace engine
