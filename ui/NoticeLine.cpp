/*
 * Draws a one-line notice which may end in an action offered as an underlined link. SetText stores
 * the text and the action; painting, hit testing and the name given to screen readers are worked
 * out from these two whenever they are needed. The paint and mouse handlers share one rectangle
 * for the link, so what is drawn is what takes the click. The widget starts hidden and SetText
 * shows it only for a text that is not empty.
 */
#include "ui/NoticeLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace ui {
namespace {

class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(NoticeLine& line)
        : QAccessibleWidget(&line, QAccessible::Notification), line_(line) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return line_.Spoken();
        return QAccessibleWidget::text(t);
    }

private:
    NoticeLine& line_;
};

// Null for another class tells Qt to ask its other factories. Qt's accessibility cache owns the
// interface returned.
QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(NoticeLine::staticMetaObject.className())) return nullptr;
    auto* line = qobject_cast<NoticeLine*>(object);
    return line != nullptr ? new NoticeAccessible(*line) : nullptr;
}

}  // namespace

NoticeLine::NoticeLine(QWidget* parent) : QWidget(parent) {
    // The initializer runs once, with the first line constructed, so the factory is in place
    // before a screen reader can ask about one.
    static const bool installed = [] {
        QAccessible::installFactory(&NoticeFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

QString NoticeLine::Offer() const {
    if (offer_ == nullptr) return {};
    // Both arguments go in at one pass, so a "%2" within the action's text stays as it is.
    return QStringLiteral("%1 (%2)").arg(offer_->text(),
                                         offer_->shortcut().toString(QKeySequence::NativeText));
}

QString NoticeLine::Spoken() const {
    const QString offer = Offer();
    return offer.isEmpty() ? text_ : text_ + u' ' + offer;
}

void NoticeLine::SetText(const QString& text, QAction* offer) {
    // The same notice set again is not hidden and shown, so it is not announced twice.
    if (text == text_ && offer == offer_) return;
    text_ = text;
    offer_ = offer;
    // Only an offer takes clicks; the line lets them through to what lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, offer_ == nullptr);
    // Without tracking, moves arrive only while a button is held, and the cursor could not change
    // on hovering.
    setMouseTracking(offer_ != nullptr);
    unsetCursor();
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

QRect NoticeLine::OfferRect() const {
    const QString offer = Offer();
    if (offer.isEmpty()) return {};
    const int offerWidth = fontMetrics().horizontalAdvance(offer);
    // The offer follows the text, or keeps to the right edge when both do not fit: with a width of
    // 300, a text of 260 and an offer of 80 it starts at 220, and paintEvent elides the text to
    // 220.
    const int left = std::min(fontMetrics().horizontalAdvance(text_ + u' '), width() - offerWidth);
    return {left, 0, offerWidth, height()};
}

void NoticeLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect offer = OfferRect();
    const int textWidth = offer.isEmpty() ? width() : offer.left();
    painter.drawText(QRect(0, 0, textWidth, height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     fontMetrics().elidedText(text_, Qt::ElideRight, textWidth));
    if (offer.isEmpty()) return;
    QFont link = font();
    link.setUnderline(true);
    painter.setFont(link);
    painter.setPen(palette().color(QPalette::Link));
    painter.drawText(offer, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Offer());
}

void NoticeLine::mouseMoveEvent(QMouseEvent* event) {
    if (OfferRect().contains(event->position().toPoint())) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    QWidget::mouseMoveEvent(event);
}

void NoticeLine::mouseReleaseEvent(QMouseEvent* event) {
    // A disabled action leaves the click to the base class, which passes it on to the parent.
    if (event->button() == Qt::LeftButton && offer_ != nullptr && offer_->isEnabled() &&
        OfferRect().contains(event->position().toPoint())) {
        offer_->trigger();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

}  // namespace ui
