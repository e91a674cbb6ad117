#include "ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <algorithm>

#include "ui/QtInternals.h"

namespace ui {
namespace {

// A message box whose lines stay whole up to half the screen's width and
// wrap only beyond it; Qt's own box wraps every line longer than 500 pixels.
class MessageWindow final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        FitLines();
        // Centred on the screen for the size it has now (a Qt internal: ui/QtInternals.h).
        adjustPosition(parentWidget());
    }

    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // Qt sizes the box again on every layout request and font change.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange ||
            event->type() == QEvent::StyleChange) {
            FitLines();
        }
        return handled;
    }

private:
    void FitLines() {
        QLabel* const label = qt_internals::MessageBoxLabel(*this);
        if (label == nullptr || layout() == nullptr) return;
        const int limit = screen()->geometry().width() / 2;
        int widest = 0;
        for (const QString& line : label->text().split(u'\n')) {
            widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
        }
        const bool wrap = widest > limit;
        label->setWordWrap(wrap);
        if (wrap) {
            label->setFixedWidth(limit);
        } else {
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        layout()->activate();
        const int width = layout()->totalMinimumSize().width();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

void Show(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("MessageBox"));
    // The box has no parent, so give the focus back to the window it came from.
    QPointer<QWidget> previous = QApplication::activeWindow();
    box.exec();
    if (previous != nullptr) previous->activateWindow();
}

}  // namespace

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // No parent: the box is centred on the screen rather than on the window.
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    // A screen reader reads the box's message when the box's window becomes
    // active; where that is not announced (Orca after a mouse click may say
    // no more than the button), the button that takes the focus says it.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setAccessibleDescription(text);
    Show(box);
}

void ShowMessage(const QString& caption, const QString& text) {
    MessageWindow box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    Show(box);
}

}  // namespace ui
