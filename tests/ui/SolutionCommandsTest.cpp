// Copying and printing the last solution: the three commands, where they
// are, when they are disabled, and what they hand on.

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <tuple>

#include "SampleMatrices.h"
#include "SolutionOf.h"
#include "WindowTest.h"
#include "WorkedExample.h"
#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionModel.h"
#include "engine/SolutionText.h"
#include "ui/SolutionCommands.h"

class SolutionCommandsTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void disabledBeforeARun();
    void disabledAfterAFailedRun_data();
    void disabledAfterAFailedRun();
    void disabledAfterClearing();
    void keysWorkWherever_data();
    void keysWorkWherever();
    void clipboardHoldsTextAndHtmlOfTheRun();
    void latexIsTheSolutionsFragment();
    void hugeCellsReachTheClipboardWhole();
    void gridMenuEndsWithTheCommands();
    void paneMenuIsTheStandardOneAndTheCommands();
    void htmlReadsBackAsTables();
    void htmlPairsKeepTheirNamesAndCellsInPlace();
    void printDocumentIsOneA4PageWithTheDeterminant();
    void printDocumentBreaksNoNumber_data();
    void printDocumentBreaksNoNumber();
    void printedSolutionFitsThePage_data();
    void printedSolutionFitsThePage();
    void printPreviewOpensReadable();
    void officeSuiteSetsTheCopiedHtml_data();
    void officeSuiteSetsTheCopiedHtml();
    void handoutWritesTheDecimalCommaInAnyLocale();

private:
    // The four commands, found by their object names.
    QAction& CopySolutionAction() const {
        return Child<QAction>(QStringLiteral("CopySolutionAction"));
    }
    QAction& CopyLatexAction() const { return Child<QAction>(QStringLiteral("CopyLatexAction")); }
    QAction& CopyLatexDocumentAction() const {
        return Child<QAction>(QStringLiteral("CopyLatexDocumentAction"));
    }
    QAction& PrintSolutionAction() const {
        return Child<QAction>(QStringLiteral("PrintSolutionAction"));
    }
    QList<QAction*> Commands() const {
        return {&CopySolutionAction(), &CopyLatexAction(), &CopyLatexDocumentAction(),
                &PrintSolutionAction()};
    }
    const engine::Solution& Solution() {
        const engine::Solution* solution = Form().Worksheet().LastSolution();
        if (solution == nullptr) qFatal("no solution");
        return *solution;
    }
    // Presses `key` with `modifiers` on `widget` as the window system would,
    // so that the window's shortcuts see it.
    static void Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(widget, key, modifiers);
    }
    // Ctrl+P on `widget` opens the print preview (which is then closed)
    // when `opens`, and nothing otherwise.
    [[nodiscard]] bool ExpectPrintPreview(QWidget* widget, bool opens) {
        auto opened = std::make_shared<QString>();
        AnswerNextModal([opened](QWidget* modal) {
            *opened = QString::fromLatin1(modal->metaObject()->className());
            // The preview shows the solution's one page.
            auto* pages = modal->findChild<QPrintPreviewWidget*>();
            if (pages == nullptr || pages->pageCount() != 1) *opened += QStringLiteral(" pages?");
            modal->close();
        });
        Press(widget, Qt::Key_P, Qt::ControlModifier);
        QTest::qWait(0);
        if (opened->isEmpty()) CancelAnswers();
        if (!opened->isEmpty() && !WaitUntilActiveAgain()) return false;
        return window_test::Holds(
            [&] { QCOMPARE(*opened, opens ? QStringLiteral("QPrintPreviewDialog") : QString()); });
    }
    [[nodiscard]] bool ExpectDisabled();
    static QString Utf8(const std::string& text) { return QString::fromStdString(text); }
    static engine::SolutionWords Words() { return ui::SolutionCommands::Words(); }
    static QString Run(const QString& program, const QStringList& arguments);
    // Prints `solution` as the print command does, into the PDF `file`.
    static void PrintToPdf(const engine::Solution& solution, const QString& file) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        ui::SolutionCommands::Print(solution, printer);
    }
};

// Runs an external program and returns its standard output. A program that does not start, takes
// more than 30 seconds or exits with a code other than 0 gives a warning and an empty string, so
// callers must check for some expected content before they trust that something is absent.
QString SolutionCommandsTest::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool SolutionCommandsTest::ExpectDisabled() {
    return window_test::Holds([this] {
        for (QAction* action : Commands())
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Press(&Grid(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        Press(&Grid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        Press(&Grid(), Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(ExpectPrintPreview(&Grid(), false));
    });
}

void SolutionCommandsTest::disabledBeforeARun() { QVERIFY(ExpectDisabled()); }

void SolutionCommandsTest::disabledAfterAFailedRun_data() {
    QTest::addColumn<std::function<void(SolutionCommandsTest&)>>("change");
    QTest::addColumn<QString>("box");
    using Change = std::function<void(SolutionCommandsTest&)>;
    QTest::addRow("a cell that is no number")
        << Change([](SolutionCommandsTest& t) { t.TypeIntoCell(2, 3, QStringLiteral("x")); })
        << "'x' is not a valid floating point value.";
    // The third press clears both rows.
    QTest::addRow("the same row twice") << Change([](SolutionCommandsTest& t) {
        for (int press = 0; press < 3; ++press) t.ChooseRow(3);
    }) << "Выберите две разные строки.";
}

void SolutionCommandsTest::disabledAfterAFailedRun() {
    QFETCH(std::function<void(SolutionCommandsTest&)>, change);
    QFETCH(QString, box);
    QVERIFY(ComputeWorkedExample());
    for (QAction* action : Commands()) QVERIFY(action->isEnabled());
    change(*this);
    window_test::SeenBox shown;
    QVERIFY(BoxShownBy([this] { Click(&ComputeButton()); }, shown));
    QCOMPARE(shown.text, box);
    QVERIFY(ExpectDisabled());
}

void SolutionCommandsTest::disabledAfterClearing() {
    QVERIFY(ComputeWorkedExample());
    Click(&ClearButton());
    QVERIFY(ExpectDisabled());
}

// The names are those of child widgets, looked up when the test runs. The pane is the hardest of
// the three, because a text editor handles many key combinations itself and could swallow a
// shortcut before the window sees it.
void SolutionCommandsTest::keysWorkWherever_data() {
    QTest::addColumn<QString>("focus");
    QTest::addRow("grid") << "ShMatriza";
    QTest::addRow("button") << "Button1";
    QTest::addRow("pane") << "Memo2";
}

void SolutionCommandsTest::keysWorkWherever() {
    QFETCH(QString, focus);
    QVERIFY(ComputeWorkedExample());
    auto* widget = &Child<QWidget>(focus);
    widget->setFocus();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), widget, window_test::kSettleMs);

    QGuiApplication::clipboard()->clear();
    Press(widget, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Utf8(engine::SolutionText(Solution(), ui::SolutionCommands::Words())));
    Press(widget, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Utf8(engine::SolutionLatex(Solution(), Words())));
    Press(widget, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Utf8(engine::SolutionLatexDocument(Solution(), Words())));
    QVERIFY(ExpectPrintPreview(widget, true));
    // The keys typed nothing into the pane.
    QVERIFY(ExpectWorkedExamplePanes());
}

void SolutionCommandsTest::clipboardHoldsTextAndHtmlOfTheRun() {
    QVERIFY(ComputeWorkedExample());
    // What the user does afterwards does not change the solution.
    TypeIntoCell(1, 1, QStringLiteral("9"));
    MinorsPane().setFocus();
    QTest::keyClicks(&MinorsPane(), QStringLiteral("edited"));
    CopySolutionAction().trigger();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr && data->hasText() && data->hasHtml());
    const QString text = data->text();
    QVERIFY(text.startsWith(QStringLiteral(
        "Решение: определитель по теореме Лапласа\n\nМатрица\n1\t2\t3\t4\n5\t6\t7\t8\n")));
    // One step a line, the run's numbers, not the later edits.
    for (const QString& line : {
             QStringLiteral("\nСтроки разложения: 1 и 2.\n"),
             QStringLiteral("\nM(12|13) = |1 3; 5 7| = 1·7 − 3·5 = −8\n"),
             QStringLiteral("\nM′(12|13) = |6 8; 1 2| = 6·2 − 8·1 = 4\n"),
             QStringLiteral("\nA(12|13) = (−1)^(1+2+1+3)·M′(12|13) = −4\n"),
             QStringLiteral("\nM(12|13)·A(12|13) = (−8)·(−4) = 32\n"),
             QStringLiteral("\nСумма произведений: Δ = 0 + 32 − 24 + 80 − 80 + 64 = 72\n"),
             QStringLiteral("\nПроверка: разложение по строкам 3 и 4 даёт Δ = 72 — совпадает с "
                            "ответом.\n"),
         })
        QVERIFY2(text.contains(line), qPrintable(line));
    QVERIFY(text.endsWith(QStringLiteral("\nОтвет: Δ = 72\n")));
    QVERIFY(!text.contains(QStringLiteral("edited")));
    QVERIFY(!text.contains(u'-'));
    // The HTML's words and numbers, written out here rather than taken from
    // the words the window uses.
    const QString html =
        data->html().remove(QRegularExpression(QStringLiteral(" style=\"border[^\"]*\"")));
    for (const QString& piece : {
             QStringLiteral("<title>Решение: определитель по теореме Лапласа</title>"),
             QStringLiteral(">Матрица</p>"),
             QStringLiteral("<th bgcolor=\"#ffd6e6\">строка&nbsp;1</th>"),
             QStringLiteral("<tr><th>строка&nbsp;3</th><td>2</td><td>6</td><td>4</td><td>8</td>"),
             QStringLiteral(">Строки разложения: 1 и 2.</p>"),
             QStringLiteral(">M′ — дополнительный минор: определитель из строк 3 и 4 и двух "
                            "остальных столбцов.</p>"),
             QStringLiteral("<b>Столбцы&nbsp;1&nbsp;и&nbsp;3</b>"),
             QStringLiteral("<td rowspan=\"2\" valign=\"middle\" nowrap>M<sup>12</sup><sub>13</sub>"
                            "&nbsp;=</td>"),
             QStringLiteral("&nbsp;= 6·\u20602 − 8·\u20601 = 4</td>"),
             QStringLiteral("(−1)<sup>1+2+1+3</sup>·M′<sup>12</sup><sub>13</sub> = −4;"),
             QStringLiteral("Сумма произведений: Δ = 0 + 32 − 24 + 80 − 80 + 64 = 72</p>"),
             QStringLiteral("><b>Ответ: Δ = 72</b></p>"),
         })
        QVERIFY2(html.contains(piece), qPrintable(piece));
}

void SolutionCommandsTest::latexIsTheSolutionsFragment() {
    QVERIFY(ComputeWorkedExample());
    CopyLatexAction().trigger();
    const QString latex = QGuiApplication::clipboard()->text();
    QVERIFY(latex.startsWith(QStringLiteral("\\[\n\\Delta=\\begin{vmatrix}\n1 & 2 & 3 & 4\\\\")));
    QVERIFY(latex.contains(QStringLiteral("Строки разложения: 1 и~2. По теореме Лапласа")));
    QVERIFY(latex.contains(QStringLiteral("A^{12}_{13}&=(-1)^{1+2+1+3}M'^{12}_{13}={-}4\\\\")));
    QVERIFY(latex.contains(QStringLiteral("&=0+32-24+80-80+64\\\\*\n&=72\n\\end{align*}\n")));
    QVERIFY(latex.endsWith(QStringLiteral("Ответ: $\\Delta=72$\\par}\n\\end{minipage}\n")));
    QVERIFY(!latex.contains(QStringLiteral("\\documentclass")));
    // The complete document: the fragment behind a Russian preamble.
    CopyLatexDocumentAction().trigger();
    const QString document = QGuiApplication::clipboard()->text();
    QVERIFY(document.startsWith(QStringLiteral("\\documentclass")));
    for (const QString& line :
         {QStringLiteral("\\usepackage[T2A]{fontenc}"),
          QStringLiteral("\\usepackage[utf8]{inputenc}"),
          QStringLiteral("\\usepackage[russian]{babel}"), QStringLiteral("\\usepackage{amsmath}")})
        QVERIFY2(document.contains(line), qPrintable(line));
    QVERIFY(document.contains(QStringLiteral("Ответ: $\\Delta=72$\\par}\n\\end{minipage}\n")));
    QVERIFY(document.endsWith(QStringLiteral("\\end{document}\n")));
}

void SolutionCommandsTest::hugeCellsReachTheClipboardWhole() {
    const QString blanks(512 * 1024, u' ');
    const QString mebibyte = blanks + "6" + blanks;
    const QString digits = "1." + QString(3998, u'0');
    TypeMatrix(worked_example::Matrix());
    SetCellText(2, 2, mebibyte);
    SetCellText(1, 1, digits);
    ComputeAlongRowsOneAndTwo();
    QCOMPARE(Form().Worksheet().LastSolution()->total, std::string("72"));

    Press(&Grid(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Without their blanks, each digit there, in groups of three.
    QVERIFY(data->text().contains("\t6\t"));
    QVERIFY(data->html().contains("<b>6</b>"));
    const QString grouped = QStringLiteral("1,") +
                            QString(QStringLiteral("000\u202f")).repeated(1332) +
                            QStringLiteral("00");
    QVERIFY(data->text().contains("\n" + grouped + "\t"));
    QVERIFY(data->html()
                .remove(QChar(0x2060))
                .remove(QChar(0x200B))
                .contains("<b>" + grouped + "</b>"));
    Press(&Grid(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    const QString latex = QGuiApplication::clipboard()->text();
    QVERIFY(!latex.contains(QStringLiteral("  ")));
    QVERIFY(latex.contains(QStringLiteral("\\begin{array}{@{}l@{}}1{,}000\\,000")));
}

void SolutionCommandsTest::gridMenuEndsWithTheCommands() {
    const QList<QAction*> actions = Grid().actions();
    // The commands behind a separator, then «Проверить моё решение».
    QVERIFY(actions.size() >= 6);
    QVERIFY(actions[actions.size() - 6]->isSeparator());
    QCOMPARE(actions.mid(actions.size() - 5, 4), Commands());
    QCOMPARE(actions.back()->objectName(), QStringLiteral("CheckWorkingAction"));
    QCOMPARE(Commands()[0]->text(), QStringLiteral("Копировать решение"));
    QCOMPARE(Commands()[1]->text(), QStringLiteral("Копировать решение в LaTeX"));
    QCOMPARE(Commands()[2]->text(), QStringLiteral("Копировать решение в LaTeX (документ)"));
    QCOMPARE(Commands()[3]->text(), QStringLiteral("Печать решения…"));
    QCOMPARE(Commands()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(Commands()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    QCOMPARE(Commands()[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+L")));
    QCOMPARE(Commands()[3]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // The main menu stays as designed.
    for (QAction* action : Commands()) {
        for (QAction* item : MenuBar().actions()) {
            QVERIFY(item != action);
            if (item->menu() != nullptr) QVERIFY(!item->menu()->actions().contains(action));
        }
    }
}

void SolutionCommandsTest::paneMenuIsTheStandardOneAndTheCommands() {
    for (const bool solved : {false, true}) {
        if (solved) QVERIFY(ComputeWorkedExample());
        for (QPlainTextEdit* pane : {&MinorsPane(), &ComplementsPane(), &AnswerPane()}) {
            // A right click reaches the viewport, the menu key the pane.
            const QPoint at(20, 20);
            const bool byKey = pane == &AnswerPane();
            QWidget* target = byKey ? static_cast<QWidget*>(pane) : pane->viewport();
            // A right click or the menu key reaches a pane that has the focus;
            // only then are its own undo keys shown in the menu.
            pane->setFocus(Qt::MouseFocusReason);
            QContextMenuEvent event(byKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                    at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
            QMenu* menu = nullptr;
            QTRY_VERIFY_WITH_TIMEOUT(
                (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr,
                window_test::kSettleMs);
            const std::unique_ptr<QMenu> standard(pane->createStandardContextMenu());
            const QList<QAction*> own = standard->actions();
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), own.size() + 6);
            for (qsizetype k = 0; k < own.size(); ++k) QCOMPARE(items[k]->text(), own[k]->text());
            QVERIFY(items[own.size()]->isSeparator());
            QCOMPARE(items.mid(items.size() - 5, 4), Commands());
            QCOMPARE(items.back()->objectName(), QStringLiteral("CheckWorkingAction"));
            for (QAction* action : Commands()) QCOMPARE(action->isEnabled(), solved);
            if (solved) {
                QGuiApplication::clipboard()->clear();
                items[items.size() - 4]->trigger();
                QCOMPARE(QGuiApplication::clipboard()->text(),
                         Utf8(engine::SolutionLatex(Solution(), Words())));
            }
            menu->close();
            QVERIFY(WaitUntilActiveAgain());
        }
    }
}

void SolutionCommandsTest::htmlReadsBackAsTables() {
    QVERIFY(ComputeWorkedExample());
    CopySolutionAction().trigger();
    QTextDocument document;
    document.setHtml(QGuiApplication::clipboard()->mimeData()->html());
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables << table;
    }
    const auto cell = [](QTextTable* table, int row, int column) {
        QTextTableCell found = table->cellAt(row, column);
        QTextCursor cursor = found.firstCursorPosition();
        cursor.setPosition(found.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        // As a reader sees it: without the zero-width spaces where a line may
        // break, nor the word joiners that keep a number whole.
        return cursor.selectedText().remove(QChar(0x200B)).remove(QChar(0x2060));
    };
    QTextTable* matrix = tables[0];
    QCOMPARE(matrix->rows(), 5);
    QCOMPARE(matrix->columns(), 5);
    const QString rowWord = QStringLiteral("строка") + QChar::Nbsp;
    const QStringList expected[] = {{"", "1", "2", "3", "4"},
                                    {rowWord + "1", "1", "2", "3", "4"},
                                    {rowWord + "2", "5", "6", "7", "8"},
                                    {rowWord + "3", "2", "6", "4", "8"},
                                    {rowWord + "4", "3", "1", "1", "2"}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column)
            QCOMPARE(cell(matrix, row, column), expected[row][column]);
    }
    // The chosen rows stand out.
    QVERIFY(matrix->cellAt(1, 1).format().background().style() != Qt::NoBrush);
    QVERIFY(matrix->cellAt(2, 4).format().background().style() != Qt::NoBrush);
    QCOMPARE(matrix->cellAt(3, 1).format().background().style(), Qt::NoBrush);

    // A table a pair: its name, its two arrays between bars with their
    // arithmetic beside them; then the complement and the product.
    QCOMPARE(tables.size(), 7);
    QTextTable* pair13 = tables[2];
    QCOMPARE(pair13->rows(), 2);
    QCOMPARE(pair13->columns(), 10);
    const QStringList top = {"Столбцы\u00a01\u00a0и\u00a03\u00a0\u00a0",
                             "M1213\u00a0=",
                             "\u00a01\u00a0\u00a0\u00a0",
                             "3\u00a0",
                             "\u00a0= 1·7 − 3·5 = −8",
                             "\u00a0\u00a0\u00a0\u00a0",
                             "M′1213\u00a0=",
                             "\u00a06\u00a0\u00a0\u00a0",
                             "8\u00a0",
                             "\u00a0= 6·2 − 8·1 = 4"};
    for (int column = 0; column < 10; ++column) QCOMPARE(cell(pair13, 0, column), top[column]);
    QCOMPARE(cell(pair13, 1, 2), QStringLiteral("\u00a05\u00a0\u00a0\u00a0"));
    QCOMPARE(cell(pair13, 1, 3), QStringLiteral("7\u00a0"));
    QCOMPARE(cell(pair13, 1, 7), QStringLiteral("\u00a01\u00a0\u00a0\u00a0"));
    QCOMPARE(cell(pair13, 1, 8), QStringLiteral("2\u00a0"));
    // The array stands between bars.
    const auto border = [pair13](int tableRow, int column) {
        const QTextTableCellFormat format =
            pair13->cellAt(tableRow, column).format().toTableCellFormat();
        return std::pair{format.leftBorder() > 0, format.rightBorder() > 0};
    };
    QCOMPARE(border(0, 2), (std::pair{true, false}));
    QCOMPARE(border(0, 3), (std::pair{false, true}));
    QCOMPARE(border(1, 2), (std::pair{true, false}));
    QCOMPARE(border(1, 3), (std::pair{false, true}));
    const QString plain = document.toPlainText().remove(QChar(0x2060));
    QVERIFY(
        plain.contains(QStringLiteral("Сумма произведений: Δ = 0 + 32 − 24 + 80 − 80 + 64 = 72")));
    QVERIFY(plain.contains(QStringLiteral("Ответ: Δ = 72")));
    QVERIFY2(plain.simplified().contains(
                 QStringLiteral("A1213 = (−1)1+2+1+3·M′1213 = −4; M1213·A1213 = (−8)·(−4) = 32")),
             qPrintable(plain));
}

// Each pair's table starts with that pair's name, in the pairs' order, and
// holds its arrays' cells in place, the long cells' too, whose arrays stand
// one under the other, the name beside the first.
void SolutionCommandsTest::htmlPairsKeepTheirNamesAndCellsInPlace() {
    TypeMatrix(worked_example::Matrix());
    TypeIntoCell(1, 1, QStringLiteral("1.0000000000000000000000001"));
    ComputeAlongRowsOneAndTwo();
    CopySolutionAction().trigger();
    QTextDocument document;
    document.setHtml(QGuiApplication::clipboard()->mimeData()->html());
    const auto text = [](const QTextTableCell& found) {
        QTextCursor cursor = found.firstCursorPosition();
        cursor.setPosition(found.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText()
            .remove(QChar(0x200B))
            .remove(QChar(0x2060))
            .replace(QChar(0x202F), u' ')
            .replace(QChar::Nbsp, u' ')
            .simplified();
    };
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables << table;
    }
    // The matrix; the arrays of the three pairs with column 1 one under the
    // other, the other pairs' side by side.
    QCOMPARE(tables.size(), 1 + 3 * 2 + 3);
    const QList<std::pair<int, QString>> names = {{1, "1 и 2"}, {3, "1 и 3"}, {5, "1 и 4"},
                                                  {7, "2 и 3"}, {8, "2 и 4"}, {9, "3 и 4"}};
    for (const auto& [table, name] : names)
        QCOMPARE(text(tables[table]->cellAt(0, 0)), QStringLiteral("Столбцы ") + name);
    // The first minor: the long cell and 2 over 5 and 6.
    QTextTable* minor = tables[1];
    QCOMPARE(minor->rows(), 2);
    const QStringList cells = {text(minor->cellAt(0, 2)), text(minor->cellAt(0, 3)),
                               text(minor->cellAt(1, 2)), text(minor->cellAt(1, 3))};
    // (The thin spaces between digit groups read as blanks.)
    const QString cell = QStringLiteral("1,000 000 000 000 000 000 000 000 1");
    QCOMPARE(cells, (QStringList{cell, "2", "5", "6"}));
    QCOMPARE(text(minor->cellAt(0, 4)),
             "= " + cell + "·6 − 2·5 = −3,999 999 999 999 999 999 999 999 4");
}

void SolutionCommandsTest::printDocumentIsOneA4PageWithTheDeterminant() {
    QVERIFY(ComputeWorkedExample());
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("solution.pdf"));
    PrintToPdf(Solution(), file);
    const QString info = Run(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))),
             qPrintable(info));
    const QString text = Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Ответ: Δ = 72")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("(−8)·(−4) = 32")));
    QVERIFY(text.contains(QStringLiteral("Δ = 0 + 32 − 24 + 80 − 80 + 64 = 72")));
    QVERIFY(text.contains(QStringLiteral("строка 1")));
    // One page has no page number.
    QVERIFY(!text.contains(QStringLiteral("Стр. 1")));
    QFile::remove(SCREENSHOT_DIR "/printed-solution.pdf");
    QVERIFY(QDir().mkpath(SCREENSHOT_DIR));
    QVERIFY(QFile::copy(file, SCREENSHOT_DIR "/printed-solution.pdf"));
}

// Matrices printed and copied into an office suite: whole numbers of up to
// six digits and short decimals, an ordinary solution; nine and twelve
// digits (determinants 1 and 3), longer ones.
const QStringList kSixDigits{"3",      "205",    "481",     "660",    "978",   "66831",
                             "157483", "215893", "2010",    "136954", "54179", "151324",
                             "741",    "49951",  "-343588", "-747535"};
const QStringList kShortDecimals{"-99.99", "-12.5", "3.25",  "0.5",  "7.125", "-8.875",
                                 "1234.5", "-0.25", "-3.5",  "6.75", "-1.01", "42.42",
                                 "-9.99",  "1.5",   "-2.25", "9.5"};
const QStringList kNineDigits{"33345",    "2340165",   "-2883032",   "1326077",
                              "7147781",  "501616976", "-621363138", "284750460",
                              "-519562",  "-32437059", "838095509",  "-137410492",
                              "-1031974", "-67905071", "979577619",  "-172092137"};
const QStringList kTwelveDigits{"3",        "-650708",       "-460160",       "401924",
                                "-2744949", "595386757965",  "421038353480",  "-367753900267",
                                "-1764654", "382757679198",  "377907269681",  "-105624311449",
                                "1081482",  "-234575496804", "-352298867271", "-34284360866"};

// True for the characters of a number's digits.
static bool InNumber(QChar c) {
    // The minus is the typographic one, U+2212, as in the printed text. A blank is not part of a
    // number, so a line that breaks between the terms of a sum is accepted.
    return c.isDigit() || c == u'.' || c == u',' || c == QChar(0x2212);
}

void SolutionCommandsTest::printDocumentBreaksNoNumber_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addRow("nine digits") << QStringList{
        "-987654321", "123456789",  "-555555555", "999999999", "314159265",  "-271828182",
        "161803398",  "-141421356", "-999999999", "888888888", "-777777777", "666666666",
        "123123123",  "-456456456", "789789789",  "-101010101"};
    QStringList decimals;
    for (const char* cell : sample_matrices::kLongDecimals) decimals << QString::fromUtf8(cell);
    QTest::addRow("decimals") << decimals;
    QTest::addRow("six digits") << kSixDigits;
    QTest::addRow("short decimals")
        << QStringList{"-99.99", "-12.5", "3.25",  "0.5",   "7.125", "-8.875", "1234.5", "-0.25",
                       "-3.5",   "6.75",  "-1.01", "42.42", "-9.99", "1.5",    "-2.25",  "9.5"};
    QTest::addRow("a hundred digits") << QStringList{"1." + QString(98, u'0'),
                                                     "2",
                                                     "3",
                                                     "4",
                                                     "5",
                                                     "6",
                                                     "7",
                                                     "8",
                                                     "2",
                                                     "6",
                                                     "4",
                                                     "8",
                                                     "3",
                                                     "1",
                                                     "1",
                                                     "-2." + QString(98, u'0')};
}

// Laid out on the printed page, a number breaks only between its chunks,
// and a product never after its dot.
void SolutionCommandsTest::printDocumentBreaksNoNumber() {
    QFETCH(QStringList, cells);
    QString pasted;
    for (int k = 0; k < 16; ++k) pasted += cells[k] + (k % 4 == 3 ? "\n" : "\t");
    PasteAt(1, 1, pasted);
    ComputeAlongRowsOneAndTwo();
    QCOMPARE(CellText(4, 4), cells[15]);
    const std::unique_ptr<QTextDocument> document = ui::SolutionCommands::PrintDocument(Solution());
    document->documentLayout()->update();
    int lines = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int k = 1; k < layout->lineCount(); ++k) {
            ++lines;
            const int start = layout->lineAt(k).textStart();
            // Word joiners hold a number together and show nothing.
            int before = start - 1;
            while (before >= 0 && text[before] == QChar(0x2060)) --before;
            int after = start;
            while (after < text.size() && text[after] == QChar(0x2060)) ++after;
            QVERIFY2(before < 0 || after == text.size() || !InNumber(text[before]) ||
                         !InNumber(text[after]),
                     qPrintable(text.left(start) + " | " + text.mid(start)));
            // Nor between a number's digit groups.
            if (before >= 1 && text[before].isSpace())
                QVERIFY2(!text[before - 1].isDigit() || !text[after].isDigit(),
                         qPrintable(text.left(start) + " | " + text.mid(start)));
            // Nor a product after its dot.
            while (before >= 0 && text[before] == QChar(0x200B)) --before;
            QVERIFY2(before < 0 || text[before] != QChar(0x00B7),
                     qPrintable(text.left(start) + " | " + text.mid(start)));
        }
    }
    QVERIFY(lines > 0);
}

namespace {

// Sixteen cells of `length` characters: "3", the separator and digits of π
// shifted from cell to cell, signs mixed.
QStringList LongCells(int length, const QString& separator) {
    const QString digits = QStringLiteral(
        "14159265358979323846264338327950288419716939937510582097494459230781640628620899");
    QStringList cells;
    // The leading digit runs from 1 to 9 and then starts again, and the cells with k = 1, 4, 7, 10
    // and 13 are negative. For length 18, cell 1 is "-2", the separator and 16 digits from the
    // second one on: 18 characters and the sign. The longest case, length 52 at k = 15, reads
    // digits 15 to 64 of the 80, so no cell comes out short.
    for (int k = 0; k < 16; ++k) {
        QString cell = (k % 3 == 1 ? QStringLiteral("-") : QString()) + QString::number(k % 9 + 1) +
                       separator + digits.mid(k, length - 2);
        cells << cell.left(length + (k % 3 == 1 ? 1 : 0));
    }
    return cells;
}

// Turns every point into the wanted separator, so the same sample matrix can be tested with a
// decimal comma.
QStringList Listed(const std::array<const char*, 16>& cells, const QString& separator) {
    QStringList list;
    for (const char* cell : cells) list << QString::fromUtf8(cell).replace(u'.', separator);
    return list;
}

// A word as pdftotext -bbox reads it.
struct Word {
    int page;
    double left;
    double top;
    double right;
    double bottom;
    QString text;
};

// The words of a PDF as pdftotext -bbox reads them, with the size of its
// pages and their number.
QList<Word> WordsOf(const QString& file, double* pageWidth, double* pageHeight, int* pages) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    QList<Word> words;
    static const QRegularExpression pageTag(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    static const QRegularExpression wordTag(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    *pages = 0;
    for (const QString& line : boxes.split(u'\n')) {
        if (const auto match = pageTag.match(line); match.hasMatch()) {
            *pageWidth = match.captured(1).toDouble();
            *pageHeight = match.captured(2).toDouble();
            ++*pages;
        }
        if (const auto match = wordTag.match(line); match.hasMatch())
            words.push_back({*pages, match.captured(1).toDouble(), match.captured(2).toDouble(),
                             match.captured(3).toDouble(), match.captured(4).toDouble(),
                             match.captured(5)});
    }
    return words;
}

// Two words drawn over each other, their boxes meeting by more than half a
// point across (a superscript beside its letter may touch it) and by more
// than a quarter of a line down (a font's boxes are taller than the lines of
// a paragraph set solid, as an office suite sets them); empty when none.
QString Overlap(const QList<Word>& words) {
    for (qsizetype a = 0; a < words.size(); ++a) {
        for (qsizetype b = a + 1; b < words.size(); ++b) {
            const Word& one = words[a];
            const Word& other = words[b];
            constexpr double kTouch = 0.5;
            constexpr double kLines = 3;
            const bool apart = one.page != other.page || one.right - kTouch <= other.left ||
                               other.right - kTouch <= one.left ||
                               one.bottom - kLines <= other.top || other.bottom - kLines <= one.top;
            if (!apart)
                return QStringLiteral("page %1: \"%2\" over \"%3\"")
                    .arg(one.page)
                    .arg(one.text, other.text);
        }
    }
    return {};
}

// Keeps a copy of `file` in `folder`, named after the current data row, to
// look at after the run.
bool KeepUnderDataTag(const QString& file, const QString& folder) {
    const QString kept =
        folder + u'/' + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') + ".pdf";
    QDir().mkpath(folder);
    QFile::remove(kept);
    return QFile::copy(file, kept);
}

}  // namespace

void SolutionCommandsTest::printedSolutionFitsThePage_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("separator");
    // An ordinary solution keeps to one page.
    QTest::addColumn<bool>("onePage");
    QStringList worked;
    for (const auto& row : worked_example::Matrix()) {
        for (const std::string& cell : row) worked << QString::fromStdString(cell);
    }
    QTest::addRow("worked example") << worked << "." << true;
    QTest::addRow("six digits") << kSixDigits << "." << true;
    QTest::addRow("short decimals") << kShortDecimals << "." << true;
    QTest::addRow("short decimals with a comma")
        << QStringList{"2,5", "-0,75", "1,25", "3",    "-4,5", "0,5", "2",    "-1,75",
                       "6",   "1,5",   "-2",   "0,25", "3,5",  "-1",  "0,75", "4"}
        << "," << true;
    QTest::addRow("nine digits") << kNineDigits << "." << false;
    QTest::addRow("twelve digits") << kTwelveDigits << "." << false;
    QTest::addRow("decimals with a comma")
        << Listed(sample_matrices::kLongDecimals, ",") << "," << false;
    QTest::addRow("exponents") << QStringList{"2.5E-7",  "-1e+3",  "6E10",   "-3.75e-12",
                                              "-1.5",    "2.25e5", "-7E-3",  "4.125",
                                              "1E15",    "-2.5",   "3.5E-1", "8",
                                              "-6.25e8", "1.5",    "-2",     "9E2"}
                               << "." << false;
    for (const int length : {18, 22, 30, 52})
        QTest::addRow("cells of %d", length) << LongCells(length, ",") << "," << false;
    QTest::addRow("a hundred digits") << QStringList{"1." + QString(98, u'1'),
                                                     "2",
                                                     "3",
                                                     "4",
                                                     "5",
                                                     "6",
                                                     "7",
                                                     "8",
                                                     "2",
                                                     "6",
                                                     "4",
                                                     "8",
                                                     "3",
                                                     "1",
                                                     "1",
                                                     "-2." + QString(98, u'0')}
                                      << "." << false;
    QTest::addRow("every minor zero") << QStringList{"1", "2", "3", "4", "2", "4", "6", "8",
                                                     "2", "6", "4", "8", "3", "1", "1", "2"}
                                      << "." << true;
}

// Printed as a PDF, every cell, heading and step is there, no word runs
// past the right margin, no line starts or ends at a decimal separator, the
// pairs' header stands on every page they cover, and the pages are numbered
// when there are more than one.
void SolutionCommandsTest::printedSolutionFitsThePage() {
    QFETCH(QStringList, cells);
    QFETCH(QString, separator);
    QFETCH(bool, onePage);
    solution_of::Rows rows;
    for (int k = 0; k < 16; ++k) rows[k / 4][k % 4] = cells[k].toStdString();
    const engine::Solution solution = solution_of::SolutionOf(rows, separator.toStdString());
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("solution.pdf"));
    PrintToPdf(solution, file);
    QVERIFY(KeepUnderDataTag(file, QStringLiteral(SCREENSHOT_DIR "/printed")));

    // The words and where they stand.
    double pageWidth = 0;
    double pageHeight = 0;
    int page = 0;
    const QList<Word> words = WordsOf(file, &pageWidth, &pageHeight, &page);
    QVERIFY(page >= 1);
    QVERIFY2(Overlap(words).isEmpty(), qPrintable(Overlap(words)));
    if (onePage) QCOMPARE(page, 1);
    // The margins are 20 mm left and right, 15 mm at the top and bottom.
    const double margin = pageWidth - 20 / 25.4 * 72;
    for (const Word& word : words) {
        QVERIFY2(word.left >= 20 / 25.4 * 72 - 0.5 && word.top >= 15 / 25.4 * 72 - 0.5 &&
                     word.bottom <= pageHeight - 15 / 25.4 * 72 + 0.5,
                 qPrintable(word.text));
    }
    for (const Word& word : words)
        QVERIFY2(word.right <= margin + 0.5,
                 qPrintable(QStringLiteral("page %1: %2 ends at %3 of %4")
                                .arg(word.page)
                                .arg(word.text)
                                .arg(word.right)
                                .arg(margin)));
    const QString text =
        Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}).replace(QChar::Nbsp, u' ');
    QVERIFY(!text.isEmpty());
    // Every piece of every cell; and no piece of a number that starts or
    // ends at its separator.
    QString joined = text;
    joined.remove(QChar(0x200B)).remove(QChar(0x2060));
    // The handout's cells, digit groups set apart by thin spaces, which are
    // read back as blanks or not at all.
    QString squeezedText = joined;
    squeezedText.remove(u' ').remove(QChar(0x202F));
    const engine::SolutionModel model = engine::BuildSolutionModel(solution, Words());
    for (const auto& row : model.cells) {
        for (const engine::ShownNumber& cell : row) {
            for (const std::string& chunk : cell.narrowChunks) {
                const QString piece = QString::fromStdString(chunk).remove(QChar(0x202F));
                QVERIFY2(squeezedText.contains(piece), qPrintable(piece));
            }
        }
    }
    const QString point = QStringLiteral(",");
    const QRegularExpression cut(QStringLiteral("(^|\\s)") + point + QStringLiteral("[0-9]|[0-9]") +
                                 point + QStringLiteral("\\s+[0-9]"));
    QVERIFY2(!joined.contains(cut), qPrintable(joined.mid(joined.indexOf(cut) - 20, 60)));
    for (const char* heading :
         {"Матрица", "Столбцы", "строка 4", "Сумма произведений", "Проверка", "Ответ"})
        QVERIFY2(text.contains(QString::fromUtf8(heading)), heading);
    // When every minor is 0, the sentence that says what follows.
    bool everyMinorZero = true;
    for (const engine::SolutionPair& pair : solution.pairs)
        everyMinorZero = everyMinorZero && pair.minorValue.IsZero();
    QCOMPARE(text.simplified().contains(QStringLiteral("поэтому определитель равен нулю")),
             everyMinorZero);
    // Every pair and its product.
    // (Set with no-break spaces, which the PDF keeps as no blank at all.)
    const QString squeezed = QString(text).remove(u' ');
    for (const char* pair : {"1и2", "1и3", "1и4", "2и3", "2и4", "3и4"})
        QVERIFY2(squeezed.contains(QString::fromUtf8(pair)), pair);
    for (const engine::ShownPair& pair : model.pairs) {
        const QString product =
            QString::fromStdString(pair.product.narrowChunks.front()).remove(QChar(0x202F));
        QVERIFY2(squeezedText.contains(product), qPrintable(product));
    }
    // A page never breaks inside a pair's block: each page holds as many
    // pairs' names as lines that end one ("A = …;  M·A = …"); the sum, the
    // check and the answer stand on one page. Each page is numbered when
    // there are several.
    int pairsSeen = 0;
    for (int number = 1; number <= page; ++number) {
        const QString pageText =
            Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"),
                 QString::number(number), file, QStringLiteral("-")})
                .replace(QChar::Nbsp, u' ');
        const qsizetype names = pageText.count(QStringLiteral("Столбцы "));
        // (An index set below its letter may be read between them.)
        const qsizetype ends =
            pageText.count(QRegularExpression(QStringLiteral(";\\s+(?:[0-9]+\\s+)*M")));
        QCOMPARE(names, ends);
        pairsSeen += static_cast<int>(names);
        if (pageText.contains(QStringLiteral("Ответ")))
            QVERIFY2(pageText.contains(QStringLiteral("Сумма произведений")) &&
                         pageText.contains(QStringLiteral("Проверка")),
                     qPrintable(pageText));
        if (page > 1)
            QVERIFY2(pageText.contains(QStringLiteral("Стр. %1 из %2").arg(number).arg(page)),
                     qPrintable(pageText.right(200)));
    }
    QCOMPARE(pairsSeen, 6);
    // The laid-out document is no wider than its page.
    const std::unique_ptr<QTextDocument> document = ui::SolutionCommands::PrintDocument(solution);
    // (A table as wide as the page may round up by a fraction of a pixel.)
    QVERIFY2(document->documentLayout()->documentSize().width() <= document->pageSize().width() + 1,
             qPrintable(QString::number(document->documentLayout()->documentSize().width())));
    qInfo("%d page(s)", page);
}

// The preview opens at two thirds of the screen's free height or more, the
// page fitted to its width.
void SolutionCommandsTest::printPreviewOpensReadable() {
    QVERIFY(ComputeWorkedExample());
    auto seen = std::make_shared<QString>();
    AnswerNextModal([seen](QWidget* modal) {
        const QRect screen = modal->screen()->availableGeometry();
        const QRect frame = modal->frameGeometry();
        auto* pages = modal->findChild<QPrintPreviewWidget*>();
        QString& out = *seen;
        out = QStringLiteral("screen %1x%2, available %3x%4, preview %5x%6")
                  .arg(modal->screen()->size().width())
                  .arg(modal->screen()->size().height())
                  .arg(screen.width())
                  .arg(screen.height())
                  .arg(frame.width())
                  .arg(frame.height());
        if (frame.height() * 3 < screen.height() * 2) out += QStringLiteral(" lower than 2/3");
        if (!screen.contains(frame)) out += QStringLiteral(" off the screen");
        if (pages == nullptr || pages->zoomMode() != QPrintPreviewWidget::FitToWidth)
            out += QStringLiteral(" not fitted to the width");
        // For the eye: the screen with the preview on it.
        QTest::qWait(200);
        QDir().mkpath(SCREENSHOT_DIR);
        modal->screen()->grabWindow(0).save(SCREENSHOT_DIR "/print-preview.png");
        modal->close();
    });
    Click(&Grid());
    QTest::keyClick(&Grid(), Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY_WITH_TIMEOUT(!seen->isEmpty(), window_test::kSettleMs);
    QVERIFY(WaitUntilActiveAgain());
    qInfo("%s", qPrintable(*seen));
    const QString expected = qEnvironmentVariable("EXPECTED_SCREEN");
    if (!expected.isEmpty())
        QVERIFY2(seen->startsWith(QStringLiteral("screen ") + expected + ","), qPrintable(*seen));
    QVERIFY2(!seen->contains(QStringLiteral(" not ")) &&
                 !seen->contains(QStringLiteral(" lower")) &&
                 !seen->contains(QStringLiteral(" off")),
             qPrintable(*seen));
}

void SolutionCommandsTest::officeSuiteSetsTheCopiedHtml_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("onePage");
    QStringList worked;
    for (const auto& row : worked_example::Matrix()) {
        for (const std::string& cell : row) worked << QString::fromStdString(cell);
    }
    QTest::addRow("worked example") << worked << true;
    QTest::addRow("six digits") << kSixDigits << true;
    QTest::addRow("short decimals") << kShortDecimals << true;
    QTest::addRow("nine digits") << kNineDigits << false;
    QTest::addRow("twelve digits") << kTwelveDigits << false;
}

// The copied HTML as a teacher pastes it into an office suite: LibreOffice
// Writer (headless, with a profile of its own) opens it and saves it as a
// document, then as a PDF. No word is drawn over another, none leaves the
// page, no line ends at a product's dot, no number of an array is broken,
// an ordinary solution is one page, a page never breaks inside a pair's
// block and the answer stands on the page of the sum.
void SolutionCommandsTest::officeSuiteSetsTheCopiedHtml() {
    QFETCH(QStringList, cells);
    QFETCH(bool, onePage);
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        QSKIP("LibreOffice Writer (libreoffice-writer-nogui) is not installed");
    QString pasted;
    for (int k = 0; k < 16; ++k) pasted += cells[k] + (k % 4 == 3 ? "\n" : "\t");
    PasteAt(1, 1, pasted);
    ComputeAlongRowsOneAndTwo();
    CopySolutionAction().trigger();
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    {
        QFile html(directory.filePath(QStringLiteral("solution.html")));
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.write(QGuiApplication::clipboard()->mimeData()->html().toUtf8());
    }
    const QString profile = QStringLiteral("-env:UserInstallation=file://") +
                            directory.filePath(QStringLiteral("profile"));
    for (const auto& [format, input] :
         {std::pair{"odt", "solution.html"}, std::pair{"pdf", "solution.odt"}}) {
        QProcess office;
        office.setWorkingDirectory(directory.path());
        office.start(QStringLiteral("soffice"),
                     {QStringLiteral("--headless"), profile, QStringLiteral("--convert-to"),
                      QString::fromLatin1(format), QStringLiteral("--outdir"), directory.path(),
                      directory.filePath(QString::fromLatin1(input))});
        QVERIFY(office.waitForFinished(180000));
        QCOMPARE(office.exitCode(), 0);
    }
    const QString file = directory.filePath(QStringLiteral("solution.pdf"));
    QVERIFY(QFile::exists(file));
    QVERIFY(KeepUnderDataTag(file, QStringLiteral(SCREENSHOT_DIR "/office")));
    double pageWidth = 0;
    double pageHeight = 0;
    int pages = 0;
    const QList<Word> words = WordsOf(file, &pageWidth, &pageHeight, &pages);
    QVERIFY(!words.isEmpty());
    QVERIFY2(Overlap(words).isEmpty(), qPrintable(Overlap(words)));
    for (const Word& word : words) {
        QVERIFY2(
            word.left >= 0 && word.top >= 0 && word.right <= pageWidth && word.bottom <= pageHeight,
            qPrintable(word.text));
    }
    if (onePage) QCOMPARE(pages, 1);
    // Each number of the arrays, its digit groups read as words, stands
    // whole on one line wherever it starts: in its array and in the
    // arithmetic.
    const engine::SolutionModel model = engine::BuildSolutionModel(Solution(), Words());
    for (const engine::ShownPair& pair : model.pairs) {
        for (const engine::ShownArray* array : {&pair.minor, &pair.complementMinor}) {
            for (const engine::ShownNumber& cell : array->cells) {
                const QStringList groups =
                    QString::fromStdString(cell.mantissa).split(QChar(0x202F));
                if (groups.size() < 2) continue;
                int whole = 0;
                for (qsizetype k = 0; k + 1 < words.size(); ++k) {
                    if (!words[k].text.endsWith(groups.front()) || words[k + 1].text != groups[1] ||
                        words[k + 1].top != words[k].top)
                        continue;
                    qsizetype g = 1;
                    while (g < groups.size() && k + g < words.size() &&
                           words[k + g].top == words[k].top &&
                           (g + 1 < groups.size() ? words[k + g].text == groups[g]
                                                  : words[k + g].text.startsWith(groups[g])))
                        ++g;
                    QVERIFY2(g == groups.size(),
                             qPrintable(QStringLiteral("page %1: %2 broken after %3")
                                            .arg(words[k].page)
                                            .arg(groups.join(u' '), words[k + g - 1].text)));
                    ++whole;
                }
                QVERIFY2(whole >= 2, qPrintable(groups.join(u' ')));
            }
        }
    }
    // A page never breaks inside a pair's block: each page holds as many
    // pairs' names as lines that end one ("A = …;  M·A = …"). The answer
    // stands on the page of the sum and the check.
    int pairsSeen = 0;
    for (int number = 1; number <= pages; ++number) {
        const QString pageText =
            Run(QStringLiteral("pdftotext"),
                {QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"),
                 QString::number(number), file, QStringLiteral("-")})
                .replace(QChar::Nbsp, u' ');
        const qsizetype names = pageText.count(QStringLiteral("Столбцы "));
        const qsizetype ends =
            pageText.count(QRegularExpression(QStringLiteral(";\\s+(?:[0-9]+\\s+)*M")));
        QVERIFY2(
            names == ends,
            qPrintable(
                QStringLiteral("page %1: %2 names, %3 ends").arg(number).arg(names).arg(ends)));
        pairsSeen += static_cast<int>(names);
        if (pageText.contains(QStringLiteral("Ответ")))
            QVERIFY2(pageText.contains(QStringLiteral("Сумма произведений")) &&
                         pageText.contains(QStringLiteral("Проверка")),
                     qPrintable(pageText));
    }
    QCOMPARE(pairsSeen, 6);
    const QString text = Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    for (const QString& line : text.split(u'\n'))
        QVERIFY2(!line.trimmed().endsWith(QChar(0x00B7)), qPrintable(line));
    QVERIFY(text.contains(QStringLiteral("Ответ")));
}

// The panes keep the locale's decimal separator; the handed-out solution,
// which is Russian, writes the decimal comma however the locale writes it:
// copied as text and HTML, as LaTeX, and printed. CTest runs this under C
// and under a Russian locale.
void SolutionCommandsTest::handoutWritesTheDecimalCommaInAnyLocale() {
    const QString separator =
        qEnvironmentVariable("EXPECTED_DECIMAL_SEPARATOR", QStringLiteral("."));
    auto rows = worked_example::Matrix();
    rows[0][0] = "1" + separator.toStdString() + "3";
    rows[1][1] = "0" + separator.toStdString() + "5";
    TypeMatrix(rows);
    ComputeAlongRowsOneAndTwo();
    const QString pane = QString::fromStdString(PaneText(&MinorsPane()));
    QVERIFY2(pane.contains("1" + separator + "3"), qPrintable(pane));
    const QString other = separator == "." ? QStringLiteral(",") : QStringLiteral(".");
    QVERIFY2(!pane.contains("1" + other + "3"), qPrintable(pane));

    CopySolutionAction().trigger();
    const QString text = QGuiApplication::clipboard()->mimeData()->text();
    // (Word joiners hold the comma to its digits in the HTML.)
    const QString html = QGuiApplication::clipboard()->mimeData()->html().remove(QChar(0x2060));
    CopyLatexAction().trigger();
    const QString latex = QGuiApplication::clipboard()->text();
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("solution.pdf"));
    PrintToPdf(Solution(), file);
    const QString printed = Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    const QString answer = text.mid(text.lastIndexOf(QStringLiteral("Ответ")));
    // The answer is fractional: 1,3 and 0,5 in the first rows make it so.
    QVERIFY2(answer.contains(u','), qPrintable(answer));
    const QRegularExpression point(QStringLiteral("[0-9]\\.[0-9]"));
    QVERIFY2(latex.contains(QStringLiteral("1{,}3")), qPrintable(latex.left(400)));
    QVERIFY2(!latex.contains(point), qPrintable(latex.mid(latex.indexOf(point) - 20, 40)));
    for (const auto& [name, handout] :
         {std::pair{"text", text}, std::pair{"html", html}, std::pair{"printed", printed}}) {
        QVERIFY2(handout.contains(QStringLiteral("1,3")) && handout.contains(QStringLiteral("0,5")),
                 name);
        QVERIFY2(!handout.contains(point),
                 qPrintable(QString::fromLatin1(name) + ": " +
                            handout.mid(handout.indexOf(point) - 20, 40)));
    }
}

WINDOW_TEST_MAIN(SolutionCommandsTest)
#include "SolutionCommandsTest.moc"
