#include "ui/Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QWindow>
#include <type_traits>

#include "engine/EngineError.h"
#include "engine/WorkingCheck.h"
#include "ui/ApplicationObject.h"
#include "ui/CheckWorkingDialog.h"
#include "ui/Colours.h"
#include "ui/FormTexts.h"
#include "ui/HtmlTable.h"
#include "ui/Icons.h"
#include "ui/Messages.h"
#include "ui/OrderEdit.h"
#include "ui/Painting.h"
#include "ui/PasteNoticeText.h"
#include "ui/UndoKeys.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

QFont PixelFont(const char* family, int pixels) {
    QFont font(ToQString(family));
    font.setPixelSize(pixels);
    return font;
}

// The window font and the larger serif face of the matrix and the pane titles.
QFont WindowFont() { return PixelFont("MS Sans Serif", 11); }
QFont SerifFont() { return PixelFont("Times New Roman", 16); }

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(ToQString(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* Label(QWidget* parent, const char* name, const char* text, int left, int top, int width,
              int height) {
    return Place(new QLabel(ToQString(text), parent), name, left, top, width, height);
}

QPushButton* Button(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width, int height) {
    return Place(new QPushButton(ToQString(text), parent), name, left, top, width, height);
}

QPlainTextEdit* Pane(QWidget* parent, const char* name, int left, int top, int width, int height,
                     bool scrolling) {
    auto* pane = Place(new QPlainTextEdit(parent), name, left, top, width, height);
    pane->setTabChangesFocus(true);
    const Qt::ScrollBarPolicy bars = scrolling ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    pane->setHorizontalScrollBarPolicy(bars);
    pane->setVerticalScrollBarPolicy(bars);
    // Scrolling panes keep long lines whole; the answer pane wraps them.
    pane->setLineWrapMode(scrolling ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    KeepRedoKeysInEditor(*pane);
    return pane;
}

// The text of panes that describe an earlier matrix, and of the notices.
constexpr QColor kOldAnswerColour(128, 128, 128);
constexpr QColor kNoticeColour(128, 0, 0);

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

}  // namespace

// The "=>" buttons from the top down: the k-th chooses row k. Their design
// names run out of order at the bottom (Button10 is row 7, Button9 row 8).
// By design: eight buttons for the four rows of the matrix; those of rows 5-8
// lie over the grid's empty strip below row 4 and choose rows that hold no
// cells, which "Вычислить" then reads as empty. Pinned by
// `MatrixTest::rowButtonsLieOnTheirRows`.
const TForm1::RowButton TForm1::kRowButtons[8] = {
    {&TForm1::Button3, "Button3", &TForm1::Button3Click},
    {&TForm1::Button4, "Button4", &TForm1::Button4Click},
    {&TForm1::Button5, "Button5", &TForm1::Button5Click},
    {&TForm1::Button6, "Button6", &TForm1::Button6Click},
    {&TForm1::Button7, "Button7", &TForm1::Button7Click},
    {&TForm1::Button8, "Button8", &TForm1::Button8Click},
    {&TForm1::Button10, "Button10", &TForm1::Button10Click},
    {&TForm1::Button9, "Button9", &TForm1::Button9Click},
};

TForm1::TForm1(ApplicationObject& application, QWidget* parent)
    : QMainWindow(parent), application_(application) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ToQString(text::kCaption));
    // Task bars and window lists show the icon name: the program title.
    setWindowIconText(application_.Title());
    setWindowIcon(LifeRingIcon());
    setFont(WindowFont());
    CreateComponents();
    CreateMenu();
    SetTabOrder();
    SetAccessibleNames();

    order_ = std::make_unique<LineEditOrderField>(*KStrok);
    minors_ = std::make_unique<PlainTextPane>(*Memo1);
    complements_ = std::make_unique<PlainTextPane>(*Memo2);
    answer_ = std::make_unique<PlainTextPane>(*Memo3);
    const engine::WorksheetParts parts{
        .order = *order_, .minors = *minors_, .complements = *complements_, .answer = *answer_};
    worksheet_ = std::make_unique<engine::Worksheet>(parts);
    matrixModel_ = std::make_unique<MatrixModel>(*worksheet_);
    ShMatriza->setModel(matrixModel_.get());
    ShMatriza->setCurrentIndex(ShMatriza->IndexOf({1, 1}));
    history_ = std::make_unique<UndoHistory>(*worksheet_);
    ReadDecimalSeparator();
    solutionCommands_ = new SolutionCommands(*this, [this] { return worksheet_->LastSolution(); });
    solutionCommands_->setObjectName(QStringLiteral("Solution"));
    solutionCommands_->AddToActionsMenu(*ShMatriza);
    for (QPlainTextEdit* pane : {Memo1, Memo2, Memo3}) solutionCommands_->AddToPaneMenu(*pane);
    worksheet_->AddObserver(*solutionCommands_);
    worksheet_->AddObserver(*this);
    CheckWorkingAction = MakeCheckWorkingAction(*this);
    ShMatriza->addAction(CheckWorkingAction);
    solutionCommands_->AddPaneCommand(CheckWorkingAction);

    // The order field already shows its text, so connecting its change
    // handler now runs nothing.
    ConnectHandlers();
    FormCreate();

    // On a screen whose free area is smaller than the design at the current
    // scale, the window opens within that area, its panel reachable.
    const QRect design(kDesignPosition, kDesignSize);
    const QScreen* screen = QGuiApplication::screenAt(kDesignPosition);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    const QRect outer =
        screen != nullptr ? FittedOnScreen(design, screen->availableGeometry()) : design;
    fitted_ = outer.size() != design.size();
    resize(outer.size());
    move(outer.topLeft());
    outerFrame_ = std::make_unique<OuterFrame>(*this, outer, [this] { FormResize(); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() {
    worksheet_->RemoveObserver(*this);
    worksheet_->RemoveObserver(*solutionCommands_);
}

void TForm1::CreateComponents() {
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette background = ClientArea->palette();
    background.setColor(QPalette::Window, Light3DColour());
    ClientArea->setPalette(background);
    ClientArea->installEventFilter(this);
    setCentralWidget(ClientArea);

    auto* panel = new QFrame(ClientArea);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    QPalette face = panel->palette();
    face.setColor(QPalette::Window, ButtonFaceColour());
    panel->setPalette(face);
    Panel1 = Place(panel, "Panel1", 56, 48, 1001, 374);

    Label2 = Label(Panel1, "Label2", text::kOrderLabel, 161, 8, 24, 13);
    KStrok = Place(new OrderEdit(ToQString(text::kOrder), Panel1), "KStrok", 200, 5, 25, 21);
    KStrok->setReadOnly(true);
    UpDown2 = Place(new QSpinBox(Panel1), "UpDown2", 225, 5, 16, 21);
    UpDown2->setRange(engine::kOrder, engine::kOrder);
    UpDown2->setValue(engine::kOrder);
    UpDown2->hide();
    Button2 = Button(Panel1, "Button2", text::kClear, 598, 4, 75, 23);
    BitBtn1 = Button(Panel1, "BitBtn1", text::kRandomFill, 961, 4, 25, 25);
    BitBtn1->setIcon(WalkingFigureIcon());
    BitBtn1->setIconSize(QSize(18, 18));
    Label4 = Label(Panel1, "Label4", text::kMinorsLabel, 68, 30, 59, 19);
    Label5 = Label(Panel1, "Label5", text::kComplementsLabel, 231, 30, 115, 19);
    Label4->setFont(SerifFont());
    Label5->setFont(SerifFont());
    // Text at the top of the box, clear of the panes just below.
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Memo1 = Pane(Panel1, "Memo1", 8, 48, 180, 320, true);
    Memo2 = Pane(Panel1, "Memo2", 198, 48, 180, 320, true);

    ShMatriza = Place(new MatrixGrid(Panel1), "ShMatriza", 399, 31, 589, 229);
    ShMatriza->setFont(SerifFont());

    // The row buttons lie on the grid's fixed column, each level with its
    // row: row k starts 25 * k pixels below the grid's inner top edge.
    constexpr int rowPitch = MatrixGrid::kCellHeight + MatrixGrid::kGridLine;
    for (std::size_t k = 0; k < std::size(kRowButtons); ++k) {
        const int row = static_cast<int>(k) + 1;
        this->*kRowButtons[k].button =
            Button(Panel1, kRowButtons[k].name, text::kChooseRow, 399 + MatrixGrid::kBorder,
                   31 + MatrixGrid::kBorder + row * rowPitch, MatrixGrid::kCellWidth, rowPitch);
    }
    Button1 = Button(Panel1, "Button1", text::kCompute, 401, 266, 78, 25);
    Memo3 = Pane(Panel1, "Memo3", 400, 296, 593, 73, false);
    for (QPlainTextEdit* pane : {Memo1, Memo2, Memo3}) {
        paneColours_[pane] = pane->palette().color(QPalette::Text);
    }

    // In the free strip right of "Вычислить", between the grid and the
    // answer pane: one line each.
    PasteNote = Place(new NoticeLine(Panel1), "PasteNote", 487, 262, 506, 15);
    AnswerNote = Place(new NoticeLine(Panel1), "AnswerNote", 487, 279, 506, 15);
    for (NoticeLine* note : {PasteNote, AnswerNote}) note->SetTextColour(kNoticeColour);

    // Undo and redo, in the grid's context menu, work wherever the focus is
    // in the window but in an open cell editor or a pane, which keep the
    // keys for their own undo.
    UndoAction = new QAction(ToQString(text::kUndo), ShMatriza);
    UndoAction->setObjectName(QStringLiteral("UndoAction"));
    UndoAction->setShortcuts(UndoKeys());
    RedoAction = new QAction(ToQString(text::kRedo), ShMatriza);
    RedoAction->setObjectName(QStringLiteral("RedoAction"));
    RedoAction->setShortcuts(RedoKeys());
    auto* undoSeparator = new QAction(ShMatriza);
    undoSeparator->setSeparator(true);
    for (QAction* action : {UndoAction, RedoAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    ShMatriza->addActions({UndoAction, RedoAction, undoSeparator});

    // The grid's own context menu; Ctrl+C and Ctrl+V do the same.
    CopyAction = new QAction(ToQString(text::kCopy), ShMatriza);
    CopyAction->setObjectName(QStringLiteral("CopyAction"));
    CopyAction->setShortcut(QKeySequence::Copy);
    PasteAction = new QAction(ToQString(text::kPaste), ShMatriza);
    PasteAction->setObjectName(QStringLiteral("PasteAction"));
    PasteAction->setShortcut(QKeySequence::Paste);
    for (QAction* action : {CopyAction, PasteAction}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        ShMatriza->addAction(action);
    }
    ShMatriza->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Works wherever the focus is in the window, while a paste offers it.
    BorderAction = new QAction(ToQString(text::kUnitBorder), this);
    BorderAction->setObjectName(QStringLiteral("BorderAction"));
    BorderAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
    BorderAction->setShortcutContext(Qt::WindowShortcut);
    BorderAction->setToolTip(ToQString(text::kUnitBorderTip));
    BorderAction->setEnabled(false);
    addAction(BorderAction);

    // Enter presses a focused button, as Space does.
    for (QPushButton* button : Panel1->findChildren<QPushButton*>()) button->setAutoDefault(true);

    FontDialog1 = new FontDialog(this);
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
}

void TForm1::CreateMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    const auto named = [](auto* item, const char* name) {
        item->setObjectName(ToQString(name));
        return item;
    };
    N1 = named(MainMenu1->addAction(ToQString(text::kMenuExit)), "N1");
    N5 = named(MainMenu1->addMenu(ToQString(text::kMenuSettings)), "N5");
    N6 = named(N5->addAction(ToQString(text::kMenuMinorsFont)), "N6");
    N7 = named(N5->addAction(ToQString(text::kMenuComplementsFont)), "N7");
    N8 = named(N5->addAction(ToQString(text::kMenuMatrixFont)), "N8");
    N9 = named(N5->addAction(ToQString(text::kMenuAnswerFont)), "N9");
    N2 = named(MainMenu1->addMenu(ToQString(text::kMenuHelp)), "N2");
    N3 = named(N2->addAction(ToQString(text::kMenuAbout)), "N3");
    N4 = named(N2->addAction(ToQString(text::kMenuHowItWorks)), "N4");
}

void TForm1::SetTabOrder() {
    QWidget* const order[] = {ShMatriza, Button1,  Button2, Memo1,   Button3, KStrok,
                              UpDown2,   Button4,  Button5, Button6, Button7, Button8,
                              Button9,   Button10, Memo2,   BitBtn1, Memo3};
    for (std::size_t k = 1; k < std::size(order); ++k) setTabOrder(order[k - 1], order[k]);
}

void TForm1::SetAccessibleNames() {
    ShMatriza->setAccessibleName(ToQString(text::kMatrixName));
    for (std::size_t k = 0; k < std::size(kRowButtons); ++k) {
        (this->*kRowButtons[k].button)
            ->setAccessibleName(ToQString(text::kChooseRowName).arg(k + 1));
    }
    Button1->setAccessibleName(ToQString(text::kCompute));
    Button2->setAccessibleName(ToQString(text::kClear));
    BitBtn1->setAccessibleName(ToQString(text::kRandomFillName));
    KStrok->setAccessibleName(ToQString(text::kOrderName));
    UpDown2->setAccessibleName(ToQString(text::kOrderName));
    Memo1->setAccessibleName(ToQString(text::kMinorsName));
    Memo2->setAccessibleName(ToQString(text::kComplementsName));
    Memo3->setAccessibleName(ToQString(text::kAnswerName));
    Label2->setBuddy(KStrok);
}

void TForm1::ConnectHandlers() {
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(CheckWorkingAction, &QAction::triggered, this, &TForm1::CheckWorkingClick);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    for (const RowButton& rowButton : kRowButtons) {
        connect(this->*rowButton.button, &QPushButton::clicked, this, rowButton.click);
    }
    connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
    connect(KStrok, &QLineEdit::textChanged, this, &TForm1::KStrokChange);
    connect(UpDown2, &QSpinBox::valueChanged, KStrok,
            [this](int value) { KStrok->setText(QString::number(value)); });
    connect(N1, &QAction::triggered, this, &TForm1::N1Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N6, &QAction::triggered, this, &TForm1::N6Click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(N8, &QAction::triggered, this, &TForm1::N8Click);
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(UndoAction, &QAction::triggered, this, &TForm1::UndoClick);
    connect(RedoAction, &QAction::triggered, this, &TForm1::RedoClick);
    history_->DriveActions(*UndoAction, *RedoAction);
    connect(CopyAction, &QAction::triggered, this, &TForm1::CopyCells);
    connect(PasteAction, &QAction::triggered, this, &TForm1::PasteCells);
    connect(BorderAction, &QAction::triggered, this, &TForm1::BorderActionClick);
    connect(ShMatriza, &MatrixGrid::CopyRequested, this, &TForm1::CopyCells);
    connect(ShMatriza, &MatrixGrid::PasteRequested, this, &TForm1::PasteCells);
    // A typed fraction or power is said in the paste's notice line, as a
    // pasted one is; the notice goes when the cells change again.
    connect(ShMatriza->itemDelegate(), &QAbstractItemDelegate::closeEditor, matrixModel_.get(),
            &MatrixModel::ReadTypedCell);
    connect(matrixModel_.get(), &MatrixModel::TypedCellRead, this,
            [this](GridCell cell, const QString& typed, const QString& written, bool refused) {
                SayPasteNotice(TypedCellText(cell.row, cell.column, typed, written, refused),
                               false);
            });
    ShMatriza->SetDrawCellHandler(
        [this](QPainter& painter, const MatrixGrid::CellLook& look, const QRect& rect) {
            ShMatrizaDrawCell(painter, look, rect);
        });
}

template <typename Command>
void TForm1::RunCommand(Command command) {
    std::optional<engine::EngineError> failure;
    try {
        // 1. The command. A step of the undo history is recorded by the
        //    worksheet as it runs, and what it changed reaches the views
        //    that watch it: a cell as it is written, the rows, the undo
        //    actions, the solution commands and the notices as it ends.
        if constexpr (std::is_void_v<decltype(command())>) {
            command();
        } else {
            failure = command();
        }
    } catch (const engine::EngineError& error) {
        failure = error;
    }
    // 2. What the command wrote into the panes, up to a failure, goes into
    //    their documents in one piece.
    FlushPanes();
    // 3. A failure shows in the error box.
    if (failure) application_.ShowError(failure->Message());
}

void TForm1::FlushPanes() {
    minors_->Flush();
    complements_->Flush();
    answer_->Flush();
}

void TForm1::FormCreate() {
    RunCommand([this] { worksheet_->InitializeWorksheet(); });
}

QSize TForm1::OuterSize() const {
    // The platform window's frame is the one on screen now; the widget's copy
    // of it is updated only with the next move or resize.
    if (const QWindow* handle = windowHandle()) return handle->frameGeometry().size();
    return frameGeometry().size();
}

void TForm1::FormPaint(QPainter& painter) {
    const QSize outer = OuterSize();
    for (int y = 0; y <= outer.height() - 1; y += kGradientStripe) {
        painter.fillRect(QRect(0, y, outer.width(), kGradientStripe),
                         GradientColour(outer.height(), y));
    }
}

void TForm1::FormResize() {
    const QPoint centred = CentredPanelPosition(OuterSize(), Panel1->size());
    if (fitted_) {
        PlacePanelWithin(centred);
    } else {
        Panel1->move(centred);
    }
    ClientArea->update();
}

void TForm1::PlacePanelWithin(QPoint centred) {
    if (panelScroll_[0] == nullptr) {
        for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
            auto* bar = new QScrollBar(orientation, ClientArea);
            bar->setObjectName(orientation == Qt::Horizontal ? QStringLiteral("PanelScrollAcross")
                                                             : QStringLiteral("PanelScrollDown"));
            bar->setFocusPolicy(Qt::NoFocus);
            bar->hide();
            connect(bar, &QScrollBar::valueChanged, this, [this] { FormResize(); });
            panelScroll_[orientation == Qt::Horizontal ? 0 : 1] = bar;
        }
    }
    const QSize panel = Panel1->size();
    QSize area = ClientArea->size();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    bool across = panel.width() > area.width();
    const bool down = panel.height() > area.height() - (across ? extent : 0);
    across = panel.width() > area.width() - (down ? extent : 0);
    area -= QSize(down ? extent : 0, across ? extent : 0);
    QScrollBar* const bars[2] = {panelScroll_[0], panelScroll_[1]};
    const QSignalBlocker blockAcross(bars[0]);
    const QSignalBlocker blockDown(bars[1]);
    bars[0]->setRange(0, std::max(0, panel.width() - area.width()));
    bars[0]->setPageStep(std::max(1, area.width()));
    bars[0]->setGeometry(0, area.height(), area.width(), extent);
    bars[0]->setVisible(across);
    bars[1]->setRange(0, std::max(0, panel.height() - area.height()));
    bars[1]->setPageStep(std::max(1, area.height()));
    bars[1]->setGeometry(area.width(), 0, extent, area.height());
    bars[1]->setVisible(down);
    for (QScrollBar* bar : bars) bar->raise();
    Panel1->move(ReachablePanelPosition(
        centred, area, panel, QPoint(across ? bars[0]->value() : 0, down ? bars[1]->value() : 0)));
}

void TForm1::ShMatrizaDrawCell(QPainter& painter, const MatrixGrid::CellLook& look,
                               const QRect& rect) {
    // The cell text is black whatever colour the matrix font was given.
    painter.setPen(kCellTextColour);
    const QColor brush = look.focused  ? kFocusCellColour
                         : look.chosen ? kChosenRowColour
                                       : kCellColour;
    if (engine::IsHeaderCell(look.cell)) return;

    painter.fillRect(rect, brush);
    // At the top-left corner without margin, on the cell colour, and not
    // clipped: a long text runs on past the cell's right edge.
    DrawCellText(painter, rect, look.text, brush);
}

void TForm1::Button1Click() {
    // No step of its own: it writes only the panes. A run that writes them
    // makes the answer current, which the notices show before an error box
    // opens over them.
    worksheet_->EndCellEdit();
    engine::ComputeOutcome outcome;
    RunCommand([this, &outcome] {
        outcome = worksheet_->Compute();
        return outcome.error;
    });
    // By design the box says only the text it could not read; now that it
    // is closed, point to the cell among the sixteen, and say what the run
    // needed (rows, a number in a cell).
    if (outcome.kind == engine::ComputeOutcome::Kind::FailedAtCell) {
        ShMatriza->setCurrentIndex(ShMatriza->IndexOf(outcome.cell));
        ShMatriza->setFocus(Qt::OtherFocusReason);
    }
    worksheet_->SayHint(outcome);
}

void TForm1::CheckWorkingClick() {
    worksheet_->EndCellEdit();
    // The exact steps, as «Вычислить» would find them, with its error box
    // and its hint when they cannot be found; the worksheet, its panes and
    // its history stay as they are.
    engine::ExactStepsRun run;
    RunCommand([this, &run] {
        run = engine::RunExactSteps(*worksheet_);
        return run.outcome.error;
    });
    if (!run.steps) {
        if (run.outcome.kind == engine::ComputeOutcome::Kind::FailedAtCell) {
            ShMatriza->setCurrentIndex(ShMatriza->IndexOf(run.outcome.cell));
            ShMatriza->setFocus(Qt::OtherFocusReason);
        }
        worksheet_->SayHint(run.outcome);
        return;
    }
    if (CheckWorking == nullptr) CheckWorking = new CheckWorkingDialog(this);
    CheckWorking->SetSteps(std::move(*run.steps));
    CheckWorking->show();
    CheckWorking->raise();
    CheckWorking->activateWindow();
}

QString TForm1::HintText(const engine::Hint& hint) {
    switch (hint.kind) {
        case engine::Hint::Kind::ChooseTwoRows:
            return ToQString(text::kChooseTwoRows);
        case engine::Hint::Kind::ChooseSecondRow:
            return ToQString(text::kChooseSecondRow);
        case engine::Hint::Kind::RowHasNoCells:
            return ToQString(text::kRowHasNoCells).arg(hint.row).arg(hint.lastRow);
        case engine::Hint::Kind::CellIsNoNumber:
            return ToQString(text::kCellIsNoNumber).arg(hint.row).arg(hint.column);
    }
    return {};
}

void TForm1::Button2Click() {
    RunCommand([this] { worksheet_->ClearWorksheet(); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

void TForm1::ChooseRow(engine::RowNumber row) {
    RunCommand([this, row] { worksheet_->RowSelect(row); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

void TForm1::Button3Click() { ChooseRow(1); }
void TForm1::Button4Click() { ChooseRow(2); }
void TForm1::Button5Click() { ChooseRow(3); }
void TForm1::Button6Click() { ChooseRow(4); }
void TForm1::Button7Click() { ChooseRow(5); }
void TForm1::Button8Click() { ChooseRow(6); }
void TForm1::Button10Click() { ChooseRow(7); }
void TForm1::Button9Click() { ChooseRow(8); }

void TForm1::KStrokChange() {
    RunCommand([this] { worksheet_->OrderChanged(); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

void TForm1::BitBtn1Click() {
    RunCommand([this] { worksheet_->RandomFill(); });
}

void TForm1::N1Click() { close(); }

void TForm1::N3Click() { ShowMessage(application_.Title(), ToQString(text::kAbout)); }

void TForm1::N4Click() { ShowMessage(application_.Title(), ToQString(text::kHowItWorks)); }

void TForm1::ChoosePaneFont(QPlainTextEdit& pane) {
    if (!FontDialog1->Execute()) return;
    pane.setFont(FontDialog1->Choice().font);
    paneColours_[&pane] = FontDialog1->Choice().colour;
    ShowPaneColours(worksheet_->Notices().Answer() == engine::AnswerState::Old);
}

void TForm1::N6Click() { ChoosePaneFont(*Memo1); }

void TForm1::N7Click() { ChoosePaneFont(*Memo2); }

void TForm1::N8Click() {
    if (!FontDialog1->Execute()) return;
    ShMatriza->setFont(FontDialog1->Choice().font);
    ShMatriza->SetEditorTextColour(FontDialog1->Choice().colour);
}

void TForm1::N9Click() { ChoosePaneFont(*Memo3); }

void TForm1::CopyCells() {
    const engine::CellBlock cells = worksheet_->CopyBlock(ShMatriza->SelectedBlock());
    QGuiApplication::clipboard()->setText(ToQString(engine::CellBlockText(cells)));
}

void TForm1::PasteCells() {
    const QString text = QGuiApplication::clipboard()->text();
    // A web page's table comes as HTML too, some browsers' only so; the
    // engine takes it where it gives the better matrix.
    std::vector<std::string> tables;
    if (const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
        mime != nullptr && mime->hasHtml()) {
        for (const QString& table : HtmlTableTexts(mime->html())) tables.push_back(ToUtf8(table));
    }
    if (text.isEmpty() && tables.empty()) return;
    const GridCell at = ShMatriza->PasteCell();
    engine::PastePlan plan;
    RunCommand([&] { plan = worksheet_->Paste(ToUtf8(text), tables, at); });
    if (!plan.notice.shown && !plan.offersUnitBorder) return;
    SayPasteNotice(PasteNoticeText(plan.notice), plan.offersUnitBorder);
}

void TForm1::SayPasteNotice(const QString& words, bool border) {
    pasteWords_ = words;
    pasteOffersBorder_ = border;
    worksheet_->SayPasteNotice();
}

void TForm1::BorderActionClick() {
    if (!BorderAction->isEnabled()) return;
    RunCommand([this] { worksheet_->UnitBorder(); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

void TForm1::NoticesChanged() {
    const engine::WorksheetNotices& notices = worksheet_->Notices();
    if (!notices.PasteNoticeShows()) {
        PasteNote->SetText({});
        BorderAction->setEnabled(false);
    } else if (notices.PasteNoticesSaid() != pasteNoticesShown_) {
        // Said anew, even when the last paste said the same.
        BorderAction->setEnabled(pasteOffersBorder_);
        PasteNote->SetText({});
        PasteNote->SetText(pasteWords_, pasteOffersBorder_ ? BorderAction : nullptr);
    }
    pasteNoticesShown_ = notices.PasteNoticesSaid();

    const bool old = notices.Answer() == engine::AnswerState::Old;
    const QString hint = notices.CurrentHint() ? HintText(*notices.CurrentHint()) : QString();
    if (notices.HintsSaid() != hintsShown_) AnswerNote->SetText({});
    hintsShown_ = notices.HintsSaid();
    const QString oldAnswer = ToQString(text::kAnswerIsOld);
    AnswerNote->SetText(old && !hint.isEmpty()
                            ? ToQString(text::kAnswerIsOldAndHint).arg(oldAnswer, hint)
                        : old ? oldAnswer
                              : hint);
    ShowPaneColours(old);
}

void TForm1::ShowPaneColours(bool old) {
    // Set only when they change: each change of a description is an event a
    // screen reader hears, and this runs at every keystroke.
    const QString description = old ? ToQString(text::kAnswerIsOld) : QString();
    for (QPlainTextEdit* pane : {Memo1, Memo2, Memo3}) {
        const QColor colour = old ? kOldAnswerColour : paneColours_[pane];
        if (pane->palette().color(QPalette::Text) != colour) SetTextColour(*pane, colour);
        // A screen reader reads it with the pane's name.
        if (pane->accessibleDescription() != description) {
            pane->setAccessibleDescription(description);
        }
    }
}

// A step taken back or done again puts back cells and rows; the grid shows
// them and takes the focus.
void TForm1::UndoClick() {
    RunCommand([this] { worksheet_->Undo(); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

void TForm1::RedoClick() {
    RunCommand([this] { worksheet_->Redo(); });
    ShMatriza->setFocus(Qt::OtherFocusReason);
}

void TForm1::ReadDecimalSeparator() {
    worksheet_->SetDecimalSeparator(
        engine::DecimalSeparator::FromLocaleText(ToUtf8(QLocale::system().decimalPoint())));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ClientArea && event->type() == QEvent::Paint) {
        QPainter painter(ClientArea);
        FormPaint(painter);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The design size is the outer size, frame included; a platform that
    // knows the frame already at this point gets it right away.
    outerFrame_->Check();
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    QMainWindow::changeEvent(event);
}

}  // namespace ui
