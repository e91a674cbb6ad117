#pragma once

// A window under test: the real application object and main window on the
// offscreen platform (unless QT_QPA_PLATFORM says otherwise), driven with
// mouse clicks and key presses. A modal box left open fails the test instead
// of hanging it.

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "ui/Unit1.h"

namespace window_test {

// How long a test waits for the window to reach a state (the focus moving, a
// popup or a dialog opening): a hang detector, not a timing, so far past
// anything a busy machine or a sanitizer build makes it take.
inline constexpr int kSettleMs = 60'000;

// What a modal message box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
};

SeenBox Inspect(QWidget* modal);

// Types `text` key by key into whatever has the focus, any character included.
void TypeText(const QString& text);

// Runs `checks`, a helper's QtTest checks, and says whether all of them held.
// A failed QCOMPARE or QVERIFY returns only from the function it is in, so a
// helper that checks returns this, [[nodiscard]], and its caller writes
// QVERIFY(Helper(...)): a failure in the helper then ends the test as well.
template <typename Checks>
[[nodiscard]] bool Holds(Checks&& checks) {
    checks();
    return !QTest::currentTestFailed();
}

// The child of `parent` of type T named `name`. A missing one ends the test
// program with the name it looked for: no test can go on without it.
template <typename T>
T& Child(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("%s has no %s named %s", qPrintable(parent.objectName()),
               T::staticMetaObject.className(), qPrintable(name));
    }
    return *child;
}

class WindowTest : public QObject {
    Q_OBJECT

public:
    explicit WindowTest(app::Application& application) : application_(application) {}

protected slots:
    // A fresh, shown and active window for every test.
    void init();
    void cleanup();

protected:
    ui::TForm1& Form() { return *form_; }
    app::Application& Application() { return application_; }

    // The window's part of type T named `name` (its design name).
    template <typename T>
    T& Child(const QString& name) const {
        return window_test::Child<T>(*form_, name);
    }

    // The parts the tests use most, by what they are for (each line names
    // the part it finds).
    ui::MatrixGrid& Grid() const { return Child<ui::MatrixGrid>(QStringLiteral("ShMatriza")); }
    QPlainTextEdit& MinorsPane() const { return Child<QPlainTextEdit>(QStringLiteral("Memo1")); }
    QPlainTextEdit& ComplementsPane() const {
        return Child<QPlainTextEdit>(QStringLiteral("Memo2"));
    }
    QPlainTextEdit& AnswerPane() const { return Child<QPlainTextEdit>(QStringLiteral("Memo3")); }
    QPushButton& ComputeButton() const { return Child<QPushButton>(QStringLiteral("Button1")); }
    QPushButton& ClearButton() const { return Child<QPushButton>(QStringLiteral("Button2")); }
    QPushButton& RandomFillButton() const { return Child<QPushButton>(QStringLiteral("BitBtn1")); }
    QLineEdit& OrderField() const { return Child<QLineEdit>(QStringLiteral("KStrok")); }
    QWidget& ClientArea() const { return Child<QWidget>(QStringLiteral("ClientArea")); }
    QWidget& Panel() const { return Child<QWidget>(QStringLiteral("Panel1")); }
    ui::NoticeLine& PasteNotice() const {
        return Child<ui::NoticeLine>(QStringLiteral("PasteNote"));
    }
    ui::NoticeLine& AnswerNotice() const {
        return Child<ui::NoticeLine>(QStringLiteral("AnswerNote"));
    }
    QAction& UndoAction() const { return Child<QAction>(QStringLiteral("UndoAction")); }
    QAction& RedoAction() const { return Child<QAction>(QStringLiteral("RedoAction")); }
    ui::FontDialog& SharedFontDialog() const {
        return Child<ui::FontDialog>(QStringLiteral("FontDialog1"));
    }
    // The menu.
    QMenuBar& MenuBar() const { return Child<QMenuBar>(QStringLiteral("MainMenu1")); }
    QAction& ExitItem() const { return Child<QAction>(QStringLiteral("N1")); }
    QMenu& SettingsMenu() const { return Child<QMenu>(QStringLiteral("N5")); }
    QAction& MinorsFontItem() const { return Child<QAction>(QStringLiteral("N6")); }
    QAction& ComplementsFontItem() const { return Child<QAction>(QStringLiteral("N7")); }
    QAction& MatrixFontItem() const { return Child<QAction>(QStringLiteral("N8")); }
    QAction& AnswerFontItem() const { return Child<QAction>(QStringLiteral("N9")); }
    QMenu& HelpMenu() const { return Child<QMenu>(QStringLiteral("N2")); }
    QAction& AboutItem() const { return Child<QAction>(QStringLiteral("N3")); }
    QAction& HowItWorksItem() const { return Child<QAction>(QStringLiteral("N4")); }

    QRect CellRect(int column, int row) const;
    QString CellText(int column, int row) const;
    // Writes the cell through the grid's model, as the cell editor does on
    // each keystroke, without an editor.
    void SetCellText(int column, int row, const QString& text);
    void ClickCell(int column, int row);
    // Clicks the cell and types `text` key by key; Enter ends the edit
    // unless `finish` is false.
    void TypeIntoCell(int column, int row, const QString& text, bool finish = true);
    void TypeMatrix(const std::array<std::array<std::string, 4>, 4>& rows);
    // Puts `text` on the clipboard, clicks the cell and presses Ctrl+V.
    void PasteAt(int column, int row, const QString& text);
    void Click(QWidget* widget);
    // The "=>" button that chooses `row` (1 to 8).
    QPushButton* RowButton(int row) const;
    // Clicks the "=>" button of `row` (1 to 8).
    void ChooseRow(int row);
    // Chooses rows 1 and 2, then presses "Вычислить".
    void ComputeAlongRowsOneAndTwo();
    // The three panes hold the worked example's texts.
    [[nodiscard]] bool ExpectWorkedExamplePanes();
    // Types the worked example cell by cell, computes along rows 1 and 2 and
    // checks the three panes.
    [[nodiscard]] bool ComputeWorkedExample();

    // A pane's text with the engine's line breaks.
    static std::string PaneText(const QPlainTextEdit* pane);
    // What the screen shows of the window once the repaints asked for are
    // done: its backing store, in device pixels. A part that was not
    // repainted still shows what it showed before.
    QImage Screen() const;
    // The colour `screen`, a picture of the window, shows at a point of the
    // grid's viewport.
    QColor GridPixelOn(const QImage& screen, QPoint inViewport) const;
    // The fill colour of a data cell on the screen, sampled away from its text.
    QColor CellColour(int column, int row) const;
    // Exactly the rows in `chosen` show the highlight on the screen, on every
    // data cell but the current one, which shows the focus.
    [[nodiscard]] bool ExpectHighlight(const QList<int>& chosen) const;

    // Runs `answer` on the next modal window as soon as it is open.
    // Answers wait in the order they were given.
    void AnswerNextModal(std::function<void(QWidget*)> answer);
    void CancelAnswers() { answers_.clear(); }
    // Triggers `action` and gives in `seen` what the message box it opened
    // showed, closing the box with `closingKey`. When no box opened, or the
    // window did not get the focus back, the check fails.
    [[nodiscard]] bool BoxShownBy(const std::function<void()>& action, SeenBox& seen,
                                  Qt::Key closingKey = Qt::Key_Return);
    // The same when a box may or may not open: `seen` is what it showed, if
    // it did.
    [[nodiscard]] bool BoxIfShownBy(const std::function<void()>& action,
                                    std::optional<SeenBox>& seen,
                                    Qt::Key closingKey = Qt::Key_Return);
    // After a modal window closed: waits until the main window has the focus
    // again; the check fails when it does not get it back.
    [[nodiscard]] bool WaitUntilActiveAgain();

private:
    // The fill colour of a data cell in `screen`, a picture of the window.
    QColor CellColourOn(const QImage& screen, int column, int row) const;
    // Answers a modal window that opened with the next answer waiting, or
    // closes it as a stray when no answer waits for it.
    void WatchModals();

    app::Application& application_;
    std::unique_ptr<ui::TForm1> form_;
    QTimer modalWatch_;
    std::deque<std::function<void(QWidget*)>> answers_;
    bool answering_ = false;
    QStringList strayModals_;
};

}  // namespace window_test

// The entry point of a window test program.
#define WINDOW_TEST_MAIN(TestClass)                         \
    int main(int argc, char** argv) {                       \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen");        \
        app::Application application(argc, argv);           \
        TestClass test(application);                        \
        return QTest::qExec(&test, argc, argv);             \
    }
