// The panes after the matrix or the chosen rows changed: their text stays,
// but they show, to the eye and to a screen reader, that they describe an
// earlier matrix until the next run or an undo back to the computed one. A
// press of "Вычислить" without chosen rows says what it needs.

#include <QAccessible>
#include <QDir>
#include <functional>

#include "WindowTest.h"
#include "WorkedExample.h"

using window_test::SeenBox;

namespace {

const QString kOld = QStringLiteral("Решение относится к прежней матрице");
const QString kChooseRows = QStringLiteral("Выберите две строки кнопками «=>»");
const QColor kGrey(128, 128, 128);

// Counts the times a widget shows: a notification is heard each time.
class ShowCounter final : public QObject {
public:
    explicit ShowCounter(QWidget& widget) { widget.installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) ++shows;
        return false;
    }
};

}  // namespace

class OldAnswerTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void changeAfterARunMarksTheAnswerOld_data();
    void changeAfterARunMarksTheAnswerOld();
    void typingInAnOpenCellMarksTheAnswerOld();
    void sameRowTwiceLeavesTheAnswerMarkedOld();
    void failedRunWritesTheCurrentMatrix_data();
    void failedRunWritesTheCurrentMatrix();
    void runThatOnlyOrdersTheRowsLeavesTheAnswerCurrent();
    void computeWithoutRowsSaysToChooseThem();
    void computeWithoutRowsAfterClearingSaysBoth();
    void panesKeepTheColourTheyWereGiven();
    void notesSitInTheStripUnderTheGrid();

private:
    QStringList Panes() {
        return {MinorsPane().toPlainText(), ComplementsPane().toPlainText(),
                AnswerPane().toPlainText()};
    }
    // What the student sees and a screen reader reads of the answer's state,
    // beside the hint the last press of "Вычислить" gave, if any.
    [[nodiscard]] bool ExpectMarkedOld(bool old, const QString& hint = {}) {
        const QString shown = old && !hint.isEmpty() ? kOld + QStringLiteral(". ") + hint
                              : old                  ? kOld
                                                     : hint;
        return window_test::Holds([&] {
            QCOMPARE(AnswerNotice().isVisible(), !shown.isEmpty());
            QCOMPARE(AnswerNotice().Text(), shown);
            for (QPlainTextEdit* pane : {&MinorsPane(), &ComplementsPane(), &AnswerPane()}) {
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pane);
                QVERIFY(reader != nullptr);
                QCOMPARE(reader->text(QAccessible::Description), old ? kOld : QString());
                const QColor text = pane->palette().color(QPalette::Text);
                QVERIFY2((text == kGrey) == old, qPrintable(pane->objectName() + text.name()));
            }
            QAccessibleInterface* note = QAccessible::queryAccessibleInterface(&AnswerNotice());
            QVERIFY(note != nullptr);
            QCOMPARE(note->role(), QAccessible::Notification);
            QCOMPARE(note->state().invisible, shown.isEmpty());
            if (!shown.isEmpty()) QCOMPARE(note->text(QAccessible::Name), shown);
        });
    }
    static void Undo() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    }
};

void OldAnswerTest::changeAfterARunMarksTheAnswerOld_data() {
    QTest::addColumn<std::function<void(OldAnswerTest&)>>("change");
    using Change = std::function<void(OldAnswerTest&)>;
    QTest::addRow("a cell edit") << Change(
        [](OldAnswerTest& t) { t.TypeIntoCell(3, 4, QStringLiteral("9")); });
    QTest::addRow("a row press") << Change([](OldAnswerTest& t) { t.ChooseRow(3); });
    QTest::addRow("Зачистка") << Change([](OldAnswerTest& t) { t.Click(&t.ClearButton()); });
    QTest::addRow("a paste") << Change(
        [](OldAnswerTest& t) { t.PasteAt(2, 2, QStringLiteral("7\t7\n7\t7")); });
    QTest::addRow("the random fill")
        << Change([](OldAnswerTest& t) { t.Click(&t.RandomFillButton()); });
}

void OldAnswerTest::changeAfterARunMarksTheAnswerOld() {
    QFETCH(std::function<void(OldAnswerTest&)>, change);
    QVERIFY(ComputeWorkedExample());
    QVERIFY(ExpectMarkedOld(false));
    const QString answer = AnswerPane().toPlainText();

    change(*this);
    QVERIFY(ExpectMarkedOld(true));
    QCOMPARE(AnswerPane().toPlainText(), answer);

    // Back to the matrix and rows the panes were written for.
    Undo();
    QVERIFY(ExpectMarkedOld(false));

    change(*this);
    QVERIFY(ExpectMarkedOld(true));
    // Rows 1 and 2 afresh: a press with both rows taken clears them.
    while (Form().Worksheet().FirstRow() != 0) ChooseRow(1);
    ChooseRow(1);
    ChooseRow(2);
    Click(&ComputeButton());
    QVERIFY(ExpectMarkedOld(false));
}

void OldAnswerTest::typingInAnOpenCellMarksTheAnswerOld() {
    QVERIFY(ComputeWorkedExample());
    TypeIntoCell(2, 3, QStringLiteral("5"), false);
    QVERIFY(ExpectMarkedOld(true));
    // Typed back to what was computed, still in the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(),
                     QString::fromStdString(worked_example::Matrix()[2][1]));
    QVERIFY(ExpectMarkedOld(false));
}

void OldAnswerTest::sameRowTwiceLeavesTheAnswerMarkedOld() {
    QVERIFY(ComputeWorkedExample());
    const QStringList panes = Panes();
    ChooseRow(3);  // the third press clears both marks
    ChooseRow(3);
    ChooseRow(3);
    SeenBox box;
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, box, Qt::Key_Escape));
    QCOMPARE(box.text, QStringLiteral("Выберите две разные строки."));
    QCOMPARE(Panes(), panes);
    QVERIFY(ExpectMarkedOld(true));
}

void OldAnswerTest::failedRunWritesTheCurrentMatrix_data() {
    // After the worked example's run along rows 1 and 2.
    QTest::addColumn<std::function<void(OldAnswerTest&)>>("change");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("minors");
    QTest::addColumn<QString>("hint");
    using Change = std::function<void(OldAnswerTest&)>;
    QTest::addRow("a cell that is no number")
        << Change([](OldAnswerTest& t) { t.TypeIntoCell(1, 1, QStringLiteral("x")); })
        << "'x' is not a valid floating point value."
        << "x | 2 | " << QStringLiteral("Ячейка в строке 1, столбце 1 — не число");
    // The third press clears both rows, the fourth chooses one.
    QTest::addRow("one row chosen") << Change([](OldAnswerTest& t) {
        t.ChooseRow(3);
        t.ChooseRow(3);
    }) << "'' is not a valid floating point value."
                                    << " |  | "
                                    << QStringLiteral("Выберите вторую строку кнопкой «=>»");
    QTest::addRow("a row below the matrix")
        << Change([](OldAnswerTest& t) {
               t.ChooseRow(3);
               t.ChooseRow(1);
               t.ChooseRow(6);
           })
        << "'' is not a valid floating point value."
        << "1 | 2 | "
        << QStringLiteral("В строке 6 нет ячеек: выберите строку от 1 до 4 кнопкой «=>»");
}

void OldAnswerTest::failedRunWritesTheCurrentMatrix() {
    QFETCH(std::function<void(OldAnswerTest&)>, change);
    QFETCH(QString, box);
    QFETCH(QString, minors);
    QFETCH(QString, hint);
    QVERIFY(ComputeWorkedExample());
    change(*this);
    QVERIFY(ExpectMarkedOld(true));
    SeenBox seen;
    bool noteDuringBox = true;
    AnswerNextModal([&](QWidget* modal) {
        seen = window_test::Inspect(modal);
        noteDuringBox = AnswerNotice().isVisible();
        modal->close();
    });
    Click(&ComputeButton());
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(seen.text, box);
    // The panes hold what this matrix's run wrote before it failed, and the
    // hint comes once the box is closed.
    QVERIFY(!noteDuringBox);
    QCOMPARE(Panes(), (QStringList{minors, QString(), QString()}));
    QVERIFY(ExpectMarkedOld(false, hint));
    QVERIFY(AnswerNotice().fontMetrics().horizontalAdvance(hint) <= AnswerNotice().width());
    // It goes with the next change, as the other hints do.
    ChooseRow(2);
    QVERIFY(ExpectMarkedOld(true));
}

void OldAnswerTest::runThatOnlyOrdersTheRowsLeavesTheAnswerCurrent() {
    TypeMatrix(worked_example::Matrix());
    ChooseRow(2);
    ChooseRow(1);
    Click(&ComputeButton());
    QVERIFY(ExpectWorkedExamplePanes());
    QVERIFY(ExpectMarkedOld(false));
    // The step of the second press, taken back and done again: the rows and
    // cells the run left, in the order the run put the rows.
    Undo();
    QVERIFY(ExpectMarkedOld(true));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form().Worksheet().FirstRow(), 1);
    QCOMPARE(Form().Worksheet().SecondRow(), 2);
    QVERIFY(ExpectMarkedOld(false));
}

void OldAnswerTest::computeWithoutRowsSaysToChooseThem() {
    QTest::keyClicks(&AnswerPane(), QStringLiteral("notes"));
    Click(&ComputeButton());
    QCOMPARE(AnswerPane().toPlainText(), QStringLiteral("notes"));
    QVERIFY(AnswerNotice().isVisible());
    QCOMPARE(AnswerNotice().Text(), kChooseRows);
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(&AnswerNotice());
    QCOMPARE(note->text(QAccessible::Name), kChooseRows);
    // Pressed again: said again.
    ShowCounter counter(AnswerNotice());
    Click(&ComputeButton());
    QCOMPARE(AnswerNotice().Text(), kChooseRows);
    QCOMPARE(counter.shows, 1);
    ChooseRow(2);
    QVERIFY(!AnswerNotice().isVisible());
}

void OldAnswerTest::computeWithoutRowsAfterClearingSaysBoth() {
    QVERIFY(ComputeWorkedExample());
    Click(&ClearButton());
    TypeIntoCell(1, 1, QStringLiteral("3"));
    Click(&ComputeButton());
    QCOMPARE(PaneText(&AnswerPane()), worked_example::kAnswer);
    QCOMPARE(AnswerNotice().Text(), kOld + QStringLiteral(". ") + kChooseRows);
    QVERIFY(AnswerNotice().fontMetrics().horizontalAdvance(AnswerNotice().Text()) <=
            AnswerNotice().width());
    ChooseRow(1);
    QCOMPARE(AnswerNotice().Text(), kOld);
}

void OldAnswerTest::panesKeepTheColourTheyWereGiven() {
    const QColor given = ComplementsPane().palette().color(QPalette::Text);
    QVERIFY(given != kGrey);
    QVERIFY(ComputeWorkedExample());
    TypeIntoCell(1, 1, QStringLiteral("2"));
    QCOMPARE(ComplementsPane().palette().color(QPalette::Text), kGrey);
    Undo();
    QCOMPARE(ComplementsPane().palette().color(QPalette::Text), given);
}

void OldAnswerTest::notesSitInTheStripUnderTheGrid() {
    // Both lines at their longest: a paste's notice, the old answer and the hint.
    QVERIFY(ComputeWorkedExample());
    Click(&ClearButton());
    PasteAt(1, 1, QStringLiteral("1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5"));
    Click(&ComputeButton());
    QCOMPARE(AnswerNotice().Text(), kOld + QStringLiteral(". ") + kChooseRows);
    const QRect grid = Grid().geometry();
    const QRect answer = AnswerPane().geometry();
    const QRect compute = ComputeButton().geometry();
    for (ui::NoticeLine* note : {&PasteNotice(), &AnswerNotice()}) {
        QVERIFY2(note->isVisible(), qPrintable(note->objectName()));
        const QRect at = note->geometry();
        QVERIFY(at.top() >= grid.bottom() && at.bottom() < answer.top());
        QVERIFY(at.left() > compute.right() && at.right() <= answer.right());
        // The whole text fits on its line.
        QVERIFY2(note->fontMetrics().horizontalAdvance(note->Text()) <= at.width(),
                 qPrintable(note->Text()));
        QVERIFY2(note->fontMetrics().height() <= at.height(), qPrintable(note->objectName()));
    }
    QVERIFY(!PasteNotice().geometry().intersects(AnswerNotice().geometry()));
#ifdef SCREENSHOT_DIR
    QDir().mkpath(SCREENSHOT_DIR);
    Screen().save(SCREENSHOT_DIR "/window-with-notes.png");
#endif
}

WINDOW_TEST_MAIN(OldAnswerTest)
#include "OldAnswerTest.moc"
