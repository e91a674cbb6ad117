/*
 * Takes a student's written working for a determinant, field by field, marks it against the exact
 * steps and shows the right values on request. Three pieces of state drive the display: steps_ is
 * the solution checked against, check_ is the latest verdict, and rightShown in a field says that
 * its right value is on view. Typing and pasting go through FieldEdited, which drops a mark that
 * no longer fits. CheckClick gathers the texts with Written, lets the engine compare them and
 * redraws through ShowMark and ShowSummary. SetSteps must come first: until then pasting,
 * checking, showing and copying return at once.
 */
#include "ui/CheckWorkingDialog.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/WorkingCheckWords.h"
#include "engine/WrittenSolution.h"
#include "ui/FormTexts.h"
#include "ui/SolutionCommands.h"
#include "ui/Utf8Text.h"

namespace ui {
namespace {

using engine::WorkingField;

// Fields are numbered pair by pair, kWorkingFields to a pair, and the determinant takes the last
// index. For the others, index / kWorkingFields is the column pair and index % kWorkingFields the
// part within it. kDelta belongs to no pair, so code that divides an index has to set it apart
// first.
constexpr std::size_t kDelta = CheckWorkingDialog::kFieldCount - 1;

// The design's object names stop at the main window; these parts are named
// for what they are: "M13" is the minor of columns 1 and 3, "Sign24" the
// sign of columns 2 and 4, "Delta" the determinant.
QString FieldObjectName(std::size_t index) {
    // Tested before the division below, which would give a pair past the last one for this index.
    if (index == kDelta) return QStringLiteral("Delta");
    static const char* const kPrefixes[engine::kWorkingFields] = {"M", "Mc", "Sign", "A", "P"};
    // With five parts to a pair, index 7 is pair 1 (7 / 5), part 2 (7 % 5), so its name is "Sign"
    // followed by the two column numbers of pair 1.
    const engine::ColumnPair columns = engine::WorkingPairColumns(index / engine::kWorkingFields);
    return QString::fromLatin1(kPrefixes[index % engine::kWorkingFields]) +
           QString::number(columns.first) + QString::number(columns.second);
}

// Changes the first character alone; an empty text comes back empty, since text[0] may not be
// touched there.
QString Capitalised(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

// What a screen reader reads of a field's mark.
QString MarkWords(const engine::FieldCheck& check) {
    const QString reason = ToQString(check.reason);
    // A wrong value and one that could not be read as a number share one sentence built around the
    // reason. A field with nothing written gives an empty text, which ShowMark leaves out of the
    // spoken description.
    switch (check.mark) {
        case engine::Mark::kWrong:
        case engine::Mark::kNoNumber:
            return ToQString(text::kCheckWorkingWrong).arg(reason);
        case engine::Mark::kNotWritten:
            return {};
        default:
            return Capitalised(reason);
    }
}

QPushButton* DialogButton(QWidget* parent, const char* name, const char* words) {
    auto* button = new QPushButton(ToQString(words), parent);
    button->setObjectName(QString::fromLatin1(name));
    // In a dialog an auto-default button is pressed by Enter. Here Enter in a field moves on to
    // the next one, so the buttons must not claim the key.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The window owns the action and, through addAction, listens for its shortcut while it is the
// active window. Nothing is connected here: whoever calls this has to handle triggered on the
// returned action.
QAction* MakeCheckWorkingAction(QWidget& window) {
    auto* action = new QAction(ToQString(text::kCheckWorking), &window);
    action->setObjectName(QStringLiteral("CheckWorkingAction"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    action->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action);
    return action;
}

// Builds the widgets in an order that matters: the outer layout before CreateTable, which appends
// the grid to it, and the fields and buttons before the Tab chain that links them. No solution is
// set yet, so the field names and the row text wait for SetSteps.
CheckWorkingDialog::CheckWorkingDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CheckWorkingDialog"));
    setWindowTitle(ToQString(text::kCheckWorking));
    auto* layout = new QVBoxLayout(this);
    // The window grows with the reasons the marks give.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    rows_ = new QLabel(this);
    rows_->setObjectName(QStringLiteral("CheckWorkingRows"));
    rows_->setWordWrap(true);
    layout->addWidget(rows_);
    CreateTable();
    pasteNotice_ = new QLabel(this);
    pasteNotice_->setObjectName(QStringLiteral("PasteWorkingNotice"));
    pasteNotice_->setWordWrap(true);
    // The notice quotes lines from the clipboard, so it must be plain text: with automatic
    // detection, a pasted line that looks like markup would be rendered and not shown as written.
    pasteNotice_->setTextFormat(Qt::PlainText);
    pasteNotice_->hide();
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    summary_->hide();
    layout->addWidget(pasteNotice_);
    layout->addWidget(summary_);

    auto* buttons = new QHBoxLayout;
    pasteButton_ = DialogButton(this, "PasteWorkingButton", text::kCheckWorkingPaste);
    checkButton_ = DialogButton(this, "CheckButton", text::kCheckWorkingCheck);
    showAllButton_ = DialogButton(this, "ShowAllRightButton", text::kCheckWorkingShowAllRight);
    copyButton_ = DialogButton(this, "CopyCheckedButton", text::kCheckWorkingCopy);
    closeButton_ = DialogButton(this, "CloseButton", text::kCheckWorkingClose);
    for (QPushButton* button : {pasteButton_, checkButton_, showAllButton_, copyButton_})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(closeButton_);
    layout->addLayout(buttons);

    // Tab runs through the fields in reading order, then the buttons.
    QWidget* previous = fields_[0].edit;
    // setTabOrder links just two widgets at a time, so previous carries the end of the chain from
    // one step to the next and on into the buttons.
    for (std::size_t k = 1; k < kFieldCount; ++k) {
        setTabOrder(previous, fields_[k].edit);
        previous = fields_[k].edit;
    }
    for (QPushButton* button :
         {pasteButton_, checkButton_, showAllButton_, copyButton_, closeButton_}) {
        setTabOrder(previous, button);
        previous = button;
    }

    // The right value of the field with the focus (Ctrl+Shift+R), as the
    // field's own button shows it with the mouse.
    auto* showRight = new QAction(ToQString(text::kCheckWorkingShowRight), this);
    showRight->setObjectName(QStringLiteral("ShowRightAction"));
    showRight->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    addAction(showRight);
    connect(showRight, &QAction::triggered, this, [this] {
        // With the focus outside the fields, for instance on a button, FocusedField is empty and
        // the shortcut does nothing.
        if (const std::optional<std::size_t> field = FocusedField()) ShowRight(*field);
    });

    connect(pasteButton_, &QPushButton::clicked, this, &CheckWorkingDialog::PasteClick);
    connect(checkButton_, &QPushButton::clicked, this, &CheckWorkingDialog::CheckClick);
    connect(showAllButton_, &QPushButton::clicked, this, &CheckWorkingDialog::ShowAllRightClick);
    connect(copyButton_, &QPushButton::clicked, this, &CheckWorkingDialog::CopyClick);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

// Lays out the grid: headers in row 0, one row per column pair below them, and the determinant in
// row 7. Column 0 holds the row labels, so the fields start at column 1. The grid is appended to
// the dialog's layout at the end, which puts it below the text of the rows and above the notices
// added after this call.
void CheckWorkingDialog::CreateTable() {
    auto* table = new QGridLayout;
    table->setHorizontalSpacing(8);
    const char* const headers[] = {text::kCheckWorkingColumns,         text::kCheckWorkingMinor,
                                   text::kCheckWorkingComplementMinor, text::kCheckWorkingSign,
                                   text::kCheckWorkingComplement,      text::kCheckWorkingProduct};
    for (int column = 0; column < 6; ++column) {
        auto* header = new QLabel(ToQString(headers[column]), this);
        QFont bold = header->font();
        bold.setBold(true);
        header->setFont(bold);
        table->addWidget(header, 0, column);
    }
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        Field& field = fields_[k];
        field.edit = new QLineEdit(this);
        field.edit->setObjectName(FieldObjectName(k));
        field.edit->setMinimumWidth(110);
        // Sends the field's keys through eventFilter first, which handles Enter, Tab and a paste
        // of several lines before the line edit sees them.
        field.edit->installEventFilter(this);
        field.mark = new QLabel(this);
        field.mark->setObjectName(QStringLiteral("Mark") + FieldObjectName(k));
        field.mark->setWordWrap(true);
        field.mark->setTextFormat(Qt::PlainText);
        // A fixed width, so that a long reason wraps and its row grows.
        field.mark->setFixedWidth(200);
        field.mark->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        field.showRight = new QToolButton(this);
        field.showRight->setObjectName(QStringLiteral("ShowRight") + FieldObjectName(k));
        field.showRight->setText(QStringLiteral("?"));
        field.showRight->setToolTip(ToQString(text::kCheckWorkingShowRight));
        // Out of the Tab chain, which holds the fields alone; the keys
        // Ctrl+Shift+R do the same for the field with the focus.
        field.showRight->setFocusPolicy(Qt::NoFocus);
        // There is no right value to show before a solution is set; ClearMarks, called by
        // SetSteps, enables the button.
        field.showRight->setEnabled(false);
        // k is captured by value, as the loop variable is gone by the time of the click.
        connect(field.showRight, &QToolButton::clicked, this, [this, k] { ShowRight(k); });
        connect(field.edit, &QLineEdit::textEdited, this, [this, k] { FieldEdited(k); });

        auto* cell = new QVBoxLayout;
        auto* line = new QHBoxLayout;
        line->addWidget(field.edit, 1);
        line->addWidget(field.showRight);
        cell->addLayout(line);
        cell->addWidget(field.mark);
        cell->addStretch();
        // With five parts to a pair, field 7 lands in row 7 / 5 + 1 = 2 and column 7 % 5 + 1 = 3.
        // The determinant stands apart in row 7, column 1, beside its label.
        const int row = k == kDelta ? 7 : static_cast<int>(k / engine::kWorkingFields) + 1;
        const int column = k == kDelta ? 1 : static_cast<int>(k % engine::kWorkingFields) + 1;
        table->addLayout(cell, row, column);
    }
    for (std::size_t p = 0; p < engine::kWorkingPairs; ++p) {
        const engine::ColumnPair columns = engine::WorkingPairColumns(p);
        auto* label =
            new QLabel(QString::number(columns.first) + u' ' + ToQString(text::kSolutionAnd) +
                           u' ' + QString::number(columns.second),
                       this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        table->addWidget(label, static_cast<int>(p) + 1, 0);
    }
    auto* delta = new QLabel(ToQString(text::kCheckWorkingDeterminant), this);
    delta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    table->addWidget(delta, 7, 0);
    // The cast relies on the constructor having installed a QVBoxLayout on the dialog before
    // calling this.
    static_cast<QVBoxLayout*>(layout())->addLayout(table);
}

// Takes a new solution, renames the fields for its rows and clears the marks and shown values that
// belonged to the old one. The texts in the fields are left as they are, so they can be checked
// against the new steps.
void CheckWorkingDialog::SetSteps(engine::Solution steps) {
    // Both row numbers are read before steps is moved into steps_, and are used for the names
    // afterwards.
    const engine::RowNumber first = steps.firstRow;
    const engine::RowNumber second = steps.secondRow;
    steps_ = std::move(steps);
    rows_->setText(ToQString(text::kCheckWorkingRows).arg(first).arg(second));
    const char* const roles[engine::kWorkingFields] = {
        text::kCheckWorkingMinorName, text::kCheckWorkingComplementMinorName,
        text::kCheckWorkingSignName, text::kCheckWorkingComplementName,
        text::kCheckWorkingProductName};
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        Field& field = fields_[k];
        if (k == kDelta) {
            field.name = ToQString(text::kCheckWorkingDeterminantName);
        } else {
            const auto role = static_cast<WorkingField>(k % engine::kWorkingFields);
            // The names hold the numbers of the two rows, so they cannot be set once in
            // CreateTable and are rebuilt for each solution.
            field.name = ToQString(roles[k % engine::kWorkingFields])
                             .arg(ToQString(engine::WorkingFieldName(
                                 first, second, k / engine::kWorkingFields, role)));
        }
        if (field.edit->accessibleName() != field.name) field.edit->setAccessibleName(field.name);
        const QString showName = ToQString(text::kCheckWorkingShowRightName).arg(field.name);
        if (field.showRight->accessibleName() != showName)
            field.showRight->setAccessibleName(showName);
    }
    // Comes after steps_ and the names are set, because ClearMarks enables the show buttons by
    // steps_ and ShowMark puts field.name into what is read aloud.
    ClearMarks();
    pasteNotice_->hide();
}

// Gives the fields their own keys. Enter and Tab go to the next field, Shift+Tab goes back, Enter
// on the last one checks, and a paste of several lines is spread over the table. Returning true
// keeps the key from the line edit and the dialog; whatever is not handled goes on to QDialog.
bool CheckWorkingDialog::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Finds the field the event belongs to. A line edit that is not in the table would leave index
    // at kFieldCount, which the range tests below turn away.
    std::size_t index = 0;
    while (index < kFieldCount && fields_[index].edit != edit) ++index;
    if (key->matches(QKeySequence::Paste)) {
        // A solution of several lines fills the table; one line is the
        // field's own paste.
        const QString clipboard = QGuiApplication::clipboard()->text();
        if (!clipboard.contains(u'\n') && !clipboard.contains(u'\r'))
            return QDialog::eventFilter(watched, event);
        // Qt sends ShortcutOverride ahead of the key press. Accepting it claims the keys for the
        // field, so that they arrive as a KeyPress and not as a shortcut of the window; the table
        // is filled on that second event, and so just once.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        PasteWrittenSolution(clipboard);
        return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    // Enter on the numeric keypad carries KeypadModifier. It is masked out so that this key counts
    // as unmodified, like Return.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                       modifiers == Qt::NoModifier;
    const bool tab = key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier;
    // Shift+Tab usually arrives as Key_Backtab, but may also come as Key_Tab with Shift held, so
    // both forms are taken.
    const bool backtab = key->key() == Qt::Key_Backtab ||
                         (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier);
    if (enter && index + 1 == kFieldCount) {
        // Enter on Δ, the last field, checks.
        CheckClick();
        return true;
    }
    // Tab on the last field is not caught here and goes on to Qt, which follows the Tab chain to
    // the first button.
    if ((enter || tab) && index + 1 < kFieldCount) {
        MoveToField(index + 1);
        return true;
    }
    // Shift+Tab on field 0 falls through as well, so the focus can leave the table backwards.
    if (backtab && index > 0 && index < kFieldCount) {
        MoveToField(index - 1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CheckWorkingDialog::MoveToField(std::size_t index) {
    // The field takes the focus first and selects its text after, as Tab
    // would have it select: Qt's own Tab selects it as the focus comes, and
    // the caret's event then reaches a screen reader before the focus's,
    // which Orca takes for a silent move and does not speak.
    QLineEdit* next = fields_[index].edit;
    next->setFocus(Qt::OtherFocusReason);
    // A zero timer runs once control is back in the event loop, after the focus change. Passing
    // next as the context cancels the call if the field is destroyed in the meantime.
    QTimer::singleShot(0, next, [next] { next->selectAll(); });
}

void CheckWorkingDialog::PasteClick() {
    PasteWrittenSolution(QGuiApplication::clipboard()->text());
}

// Reads a whole written solution and puts the parts it finds into their fields, then says how many
// lines were read and quotes those that were not. Both the button and the multi-line paste in
// eventFilter end here. It does not check anything: the student still has to ask for that.
void CheckWorkingDialog::PasteWrittenSolution(const QString& text) {
    if (!steps_) return;
    const engine::SolutionWords words = SolutionCommands::Words();
    // The reader gets the row numbers and the separator of the current solution, so the text is
    // read as working on those same rows.
    const engine::WrittenSolutionReading reading =
        engine::ReadWrittenSolution(ToUtf8(text), steps_->firstRow, steps_->secondRow,
                                    steps_->separator, {words.theorem, words.check, words.rounded});
    const engine::WrittenWorking& working = reading.working;
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        const std::string& value =
            k == kDelta
                ? working.determinant
                : working.pairs[k / engine::kWorkingFields].fields[k % engine::kWorkingFields];
        // A part that the pasted text does not give leaves the field as it was, so a partial
        // solution can be pasted without losing what is already typed.
        if (value.empty()) continue;
        // Written as typing would, so that the field's undo takes it back.
        QLineEdit* edit = fields_[k].edit;
        edit->selectAll();
        edit->insert(ToQString(value));
        // The new text makes the old mark void. Repeating the call for one field does no harm,
        // since it moves the same right value across again.
        FieldEdited(k);
    }
    QStringList notice;
    if (reading.readLines == 0) {
        notice << ToQString(text::kCheckWorkingPasteNothing);
    } else {
        notice << ToQString(text::kCheckWorkingPasteRead).arg(reading.readLines);
    }
    // Unread lines are quoted one by one: two lines a and b appear as «a», «b».
    if (!reading.unreadLines.empty()) {
        QStringList lines;
        for (const std::string& line : reading.unreadLines) lines << u'«' + ToQString(line) + u'»';
        notice << ToQString(text::kCheckWorkingPasteUnread).arg(lines.join(QStringLiteral(", ")));
    }
    pasteNotice_->setText(notice.join(u' '));
    pasteNotice_->setAccessibleName(pasteNotice_->text());
    pasteNotice_->show();
}

// Collects the texts exactly as they stand in the fields, without trimming or parsing; an empty
// field gives an empty string. This is the reverse of the index mapping used when pasting.
engine::WrittenWorking CheckWorkingDialog::Written() const {
    engine::WrittenWorking written;
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        std::string text = ToUtf8(fields_[k].edit->text());
        if (k == kDelta) {
            written.determinant = std::move(text);
        } else {
            written.pairs[k / engine::kWorkingFields].fields[k % engine::kWorkingFields] =
                std::move(text);
        }
    }
    return written;
}

// Points into check_, or is null before a check. The pointer must not be kept past a reset or a
// new check, which replace what it refers to.
const engine::FieldCheck* CheckWorkingDialog::CheckOf(std::size_t index) const {
    if (!check_) return nullptr;
    if (index == kDelta) return &check_->determinant;
    return &check_->pairs[index / engine::kWorkingFields][index % engine::kWorkingFields];
}

// Checks the working as it stands now and replaces the earlier verdict as a whole. check_ has to
// be assigned before the redraw, since ShowMark and ShowSummary read it. Right values already on
// view stay there, because rightShown is not touched.
void CheckWorkingDialog::CheckClick() {
    if (!steps_) return;
    check_ = engine::CheckWorking(*steps_, Written());
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        fields_[k].showRight->setEnabled(true);
        ShowMark(k);
    }
    ShowSummary();
    // The student goes on from the first slip.
    if (check_->firstSlip) {
        const WorkingField field = check_->firstSlip->field;
        // Turns the slip's place back into a field index: with five parts to a pair, pair 2 and
        // part 3 give 2 * 5 + 3 = 13. A slip without a pair is in the determinant.
        const std::size_t index = check_->firstSlip->pair
                                      ? *check_->firstSlip->pair * engine::kWorkingFields +
                                            static_cast<std::size_t>(field)
                                      : kDelta;
        fields_[index].edit->setFocus(Qt::OtherFocusReason);
    }
}

// Redraws one field's mark from check_ and rightShown, which are independent: either, both or
// neither may give a line. Two versions are built side by side, shown with the mark's sign for the
// eye and read in words for a screen reader.
void CheckWorkingDialog::ShowMark(std::size_t index) {
    Field& field = fields_[index];
    const engine::FieldCheck* check = CheckOf(index);
    QStringList shown;
    QStringList read;
    if (check != nullptr && check->mark != engine::Mark::kNotWritten) {
        shown << ToQString(engine::MarkSign(check->mark)) + u' ' + ToQString(check->reason);
        read << MarkWords(*check);
    }
    if (field.rightShown && steps_) {
        // Before the first check the right value comes from checking an empty working. That result
        // is used here and not stored in check_, so asking for a value does not put marks on the
        // fields.
        const engine::WorkingCheck fresh =
            check_ ? *check_ : engine::CheckWorking(*steps_, engine::WrittenWorking{});
        const engine::FieldCheck& exact =
            index == kDelta
                ? fresh.determinant
                : fresh.pairs[index / engine::kWorkingFields][index % engine::kWorkingFields];
        // The ASCII hyphen becomes a true minus sign for display, so "-5" is shown as "−5".
        const QString right = ToQString(text::kCheckWorkingRightValue)
                                  .arg(ToQString(exact.rightValue).replace(u'-', QChar(0x2212)));
        shown << right;
        read << Capitalised(right);
    }
    field.mark->setText(shown.join(u'\n'));
    // The grid gives a wrapped label the height of one line unless told.
    field.mark->setMinimumHeight(shown.isEmpty() ? 0
                                                 : field.mark->heightForWidth(field.mark->width()));
    QPalette palette = field.mark->palette();
    palette.setColor(QPalette::WindowText, check != nullptr
                                               ? QColor(ToQString(engine::MarkColour(check->mark)))
                                               : palette.color(QPalette::WindowText));
    field.mark->setPalette(palette);
    // Told to a screen reader only when they change: each change is an event
    // it handles.
    const QString description = read.join(QStringLiteral("; "));
    if (field.edit->accessibleDescription() != description)
        field.edit->setAccessibleDescription(description);
    // The label is named with its field, so that it makes sense when a screen reader reaches it on
    // its own. Without a description the name is empty too.
    const QString markName =
        description.isEmpty() ? QString() : field.name + QStringLiteral(": ") + description;
    if (field.mark->accessibleName() != markName) field.mark->setAccessibleName(markName);
}

// Picks one sentence for the whole check, in this order: nothing written, a first slip, fields
// that could not be read as numbers, and otherwise all right. Fields left empty do not stand in
// the way of the last one, as long as something is written.
void CheckWorkingDialog::ShowSummary() {
    if (!check_) {
        summary_->hide();
        return;
    }
    // CheckOf cannot return null from here on, since check_ was tested above; this is why its
    // result is used without a test.
    bool written = false;
    for (std::size_t k = 0; k < kFieldCount; ++k)
        written = written || CheckOf(k)->mark != engine::Mark::kNotWritten;
    QString words;
    if (!written) {
        words = ToQString(text::kCheckWorkingNothingWritten);
    } else if (check_->firstSlip) {
        const std::size_t index = check_->firstSlip->pair
                                      ? *check_->firstSlip->pair * engine::kWorkingFields +
                                            static_cast<std::size_t>(check_->firstSlip->field)
                                      : kDelta;
        const engine::FieldCheck* first = CheckOf(index);
        // The reason without its "первая ошибка: ", which the sentence says.
        QString reason = ToQString(first->reason);
        // Takes the part of the pattern before its "%1": a pattern "abc: %1" gives "abc: ". It is
        // cut off only where the reason really begins with it, so a reason in another form is kept
        // whole.
        const QString prefix =
            ToQString(engine::working_words::kFirstSlip).section(QStringLiteral("%1"), 0, 0);
        if (reason.startsWith(prefix)) reason.remove(0, prefix.size());
        words = ToQString(text::kCheckWorkingFirstSlip).arg(fields_[index].name, reason);
    } else {
        // No slip does not yet mean that everything was checked: a text that is no number is
        // listed by its field's name.
        QStringList unread;
        for (std::size_t k = 0; k < kFieldCount; ++k)
            if (CheckOf(k)->mark == engine::Mark::kNoNumber) unread << fields_[k].name;
        words =
            unread.isEmpty()
                ? ToQString(text::kCheckWorkingAllRight)
                : ToQString(text::kCheckWorkingNotChecked).arg(unread.join(QStringLiteral(", ")));
    }
    summary_->setText(words);
    summary_->setAccessibleName(words);
    summary_->show();
}

void CheckWorkingDialog::ClearMarks() {
    // Reset before the loop, because ShowMark would otherwise draw the old marks again and
    // ShowSummary would keep the old sentence.
    check_.reset();
    for (std::size_t k = 0; k < kFieldCount; ++k) {
        fields_[k].rightShown = false;
        fields_[k].showRight->setEnabled(steps_.has_value());
        ShowMark(k);
    }
    ShowSummary();
}

void CheckWorkingDialog::FieldEdited(std::size_t index) {
    // The field's mark was for its old text.
    if (!check_) return;
    const engine::FieldCheck* check = CheckOf(index);
    if (check == nullptr) return;
    engine::FieldCheck& stale =
        index == kDelta
            ? check_->determinant
            : check_->pairs[index / engine::kWorkingFields][index % engine::kWorkingFields];
    // The right value depends on the solution and not on what was typed, so it outlives the mark.
    // ShowMark takes it from check_ once a check exists, and would show an empty value if it were
    // lost here.
    std::string right = std::move(stale.rightValue);
    stale = engine::FieldCheck();
    stale.rightValue = std::move(right);
    ShowMark(index);
}

// Puts the right value on view, where it stays through later edits and checks until ClearMarks
// takes it off. Copying then reports it through Shown.
void CheckWorkingDialog::ShowRight(std::size_t index) {
    if (!steps_ || index >= kFieldCount) return;
    fields_[index].rightShown = true;
    ShowMark(index);
}

void CheckWorkingDialog::ShowAllRightClick() {
    // Before a check, each of these calls runs the engine on an empty working in ShowMark;
    // afterwards they read the stored result.
    for (std::size_t k = 0; k < kFieldCount; ++k) ShowRight(k);
}

engine::ShownRightValues CheckWorkingDialog::Shown() const {
    engine::ShownRightValues shown;
    // Stops short of kDelta, which has no place in pairs and is copied on its own below.
    for (std::size_t k = 0; k < kDelta; ++k)
        shown.pairs[k / engine::kWorkingFields][k % engine::kWorkingFields] = fields_[k].rightShown;
    shown.determinant = fields_[kDelta].rightShown;
    return shown;
}

// Puts the checked working on the clipboard as plain text and as HTML, so that the program it is
// pasted into can take the form it supports.
void CheckWorkingDialog::CopyClick() {
    if (!steps_) return;
    // Makes sure that check_ holds a value before it is dereferenced below. As steps_ is known to
    // be set, CheckClick always fills it; it also shows the marks and may move the focus to the
    // first slip.
    if (!check_) CheckClick();
    const engine::WrittenWorking written = Written();
    auto* copied = new QMimeData;
    copied->setText(ToQString(engine::CheckedWorkingText(*check_, written, Shown())));
    copied->setHtml(ToQString(engine::CheckedWorkingHtml(*check_, written, Shown())));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(copied);
}

// The show buttons take no focus, so clicking one does not change the answer. It is empty when the
// focus is on a button or outside the dialog.
std::optional<std::size_t> CheckWorkingDialog::FocusedField() const {
    for (std::size_t k = 0; k < kFieldCount; ++k)
        if (fields_[k].edit->hasFocus()) return k;
    return std::nullopt;
}

}  // namespace ui
