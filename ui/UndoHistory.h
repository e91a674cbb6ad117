#pragma once

#include <QObject>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Worksheet.h"
#include "engine/WorksheetHistory.h"

class QAction;

namespace ui {

// The window's side of the undo history of the matrix cells and the two
// chosen rows: it runs the commands as steps, follows the cell editor's
// keystrokes and keeps the undo and redo actions enabled as they apply. What
// is a step and how many are kept is the engine's `WorksheetHistory`. The
// panes are output and never part of a step.
class UndoHistory final : public QObject {
    Q_OBJECT

public:
    explicit UndoHistory(engine::Worksheet& worksheet, QObject* parent = nullptr);

    // Keeps the window's `undo` and `redo` enabled while there is a step to
    // undo or redo and the focus is not in a text editor with an undo of its
    // own (an open cell editor, a pane). There the keys are the editor's,
    // and its context menu shows them next to its own undo and redo.
    void DriveActions(QAction& undo, QAction& redo);
    // Steps kept, undone ones included, and their bytes of cell text.
    std::size_t Steps() const { return history_.Steps(); }
    std::size_t Bytes() const { return history_.Bytes(); }

    // Runs `command` as one step. An open cell edit's step ends first.
    void Record(const std::function<void()>& command);
    // Ends the open cell edit's step with the text typed so far; typing on
    // in the same editor starts a new step.
    void EndCellEdit();

    // The cell editor's life: it opened on the cell, a keystroke changed the
    // cell's text, it is closing.
    void CellEditorOpened(engine::GridCell cell);
    void CellEdited(engine::GridCell cell);
    void CellEditorClosing();

    // Take the last step back or do the next undone one again.
    void Undo();
    void Redo();
    // Forgets every step.
    void Clear();

signals:
    // The steps, or the open edit, changed.
    void Changed();

private:
    void Apply(bool (engine::WorksheetHistory::*move)(engine::WorksheetState&));
    void RereadEditedCell();

    engine::Worksheet& worksheet_;
    engine::WorksheetHistory history_;
    bool applying_ = false;  // inside undo, redo or a recorded command

    // The open cell editor's cell and its text as the last keystroke left it.
    bool editorOpen_ = false;
    engine::GridCell editCell_;
    std::string editText_;
};

}  // namespace ui
