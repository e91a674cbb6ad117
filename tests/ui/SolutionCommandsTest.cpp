// Copying and printing the last solution: the three commands, where they
// are, when they are disabled, and what they hand on.

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "WindowTest.h"
#include "WorkedExample.h"
#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionText.h"
#include "ui/SolutionCommands.h"

class SolutionCommandsTest : public window_test::WindowTest {
    Q_OBJECT

public:
    using WindowTest::WindowTest;

private slots:
    void disabledBeforeARun();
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
    void printDocumentIsOneA4PageWithTheDeterminant();

private:
    QList<QAction*> Commands() {
        return {Form().Solution->CopySolutionAction, Form().Solution->CopyLatexAction,
                Form().Solution->PrintSolutionAction};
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
    // True when Ctrl+P opened the print preview (which is then closed).
    bool PrintPreviewOpensFrom(QWidget* widget) {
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
        if (opened->isEmpty()) {
            CancelAnswers();
            return false;
        }
        WaitUntilActiveAgain();
        return *opened == QLatin1String("QPrintPreviewDialog");
    }
    void ExpectDisabled();
    static QString Utf8(const std::string& text) { return QString::fromStdString(text); }
    static QString Run(const QString& program, const QStringList& arguments);
};

QString SolutionCommandsTest::Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

void SolutionCommandsTest::ExpectDisabled() {
    for (QAction* action : Commands()) QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    Press(Form().ShMatriza, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    Press(Form().ShMatriza, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!PrintPreviewOpensFrom(Form().ShMatriza));
}

void SolutionCommandsTest::disabledBeforeARun() { ExpectDisabled(); }

void SolutionCommandsTest::disabledAfterAFailedRun() {
    ComputeWorkedExample();
    for (QAction* action : Commands()) QVERIFY(action->isEnabled());
    TypeIntoCell(2, 3, QStringLiteral("x"));
    const window_test::SeenBox box = BoxShownBy([this] { Click(Form().Button1); });
    QCOMPARE(box.text, QStringLiteral("'x' is not a valid floating point value."));
    ExpectDisabled();
}

void SolutionCommandsTest::disabledAfterClearing() {
    ComputeWorkedExample();
    Click(Form().Button2);
    ExpectDisabled();
}

void SolutionCommandsTest::keysWorkWherever_data() {
    QTest::addColumn<QString>("focus");
    QTest::addRow("grid") << "ShMatriza";
    QTest::addRow("button") << "Button1";
    QTest::addRow("pane") << "Memo2";
}

void SolutionCommandsTest::keysWorkWherever() {
    QFETCH(QString, focus);
    ComputeWorkedExample();
    auto* widget = &Child<QWidget>(focus);
    widget->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget);

    QGuiApplication::clipboard()->clear();
    Press(widget, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Utf8(engine::SolutionText(Solution(), ui::SolutionCommands::Words())));
    Press(widget, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Utf8(engine::SolutionLatex(Solution())));
    QVERIFY(PrintPreviewOpensFrom(widget));
    // The keys typed nothing into the pane.
    ExpectWorkedExamplePanes();
}

void SolutionCommandsTest::clipboardHoldsTextAndHtmlOfTheRun() {
    ComputeWorkedExample();
    // What the user does afterwards does not change the solution.
    TypeIntoCell(1, 1, QStringLiteral("9"));
    Form().Memo1->setFocus();
    QTest::keyClicks(Form().Memo1, QStringLiteral("edited"));
    Form().Solution->CopySolutionAction->trigger();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data != nullptr && data->hasText() && data->hasHtml());
    const QString text = data->text();
    QVERIFY(text.startsWith(QStringLiteral("Матрица\n1\t2\t3\t4\n5\t6\t7\t8\n")));
    QVERIFY(text.contains(QStringLiteral("\nСтроки разложения: 1, 2\n")));
    // Each pane's text as the run wrote it, under the pane's title.
    const auto lines = [](const std::string& pane) {
        return QString::fromStdString(pane).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    QVERIFY(text.contains(Form().Label4->text() + "\n" + lines(worked_example::kMinors)));
    QVERIFY(text.contains(Form().Label5->text() + "\n" + lines(worked_example::kComplements)));
    QVERIFY(text.endsWith(QStringLiteral("Сумма произведений и определитель\n") +
                          lines(worked_example::kAnswer) + "\n"));
    QVERIFY(!text.contains(QStringLiteral("edited")));
    QCOMPARE(data->html(), Utf8(engine::SolutionHtml(Solution(), ui::SolutionCommands::Words())));
}

void SolutionCommandsTest::latexIsTheSolutionsFragment() {
    ComputeWorkedExample();
    Form().Solution->CopyLatexAction->trigger();
    const QString latex = QGuiApplication::clipboard()->text();
    QVERIFY(latex.startsWith(QStringLiteral("\\[\n\\Delta=\\begin{vmatrix}\n1 & 2 & 3 & 4\\\\")));
    QVERIFY(latex.endsWith(QStringLiteral("&=72\n\\end{align*}\n\\endgroup\n")));
}

void SolutionCommandsTest::hugeCellsReachTheClipboardWhole() {
    const QString blanks(512 * 1024, u' ');
    const QString mebibyte = blanks + "6" + blanks;
    const QString digits = "1." + QString(3998, u'0');
    TypeMatrix(worked_example::Matrix());
    Form().ShMatriza->SetCellText(2, 2, mebibyte);
    Form().ShMatriza->SetCellText(1, 1, digits);
    ComputeAlongRowsOneAndTwo();
    QCOMPARE(Form().Worksheet().LastSolution()->total, std::string("72"));

    Press(Form().ShMatriza, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->text().contains("\t" + mebibyte + "\t"));
    QVERIFY(data->text().contains("\n" + digits + "\t"));
    QVERIFY(data->html().contains("<b>" + mebibyte + "</b>"));
    QVERIFY(data->html().contains("<b>" + digits + "</b>"));
    Press(Form().ShMatriza, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    const QString latex = QGuiApplication::clipboard()->text();
    QVERIFY(!latex.contains(QStringLiteral("  ")));
    QVERIFY(latex.contains(QStringLiteral("\\begin{array}{@{}l@{}}1.000")));
}

void SolutionCommandsTest::gridMenuEndsWithTheCommands() {
    const QList<QAction*> actions = Form().ShMatriza->actions();
    QVERIFY(actions.size() >= 4);
    QVERIFY(actions[actions.size() - 4]->isSeparator());
    QCOMPARE(actions.mid(actions.size() - 3), Commands());
    QCOMPARE(Commands()[0]->text(), QStringLiteral("Копировать решение"));
    QCOMPARE(Commands()[1]->text(), QStringLiteral("Копировать решение в LaTeX"));
    QCOMPARE(Commands()[2]->text(), QStringLiteral("Печать решения…"));
    QCOMPARE(Commands()[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(Commands()[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    QCOMPARE(Commands()[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    // The main menu stays as designed.
    for (QAction* action : Commands()) {
        for (QAction* item : Form().MainMenu1->actions()) {
            QVERIFY(item != action);
            if (item->menu() != nullptr) QVERIFY(!item->menu()->actions().contains(action));
        }
    }
}

void SolutionCommandsTest::paneMenuIsTheStandardOneAndTheCommands() {
    for (const bool solved : {false, true}) {
        if (solved) ComputeWorkedExample();
        for (QPlainTextEdit* pane : {Form().Memo1, Form().Memo2, Form().Memo3}) {
            // A right click reaches the viewport, the menu key the pane.
            const QPoint at(20, 20);
            const bool byKey = pane == Form().Memo3;
            QWidget* target = byKey ? static_cast<QWidget*>(pane) : pane->viewport();
            // A right click or the menu key reaches a pane that has the focus;
            // only then are its own undo keys shown in the menu.
            pane->setFocus(Qt::MouseFocusReason);
            QContextMenuEvent event(byKey ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse,
                                    at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &event);
            QMenu* menu = nullptr;
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) !=
                        nullptr);
            const std::unique_ptr<QMenu> standard(pane->createStandardContextMenu());
            const QList<QAction*> own = standard->actions();
            const QList<QAction*> items = menu->actions();
            QCOMPARE(items.size(), own.size() + 4);
            for (qsizetype k = 0; k < own.size(); ++k) QCOMPARE(items[k]->text(), own[k]->text());
            QVERIFY(items[own.size()]->isSeparator());
            QCOMPARE(items.mid(items.size() - 3), Commands());
            for (QAction* action : Commands()) QCOMPARE(action->isEnabled(), solved);
            if (solved) {
                QGuiApplication::clipboard()->clear();
                items[items.size() - 2]->trigger();
                QCOMPARE(QGuiApplication::clipboard()->text(),
                         Utf8(engine::SolutionLatex(Solution())));
            }
            menu->close();
            WaitUntilActiveAgain();
        }
    }
}

void SolutionCommandsTest::htmlReadsBackAsTables() {
    ComputeWorkedExample();
    Form().Solution->CopySolutionAction->trigger();
    QTextDocument document;
    document.setHtml(QGuiApplication::clipboard()->mimeData()->html());
    QList<QTextTable*> tables;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame)) tables << table;
    }
    QCOMPARE(tables.size(), 2);
    const auto cell = [](QTextTable* table, int row, int column) {
        QTextTableCell found = table->cellAt(row, column);
        QTextCursor cursor = found.firstCursorPosition();
        cursor.setPosition(found.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        return cursor.selectedText();
    };
    QTextTable* matrix = tables[0];
    QCOMPARE(matrix->rows(), 5);
    QCOMPARE(matrix->columns(), 5);
    const QStringList expected[] = {{"", "1", "2", "3", "4"},
                                    {"=> 1", "1", "2", "3", "4"},
                                    {"=> 2", "5", "6", "7", "8"},
                                    {"3", "2", "6", "4", "8"},
                                    {"4", "3", "1", "1", "2"}};
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column)
            QCOMPARE(cell(matrix, row, column), expected[row][column]);
    }
    // The chosen rows stand out.
    QVERIFY(matrix->cellAt(1, 1).format().background().style() != Qt::NoBrush);
    QVERIFY(matrix->cellAt(2, 4).format().background().style() != Qt::NoBrush);
    QCOMPARE(matrix->cellAt(3, 1).format().background().style(), Qt::NoBrush);

    QTextTable* pairs = tables[1];
    QCOMPARE(pairs->rows(), 7);
    QCOMPARE(pairs->columns(), 5);
    QCOMPARE(cell(pairs, 0, 3), QStringLiteral("Алг. дополнение"));
    QCOMPARE(cell(pairs, 2, 0), QStringLiteral("1,3"));
    QCOMPARE(cell(pairs, 2, 1), QStringLiteral("M1,3 = 1·7 − 3·5 = -8"));
    QCOMPARE(cell(pairs, 2, 2), QStringLiteral("(−1)7 = −1"));
    QCOMPARE(cell(pairs, 2, 3), QStringLiteral("−(6·2 − 8·1) = -4"));
    QCOMPARE(cell(pairs, 2, 4), QStringLiteral("(-8)·(-4) = 32"));
    QCOMPARE(cell(pairs, 6, 4), QStringLiteral("(-4)·(-16) = 64"));
    QVERIFY(document.toPlainText().contains(QStringLiteral("Определитель Δ = 72")));
}

void SolutionCommandsTest::printDocumentIsOneA4PageWithTheDeterminant() {
    ComputeWorkedExample();
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("solution.pdf"));
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        ui::SolutionCommands::Print(Solution(), printer);
    }
    const QString info = Run(QStringLiteral("pdfinfo"), {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:.*\\(A4\\)"))),
             qPrintable(info));
    const QString text = Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Определитель Δ = 72")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("(-8)·(-4) = 32")));
}

WINDOW_TEST_MAIN(SolutionCommandsTest)
#include "SolutionCommandsTest.moc"
