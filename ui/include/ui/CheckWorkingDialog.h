#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "engine/CheckedWorking.h"
#include "engine/Solution.h"
#include "engine/WorkingCheck.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace ui {

// «Проверить моё решение» with its keys (Ctrl+Shift+K), which work wherever
// the focus is in `window`.
QAction* MakeCheckWorkingAction(QWidget& window);

// The window that checks a student's own working against the exact steps
// of the matrix along the two chosen rows: a table of the fields a hand
// solution has, one row per column pair and one for Δ, each optional; a
// written solution pasted fills it. «Проверить» has the engine mark every
// written field, with its reason; the right value of a field shows only
// when asked. It changes nothing of the worksheet: the fields' own undo is
// the only one.
class CheckWorkingDialog final : public QDialog {
    Q_OBJECT

public:
    explicit CheckWorkingDialog(QWidget* parent);

    // The steps to check against: the matrix and rows when the command was
    // given. The fields keep what is written in them; the marks go.
    void SetSteps(engine::Solution steps);

    // The fields, pair by pair in reading order, then Δ.
    static constexpr std::size_t kFieldCount = engine::kWorkingPairs * engine::kWorkingFields + 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        QLineEdit* edit = nullptr;
        QLabel* mark = nullptr;
        QToolButton* showRight = nullptr;
        QString name;  // what a screen reader calls the field
        bool rightShown = false;
    };

    void CreateTable();
    // Tab and Enter: the focus to the field `index`, its text selected.
    void MoveToField(std::size_t index);
    // Fills the fields from a written solution and says which lines it did
    // not read.
    void PasteWrittenSolution(const QString& text);
    void PasteClick();
    void CheckClick();
    void ShowRight(std::size_t index);
    void ShowAllRightClick();
    void CopyClick();
    void FieldEdited(std::size_t index);

    engine::WrittenWorking Written() const;
    const engine::FieldCheck* CheckOf(std::size_t index) const;
    // The field's mark, reason and, when shown, its right value.
    void ShowMark(std::size_t index);
    void ClearMarks();
    void ShowSummary();
    engine::ShownRightValues Shown() const;
    std::optional<std::size_t> FocusedField() const;

    std::optional<engine::Solution> steps_;
    std::optional<engine::WorkingCheck> check_;
    std::array<Field, kFieldCount> fields_;
    QLabel* rows_ = nullptr;
    QLabel* pasteNotice_ = nullptr;
    QLabel* summary_ = nullptr;
    QPushButton* pasteButton_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* showAllButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

}  // namespace ui
