#include "ui/SolutionCommands.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QWindow>
#include <algorithm>

#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionModel.h"
#include "engine/SolutionText.h"
#include "ui/FormTexts.h"
#include "ui/QtInternals.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

const QMarginsF kPrintMargins(20, 15, 20, 15);

QAction* Command(QWidget& window, const char* name, const char* text, const QKeySequence& keys) {
    auto* action = new QAction(ToQString(text), &window);
    action->setObjectName(ToQString(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setEnabled(false);
    window.addAction(action);
    return action;
}

// Room at the foot of each page for its number.
constexpr qreal kFooterHeight = 24;

// The printed area of A4 at 96 dots per inch, in which the document is laid
// out once; printing scales it to the printer.
QSizeF PrintArea() {
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPrintMargins,
                           QPageLayout::Millimeter);
    return page.paintRect(QPageLayout::Inch).size() * 96;
}

// A page breaks between column pairs, never inside one's block (its arrays'
// tables and the line after them), and the sum, the check and the answer
// stand on one page: a block that would run over a page's end starts the
// next page.
void KeepBlocksTogether(QTextDocument& document) {
    QAbstractTextDocumentLayout* const layout = document.documentLayout();
    const qreal pageHeight = document.pageSize().height();
    // Each pair: its first table and the first line of text after it; then
    // the sum's line and the last block.
    struct Unit {
        QTextFrame* table = nullptr;
        QTextBlock first;
        QTextBlock last;
    };
    std::vector<Unit> units;
    bool matrixSeen = false;
    Unit open;
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* const frame = it.currentFrame()) {
            if (!matrixSeen) {
                matrixSeen = true;  // the matrix's table
            } else if (open.table == nullptr) {
                open.table = frame;
            }
            continue;
        }
        const QTextBlock block = it.currentBlock();
        if (block.text().isEmpty()) continue;
        if (open.table != nullptr) {
            open.last = block;
            units.push_back(open);
            open = Unit();
        } else if (!units.empty()) {
            units.push_back({nullptr, block, document.lastBlock()});
            break;
        }
    }
    const auto page = [pageHeight](qreal y) { return static_cast<int>(y / pageHeight); };
    for (Unit& unit : units) {
        const qreal top = unit.table != nullptr ? layout->frameBoundingRect(unit.table).top()
                                                : layout->blockBoundingRect(unit.first).top();
        const qreal bottom = layout->blockBoundingRect(unit.last).bottom();
        if (page(top) == page(bottom - 1) || bottom - top >= pageHeight) continue;
        if (unit.table != nullptr) {
            QTextFrameFormat format = unit.table->frameFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            unit.table->setFrameFormat(format);
        } else {
            QTextCursor cursor(unit.first);
            QTextBlockFormat format = cursor.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
        layout->documentSize();  // laid out again from here on
    }
}

}  // namespace

SolutionCommands::SolutionCommands(QWidget& window, SolutionSource source)
    : QObject(&window), window_(window), source_(std::move(source)) {
    copySolution_ = Command(window, "CopySolutionAction", text::kCopySolution,
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    copyLatex_ = Command(window, "CopyLatexAction", text::kCopySolutionLatex,
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    copyLatexDocument_ =
        Command(window, "CopyLatexDocumentAction", text::kCopySolutionLatexDocument,
                QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));
    printSolution_ = Command(window, "PrintSolutionAction", text::kPrintSolution,
                             QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(copySolution_, &QAction::triggered, this, &SolutionCommands::CopySolution);
    connect(copyLatex_, &QAction::triggered, this, &SolutionCommands::CopyLatex);
    connect(copyLatexDocument_, &QAction::triggered, this, &SolutionCommands::CopyLatexDocument);
    connect(printSolution_, &QAction::triggered, this, &SolutionCommands::PrintSolution);
    Update();
}

void SolutionCommands::AddToActionsMenu(QWidget& widget) {
    auto* separator = new QAction(&widget);
    separator->setSeparator(true);
    widget.addAction(separator);
    widget.addActions({copySolution_, copyLatex_, copyLatexDocument_, printSolution_});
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
    menu->addActions({copySolution_, copyLatex_, copyLatexDocument_, printSolution_});
    for (QAction* action : paneCommands_) menu->addAction(action);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

void SolutionCommands::Update() {
    const bool solved = source_() != nullptr;
    for (QAction* action : {copySolution_, copyLatex_, copyLatexDocument_, printSolution_})
        action->setEnabled(solved);
}

engine::SolutionWords SolutionCommands::Words() {
    using namespace text;
    return {
        .title = kSolutionTitle,
        .matrix = kSolutionMatrix,
        .rows = kSolutionRows,
        .row = kSolutionRow,
        .andWord = kSolutionAnd,
        .where = kSolutionWhere,
        .so = kSolutionSo,
        .theorem = kSolutionTheorem,
        .complementRows = kSolutionComplementRows,
        .complementColumns = kSolutionComplementColumns,
        .columns = kSolutionColumns,
        .sum = kSolutionSum,
        .determinant = kSolutionDeterminant,
        .exact = kSolutionExact,
        .digits = kSolutionDigits,
        .rounded = kSolutionRounded,
        .zero = kSolutionZero,
        .check = kSolutionCheck,
        .checkGives = kSolutionCheckGives,
        .checkAgrees = kSolutionCheckAgrees,
        .checkDiffers = kSolutionCheckDiffers,
        .roundedTerms = kSolutionRoundedTerms,
        .zeroRow = kSolutionZeroRow,
        .zeroColumn = kSolutionZeroColumn,
        .equalRows = kSolutionEqualRows,
        .equalColumns = kSolutionEqualColumns,
        .proportionalRows = kSolutionProportionalRows,
        .proportionalColumns = kSolutionProportionalColumns,
        .reasonGives = kSolutionReasonGives,
    };
}

std::unique_ptr<QTextDocument> SolutionCommands::PrintDocument(const engine::Solution& solution) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(11);
    document->setDefaultFont(font);
    // Laid out once, in pages of the printed area less the page number's
    // line. Without a page size of its own the document would be copied and
    // laid out again at the printer's resolution.
    const QSizeF area = PrintArea();
    document->setPageSize(QSizeF(area.width(), area.height() - kFooterHeight));
    // Lines break between words only, never inside a number: the formulas
    // mark where their products and long numbers may break.
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document->setDefaultTextOption(option);
    const engine::SolutionModel model = engine::BuildSolutionModel(solution, Words());
    document->setHtml(ToQString(engine::SolutionHtml(model, engine::HtmlTarget::kPrint)));
    KeepBlocksTogether(*document);
    return document;
}

void SolutionCommands::Print(const engine::Solution& solution, QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      kPrintMargins, QPageLayout::Millimeter));
    const std::unique_ptr<QTextDocument> document = PrintDocument(solution);
    QPainter painter(&printer);
    if (!painter.isActive()) return;
    const QSizeF page = document->pageSize();
    const QRectF target = printer.pageLayout().paintRectPixels(printer.resolution());
    const qreal scale = target.width() / page.width();
    const int pages = document->pageCount();
    // The page number in the document's own font, sized for its 96 dots per
    // inch like the text above it.
    QFont footer = document->defaultFont();
    footer.setPixelSize(footer.pointSize() * 96 / 72);
    for (int number = 0; number < pages; ++number) {
        if (number > 0) printer.newPage();
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0, -number * page.height());
        const QRectF clip(0, number * page.height(), page.width(), page.height());
        document->drawContents(&painter, clip);
        painter.restore();
        // Page numbers when the solution runs over one page, centred below
        // the text.
        if (pages > 1) {
            painter.save();
            painter.scale(scale, scale);
            painter.setFont(footer);
            painter.drawText(QRectF(0, page.height(), page.width(), kFooterHeight),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             ToQString(text::kSolutionPage).arg(number + 1).arg(pages));
            painter.restore();
        }
    }
}

void SolutionCommands::CopySolution() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    const engine::SolutionModel model = engine::BuildSolutionModel(*solution, Words());
    auto* data = new QMimeData;
    data->setText(ToQString(engine::SolutionText(model)));
    data->setHtml(ToQString(engine::SolutionHtml(model)));
    QGuiApplication::clipboard()->setMimeData(data);
}

void SolutionCommands::CopyLatex() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    QGuiApplication::clipboard()->setText(ToQString(engine::SolutionLatex(*solution, Words())));
}

void SolutionCommands::CopyLatexDocument() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    QGuiApplication::clipboard()->setText(
        ToQString(engine::SolutionLatexDocument(*solution, Words())));
}

void SolutionCommands::PrintSolution() {
    const engine::Solution* solution = source_();
    if (solution == nullptr) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog preview(&printer, &window_);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.setWindowTitle(ToQString(text::kSolutionTitle));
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
    if (QAction* const fitWidth = qt_internals::FitWidthAction(preview)) fitWidth->trigger();
    preview.exec();
}

}  // namespace ui
