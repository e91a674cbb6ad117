#pragma once

#include <QKeySequence>
#include <QList>

class QObject;
class QWidget;

namespace ui {

// The window's undo keys: the platform's standard ones (Ctrl+Z).
QList<QKeySequence> UndoKeys();
// The window's redo keys: the platform's standard ones and Ctrl+Y, which
// the standard list on Linux desktops lacks.
QList<QKeySequence> RedoKeys();

// True for a text editor with an undo of its own: a line or plain text edit
// the user can type into (the cell editor, a pane), not a read-only one.
bool HasUndoOfItsOwn(const QObject* object);

// Lets the text editor `editor` (a line or plain text edit) take Ctrl+Y, which
// RedoKeys() may add, as its own redo, as it takes its standard redo keys.
void KeepRedoKeysInEditor(QWidget& editor);

}  // namespace ui
