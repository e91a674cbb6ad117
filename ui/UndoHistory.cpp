/*
 * Observes the worksheet for as long as this object lives, so the worksheet must outlive it, and
 * enables undo and redo from the worksheet's history and the keyboard focus.
 */
#include "ui/UndoHistory.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include "ui/UndoKeys.h"

namespace ui {

UndoHistory::UndoHistory(engine::Worksheet& worksheet, QObject* parent)
    : QObject(parent), worksheet_(worksheet) {
    worksheet_.AddObserver(*this);
}

UndoHistory::~UndoHistory() { worksheet_.RemoveObserver(*this); }

void UndoHistory::DriveActions(QAction& undo, QAction& redo) {
    // Both actions are held by reference and must live as long as these connections.
    const auto update = [this, &undo, &redo] {
        const bool editorsOwn = HasUndoOfItsOwn(QApplication::focusWidget());
        undo.setEnabled(worksheet_.History().CanUndo() && !editorsOwn);
        redo.setEnabled(worksheet_.History().CanRedo() && !editorsOwn);
    };
    connect(this, &UndoHistory::Changed, this, update);
    connect(qApp, &QApplication::focusChanged, this, update);
    update();
}

void UndoHistory::Clear() { worksheet_.ForgetHistory(); }

}  // namespace ui
