/*
 * Enters a matrix, picks two rows and computes on a worksheet made afresh for each call, so no
 * state passes from one run to the next. Words stands apart from that run and returns the same
 * fixed Russian texts every time.
 */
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
    // A run that leaves no solution ends in an exception here, so the dereference below never
    // meets a null pointer.
    if (worksheet.LastSolution() == nullptr) throw std::logic_error("the run left no solution");
    // The worksheet is destroyed when this function returns, so the caller gets a copy and not the
    // pointer.
    return *worksheet.LastSolution();
}

// The designated initialisers have to keep the order in which engine::SolutionWords declares its
// members, or this does not compile. %1 and %2 hold the places of row or column numbers. The text
// of reasonGives starts with a comma because it continues such a phrase: "Строки 1 и 2 равны" goes
// on as "Строки 1 и 2 равны, поэтому Δ = 0".
inline engine::SolutionWords Words() {
    return {
        .title = "Решение: определитель по теореме Лапласа",
        .matrix = "Матрица",
        .rows = "Строки разложения:",
        .row = "строка",
        .andWord = "и",
        .where = "где",
        .so = "поэтому",
        .theorem =
            "По теореме Лапласа определитель равен сумме произведений всех миноров второго "
            "порядка, стоящих в строках разложения, на их алгебраические дополнения:",
        .complementRows = "дополнительный минор: определитель из строк",
        .complementColumns = "и двух остальных столбцов",
        .columns = "Столбцы",
        .sum = "Сумма произведений",
        .determinant = "Ответ:",
        .exact = "Точное значение",
        .digits = "значащих цифр",
        .rounded =
            "Знак ≈ стоит перед значениями длиннее 40 значащих цифр, округлёнными до 15 "
            "значащих цифр.",
        .zero =
            "Все миноры второго порядка в строках разложения равны нулю, поэтому определитель "
            "равен нулю.",
        .check = "Проверка: разложение по строкам",
        .checkGives = "даёт",
        .checkAgrees = "совпадает с ответом.",
        .checkDiffers = "не совпадает с ответом.",
        .roundedTerms = "Слагаемые суммы округлены, а ответ — их точная сумма.",
        .zeroRow = "Строка %1 нулевая",
        .zeroColumn = "Столбец %1 нулевой",
        .equalRows = "Строки %1 и %2 равны",
        .equalColumns = "Столбцы %1 и %2 равны",
        .proportionalRows = "Строки %1 и %2 пропорциональны",
        .proportionalColumns = "Столбцы %1 и %2 пропорциональны",
        .reasonGives = ", поэтому Δ = 0; разложение это подтверждает.",
    };
}

}  // namespace solution_of
