// The three solution commands: the writers alone, and the commands through
// the real window (offscreen), for ordinary cells, a cell of 1 MiB (blanks
// around a number) and a number written with 4000 digits.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "SolutionOf.h"
#include "WindowBenchmarkMain.h"
#include "WindowParts.h"
#include "WorkedExample.h"
#include "engine/SolutionHtml.h"
#include "engine/SolutionLatex.h"
#include "engine/SolutionText.h"
#include "ui/Unit1.h"

namespace {

// The one window that the command benchmarks share. It starts out null, and ComputeInWindow and
// the code after it dereference it, so it has to point at a window before any of those benchmarks
// runs.
ui::TForm1* form = nullptr;
// SkipWithError marks the run as failed but does not leave the calling function, so a caller that
// cannot go on returns as well.
void Fail(benchmark::State& state, const char* message) { state.SkipWithError(message); }

// 0: the worked example; 1: a cell of 1 MiB, blanks around "6"; 2: "1", the
// separator and 3998 zeros. Every one has the determinant 72.
worked_example::Rows Case(std::int64_t which) {
    worked_example::Rows rows = worked_example::Matrix();
    if (which == 1) {
        // Two runs of 524288 blanks and the digit make 1048577 characters, one more than 1 MiB.
        const std::string blanks(512 * 1024, ' ');
        rows[1][1] = blanks + "6" + blanks;
    } else if (which == 2) {
        // 4000 characters in all. The value written is still 1, so only the length of the number
        // grows.
        rows[0][0] = "1." + std::string(3998, '0');
    }
    return rows;
}

void NameCases(benchmark::internal::Benchmark* benchmark) {
    // Each Arg registers a separate run, which reads its case back through state.range(0).
    benchmark->ArgName("case")->Arg(0)->Arg(1)->Arg(2);
}

void WriteText(benchmark::State& state) {
    // The solution and the words are built before the loop, so the timing covers the writer alone.
    const engine::Solution solution = solution_of::SolutionOf(Case(state.range(0)));
    const engine::SolutionWords words = solution_of::Words();
    for (auto _ : state) benchmark::DoNotOptimize(engine::SolutionText(solution, words));
}
BENCHMARK(WriteText)->Apply(NameCases)->Unit(benchmark::kMicrosecond);

void WriteHtml(benchmark::State& state) {
    const engine::Solution solution = solution_of::SolutionOf(Case(state.range(0)));
    const engine::SolutionWords words = solution_of::Words();
    for (auto _ : state) benchmark::DoNotOptimize(engine::SolutionHtml(solution, words));
}
BENCHMARK(WriteHtml)->Apply(NameCases)->Unit(benchmark::kMicrosecond);

void WriteLatex(benchmark::State& state) {
    const engine::Solution solution = solution_of::SolutionOf(Case(state.range(0)));
    const engine::SolutionWords words = solution_of::Words();
    for (auto _ : state) benchmark::DoNotOptimize(engine::SolutionLatex(solution, words));
}
BENCHMARK(WriteLatex)->Apply(NameCases)->Unit(benchmark::kMicrosecond);

// Types the case into the window and computes along rows 1 and 2.
bool ComputeInWindow(std::int64_t which) {
    // The window still holds what an earlier benchmark left, so it is cleared before the rows are
    // chosen again.
    bench::ClearButton(*form).click();
    const worked_example::Rows rows = Case(which);
    ui::MatrixGrid& grid = bench::Grid(*form);
    // The grid takes {column, row} counted from 1, while rows is indexed row first from 0: row 2,
    // column 3 takes rows[1][2] and goes to {3, 2}.
    for (int row = 1; row <= 4; ++row) {
        for (int column = 1; column <= 4; ++column)
            bench::SetCellText(grid, {column, row},
                               QString::fromStdString(rows[row - 1][column - 1]));
    }
    bench::FirstRowButton(*form).click();
    bench::SecondRowButton(*form).click();
    bench::ComputeButton(*form).click();
    // The null test comes first, so total is read only when a solution exists.
    return form->Worksheet().LastSolution() != nullptr &&
           form->Worksheet().LastSolution()->total == "72";
}

void CopySolutionCommand(benchmark::State& state) {
    if (!ComputeInWindow(state.range(0))) return Fail(state, "the case did not compute to 72");
    QAction* const copy = &bench::Part<QAction>(*form, "CopySolutionAction");
    for (auto _ : state) copy->trigger();
    // Checked once after the loop, outside the timing; it sees what the last trigger left on the
    // clipboard.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->text().endsWith(QStringLiteral("= 72\n")) ||
        !data->html().contains(QStringLiteral("Δ = 72")))
        Fail(state, "the clipboard does not hold the solution");
}
BENCHMARK(CopySolutionCommand)->Apply(NameCases)->Unit(benchmark::kMillisecond);

void CopyLatexCommand(benchmark::State& state) {
    if (!ComputeInWindow(state.range(0))) return Fail(state, "the case did not compute to 72");
    QAction* const copy = &bench::Part<QAction>(*form, "CopyLatexAction");
    for (auto _ : state) copy->trigger();
    // The total has to stand directly before the end of the align* block, so a text cut short or
    // ending in another value fails.
    if (!QGuiApplication::clipboard()->text().contains(QStringLiteral("=72\n\\end{align*}")))
        Fail(state, "the clipboard does not hold the LaTeX");
}
BENCHMARK(CopyLatexCommand)->Apply(NameCases)->Unit(benchmark::kMillisecond);

// What "Печать решения…" does before the user sees the preview: the
// document laid out and painted as the preview's A4 pages.
void PreviewSolution(benchmark::State& state) {
    // Success here also means that LastSolution is not null, which the paint handler below relies
    // on when it dereferences it.
    if (!ComputeInWindow(state.range(0))) return Fail(state, "the case did not compute to 72");
    int pages = 0;
    for (auto _ : state) {
        // The preview keeps a pointer to the printer, so the printer is declared first and
        // destroyed last. Both are built anew in each pass and count towards the time.
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget preview(&printer);
        // Connected before updatePreview, which emits paintRequested to have the pages drawn. The
        // handler captures nothing, because form is a namespace variable.
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [](QPrinter* target) {
            ui::SolutionCommands::Print(*form->Worksheet().LastSolution(), *target);
        });
        preview.updatePreview();
        pages = preview.pageCount();
    }
    // The exact page count is required of case 0 alone; the long cells may take more pages and
    // need at least one.
    if (state.range(0) == 0 && pages != 1) Fail(state, "the worked example is not one page");
    if (pages < 1) Fail(state, "the preview has no page");
}
BENCHMARK(PreviewSolution)->Apply(NameCases)->Unit(benchmark::kMillisecond);

// The floor: the same preview showing one empty page.
void PreviewBlankPage(benchmark::State& state) {
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewWidget preview(&printer);
        QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, [](QPrinter* target) {
            // The page size is set before the painter begins on the printer. The painter draws
            // nothing, yet opening and closing it yields one page.
            target->setPageSize(QPageSize(QPageSize::A4));
            QPainter painter(target);
        });
        preview.updatePreview();
        benchmark::DoNotOptimize(preview.pageCount());
    }
}
BENCHMARK(PreviewBlankPage)->Unit(benchmark::kMillisecond);

// Saving the printed solution as a PDF from the preview.
void PrintSolutionToPdf(benchmark::State& state) {
    if (!ComputeInWindow(state.range(0))) return Fail(state, "the case did not compute to 72");
    // The directory and the PDF in it are removed when this object is destroyed, after the size
    // check below.
    QTemporaryDir directory;
    const QString file = directory.filePath(QStringLiteral("solution.pdf"));
    for (auto _ : state) {
        // A new printer each pass writes to the same file name, so the last pass decides what is
        // checked.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        ui::SolutionCommands::Print(*form->Worksheet().LastSolution(), printer);
    }
    // QFileInfo gives size 0 for a missing file too, so this catches both no file and an empty
    // one.
    if (QFileInfo(file).size() == 0) Fail(state, "no PDF was written");
}
BENCHMARK(PrintSolutionToPdf)->Apply(NameCases)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv, form); }
