#pragma once

// A checked hand solution as it is copied: plain text and HTML, each field
// the student wrote with its mark and reason, and the right values the
// student asked to see.

#include <array>
#include <string>
#include <string_view>

#include "engine/WorkingCheck.h"

namespace engine {

// The right values shown, per field.
struct ShownRightValues {
    std::array<std::array<bool, kWorkingFields>, kWorkingPairs> pairs{};
    bool determinant = false;
};

// The sign a mark shows: "✓" for a right field and for one that follows from
// the student's own values, "✗" for a wrong one and one that is no number,
// nothing for a field left empty.
std::string_view MarkSign(Mark mark);
// The colour a mark is shown in, "#rrggbb": red for "✗", amber for a field
// that follows from the student's values, green for the rest.
std::string_view MarkColour(Mark mark);

// Lines ending in "\n": the title, the rows, for each column pair with a
// field written "Столбцы 1 и 3:" and a line per field
// "M(12|13) = −6 — ✗ первая ошибка: …", last "Δ = 72 — ✓ верно".
std::string CheckedWorkingText(const WorkingCheck& check, const WrittenWorking& written,
                               const ShownRightValues& shown);

// The same as an HTML fragment: a table of the fields, the marks coloured.
std::string CheckedWorkingHtml(const WorkingCheck& check, const WrittenWorking& written,
                               const ShownRightValues& shown);

}  // namespace engine
