// A long cell text through the real window (offscreen), each action up to
// its paint, against a bare QLineEdit and a bare QTableWidget given the same
// text in the same run: a paste of 100 K characters of mixed scripts into an
// open cell editor and onto the grid, one character typed after it, a repaint
// of the grid holding such a cell, or one of Hebrew words, or one led by a
// right-to-left override, and the editor opened on cells of several MiB
// (digits, Hebrew, mixed scripts), and a repaint of the grid full of cells of
// 1 MiB (digits, Hebrew).

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <limits>
#include <memory>

#include "WindowBenchmarkMain.h"
#include "WindowParts.h"

namespace {

ui::TForm1* form = nullptr;

constexpr int kLongText = 100 * 1024;  // UTF-16 code units, as a QString counts
constexpr int kHugeText = 4 << 20;
constexpr int kHugeCells = 1 << 20;  // sixteen of them in the grid

QString Repeated(const QString& phrase, int length) {
    QString text;
    text.reserve(length + phrase.size());
    while (text.size() < length) text += phrase;
    text.truncate(length);
    if (text.back().isHighSurrogate()) text.back() = u'.';
    return text;
}

// Latin, Cyrillic, Greek, Arabic and Hebrew (right to left) with digits among
// them, Han, Devanagari with a conjunct, combining accents and emoji with a
// skin tone, repeated up to `length`. Without tabs, semicolons, line breaks or
// blanks, a paste puts all of it into one cell.
QString MixedText(int length) {
    static const QString phrase = QString::fromUtf8(
        "Матрица·4×4,·det·A·=·72·Ελληνικά·العربية·١٢٣·45·عربي·עברית·678·中文字符·"
        "देवनागरी·क्षत्रिय·e\u0301a\u0308o\u0302\u0323·😀👍"
        "🏽"
        "·");
    return Repeated(phrase, length);
}

// Hebrew words with blanks, a number and brackets among them: a text that
// runs right to left, whose end shows at a cell's left.
QString HebrewText(int length) {
    return Repeated(QString::fromUtf8("שלום עולם 42 (מטריצה) "), length);
}

// Latin words and numbers under a leading right-to-left override (U+202E),
// which turns the whole text around.
QString OverriddenText(int length) {
    return QString(QChar(0x202E)) + Repeated(QStringLiteral("abc 123 (x) "), length - 1);
}

// A huge number, as a long copy brings it.
QString Digits(int length) { return Repeated(QStringLiteral("1234567890"), length); }

const QString& LongText() {
    static const QString text = MixedText(kLongText);
    return text;
}

const QString& HugeText() {
    static const QString text = Digits(kHugeText);
    return text;
}

const QString& LongHebrewText() {
    static const QString text = HebrewText(kLongText);
    return text;
}

const QString& LongOverriddenText() {
    static const QString text = OverriddenText(kLongText);
    return text;
}

const QString& HugeHebrewText() {
    static const QString text = HebrewText(kHugeText);
    return text;
}

const QString& HugeMixedText() {
    static const QString text = MixedText(kHugeText);
    return text;
}

const QString& HugeCellText() {
    static const QString text = Digits(kHugeCells);
    return text;
}

// The paint the last action asked for, as the event loop delivers it.
void Paint() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }

// The cell editor open on the current cell, if any.
QLineEdit* Editor() {
    const ui::MatrixGrid& grid = bench::Grid(*form);
    return qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
}

QLineEdit* OpenEditor(int column, int row) {
    form->activateWindow();
    ui::MatrixGrid& grid = bench::Grid(*form);
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentIndex(grid.IndexOf({column, row}));
    QTest::keyClick(&grid, Qt::Key_F2);
    Paint();
    return Editor();
}

void CloseEditor() {
    if (QLineEdit* editor = Editor()) QTest::keyClick(editor, Qt::Key_Return);
    // The delegate closes the editor after the key, and deletes it later.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Paint();
}

void ClearCells() {
    CloseEditor();
    bench::ClearButton(*form).click();  // every cell 0
    ui::TForm1Peer::ForgetHistory(*form);
    Paint();
}

// A bare line edit of a cell's size in the grid's font, shown on its own.
std::unique_ptr<QLineEdit> BareLineEdit() {
    auto edit = std::make_unique<QLineEdit>();
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setFrame(false);
    edit->setFont(bench::Grid(*form).font());
    edit->resize(ui::MatrixGrid::kCellWidth, ui::MatrixGrid::kCellHeight);
    edit->show();
    edit->activateWindow();
    if (!QTest::qWaitForWindowExposed(edit.get())) return nullptr;
    Paint();
    return edit;
}

// A bare table of the grid's size, cells and font, every data cell 0.
std::unique_ptr<QTableWidget> BareTable() {
    auto table = std::make_unique<QTableWidget>(5, 5);
    table->setFont(bench::Grid(*form).font());
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(header == table->horizontalHeader()
                                          ? ui::MatrixGrid::kCellWidth + ui::MatrixGrid::kGridLine
                                          : ui::MatrixGrid::kCellHeight +
                                                ui::MatrixGrid::kGridLine);
    }
    table->setWordWrap(false);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            table->setItem(row, column, new QTableWidgetItem(QStringLiteral("0")));
        }
    }
    table->resize(bench::Grid(*form).size());
    table->show();
    table->activateWindow();
    if (!QTest::qWaitForWindowExposed(table.get())) return nullptr;
    Paint();
    return table;
}

void Paste(QWidget* widget) { QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier); }

// Ctrl+V into an open cell editor whose text is selected, up to its paint.
void PasteIntoCellEditor(benchmark::State& state) {
    ClearCells();
    QGuiApplication::clipboard()->setText(LongText());
    QLineEdit* editor = OpenEditor(1, 1);
    if (editor == nullptr) return state.SkipWithError("F2 opened no cell editor");
    for (auto _ : state) {
        Paste(editor);
        Paint();
        state.PauseTiming();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        Paint();
        state.ResumeTiming();
    }
    Paste(editor);
    CloseEditor();
    if (bench::Grid(*form).CellText({1, 1}) != LongText())
        state.SkipWithError("the cell does not hold the pasted text");
    ClearCells();
}
BENCHMARK(PasteIntoCellEditor)->Unit(benchmark::kMillisecond);

void PasteIntoBareLineEdit(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(LongText());
    const std::unique_ptr<QLineEdit> edit = BareLineEdit();
    if (!edit) return state.SkipWithError("the line edit was not shown");
    for (auto _ : state) {
        Paste(edit.get());
        Paint();
        state.PauseTiming();
        edit->clear();
        Paint();
        state.ResumeTiming();
    }
    Paste(edit.get());
    if (edit->text() != LongText()) state.SkipWithError("the line edit lost the text");
}
BENCHMARK(PasteIntoBareLineEdit)->Unit(benchmark::kMillisecond);

// One character typed at the end of the pasted text, up to its paint.
void TypeAfterPasteInCellEditor(benchmark::State& state) {
    ClearCells();
    QGuiApplication::clipboard()->setText(LongText());
    QLineEdit* editor = OpenEditor(1, 1);
    if (editor == nullptr) return state.SkipWithError("F2 opened no cell editor");
    editor->selectAll();
    Paste(editor);
    Paint();
    for (auto _ : state) {
        QTest::keyClick(editor, Qt::Key_X);
        Paint();
        state.PauseTiming();
        QTest::keyClick(editor, Qt::Key_Backspace);
        Paint();
        state.ResumeTiming();
    }
    QTest::keyClick(editor, Qt::Key_X);
    CloseEditor();
    if (bench::Grid(*form).CellText({1, 1}) != LongText() + u'x')
        state.SkipWithError("the cell does not hold the typed character");
    ClearCells();
}
BENCHMARK(TypeAfterPasteInCellEditor)->Unit(benchmark::kMillisecond);

void TypeAfterPasteInBareLineEdit(benchmark::State& state) {
    QGuiApplication::clipboard()->setText(LongText());
    const std::unique_ptr<QLineEdit> edit = BareLineEdit();
    if (!edit) return state.SkipWithError("the line edit was not shown");
    Paste(edit.get());
    Paint();
    for (auto _ : state) {
        QTest::keyClick(edit.get(), Qt::Key_X);
        Paint();
        state.PauseTiming();
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        Paint();
        state.ResumeTiming();
    }
    QTest::keyClick(edit.get(), Qt::Key_X);
    if (edit->text() != LongText() + u'x') state.SkipWithError("the line edit lost the text");
}
BENCHMARK(TypeAfterPasteInBareLineEdit)->Unit(benchmark::kMillisecond);

// Ctrl+V onto the grid, no editor open: the text goes into the current cell.
void PasteOntoGrid(benchmark::State& state) {
    ClearCells();
    QGuiApplication::clipboard()->setText(LongText());
    ui::MatrixGrid& grid = bench::Grid(*form);
    QAction& undo = bench::UndoAction(*form);
    grid.setCurrentIndex(grid.IndexOf({2, 2}));
    for (auto _ : state) {
        Paste(&grid);
        Paint();
        state.PauseTiming();
        undo.trigger();
        ui::TForm1Peer::ForgetHistory(*form);
        Paint();
        state.ResumeTiming();
    }
    Paste(&grid);
    if (grid.CellText({2, 2}) != LongText())
        state.SkipWithError("the cell does not hold the pasted text");
    ClearCells();
}
BENCHMARK(PasteOntoGrid)->Unit(benchmark::kMillisecond);

// The floor: the same text set on a bare table's cell.
void SetTextInBareTable(benchmark::State& state) {
    const std::unique_ptr<QTableWidget> table = BareTable();
    if (!table) return state.SkipWithError("the table was not shown");
    const QString zero = QStringLiteral("0");
    for (auto _ : state) {
        table->item(2, 2)->setText(LongText());
        Paint();
        state.PauseTiming();
        table->item(2, 2)->setText(zero);
        Paint();
        state.ResumeTiming();
    }
}
BENCHMARK(SetTextInBareTable)->Unit(benchmark::kMillisecond);

// A repaint of the grid with `cells` cells holding `length` characters.
void RepaintGrid(benchmark::State& state, int cells, const QString& text) {
    ClearCells();
    ui::MatrixGrid& grid = bench::Grid(*form);
    for (int k = 0; k < cells; ++k) bench::SetCellText(grid, {k % 4 + 1, k / 4 + 1}, text);
    Paint();
    for (auto _ : state) grid.viewport()->repaint();
    if (grid.CellText({1, 1}) != text) state.SkipWithError("the cell lost its text");
    ClearCells();
}

void RepaintBareTable(benchmark::State& state, int cells, const QString& text) {
    const std::unique_ptr<QTableWidget> table = BareTable();
    if (!table) return state.SkipWithError("the table was not shown");
    for (int k = 0; k < cells; ++k) table->item(k / 4 + 1, k % 4 + 1)->setText(text);
    Paint();
    for (auto _ : state) table->viewport()->repaint();
}

void RepaintGridWithLongCell(benchmark::State& state) { RepaintGrid(state, 1, LongText()); }
BENCHMARK(RepaintGridWithLongCell)->Unit(benchmark::kMillisecond);

void RepaintBareTableWithLongCell(benchmark::State& state) {
    RepaintBareTable(state, 1, LongText());
}
BENCHMARK(RepaintBareTableWithLongCell)->Unit(benchmark::kMillisecond);

void RepaintGridWithHebrewCell(benchmark::State& state) { RepaintGrid(state, 1, LongHebrewText()); }
BENCHMARK(RepaintGridWithHebrewCell)->Unit(benchmark::kMillisecond);

void RepaintBareTableWithHebrewCell(benchmark::State& state) {
    RepaintBareTable(state, 1, LongHebrewText());
}
BENCHMARK(RepaintBareTableWithHebrewCell)->Unit(benchmark::kMillisecond);

void RepaintGridWithOverriddenCell(benchmark::State& state) {
    RepaintGrid(state, 1, LongOverriddenText());
}
BENCHMARK(RepaintGridWithOverriddenCell)->Unit(benchmark::kMillisecond);

void RepaintBareTableWithOverriddenCell(benchmark::State& state) {
    RepaintBareTable(state, 1, LongOverriddenText());
}
BENCHMARK(RepaintBareTableWithOverriddenCell)->Unit(benchmark::kMillisecond);

void RepaintGridOfHugeCells(benchmark::State& state) { RepaintGrid(state, 16, HugeCellText()); }
BENCHMARK(RepaintGridOfHugeCells)->Unit(benchmark::kMillisecond);

const QString& HugeHebrewCellText() {
    static const QString text = HebrewText(kHugeCells);
    return text;
}

// Against the grid of 16 huge numbers: any script repaints as quickly.
void RepaintGridOfHugeHebrewCells(benchmark::State& state) {
    RepaintGrid(state, 16, HugeHebrewCellText());
}
BENCHMARK(RepaintGridOfHugeHebrewCells)->Unit(benchmark::kMillisecond);

void RepaintBareTableOfHugeCells(benchmark::State& state) {
    RepaintBareTable(state, 16, HugeCellText());
}
BENCHMARK(RepaintBareTableOfHugeCells)->Unit(benchmark::kMillisecond);

// F2 on a cell of several MiB, up to the editor painted with the whole text.
void OpenEditorOn(benchmark::State& state, const QString& text) {
    ClearCells();
    ui::MatrixGrid& grid = bench::Grid(*form);
    bench::SetCellText(grid, {3, 3}, text);
    form->activateWindow();
    grid.setFocus(Qt::OtherFocusReason);
    grid.setCurrentIndex(grid.IndexOf({3, 3}));
    Paint();
    for (auto _ : state) {
        QTest::keyClick(&grid, Qt::Key_F2);
        Paint();
        state.PauseTiming();
        const QLineEdit* editor = Editor();
        const bool whole = editor != nullptr && editor->text() == text;
        CloseEditor();
        if (!whole) {
            state.SkipWithError("the editor does not hold the whole text");
            break;
        }
        state.ResumeTiming();
    }
    ClearCells();
}
void OpenEditorOnHugeCell(benchmark::State& state) { OpenEditorOn(state, HugeText()); }
BENCHMARK(OpenEditorOnHugeCell)->Unit(benchmark::kMillisecond);
void OpenEditorOnHugeHebrewCell(benchmark::State& state) { OpenEditorOn(state, HugeHebrewText()); }
BENCHMARK(OpenEditorOnHugeHebrewCell)->Unit(benchmark::kMillisecond);
void OpenEditorOnHugeMixedCell(benchmark::State& state) { OpenEditorOn(state, HugeMixedText()); }
BENCHMARK(OpenEditorOnHugeMixedCell)->Unit(benchmark::kMillisecond);

// The floor: the same text set on a bare line edit, up to its paint.
void SetTextOnBareLineEdit(benchmark::State& state, const QString& text) {
    const std::unique_ptr<QLineEdit> edit = BareLineEdit();
    if (!edit) return state.SkipWithError("the line edit was not shown");
    for (auto _ : state) {
        edit->setText(text);
        Paint();
        state.PauseTiming();
        edit->clear();
        Paint();
        state.ResumeTiming();
    }
}
void SetTextInBareLineEdit(benchmark::State& state) { SetTextOnBareLineEdit(state, HugeText()); }
BENCHMARK(SetTextInBareLineEdit)->Unit(benchmark::kMillisecond);
void SetHebrewTextInBareLineEdit(benchmark::State& state) {
    SetTextOnBareLineEdit(state, HugeHebrewText());
}
BENCHMARK(SetHebrewTextInBareLineEdit)->Unit(benchmark::kMillisecond);
void SetMixedTextInBareLineEdit(benchmark::State& state) {
    SetTextOnBareLineEdit(state, HugeMixedText());
}
BENCHMARK(SetMixedTextInBareLineEdit)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunWindowBenchmarks(argc, argv, form); }
