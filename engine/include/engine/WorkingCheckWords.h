#pragma once

// The words of a checked hand solution: the marks and the reasons the engine
// gives for them. "%1", "%2", "%3" stand for what the check fills in, in
// that order.

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine::working_words {

// `pattern` with "%1", "%2", … replaced by `values` in turn.
inline std::string Filled(std::string pattern, std::initializer_list<std::string_view> values) {
    char mark = '1';
    for (const std::string_view value : values) {
        const std::string placeholder = {'%', mark++};
        const std::size_t at = pattern.find(placeholder);
        if (at != std::string::npos) pattern.replace(at, placeholder.size(), value);
    }
    return pattern;
}

// `text` without the blanks around it.
inline std::string Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// A written value as the reasons and the copy quote it: trimmed, its minus
// signs "−".
inline std::string Quoted(std::string_view text) {
    std::string quoted;
    for (const char c : Trimmed(text)) {
        if (c == '-') {
            quoted.append("\u2212");
        } else {
            quoted.push_back(c);
        }
    }
    return quoted;
}

inline constexpr char kRightMark[] = "✓";
inline constexpr char kWrongMark[] = "✗";

inline constexpr char kRight[] = "верно";
inline constexpr char kRounded[] = "верно с точностью до %1";
// One of the student's values, or several, each "M(12|13) = −6".
inline constexpr char kFollowsOne[] = "верно для вашего значения %1";
inline constexpr char kFollowsMany[] = "верно для ваших значений %1";
inline constexpr char kFirstSlip[] = "первая ошибка: %1";
inline constexpr char kNoNumber[] = "не число: %1";

inline constexpr char kDiagonalsSwapped[] =
    "произведения диагоналей переставлены: вычислено %1 вместо %2";
inline constexpr char kOtherColumns[] = "это минор столбцов %1, а не %2";
inline constexpr char kProductSlip[] = "ошибка в произведении %1 или %2";
inline constexpr char kFromChosenRows[] =
    "дополнительный минор взят из строк разложения %1; он составляется из строк %2";
inline constexpr char kWrongColumns[] =
    "дополнительный минор взят из столбцов %1; он составляется из столбцов %2";
inline constexpr char kExponentMiscounted[] =
    "показатель посчитан неверно (знак от этого не изменился): он равен сумме номеров строк %1 и "
    "столбцов %2";
inline constexpr char kSignFlipped[] =
    "знак перевёрнут: показатель — сумма номеров строк %1 и столбцов %2 — посчитан неверно";
inline constexpr char kNotASign[] =
    "не знак и не показатель: напишите +1, −1 или показатель степени";
inline constexpr char kWithoutSign[] = "A записано без знака: A = %1·M′";
inline constexpr char kComplementSignFlipped[] = "знак перевёрнут: A = %1·M′";
inline constexpr char kComplementSlip[] = "A не следует из M′ и знака: A = %1·M′";
inline constexpr char kProductNotFollowing[] =
    "произведение не следует из ваших M и A: пересчитайте M·A";
inline constexpr char kTermLeftOut[] = "пропущено слагаемое столбцов %1";
inline constexpr char kTermSignFlipped[] = "слагаемое столбцов %1 взято с обратным знаком";
inline constexpr char kSumSlip[] = "ошибка в сложении произведений";

inline constexpr char kAnd[] = " и ";

}  // namespace engine::working_words

// The checked working as it is copied.
namespace engine::working_words {

inline constexpr char kCopyTitle[] = "Проверка решения: определитель по теореме Лапласа";
inline constexpr char kCopyRows[] = "Строки разложения: %1.";
inline constexpr char kCopyColumns[] = "Столбцы %1:";
inline constexpr char kCopyRightValue[] = "верное значение: %1";
inline constexpr char kCopyNothing[] = "Ни одно поле не заполнено.";

}  // namespace engine::working_words
