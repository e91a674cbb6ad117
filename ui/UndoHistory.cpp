#include "ui/UndoHistory.h"

#include <QAction>
#include <QApplication>
#include <QUndoCommand>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "ui/UndoKeys.h"

namespace ui {
namespace {

// Keystrokes of one cell edit carry this id, so that the stack offers them to
// each other for merging.
constexpr int kCellEditId = 1;

// One step: the change it made, kept once and shared with the copies made
// when the history is rebuilt. The command runs when it is made, so the
// stack's first redo, at the push, finds the step done already.
class StepCommand final : public QUndoCommand {
public:
    // `editSession` is the cell edit the step belongs to, or -1 for a command.
    StepCommand(engine::Worksheet& worksheet, std::shared_ptr<engine::WorksheetChange> change,
                int editSession)
        : worksheet_(worksheet), change_(std::move(change)), editSession_(editSession) {}

    int id() const override { return editSession_ < 0 ? -1 : kCellEditId; }

    bool mergeWith(const QUndoCommand* other) override {
        const auto& next = static_cast<const StepCommand&>(*other);
        if (next.editSession_ != editSession_) return false;
        change_->Extend(*next.change_);
        // Typed back to where it started: the stack drops the step.
        setObsolete(change_->Empty());
        return true;
    }

    void undo() override { Apply(&engine::WorksheetChange::Undo); }

    void redo() override {
        if (done_) {
            done_ = false;
            return;
        }
        Apply(&engine::WorksheetChange::Redo);
    }

    std::size_t Bytes() const noexcept { return change_->Bytes(); }

    // A command for a rebuilt history, done like this one.
    std::unique_ptr<StepCommand> Copy() const {
        return std::make_unique<StepCommand>(worksheet_, change_, editSession_);
    }

private:
    void Apply(void (engine::WorksheetChange::*step)(engine::WorksheetState&) const) {
        engine::WorksheetState state = worksheet_.State();
        ((*change_).*step)(state);
        worksheet_.Restore(state);
    }

    engine::Worksheet& worksheet_;
    std::shared_ptr<engine::WorksheetChange> change_;
    int editSession_;
    bool done_ = true;
};

const StepCommand& Step(const QUndoStack& stack, int index) {
    return static_cast<const StepCommand&>(*stack.command(index));
}

}  // namespace

UndoHistory::UndoHistory(engine::Worksheet& worksheet, QObject* parent)
    : QObject(parent), worksheet_(worksheet) {
    stack_.setUndoLimit(kStepLimit);
}

UndoHistory::~UndoHistory() = default;

void UndoHistory::DriveActions(QAction& undo, QAction& redo) {
    const auto update = [this, &undo, &redo] {
        const bool editorsOwn = HasUndoOfItsOwn(QApplication::focusWidget());
        undo.setEnabled(stack_.canUndo() && !editorsOwn);
        redo.setEnabled(stack_.canRedo() && !editorsOwn);
    };
    connect(&stack_, &QUndoStack::canUndoChanged, this, update);
    connect(&stack_, &QUndoStack::canRedoChanged, this, update);
    connect(qApp, &QApplication::focusChanged, this, update);
    update();
}

std::size_t UndoHistory::Bytes() const {
    std::size_t bytes = 0;
    for (int index = 0; index < stack_.count(); ++index) bytes += Step(stack_, index).Bytes();
    return bytes;
}

void UndoHistory::Record(const std::function<void()>& command) {
    EndCellEdit();
    const engine::WorksheetState before = worksheet_.State();
    applying_ = true;
    command();
    applying_ = false;
    Push(engine::WorksheetChange(before, worksheet_.State()), -1);
    RereadEditedCell();
}

void UndoHistory::EndCellEdit() { ++editSession_; }

void UndoHistory::CellEditorOpened(int column, int row) {
    editorOpen_ = true;
    editColumn_ = column;
    editRow_ = row;
    editText_ = worksheet_.Cell(column, row);
}

void UndoHistory::CellEdited(int column, int row) {
    // Putting a step back writes into an open editor's cell; that is no keystroke.
    if (applying_ || !editorOpen_ || column != editColumn_ || row != editRow_) return;
    std::string before = std::exchange(editText_, worksheet_.Cell(column, row));
    Push(engine::WorksheetChange::OfCell(column, row, std::move(before), editText_), editSession_);
}

void UndoHistory::CellEditorClosing() {
    ++editSession_;
    editorOpen_ = false;
}

void UndoHistory::Undo() {
    EndCellEdit();
    if (!stack_.canUndo()) return;
    applying_ = true;
    stack_.undo();
    applying_ = false;
    RereadEditedCell();
}

void UndoHistory::Redo() {
    EndCellEdit();
    if (!stack_.canRedo()) return;
    applying_ = true;
    stack_.redo();
    applying_ = false;
    RereadEditedCell();
}

void UndoHistory::Clear() { stack_.clear(); }

void UndoHistory::Push(engine::WorksheetChange change, int editSession) {
    if (change.Empty()) return;
    stack_.push(new StepCommand(
        worksheet_, std::make_shared<engine::WorksheetChange>(std::move(change)), editSession));
    DropOldestBeyondByteLimit();
}

void UndoHistory::DropOldestBeyondByteLimit() {
    std::size_t bytes = Bytes();
    if (bytes <= kByteLimit || stack_.count() <= 1) return;
    // QUndoStack drops its oldest steps only by their number (setUndoLimit,
    // which it takes only while empty) and has no call to drop one by other
    // measures. So the history is built again: emptied, and the steps that
    // stay pushed anew as copies sharing their changes. This runs right after
    // a push, when there is nothing to redo, so every step kept is done and
    // the copies are pushed as done.
    int oldestKept = 0;
    while (bytes > kByteLimit && oldestKept < stack_.count() - 1) {
        bytes -= Step(stack_, oldestKept).Bytes();
        ++oldestKept;
    }
    std::vector<std::unique_ptr<StepCommand>> kept;
    for (int index = oldestKept; index < stack_.count(); ++index) {
        kept.push_back(Step(stack_, index).Copy());
    }
    stack_.clear();
    for (std::unique_ptr<StepCommand>& step : kept) stack_.push(step.release());
}

void UndoHistory::RereadEditedCell() {
    if (editorOpen_) editText_ = worksheet_.Cell(editColumn_, editRow_);
}

}  // namespace ui
