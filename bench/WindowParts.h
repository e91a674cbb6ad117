#pragma once

// The window's parts the benchmarks drive, found by their object names (the
// design names), as a user's clicks reach them.

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "ui/Unit1.h"

namespace bench {

// The part of type T named `name`; without it no benchmark can run.
template <typename T>
T& Part(const ui::TForm1& form, const char* name) {
    T* part = form.findChild<T*>(QString::fromLatin1(name));
    if (part == nullptr) {
        std::fprintf(stderr, "the window has no %s named %s\n", T::staticMetaObject.className(),
                     name);
        std::abort();
    }
    return *part;
}

inline ui::MatrixGrid& Grid(const ui::TForm1& form) {
    return Part<ui::MatrixGrid>(form, "ShMatriza");
}
inline QPushButton& ComputeButton(const ui::TForm1& form) {
    return Part<QPushButton>(form, "Button1");
}
inline QPushButton& ClearButton(const ui::TForm1& form) {
    return Part<QPushButton>(form, "Button2");
}
inline QPushButton& RandomFillButton(const ui::TForm1& form) {
    return Part<QPushButton>(form, "BitBtn1");
}
// The "=>" buttons of rows 1 and 2.
inline QPushButton& FirstRowButton(const ui::TForm1& form) {
    return Part<QPushButton>(form, "Button3");
}
inline QPushButton& SecondRowButton(const ui::TForm1& form) {
    return Part<QPushButton>(form, "Button4");
}
inline QPlainTextEdit& MinorsPane(const ui::TForm1& form) {
    return Part<QPlainTextEdit>(form, "Memo1");
}
inline QPlainTextEdit& ComplementsPane(const ui::TForm1& form) {
    return Part<QPlainTextEdit>(form, "Memo2");
}
inline QPlainTextEdit& AnswerPane(const ui::TForm1& form) {
    return Part<QPlainTextEdit>(form, "Memo3");
}
inline QAction& UndoAction(const ui::TForm1& form) { return Part<QAction>(form, "UndoAction"); }
inline QAction& RedoAction(const ui::TForm1& form) { return Part<QAction>(form, "RedoAction"); }
inline QAction& PasteAction(const ui::TForm1& form) { return Part<QAction>(form, "PasteAction"); }
inline QWidget& ClientArea(const ui::TForm1& form) { return Part<QWidget>(form, "ClientArea"); }

// Writes a cell through the grid's model, as the cell editor does on each
// keystroke: an edit of the open cell edit. A fixed cell stays as it is.
inline void SetCellText(ui::MatrixGrid& grid, ui::GridCell cell, const QString& text) {
    grid.model()->setData(grid.IndexOf(cell), text, Qt::EditRole);
}

}  // namespace bench

namespace ui {

// What the benchmarks do to the window that nothing in the window does.
class TForm1Peer {
public:
    // Forgets every undo step, to weigh the window without its history.
    static void ForgetHistory(TForm1& form) { form.history_->Clear(); }
};

}  // namespace ui
