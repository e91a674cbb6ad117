#pragma once

#include <QKeySequence>
#include <QList>

class QWidget;

namespace ui {

// The window's undo keys: the platform's standard ones (Ctrl+Z).
QList<QKeySequence> UndoKeys();
// The window's redo keys: the platform's standard ones and Ctrl+Y, which
// the standard list on Linux desktops lacks.
QList<QKeySequence> RedoKeys();

// Lets the text editor `editor` (a line or plain text edit) take every redo
// key of RedoKeys() as its own redo, so that inside it none of them reaches
// the window's redo. The editor keeps its standard undo and redo keys anyway.
void KeepRedoKeysInEditor(QWidget& editor);

}  // namespace ui
