// "Вычислить" through the real window: typed cells in, pane texts and error
// boxes out.

#include <QClipboard>
#include <QLabel>
#include <QScrollBar>

#include "WindowTest.h"
#include "WorkedExample.h"
#include "ui/Messages.h"

using window_test::SeenBox;
using window_test::TypeText;

// Drives the matrix window with key presses and clicks, then compares the panes, the message boxes
// and the notice with exact expected texts. A typical test fills cells, chooses two rows, presses
// the compute button and reads the results. Where a box must be examined while it is open, a
// handler is registered before the press and its findings are checked once the window is active
// again. Cells are addressed as column, then row, both from 1, and chosen rows stay chosen from
// one run to the next. The tests with a data table run once for each of its rows.
class ComputeTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void workedExampleEndToEnd();
    void panesShowTheirLastLinesAfterEachRun();
    void cellBeingEditedComputesWithWhatWasTyped();
    void nothingChosenLeavesThePanes();
    void badCellShowsTheErrorBoxAndTheWindowStaysUsable();
    void panesShowTheFailedRunWhileTheErrorBoxIsOpen();
    // Qt Test pairs a slot with its table by the _data suffix alone, so the two names must change
    // together.
    void badCellIsMadeCurrentAndNamedAfterTheBox_data();
    void badCellIsMadeCurrentAndNamedAfterTheBox();
    void sameRowTwiceIsRefused();
    void markupInACellIsShownAsText();
    void longCellInTheErrorBox_data();
    void longCellInTheErrorBox();
    void errorBoxAddsAFullStopAfterLaterCharacters_data();
    void errorBoxAddsAFullStopAfterLaterCharacters();
    void decimalSeparatorComesFromTheLocale();
    void theDeterminantIsExact_data();
    void theDeterminantIsExact();
};

void ComputeTest::workedExampleEndToEnd() {
    // The steps and expected texts of the example sit in a shared helper that the scrolling test
    // also calls.
    QVERIFY(ComputeWorkedExample());
    // The caret is behind the text that was written.
    QCOMPARE(AnswerPane().textCursor().position(), AnswerPane().toPlainText().size());
}

// Each run leaves the minors pane showing its caret at the end, scrolled
// there from the top as a cleared pane is, wherever the student had
// scrolled it.
void ComputeTest::panesShowTheirLastLinesAfterEachRun() {
    QPlainTextEdit& pane = MinorsPane();
    QScrollBar& bar = *pane.verticalScrollBar();
    QVERIFY(ComputeWorkedExample());
    // The position after a first run is the reference for every later run, so no line count is
    // written into the test.
    const int shown = bar.value();
    // Without a scrolled pane the comparisons below would prove nothing, and shown - 1 would not
    // be a valid position.
    QVERIFY(shown > 0);
    QVERIFY(pane.viewport()->rect().contains(pane.cursorRect()));
    // Starts from the top, from one step above the expected position and from the far end, so a
    // run that merely kept the old position would be caught.
    for (const int scrolled : {0, shown - 1, bar.maximum()}) {
        bar.setValue(scrolled);
        // No row is chosen again here, because the pair from the first run still holds.
        Click(&ComputeButton());
        QCOMPARE(bar.value(), shown);
        QCOMPARE(pane.horizontalScrollBar()->value(), 0);
    }
    // A run that fails writes fewer lines, all in view.
    TypeIntoCell(2, 1, QStringLiteral("x"));
    SeenBox box;
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, box));
    QCOMPARE(bar.value(), 0);
    QVERIFY(pane.viewport()->rect().contains(pane.cursorRect()));
    TypeIntoCell(2, 1, QStringLiteral("2"));
    Click(&ComputeButton());
    // Back at the first position, so the short failed run has left no trace in the scrolling.
    QCOMPARE(bar.value(), shown);
}

void ComputeTest::cellBeingEditedComputesWithWhatWasTyped() {
    TypeIntoCell(1, 1, QStringLiteral("7"));
    // The last argument, false, leaves the cell's editor open instead of finishing the entry.
    TypeIntoCell(2, 2, QStringLiteral("12"), false);
    // The editor is still open, and typing left its caret where it was.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // The cast gives null when the focus is on something other than a line edit, and the lines
    // below use the pointer.
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("12"));
    QCOMPARE(editor->cursorPosition(), 2);
    // The caret goes from 2 to 1, so the 5 lands between the digits and 12 becomes 152. An editor
    // that had selected or moved its text would give another result.
    QTest::keyClick(editor, Qt::Key_Left);
    QTest::keyClicks(editor, QStringLiteral("5"));
    QCOMPARE(editor->text(), QStringLiteral("152"));

    ComputeAlongRowsOneAndTwo();
    // 7*152 = 1064 shows that the open editor's text was used; the 12 first typed would give 84.
    // Cells that were not typed into count as 0.
    QVERIFY2(PaneText(&MinorsPane()).starts_with("7 | 0 | \r\n|          |=7*152-0*0 = 1064\r\n"),
             PaneText(&MinorsPane()).c_str());
}

void ComputeTest::nothingChosenLeavesThePanes() {
    // Typed text serves as a marker: a run that starts empties this pane, so the text survives
    // only if none started.
    QTest::keyClicks(&AnswerPane(), QStringLiteral("notes"));
    Click(&ComputeButton());
    QCOMPARE(AnswerPane().toPlainText(), QStringLiteral("notes"));
    QCOMPARE(MinorsPane().toPlainText(), QString());
}

void ComputeTest::badCellShowsTheErrorBoxAndTheWindowStaysUsable() {
    TypeIntoCell(2, 2, QStringLiteral("6x"));
    ChooseRow(1);
    ChooseRow(2);
    SeenBox box;
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, box));
    QCOMPARE(box.title, QStringLiteral("||По теореме Лапласса"));
    QCOMPARE(box.text, QStringLiteral("'6x' is not a valid floating point value."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, 1);
    // The first row's two cells are written before the bad one stops the run, and what was written
    // stays in the pane.
    QCOMPARE(PaneText(&MinorsPane()), std::string("0 | 0 | "));

    // Mend the cell and compute again: the window works on.
    TypeIntoCell(2, 2, QStringLiteral("6"));
    Click(&ComputeButton());
    // Rows 1 and 2 are still chosen after the failure. With 6 as the only cell that is not 0, the
    // determinant is 0.
    QVERIFY(PaneText(&AnswerPane()).ends_with("\r\n= 0"));
}

void ComputeTest::panesShowTheFailedRunWhileTheErrorBoxIsOpen() {
    // A successful run first fills the panes, so finding them empty later proves that the failed
    // run cleared them.
    ComputeAlongRowsOneAndTwo();
    QVERIFY(!ComplementsPane().toPlainText().isEmpty());
    TypeIntoCell(2, 2, QStringLiteral("6x"));
    // The user reads the panes behind the open box to find the bad cell.
    SeenBox box;
    std::array<std::string, 3> seen;
    // Must be set before the click that brings up the box. It reads the panes first and only then
    // sends Return, since afterwards the box would be gone.
    AnswerNextModal([this, &box, &seen](QWidget* modal) {
        box = window_test::Inspect(modal);
        seen = {PaneText(&MinorsPane()), PaneText(&ComplementsPane()), PaneText(&AnswerPane())};
        QTest::keyClick(modal, Qt::Key_Return);
    });
    Click(&ComputeButton());
    // The captured locals are filled by the handler, so they may be compared only after this wait.
    QVERIFY(WaitUntilActiveAgain());
    QCOMPARE(box.text, QStringLiteral("'6x' is not a valid floating point value."));
    QCOMPARE(seen[0], std::string("0 | 0 | "));
    QCOMPARE(seen[1], std::string());
    QCOMPARE(seen[2], std::string());
}

void ComputeTest::badCellIsMadeCurrentAndNamedAfterTheBox_data() {
    // The order of the columns is the order of the values in each row below: column before row,
    // the reverse of the notice's wording.
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");
    QTest::addRow("in a minor") << 3 << 2 << "7x"
                                << QStringLiteral("Ячейка в строке 2, столбце 3 — не число");
    // Row 4 is outside the chosen rows 1 and 2, so the cell is reached through a complement. The
    // blank between the digits makes it no number.
    QTest::addRow("in a complement")
        << 2 << 4 << "1 000" << QStringLiteral("Ячейка в строке 4, столбце 2 — не число");
    // Well formed but too large, and still reported with the same message and notice as text that
    // is no number.
    QTest::addRow("beyond the number range")
        << 4 << 1 << "1E5000" << QStringLiteral("Ячейка в строке 1, столбце 4 — не число");
}

void ComputeTest::badCellIsMadeCurrentAndNamedAfterTheBox() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    worked_example::Rows rows = worked_example::Matrix();
    // The array is indexed by row first and from 0: column 3, row 2 becomes rows[1][2].
    rows[row - 1][column - 1] = text.toStdString();
    TypeMatrix(rows);
    // Puts the current cell where no data row has its bad cell, so the later move to the bad cell
    // can be seen.
    ClickCell(1, 1);
    ChooseRow(1);
    ChooseRow(2);
    ui::GridCell currentDuringBox;
    QString noticeDuringBox;
    SeenBox box;
    AnswerNextModal([&](QWidget* modal) {
        box = window_test::Inspect(modal);
        currentDuringBox = Grid().CurrentCell();
        noticeDuringBox = AnswerNotice().Text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    Click(&ComputeButton());
    QVERIFY(WaitUntilActiveAgain());
    // The box as it was, and nothing else while it is open.
    QCOMPARE(box.text, QStringLiteral("'%1' is not a valid floating point value.").arg(text));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(currentDuringBox, (ui::GridCell{1, 1}));
    QCOMPARE(noticeDuringBox, QString());
    // Then the cell is the grid's current one, with the focus, and named.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    QCOMPARE(Grid().CurrentCell(), (ui::GridCell{column, row}));
    QVERIFY(AnswerNotice().isVisible());
    QCOMPARE(AnswerNotice().Text(), notice);
    // The notice has to fit its label in one line, or the cell's position could be cut off.
    QVERIFY(AnswerNotice().fontMetrics().horizontalAdvance(notice) <= AnswerNotice().width());
    // Typing goes into that cell; mended, the notice goes, and the panes of
    // the failed run are old.
    TypeText(QStringLiteral("5"));
    QCOMPARE(AnswerNotice().Text(), QStringLiteral("Решение относится к прежней матрице"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The typed 5 has replaced the bad text, not been added to it.
    QCOMPARE(CellText(column, row), QStringLiteral("5"));
}

void ComputeTest::sameRowTwiceIsRefused() {
    QTest::keyClicks(&AnswerPane(), QStringLiteral("earlier answer"));
    // Pressing the same row twice fills both slots with 3. The refusal comes before a run starts,
    // so the pane keeps its text, unlike after a bad number.
    ChooseRow(3);
    ChooseRow(3);
    SeenBox box;
    // Qt lets Escape press the only button of a message box, so this key closes it too.
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, box, Qt::Key_Escape));
    QCOMPARE(box.title, QStringLiteral("||По теореме Лапласса"));
    QCOMPARE(box.text, QStringLiteral("Выберите две разные строки."));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(AnswerPane().toPlainText(), QStringLiteral("earlier answer"));
}

void ComputeTest::markupInACellIsShownAsText() {
    for (const QString& cell : {QStringLiteral("<b>x</b>"), QStringLiteral("<img src=a.png>")}) {
        TypeIntoCell(1, 1, cell);
        ChooseRow(1);
        ChooseRow(2);
        SeenBox box;
        QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, box));
        QCOMPARE(box.text, "'" + cell + "' is not a valid floating point value.");
        // Under Qt's automatic format, text with tags could be rendered as markup instead of being
        // quoted.
        QCOMPARE(box.format, Qt::PlainText);
        QVERIFY(PaneText(&MinorsPane()).starts_with(cell.toStdString() + " | 0 | "));
        ChooseRow(1);  // the third press empties both slots
    }
}

void ComputeTest::longCellInTheErrorBox_data() {
    QTest::addColumn<QString>("cell");
    QString mixed;
    // The size counts UTF-16 units. Whole phrases are added, so the text ends at or a little past
    // 102400 units and never inside a character.
    while (mixed.size() < 100 * 1024) {
        mixed += QString::fromUtf8(
            "Матрица·العربية·١٢٣·עברית·中文·क्षत्रिय·e\u0301·😀👍"
            "🏽"
            "·");
    }
    QTest::addRow("100 Ki of mixed scripts") << mixed;
    QTest::addRow("1 Mi x") << QString(1 << 20, u'x');
    // Short, but one word wider than the screen.
    QTest::addRow("300 W") << QString(300, u'W');
    // The box shortens the cell's UTF-8 from its ends; where it cuts, it must
    // neither split a character nor drop a mark.
    const QString emoji = QString::fromUtf8("😀");
    // The single letters shift the four-byte characters by one byte at either end: from the front
    // they begin at bytes 1, 5, 9 of the cell.
    QTest::addRow("emoji, both ends met between their halves") << "a" + emoji.repeated(2000) + "b";
    QTest::addRow("accents, both ends met on a mark")
        << "ab" + QString::fromUtf8("e\u0301\u0302").repeated(2000);
    // The cell's own apostrophes look like the message's quotation marks, and the last one stands
    // directly before the closing mark.
    QTest::addRow("apostrophes in the cell") << QStringLiteral("it's ").repeated(1000) + "'";
    // UTF-8 decoders may drop a leading U+FEFF as a byte order mark, yet the check on the
    // beginning requires it to be kept.
    QTest::addRow("led by U+FEFF") << QChar(0xFEFF) + QString(5000, u'7') + "x";
    // 1602 and 1603 two-byte letters: 3204 bytes and 3206, either side of
    // the length from which only the ends are converted.
    QTest::addRow("3204 bytes") << QString(1602, QChar(0x0436));
    QTest::addRow("3206 bytes") << QString(1603, QChar(0x0436));
    // A surrogate pair is two units but four bytes, so 1604 units make 3208 bytes here.
    QTest::addRow("802 emoji") << emoji.repeated(802);
    // Three bytes a character, the most UTF-8 takes for one UTF-16 unit.
    QTest::addRow("Han, ends met inside a character") << "a" + QString(2000, QChar(0x4E2D)) + "b";
}

// The error box quoting a long cell fits the screen, its message shortened in
// the middle, its beginning and the design's words at its end whole; Ctrl+C
// copies the whole message.
void ComputeTest::longCellInTheErrorBox() {
    QFETCH(QString, cell);
    SetCellText(2, 2, cell);
    ChooseRow(1);
    ChooseRow(2);
    const QString message = "'" + cell + "' is not a valid floating point value.";
    SeenBox box;
    QRect outer;
    QRect screen;
    QString copied;
    QString shortened;
    // Geometry, font and clipboard are all taken while the box is open; Ctrl+C has to come before
    // the Return that closes it.
    AnswerNextModal([&](QWidget* modal) {
        box = window_test::Inspect(modal);
        outer = modal->frameGeometry();
        screen = modal->screen()->availableGeometry();
        // The whole message shortened as a text in the box's font.
        const auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // The expected text is worked out with the box's own font and two thirds of the usable
        // screen width, so it holds on any screen.
        shortened = ui::ShownMessageText(message, label->fontMetrics(), screen.width() * 2 / 3);
        // Emptied first, so that text from an earlier data row cannot pass for a fresh copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(modal, Qt::Key_C, Qt::ControlModifier);
        copied = QGuiApplication::clipboard()->text();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    Click(&ComputeButton());
    QVERIFY(WaitUntilActiveAgain());
    QVERIFY2(screen.contains(outer), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                    .arg(outer.x())
                                                    .arg(outer.y())
                                                    .arg(outer.width())
                                                    .arg(outer.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    QVERIFY2(box.text.size() < 1000, qPrintable(QString::number(box.text.size())));
    // The ellipsis proves that the text was shortened; each cell in the table is long enough for
    // that.
    QVERIFY(box.text.contains(QChar(0x2026)));
    QVERIFY(box.text.startsWith("'" + cell.first(3)));
    QVERIFY(box.text.endsWith(QStringLiteral("' is not a valid floating point value.")));
    QCOMPARE(box.text, shortened);
    QCOMPARE(copied.size(), message.size());
    // A failed QVERIFY prints only the expression, where QCOMPARE would print the texts, here up
    // to a million characters.
    QVERIFY(copied == message);
}

void ComputeTest::errorBoxAddsAFullStopAfterLaterCharacters_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::addRow("the invalid number message") << "'6x' is not a valid floating point value"
                                                << "'6x' is not a valid floating point value.";
    QTest::addRow("overflow") << "Floating point overflow"
                              << "Floating point overflow.";
    QTest::addRow("Cyrillic letter") << "Выберите две разные строки"
                                     << "Выберите две разные строки.";
    QTest::addRow("a digit") << "at 7"
                             << "at 7.";
    QTest::addRow("a full stop") << "done."
                                 << "done.";
    // The bracket's code, 0x29, is below the full stop's 0x2E, so nothing is added; the
    // exclamation mark, 0x21, and the blank, 0x20, behave alike. Digits and letters lie above it
    // and get the stop.
    QTest::addRow("a bracket, before the full stop") << "(at 7)"
                                                     << "(at 7)";
    QTest::addRow("an exclamation mark") << "stop!"
                                         << "stop!";
    QTest::addRow("a blank") << "value "
                             << "value ";
    // An empty message has no last character to look at and stays empty.
    QTest::addRow("nothing") << ""
                             << "";
}

void ComputeTest::errorBoxAddsAFullStopAfterLaterCharacters() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    // Called directly, without opening a box.
    QCOMPARE(app::Application::ErrorBoxText(message), shown);
}

void ComputeTest::decimalSeparatorComesFromTheLocale() {
    // CTest runs this once with LC_ALL=C and once with a German locale.
    const QString separator =
        qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR", QStringLiteral("."));
    // The separator is used both for typing and in the expected text: with a comma, 0,5*0,5 must
    // give 0,25.
    const QString half = "0" + separator + "5";
    TypeIntoCell(1, 1, half);
    TypeIntoCell(2, 2, half);
    ComputeAlongRowsOneAndTwo();
    const QString expected =
        half + " | 0 | \r\n|          |=" + half + "*" + half + "-0*0 = 0" + separator + "25\r\n";
    QVERIFY2(PaneText(&MinorsPane()).starts_with(expected.toStdString()),
             PaneText(&MinorsPane()).c_str());
}

using Matrix = std::array<std::array<std::string, 4>, 4>;
// Lets the table store the type in a QVariant. The alias is needed because the commas of the full
// array type would split the macro's argument.
Q_DECLARE_METATYPE(Matrix)

void ComputeTest::theDeterminantIsExact_data() {
    QTest::addColumn<Matrix>("matrix");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // These endings use a bare \n because they are compared with toPlainText(), while texts read
    // through PaneText() have \r\n.
    QTest::addColumn<QString>("answerEnd");
    const Matrix whole{{{"-122", "7617", "-8244", "8074"},
                        {"8072", "-9799", "-7907", "-8356"},
                        {"7132", "-9529", "-7512", "-8215"},
                        {"-9889", "-6490", "3448", "-2764"}}};
    const Matrix minusOne{{{"100000001", "100000000", "0", "0"},
                           {"100000000", "99999999", "0", "0"},
                           {"0", "0", "1", "0"},
                           {"0", "0", "0", "1"}}};
    const Matrix proportional{{{"0.1", "0.2", "0.7", "1.3"},
                               {"0.3", "0.6", "2.1", "3.9"},
                               {"1.7", "-2.9", "0.4", "5.1"},
                               {"-0.6", "3.3", "1.1", "-2.2"}}};
    // Its minors and complements run to 18 digits; the determinant is 1.
    const Matrix unimodular{{{"33345", "2340165", "-2883032", "1326077"},
                             {"7147781", "501616976", "-621363138", "284750460"},
                             {"-519562", "-32437059", "838095509", "-137410492"},
                             {"-1031974", "-67905071", "979577619", "-172092137"}}};
    QTest::addRow("4-digit whole numbers") << whole << 1 << 2 << "\n= 450384279420423";
    // The expansion gives the same determinant whichever two rows are chosen, so both pairs must
    // end in the same number.
    QTest::addRow("the same along rows 3 and 4") << whole << 3 << 4 << "\n= 450384279420423";
    // The first minor is 100000001*99999999 - 100000000*100000000 = 9999999999999999 -
    // 10000000000000000 = -1. A double rounds the first product up to the second and would give 0.
    QTest::addRow("-1 along rows 1 and 2") << minusOne << 1 << 2 << "\n= -1";
    // With rows 1 and 3 the large products cancel only in the final sum, not inside a minor, so
    // that step has to be exact as well.
    QTest::addRow("-1 along rows 1 and 3") << minusOne << 1 << 3 << "\n= -1";
    // Row 2 is three times row 1, so each minor is 0. The last complement is 1.7*3.3 -
    // (-2.9)*(-0.6) = 5.61 - 1.74 = 3.87, and no rounding remainder may show.
    QTest::addRow("a row three times another")
        << proportional << 1 << 2 << "(0)  + 0*3.87(0) \n= 0";
    QTest::addRow("1 along rows 1 and 2, minors of 18 digits") << unimodular << 1 << 2 << "\n= 1";
    QTest::addRow("1 along rows 1 and 3, minors of 18 digits") << unimodular << 1 << 3 << "\n= 1";
}

void ComputeTest::theDeterminantIsExact() {
    QFETCH(Matrix, matrix);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, answerEnd);
    TypeMatrix(matrix);
    ChooseRow(first);
    ChooseRow(second);
    Click(&ComputeButton());
    // Only the end is compared, as the pane holds the whole expansion before the result; on
    // failure the full text is printed.
    QVERIFY2(AnswerPane().toPlainText().endsWith(answerEnd),
             qPrintable(AnswerPane().toPlainText()));
}

// Q_OBJECT is used in a .cpp file, so the code moc generates has to be included here, after the
// class is defined.
WINDOW_TEST_MAIN(ComputeTest)
#include "ComputeTest.moc"
