#pragma once

#include <QMessageBox>
#include <QString>
#include <string_view>

class QFontMetrics;

namespace ui {

// A modal box centred on the screen with one OK button, which answers both
// Enter and Esc. The text is plain text, never markup: it may hold a cell's
// text exactly as the user typed it. A text wider than two thirds of the
// screen (a message quoting a long cell) is shown shortened in its middle
// (ShownMessageText), so that the box always fits the screen; Ctrl+C in the
// box copies the whole text.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text);

// The same box for a text in UTF-8 (as the engine writes its messages)
// followed by `ending`: of a long text only what the box shows is converted,
// and the whole only when Ctrl+C copies it. `utf8` stays valid while the box
// is open.
void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, std::string_view utf8,
                    const QString& ending);

// What a box `width` pixels wide at most shows of `text` in a font of
// `metrics`: the text itself when it is no wider, else, on one line of that
// width, the text with what it quotes between its first and last apostrophe
// (a cell's text) shortened in the middle to its beginning and its end with
// "…" between them, its own words whole; a text that quotes nothing is
// shortened so as a whole. Only the ends of a long text are measured, so a
// text of megabytes costs what a short one does.
QString ShownMessageText(const QString& text, const QFontMetrics& metrics, int width);

// The same for `utf8` followed by `ending`, the same text as
// ShownMessageText(ToQString(utf8) + ending, ...) gives, with only the ends
// of a long quoted text converted.
QString ShownMessageText(std::string_view utf8, const QString& ending, const QFontMetrics& metrics,
                         int width);

// An informational message without an icon, its lines broken at each line
// break and wrapped only where longer than half the screen's width.
void ShowMessage(const QString& caption, const QString& text);

}  // namespace ui
