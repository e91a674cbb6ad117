#include "ui/Messages.h"

#include <QApplication>
#include <QPointer>

namespace ui {

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // No parent: the box is centred on the screen rather than on the window.
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("MessageBox"));
    // The box has no parent, so give the focus back to the window it came from.
    QPointer<QWidget> previous = QApplication::activeWindow();
    box.exec();
    if (previous != nullptr) previous->activateWindow();
}

}  // namespace ui
