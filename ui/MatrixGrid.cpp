#include "ui/MatrixGrid.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QValidator>
#include <algorithm>
#include <limits>
#include <utility>

#include "ui/Colours.h"
#include "ui/MatrixAccessible.h"
#include "ui/MatrixModel.h"
#include "ui/UndoKeys.h"

namespace ui {
namespace {

bool IsFixedCell(const QModelIndex& index) {
    return engine::IsHeaderCell(MatrixGrid::CellOf(index));
}

// Longer texts are not measured to place the cell editor.
constexpr qsizetype kMeasuredText = 256;

// Refuses an edit that would leave half of a surrogate pair in the editor, as
// a broken clipboard or input method may offer: such text is no sequence of
// characters, and the engine, which takes texts as UTF-8, would read it as
// "?", so undo could not bring the cell back as it was.
class CharactersOnly final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        return input.isValidUtf16() ? Acceptable : Invalid;
    }
};

// Keeps the line editor's caret where the next character lands. After its
// own redo, Qt's line edit (Qt 6.4 does) may leave the caret one past the end
// of the text, where the next character would land after a padding blank the
// user never typed, or keep a selection from before the redo that no longer
// lies at the caret (it may even start before the text), which the next
// character would replace instead of landing at the caret. A selection the
// user made always has the caret at one of its ends, so any other is dropped.
// The caret is put right when the text changes and, whatever else put it
// there, before a key, an input method or a menu inserts text.
class CaretInText final : public QObject {
public:
    explicit CaretInText(QLineEdit& editor) : QObject(&editor), editor_(editor) {
        connect(&editor, &QLineEdit::textChanged, this, [this] { Keep(); });
        editor.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::ContextMenu:
                Keep();
                break;
            default:
                break;
        }
        return false;
    }

private:
    void Keep() {
        const int end = static_cast<int>(editor_.text().size());
        if (editor_.cursorPosition() > end) editor_.setCursorPosition(end);
        if (!editor_.hasSelectedText()) return;
        const int caret = editor_.cursorPosition();
        const int start = editor_.selectionStart();
        if (start < 0 || (caret != start && caret != editor_.selectionEnd())) editor_.deselect();
    }

    QLineEdit& editor_;
};

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// The clipboard's text without the line breaks at its ends, which a
// spreadsheet adds to the one cell it copies.
QString WithoutOuterLineBreaks(QString text) {
    qsizetype end = text.size();
    while (end > 0 && IsLineBreak(text[end - 1])) --end;
    qsizetype start = 0;
    while (start < end && IsLineBreak(text[start])) ++start;
    return text.mid(start, end - start);
}

// True when the clipboard holds more than one cell: a text whose cells are
// separated by tabs or line breaks (blanks and line breaks at its ends
// aside), or a table offered only as HTML.
bool HoldsSeveralCells(const QMimeData* data) {
    if (data == nullptr) return false;
    const QString text = data->text().trimmed();
    if (text.isEmpty()) return data->hasHtml();
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c == u'\t' || IsLineBreak(c); });
}

// A paste into the cell editor, by its key or by "Paste" in its context menu:
// a block of several cells goes to the grid, which pastes it at the edited
// cell; one cell's text the editor inserts at its caret, without line breaks
// at its ends, which a cell of one line would hold unseen.
class EditorPaste final : public QObject {
public:
    EditorPaste(QLineEdit& editor, MatrixGrid& grid)
        : QObject(&editor), editor_(editor), grid_(grid) {
        editor.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
            return Paste(false);
        }
        if (event->type() == QEvent::ContextMenu) {
            ShowMenu(*static_cast<QContextMenuEvent*>(event));
            return true;
        }
        return false;
    }

private:
    // True when it pasted; a text the editor pastes as it is, it leaves to
    // the editor unless `always`.
    bool Paste(bool always) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (HoldsSeveralCells(data)) {
            grid_.PasteBlockFromEditor(&editor_);
            return true;
        }
        const QString text = data != nullptr ? data->text() : QString();
        const QString cell = WithoutOuterLineBreaks(text);
        if (cell.size() != text.size()) {
            editor_.insert(cell);
            return true;
        }
        if (always) editor_.paste();
        return always;
    }

    // The editor's own menu, as the line edit shows it, but for its paste
    // item, found by the key it names, which pastes as the key does.
    void ShowMenu(const QContextMenuEvent& event) {
        QMenu* menu = editor_.createStandardContextMenu();
        const QString key =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        for (QAction* action : menu->actions()) {
            if (!action->text().endsWith(key)) continue;
            action->disconnect(&editor_);
            connect(action, &QAction::triggered, this, [this] { Paste(true); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event.globalPos());
    }

    QLineEdit& editor_;
    MatrixGrid& grid_;
};

// Paints the fixed cells, hands every cell as the model shows it (its text,
// its row chosen or not) to the form's draw-cell handler and draws the focus
// frame last; edits cells with a line editor that writes into the model on
// every keystroke, and ends the model's open edit when the editor goes.
class MatrixCellDelegate final : public QStyledItemDelegate {
public:
    explicit MatrixCellDelegate(MatrixGrid& grid)
        : QStyledItemDelegate(&grid), grid_(grid), charactersOnly_(this) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        if (IsFixedCell(index)) painter->fillRect(option.rect, ButtonFaceColour());
        const bool focused = (option.state & QStyle::State_HasFocus) != 0;
        painter->setFont(option.font);
        const MatrixGrid::CellLook look{.cell = MatrixGrid::CellOf(index),
                                        .text = index.data(Qt::DisplayRole).toString(),
                                        .chosen = index.data(MatrixModel::kChosenRowRole).toBool(),
                                        .focused = focused};
        grid_.DrawCell(*painter, look, option.rect);
        painter->restore();
        if (focused) {
            painter->save();
            painter->setPen(QPen(kCellTextColour, 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& /*index*/) const override {
        auto* editor = new QLineEdit(parent);
        // A cell holds any text, however long; a line edit would stop at 32767.
        editor->setMaxLength(std::numeric_limits<int>::max());
        editor->setValidator(&charactersOnly_);
        editor->setFrame(false);
        editor->setFont(option.font);
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Text, grid_.EditorTextColour());
        editor->setPalette(palette);
        KeepRedoKeysInEditor(*editor);
        // The caret is put right before the paste's filter sees a key or a
        // menu: filters see an event in the reverse order of their coming.
        new EditorPaste(*editor, grid_);
        new CaretInText(*editor);
        auto* self = const_cast<MatrixCellDelegate*>(this);
        connect(editor, &QLineEdit::textEdited, self,
                [self, editor] { emit self->commitData(editor); });
        // One editor opens at a time; one still waiting gets its text first.
        if (opening_ != nullptr) PutOpeningText();
        opening_ = editor;
        return editor;
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        // The editor covers the cell's text rectangle, which the style finds
        // by measuring the text too; a text of megabytes would be shaped
        // whole for that, and a cell's rectangle does not depend on it.
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        if (item.text.size() > kMeasuredText) item.text.truncate(kMeasuredText);
        // As the base class has it for a line edit in a table: all the cell.
        item.showDecorationSelected = true;
        const QWidget* view = option.widget;
        QStyle* style = view != nullptr ? view->style() : QApplication::style();
        editor->setGeometry(style->subElementRect(QStyle::SE_ItemViewItemText, &item, view));
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* lineEdit = static_cast<QLineEdit*>(editor);
        const QString text = index.data(Qt::EditRole).toString();
        // An editor that opens gets its text on its way to showing
        // (eventFilter).
        if (lineEdit == opening_) {
            openingText_ = text;
            return;
        }
        // The model echoes every keystroke back; setting the same text again
        // would move the caret to the end.
        if (lineEdit->text() != text) lineEdit->setText(text);
    }

    // The view selects all the text of an editor it opens, after it has set
    // it, and then shows it; Qt's line edit lays out its whole text anew both
    // when the text is set and when all of it is selected, and a cell of
    // megabytes in other scripts than digits takes seconds to shape. So the
    // view selects the empty text, and as the editor is polished, on its way
    // to showing, it is given the cell's text and all of it is selected,
    // which does not lay it out again. (Set as it shows instead, the text is
    // laid out once too, but F2 takes up to three times as long: Qt 6.4's
    // line edit draws a text set while it is visible at far greater cost.) An
    // editor polished before this filter saw it gets its text as it shows.
    bool eventFilter(QObject* object, QEvent* event) override {
        if ((event->type() == QEvent::Polish || event->type() == QEvent::Show) &&
            object == opening_) {
            PutOpeningText();
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // An editor that never showed still holds the cell's text.
        if (editor == opening_) PutOpeningText();
        const QString text = static_cast<QLineEdit*>(editor)->text();
        // Closing the editor writes back too; only a change is an edit.
        if (index.data(Qt::EditRole).toString() == text) return;
        model->setData(index, text, Qt::EditRole);
    }

    // The view lets an editor go here once it closed, whatever closed it, and
    // before it opens the next cell's editor (a coupling to Qt's internals:
    // see QtInternals.h).
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (editor == opening_) {
            opening_ = nullptr;
            openingText_.clear();
        }
        QStyledItemDelegate::destroyEditor(editor, index);
        if (auto* model = qobject_cast<MatrixModel*>(grid_.model())) model->EndEdit();
    }

private:
    void PutOpeningText() const {
        QLineEdit* const editor = std::exchange(opening_, nullptr);
        const QString text = std::exchange(openingText_, QString());
        if (editor == nullptr || text.isEmpty()) return;
        editor->setText(text);
        editor->setSelection(0, static_cast<int>(text.size()));
    }

    MatrixGrid& grid_;
    CharactersOnly charactersOnly_;
    // The editor the view is opening, until it shows, and the text it opens with.
    mutable QPointer<QLineEdit> opening_;
    mutable QString openingText_;
};

}  // namespace

MatrixGrid::MatrixGrid(QWidget* parent) : QTableView(parent) {
    MatrixAccessible::Install();
    horizontalHeader()->hide();
    verticalHeader()->hide();
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // A section holds the cell and the grid line after it.
    horizontalHeader()->setDefaultSectionSize(kCellWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kCellHeight + kGridLine);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                    QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(new MatrixCellDelegate(*this));
}

void MatrixGrid::DrawCell(QPainter& painter, const CellLook& look, const QRect& rect) const {
    if (drawCell_) drawCell_(painter, look, rect);
}

CellRange MatrixGrid::SelectedBlock() const {
    QRect block;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        block |= QRect(QPoint(range.left(), range.top()), QPoint(range.right(), range.bottom()));
    }
    if (block.isEmpty()) return {CurrentCell(), CurrentCell()};
    return {{block.left(), block.top()}, {block.right(), block.bottom()}};
}

GridCell MatrixGrid::PasteCell() const {
    if (selectionModel()->selection().isEmpty()) return CurrentCell();
    // Ctrl+A takes the fixed row and column into the selection's rectangle.
    const GridCell corner = SelectedBlock().topLeft;
    const GridCell first = engine::GridCellAt(0, 0);
    return {std::max(corner.column, first.column), std::max(corner.row, first.row)};
}

void MatrixGrid::PasteBlockFromEditor(QWidget* editor) {
    const QModelIndex edited = currentIndex();
    commitData(editor);
    // The view lets the editor go, which ends the model's open edit, and
    // takes the focus back.
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    selectionModel()->setCurrentIndex(edited, QItemSelectionModel::ClearAndSelect);
    emit PasteRequested();
}

void MatrixGrid::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        emit CopyRequested();
    } else if (event->matches(QKeySequence::Paste)) {
        emit PasteRequested();
    } else {
        QTableView::keyPressEvent(event);
    }
}

namespace {

void NotifyCell(MatrixGrid& grid, QAccessible::Event type, const QModelIndex& index) {
    if (!QAccessible::isActive() || !index.isValid()) return;
    const int child = MatrixAccessible::ChildIndex(grid, MatrixGrid::CellOf(index));
    if (child < 0) return;
    QAccessibleEvent event(&grid, type);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// Qt's table view would send these with the cell's number among all grid
// cells and both headers; the rest of its work is the item view's. Skipping
// its overrides is one of the couplings to Qt's internals: see QtInternals.h.
void MatrixGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    NotifyCell(*this, QAccessible::Focus, current);
    QAbstractItemView::currentChanged(current, previous);
}

void MatrixGrid::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    NotifyCell(*this, QAccessible::SelectionAdd, selected.indexes().value(0));
    NotifyCell(*this, QAccessible::SelectionRemove, deselected.indexes().value(0));
    QAbstractItemView::selectionChanged(selected, deselected);
}

QString MatrixGrid::CellText(GridCell cell) const {
    return IndexOf(cell).data(Qt::EditRole).toString();
}

}  // namespace ui
