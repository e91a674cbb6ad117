#pragma once

#include <QObject>
#include <cstddef>

#include "engine/Worksheet.h"

class QAction;

namespace ui {

// The window's side of the undo history of the matrix cells and the two
// chosen rows, which the worksheet keeps: it tells the window when the steps
// or the open edit changed and keeps the undo and redo actions enabled as
// they apply. What is a step and how many are kept is the engine's. The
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
    std::size_t Steps() const { return worksheet_.History().Steps(); }
    std::size_t Bytes() const { return worksheet_.History().Bytes(); }

    // A command or a keystroke changed the steps or the open edit.
    void Update() { emit Changed(); }
    // Ends the open cell edit's step with the text typed so far; typing on
    // in the same editor starts a new step.
    void EndCellEdit();

    // Forgets every step.
    void Clear();

signals:
    // The steps, or the open edit, changed.
    void Changed();

private:
    engine::Worksheet& worksheet_;
};

}  // namespace ui
