// Matrices in and out through the clipboard, the keyboard alone, and the
// names a screen reader reads.

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <functional>
#include <tuple>

#include "WindowTest.h"
#include "WorkedExample.h"
#include "ui/Colours.h"

// Drives the main window's grid through the clipboard and the keyboard and reads back cells,
// notices, undo steps and accessibility data. A paste test usually puts text or HTML on the
// clipboard, presses Ctrl+V on a cell, compares the rows and the notice line and then takes the
// paste back with one Ctrl+Z. Data functions supply the cases with their notices in full, so a
// change of wording shows here. Cells are addressed by column and then row, the matrix's own from
// 1, and an untouched cell holds 0. The clipboard outlives a single test, so a test sets what it
// needs before pasting.
class ClipboardTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void spreadsheetBlockLandsWithOneKeystroke();
    void pastes_data();
    void pastes();
    void matrixFromElsewhereIsOneStep_data();
    void matrixFromElsewhereIsOneStep();
    void commaBetweenDigitsFollowsTheLocale();
    void pasteSaysWhatItDroppedOrKept_data();
    void pasteSaysWhatItDroppedOrKept();
    void pasteNoticeGoesAwayAtTheNextEdit();
    void threeByThreeAtTheFirstCellOffersTheBorder_data();
    void threeByThreeAtTheFirstCellOffersTheBorder();
    void borderIsOfferedOnlyForThreeByThreeAtTheFirstCell();
    void htmlTableOnlyPastesItsCells_data();
    void htmlTableOnlyPastesItsCells();
    void plainTextWinsOverHtml();
    void htmlTableWinsOverAWorseShapedPlainText();
    void typedFractionIsWrittenWhenTheEditorCloses();
    void pasteLeavesRowsAndPanes();
    void emptyClipboardChangesNothing();
    void insideTheCellEditorPasteIsTheEditors_data();
    void insideTheCellEditorPasteIsTheEditors();
    void blockPastedIntoTheCellEditorFillsTheCells_data();
    void blockPastedIntoTheCellEditorFillsTheCells();
    void pasteGoesToTheSelectionsTopLeftCell_data();
    void pasteGoesToTheSelectionsTopLeftCell();
    void copyPutsTheRangeAsTabSeparatedRows();
    void contextMenuCopiesAndPastes();
    void keysOutsideTheGridLeaveGridAndClipboard_data();
    void keysOutsideTheGridLeaveGridAndClipboard();
    void paneTextCanBeSelectedAndCopied();
    void buttonsAnswerSpaceAndEnter();
    void everyControlHasARussianName();
    void rowButtonNameSaysTheRowItChooses_data();
    void rowButtonNameSaysTheRowItChooses();
    void menuIsReachableFromTheKeyboard();

private:
    // Offers `html` alone on the clipboard, as some browsers copy a table,
    // clicks the cell and presses Ctrl+V.
    void PasteHtmlAt(int column, int row, const QString& html) {
        // The clipboard takes ownership of the QMimeData, so nothing deletes it here.
        auto* data = new QMimeData;
        data->setHtml(html);
        QGuiApplication::clipboard()->setMimeData(data);
        ClickCell(column, row);
        QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    }
    // Starts at column 1 because column 0 is a fixed cell of the grid and no part of the matrix.
    QStringList Row(int row) {
        QStringList cells;
        for (int column = 1; column <= 4; ++column) cells << CellText(column, row);
        return cells;
    }
};

void ClipboardTest::spreadsheetBlockLandsWithOneKeystroke() {
    // The line break after the last row, as spreadsheets write it, must not count as a fifth row.
    // Computing along rows 1 and 2 then shows in the panes whether the sixteen numbers landed in
    // their places.
    PasteAt(1, 1, QStringLiteral("1\t2\t3\t4\n5\t6\t7\t8\n2\t6\t4\t8\n3\t1\t1\t2\n"));
    ComputeAlongRowsOneAndTwo();
    QVERIFY(ExpectWorkedExamplePanes());
}

// The cases start at row 2 or below, so row 1 has no column of its own here and pastes() expects
// zeros in it.
void ClipboardTest::pastes_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("row2");
    QTest::addColumn<QStringList>("row3");
    QTest::addColumn<QStringList>("row4");
    const QStringList zeros = {"0", "0", "0", "0"};
    // From column 2 three places are left, so 9, 8 and 7 land while 6 and 5 are dropped. The space
    // after a semicolon is no part of the number.
    QTest::addRow("semicolon line, clipped at the right")
        << 2 << 3 << "9;8; 7;6;5" << zeros << QStringList{"0", "9", "8", "7"} << zeros;
    QTest::addRow("bracketed printout")
        << 3 << 3 << "[[1 2]\n [3 4]]" << zeros << QStringList{"0", "0", "1", "2"}
        << QStringList{"0", "0", "3", "4"};
    // From row 4 only the first printed row fits, and the spaces before 1.5 make no empty first
    // cell.
    QTest::addRow("printed matrix, clipped at the bottom")
        << 1 << 4 << "  1.5  -2\n  3  4\n"
        << zeros << zeros << QStringList{"1.5", "-2", "0", "0"};
    // Two tabs in a row mean an empty cell between them, which is written as empty over the 0 in
    // column 2. Column 4, which the text does not reach, keeps its 0.
    QTest::addRow("spreadsheet row with an empty cell")
        << 1 << 2 << "7\t\t8" << QStringList{"7", "", "8", "0"} << zeros << zeros;
}

void ClipboardTest::pastes() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QStringList, row2);
    QFETCH(QStringList, row3);
    QFETCH(QStringList, row4);
    PasteAt(column, row, text);
    QCOMPARE(Row(1), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(Row(2), row2);
    QCOMPARE(Row(3), row3);
    QCOMPARE(Row(4), row4);
    // The fixed cell at the left of the row must not be written to.
    QCOMPARE(CellText(0, row), QString());
}

// The same 4 × 4 matrix in three notations, so that the test can work out what to expect from one
// table and the start cell.
void ClipboardTest::matrixFromElsewhereIsOneStep_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addRow("Python list over several lines")
        << 1 << 1 << "[[4, -2, 7, 1],\n [0, 3, 5, -6],\n [2, 8, 1, 9],\n [-1, 4, 0, 2]]\n";
    // Ampersands part the cells and double backslashes the rows; the begin and end lines give no
    // cells.
    QTest::addRow("LaTeX pmatrix")
        << 1 << 1
        << "\\begin{pmatrix}\n  4 & -2 & 7 & 1 \\\\\n  0 & 3 & 5 & -6 \\\\\n  2 & 8 & 1 & 9 "
           "\\\\\n  -1 & 4 & 0 & 2\n\\end{pmatrix}";
    // U+2212 minus signs, no-break and thin spaces; clipped at the right and
    // at the bottom.
    QTest::addRow("web page, from the third cell of row 2")
        << 3 << 2
        << QStringLiteral(
               u"4\u00A0\u22122\u00A07\u00A01\n0\u20093\u20095\u2009\u22126\n"
               u"2 8 1 9\n\u22121 4 0 2");
}

void ClipboardTest::matrixFromElsewhereIsOneStep() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    const QStringList matrix[] = {
        {"4", "-2", "7", "1"}, {"0", "3", "5", "-6"}, {"2", "8", "1", "9"}, {"-1", "4", "0", "2"}};
    QStringList expected[4];
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // A cell at or past the start takes the matrix value shifted by the start. From column
            // 3, row 2, the cell at column 4, row 3 gets matrix[1][1], which is 3. The indexes are
            // used only when neither is negative; the other cells keep 0.
            const bool pasted = r >= row && c >= column;
            expected[r - 1] << (pasted ? matrix[r - row][c - column] : QStringLiteral("0"));
        }
    }
    PasteAt(column, row, text);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), expected[r - 1]);
    QCOMPARE(CellText(0, row), QString());

    // One undo takes back the whole block and one redo writes it again, however many cells it has.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), (QStringList{"0", "0", "0", "0"}));
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), expected[r - 1]);
}

// The expected separator comes from the environment. An unset variable reads as an empty string
// and so means the decimal point.
void ClipboardTest::commaBetweenDigitsFollowsTheLocale() {
    // CTest runs this once with LC_ALL=C and once with a German locale.
    const bool decimalComma = qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR") == ",";
    // Inside a list a comma separates cells under every locale, and a number
    // read with a point is written with the locale's separator.
    PasteAt(1, 1, QStringLiteral("[[1,5, 0.5]]"));
    // Under both locales the list gives the three cells 1, 5 and 0.5; only the writing of the last
    // one differs.
    const QStringList list =
        decimalComma ? QStringList{"1", "5", "0,5", "0"} : QStringList{"1", "5", "0.5", "0"};
    QCOMPARE(Row(1), list);
    // Between bars a comma between digits is the locale's decimal comma.
    PasteAt(1, 2, QStringLiteral("|2,5 1|"));
    // With a decimal comma the bars are dropped and 2,5 is one number. With a point the text is
    // only split at the space, and the bars stay in the cells.
    const QStringList bars =
        decimalComma ? QStringList{"2,5", "1", "0", "0"} : QStringList{"|2,5", "1|", "0", "0"};
    QCOMPARE(Row(2), bars);
}

// Each text starts with 1, because the test looks for 1 in the start cell whatever the case.
void ClipboardTest::pasteSaysWhatItDroppedOrKept_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice");
    const QString fiveByFive =
        QStringLiteral("1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5");
    const QString fourByFour = QStringLiteral("1\t2\t3\t4\n1\t2\t3\t4\n1\t2\t3\t4\n1\t2\t3\t4");
    // Sizes in the notices are rows × columns: first what landed, then what the clipboard held.
    QTest::addRow("five by five")
        << 1 << 1 << fiveByFive << "Вставлено 4 × 4 из 5 × 5: строка 5 и столбец 5 не поместились";
    QTest::addRow("three by three at the first cell")
        << 1 << 1 << "[[1, 2, 3], [4, 5, 6], [7, 8, 9]]"
        << "Вставлено 3 × 3: остальные ячейки не изменились";
    // From column 2, row 2 a 3 × 3 corner is left. The lost row and column are numbered within the
    // pasted block, hence 4 and 4, not by their place in the grid.
    QTest::addRow("four by four from the second cell")
        << 2 << 2 << fourByFour << "Вставлено 3 × 3 из 4 × 4: строка 4 и столбец 4 не поместились";
    // Rows of 3 and 2 cells have no single size, so the notice gives the shortest and the longest
    // length instead.
    QTest::addRow("rows of different lengths")
        << 1 << 1 << "1\t2\t3\n4\t5"
        << "Строки разной длины, от 2 до 3 ячеек: остальные ячейки не изменились";
    QTest::addRow("row too long for its place")
        << 1 << 3 << "1;2;3;4;5;6"
        << "Вставлено 1 × 4 из 1 × 6: столбцы 5–6 не поместились";
    QTest::addRow("column too tall for its place")
        << 4 << 3 << "1\n2\n3"
        << "Вставлено 2 × 1 из 3 × 1: строка 3 не поместилась";
    // Six rows, the longest of six cells, on a 4 × 4 grid: the notice joins the range of lengths
    // with what was lost in both directions.
    QTest::addRow("rows of different lengths, too long and too many")
        << 1 << 1 << "1\n1\t2\t3\t4\t5\t6\n1\n1\n1\n1"
        << "Строки разной длины, от 1 до 6 ячеек: строки 5–6 и столбцы 5–6 не поместились";
    // A long loss is given by its first and last row, 5–120. The paste is one column wide, so the
    // notice also says that the other cells were kept.
    QTest::addRow("a long column at the first cell")
        << 1 << 1 << QString("1\n").repeated(120)
        << "Вставлено 4 × 1 из 120 × 1: строки 5–120 не поместились, остальные не изменились";
    // An empty string means that the line must not show. A single row that fits gives no notice
    // even though it leaves the fourth column as it was.
    QTest::addRow("one row is an ordinary edit") << 1 << 1 << "1 2 3"
                                                 << "";
    QTest::addRow("a whole matrix is an ordinary edit") << 1 << 1 << fourByFour << "";
    // What the reader changed is said too, and where.
    QTest::addRow("a fifth row of full-width digits")
        << 1 << 1 << fourByFour + QString::fromUtf8("\n\xEF\xBC\x95\t6\t7\t8")
        << "Вставлено 4 × 4 из 5 × 4: строка 5 не поместилась. Цифры прочитаны как 0–9";
    // 1/2 has the finite decimal 0.5 and is converted; 1/3 has none and stays. The subscripts are
    // row and then column: a₁₂ is row 1, column 2, and a₂₁ is row 2, column 1.
    QTest::addRow("fractions converted and refused")
        << 1 << 1 << "1 1/2 2 2\n1/3 3 3 3\n4 4 4 4\n5 5 5 5"
        << "Вставлено 4 × 4. Дроби записаны десятичными: a₁₂. Оставлены дробями: a₂₁";
    // The invisible character is U+200E, the left-to-right mark, after the first 1. The two lines
    // skipped are the words above the matrix and the emoji below it.
    QTest::addRow("invisible marks and words around")
        << 1 << 1
        << QString::fromUtf8("Вот матрица:\n1\xE2\x80\x8E 2 3 4\n1 2 3 4\n1 2 3 4\n1 2 3 4\n👍")
        << "Вставлено 4 × 4. Удалены невидимые символы. Пропущено строк без чисел: 2";
}

void ClipboardTest::pasteSaysWhatItDroppedOrKept() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    PasteAt(column, row, text);
    QCOMPARE(CellText(column, row), QStringLiteral("1"));
    ui::NoticeLine& line = PasteNotice();
    // The line shows exactly when there is something to say; an empty notice has to leave it
    // hidden.
    QCOMPARE(line.isVisible(), !notice.isEmpty());
    QCOMPARE(line.Text(), notice);
    // Whole on its line.
    QVERIFY2(line.fontMetrics().horizontalAdvance(notice) <= line.width(),
             qPrintable(QString::number(line.fontMetrics().horizontalAdvance(notice))));
    // A screen reader reads it as a notification that shows.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&line);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->role(), QAccessible::Notification);
    // A hidden line has to report itself as invisible too, or a reader could announce an empty
    // notification.
    QCOMPARE(reader->state().invisible, notice.isEmpty());
    // A reader gets the notice and, after a space, the offer if there is one. The space belongs to
    // the offer, so a notice without an offer has none trailing.
    const QString offer = line.Offer().isEmpty() ? QString() : u' ' + line.Offer();
    if (!notice.isEmpty()) QCOMPARE(reader->text(QAccessible::Name), notice + offer);

    // Still one step, and its notice goes with it.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), (QStringList{"0", "0", "0", "0"}));
    QVERIFY(!line.isVisible());
}

void ClipboardTest::pasteNoticeGoesAwayAtTheNextEdit() {
    const QString threeByThree = QStringLiteral("1 2 3\n4 5 6\n7 8 9");
    PasteAt(1, 1, threeByThree);
    QVERIFY(PasteNotice().isVisible());
    // The same paste again is said again: the line shows anew.
    int shows = 0;
    // Counts the Show events of the notice line. The line is visible before and after the second
    // paste either way, so only the event proves that it went away and came back.
    struct ShowFilter final : QObject {
        explicit ShowFilter(int& count) : count_(count) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Show) ++count_;
            // Returning false passes the event on to the line itself; the filter only watches.
            return false;
        }
        int& count_;
    } filter(shows);
    // Installed for this one paste, so that the later ones in this test do not add to the count.
    PasteNotice().installEventFilter(&filter);
    PasteAt(1, 1, threeByThree);
    PasteNotice().removeEventFilter(&filter);
    QCOMPARE(shows, 1);
    QVERIFY(PasteNotice().isVisible());
    // The last argument leaves the editor open, so the notice has to go while the edit is still
    // under way. Enter then ends the edit, and the next paste acts on the grid again.
    TypeIntoCell(4, 4, QStringLiteral("5"), false);
    QVERIFY(!PasteNotice().isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    PasteAt(1, 1, threeByThree);
    QVERIFY(PasteNotice().isVisible());
    ChooseRow(2);
    QVERIFY(!PasteNotice().isVisible());

    // A run changes no cell, and putting the rows in order changes no
    // choice: the notice stays.
    ChooseRow(1);
    PasteAt(1, 1, QStringLiteral("1 2 3 4 5"));
    QVERIFY(PasteNotice().isVisible());
    Click(&ComputeButton());
    // Rows were chosen as 2 and then 1, so first row 1 shows that Compute did put them in order
    // and that the notice had something to survive.
    QCOMPARE(Form().Worksheet().FirstRow(), 1);
    QVERIFY(PasteNotice().isVisible());
    // Clearing does change the worksheet, so here the notice goes.
    Click(&ClearButton());
    QVERIFY(!PasteNotice().isVisible());
}

void ClipboardTest::threeByThreeAtTheFirstCellOffersTheBorder_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addRow("Ctrl+Shift+D") << true;
    QTest::addRow("a click on the offer") << false;
}

// Pastes over a full matrix, so that old values are left around the block: column 4 keeps 4, 8, 8
// and row 4 keeps 3, 1, 1, 2. Taking the offer must replace these too, which a paste over zeros
// would show only in the corner cell.
void ClipboardTest::threeByThreeAtTheFirstCellOffersTheBorder() {
    QFETCH(bool, byKey);
    TypeMatrix(worked_example::Matrix());
    PasteAt(1, 1, QStringLiteral("2\t-1\t3\n0\t4\t1\n5\t2\t-2"));
    ui::NoticeLine& line = PasteNotice();
    QVERIFY(line.isVisible());
    const QString words = line.Text();
    QVERIFY(!words.isEmpty());
    const QString offer = QStringLiteral("Дополнить до 4 × 4 (Ctrl+Shift+D)");
    QCOMPARE(line.Offer(), offer);
    // Both on the line, whole, and read together.
    const QString shown = words + u' ' + offer;
    // Notice and offer share one line, so their joined width has to fit; a longer wording fails
    // here instead of being cut off on screen.
    QVERIFY2(line.fontMetrics().horizontalAdvance(shown) <= line.width(), qPrintable(shown));
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&line);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->text(QAccessible::Name), shown);
    const QList<QStringList> pasted = {
        {"2", "-1", "3", "4"}, {"0", "4", "1", "8"}, {"5", "2", "-2", "8"}, {"3", "1", "1", "2"}};
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), pasted[r - 1]);

    if (byKey) {
        RowButton(2)->setFocus();  // the key works wherever the focus is
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D,
                        Qt::ControlModifier | Qt::ShiftModifier);
    } else {
        // The offer has no widget of its own, so the click is aimed by measuring text: past the
        // notice and a space, then half the offer's width, at mid height. This relies on the line
        // drawing its text from the left edge.
        const int left = line.fontMetrics().horizontalAdvance(words + u' ');
        const QPoint onOffer(left + line.fontMetrics().horizontalAdvance(offer) / 2,
                             line.height() / 2);
        QTest::mouseClick(&line, Qt::LeftButton, {}, onOffer);
    }
    // With 0, 0, 0, 1 as the fourth row and column, the 4 × 4 determinant equals that of the 3 × 3
    // block, so the answer below can be compared with the determinant of what was pasted.
    const QList<QStringList> bordered = {
        {"2", "-1", "3", "0"}, {"0", "4", "1", "0"}, {"5", "2", "-2", "0"}, {"0", "0", "0", "1"}};
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), bordered[r - 1]);
    // The cells changed: the notice and its offer are gone.
    QVERIFY(!line.isVisible());
    // Checks the action itself, not only the line: with the offer gone the shortcut must have
    // nothing to act on.
    QVERIFY(!Child<QAction>(QStringLiteral("BorderAction")).isEnabled());
    // The 3 x 3 determinant, 2·(−10) + 1·(−5) + 3·(−20).
    ChooseRow(1);
    ChooseRow(4);
    Click(&ComputeButton());
    QVERIFY2(AnswerPane().toPlainText().endsWith(QStringLiteral("\n= -85")),
             qPrintable(AnswerPane().toPlainText()));

    // One step.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    // The first two undos take back what came after the border. The third takes back the border
    // itself, and the single redo further down brings it in again whole.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), pasted[r - 1]);
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), bordered[r - 1]);
}

void ClipboardTest::borderIsOfferedOnlyForThreeByThreeAtTheFirstCell() {
    const QString threeByThree = QStringLiteral("1\t2\t3\n4\t5\t6\n7\t8\t9");
    // Each case misses one condition: 3 × 3 but from column 2; at the first cell but 2 × 2; at the
    // first cell with three rows, the second of which has only two cells.
    for (const auto& [column, row, text] :
         {std::tuple(2, 1, threeByThree), std::tuple(1, 1, QStringLiteral("1\t2\n3\t4")),
          std::tuple(1, 1, QStringLiteral("1\t2\t3\n4\t5\n7\t8\t9"))}) {
        PasteAt(column, row, text);
        QVERIFY2(PasteNotice().Offer().isEmpty(), qPrintable(text));
        // Without an offer the shortcut must do nothing. A border would put 1 into the last cell,
        // and none of the three pastes reaches that cell, so its 0 is proof even though the pastes
        // pile up.
        QTest::keyClick(&Grid(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(CellText(4, 4), QStringLiteral("0"));
    }
}

void ClipboardTest::htmlTableOnlyPastesItsCells_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QString>("notice");
    const QStringList zeros = {"0", "0", "0", "0"};
    // &minus; and &#8722; are both U+2212, while the last row has a plain hyphen. The cells are
    // expected with a hyphen in each case.
    QTest::addRow("a web page's table")
        << "<html><body><table><tr><td>4</td><td>&minus;2</td><td>7</td><td>1</td></tr>"
           "<tr><td>0</td><td>3</td><td>5</td><td>&#8722;6</td></tr>"
           "<tr><td>2</td><td>8</td><td>1</td><td>9</td></tr>"
           "<tr><td>-1</td><td>4</td><td>0</td><td>2</td></tr></table></body></html>"
        << QList<QStringList>{{"4", "-2", "7", "1"},
                              {"0", "3", "5", "-6"},
                              {"2", "8", "1", "9"},
                              {"-1", "4", "0", "2"}}
        << "";
    // Markup inside a cell, blanks around its text and the paragraphs outside the table leave no
    // trace: the cells get bare numbers.
    QTest::addRow("a table among text, cells with markup")
        << "<p>Матрица:</p><table border=\"1\"><tbody><tr><td><b>1</b></td>"
           "<td> <span style=\"color:red\">2</span> </td></tr>\n<tr><td>3</td>"
           "<td><p>4</p></td></tr></tbody></table><p>конец</p>"
        << QList<QStringList>{{"1", "2", "0", "0"}, {"3", "4", "0", "0"}, zeros, zeros}
        << "Вставлено 2 × 2: остальные ячейки не изменились";
    // Ten cells in two rows: column 5 is lost and rows 3 and 4 are not reached, so one notice has
    // to say both.
    QTest::addRow("a table too wide")
        << "<table><tr><td>1</td><td>2</td><td>3</td><td>4</td><td>5</td></tr>"
           "<tr><td>6</td><td>7</td><td>8</td><td>9</td><td>10</td></tr></table>"
        << QList<QStringList>{{"1", "2", "3", "4"}, {"6", "7", "8", "9"}, zeros, zeros}
        << "Вставлено 2 × 4 из 2 × 5: столбец 5 не поместился, остальные не изменились";
    // Superscripts are powers, never their digits run together.
    QTest::addRow("superscript powers")
        << "<table><tr><td>10<sup>3</sup></td><td>2<sup>2</sup></td></tr>"
           "<tr><td>2&middot;10<sup>5</sup></td><td>1</td></tr></table>"
        << QList<QStringList>{{"1E3", "4", "0", "0"}, {"2E5", "1", "0", "0"}, zeros, zeros}
        << "Вставлено 2 × 2: остальные ячейки не изменились. Степени записаны числами: a₁₁, "
           "a₁₂, a₂₁";
    // Header cells are labels; the largest table of numbers is read, not a
    // one-cell caption before it.
    QTest::addRow("headers and a caption table")
        << "<table><tr><td>Задача 3</td></tr></table>"
           "<table><tr><th></th><th>a</th><th>b</th></tr>"
           "<tr><th>1</th><td>4</td><td>-2</td></tr>"
           "<tr><th>2</th><td>0</td><td>3</td></tr></table>"
        << QList<QStringList>{{"4", "-2", "0", "0"}, {"0", "3", "0", "0"}, zeros, zeros}
        << "Вставлено 2 × 2: остальные ячейки не изменились";
    // HTML without a table: its text.
    QTest::addRow("paragraphs without a table")
        << "<p>4 -2</p><p>0 3</p>"
        << QList<QStringList>{{"4", "-2", "0", "0"}, {"0", "3", "0", "0"}, zeros, zeros}
        << "Вставлено 2 × 2: остальные ячейки не изменились";
}

void ClipboardTest::htmlTableOnlyPastesItsCells() {
    QFETCH(QString, html);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QString, notice);
    PasteHtmlAt(1, 1, html);
    // The rows are expected in full, so cells that the table does not reach are checked as well.
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), rows[r - 1]);
    QCOMPARE(PasteNotice().Text(), notice);
    // One step, as any paste.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), (QStringList{"0", "0", "0", "0"}));
}

// Both forms hold one row of two cells, so neither has the better shape and the plain text is
// taken. The numbers differ to show which one was read.
void ClipboardTest::plainTextWinsOverHtml() {
    auto* data = new QMimeData;
    data->setText(QStringLiteral("5\t6"));
    data->setHtml(QStringLiteral("<table><tr><td>7</td><td>8</td></tr></table>"));
    QGuiApplication::clipboard()->setMimeData(data);
    ClickCell(1, 1);
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Row(1), (QStringList{"5", "6", "0", "0"}));
}

// The plain text gives one number a line, the table 4 x 4: the table is
// what the student copied.
void ClipboardTest::htmlTableWinsOverAWorseShapedPlainText() {
    auto* data = new QMimeData;
    QString html = QStringLiteral("<table>");
    QStringList plain;
    for (int r = 0; r < 4; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < 4; ++c) {
            // The numbers run from 1 to 16, row 4 starting at 3 * 4 + 0 + 1 = 13. As plain text
            // they are sixteen rows of one cell, of which only 1 to 4 would land, all in column 1;
            // row 1 would then read 1, 0, 0, 0.
            html += QStringLiteral("<td>%1</td>").arg(r * 4 + c + 1);
            plain << QString::number(r * 4 + c + 1);
        }
        html += QStringLiteral("</tr>");
    }
    data->setText(plain.join(u'\n'));
    data->setHtml(html + QStringLiteral("</table>"));
    QGuiApplication::clipboard()->setMimeData(data);
    ClickCell(1, 1);
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Row(1), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(Row(4), (QStringList{"13", "14", "15", "16"}));
    QCOMPARE(PasteNotice().Text(), QStringLiteral("Вставлено 4 × 4. Взята таблица из HTML"));
}

// A fraction typed into a cell is written as its decimal when the editor
// closes, and the notice says so; one without a finite decimal stays as
// typed, and the notice says that too.
void ClipboardTest::typedFractionIsWrittenWhenTheEditorCloses() {
    TypeIntoCell(2, 1, QStringLiteral("3/8"), false);
    QCOMPARE(CellText(2, 1), QStringLiteral("3/8"));  // as typed while the editor is open
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Polled, because the rewriting may come after the key press has been handled. 3/8 ends after
    // three places, so it can be written exactly.
    QTRY_COMPARE(CellText(2, 1), QStringLiteral("0.375"));
    QCOMPARE(PasteNotice().Text(), QStringLiteral("a₁₂: «3/8» записано как 0.375"));
    // One step: undo gives back the cell before the edit.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellText(2, 1), QStringLiteral("0"));

    TypeIntoCell(3, 2, QStringLiteral("1/3"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(CellText(3, 2), QStringLiteral("1/3"));
    // The notice names row 2 and then column 3, while TypeIntoCell was given the column first.
    QTRY_COMPARE(
        PasteNotice().Text(),
        QStringLiteral("a₂₃: у «1/3» нет конечной десятичной дроби, оставлено как набрано"));
    // A byte order mark typed before a number goes when the editor closes.
    TypeIntoCell(4, 4, QString(QChar(0xFEFF)) + QStringLiteral("7"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(CellText(4, 4), QStringLiteral("7"));
}

void ClipboardTest::pasteLeavesRowsAndPanes() {
    // The panes need a result from before the paste: only then can the test see that the texts of
    // the last run stay on show although the matrix under them has changed.
    ComputeAlongRowsOneAndTwo();
    const QString minors = MinorsPane().toPlainText();
    const QString answer = AnswerPane().toPlainText();
    PasteAt(1, 1, QStringLiteral("5 6\n7 8"));
    QCOMPARE(Row(1), (QStringList{"5", "6", "0", "0"}));
    QCOMPARE(Form().Worksheet().FirstRow(), 1);
    QCOMPARE(Form().Worksheet().SecondRow(), 2);
    QCOMPARE(MinorsPane().toPlainText(), minors);
    QCOMPARE(AnswerPane().toPlainText(), answer);
    // The colour is checked as well, since writing new values into row 2 must not paint it as a
    // row that is not chosen.
    QCOMPARE(CellColour(2, 2), ui::kChosenRowColour);
}

// Two kinds of nothing: no text at all, and lines of blanks. The 5 shows that neither is taken for
// an empty cell to be written.
void ClipboardTest::emptyClipboardChangesNothing() {
    TypeIntoCell(2, 2, QStringLiteral("5"));
    PasteAt(2, 2, QString());
    QCOMPARE(CellText(2, 2), QStringLiteral("5"));
    PasteAt(2, 2, QStringLiteral("\n \n"));
    QCOMPARE(CellText(2, 2), QStringLiteral("5"));
}

// The editor holds 9 when the paste comes, so the expected text is that 9 followed by what was
// pasted at the cursor.
void ClipboardTest::insideTheCellEditorPasteIsTheEditors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::addRow("one line") << "12 34"
                              << "912 34";
    // As a spreadsheet copies one cell: its line break is no part of it.
    QTest::addRow("one spreadsheet cell") << "34\n"
                                          << "934";
    // The line breaks at both ends go, but the blank before 34 stays, as it belongs to the line
    // itself.
    QTest::addRow("one cell between line breaks") << "\r\n 34\r\n"
                                                  << "9 34";
}

void ClipboardTest::insideTheCellEditorPasteIsTheEditors() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QGuiApplication::clipboard()->setText(text);
    TypeIntoCell(2, 2, QStringLiteral("9"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    // The focus still being in a QLineEdit after the paste shows that the edit goes on; a block
    // would have ended it.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), cell);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(CellText(2, 2), cell);
    // On the grid, 12 34 would fill two cells. The neighbours keep 0, so inside the editor the
    // blank did not split it.
    QCOMPARE(CellText(3, 2), QStringLiteral("0"));
    QCOMPARE(CellText(2, 3), QStringLiteral("0"));
}

void ClipboardTest::blockPastedIntoTheCellEditorFillsTheCells_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byMenu");  // "Paste" in the editor's menu, not Ctrl+V
    const QString fiveByFive =
        QStringLiteral("1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5\n1 2 3 4 5");
    QTest::addRow("five by five at the first cell") << 1 << 1 << fiveByFive << false;
    QTest::addRow("spreadsheet block") << 2 << 3 << "1\t2\t3\n4\t5\t6\n" << false;
    // A tab alone makes the text a block: no line break is needed for it to leave the editor.
    QTest::addRow("one spreadsheet row") << 2 << 2 << "1\t2" << false;
    QTest::addRow("one column") << 4 << 1 << "1\n2\n3" << false;
    QTest::addRow("five by five from the editor's menu") << 1 << 1 << fiveByFive << true;
}

// Pastes the same text twice: on the grid, to record the cells and the notice, and then through an
// open editor. What is expected is thus whatever the grid's own paste gives, so the two ways
// cannot drift apart unnoticed.
void ClipboardTest::blockPastedIntoTheCellEditorFillsTheCells() {
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, byMenu);
    // What the same paste does on the grid.
    PasteAt(column, row, text);
    QList<QStringList> pasted;
    for (int r = 1; r <= 4; ++r) pasted << Row(r);
    const QString notice = PasteNotice().Text();
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    // Makes sure that the first paste is gone; otherwise the comparison further down could pass on
    // what it had left behind.
    QCOMPARE(CellText(column, row), QStringLiteral("0"));

    QGuiApplication::clipboard()->setText(text);
    TypeIntoCell(column, row, QStringLiteral("9"), false);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    if (byMenu) {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, editor->rect().center(),
                                editor->mapToGlobal(editor->rect().center()));
        QApplication::sendEvent(editor, &event);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() != nullptr,
                                 window_test::kSettleMs);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        // The entry is recognised by the shortcut that follows the tab in its text, so the
        // language of its label does not matter.
        const QString key =
            u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text().endsWith(key)) paste = action;
        }
        QVERIFY(paste != nullptr);
        // The popup is closed before the action runs, as it is when an entry is chosen by hand.
        menu->close();
        paste->trigger();
    } else {
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
    // The edit ended and the block landed in the cells from the edited one on.
    QCOMPARE(QApplication::focusWidget(), &Grid());
    QCOMPARE(CellText(column, row), QStringLiteral("1"));
    for (int r = 1; r <= 4; ++r) QCOMPARE(Row(r), pasted[r - 1]);
    QCOMPARE(PasteNotice().Text(), notice);
    QCOMPARE(PasteNotice().isVisible(), !notice.isEmpty());
    // The edit and the paste are a step each.
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    // The 9 comes back because the edit was committed before the block was written over it, so
    // undoing the paste does not lose what was typed.
    QCOMPARE(CellText(column, row), QStringLiteral("9"));
    QVERIFY(!PasteNotice().isVisible());
    QTest::keyClick(&Grid(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(CellText(column, row), QStringLiteral("0"));
}

// The way of selecting is itself the data: each row carries a function that gets the test object
// and selects cells, followed by the column and row where the paste has to start.
void ClipboardTest::pasteGoesToTheSelectionsTopLeftCell_data() {
    QTest::addColumn<std::function<void(ClipboardTest&)>>("select");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    using Select = std::function<void(ClipboardTest&)>;
    // Select wraps the lambda in the column's exact type, because QtTest compares the type
    // streamed into a row with the one declared for the column. The click on column 3, row 3 puts
    // the current cell away from the corner where the paste must go.
    QTest::addRow("Ctrl+A") << Select([](ClipboardTest& t) {
        t.ClickCell(3, 3);
        QTest::keyClick(&t.Grid(), Qt::Key_A, Qt::ControlModifier);
    }) << 1 << 1;
    QTest::addRow("a range chosen from its top left") << Select([](ClipboardTest& t) {
        t.ClickCell(2, 3);
        QTest::mouseClick(t.Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          t.CellRect(4, 4).center());
    }) << 2 << 3;
    // Shift with the arrows grows the selection from column 2, row 2 to column 3, row 3; the paste
    // must still start at its top left, not at the corner reached last.
    QTest::addRow("a range chosen with the keyboard") << Select([](ClipboardTest& t) {
        t.ClickCell(2, 2);
        QTest::keyClick(&t.Grid(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&t.Grid(), Qt::Key_Down, Qt::ShiftModifier);
    }) << 2 << 2;
}

void ClipboardTest::pasteGoesToTheSelectionsTopLeftCell() {
    QFETCH(std::function<void(ClipboardTest&)>, select);
    QFETCH(int, column);
    QFETCH(int, row);
    QGuiApplication::clipboard()->setText(QStringLiteral("1\t2\n3\t4"));
    select(*this);
    QTest::keyClick(&Grid(), Qt::Key_V, Qt::ControlModifier);
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c) {
            // k counts the cells of the 2 × 2 block row by row from 0: the cell below the start
            // has k = 2 and holds 3. Outside the block k has no meaning and the cell keeps 0.
            const int k = (r - row) * 2 + (c - column);
            const bool pasted = r >= row && r < row + 2 && c >= column && c < column + 2;
            QCOMPARE(CellText(c, r), pasted ? QString::number(k + 1) : QStringLiteral("0"));
        }
    }
}

void ClipboardTest::copyPutsTheRangeAsTabSeparatedRows() {
    PasteAt(1, 1, QStringLiteral("1 2 3 4\n5 6 7 8"));
    ClickCell(2, 1);
    // Extends the selection from column 2, row 1 to column 3, row 2. In the copied text tabs part
    // the cells and a line feed the rows, with none after the last row.
    QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      CellRect(3, 2).center());
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2\t3\n6\t7"));
    // Without a range, the current cell alone.
    ClickCell(4, 2);
    QTest::keyClick(&Grid(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("8"));
}

void ClipboardTest::contextMenuCopiesAndPastes() {
    // Under this policy Qt builds the menu from the widget's actions(), so reading that list
    // checks the menu without opening it.
    QCOMPARE(Grid().contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList items;
    // A separator is an action with empty text, hence the empty strings in the expected list.
    for (QAction* action : Grid().actions()) items << action->text();
    // Undo and redo, the grid's own items, then the solution's commands
    // behind a separator and the check of the student's own working.
    QCOMPARE(items, (QStringList{"Отменить", "Повторить", "", "Копировать", "Вставить", "",
                                 "Копировать решение", "Копировать решение в LaTeX",
                                 "Копировать решение в LaTeX (документ)", "Печать решения…",
                                 "Проверить моё решение"}));
    TypeIntoCell(1, 1, QStringLiteral("42"));
    ClickCell(1, 1);
    // Triggering a disabled action has no effect, so the text on the clipboard also shows that the
    // command is enabled.
    Child<QAction>(QStringLiteral("CopyAction")).trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
    ClickCell(4, 4);
    Child<QAction>(QStringLiteral("PasteAction")).trigger();
    QCOMPARE(CellText(4, 4), QStringLiteral("42"));
}

// The row's title says which control is meant; the value is the object name by which the test
// finds it.
void ClipboardTest::keysOutsideTheGridLeaveGridAndClipboard_data() {
    QTest::addColumn<QString>("control");
    QTest::addRow("Вычислить") << "Button1";
    QTest::addRow("a row button") << "Button4";
    QTest::addRow("random fill") << "BitBtn1";
    QTest::addRow("order field") << "KStrok";
}

void ClipboardTest::keysOutsideTheGridLeaveGridAndClipboard() {
    QFETCH(QString, control);
    auto* widget = &Child<QWidget>(control);
    widget->setFocus();
    // Shortcuts are matched against the widget with the focus, so the test means something only if
    // the control really took it.
    QCOMPARE(QApplication::focusWidget(), widget);
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t8"));
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Row(1), (QStringList{"0", "0", "0", "0"}));
    // Had the key reached the grid, the clipboard would now hold the text of a cell instead of the
    // block put there above.
    QTest::keyClick(widget, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7\t8"));
}

void ClipboardTest::paneTextCanBeSelectedAndCopied() {
    ComputeAlongRowsOneAndTwo();
    AnswerPane().setFocus();
    QTest::keyClick(&AnswerPane(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&AnswerPane(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), AnswerPane().toPlainText());
    // With this policy the pane answers a menu request itself, unlike the grid, whose menu is its
    // list of actions.
    QCOMPARE(AnswerPane().contextMenuPolicy(), Qt::DefaultContextMenu);
}

// The two keys press different buttons, so the first choice cannot pass for the second: Space
// makes row 3 the first row, and Enter makes row 7 the second.
void ClipboardTest::buttonsAnswerSpaceAndEnter() {
    RowButton(3)->setFocus();
    QTest::keyClick(RowButton(3), Qt::Key_Space);
    QCOMPARE(Form().Worksheet().FirstRow(), 3);
    RowButton(7)->setFocus();
    QTest::keyClick(RowButton(7), Qt::Key_Return);
    QCOMPARE(Form().Worksheet().SecondRow(), 7);
    // Enter also ends a cell edit.
    TypeIntoCell(1, 1, QStringLiteral("3"), false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), &Grid(), window_test::kSettleMs);
    QCOMPARE(CellText(1, 1), QStringLiteral("3"));
}

void ClipboardTest::everyControlHasARussianName() {
    const QList<QPair<QWidget*, QString>> names = {
        {&Grid(), "Матрица"},
        {RowButton(1), "Выбрать строку 1"},
        {RowButton(7), "Выбрать строку 7"},
        {RowButton(8), "Выбрать строку 8"},
        {&ComputeButton(), "Вычислить"},
        {&ClearButton(), "Зачистка"},
        {&RandomFillButton(), "Заполнить случайными цифрами"},
        {&OrderField(), "Ранг матрицы"},
        {&MinorsPane(), "Миноры"},
        {&ComplementsPane(), "Алгебраические дополнения"},
        {&AnswerPane(), "Сумма произведений и определитель"}};
    for (const auto& [widget, name] : names) QCOMPARE(widget->accessibleName(), name);
    // The list above covers the controls known by name; this loop also catches a button added
    // later without one and says which it is.
    for (QPushButton* button : Panel().findChildren<QPushButton*>()) {
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }

    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&Grid());
    QVERIFY(grid != nullptr && grid->tableInterface() != nullptr);
    // The table holds the matrix's own cells, counted from 0, under headers
    // that name its rows and columns 1-4; the grid's fixed cells are not in it.
    QCOMPARE(grid->tableInterface()->rowCount(), 4);
    QCOMPARE(grid->tableInterface()->columnCount(), 4);
    // cellAt takes the row first and counts from 0, so (1, 2) is row 2, column 3, as the
    // description and the two headers confirm.
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(1, 2);
    QVERIFY(cell != nullptr && cell->tableCellInterface() != nullptr);
    // The position is in the description and the value in the name, so the two can be read
    // separately.
    QCOMPARE(cell->text(QAccessible::Description), QStringLiteral("Строка 2, столбец 3"));
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("0"));
    QCOMPARE(cell->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name),
             QStringLiteral("2"));
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
             QStringLiteral("3"));
}

void ClipboardTest::rowButtonNameSaysTheRowItChooses_data() {
    QTest::addColumn<int>("row");
    // Runs over eight buttons although the matrix has four rows, since buttons exist for rows 5 to
    // 8 too.
    for (int row = 1; row <= 8; ++row) QTest::addRow("row %d", row) << row;
}

void ClipboardTest::rowButtonNameSaysTheRowItChooses() {
    QFETCH(int, row);
    // A screen reader user finds the button by its name and presses it.
    const QString name = QStringLiteral("Выбрать строку %1").arg(row);
    QList<QPushButton*> named;
    for (QPushButton* button : Panel().findChildren<QPushButton*>()) {
        if (button->accessibleName() == name) named << button;
    }
    // Exactly one button may bear the name: with two a listener could not tell them apart, and
    // with none front() would be called on an empty list.
    QCOMPARE(named.size(), 1);
    named.front()->setFocus();
    QTest::keyClick(named.front(), Qt::Key_Space);
    QCOMPARE(int(Form().Worksheet().FirstRow()), row);
}

void ClipboardTest::menuIsReachableFromTheKeyboard() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt);
    QCOMPARE(MenuBar().activeAction(), &ExitItem());
    // The bar starts at its first entry, and two steps to the right reach the help menu; an entry
    // added between them would change the number of steps.
    QTest::keyClick(&MenuBar(), Qt::Key_Right);
    QTest::keyClick(&MenuBar(), Qt::Key_Right);
    QCOMPARE(MenuBar().activeAction(), HelpMenu().menuAction());
    QTest::keyClick(&MenuBar(), Qt::Key_Down);
    QTRY_VERIFY_WITH_TIMEOUT(HelpMenu().isVisible(), window_test::kSettleMs);
    window_test::SeenBox box;
    // Return takes the entry that Down made current, and the box it opens is read through
    // BoxShownBy.
    QVERIFY(BoxShownBy([this] { QTest::keyClick(&HelpMenu(), Qt::Key_Return); }, box));
    QVERIFY(box.text.startsWith(QStringLiteral("Это тестовая прога")));
}

WINDOW_TEST_MAIN(ClipboardTest)
#include "ClipboardTest.moc"
