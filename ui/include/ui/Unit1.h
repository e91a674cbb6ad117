#pragma once

#include <QColor>
#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>

#include "engine/Worksheet.h"
#include "ui/EngineAdapters.h"
#include "ui/FontDialog.h"
#include "ui/MatrixGrid.h"
#include "ui/NoticeLine.h"
#include "ui/OuterFrame.h"
#include "ui/SolutionCommands.h"
#include "ui/UndoHistory.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace ui {

class ApplicationObject;

// The program's one window: the matrix, the row buttons, the three panes and
// the menu, wired to the worksheet.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // Design position and outer size, frame and menu included.
    static constexpr QPoint kDesignPosition{191, 126};
    static constexpr QSize kDesignSize{1117, 521};

    explicit TForm1(ApplicationObject& application, QWidget* parent = nullptr);
    ~TForm1() override;

    const engine::Worksheet& Worksheet() const { return *worksheet_; }
    // The undo steps kept and their bytes, which nothing in the window shows.
    const UndoHistory& History() const { return *history_; }
    // Forgets every undo step; nothing in the window does, the memory
    // benchmarks do it to weigh the window without its history.
    void ForgetHistory() { history_->Clear(); }

    // The components, named as the window's parts.
    QWidget* ClientArea;
    QWidget* Panel1;
    QLabel* Label2;
    QLineEdit* KStrok;
    QSpinBox* UpDown2;
    QPushButton* Button2;
    QPushButton* BitBtn1;
    QLabel* Label4;
    QLabel* Label5;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    MatrixGrid* ShMatriza;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;
    QPushButton* Button10;
    QPushButton* Button9;
    QPushButton* Button1;
    QPlainTextEdit* Memo3;
    QAction* UndoAction;
    QAction* RedoAction;
    QAction* CopyAction;
    QAction* PasteAction;
    QMenuBar* MainMenu1;
    QAction* N1;
    QMenu* N5;
    QAction* N6;
    QAction* N7;
    QAction* N8;
    QAction* N9;
    QMenu* N2;
    QAction* N3;
    QAction* N4;
    FontDialog* FontDialog1;
    // Copying and printing the last solution.
    SolutionCommands* Solution;
    // Under the grid, beside "Вычислить": what the last paste dropped or
    // kept, and, just above the answer pane, whether the panes describe an
    // earlier matrix or a run needs two chosen rows.
    NoticeLine* PasteNote;
    NoticeLine* AnswerNote;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateComponents();
    void CreateMenu();
    void SetTabOrder();
    void SetAccessibleNames();
    void ConnectHandlers();

    void FormCreate();
    void FormPaint(QPainter& painter);
    void FormResize();
    void ShMatrizaDrawCell(QPainter& painter, GridCell cell, const QRect& rect, bool focused);

    // One "=>" button: the member that holds it, its design name and its
    // click handler.
    struct RowButton {
        QPushButton* TForm1::*button;
        const char* name;
        void (TForm1::*click)();
    };
    static const RowButton kRowButtons[8];
    // One "=>" press: row `row` as one step; the grid takes the focus.
    void ChooseRow(engine::RowNumber row);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void KStrokChange();
    void BitBtn1Click();
    void N1Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void N7Click();
    void N8Click();
    void N9Click();
    void CopyCells();
    void PasteCells();
    void UndoClick();
    void RedoClick();

    // Who tells the notices and the undo actions of a command, at its end.
    enum class Afterwards {
        // No one: the command says what it needs itself (the computation), or
        // it changes nothing the notices speak of (the first fill).
        Nothing,
        // The cells changed outside the history: the notices are updated.
        Notices,
        // A step was made, taken back or done again: the history says so.
        HistoryStep,
    };
    // Runs a worksheet command and shows what it did, always in the same
    // order; a failure goes to the application's error box and the window
    // stays usable.
    template <typename Command>
    void RunCommand(Command command, Afterwards afterwards);
    void FlushPanes();

    // Shows the font dialog and, when confirmed, gives its font to a pane.
    void ChoosePaneFont(QPlainTextEdit& pane);

    // Brings the notices up to date with the matrix and the chosen rows: a
    // paste's notice and the hint last only while the cells and rows stay as
    // they left them; the panes show as old while the cells and rows differ
    // from those the last run wrote them for.
    void ShowNotices();
    void ShowPaneColours(bool old);

    // The window's outer size: frame and menu included.
    QSize OuterSize() const;
    void ReadDecimalSeparator();

    ApplicationObject& application_;
    std::unique_ptr<GridCells> cells_;
    std::unique_ptr<LineEditOrderField> order_;
    std::unique_ptr<PlainTextPane> minors_;
    std::unique_ptr<PlainTextPane> complements_;
    std::unique_ptr<PlainTextPane> answer_;
    std::unique_ptr<engine::Worksheet> worksheet_;
    std::unique_ptr<OuterFrame> outerFrame_;
    std::unique_ptr<UndoHistory> history_;

    // The cells and rows the panes were last written for, those a paste
    // with a notice left, and those of a press of "Вычислить" without rows.
    std::optional<engine::WorksheetState> answered_;
    std::optional<engine::WorksheetState> pasted_;
    std::optional<engine::WorksheetState> hinted_;
    // The text colour each pane was given; an old answer is drawn grey.
    std::map<const QPlainTextEdit*, QColor> paneColours_;
};

}  // namespace ui
