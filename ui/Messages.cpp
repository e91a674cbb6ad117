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
#include <functional>
#include <optional>
#include <string_view>

#include "ui/QtInternals.h"
#include "ui/Utf8Text.h"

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
// as a message box copies its text on Windows. The whole text is made only
// then: it may quote a cell of megabytes.
class CopyableMessageBox final : public QMessageBox {
public:
    CopyableMessageBox(Icon icon, const QString& caption, std::function<QString()> whole)
        : QMessageBox(icon, caption, QString(), QMessageBox::Ok), whole_(std::move(whole)) {}

    // The font and the width the message is shortened to.
    QFontMetrics TextMetrics() const {
        const QLabel* const label = qt_internals::MessageBoxLabel(*this);
        return label != nullptr ? label->fontMetrics() : fontMetrics();
    }
    static int TextWidth() {
        const QRect screen = QGuiApplication::primaryScreen() != nullptr
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 800, 600);
        return screen.width() * 2 / 3;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(whole_());
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

private:
    std::function<QString()> whole_;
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

// Of a text longer than twice this and one, only its two ends are measured,
// each this long at most: wider than any screen in any script.
constexpr qsizetype kEnd = 400;

// What is measured of a long text whose first kEnd + 1 characters (UTF-16
// units) `head` holds at least, and `tail` its last kEnd at least: its ends
// with "…" between them, neither starting or ending inside a character or on
// a mark.
QString MeasuredEnds(QStringView head, QStringView tail) {
    const auto inside = [](QChar unit) { return unit.isLowSurrogate() || unit.isMark(); };
    qsizetype headEnd = kEnd;
    while (headEnd > 0 && inside(head[headEnd])) --headEnd;
    qsizetype tailStart = tail.size() - kEnd;
    while (tailStart < tail.size() && inside(tail[tailStart])) ++tailStart;
    QString measured;
    measured.reserve(headEnd + 1 + tail.size() - tailStart);
    return measured.append(head.first(headEnd))
        .append(QChar(0x2026))
        .append(tail.sliced(tailStart));
}

// `text` shortened in its middle to `width` pixels at most.
QString ShortenedInTheMiddle(const QString& text, const QFontMetrics& metrics, int width) {
    if (text.size() > 2 * kEnd + 1) {
        return metrics.elidedText(MeasuredEnds(text, text), Qt::ElideMiddle, width);
    }
    if (metrics.horizontalAdvance(text) <= width) return text;
    return metrics.elidedText(text, Qt::ElideMiddle, width);
}

// The same for a text in UTF-8, of which a long one is converted only at its
// ends.
QString ShortenedInTheMiddle(std::string_view utf8, const QFontMetrics& metrics, int width) {
    // A UTF-16 unit takes three bytes at most: the ends converted hold kEnd + 1
    // units each, and a text longer than this more than 2 * kEnd + 1.
    constexpr std::size_t kEndBytes = 3 * (kEnd + 1);
    if (utf8.size() > 4 * (2 * kEnd + 1)) {
        const std::optional<std::size_t> headEnd = CharacterStartFrom(utf8, kEndBytes);
        const std::optional<std::size_t> tailStart =
            CharacterStartBefore(utf8, utf8.size() - kEndBytes);
        if (headEnd && tailStart) {
            return metrics.elidedText(MeasuredEnds(ToQString(utf8.substr(0, *headEnd)),
                                                   ToQString(utf8.substr(*tailStart))),
                                      Qt::ElideMiddle, width);
        }
    }
    return ShortenedInTheMiddle(ToQString(utf8), metrics, width);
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

QString ShownMessageText(std::string_view utf8, const QString& ending, const QFontMetrics& metrics,
                         int width) {
    // An apostrophe is one byte, which no other character's UTF-8 holds.
    const std::size_t open = utf8.find('\'');
    const std::size_t close = utf8.rfind('\'');
    if (open == std::string_view::npos || close <= open) {
        return ShownMessageText(ToQString(utf8) + ending, metrics, width);
    }
    const QString before = ToQString(utf8.substr(0, open + 1));
    const QString after = ToQString(utf8.substr(close)) + ending;
    const int words = metrics.horizontalAdvance(before) + metrics.horizontalAdvance(after);
    return before +
           ShortenedInTheMiddle(utf8.substr(open + 1, close - open - 1), metrics,
                                std::max(width - words, metrics.averageCharWidth() * 8)) +
           after;
}

namespace {

void ShowCopyable(CopyableMessageBox& box, const QString& shown) {
    box.setText(shown);
    // A screen reader reads the box's message when the box's window becomes
    // active; where that is not announced (Orca after a mouse click may say
    // no more than the button), the button that takes the focus says it.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setAccessibleDescription(shown);
    Show(box);
}

}  // namespace

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    // No parent: the box is centred on the screen rather than on the window.
    CopyableMessageBox box(icon, caption, [&text] { return text; });
    ShowCopyable(box, ShownMessageText(text, box.TextMetrics(), box.TextWidth()));
}

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, std::string_view utf8,
                    const QString& ending) {
    CopyableMessageBox box(icon, caption, [utf8, &ending] { return ToQString(utf8) + ending; });
    ShowCopyable(box, ShownMessageText(utf8, ending, box.TextMetrics(), box.TextWidth()));
}

void ShowMessage(const QString& caption, const QString& text) {
    MessageWindow box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    Show(box);
}

}  // namespace ui
