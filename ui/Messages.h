#pragma once

#include <QMessageBox>
#include <QString>

namespace ui {

// A modal box centred on the screen with one OK button, which answers both
// Enter and Esc. The text is plain text, never markup: it may hold a cell's
// text exactly as the user typed it.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);

// An informational message without an icon.
inline void ShowMessage(const QString& caption, const QString& text) {
    ShowMessageBox(QMessageBox::NoIcon, caption, text);
}

}  // namespace ui
