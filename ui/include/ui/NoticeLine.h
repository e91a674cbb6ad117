#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

class QAction;

namespace ui {

// A line of text the window adds beside the designed controls to tell the
// student something without a box: what a paste dropped, that the panes
// describe an earlier matrix. Hidden while it has nothing to say. A screen
// reader meets it as a notification: each new text shows it anew, and the
// text is its accessible name. A notice may end in an offer: a command shown
// as a link with its key, which a click on it runs.
class NoticeLine final : public QWidget {
    Q_OBJECT

public:
    explicit NoticeLine(QWidget* parent = nullptr);

    QString Text() const { return text_; }
    // The offer after the text, as shown: the command's text and its key;
    // empty without one.
    QString Offer() const;
    // The text and the offer, as a screen reader reads them.
    QString Spoken() const;
    // Shows `text`, followed by `offer` while it is given; an empty text
    // hides the line.
    void SetText(const QString& text, QAction* offer = nullptr);
    void SetTextColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Where the offer is drawn; empty without one.
    QRect OfferRect() const;

    QString text_;
    QPointer<QAction> offer_;
};

}  // namespace ui
