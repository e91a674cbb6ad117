// "Вычислить" through the real window (offscreen), against setting the same
// final texts on the same panes once, its growth with a long cell text, and
// its error box for a cell that is no number, short or long.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "WindowBenchmarkMain.h"
#include "WindowParts.h"
#include "WorkedExample.h"
#include "ui/Unit1.h"

namespace {

ui::TForm1* form = nullptr;

void SetMatrix(const worked_example::Rows& rows) {
    ui::MatrixGrid& grid = bench::Grid(*form);
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column) {
            bench::SetCellText(grid, {column, row},
                               QString::fromStdString(rows[row - 1][column - 1]));
        }
    }
}

void ChooseRowsOneAndTwo() {
    bench::ClearButton(*form).click();  // no row chosen, every cell 0
    bench::FirstRowButton(*form).click();
    bench::SecondRowButton(*form).click();
}

void ComputeThroughWindow(benchmark::State& state) {
    ChooseRowsOneAndTwo();
    SetMatrix(worked_example::Matrix());
    QPushButton& compute = bench::ComputeButton(*form);
    for (auto _ : state) compute.click();
    if (bench::AnswerPane(*form)
            .toPlainText()
            .replace(u'\n', QStringLiteral("\r\n"))
            .toStdString() != worked_example::kAnswer) {
        state.SkipWithError("the answer pane does not hold the worked example's answer");
    }
}
BENCHMARK(ComputeThroughWindow)->Unit(benchmark::kMicrosecond);

// The floor: the three final texts set once each on the same panes.
void SetFinalTextsOnce(benchmark::State& state) {
    const QString minors = QString::fromStdString(worked_example::kMinors);
    const QString complements = QString::fromStdString(worked_example::kComplements);
    const QString answer = QString::fromStdString(worked_example::kAnswer);
    QPlainTextEdit& minorsPane = bench::MinorsPane(*form);
    QPlainTextEdit& complementsPane = bench::ComplementsPane(*form);
    QPlainTextEdit& answerPane = bench::AnswerPane(*form);
    for (auto _ : state) {
        minorsPane.setPlainText(minors);
        complementsPane.setPlainText(complements);
        answerPane.setPlainText(answer);
    }
}
BENCHMARK(SetFinalTextsOnce)->Unit(benchmark::kMicrosecond);

// One cell of `bytes` blanks around a number; the run reads and shows it
// in the panes several times.
void ComputeWithLongCell(benchmark::State& state) {
    ChooseRowsOneAndTwo();
    worked_example::Rows rows = worked_example::Matrix();
    const std::string blanks(static_cast<std::size_t>(state.range(0)) / 2, ' ');
    rows[0][0] = blanks + "1" + blanks;
    SetMatrix(rows);
    QPushButton& compute = bench::ComputeButton(*form);
    for (auto _ : state) compute.click();
    if (!bench::AnswerPane(*form).toPlainText().endsWith(QStringLiteral("= 72"))) {
        state.SkipWithError("the long cell was not computed as 1");
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ComputeWithLongCell)
    ->Arg(1 << 10)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond);

// Huge numbers: a cell of 1E4000, multiplied only by zeros, in a matrix whose
// answer is that of the same matrix with 1 in its place (case 1), and the
// worked example with its first cell written with 4000 digits, one more than
// 1 by 10^-3999 (case 2); case 0 is the first matrix with 1, for comparison.
void ComputeWithHugeNumber(benchmark::State& state) {
    ChooseRowsOneAndTwo();
    worked_example::Rows rows = worked_example::Matrix();
    if (state.range(0) == 2) {
        rows[0][0] = "1." + std::string(3998, '0') + "1";
    } else {
        rows[1] = {"5", "0", "0", "0"};
    }
    SetMatrix(rows);
    QPushButton& compute = bench::ComputeButton(*form);
    compute.click();
    const QString ordinary = bench::AnswerPane(*form).toPlainText();
    if (state.range(0) == 1) rows[0][0] = "1E4000";
    SetMatrix(rows);
    for (auto _ : state) compute.click();
    if (bench::AnswerPane(*form).toPlainText() != ordinary || ordinary.isEmpty()) {
        state.SkipWithError("the huge cell changed the answer");
    }
}
BENCHMARK(ComputeWithHugeNumber)
    ->ArgName("case")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

// "Вычислить" with a cell that is no number, up to its error box painted
// (then closed): a short cell (case 0), 100 Ki characters of mixed scripts
// (case 1), 1 Mi "x" (case 2), and a short cell of those scripts, once, which
// the box shows whole (case 3).
void ComputeToErrorBox(benchmark::State& state) {
    ChooseRowsOneAndTwo();
    QString cell = QStringLiteral("6x");
    const QString scripts = QString::fromUtf8(
        "Матрица·العربية·١٢٣·עברית·中文·क्षत्रिय·e\u0301·😀👍"
        "🏽"
        "·");
    if (state.range(0) == 1) {
        cell.clear();
        while (cell.size() < 100 * 1024) cell += scripts;
    } else if (state.range(0) == 3) {
        cell = scripts;
    } else if (state.range(0) == 2) {
        cell = QString(1 << 20, u'x');
    }
    bench::SetCellText(bench::Grid(*form), {2, 2}, cell);
    QPushButton& compute = bench::ComputeButton(*form);
    bool shown = true;
    for (auto _ : state) {
        // Runs in the box's own event loop, once the box is open.
        QTimer::singleShot(0, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            shown = shown && box != nullptr;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            if (box != nullptr) box->close();
        });
        compute.click();
    }
    if (!shown) state.SkipWithError("no error box opened");
}
BENCHMARK(ComputeToErrorBox)
    ->ArgName("case")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv, form); }
