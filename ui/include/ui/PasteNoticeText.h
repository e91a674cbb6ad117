#pragma once

#include <QString>

#include "engine/PasteNotice.h"

namespace ui {

// The words of a paste's notice, e.g. "Вставлено 4 × 4 из 5 × 5: строка 5 и
// столбец 5 не поместились"; empty when the notice is not shown.
QString PasteNoticeText(const engine::PasteNotice& notice);

// A cell named as the matrix's element is: "a₁₂" for row 1, column 2.
QString ElementName(int row, int column);

// What the notice line says of a typed cell as its editor closed: written
// as `written`, or kept as typed (`refused`).
QString TypedCellText(int row, int column, const QString& typed, const QString& written,
                      bool refused);

}  // namespace ui
