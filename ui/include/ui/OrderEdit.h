#pragma once

#include <QLineEdit>

namespace ui {

// A line edit that keeps its text unselected when the focus arrives by Tab.
class OrderEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        deselect();
    }
};

}  // namespace ui
