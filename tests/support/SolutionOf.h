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
            "и",
            "где",
            "поэтому",
            "По теореме Лапласа определитель равен сумме произведений всех миноров второго "
            "порядка, стоящих в строках разложения, на их алгебраические дополнения:",
            "дополнительный минор: определитель из строк",
            "и двух остальных столбцов",
            "Столбцы",
            "Сумма произведений",
            "Ответ:",
            "Точное значение",
            "значащих цифр",
            "Знак ≈ стоит перед значениями длиннее 40 значащих цифр, округлёнными до 15 "
            "значащих цифр.",
            "Все миноры второго порядка в строках разложения равны нулю, поэтому определитель "
            "равен нулю.",
            "Проверка: разложение по строкам",
            "даёт",
            "совпадает с ответом.",
            "не совпадает с ответом.",
            "Слагаемые суммы округлены, а ответ — их точная сумма.",
            "Строка %1 нулевая",
            "Столбец %1 нулевой",
            "Строки %1 и %2 равны",
            "Столбцы %1 и %2 равны",
            "Строки %1 и %2 пропорциональны",
            "Столбцы %1 и %2 пропорциональны",
            ", поэтому Δ = 0; разложение это подтверждает."};
}

}  // namespace solution_of
