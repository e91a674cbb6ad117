#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// The tables of an HTML text, each as a spreadsheet copies one: its cells'
// texts separated by tabs, its rows by "\n" (a cell that spans several
// columns gives one cell). Header cells (<th>) are left out, and a
// superscript is written after "^" ("10<sup>3</sup>" gives "10^3"). An HTML
// text without a table gives its plain text alone.
QStringList HtmlTableTexts(const QString& html);

}  // namespace ui
