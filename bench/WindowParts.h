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
inline ui::SolutionCommands& Solution(const ui::TForm1& form) {
    return Part<ui::SolutionCommands>(form, "Solution");
}
inline QWidget& ClientArea(const ui::TForm1& form) { return Part<QWidget>(form, "ClientArea"); }

}  // namespace bench
