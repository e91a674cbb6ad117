// Undo and redo of one step of ordinary cells through the real window
// (offscreen), up to the grid painted, against writing the same cells
// straight into the grid and repainting it.

#include <benchmark/benchmark.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <array>

#include "WindowBenchmarkMain.h"
#include "WindowParts.h"

namespace {

ui::TForm1* form = nullptr;
// A failed check fails the benchmark and, at the end, the program.
void Fail(benchmark::State& state, const char* message) { state.SkipWithError(message); }

using Cells = std::array<QString, 16>;

// Counts the paints of the grid.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Undo or redo as the user has it: the command, then the paint of what it
// changed, which the window asks for and the event loop delivers.
void TriggerAndPaint(QAction* action) {
    action->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

Cells ReadCells() {
    Cells cells;
    const ui::MatrixGrid& grid = bench::Grid(*form);
    for (int k = 0; k < 16; ++k) cells[k] = grid.CellText({k % 4 + 1, k / 4 + 1});
    return cells;
}

// One step to take back and forth: the random fill over a matrix of zeros,
// rows 1 and 2 chosen.
Cells StepOfOrdinaryCells(benchmark::State& state) {
    bench::ClearButton(*form).click();
    bench::FirstRowButton(*form).click();
    bench::SecondRowButton(*form).click();
    bench::RandomFillButton(*form).click();
    const Cells filled = ReadCells();
    TriggerAndPaint(&bench::UndoAction(*form));
    const bool undone = ReadCells() != filled;
    TriggerAndPaint(&bench::RedoAction(*form));
    if (!undone || ReadCells() != filled)
        Fail(state, "undo and redo do not take the random fill back and forth");
    return filled;
}

void UndoStep(benchmark::State& state) {
    const Cells filled = StepOfOrdinaryCells(state);
    PaintCounter counter;
    bench::Grid(*form).viewport()->installEventFilter(&counter);
    QAction* const undo = &bench::UndoAction(*form);
    QAction* const redo = &bench::RedoAction(*form);
    for (auto _ : state) {
        const int paints = counter.paints;
        TriggerAndPaint(undo);
        state.PauseTiming();
        const bool painted = counter.paints != paints;
        TriggerAndPaint(redo);
        if (!painted) {
            Fail(state, "the grid was not painted after undo");
            break;
        }
        state.ResumeTiming();
    }
    if (ReadCells() != filled) Fail(state, "redo did not bring the random fill back");
}
BENCHMARK(UndoStep)->Unit(benchmark::kMicrosecond);

void RedoStep(benchmark::State& state) {
    const Cells filled = StepOfOrdinaryCells(state);
    PaintCounter counter;
    bench::Grid(*form).viewport()->installEventFilter(&counter);
    QAction* const undo = &bench::UndoAction(*form);
    QAction* const redo = &bench::RedoAction(*form);
    for (auto _ : state) {
        state.PauseTiming();
        TriggerAndPaint(undo);
        const int paints = counter.paints;
        state.ResumeTiming();
        TriggerAndPaint(redo);
        if (counter.paints == paints) {
            Fail(state, "the grid was not painted after redo");
            break;
        }
    }
    if (ReadCells() != filled) Fail(state, "redo did not bring the random fill back");
}
BENCHMARK(RedoStep)->Unit(benchmark::kMicrosecond);

// The floor: the same sixteen texts written into the grid, repainted at once.
void WriteCellsAndRepaint(benchmark::State& state) {
    const Cells filled = StepOfOrdinaryCells(state);
    bench::UndoAction(*form).trigger();
    const Cells zeros = ReadCells();
    ui::MatrixGrid& grid = bench::Grid(*form);
    bool forth = true;
    for (auto _ : state) {
        const Cells& cells = forth ? filled : zeros;
        for (int k = 0; k < 16; ++k) bench::SetCellText(grid, {k % 4 + 1, k / 4 + 1}, cells[k]);
        grid.viewport()->repaint();
        forth = !forth;
    }
}
BENCHMARK(WriteCellsAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv, form); }
