// Reading pasted texts into cells: the worked example's matrix in the
// notations a paste reads, and with labels to skip under a comma locale; and
// 1 MiB texts of every shape the reader walks through once (one number, a
// line of numbers, lines, nested brackets, a text that is no matrix). Each
// benchmark checks the block it reads.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchmarkMain.h"
#include "engine/CellBlock.h"
#include "engine/PasteReader.h"

namespace {

// 1,048,576 bytes. It is even, so the long texts built from halves of it come out at exact counts.
constexpr std::size_t kMiB = 1 << 20;

// The block that every notation in both lists must read as, row by row. The comparison covers the
// shape as well as the cells, so a label kept as an extra row or column counts as a misread.
const engine::CellBlock kWorkedExample = {
    {"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"2", "6", "4", "8"}, {"3", "1", "1", "2"}};

const std::vector<std::string>& Notations() {
    // The literals with blanks beyond ASCII are split after each escape because a hex escape takes
    // in every hex digit that follows: "\xA02" would be one escape, not a blank and the digit 2.
    static const std::vector<std::string> texts = {
        "1\t2\t3\t4\n5\t6\t7\t8\n2\t6\t4\t8\n3\t1\t1\t2\n",
        "[[1, 2, 3, 4], [5, 6, 7, 8], [2, 6, 4, 8], [3, 1, 1, 2]]",
        "{{1, 2, 3, 4}, {5, 6, 7, 8}, {2, 6, 4, 8}, {3, 1, 1, 2}}",
        "A =\n\n   1   2   3   4\n   5   6   7   8\n   2   6   4   8\n   3   1   1   2\n\n",
        "\\begin{pmatrix}\n1 & 2 & 3 & 4 \\\\\n5 & 6 & 7 & 8 \\\\\n2 & 6 & 4 & 8 \\\\\n"
        "3 & 1 & 1 & 2\n\\end{pmatrix}",
        "| 1 2 3 4 |\n| 5 6 7 8 |\n| 2 6 4 8 |\n| 3 1 1 2 |",
        "1,2,3,4\r\n5,6,7,8\r\n2,6,4,8\r\n3,1,1,2\r\n",
        "1\xC2\xA0"
        "2\xC2\xA0"
        "3\xC2\xA0"
        "4\n5\xE2\x80\x89"
        "6\xE2\x80\x89"
        "7\xE2\x80\x89"
        "8\n2 6 4 8\n3 1 1 2",
    };
    return texts;
}

// The check runs ahead of the timed loop, so a misread ends the benchmark with the offending text
// in its error. It also builds the static list before timing starts.
void ReadNotations(benchmark::State& state) {
    for (const std::string& text : Notations()) {
        if (engine::ParseCellBlock(text) != kWorkedExample) {
            state.SkipWithError(("misread: " + text).c_str());
            return;
        }
    }
    std::size_t bytes = 0;
    for (const std::string& text : Notations()) bytes += text.size();
    for (auto _ : state) {
        for (const std::string& text : Notations())
            benchmark::DoNotOptimize(engine::ParseCellBlock(text));
    }
    // One iteration reads the whole list, so an item is one text and the rate is texts per second,
    // not lists.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Notations().size()));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
}
BENCHMARK(ReadNotations);

// The worked example with labels to skip, and under a comma locale.
const std::vector<std::string>& LabelledNotations() {
    // Some labels are numbers themselves, such as the row 0 1 2 3 above the second matrix and the
    // index leading each of its lines. The reader has to tell them from cells by their place, not
    // by being unreadable.
    static const std::vector<std::string> texts = {
        "| a | b | c | d |\n|---|---|---|---|\n| 1 | 2 | 3 | 4 |\n| 5 | 6 | 7 | 8 |\n"
        "| 2 | 6 | 4 | 8 |\n| 3 | 1 | 1 | 2 |\n",
        "   0  1  2  3\n0  1  2  3  4\n1  5  6  7  8\n2  2  6  4  8\n3  3  1  1  2\n",
        "     [,1] [,2] [,3] [,4]\n[1,]    1    2    3    4\n[2,]    5    6    7    8\n"
        "[3,]    2    6    4    8\n[4,]    3    1    1    2\n",
        "4\xC3\x97"
        "4 Matrix{Int64}:\n 1  2  3  4\n 5  6  7  8\n 2  6  4  8\n 3  1  1  2\n",
        "A = [1 2 3 4; ...\n     5 6 7 8; ...\n     2 6 4 8; ...\n     3 1 1 2];\n",
        "(%o1) matrix([1,2,3,4],[5,6,7,8],[2,6,4,8],[3,1,1,2])",
    };
    return texts;
}

void ReadLabelledNotations(benchmark::State& state) {
    // With the comma as decimal separator, "[1,2,3,4]" in the last text must still give four cells
    // rather than decimals such as 1,2.
    const engine::DecimalSeparator comma = engine::DecimalSeparator::FromLocaleText(",");
    for (const std::string& text : LabelledNotations()) {
        if (engine::ParseCellBlock(text, comma) != kWorkedExample) {
            state.SkipWithError(("misread: " + text).c_str());
            return;
        }
    }
    std::size_t bytes = 0;
    for (const std::string& text : LabelledNotations()) bytes += text.size();
    for (auto _ : state) {
        for (const std::string& text : LabelledNotations())
            benchmark::DoNotOptimize(engine::ParseCellBlock(text, comma));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(LabelledNotations().size()));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(bytes));
}
BENCHMARK(ReadLabelledNotations);

// A text with the shape it must read as. The name becomes the label of the benchmark's run.
struct LongText {
    const char* name;
    std::string text;
    std::size_t rows;
    std::size_t firstRowCells;
};

// Appends whole pieces until the length is reached, so the result can exceed `bytes` by up to one
// piece less a byte, which the reserve allows for. The piece must not be empty, or the loop would
// not end.
std::string Repeated(std::string_view piece, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + piece.size());
    while (text.size() < bytes) text.append(piece);
    return text;
}

const std::vector<LongText>& LongTexts() {
    // The position in this list is the benchmark's argument, so a text added here also needs the
    // range at the registration widened.
    static const std::vector<LongText> texts = [] {
        std::vector<LongText> made;
        made.push_back({"one number", "-" + std::string(kMiB, '7'), 1, 1});
        // 524,288 numbers of two bytes each; the blank after the last one must not add a cell.
        made.push_back({"a line of numbers", Repeated("7 ", kMiB), 1, kMiB / 2});
        // 524,288 lines; the line break at the end must not add a row.
        made.push_back({"lines", Repeated("7\n", kMiB), kMiB / 2, 1});
        // 524,288 brackets open before the single 7 and as many close after it, so the nesting is
        // as deep as half the text is long.
        made.push_back({"nested brackets",
                        std::string(kMiB / 2, '[') + "7" + std::string(kMiB / 2, ']'), 1, 1});
        // As the undo memory probe pastes it: one cell of text.
        made.push_back({"no matrix", "1" + std::string(kMiB - 1, 'x'), 1, 1});
        return made;
    }();
    return texts;
}

void ReadLongText(benchmark::State& state) {
    const LongText& text = LongTexts()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(text.name);
    const engine::CellBlock block = engine::ParseCellBlock(text.text);
    // Only the shape is compared, not the cells' contents. The row count is tested first, and as
    // it is at least 1 for every text, `front` is not reached on an empty block.
    if (block.size() != text.rows || block.front().size() != text.firstRowCells) {
        state.SkipWithError("misread the long text");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine::ParseCellBlock(text.text));
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.text.size()));
}
// Five runs, one for each index into the list of long texts.
BENCHMARK(ReadLongText)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
