#pragma once

// What the window relies on that Qt does not document as public API, in one
// place: after a Qt update, read this file first. Each lookup says what it
// relies on; all were checked against Qt 6.4.2 (Debian 12's qt6-base-dev
// 6.4.2+dfsg-10), whose sources give those objects their names. Each returns
// nullptr when Qt no longer has the object, and its callers then fall back to
// Qt's own behaviour.
//
// What is an override or a protected call by nature stays where Qt makes it
// possible, each with a comment pointing here:
// - QDialog::adjustPosition, protected in qdialog.h but internal in Qt's
//   documentation, centres a message box again for the size it has once its
//   lines are fitted (MessageWindow::showEvent in Messages.cpp);
// - QWidget::internalWinId, inline in qwidget.h but internal in Qt's
//   documentation, is the X window of the xcb platform (OuterFrame.cpp,
//   OuterFrameXcb.cpp);
// - the grid calls QAbstractItemView's currentChanged and selectionChanged,
//   skipping QTableView's overrides, so that screen readers hear cells
//   numbered in its own 4 x 4 table (MatrixGrid.cpp);
// - the grid's cell delegate ends the open cell edit in destroyEditor, which
//   QAbstractItemView::closeEditor calls whatever closed the editor and before
//   it opens the next cell's editor (MatrixGrid.cpp).
// The behaviours of Qt that no name shows (when a message box sizes itself,
// when the xcb platform reads a new frame) are listed with the tests that pin
// them in docs/architecture.md, "Qt-internal couplings".

class QAction;
class QLabel;
class QMessageBox;
class QPrintPreviewDialog;

namespace ui::qt_internals {

// QMessageBox sets its text in a QLabel child of this name
// (QMessageBoxPrivate::init in qmessagebox.cpp).
inline constexpr char kMessageBoxLabelName[] = "qt_msgbox_label";

// QPrintPreviewDialog's "Fit width" button is a QAction of this name
// (QPrintPreviewDialogPrivate::setupActions in qprintpreviewdialog.cpp).
inline constexpr char kFitWidthActionName[] = "fitWidthAction";

// The label that shows a message box's text: the one to size and read.
QLabel* MessageBoxLabel(const QMessageBox& box);

// The preview's action that fits the page to the preview's width.
QAction* FitWidthAction(const QPrintPreviewDialog& preview);

}  // namespace ui::qt_internals
