#pragma once

// The solution of one successful run on an in-memory worksheet, and the
// words the window writes around it.

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "MemoryWorksheet.h"
#include "engine/DecimalSeparator.h"
#include "engine/Solution.h"

namespace solution_of {

using Rows = std::array<std::array<std::string, 4>, 4>;

inline engine::Solution SolutionOf(const Rows& rows, std::string_view separator = ".",
                                   engine::RowNumber first = 1, engine::RowNumber second = 2) {
    engine::MemoryWorksheet memory;
    engine::Worksheet& worksheet = memory.worksheet;
    worksheet.SetDecimalSeparator(engine::DecimalSeparator::FromLocaleText(separator));
    memory.SetMatrix(rows);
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
            "строка",
            "Миноры",
            "Алг. дополнения",
            "Сумма произведений и определитель",
            "Столбцы",
            "Минор",
            "Знак",
            "Алг. дополнение",
            "Произведение",
            "дополнительный минор: определитель из строк",
            "и всех столбцов, кроме i и j",
            "Определитель"};
}

}  // namespace solution_of
