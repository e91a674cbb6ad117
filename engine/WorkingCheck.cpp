// Checking a hand solution against the exact steps.
//
// Every comparison is exact, on fractions: the exact steps are decimals and
// a student's value is a decimal or a fraction. A decimal that differs from
// the exact value is still right when it is that value correctly rounded to
// the last digit written. A wrong field is compared with the values the
// likely slips give, computed from the matrix's own cells.
//
// Each field also has the student's own value: the one written, or, for a
// field left empty, what follows from the student's own earlier values (the
// exact one when nothing it depends on was written wrong). A later field is
// checked against the exact value first and then against what follows from
// the student's own values, so that a slip is named once, where it happens.

#include "engine/WorkingCheck.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/EngineError.h"
#include "engine/LaplaceExpansion.h"
#include "engine/NumberText.h"
#include "engine/PasteText.h"
#include "engine/Utf8.h"
#include "engine/WorkingCheckWords.h"

namespace engine {
namespace {

constexpr std::string_view kMinus = "\u2212";

// A pane that keeps nothing: the check computes, it writes no pane.
class DiscardingPane final : public Pane {
public:
    void Clear() override {}
    void AppendText(std::string_view) override {}

protected:
    // Nothing is kept, so there is never a last line with text on it.
    bool LastLineEmpty() const override { return true; }
};

// Stands in for an order field: the number is turned into text once, and Text() returns that same
// text each time. ExactSteps uses it to hand the worksheet's order to the expansion.
class FixedOrder final : public OrderField {
public:
    explicit FixedOrder(int order) : text_(IntegerText(order)) {}
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

using working_words::Filled;
using working_words::Quoted;
using working_words::Trimmed;

// A cell's text as a factor of a product: a negative one in brackets.
std::string Factor(std::string_view text) {
    // The test looks for the typographic minus, so it depends on Quoted writing a leading minus in
    // that form; with an ASCII "-" the brackets would be missing.
    const std::string quoted = Quoted(text);
    return quoted.rfind(kMinus, 0) == 0 ? "(" + quoted + ")" : quoted;
}

// The two diagonal products of a 2 × 2 array as a reason quotes them: a·d
// and b·c, from its cells a, b, c, d.
struct Diagonals {
    std::string ad;
    std::string bc;

    // "b·c − a·d" computed where "a·d − b·c" was meant.
    std::string SwappedReason() const {
        // The reason names what was computed first and what was meant second. For cells 1, 2, 5, 6
        // the two texts are "2·5 − 1·6" and "1·6 − 2·5".
        const std::string minus = " " + std::string(kMinus) + " ";
        return Filled(working_words::kDiagonalsSwapped, {bc + minus + ad, ad + minus + bc});
    }
};

// The cells come row by row, so 0 and 3 form the main diagonal and 1 and 2 the other.
Diagonals DiagonalsOf(const TwoByTwoCells& cells) {
    return {Factor(cells[0]) + "·" + Factor(cells[3]), Factor(cells[1]) + "·" + Factor(cells[2])};
}

// 10^place in words: "1", "100", "0,01"; "10^−20" far from 1.
std::string Precision(std::int64_t place) {
    // Place 2 appends two zeros to "1"; place -2 puts -(-2) - 1 = 1 zero between the comma and the
    // final 1. Beyond 15 places either way the zeros would be hard to count, and the power form
    // takes over.
    if (place >= 0 && place <= 15) return "1" + std::string(static_cast<std::size_t>(place), '0');
    if (place < 0 && place >= -15)
        return "0," + std::string(static_cast<std::size_t>(-place - 1), '0') + "1";
    std::string text = "10^";
    if (place < 0) text.append(kMinus);
    return text.append(IntegerText(place < 0 ? -place : place));
}

// Half of 10^place is 5·10^(place - 1), so place -2 gives 0.005, held as an exact fraction.
mpq_class HalfUnit(std::int64_t place) {
    mpq_class half = RationalOf(Decimal::FromDigits(5, place - 1));
    return half;
}

// How a written value meets a value: exactly, rounded to its digits, or not.
enum class Meeting { kNo, kExactly, kRounded };

// Equality is tested first, so a value that is exact never counts as rounded. Against 2/3, a
// written 0.67 has last place -2 and is off by 1/300, within 1/200, so it is rounded; 0.66 is off
// by 1/150 and does not meet it. A number without a last place has to be equal.
Meeting Meets(const WrittenNumber& written, const mpq_class& value) {
    if (!written.IsNumber()) return Meeting::kNo;
    if (written.value == value) return Meeting::kExactly;
    // A value rounded to zero shows none of its digits.
    if (!written.lastPlace || written.value == 0) return Meeting::kNo;
    const mpq_class difference = abs(mpq_class(written.value - value));
    // The bound is included, so a tie may go either way: both 2 and 3 are accepted for 2.5.
    return difference <= HalfUnit(*written.lastPlace) ? Meeting::kRounded : Meeting::kNo;
}

// Slip candidates are compared through this too, so a wrong value that was also rounded is still
// recognised.
bool Matches(const WrittenNumber& written, const mpq_class& value) {
    return Meets(written, value) != Meeting::kNo;
}

// Every digit of a decimal, with `separator`; past 40 significant digits
// the 15-digit form of the panes after "≈".
std::string ExactText(const Decimal& value, const DecimalSeparator& separator) {
    // Zero must leave here: it is divisible by 10 without end, and the loop below would not stop.
    if (value.IsZero()) return "0";
    mpz_class magnitude = value.Magnitude();
    std::int64_t exponent = value.Exponent();
    // Trailing zeros move from the digits into the exponent, which leaves the value unchanged:
    // 1200·10^-2 becomes 12·10^0. The length test below then counts significant digits only.
    while (mpz_divisible_ui_p(magnitude.get_mpz_t(), 10) != 0) {
        magnitude /= 10;
        ++exponent;
    }
    std::string digits = magnitude.get_str();
    // The exponent bounds keep a short number from being padded with a long run of zeros: 10^41
    // has one digit but still takes the short form.
    if (digits.size() > 40 || exponent > 40 || exponent < -60)
        return "\u2248 " + FormatNumber(value, separator);
    if (exponent >= 0) {
        digits.append(static_cast<std::size_t>(exponent), '0');
    } else {
        // `point` is how many digits stand before the separator. 1234·10^-2 gives 4 - 2 = 2 and
        // "12,34"; 5·10^-3 gives 1 - 3 = -2, so two zeros follow the separator and the result is
        // "0,005".
        const std::int64_t point = static_cast<std::int64_t>(digits.size()) + exponent;
        const std::string sep(separator.Text());
        if (point > 0) {
            digits.insert(static_cast<std::size_t>(point), sep);
        } else {
            digits.insert(0, "0" + sep + std::string(static_cast<std::size_t>(-point), '0'));
        }
    }
    // The sign is added last, so the insert positions above count digits alone.
    return (value.IsNegative() ? "-" : "") + digits;
}

std::string PairWords(ColumnPair columns) {
    return IntegerText(columns.first) + working_words::kAnd + IntegerText(columns.second);
}

// The columns not in `columns`, in order.
ColumnPair OtherColumns(ColumnPair columns) {
    // Zero marks a half of the pair that is not filled yet, so both must start at 0. For columns 1
    // and 3, `first` takes 2 and `second` takes 4.
    ColumnPair other;
    for (int k = 1; k <= 4; ++k) {
        if (k == columns.first || k == columns.second) continue;
        (other.first == 0 ? other.first : other.second) = k;
    }
    return other;
}

// The sign field read: a sign or an exponent.
struct WrittenSign {
    // While this is false, `sign` is just its default and says nothing about the field.
    bool read = false;
    bool exponentWritten = false;
    long long exponent = 0;  // when written
    int sign = 1;
};

// Reduces the text to ASCII minus signs without blanks, so ReadSign can compare it with a few
// fixed spellings.
std::string Unminused(std::string_view text) {
    // The minus signs the number reader knows, as "-", blanks gone.
    std::string plain;
    while (!text.empty()) {
        const Utf8Character character = DecodeUtf8(text);
        const char32_t c = character.codePoint;
        if (paste::IsMinus(c)) {
            plain.push_back('-');
        } else if (c != U' ' && c != 0x00A0 && c != 0x2009 && c != 0x202F) {
            // Other characters are copied with all their bytes, so a foreign sign stays in the
            // text and makes the later comparisons fail.
            plain.append(text.substr(0, character.length));
        }
        // The loop ends only if each decoded character is at least one byte long.
        text.remove_prefix(character.length);
    }
    return plain;
}

// A sum of whole numbers "1+2+1+3", or one "7".
std::optional<long long> ExponentSum(std::string_view text) {
    // "(1+2+1+3)" loses its brackets and adds up to 7. The `digits` flag demands a digit before
    // each plus and at the end, so "+1", "1++2" and "1+" are refused.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    if (text.empty() || text.size() > 40) return std::nullopt;
    long long sum = 0;
    long long term = 0;
    bool digits = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            term = term * 10 + (c - '0');
            digits = true;
        } else if (c == '+' && digits) {
            sum += term;
            term = 0;
            digits = false;
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    // The last term has no plus after it, so it has not been added yet.
    return sum + term;
}

// Tries three readings in turn: a bare sign, an exponent with or without (-1)^ in front, and
// another spelling of 1 or -1. If none fits, `read` stays false.
WrittenSign ReadSign(std::string_view text, const DecimalSeparator& separator) {
    WrittenSign sign;
    std::string plain = Unminused(text);
    // This must come before the exponent reading: a lone "1" means the sign +1 here, while as an
    // exponent it would be odd and give -1.
    if (plain == "+" || plain == "-" || plain == "+1" || plain == "-1" || plain == "1") {
        sign.read = true;
        sign.sign = plain.front() == '-' ? -1 : 1;
        return sign;
    }
    bool power = false;
    // After this prefix even a lone "1" is an exponent, so (-1)^1 gives -1.
    if (plain.rfind("(-1)^", 0) == 0) {
        plain.erase(0, 5);
        power = true;
    }
    if (const std::optional<long long> sum = ExponentSum(plain)) {
        sign.read = true;
        sign.exponentWritten = true;
        sign.exponent = *sum;
        // Only the parity matters for the sign: 7 gives -1 and 8 gives 1.
        sign.sign = *sum % 2 == 0 ? 1 : -1;
        return sign;
    }
    // With the (-1)^ prefix the rest had to be an exponent, so the whole text is not tried again
    // as a plain number.
    if (!power) {
        const WrittenNumber number = ReadWrittenNumber(text, separator);
        if (number.IsNumber() && (number.value == 1 || number.value == -1)) {
            sign.read = true;
            sign.sign = number.value == 1 ? 1 : -1;
        }
    }
    return sign;
}

// A student's wrong values a value depends on, each "M(12|13) = −6".
using WrongInputs = std::vector<std::string>;

// Adds what is not there yet and keeps the order, so a wrong value that arrives by two routes is
// named once in a reason.
void Append(WrongInputs& into, const WrongInputs& more) {
    for (const std::string& input : more) {
        bool seen = false;
        for (const std::string& kept : into) seen = seen || kept == input;
        if (!seen) into.push_back(input);
    }
}

// A field's own value: the student's, or what follows from the student's
// earlier ones, with the wrong values it rests on.
struct OwnValue {
    // An empty `wrong` means that no value written wrong has gone into this one.
    mpq_class value;
    WrongInputs wrong;
};

// Joins the names with commas and puts kAnd before the last one. MarkFollows calls it with at
// least one name.
std::string FollowsReason(const WrongInputs& wrong) {
    std::string list;
    for (std::size_t k = 0; k < wrong.size(); ++k) {
        if (k > 0) list.append(k + 1 == wrong.size() ? working_words::kAnd : ", ");
        list.append(wrong[k]);
    }
    return Filled(wrong.size() == 1 ? working_words::kFollowsOne : working_words::kFollowsMany,
                  {list});
}

// Checks one working in a single run. It keeps references to both inputs, so they must outlive it,
// and Run is meant to be called once, since the lists of wrong values and the first slip are not
// reset.
class Checker {
public:
    Checker(const Solution& exact, const WrittenWorking& written)
        : exact_(exact), written_(written), separator_(exact.separator) {
        // The cells are read again as exact fractions, because the slip tests need 2 x 2
        // determinants that the steps do not hold.
        for (const std::vector<std::string>& row : exact.cells) {
            std::vector<mpq_class>& values = cells_.emplace_back();
            for (const std::string& text : row)
                values.push_back(RationalOf(ParseNumber(text, separator_)));
        }
        result_.firstRow = exact.firstRow;
        result_.secondRow = exact.secondRow;
        // The two rows not chosen, in ascending order: chosen rows 1 and 3 leave 2 and 4.
        for (int k = 1; k <= 4; ++k) {
            if (k == exact.firstRow || k == exact.secondRow) continue;
            (otherRows_.first == 0 ? otherRows_.first : otherRows_.second) = k;
        }
    }

    WorkingCheck Run();

private:
    // Rows and columns count from 1, the vectors from 0.
    mpq_class Cell(int row, int column) const {
        return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
    }
    // The 2 x 2 determinant of rows (r, s) and columns (a, b).
    mpq_class Minor(ColumnPair rows, ColumnPair columns) const {
        return Cell(rows.first, columns.first) * Cell(rows.second, columns.second) -
               Cell(rows.first, columns.second) * Cell(rows.second, columns.first);
    }
    // ColumnPair serves as a plain pair of numbers here, so that Minor takes rows and columns in
    // the same shape.
    ColumnPair ChosenRows() const { return {exact_.firstRow, exact_.secondRow}; }
    std::string Name(std::size_t pair, WorkingField field) const {
        return WorkingFieldName(exact_.firstRow, exact_.secondRow, pair, field);
    }

    // The field's number; none for an empty field, or for one that is no
    // number, which it marks so.
    std::optional<WrittenNumber> ReadField(FieldCheck& check, std::string_view text) const;
    // Marks a written field right (exactly or rounded); false otherwise.
    bool MarkRight(FieldCheck& check, const WrittenNumber& number, const mpq_class& exact);
    // Marks a wrong field that follows from the student's own values.
    bool MarkFollows(FieldCheck& check, const WrittenNumber& number, const OwnValue& own);
    // `pair` is the index of the column pair that the reason mentions, when it mentions one.
    void MarkWrong(FieldCheck& check, Slip slip, std::string reason,
                   std::optional<std::size_t> pair = std::nullopt);
    // The student's own value of a written field that reads as a number.
    OwnValue Written(const WrittenNumber& number, const FieldCheck& check, std::size_t pair,
                     WorkingField field) const;

    // The checks share a pattern: set the right value, store the own value that holds if the field
    // is empty or unreadable, then read the field and replace that value with the written one.
    void CheckMinor(std::size_t p);
    void CheckComplementMinor(std::size_t p);
    void CheckSign(std::size_t p);
    void CheckComplement(std::size_t p);
    void CheckProduct(std::size_t p);
    void CheckDeterminant();

    const Solution& exact_;
    const WrittenWorking& written_;
    DecimalSeparator separator_;
    std::vector<std::vector<mpq_class>> cells_;
    ColumnPair otherRows_;
    WorkingCheck result_;
    // Per pair, the student's own values as far as checked.
    std::array<OwnValue, kWorkingPairs> ownMinor_;
    std::array<OwnValue, kWorkingPairs> ownComplementMinor_;
    // Starts at 0, which is no sign, so CheckSign has to run before CheckComplement multiplies by
    // it.
    std::array<int, kWorkingPairs> ownSign_{};
    std::array<WrongInputs, kWorkingPairs> ownSignWrong_;
    std::array<OwnValue, kWorkingPairs> ownComplement_;
    std::array<OwnValue, kWorkingPairs> ownProduct_;
};

// Both ways of returning none let the caller keep the own value it has already stored, so the
// later fields can still be checked. An empty field keeps its mark, an unreadable one gets the
// reader's failure as its reason.
std::optional<WrittenNumber> Checker::ReadField(FieldCheck& check, std::string_view text) const {
    WrittenNumber number = ReadWrittenNumber(text, separator_);
    if (number.status == WrittenNumber::Status::kEmpty) return std::nullopt;
    if (!number.IsNumber()) {
        check.mark = Mark::kNoNumber;
        check.reason = Filled(working_words::kNoNumber, {number.failure});
        return std::nullopt;
    }
    return number;
}

// On false the check is left untouched, so the caller can go on to the slips.
bool Checker::MarkRight(FieldCheck& check, const WrittenNumber& number, const mpq_class& exact) {
    const Meeting meeting = Meets(number, exact);
    if (meeting == Meeting::kExactly) {
        check.mark = Mark::kRight;
        check.reason = working_words::kRight;
        return true;
    }
    if (meeting == Meeting::kRounded) {
        check.mark = Mark::kRounded;
        // Meets reports a rounded value only when the last place is known, so it can be read here.
        check.reason = Filled(working_words::kRounded, {Precision(*number.lastPlace)});
        return true;
    }
    return false;
}

// Without a wrong earlier value there is no cause to name, so the field cannot count as following.
bool Checker::MarkFollows(FieldCheck& check, const WrittenNumber& number, const OwnValue& own) {
    if (own.wrong.empty() || !Matches(number, own.value)) return false;
    check.mark = Mark::kFollows;
    check.reason = FollowsReason(own.wrong);
    return true;
}

void Checker::MarkWrong(FieldCheck& check, Slip slip, std::string reason,
                        std::optional<std::size_t> pair) {
    check.mark = Mark::kWrong;
    check.slip = slip;
    check.reason = std::move(reason);
    check.namedPair = pair;
}

// Must run after the field is marked. A field that is not Right() becomes the one wrong value
// listed, in place of those it was derived from, so later reasons point to the nearest cause; a
// right field passes on an empty list.
OwnValue Checker::Written(const WrittenNumber& number, const FieldCheck& check, std::size_t pair,
                          WorkingField field) const {
    OwnValue own{number.value, {}};
    if (!check.Right()) {
        const std::string& text = written_.pairs[pair][field];
        own.wrong.push_back(Name(pair, field) + " = " + Quoted(text));
    }
    return own;
}

// The cells 1, 2, 5, 6 give -4. A written 4 is the negated value and is named as swapped
// diagonals; otherwise a match with another pair's minor names those columns, and what is left is
// a slip in the products.
void Checker::CheckMinor(std::size_t p) {
    const SolutionPair& step = exact_.pairs[p];
    const mpq_class exact = RationalOf(step.minorValue);
    FieldCheck& check = result_.At(p, WorkingField::kMinor);
    // Set before the field is read, so that an empty or unreadable field has its right value too.
    check.rightValue = ExactText(step.minorValue, separator_);
    ownMinor_[p] = {exact, {}};
    const std::string& text = written_.pairs[p][WorkingField::kMinor];
    const std::optional<WrittenNumber> read = ReadField(check, text);
    if (!read) return;
    const WrittenNumber& number = *read;
    if (!MarkRight(check, number, exact)) {
        const Diagonals diagonals = DiagonalsOf(step.minorCells);
        std::optional<std::size_t> other;
        // Takes the first pair that matches. A pair whose minor equals the exact value is passed
        // over, since it could not explain a wrong number.
        for (std::size_t q = 0; q < kWorkingPairs && !other; ++q) {
            if (q != p && RationalOf(exact_.pairs[q].minorValue) != exact &&
                Matches(number, RationalOf(exact_.pairs[q].minorValue)))
                other = q;
        }
        // For an exact 0 the negated value is the same value, so swapped diagonals could not be
        // told apart.
        if (exact != 0 && Matches(number, -exact)) {
            MarkWrong(check, Slip::kDiagonalsSwapped, diagonals.SwappedReason());
        } else if (other) {
            MarkWrong(check, Slip::kOtherColumns,
                      Filled(working_words::kOtherColumns,
                             {PairWords(WorkingPairColumns(*other)), PairWords(step.columns)}),
                      other);
        } else {
            MarkWrong(check, Slip::kProductSlip,
                      Filled(working_words::kProductSlip, {diagonals.ad, diagonals.bc}));
        }
    }
    ownMinor_[p] = Written(number, check, p, WorkingField::kMinor);
}

void Checker::CheckComplementMinor(std::size_t p) {
    const SolutionPair& step = exact_.pairs[p];
    const int sign = step.NegativeSign() ? -1 : 1;
    // The step stores the complement with its sign applied, and multiplying by the sign again
    // removes it: a complement of -4 under a negative sign gives M′ = 4.
    const mpq_class exact = RationalOf(step.complementValue) * sign;
    FieldCheck& check = result_.At(p, WorkingField::kComplementMinor);
    check.rightValue =
        ExactText(step.NegativeSign() ? -step.complementValue : step.complementValue, separator_);
    ownComplementMinor_[p] = {exact, {}};
    const std::string& text = written_.pairs[p][WorkingField::kComplementMinor];
    const std::optional<WrittenNumber> read = ReadField(check, text);
    if (!read) return;
    const WrittenNumber& number = *read;
    if (!MarkRight(check, number, exact)) {
        const ColumnPair other = OtherColumns(step.columns);
        const Diagonals diagonals = DiagonalsOf(step.complementCells);
        // Covers the minor of the chosen rows in the complement's columns and in the pair's own
        // columns.
        const bool fromChosenRows = Matches(number, Minor(ChosenRows(), other)) ||
                                    Matches(number, Minor(ChosenRows(), step.columns));
        std::optional<std::size_t> wrongColumns;
        for (std::size_t q = 0; q < kWorkingPairs && !wrongColumns; ++q) {
            const ColumnPair columns = WorkingPairColumns(q);
            // The complement's own columns give the right value, so they are no slip. The pair's
            // own columns stay a candidate: the right rows with the columns that should have been
            // struck out.
            if (columns == other) continue;
            const mpq_class value = Minor(otherRows_, columns);
            if (value != exact && Matches(number, value)) wrongColumns = q;
        }
        // More than one slip may give the same number; the order of these branches decides which
        // is named, starting with the one that used the right cells.
        if (exact != 0 && Matches(number, -exact)) {
            MarkWrong(check, Slip::kDiagonalsSwapped, diagonals.SwappedReason());
        } else if (fromChosenRows) {
            MarkWrong(check, Slip::kFromChosenRows,
                      Filled(working_words::kFromChosenRows,
                             {PairWords(ChosenRows()), PairWords(otherRows_)}));
        } else if (wrongColumns) {
            MarkWrong(check, Slip::kWrongColumns,
                      Filled(working_words::kWrongColumns,
                             {PairWords(WorkingPairColumns(*wrongColumns)), PairWords(other)}),
                      wrongColumns);
        } else {
            MarkWrong(check, Slip::kProductSlip,
                      Filled(working_words::kProductSlip, {diagonals.ad, diagonals.bc}));
        }
    }
    ownComplementMinor_[p] = Written(number, check, p, WorkingField::kComplementMinor);
}

// A sign is compared as an integer, so there is no rounding here. The exponent is judged as well
// as the sign it gives, because the field may hold either.
void Checker::CheckSign(std::size_t p) {
    const SolutionPair& step = exact_.pairs[p];
    const int exactSign = step.NegativeSign() ? -1 : 1;
    FieldCheck& check = result_.At(p, WorkingField::kSign);
    ownSign_[p] = exactSign;
    const std::string& text = written_.pairs[p][WorkingField::kSign];
    const WrittenSign sign = ReadSign(text, separator_);
    check.rightValue = exactSign < 0 ? "-1" : "+1";
    // An empty field keeps its mark, and the exact sign stored above serves the later fields.
    if (Trimmed(Unminused(text)).empty()) return;
    // The right value is shown in the form the student chose, as an exponent or as a sign.
    if (sign.exponentWritten) check.rightValue = IntegerText(step.signExponent);
    if (!sign.read) {
        check.mark = Mark::kNoNumber;
        check.slip = Slip::kNotASign;
        check.reason = working_words::kNotASign;
        return;
    }
    const std::string rows = PairWords(ChosenRows());
    const std::string columns = PairWords(step.columns);
    // Where the step's exponent is 7, a written 5 still gives -1 and is a miscounted exponent,
    // while 6 gives +1 and flips the sign.
    if (sign.exponentWritten && sign.exponent != step.signExponent) {
        if (sign.sign == exactSign) {
            MarkWrong(check, Slip::kExponentMiscounted,
                      Filled(working_words::kExponentMiscounted, {rows, columns}));
        } else {
            MarkWrong(check, Slip::kSignFlipped,
                      Filled(working_words::kSignFlipped, {rows, columns}));
        }
    } else if (sign.sign != exactSign) {
        MarkWrong(check, Slip::kSignFlipped, Filled(working_words::kSignFlipped, {rows, columns}));
    } else {
        check.mark = Mark::kRight;
        check.reason = working_words::kRight;
    }
    ownSign_[p] = sign.sign;
    // A miscounted exponent of the right parity spoils nothing later, so only a sign that differs
    // is passed on as a wrong value.
    if (sign.sign != exactSign)
        ownSignWrong_[p].push_back(Name(p, WorkingField::kSign) + " = " +
                                   (sign.sign < 0 ? std::string(kMinus) + "1" : "+1"));
}

void Checker::CheckComplement(std::size_t p) {
    const SolutionPair& step = exact_.pairs[p];
    const mpq_class exact = RationalOf(step.complementValue);
    FieldCheck& check = result_.At(p, WorkingField::kComplement);
    check.rightValue = ExactText(step.complementValue, separator_);
    // Multiplies the student's own M′ by their own sign: 4 and -1 give -4. The wrong values of
    // both are gathered, so a reason can name either or both.
    OwnValue follows{ownComplementMinor_[p].value * ownSign_[p], ownComplementMinor_[p].wrong};
    Append(follows.wrong, ownSignWrong_[p]);
    ownComplement_[p] = follows;
    const std::string& text = written_.pairs[p][WorkingField::kComplement];
    const std::optional<WrittenNumber> read = ReadField(check, text);
    if (!read) return;
    const WrittenNumber& number = *read;
    if (!MarkRight(check, number, exact) && !MarkFollows(check, number, follows)) {
        std::string sign = "(" + std::string(kMinus) + "1)^(" + IntegerText(exact_.firstRow) + "+" +
                           IntegerText(exact_.secondRow) + "+" + IntegerText(step.columns.first) +
                           "+" + IntegerText(step.columns.second) + ")";
        const mpq_class& complementMinor = ownComplementMinor_[p].value;
        // With a positive own sign, leaving the sign out would change nothing, so this slip needs
        // a negative one.
        if (ownSign_[p] < 0 && complementMinor != 0 && Matches(number, complementMinor)) {
            MarkWrong(check, Slip::kWithoutSign, Filled(working_words::kWithoutSign, {sign}));
        } else if (follows.value != 0 && Matches(number, -follows.value)) {
            // For a negative own sign, -follows.value is the own M′ that the branch above has
            // already tested, so this one catches a minus added where the sign is positive.
            MarkWrong(check, Slip::kSignFlipped,
                      Filled(working_words::kComplementSignFlipped, {sign}));
        } else {
            MarkWrong(check, Slip::kComplementSlip, Filled(working_words::kComplementSlip, {sign}));
        }
    }
    // From here on the written value counts, even a wrong one, so that the product is judged by
    // what the student had in front of them.
    ownComplement_[p] = Written(number, check, p, WorkingField::kComplement);
}

void Checker::CheckProduct(std::size_t p) {
    const SolutionPair& step = exact_.pairs[p];
    const mpq_class exact = RationalOf(step.productValue);
    FieldCheck& check = result_.At(p, WorkingField::kProduct);
    check.rightValue = ExactText(step.productValue, separator_);
    // Built from the own minor and the own complement, which CheckMinor and CheckComplement must
    // have stored already.
    OwnValue follows{ownMinor_[p].value * ownComplement_[p].value, ownMinor_[p].wrong};
    Append(follows.wrong, ownComplement_[p].wrong);
    ownProduct_[p] = follows;
    const std::string& text = written_.pairs[p][WorkingField::kProduct];
    const std::optional<WrittenNumber> read = ReadField(check, text);
    if (!read) return;
    const WrittenNumber& number = *read;
    // A product that is neither right nor following gets a single slip, with no attempt to tell
    // the cause.
    if (!MarkRight(check, number, exact) && !MarkFollows(check, number, follows))
        MarkWrong(check, Slip::kProductNotFollowing, working_words::kProductNotFollowing);
    ownProduct_[p] = Written(number, check, p, WorkingField::kProduct);
}

void Checker::CheckDeterminant() {
    FieldCheck& check = result_.determinant;
    check.rightValue = ExactText(exact_.totalValue, separator_);
    const mpq_class exact = RationalOf(exact_.totalValue);
    OwnValue follows;
    // Sums the student's own products, where empty fields count with the value that follows, and
    // gathers every wrong value behind them.
    for (const OwnValue& term : ownProduct_) {
        follows.value += term.value;
        Append(follows.wrong, term.wrong);
    }
    const std::optional<WrittenNumber> read = ReadField(check, written_.determinant);
    if (!read) return;
    const WrittenNumber& number = *read;
    if (MarkRight(check, number, exact) || MarkFollows(check, number, follows)) return;
    // Looks for one mishandled term in the student's own sum. If the sum is 10 and one term is 3,
    // a written 7 means the term was left out and 4 means it was subtracted, since 10 - 2·3 = 4.
    // The first match in pair order is named.
    for (std::size_t q = 0; q < kWorkingPairs; ++q) {
        const mpq_class& term = ownProduct_[q].value;
        // Leaving out a zero term or flipping its sign does not change the sum.
        if (term == 0) continue;
        const std::string columns = PairWords(WorkingPairColumns(q));
        if (Matches(number, follows.value - term)) {
            MarkWrong(check, Slip::kTermLeftOut, Filled(working_words::kTermLeftOut, {columns}), q);
            return;
        }
        if (Matches(number, follows.value - 2 * term)) {
            MarkWrong(check, Slip::kTermSignFlipped,
                      Filled(working_words::kTermSignFlipped, {columns}), q);
            return;
        }
    }
    MarkWrong(check, Slip::kSumSlip, working_words::kSumSlip);
}

WorkingCheck Checker::Run() {
    // The order within a pair matters: the complement needs M′ and the sign, the product needs the
    // minor and the complement, and the determinant after the loop needs all the products.
    for (std::size_t p = 0; p < kWorkingPairs && p < exact_.pairs.size(); ++p) {
        CheckMinor(p);
        CheckComplementMinor(p);
        CheckSign(p);
        CheckComplement(p);
        CheckProduct(p);
    }
    CheckDeterminant();
    // The first slip in reading order.
    const auto markFirst = [this](FieldCheck& check, WorkingCheck::Place place) {
        // Only a field marked wrong can be the first slip; one that follows from earlier values or
        // holds no number is passed over.
        if (check.mark != Mark::kWrong || result_.firstSlip) return;
        check.firstSlip = true;
        // The earlier reason is placed inside the first-slip wording, so it must be complete by
        // now; this pass therefore runs after all the checks.
        check.reason = Filled(working_words::kFirstSlip, {check.reason});
        result_.firstSlip = place;
    };
    for (std::size_t p = 0; p < kWorkingPairs; ++p) {
        for (std::size_t f = 0; f < kWorkingFields; ++f)
            markFirst(result_.pairs[p][f], {p, static_cast<WorkingField>(f)});
    }
    // No pair stands for the determinant, and kMinor merely fills the field's place.
    markFirst(result_.determinant, {std::nullopt, WorkingField::kMinor});
    return result_;
}

}  // namespace

// The order must match that of the solution's pairs, because the checks use one index for both. An
// index past the last pair makes at() throw std::out_of_range.
ColumnPair WorkingPairColumns(std::size_t index) {
    static constexpr std::array<ColumnPair, kWorkingPairs> kPairs = {
        {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
    return kPairs.at(index);
}

// Rows 1 and 2 with pair index 1, columns 1 and 3, give M(12|13) for the minor.
std::string WorkingFieldName(RowNumber first, RowNumber second, std::size_t pair,
                             WorkingField field) {
    const ColumnPair columns = WorkingPairColumns(pair);
    const std::string indices = "(" + IntegerText(first) + IntegerText(second) + "|" +
                                IntegerText(columns.first) + IntegerText(columns.second) + ")";
    switch (field) {
        case WorkingField::kMinor:
            return "M" + indices;
        case WorkingField::kComplementMinor:
            return "M\u2032" + indices;
        case WorkingField::kSign:
            // The sign's name does not give its exponent away.
            return "\u03b5" + indices;
        case WorkingField::kComplement:
            return "A" + indices;
        case WorkingField::kProduct:
            return "M" + indices + "\u00b7A" + indices;
    }
    // Reached only for a value outside the enumerators handled above.
    return {};
}

// Returns none when neither row is chosen and throws when both are the same. The rows are put in
// ascending order before the expansion, so choosing 3 and 1 gives the same steps as 1 and 3.
std::optional<Solution> ExactSteps(const Worksheet& worksheet) {
    RowNumber first = worksheet.FirstRow();
    RowNumber second = worksheet.SecondRow();
    if (first == 0 && second == 0) return std::nullopt;
    if (first == second) throw SameRowTwiceError();
    if (first > second) std::swap(first, second);
    CellTable cells(worksheet.ColumnCount(), worksheet.RowCount());
    // Copies the cells into a table of its own, from index 1 up to but not including the counts,
    // so the expansion works on the copy and not on the worksheet.
    for (int row = 1; row < worksheet.RowCount(); ++row) {
        for (int column = 1; column < worksheet.ColumnCount(); ++column)
            cells.SetCell({column, row}, worksheet.Cell({column, row}));
    }
    // The expansion expects an order field and three panes; these satisfy it, while the steps
    // themselves are collected in `solution`.
    const FixedOrder order(worksheet.Order());
    DiscardingPane minors;
    DiscardingPane complements;
    DiscardingPane answer;
    Solution solution;
    solution.firstRow = first;
    solution.secondRow = second;
    solution.separator = worksheet.Separator();
    ExpandAlongRows({cells, order, minors, complements, answer}, worksheet.Separator(), first,
                    second, solution);
    return solution;
}

// Wraps ExactSteps for callers that need an outcome instead of an exception. With no row chosen it
// returns early, without steps and with just the last row set; exceptions other than EngineError
// pass through.
ExactStepsRun RunExactSteps(const Worksheet& worksheet) {
    ExactStepsRun run;
    run.outcome.lastRow = worksheet.LastDataCell().row;
    const RowNumber first = worksheet.FirstRow();
    const RowNumber second = worksheet.SecondRow();
    if (first == 0 && second == 0) return run;
    try {
        run.steps = ExactSteps(worksheet);
        run.outcome.kind = ComputeOutcome::Kind::Computed;
    } catch (const EngineError& error) {
        // This replaces the whole outcome, the last row included, so the kind for equal rows has
        // to be set after it.
        run.outcome = FailedRun(error, worksheet.LastDataCell());
        if (first == second) run.outcome.kind = ComputeOutcome::Kind::SameRowTwice;
    }
    return run;
}

// The checker lives for this one expression, so its references to the arguments stay valid
// throughout the run.
WorkingCheck CheckWorking(const Solution& exact, const WrittenWorking& written) {
    return Checker(exact, written).Run();
}

}  // namespace engine
