#pragma once

#include <QObject>
#include <cstddef>

#include "engine/Worksheet.h"
#include "engine/WorksheetObserver.h"

class QAction;

namespace ui {

// The window's side of the undo history of the matrix cells and the two
// chosen rows, which the worksheet keeps: it hears from the worksheet when
// whether there is a step to undo or redo changed, and keeps the undo and
// redo actions enabled as they apply. What is a step and how many are kept
// is the engine's. The panes are output and never part of a step.
class UndoHistory final : public QObject, public engine::WorksheetObserver {
    Q_OBJECT

public:
    // Watches `worksheet` until destroyed; the worksheet must outlive it.
    explicit UndoHistory(engine::Worksheet& worksheet, QObject* parent = nullptr);
    ~UndoHistory() override;

    // Keeps the window's `undo` and `redo` enabled while there is a step to
    // undo or redo and the focus is not in a text editor with an undo of its
    // own (an open cell editor, a pane). There the keys are the editor's,
    // and its context menu shows them next to its own undo and redo.
    void DriveActions(QAction& undo, QAction& redo);
    // Steps kept, undone ones included, and their bytes of cell text.
    std::size_t Steps() const { return worksheet_.History().Steps(); }
    std::size_t Bytes() const { return worksheet_.History().Bytes(); }

    // Forgets every step.
    void Clear();

    void HistoryChanged() override { emit Changed(); }

signals:
    // Whether there is a step to undo or redo changed.
    void Changed();

private:
    engine::Worksheet& worksheet_;
};

}  // namespace ui
