#include "ui/UndoHistory.h"

#include <QAction>
#include <QApplication>
#include <QScopedValueRollback>
#include <QWidget>
#include <utility>

#include "ui/UndoKeys.h"

namespace ui {

UndoHistory::UndoHistory(engine::Worksheet& worksheet, QObject* parent)
    : QObject(parent), worksheet_(worksheet) {}

void UndoHistory::DriveActions(QAction& undo, QAction& redo) {
    const auto update = [this, &undo, &redo] {
        const bool editorsOwn = HasUndoOfItsOwn(QApplication::focusWidget());
        undo.setEnabled(history_.CanUndo() && !editorsOwn);
        redo.setEnabled(history_.CanRedo() && !editorsOwn);
    };
    connect(this, &UndoHistory::Changed, this, update);
    connect(qApp, &QApplication::focusChanged, this, update);
    update();
}

void UndoHistory::Record(const std::function<void()>& command) {
    const engine::WorksheetState before = worksheet_.State();
    {
        const QScopedValueRollback applying(applying_, true);
        command();
    }
    history_.Add(before, worksheet_.State());
    RereadEditedCell();
    emit Changed();
}

void UndoHistory::EndCellEdit() {
    history_.EndEdit();
    emit Changed();
}

void UndoHistory::CellEditorOpened(engine::GridCell cell) {
    editorOpen_ = true;
    editCell_ = cell;
    editText_ = worksheet_.Cell(cell);
}

void UndoHistory::CellEdited(engine::GridCell cell) {
    // Putting a step back writes into an open editor's cell; that is no keystroke.
    if (applying_ || !editorOpen_ || cell != editCell_) return;
    std::string before = std::exchange(editText_, worksheet_.Cell(cell));
    history_.Edit(engine::WorksheetChange::OfCell(cell, std::move(before), editText_));
    emit Changed();
}

void UndoHistory::CellEditorClosing() {
    editorOpen_ = false;
    EndCellEdit();
}

void UndoHistory::Undo() { Apply(&engine::WorksheetHistory::Undo); }

void UndoHistory::Redo() { Apply(&engine::WorksheetHistory::Redo); }

void UndoHistory::Apply(bool (engine::WorksheetHistory::*move)(engine::WorksheetState&)) {
    engine::WorksheetState state = worksheet_.State();
    if ((history_.*move)(state)) {
        const QScopedValueRollback applying(applying_, true);
        worksheet_.Restore(state);
    }
    RereadEditedCell();
    emit Changed();
}

void UndoHistory::Clear() {
    history_.Clear();
    emit Changed();
}

void UndoHistory::RereadEditedCell() {
    if (editorOpen_) editText_ = worksheet_.Cell(editCell_);
}

}  // namespace ui
