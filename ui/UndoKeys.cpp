#include "ui/UndoKeys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>

namespace ui {
namespace {

const QKeySequence kControlY(Qt::CTRL | Qt::Key_Y);

// Takes the redo keys that the editor's standard redo lacks: it claims them
// before the window's shortcuts see them and redoes in the editor.
class RedoKeyFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Y is the one key RedoKeys() may add; the standard ones are
        // the editor's own already.
        if (QKeySequence(key->keyCombination()) != kControlY || key->matches(QKeySequence::Redo)) {
            return false;
        }
        if (!HasUndoOfItsOwn(watched)) return false;
        if (event->type() == QEvent::KeyPress) {
            if (auto* line = qobject_cast<QLineEdit*>(watched)) line->redo();
            if (auto* text = qobject_cast<QPlainTextEdit*>(watched)) text->redo();
        }
        event->accept();
        return true;
    }
};

}  // namespace

bool HasUndoOfItsOwn(const QObject* object) {
    if (const auto* line = qobject_cast<const QLineEdit*>(object)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(object)) return !text->isReadOnly();
    return false;
}

QList<QKeySequence> UndoKeys() { return QKeySequence::keyBindings(QKeySequence::Undo); }

QList<QKeySequence> RedoKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!keys.contains(kControlY)) keys.append(kControlY);
    return keys;
}

void KeepRedoKeysInEditor(QWidget& editor) {
    editor.installEventFilter(new RedoKeyFilter(&editor));
}

}  // namespace ui
