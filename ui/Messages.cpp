#include "ui/Messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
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

// A box whose message may be shown shortened: Ctrl+C copies the whole of it,
// as a message box copies its text on Windows.
class CopyableMessageBox final : public QMessageBox {
public:
    CopyableMessageBox(Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, QString(), QMessageBox::Ok), whole_(text) {
        const QRect screen = QGuiApplication::primaryScreen() != nullptr
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 800, 600);
        const QLabel* const label = qt_internals::MessageBoxLabel(*this);
        setText(ShownMessageText(text, label != nullptr ? label->fontMetrics() : fontMetrics(),
                                 screen.width() * 2 / 3));
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(whole_);
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    QString whole_;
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

namespace {

// `text` shortened in its middle to `width` pixels at most.
QString ShortenedInTheMiddle(const QString& text, const QFontMetrics& metrics, int width) {
    // Of a longer text only its two ends are measured, each this long at
    // most: wider than any screen in any script.
    constexpr qsizetype kEnd = 400;
    QString measured = text;
    if (text.size() > 2 * kEnd + 1) {
        // Neither end starts or ends inside a character or on a mark.
        const auto inside = [&text](qsizetype at) {
            return text[at].isLowSurrogate() || text[at].isMark();
        };
        qsizetype headEnd = kEnd;
        while (headEnd > 0 && inside(headEnd)) --headEnd;
        qsizetype tailStart = text.size() - kEnd;
        while (tailStart < text.size() && inside(tailStart)) ++tailStart;
        measured = text.first(headEnd) + QChar(0x2026) + text.sliced(tailStart);
    }
    if (measured == text && metrics.horizontalAdvance(text) <= width) return text;
    return metrics.elidedText(measured, Qt::ElideMiddle, width);
}

}  // namespace

QString ShownMessageText(const QString& text, const QFontMetrics& metrics, int width) {
    // A message quoting a cell ("'%s' is not a valid floating point value")
    // keeps its own words whole: only the quoted text is shortened.
    const qsizetype open = text.indexOf(u'\'');
    const qsizetype close = text.lastIndexOf(u'\'');
    if (open < 0 || close <= open) return ShortenedInTheMiddle(text, metrics, width);
    const QString before = text.first(open + 1);
    const QString after = text.sliced(close);
    const int words = metrics.horizontalAdvance(before) + metrics.horizontalAdvance(after);
    const QString quoted = text.sliced(open + 1, close - open - 1);
    const QString shown = ShortenedInTheMiddle(
        quoted, metrics, std::max(width - words, metrics.averageCharWidth() * 8));
    return shown.size() == quoted.size() && shown == quoted ? text : before + shown + after;
}

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // No parent: the box is centred on the screen rather than on the window.
    CopyableMessageBox box(icon, caption, text);
    // A screen reader reads the box's message when the box's window becomes
    // active; where that is not announced (Orca after a mouse click may say
    // no more than the button), the button that takes the focus says it.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        ok->setAccessibleDescription(box.text());
    }
    Show(box);
}

void ShowMessage(const QString& caption, const QString& text) {
    MessageWindow box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    Show(box);
}

}  // namespace ui
