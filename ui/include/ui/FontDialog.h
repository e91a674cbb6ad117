#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QLabel;

namespace ui {

// A font with the colour its text is drawn in.
struct FontChoice {
    QFont font;
    QColor colour = Qt::black;
};

// The program's font dialog: face, style, size, underline, strike-out, one of
// the 16 basic colours, a sample, OK and Cancel. It always opens with the
// font confirmed last.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontDialog(QWidget* parent = nullptr);

    // Shows the dialog modally; true when the user confirmed a font, which is
    // then Choice(). On Cancel, Choice() stays as it was.
    bool Execute();

    const FontChoice& Choice() const { return choice_; }

private:
    void CreateControls();
    void ShowChoice(const FontChoice& choice);
    FontChoice ChoiceShown() const;
    void UpdateSample();

    QComboBox* face_ = nullptr;
    QComboBox* style_ = nullptr;
    QComboBox* size_ = nullptr;
    QCheckBox* strikeOut_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QComboBox* colour_ = nullptr;
    QLabel* sample_ = nullptr;
    // The size box's text when the dialog opened.
    QString sizeShown_;
    FontChoice choice_;
};

}  // namespace ui
