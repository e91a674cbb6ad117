#pragma once

// A student's own hand solution checked against the exact steps of the
// matrix along the same two rows: each field a student wrote is marked right
// or wrong exactly, a wrong one with its likely slip; the first slip is named
// as such, and a later step that follows correctly from a wrong value is
// marked as right for that value, so that one slip shows once.

#include <array>
#include <optional>
#include <string>

#include "engine/ComputeOutcome.h"
#include "engine/Solution.h"
#include "engine/Worksheet.h"
#include "engine/WrittenNumber.h"

namespace engine {

// The fields of one column pair, in reading order: the minor M of the chosen
// rows, the complementary minor M′, the sign (−1)^(i₁+i₂+j₁+j₂) or its
// exponent, the algebraic complement A and the product M·A.
enum class WorkingField { kMinor, kComplementMinor, kSign, kComplement, kProduct };
inline constexpr std::size_t kWorkingFields = 5;
// The column pairs (1,2), (1,3), (1,4), (2,3), (2,4), (3,4).
inline constexpr std::size_t kWorkingPairs = 6;

// The columns of the pair `index` (0..5) in the program's order.
ColumnPair WorkingPairColumns(std::size_t index);

// What a student wrote, each field's text; an empty text is a field not
// written. Values are read by ReadWrittenNumber; the sign also as "+", "−",
// "±1", an exponent "7", a sum "1+2+1+3" or "(−1)^7", "(−1)^(1+2+1+3)".
struct WrittenPair {
    std::array<std::string, kWorkingFields> fields;

    std::string& operator[](WorkingField field) { return fields[static_cast<std::size_t>(field)]; }
    const std::string& operator[](WorkingField field) const {
        return fields[static_cast<std::size_t>(field)];
    }
};

struct WrittenWorking {
    std::array<WrittenPair, kWorkingPairs> pairs;
    std::string determinant;  // Δ
};

// A field's mark.
enum class Mark {
    kNotWritten,
    kNoNumber,  // written, but no number (or no sign) the check reads
    kRight,     // the exact value
    kRounded,   // the exact value correctly rounded to the digits written
    kFollows,   // wrong, but right for the student's own earlier values
    kWrong,
};

// Why a field is wrong: its likely slip.
enum class Slip {
    kNone,
    kDiagonalsSwapped,     // M or M′ computed as b·c − a·d
    kOtherColumns,         // M: the minor of another column pair
    kProductSlip,          // M or M′: an arithmetic slip in a·d or b·c
    kFromChosenRows,       // M′: taken from the chosen rows
    kWrongColumns,         // M′: from the other rows but the wrong columns
    kExponentMiscounted,   // the sign's exponent is wrong, its sign right
    kSignFlipped,          // the sign, or A, with the sign flipped
    kNotASign,             // the sign field holds neither a sign nor an exponent
    kWithoutSign,          // A written as M′, without its sign
    kComplementSlip,       // A does not follow from M′ and the sign
    kProductNotFollowing,  // M·A does not follow from M and A
    kTermLeftOut,          // Δ: the sum with one term left out
    kTermSignFlipped,      // Δ: the sum with one term's sign flipped
    kSumSlip,              // Δ: an addition slip
};

struct FieldCheck {
    Mark mark = Mark::kNotWritten;
    Slip slip = Slip::kNone;
    bool firstSlip = false;  // the first wrong field in reading order
    // The mark's words: "верно", "верно с точностью до 0,01", "первая
    // ошибка: …", "верно для вашего значения M′(12|13) = 4" …
    std::string reason;
    // The exact value, in the cells' syntax, shown only when asked.
    std::string rightValue;
    // For a wrong field: the column pair a slip names (another pair's
    // minor, the wrong columns, a term left out); 0-based, or none.
    std::optional<std::size_t> namedPair;

    bool Right() const noexcept { return mark == Mark::kRight || mark == Mark::kRounded; }
};

struct WorkingCheck {
    RowNumber firstRow = 0;
    RowNumber secondRow = 0;
    std::array<std::array<FieldCheck, kWorkingFields>, kWorkingPairs> pairs;
    FieldCheck determinant;

    // Where the first slip is: a pair and field, or the determinant.
    struct Place {
        std::optional<std::size_t> pair;  // none: the determinant
        WorkingField field = WorkingField::kMinor;
        friend bool operator==(const Place&, const Place&) = default;
    };
    std::optional<Place> firstSlip;

    FieldCheck& At(std::size_t pair, WorkingField field) {
        return pairs[pair][static_cast<std::size_t>(field)];
    }
    const FieldCheck& At(std::size_t pair, WorkingField field) const {
        return pairs[pair][static_cast<std::size_t>(field)];
    }
};

// The exact steps along the worksheet's chosen rows, as «Вычислить» finds
// them, without touching the worksheet: its cells, its order and separator.
// None when no row is chosen; the same failures as «Вычислить» otherwise
// (the same row twice, one row only: the header row's empty text, a cell
// that is no number, an overflow), thrown as EngineError.
std::optional<Solution> ExactSteps(const Worksheet& worksheet);

// The exact steps for a check, or what stopped them, told as «Вычислить»
// tells its own run (the window then shows the same error box and hint).
struct ExactStepsRun {
    ComputeOutcome outcome;
    std::optional<Solution> steps;
};
ExactStepsRun RunExactSteps(const Worksheet& worksheet);

// Checks `written` against `exact`. Numbers are read with the separator
// the exact steps' cells were read with.
WorkingCheck CheckWorking(const Solution& exact, const WrittenWorking& written);

// "M(12|13)", "M′(12|13)", "ε(12|13)" for the sign (−1)^(1+2+1+3),
// "A(12|13)", "M(12|13)·A(12|13)": a field's name in the reasons.
std::string WorkingFieldName(RowNumber first, RowNumber second, std::size_t pair,
                             WorkingField field);

}  // namespace engine
