#pragma once

#include <QObject>
#include <QUndoStack>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Worksheet.h"

class QAction;

namespace ui {

// The window's undo history of the matrix cells and the two chosen rows,
// kept in a QUndoStack. A step is one command that changed them (a paste,
// "Зачистка", the random fill, a row press) or one cell edit, from opening
// the cell's editor to closing it; a step that would change nothing is not
// kept. The panes are output and never part of a step.
class UndoHistory final : public QObject {
    Q_OBJECT

public:
    // Oldest steps go first once the history holds more steps or more bytes
    // of cell text than this; the newest step always stays.
    static constexpr int kStepLimit = 100;
    static constexpr std::size_t kByteLimit = std::size_t{64} << 20;

    explicit UndoHistory(engine::Worksheet& worksheet, QObject* parent = nullptr);
    ~UndoHistory() override;

    // Keeps the window's `undo` and `redo` enabled while there is a step to
    // undo or redo and the focus is not in a text editor with an undo of its
    // own (an open cell editor, a pane). There the keys are the editor's,
    // and its context menu shows them next to its own undo and redo.
    void DriveActions(QAction& undo, QAction& redo);
    // Steps held, undone ones included, and their bytes of cell text.
    int Steps() const { return stack_.count(); }
    std::size_t Bytes() const;

    // Runs `command` as one step. An open cell edit's step ends first.
    void Record(const std::function<void()>& command);
    // Ends the open cell edit's step with the text typed so far; typing on
    // in the same editor starts a new step.
    void EndCellEdit();

    // The cell editor's life: it opened on (column, row), a keystroke changed
    // the cell's text, it is closing.
    void CellEditorOpened(int column, int row);
    void CellEdited(int column, int row);
    void CellEditorClosing();

    // Take the last step back or do the next undone one again; the matrix
    // is repainted and takes the focus.
    void Undo();
    void Redo();
    // Forgets every step.
    void Clear();

private:
    void Push(engine::WorksheetChange change, int editSession);
    void DropOldestBeyondByteLimit();
    void RereadEditedCell();

    engine::Worksheet& worksheet_;
    QUndoStack stack_;
    bool applying_ = false;  // inside undo, redo or a recorded command

    // The open cell editor's cell and its text as the last step left it.
    bool editorOpen_ = false;
    int editColumn_ = 0;
    int editRow_ = 0;
    std::string editText_;
    // Keystrokes of one session merge into one step; a session ends when the
    // editor closes or another command runs.
    int editSession_ = 0;
};

}  // namespace ui
