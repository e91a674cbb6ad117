/*
 * Paints one line of notice text and presents it to screen readers as a notification. SetText
 * stores the text and shows or hides the widget; painting and the accessible name both read that
 * stored text. The constructor registers the accessibility factory once, however many widgets
 * follow.
 */
#include "ui/NoticeLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace ui {
namespace {

class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeLine& line)
        : QAccessibleWidget(&line, QAccessible::Notification), line_(line) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return line_.Text();
        return QAccessibleWidget::text(t);
    }

private:
    NoticeLine& line_;
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    // Qt asks again with each base class's name; null lets the search go on past this factory.
    if (className != QLatin1String(NoticeLine::staticMetaObject.className())) return nullptr;
    auto* line = qobject_cast<NoticeLine*>(object);
    return line != nullptr ? new NoticeAccessible(*line) : nullptr;
}

}  // namespace

NoticeLine::NoticeLine(QWidget* parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(&NoticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void NoticeLine::SetText(const QString& text) {
    // Setting the same text again must not hide and show the line, or it could be announced twice.
    if (text == text_) return;
    text_ = text;
    // Hidden first, so that a screen reader hears each new text as a new
    // notification rather than a renamed one it may not read out.
    hide();
    if (!text_.isEmpty()) {
        show();
        update();
    }
}

void NoticeLine::SetTextColour(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, colour);
    setPalette(palette);
}

void NoticeLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Only the drawing is shortened to the width; the accessible name keeps the full text.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text_, Qt::ElideRight, width()));
}

}  // namespace ui
