#include "WindowTest.h"

#include "WorkedExample.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScreen>

#include "ui/Colours.h"
#include "ui/QtInternals.h"

namespace window_test {
namespace {

// A Wayland compositor without a seat (weston's headless one, for the tests)
// activates no window: there a window is ready once it is exposed, and a
// dialog has given the window back once it has closed.
bool WithoutActivation() { return QGuiApplication::platformName().startsWith(u"wayland"); }

}  // namespace

SeenBox Inspect(QWidget* modal) {
    SeenBox seen;
    seen.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        if (QLabel* const label = ui::qt_internals::MessageBoxLabel(*box)) {
            seen.format = label->textFormat();
        }
    }
    return seen;
}

void WindowTest::init() {
    form_ = std::make_unique<ui::TForm1>(application_);
    form_->show();
    if (WithoutActivation()) {
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    } else {
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    strayModals_.clear();
    answers_.clear();
    modalWatch_.setInterval(10);
    connect(&modalWatch_, &QTimer::timeout, this, &WindowTest::WatchModals, Qt::UniqueConnection);
    modalWatch_.start();
}

void WindowTest::cleanup() {
    modalWatch_.stop();
    form_.reset();
    QVERIFY2(strayModals_.isEmpty(),
             qPrintable(QStringLiteral("modal windows left open: ") + strayModals_.join(u", ")));
}

void WindowTest::WatchModals() {
    // An answer under way owns its modal window until it returns.
    if (answering_) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (answers_.empty()) {
        // Nobody will answer it: the test gives every answer before the call
        // that opens the window, and is held in that call until it closes. It
        // is closed, so that the test goes on and fails.
        strayModals_ << modal->windowTitle() + ": " + Inspect(modal).text;
        modal->close();
        return;
    }
    const std::function<void(QWidget*)> answer = std::move(answers_.front());
    answers_.pop_front();
    const QScopedValueRollback<bool> answering(answering_, true);
    answer(modal);
}

QRect WindowTest::CellRect(int column, int row) const {
    const ui::MatrixGrid& grid = Grid();
    return grid.visualRect(grid.IndexOf({column, row}));
}

QString WindowTest::CellText(int column, int row) const { return Grid().CellText({column, row}); }

void WindowTest::SetCellText(int column, int row, const QString& text) {
    Grid().model()->setData(Grid().IndexOf({column, row}), text, Qt::EditRole);
}

void WindowTest::ClickCell(int column, int row) {
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellRect(column, row).center());
}

void TypeText(const QString& text) {
    for (qsizetype k = 0; k < text.size(); ++k) {
        // A character outside the BMP is one key press with both halves.
        const qsizetype length = text[k].isHighSurrogate() && k + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(k, length);
        k += length - 1;
        // The focus moves as typing opens the cell editor, so look it up each time.
        QWidget* target = QApplication::focusWidget();
        if (character.size() == 1 && character[0].unicode() < 0x80) {
            QTest::keyClicks(target, character);
        } else {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
    }
}

void WindowTest::TypeIntoCell(int column, int row, const QString& text, bool finish) {
    ClickCell(column, row);
    // The first key opens the cell editor; the rest go to the editor.
    TypeText(text);
    if (finish) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Enter closes the editor by a queued call, which deletes it later:
        // run both now, before a modal box takes the focus from the editor.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void WindowTest::TypeMatrix(const std::array<std::array<std::string, 4>, 4>& rows) {
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            TypeIntoCell(column, row, QString::fromStdString(rows[row - 1][column - 1]));
        }
    }
}

void WindowTest::PasteAt(int column, int row, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    ClickCell(column, row);
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
}

void WindowTest::Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

QPushButton* WindowTest::RowButton(int row) const {
    // The design names run out of order at the bottom.
    static const char* const names[] = {"Button3", "Button4", "Button5",  "Button6",
                                        "Button7", "Button8", "Button10", "Button9"};
    if (row < 1 || row > 8) qFatal("no row button for row %d", row);
    return &Child<QPushButton>(QString::fromLatin1(names[row - 1]));
}

void WindowTest::ChooseRow(int row) { Click(RowButton(row)); }

void WindowTest::ComputeAlongRowsOneAndTwo() {
    ChooseRow(1);
    ChooseRow(2);
    Click(&ComputeButton());
}

bool WindowTest::ComputeWorkedExample() {
    TypeMatrix(worked_example::Matrix());
    ComputeAlongRowsOneAndTwo();
    return ExpectWorkedExamplePanes();
}

bool WindowTest::ExpectWorkedExamplePanes() {
    return Holds([this] {
        QCOMPARE(PaneText(&MinorsPane()), worked_example::kMinors);
        QCOMPARE(PaneText(&ComplementsPane()), worked_example::kComplements);
        QCOMPARE(PaneText(&AnswerPane()), worked_example::kAnswer);
    });
}

std::string WindowTest::PaneText(const QPlainTextEdit* pane) {
    return pane->toPlainText().replace(u'\n', QStringLiteral("\r\n")).toStdString();
}

QImage WindowTest::Screen() const {
    QCoreApplication::processEvents();
    return form_->screen()->grabWindow(form_->winId()).toImage();
}

QColor WindowTest::GridPixelOn(const QImage& screen, QPoint inViewport) const {
    const QPoint inWindow = Grid().viewport()->mapTo(form_.get(), inViewport);
    return screen.pixelColor((QPointF(inWindow) * form_->devicePixelRatio()).toPoint());
}

QColor WindowTest::CellColourOn(const QImage& screen, int column, int row) const {
    const QRect cell = CellRect(column, row);
    return GridPixelOn(screen, QPoint(cell.right() - 4, cell.bottom() - 4));
}

QColor WindowTest::CellColour(int column, int row) const {
    return CellColourOn(Screen(), column, row);
}

bool WindowTest::ExpectHighlight(const QList<int>& chosen) const {
    const QImage screen = Screen();
    return Holds([&] {
        for (int row = 1; row <= 4; ++row) {
            for (int column = 1; column <= 4; ++column) {
                if (Grid().CurrentCell() == ui::GridCell{column, row}) {
                    continue;
                }
                const QColor expected =
                    chosen.contains(row) ? ui::kChosenRowColour : ui::kCellColour;
                QVERIFY2(CellColourOn(screen, column, row) == expected,
                         qPrintable(QStringLiteral("cell %1, %2").arg(column).arg(row)));
            }
        }
    });
}

void WindowTest::AnswerNextModal(std::function<void(QWidget*)> answer) {
    answers_.push_back(std::move(answer));
}

bool WindowTest::BoxIfShownBy(const std::function<void()>& action, std::optional<SeenBox>& seen,
                              Qt::Key closingKey) {
    auto answered = std::make_shared<std::optional<SeenBox>>();
    AnswerNextModal([answered, closingKey](QWidget* modal) {
        *answered = Inspect(modal);
        QTest::keyClick(modal, closingKey);
    });
    action();
    seen = *answered;
    // A modal box was shown and closed again inside the action, or none was.
    if (seen.has_value()) return WaitUntilActiveAgain();
    CancelAnswers();  // the answer must not wait for some later window
    return true;
}

bool WindowTest::BoxShownBy(const std::function<void()>& action, SeenBox& seen,
                            Qt::Key closingKey) {
    std::optional<SeenBox> shown;
    if (!BoxIfShownBy(action, shown, closingKey)) return false;
    if (!shown) {
        QTest::qFail("no modal window opened", __FILE__, __LINE__);
        return false;
    }
    seen = *shown;
    return true;
}

bool WindowTest::WaitUntilActiveAgain() {
    // The offscreen platform has no window manager to hand the activation
    // back to the window when a dialog closes.
    form_->activateWindow();
    const bool back = QTest::qWaitFor(
        [this] {
            if (WithoutActivation()) return QApplication::activeModalWidget() == nullptr;
            const QWidget* focus = QApplication::focusWidget();
            return QApplication::activeWindow() == form_.get() && focus != nullptr &&
                   focus->window() == form_.get();
        },
        2000);
    if (!back) QTest::qFail("the window did not get the focus back", __FILE__, __LINE__);
    return back;
}

}  // namespace window_test
