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
    for (int k = 0; k < 16; ++k) cells[k] = form->ShMatriza->CellText({k % 4 + 1, k / 4 + 1});
    return cells;
}

// One step to take back and forth: the random fill over a matrix of zeros,
// rows 1 and 2 chosen.
Cells StepOfOrdinaryCells(benchmark::State& state) {
    form->Button2->click();
    form->Button3->click();
    form->Button4->click();
    form->BitBtn1->click();
    const Cells filled = ReadCells();
    TriggerAndPaint(form->UndoAction);
    const bool undone = ReadCells() != filled;
    TriggerAndPaint(form->RedoAction);
    if (!undone || ReadCells() != filled)
        Fail(state, "undo and redo do not take the random fill back and forth");
    return filled;
}

void UndoStep(benchmark::State& state) {
    const Cells filled = StepOfOrdinaryCells(state);
    PaintCounter counter;
    form->ShMatriza->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        const int paints = counter.paints;
        TriggerAndPaint(form->UndoAction);
        state.PauseTiming();
        const bool painted = counter.paints != paints;
        TriggerAndPaint(form->RedoAction);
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
    form->ShMatriza->viewport()->installEventFilter(&counter);
    for (auto _ : state) {
        state.PauseTiming();
        TriggerAndPaint(form->UndoAction);
        const int paints = counter.paints;
        state.ResumeTiming();
        TriggerAndPaint(form->RedoAction);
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
    form->UndoAction->trigger();
    const Cells zeros = ReadCells();
    bool forth = true;
    for (auto _ : state) {
        const Cells& cells = forth ? filled : zeros;
        for (int k = 0; k < 16; ++k) form->ShMatriza->SetCellText({k % 4 + 1, k / 4 + 1}, cells[k]);
        form->ShMatriza->viewport()->repaint();
        forth = !forth;
    }
}
BENCHMARK(WriteCellsAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv, form); }
