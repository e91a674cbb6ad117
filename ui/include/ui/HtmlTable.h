#pragma once

#include <QString>

namespace ui {

// The first table of an HTML text, as a spreadsheet copies one: its cells'
// texts separated by tabs, its rows by "\n" (a cell that spans several
// columns gives one cell). An HTML text without a table gives its plain text.
QString HtmlTableText(const QString& html);

}  // namespace ui
