#pragma once

#include <QString>

#include "engine/PasteNotice.h"

namespace ui {

// The words of a paste's notice, e.g. "Вставлено 4 × 4 из 5 × 5: строка 5 и
// столбец 5 не поместились"; empty when the notice is not shown.
QString PasteNoticeText(const engine::PasteNotice& notice);

}  // namespace ui
