#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

namespace ui {

// A line of text the window adds beside the designed controls to tell the
// student something without a box: what a paste dropped, that the panes
// describe an earlier matrix. Hidden while it has nothing to say. A screen
// reader meets it as a notification: each new text shows it anew, and the
// text is its accessible name.
class NoticeLine final : public QWidget {
    Q_OBJECT

public:
    explicit NoticeLine(QWidget* parent = nullptr);

    QString Text() const { return text_; }
    // Shows `text`; an empty text hides the line.
    void SetText(const QString& text);
    void SetTextColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace ui
