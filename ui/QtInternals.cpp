/*
 * Finds parts that Qt builds inside its own dialogs by object name; the result is null when no
 * child has that name and type.
 */
#include "ui/QtInternals.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QString>

namespace ui::qt_internals {

QLabel* MessageBoxLabel(const QMessageBox& box) {
    return box.findChild<QLabel*>(QString::fromLatin1(kMessageBoxLabelName));
}

QAction* FitWidthAction(const QPrintPreviewDialog& preview) {
    return preview.findChild<QAction*>(QString::fromLatin1(kFitWidthActionName));
}

}  // namespace ui::qt_internals
