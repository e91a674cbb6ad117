#pragma once

// The solution of one successful run on an in-memory worksheet, and the
// words the window writes around it.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/DecimalSeparator.h"
#include "engine/MemoryMatrix.h"
#include "engine/MemoryPane.h"
#include "engine/Solution.h"
#include "engine/Worksheet.h"

namespace solution_of {

using Rows = std::array<std::array<std::string, 4>, 4>;

inline engine::Solution SolutionOf(const Rows& rows, std::string_view separator = ".",
                                   engine::RowNumber first = 1, engine::RowNumber second = 2) {
    engine::MemoryMatrix matrix;
    engine::MemoryPane minors;
    engine::MemoryPane complements;
    engine::MemoryPane answer;
    engine::Worksheet worksheet({matrix, matrix, matrix, minors, complements, answer});
    worksheet.SetDecimalSeparator(engine::DecimalSeparator::FromLocaleText(separator));
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column)
            matrix.SetCell(column, row, rows[row - 1][column - 1]);
    }
    worksheet.RowSelect(first);
    worksheet.RowSelect(second);
    worksheet.Compute();
    if (worksheet.LastSolution() == nullptr) throw std::logic_error("the run left no solution");
    return *worksheet.LastSolution();
}

inline engine::SolutionWords Words() {
    return {"Решение: определитель по теореме Лапласа",
            "Матрица",
            "Строки разложения:",
            "Миноры",
            "Алг. дополнения",
            "Сумма произведений и определитель",
            "Столбцы",
            "Минор",
            "Знак",
            "Алг. дополнение",
            "Произведение",
            "Определитель"};
}

}  // namespace solution_of
