#pragma once

#include <QColor>
#include <QMainWindow>
#include <map>
#include <memory>
#include <optional>

#include "engine/EngineError.h"
#include "engine/Worksheet.h"
#include "engine/WorksheetObserver.h"
#include "ui/EngineAdapters.h"
#include "ui/FontDialog.h"
#include "ui/MatrixGrid.h"
#include "ui/MatrixModel.h"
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
class QScrollBar;
class QSpinBox;

namespace ui {

class ApplicationObject;
class CheckWorkingDialog;

// The program's one window: the matrix, the row buttons, the three panes and
// the menu, wired to the worksheet. Its views of the worksheet (the grid's
// model, the undo actions, the solution commands and the window's notices)
// each watch it and show what it says changed.
class TForm1 : public QMainWindow, private engine::WorksheetObserver {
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
    // What nothing in the window does, but the benchmarks do to it (forget
    // the undo steps, to weigh the window without its history), is theirs:
    // bench/WindowParts.h.
    friend class TForm1Peer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The window's parts. Each has the object name it has here, by which
    // the tests and the benchmarks find it.

    // The window's client area, painted with the gradient, holding the panel.
    QWidget* ClientArea;
    // The raised panel, centred in the client area, that holds every control.
    QWidget* Panel1;
    // "Ранг": the order field's caption.
    QLabel* Label2;
    // The matrix order, "4", read-only.
    QLineEdit* KStrok;
    // The order field's spinner, hidden, fixed at 4.
    QSpinBox* UpDown2;
    // "Зачистка": sets every cell to "0", unchooses the rows and empties the
    // minors and complements panes; the answer stays.
    QPushButton* Button2;
    // The walking-figure button: fills the cells with random digits 0 to 8.
    QPushButton* BitBtn1;
    // "Миноры": the minors pane's caption.
    QLabel* Label4;
    // "Алг. дополнения": the complements pane's caption.
    QLabel* Label5;
    // The minors pane: each minor, its working and its value.
    QPlainTextEdit* Memo1;
    // The complements pane: each algebraic complement with its sign.
    QPlainTextEdit* Memo2;
    // The matrix: the 4 x 4 cells the user types into.
    MatrixGrid* ShMatriza;
    // "=>" of row 1: chooses that row for the expansion.
    QPushButton* Button3;
    // "=>" of row 2.
    QPushButton* Button4;
    // "=>" of row 3.
    QPushButton* Button5;
    // "=>" of row 4.
    QPushButton* Button6;
    // "=>" of row 5, over the grid's empty strip.
    QPushButton* Button7;
    // "=>" of row 6, over the grid's empty strip.
    QPushButton* Button8;
    // "=>" of row 7, over the grid's empty strip.
    QPushButton* Button10;
    // "=>" of row 8, the last, over the grid's empty strip.
    QPushButton* Button9;
    // "Вычислить": expands the determinant along the two chosen rows.
    QPushButton* Button1;
    // The answer pane: the sum of the products, the determinant.
    QPlainTextEdit* Memo3;
    // Takes back the last step of the cells and chosen rows (Ctrl+Z).
    QAction* UndoAction;
    // Does again the step taken back last (Ctrl+Y, Ctrl+Shift+Z).
    QAction* RedoAction;
    // Copies the grid's selected cells as tab-separated text (Ctrl+C).
    QAction* CopyAction;
    // Pastes the clipboard's cells at the top-left cell of the grid's
    // selection, or at its current cell (Ctrl+V).
    QAction* PasteAction;
    // Borders a 3 x 3 matrix just pasted at the first cell to the 4 x 4 one
    // of the same determinant (Ctrl+Shift+D, or a click on the paste's
    // notice, which offers it); enabled only while offered.
    QAction* BorderAction;
    // The main menu bar.
    QMenuBar* MainMenu1;
    // "Выход": closes the window and ends the program.
    QAction* N1;
    // "Настройки": the submenu of the four font commands.
    QMenu* N5;
    // "Шрифт миноров": chooses the minors pane's font.
    QAction* N6;
    // "Шрифт алг д-й": chooses the complements pane's font.
    QAction* N7;
    // "Шрифт матрицы": chooses the matrix's font.
    QAction* N8;
    // "Шрифт конечного ответа": chooses the answer pane's font.
    QAction* N9;
    // "?": the submenu of the two messages.
    QMenu* N2;
    // "О программе": the about message.
    QAction* N3;
    // "Как работает": the message on how to use the program.
    QAction* N4;
    // The one font dialog of the four font commands; it keeps the last font.
    FontDialog* FontDialog1;
    // The commands that copy and print the last solution; its object name is
    // "Solution".
    SolutionCommands* solutionCommands_;
    // «Проверить моё решение» (Ctrl+Shift+K, and in the grid's and the
    // panes' menus beside the solution commands), and the window it opens,
    // made at its first use.
    QAction* CheckWorkingAction;
    CheckWorkingDialog* CheckWorking = nullptr;
    // Under the grid, beside "Вычислить": what the last paste dropped or kept.
    NoticeLine* PasteNote;
    // Just above the answer pane: that the panes describe an earlier matrix,
    // or that a run needs two chosen rows.
    NoticeLine* AnswerNote;

    void CreateComponents();
    void CreateMenu();
    void SetTabOrder();
    void SetAccessibleNames();
    void ConnectHandlers();

    void FormCreate();
    void FormPaint(QPainter& painter);
    void FormResize();
    // Places the panel within the client area, with scroll bars where it is
    // larger, in a window fitted to a screen smaller than its design.
    void PlacePanelWithin(QPoint centred);
    void ShMatrizaDrawCell(QPainter& painter, const MatrixGrid::CellLook& look, const QRect& rect);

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
    // Has the worksheet say a paste's notice in `words`, with the border's
    // offer when `border`.
    void SayPasteNotice(const QString& words, bool border);
    void BorderActionClick();
    void UndoClick();
    void RedoClick();
    // Opens the check of the student's own working over the matrix and the
    // chosen rows; with no row chosen it asks for them, as "Вычислить" does,
    // and a matrix "Вычислить" could not expand fails as it would.
    void CheckWorkingClick();

    // Runs a worksheet command: what it changed, the watching views show as
    // the worksheet tells them; then the panes show what it wrote, and a
    // failure goes to the application's error box and the window stays
    // usable. The command either throws its failure or returns it (an
    // optional EngineError).
    template <typename Command>
    void RunCommand(Command command);
    void FlushPanes();

    // Shows the font dialog and, when confirmed, gives its font to a pane.
    void ChoosePaneFont(QPlainTextEdit& pane);

    // The worksheet's notices changed: shows what they say (the engine's
    // WorksheetNotices decides it), a notice said anew shown anew.
    void NoticesChanged() override;
    // The words of a hint.
    static QString HintText(const engine::Hint& hint);
    void ShowPaneColours(bool old);

    // The window's outer size: frame and menu included.
    QSize OuterSize() const;
    void ReadDecimalSeparator();

    ApplicationObject& application_;
    std::unique_ptr<LineEditOrderField> order_;
    std::unique_ptr<PlainTextPane> minors_;
    std::unique_ptr<PlainTextPane> complements_;
    std::unique_ptr<PlainTextPane> answer_;
    std::unique_ptr<engine::Worksheet> worksheet_;
    // The grid's model of the worksheet's cells, destroyed before the worksheet it watches.
    std::unique_ptr<MatrixModel> matrixModel_;
    std::unique_ptr<OuterFrame> outerFrame_;
    // Whether the window opened smaller than its design, on a screen whose
    // free area is smaller, and the scroll bars that then reach the panel
    // (across, down), made when first needed.
    bool fitted_ = false;
    QScrollBar* panelScroll_[2] = {nullptr, nullptr};
    std::unique_ptr<UndoHistory> history_;

    // The words of the last paste's notice and whether it offers the
    // border; the worksheet's notices say how long it shows.
    QString pasteWords_;
    bool pasteOffersBorder_ = false;
    // The notices said so far that the lines show.
    unsigned pasteNoticesShown_ = 0;
    unsigned hintsShown_ = 0;
    // The text colour each pane was given; an old answer is drawn grey.
    std::map<const QPlainTextEdit*, QColor> paneColours_;
};

}  // namespace ui
