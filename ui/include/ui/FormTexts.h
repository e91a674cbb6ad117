#pragma once

// Every text the main window shows, in one place.

#include "engine/RowsAndColumns.h"

namespace ui::text {

inline constexpr char kCaption[] = "Нахождение определителя по теореме Лапласса        От Ксантомб";

inline constexpr char kOrderLabel[] = "Ранг";
// The order field's text: the order, one digit.
static_assert(engine::kOrder >= 1 && engine::kOrder <= 9);
inline constexpr char kOrder[] = {static_cast<char>('0' + engine::kOrder), '\0'};
inline constexpr char kClear[] = "Зачистка";
// By design: one blank, behind which only the button's picture shows; a
// screen reader reads kRandomFillName instead. Pinned by `LayoutTest::components`.
inline constexpr char kRandomFill[] = " ";
inline constexpr char kMinorsLabel[] = "Миноры";
inline constexpr char kComplementsLabel[] = "Алг. дополнения";
inline constexpr char kChooseRow[] = "=>";
inline constexpr char kCompute[] = "Вычислить";

inline constexpr char kMenuExit[] = "Выход";
inline constexpr char kMenuSettings[] = "Настройки";
inline constexpr char kMenuMinorsFont[] = "Шрифт миноров";
inline constexpr char kMenuComplementsFont[] = "Шрифт алг д-й";
inline constexpr char kMenuMatrixFont[] = "Шрифт матрицы";
inline constexpr char kMenuAnswerFont[] = "Шрифт конечного ответа";
inline constexpr char kMenuHelp[] = "?";
inline constexpr char kMenuAbout[] = "О программе";
inline constexpr char kMenuHowItWorks[] = "Как работает";

inline constexpr char kCopy[] = "Копировать";
inline constexpr char kPaste[] = "Вставить";
inline constexpr char kUndo[] = "Отменить";
inline constexpr char kRedo[] = "Повторить";

// Names for screen readers.
inline constexpr char kMatrixName[] = "Матрица";
inline constexpr char kCellDescription[] = "Строка %1, столбец %2";
inline constexpr char kChooseRowName[] = "Выбрать строку %1";
inline constexpr char kRandomFillName[] = "Заполнить случайными цифрами";
inline constexpr char kOrderName[] = "Ранг матрицы";
inline constexpr char kMinorsName[] = "Миноры";
inline constexpr char kComplementsName[] = "Алгебраические дополнения";
inline constexpr char kAnswerName[] = "Сумма произведений и определитель";

inline constexpr char kAbout[] =
    "Это тестовая прога, пытается вычислить определитель матрицы по теореме Лапласа\n"
    "Над прогой мучился Ксантомб. У кого есть предложения получше, пишите\n"
    "author@example.org";

inline constexpr char kHowItWorks[] =
    "Для получения результата выделите нужные строки нажатием кнопки =>\n"
    "В левом поле выводится минор, его вычисление и значение\n"
    "В правом - алгеброические дополнения, степень 1 и знаяение алгебраического\n"
    "дополнения с учетом знака!\n"
    "В нижнем поле выводится сумма произведений минора на соотв. алг. дополнение = определитель";

}  // namespace ui::text

// The commands that hand on the last solution, and the words around its numbers.
namespace ui::text {

inline constexpr char kCopySolution[] = "Копировать решение";
inline constexpr char kCopySolutionLatex[] = "Копировать решение в LaTeX";
inline constexpr char kPrintSolution[] = "Печать решения…";

inline constexpr char kCopySolutionLatexDocument[] = "Копировать решение в LaTeX (документ)";
// At the foot of a printed page: its number and the number of pages.
inline constexpr char kSolutionPage[] = "Стр. %1 из %2";

inline constexpr char kSolutionTitle[] = "Решение: определитель по теореме Лапласа";
inline constexpr char kSolutionMatrix[] = "Матрица";
inline constexpr char kSolutionRows[] = "Строки разложения:";
inline constexpr char kSolutionRow[] = "строка";
inline constexpr char kSolutionAnd[] = "и";
inline constexpr char kSolutionWhere[] = "где";
inline constexpr char kSolutionSo[] = "поэтому";
inline constexpr char kSolutionTheorem[] =
    "По теореме Лапласа определитель равен сумме произведений всех миноров второго порядка, "
    "стоящих в строках разложения, на их алгебраические дополнения:";
inline constexpr char kSolutionComplementRows[] = "дополнительный минор: определитель из строк";
inline constexpr char kSolutionComplementColumns[] = "и двух остальных столбцов";
inline constexpr char kSolutionColumns[] = "Столбцы";
inline constexpr char kSolutionSum[] = "Сумма произведений";
inline constexpr char kSolutionDeterminant[] = "Ответ:";
inline constexpr char kSolutionExact[] = "Точное значение";
inline constexpr char kSolutionDigits[] = "значащих цифр";
inline constexpr char kSolutionRounded[] =
    "Знак ≈ стоит перед значениями длиннее 40 значащих цифр, округлёнными до 15 значащих цифр.";
inline constexpr char kSolutionZero[] =
    "Все миноры второго порядка в строках разложения равны нулю, поэтому определитель равен нулю.";
inline constexpr char kSolutionCheck[] = "Проверка: разложение по строкам";
inline constexpr char kSolutionCheckGives[] = "даёт";
inline constexpr char kSolutionCheckAgrees[] = "совпадает с ответом.";
inline constexpr char kSolutionCheckDiffers[] = "не совпадает с ответом.";
inline constexpr char kSolutionRoundedTerms[] =
    "Слагаемые суммы округлены, а ответ — их точная сумма.";
inline constexpr char kSolutionZeroRow[] = "Строка %1 нулевая";
inline constexpr char kSolutionZeroColumn[] = "Столбец %1 нулевой";
inline constexpr char kSolutionEqualRows[] = "Строки %1 и %2 равны";
inline constexpr char kSolutionEqualColumns[] = "Столбцы %1 и %2 равны";
inline constexpr char kSolutionProportionalRows[] = "Строки %1 и %2 пропорциональны";
inline constexpr char kSolutionProportionalColumns[] = "Столбцы %1 и %2 пропорциональны";
inline constexpr char kSolutionReasonGives[] = ", поэтому Δ = 0; разложение это подтверждает.";

}  // namespace ui::text

// The notices the window adds under the grid: what a paste dropped or kept,
// and whether the panes still describe the matrix.
namespace ui::text {

inline constexpr char kAnswerIsOld[] = "Решение относится к прежней матрице";
inline constexpr char kChooseTwoRows[] = "Выберите две строки кнопками «=>»";
// After the error box of a run with one row chosen, or with a row below the
// matrix (the buttons of rows 5-8): the row, and the last row of the matrix.
inline constexpr char kChooseSecondRow[] = "Выберите вторую строку кнопкой «=>»";
inline constexpr char kRowHasNoCells[] =
    "В строке %1 нет ячеек: выберите строку от 1 до %2 кнопкой «=>»";
// After the error box of a cell that is no number: its row and column.
inline constexpr char kCellIsNoNumber[] = "Ячейка в строке %1, столбце %2 — не число";
// Offered after a 3 x 3 paste at the first cell: 1 in row 4, column 4 and 0
// elsewhere in row and column 4, which keeps the determinant.
inline constexpr char kUnitBorder[] = "Дополнить до 4 × 4";
inline constexpr char kUnitBorderTip[] =
    "1 в строке 4, столбце 4 и 0 в остальных ячейках строки и столбца 4: определитель тот же";
// The old answer and one of the hints together.
inline constexpr char kAnswerIsOldAndHint[] = "%1. %2";

inline constexpr char kPasted[] = "Вставлено %1 × %2";
inline constexpr char kPastedOf[] = "Вставлено %1 × %2 из %3 × %4";
inline constexpr char kPastedRagged[] = "Строки разной длины, от %1 до %2 ячеек";
inline constexpr char kNoticeParts[] = "%1: %2";
inline constexpr char kRowDropped[] = "строка %1 не поместилась";
inline constexpr char kColumnDropped[] = "столбец %1 не поместился";
inline constexpr char kRowsDropped[] = "строки %1–%2";
inline constexpr char kColumnsDropped[] = "столбцы %1–%2";
inline constexpr char kRowDroppedAlongside[] = "строка %1";
inline constexpr char kColumnDroppedAlongside[] = "столбец %1";
inline constexpr char kDroppedTogether[] = "%1 и %2 не поместились";
inline constexpr char kDroppedMany[] = "%1 не поместились";
inline constexpr char kOthersKept[] = "остальные ячейки не изменились";
inline constexpr char kThenOthersKept[] = "%1, остальные не изменились";
// What the paste's reader changed, each said after the shape: "%1. %2".
// A cell is named as the matrix's element is, a₁₂ for row 1, column 2.
inline constexpr char kNoticeSentences[] = "%1. %2";
inline constexpr char kReadFormatDropped[] = "Удалены невидимые символы";
inline constexpr char kReadDigits[] = "Цифры прочитаны как 0–9";
inline constexpr char kReadFractions[] = "Дроби записаны десятичными: %1";
inline constexpr char kReadPowers[] = "Степени записаны числами: %1";
// A fraction without a finite decimal (1/3) is kept as written.
inline constexpr char kReadRefused[] = "Оставлены дробями: %1";
inline constexpr char kReadWordLines[] = "Пропущено строк без чисел: %1";
inline constexpr char kReadCommas[] = "Запятые прочитаны как разделители";
inline constexpr char kReadFromTable[] = "Взята таблица из HTML";
inline constexpr char kElement[] = "a%1";
inline constexpr char kMorePlaces[] = "и ещё %1";
// A typed fraction or power, when its editor closes: the cell, as above.
inline constexpr char kTypedConverted[] = "%1: «%2» записано как %3";
inline constexpr char kTypedRefused[] =
    "%1: у «%2» нет конечной десятичной дроби, оставлено как набрано";
}  // namespace ui::text

// The font dialog that the Settings menu opens.
namespace ui::text {

inline constexpr char kFontTitle[] = "Шрифт";
inline constexpr char kFontFace[] = "Шрифт:";
inline constexpr char kFontStyle[] = "Начертание:";
inline constexpr char kFontSize[] = "Размер:";
inline constexpr char kFontEffects[] = "Видоизменение";
inline constexpr char kFontStrikeOut[] = "Зачеркнутый";
inline constexpr char kFontUnderline[] = "Подчеркнутый";
inline constexpr char kFontColour[] = "Цвет:";
inline constexpr char kFontSample[] = "Образец";
inline constexpr char kFontSampleText[] = "AaBbБбЯя";
inline constexpr char kFontOk[] = "ОК";
inline constexpr char kFontCancel[] = "Отмена";

// The style box, in the order of its index: bit 0 italic, bit 1 bold.
inline constexpr char kStyleRegular[] = "Обычный";
inline constexpr char kStyleItalic[] = "Курсив";
inline constexpr char kStyleBold[] = "Полужирный";
inline constexpr char kStyleBoldItalic[] = "Полужирный курсив";

// The sixteen basic colours of the colour box.
inline constexpr char kColourBlack[] = "Черный";
inline constexpr char kColourMaroon[] = "Бордовый";
inline constexpr char kColourGreen[] = "Зеленый";
inline constexpr char kColourOlive[] = "Оливковый";
inline constexpr char kColourNavy[] = "Темно-синий";
inline constexpr char kColourPurple[] = "Фиолетовый";
inline constexpr char kColourTeal[] = "Сине-зеленый";
inline constexpr char kColourGray[] = "Серый";
inline constexpr char kColourSilver[] = "Серебристый";
inline constexpr char kColourRed[] = "Красный";
inline constexpr char kColourLime[] = "Лайм";
inline constexpr char kColourYellow[] = "Желтый";
inline constexpr char kColourBlue[] = "Синий";
inline constexpr char kColourFuchsia[] = "Фуксия";
inline constexpr char kColourAqua[] = "Морская волна";
inline constexpr char kColourWhite[] = "Белый";

}  // namespace ui::text

// The title of the program's own message boxes (an error it could not carry on from).
namespace ui::text {

inline constexpr char kApplicationTitle[] = "||По теореме Лапласса";

}  // namespace ui::text

// «Проверить моё решение»: the window that checks a student's own working.
namespace ui::text {

inline constexpr char kCheckWorking[] = "Проверить моё решение";
inline constexpr char kCheckWorkingRows[] =
    "Строки разложения: %1 и %2. Впишите то, что посчитали сами: любое поле можно оставить "
    "пустым.";
inline constexpr char kCheckWorkingColumns[] = "Столбцы";
inline constexpr char kCheckWorkingMinor[] = "M";
inline constexpr char kCheckWorkingComplementMinor[] = "M′";
inline constexpr char kCheckWorkingSign[] = "ε = (−1)^(i₁+i₂+j₁+j₂)";
inline constexpr char kCheckWorkingComplement[] = "A = ε·M′";
inline constexpr char kCheckWorkingProduct[] = "M·A";
inline constexpr char kCheckWorkingDeterminant[] = "Δ";
inline constexpr char kCheckWorkingPaste[] = "Вставить решение";
inline constexpr char kCheckWorkingCheck[] = "Проверить";
inline constexpr char kCheckWorkingShowRight[] = "Показать верное";
inline constexpr char kCheckWorkingShowAllRight[] = "Показать всё верное";
inline constexpr char kCheckWorkingCopy[] = "Копировать проверку";
inline constexpr char kCheckWorkingClose[] = "Закрыть";
inline constexpr char kCheckWorkingRightValue[] = "верное значение: %1";
inline constexpr char kCheckWorkingPasteRead[] = "Из вставленного решения прочитано строк: %1.";
inline constexpr char kCheckWorkingPasteUnread[] = "Не прочитаны строки: %1.";
inline constexpr char kCheckWorkingPasteNothing[] = "Во вставленном тексте нет шагов решения.";
inline constexpr char kCheckWorkingAllRight[] = "Всё, что вписано, верно.";
inline constexpr char kCheckWorkingNothingWritten[] = "Впишите хотя бы одно поле.";
inline constexpr char kCheckWorkingFirstSlip[] = "Первая ошибка — %1: %2.";
inline constexpr char kCheckWorkingNotChecked[] = "Поля, которые не удалось прочитать: %1.";
// What a screen reader reads of a field: its role and name, then its mark.
inline constexpr char kCheckWorkingMinorName[] = "Минор %1";
inline constexpr char kCheckWorkingComplementMinorName[] = "Дополнительный минор %1";
inline constexpr char kCheckWorkingSignName[] = "Знак %1";
inline constexpr char kCheckWorkingComplementName[] = "Алгебраическое дополнение %1";
inline constexpr char kCheckWorkingProductName[] = "Произведение %1";
inline constexpr char kCheckWorkingDeterminantName[] = "Определитель Δ";
inline constexpr char kCheckWorkingWrong[] = "Неверно: %1";
inline constexpr char kCheckWorkingShowRightName[] = "Показать верное значение: %1";

}  // namespace ui::text
