#include "ui/SolutionCommands.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWindow>
#include <algorithm>

#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionText.h"
#include "ui/FormTexts.h"

namespace ui {
namespace {

const QMarginsF kPrintMargins(20, 15, 20, 15);

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QAction* Command(QWidget& window, const char* name, const char* text, const QKeySequence& keys) {
    auto* action = new QAction(QString::fromUtf8(text), &window);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window.addAction(action);
    return action;
}

// The matrix's cells keep their text as typed, for an office suite; on paper
// a long one may break after every forty characters, as the formulas' numbers do.
void BreakLongCells(QTextDocument& document) {
    constexpr int kChunk = 40;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                const int first = cell.firstPosition();
                const int length = cell.lastPosition() - first;
                // From the end, so that the places still ahead do not move.
                for (int at = (length - 1) / kChunk * kChunk; at > 0; at -= kChunk) {
                    QTextCursor cursor(&document);
                    cursor.setPosition(first + at);
                    cursor.insertText(QString(QChar(0x200B)));
                }
            }
        }
        return;  // the matrix is the first table
    }
}

}  // namespace

SolutionCommands::SolutionCommands(QWidget& window, SolutionSource source)
    : QObject(&window), window_(window), source_(std::move(source)) {
    CopySolutionAction = Command(window, "CopySolutionAction", text::kCopySolution,
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    CopyLatexAction = Command(window, "CopyLatexAction", text::kCopySolutionLatex,
                              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    PrintSolutionAction = Command(window, "PrintSolutionAction", text::kPrintSolution,
                                  QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(CopySolutionAction, &QAction::triggered, this, &SolutionCommands::CopySolution);
    connect(CopyLatexAction, &QAction::triggered, this, &SolutionCommands::CopyLatex);
    connect(PrintSolutionAction, &QAction::triggered, this, &SolutionCommands::PrintSolution);
}

void SolutionCommands::AddToActionsMenu(QWidget& widget) {
    auto* separator = new QAction(&widget);
    separator->setSeparator(true);
    widget.addAction(separator);
    widget.addActions({CopySolutionAction, CopyLatexAction, PrintSolutionAction});
}

void SolutionCommands::AddToPaneMenu(QPlainTextEdit& pane) {
    // A mouse click arrives at the viewport, the menu key at the pane.
    pane.installEventFilter(this);
    pane.viewport()->installEventFilter(this);
}

bool SolutionCommands::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
    auto* pane = qobject_cast<QPlainTextEdit*>(watched);
    if (pane == nullptr && watched->parent() != nullptr)
        pane = qobject_cast<QPlainTextEdit*>(watched->parent());
    if (pane == nullptr || pane->contextMenuPolicy() != Qt::DefaultContextMenu)
        return QObject::eventFilter(watched, event);
    auto* menuEvent = static_cast<QContextMenuEvent*>(event);
    const QPoint position =
        pane->viewport()->mapFrom(static_cast<QWidget*>(watched), menuEvent->pos());
    ShowPaneMenu(*pane, position, menuEvent->globalPos());
    return true;
}

void SolutionCommands::ShowPaneMenu(QPlainTextEdit& pane, const QPoint& position,
                                    const QPoint& globalPosition) {
    QMenu* menu = pane.createStandardContextMenu(position);
    menu->setObjectName(QStringLiteral("PaneMenu"));
    menu->addSeparator();
    menu->addActions({CopySolutionAction, CopyLatexAction, PrintSolutionAction});
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void SolutionCommands::Update() {
    const bool solved = source_() != nullptr;
    for (QAction* action : {CopySolutionAction, CopyLatexAction, PrintSolutionAction})
        action->setEnabled(solved);
}

engine::SolutionWords SolutionCommands::Words() {
    return {text::kSolutionTitle,
            text::kSolutionMatrix,
            text::kSolutionRows,
            text::kSolutionRow,
            text::kMinorsLabel,
            text::kComplementsLabel,
            text::kSolutionAnswer,
            text::kSolutionColumns,
            text::kSolutionMinor,
            text::kSolutionSign,
            text::kSolutionComplement,
            text::kSolutionProduct,
            text::kSolutionComplementRows,
            text::kSolutionComplementColumns,
            text::kSolutionDeterminant};
}

std::unique_ptr<QTextDocument> SolutionCommands::PrintDocument(const engine::Solution& solution) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(11);
    document->setDefaultFont(font);
    // Laid out once, in pages of the printed area of A4 at 96 dots per inch;
    // printing scales them to the printer. Without a page size of its own the
    // document would be copied and laid out again at the printer's resolution.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPrintMargins,
                           QPageLayout::Millimeter);
    document->setPageSize(page.paintRect(QPageLayout::Inch).size() * 96);
    // Lines break between words only, never inside a number: the formulas
    // mark where their products and long numbers may break.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    document->setHtml(Utf8(engine::SolutionHtml(solution, Words())));
    BreakLongCells(*document);
    return document;
}

void SolutionCommands::Print(const engine::Solution& solution, QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      kPrintMargins, QPageLayout::Millimeter));
    PrintDocument(solution)->print(&printer);
}

void SolutionCommands::CopySolution() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    auto* data = new QMimeData;
    data->setText(Utf8(engine::SolutionText(*solution, Words())));
    data->setHtml(Utf8(engine::SolutionHtml(*solution, Words())));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SolutionCommands::CopyLatex() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    QGuiApplication::clipboard()->setText(Utf8(engine::SolutionLatex(*solution)));
}

void SolutionCommands::PrintSolution() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, &window_);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(QString::fromUtf8(text::kSolutionTitle));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [solution](QPrinter* target) { Print(*solution, *target); });
    // By design: the preview opens at a size where the page can be read, five
    // sixths of the screen's free height and A4's proportion wide, the page
    // fitted to the width. That is its outer size, centred on the screen: the
    // frame it gets, as the window's own, comes out of it, so that the whole
    // preview is on the screen however narrow.
    const QRect screen = window_.screen()->availableGeometry();
    const QSize outer(std::min(screen.width(), screen.height() * 3 / 4), screen.height() * 5 / 6);
    const QMargins frame =
        window_.windowHandle() != nullptr ? window_.windowHandle()->frameMargins() : QMargins();
    preview.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, screen).marginsRemoved(frame));
    if (auto* fitWidth = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    preview.exec();
}

}  // namespace ui
