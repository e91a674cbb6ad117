#!/usr/bin/env bash
# Builds the benchmarks in Release (the "release-bench" preset, in
# build-release/) and prints one table: each figure, the floor it is compared
# with, and their ratio. The table also replaces the one on
# docs/performance.md, whose prose says how each row is measured.
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/packages.sh
# The same packages as the program's build, Qt's translation among them: the
# table is measured with the window as a user has it.
tools/install-packages.sh "${build_packages[@]}" "${bench_packages[@]}"
cmake --preset release-bench >/dev/null
cmake --build --preset release-bench --target NumberTextBench WindowBench SolutionBench UndoBench \
    LongTextBench UndoMemoryProbe StartupProbe StockWindowProbe EmptyWindowProbe run-alternately
bench=$(cmake -DPRESET=release-bench -P tools/PresetBinaryDir.cmake)/bench
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

# name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,...
csv() { "$bench/$1" --benchmark_format=csv --benchmark_min_time="${MIN_TIME:-0.5}" 2>/dev/null; }
field() { awk -F, -v name="\"$2\"" -v column="$3" '$1 == name { print $column }' <<<"$1"; }

numbers=$(csv NumberTextBench)
window=$(csv WindowBench)
solution=$(csv SolutionBench)
read -r startup_ms startup_kb stock_ms stock_kb empty_ms empty_kb < <(
    "$bench/run-alternately" "${RUNS:-15}" "$bench/StartupProbe" -- "$bench/StockWindowProbe" \
        -- "$bench/EmptyWindowProbe" 2>/dev/null | tr '\n' ' '; echo)
undo=$(csv UndoBench)
# Each action takes a tenth of a second or more, where a spell of other work on
# the machine weighs: the median of five runs.
long_text=$("$bench/LongTextBench" --benchmark_format=csv --benchmark_min_time="${MIN_TIME:-0.5}" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null)
read -r _ full_kb _ empty_history_kb < <(
    "$bench/run-alternately" "${UNDO_RUNS:-3}" "$bench/UndoMemoryProbe" full -- \
        "$bench/UndoMemoryProbe" empty 2>/dev/null | tr '\n' ' '; echo)

row() {  # row <what> <figure> <floor> <ratio> <goal>
    printf '| %s | %s | %s | %s | %s |\n' "$@"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
per_second() { awk -v v="$1" 'BEGIN { printf "%.1f M/s", v / 1e6 }'; }

parse=$(field "$numbers" ParseNumberOnCellTexts 7)
strtold=$(field "$numbers" StrtoldOnCellTexts 7)
format=$(field "$numbers" FormatNumberOnValues 7)
snprintf=$(field "$numbers" SnprintfOnValues 7)
compute=$(field "$window" ComputeThroughWindow 3)
floor=$(field "$window" SetFinalTextsOnce 3)
long100=$(field "$window" ComputeWithLongCell/102400 3)
long1m=$(field "$window" ComputeWithLongCell/1048576 3)
undo_step=$(field "$undo" UndoStep 3)
redo_step=$(field "$undo" RedoStep 3)
write_cells=$(field "$undo" WriteCellsAndRepaint 3)
slower_step=$(awk -v a="$undo_step" -v b="$redo_step" 'BEGIN { print (a > b ? a : b) }')

table() {
    echo "| what | figure | floor | ratio | goal |"
    echo "|---|---|---|---|---|"
    row "ParseNumber, cell texts" "$(per_second "$parse")" "strtold $(per_second "$strtold")" \
        "$(ratio "$parse" "$strtold")×" "≥ 3×"
    row "FormatNumber, values" "$(per_second "$format")" "snprintf %.15Lg $(per_second "$snprintf")" \
        "$(ratio "$format" "$snprintf")×" "≥ 3×"
    row "Вычислить through the window" "$(printf '%.0f µs' "$compute")" \
        "setPlainText ×3 $(printf '%.0f µs' "$floor")" "$(ratio "$compute" "$floor")×" "≤ 1.2×"
    huge=$(awk -v a="$(field "$window" ComputeWithHugeNumber/case:1 3)" \
        -v b="$(field "$window" ComputeWithHugeNumber/case:2 3)" 'BEGIN { print (a > b ? a : b) }')
    row "Вычислить, a cell of 1E4000 or of 4000 digits" "$(printf '%.0f µs' "$huge")" \
        "ordinary run $(printf '%.0f µs' "$compute")" \
        "$(awk -v a="$huge" -v b="$compute" 'BEGIN { printf "+%.2f ms", (a - b) / 1000 }')" "≤ +10 ms"
    box_short=$(field "$window" ComputeToErrorBox/case:0 3)
    box_long=$(awk -v a="$(field "$window" ComputeToErrorBox/case:1 3)" \
        -v b="$(field "$window" ComputeToErrorBox/case:2 3)" 'BEGIN { print (a > b ? a : b) }')
    row "Вычислить to its error box, a cell of 100 Ki mixed scripts or 1 Mi x" \
        "$(printf '%.2f ms' "$box_long")" "a short cell $(printf '%.2f ms' "$box_short")" \
        "$(awk -v a="$box_long" -v b="$box_short" 'BEGIN { printf "+%.2f ms", a - b }')" "≤ +10 ms"
    row "start-up to first paint (median)" "$startup_ms ms" "stock window $stock_ms ms" \
        "$(ratio "$startup_ms" "$stock_ms")×" "≤ 1.15×"
    row "start-up, against an empty window" "$startup_ms ms" "empty window $empty_ms ms" \
        "$(ratio "$startup_ms" "$empty_ms")×" "none: it draws no text"
    row "peak resident memory" "$startup_kb KB" "stock window $stock_kb KB" \
        "$(ratio "$startup_kb" "$stock_kb")×" "≤ 1.1×"
    row "peak memory, against an empty window" "$startup_kb KB" "empty window $empty_kb KB" \
        "$(ratio "$startup_kb" "$empty_kb")×" "none: it draws no text"
    row "growth: 1 MB cell vs 100 KB cell" "$(printf '%.0f ms' "$long1m")" "$(printf '%.0f ms' "$long100")" \
        "$(ratio "$long1m" "$long100")×" "≤ 12×"
    row "undo / redo, a step of 16 ordinary cells" \
        "$(printf '%.0f / %.0f µs' "$undo_step" "$redo_step")" \
        "SetCellText ×16 + repaint $(printf '%.0f µs' "$write_cells")" \
        "$(ratio "$slower_step" "$write_cells")×" "≤ 1 ms"
    row "peak memory, history full (1 MiB texts pasted 200× into the 16 cells in turn)" "$full_kb KB" \
        "empty history $empty_history_kb KB" \
        "$(awk -v a="$full_kb" -v b="$empty_history_kb" 'BEGIN { printf "+%.1f MiB", (a - b) / 1024 }')" \
        "≤ +72 MiB"

    # A long cell text: each figure against a bare QLineEdit or QTableWidget given
    # the same text, all up to the paint; medians of five runs.
    long_row() {  # long_row <what> <benchmark> <floor's name> <floor benchmark>
        local figure floor
        figure=$(field "$long_text" "$2_median" 3)
        floor=$(field "$long_text" "$4_median" 3)
        row "$1" "$(printf '%.2f ms' "$figure")" "$3 $(printf '%.2f ms' "$floor")" \
            "$(ratio "$figure" "$floor")×" "≤ 1.2×"
    }
    long_row "paste of 100 K characters of mixed scripts into the cell editor" PasteIntoCellEditor \
        "QLineEdit" PasteIntoBareLineEdit
    long_row "one character typed after it" TypeAfterPasteInCellEditor \
        "QLineEdit" TypeAfterPasteInBareLineEdit
    long_row "the same paste onto the grid" PasteOntoGrid "QTableWidget setText" SetTextInBareTable
    long_row "repaint of the grid holding that cell" RepaintGridWithLongCell \
        "QTableWidget" RepaintBareTableWithLongCell
    long_row "repaint of the grid holding 100 K characters of Hebrew words" \
        RepaintGridWithHebrewCell "QTableWidget" RepaintBareTableWithHebrewCell
    long_row "repaint of the grid holding 100 K characters led by U+202E" \
        RepaintGridWithOverriddenCell "QTableWidget" RepaintBareTableWithOverriddenCell
    long_row "F2 on a cell of 4 Mi digits" OpenEditorOnHugeCell "QLineEdit setText" \
        SetTextInBareLineEdit
    long_row "F2 on a cell of 4 Mi characters of Hebrew words" OpenEditorOnHugeHebrewCell \
        "QLineEdit setText" SetHebrewTextInBareLineEdit
    long_row "F2 on a cell of 4 Mi characters of mixed scripts" OpenEditorOnHugeMixedCell \
        "QLineEdit setText" SetMixedTextInBareLineEdit
    long_row "repaint of the grid, 16 cells of 1 Mi digits" RepaintGridOfHugeCells \
        "QTableWidget" RepaintBareTableOfHugeCells
    long_row "repaint of the grid, 16 cells of 1 Mi characters of Hebrew words" \
        RepaintGridOfHugeHebrewCells "the same with digits" RepaintGridOfHugeCells

    # The solution commands: the worked example, and the slower of a 1 MiB cell
    # (blanks around a number) and a number written with 4000 digits.
    ms() { awk -v v="$1" 'BEGIN { printf "%.2f ms", v }'; }
    slower() { awk -v a="$1" -v b="$2" 'BEGIN { print (a > b ? a : b) }'; }
    solution_row() {  # solution_row <what> <benchmark>
        local ordinary huge
        ordinary=$(field "$solution" "$2/case:0" 3)
        huge=$(slower "$(field "$solution" "$2/case:1" 3)" "$(field "$solution" "$2/case:2" 3)")
        row "$1, worked example" "$(ms "$ordinary")" "—" "—" "≤ 10 ms"
        row "$1, 1 MiB cell or 4000 digits" "$(ms "$huge")" "—" "—" "≤ 1 s"
    }
    solution_row "Копировать решение (text and HTML)" CopySolutionCommand
    solution_row "Копировать решение в LaTeX" CopyLatexCommand
    blank=$(field "$solution" PreviewBlankPage 3)
    preview=$(field "$solution" PreviewSolution/case:0 3)
    preview_huge=$(slower "$(field "$solution" PreviewSolution/case:1 3)" \
        "$(field "$solution" PreviewSolution/case:2 3)")
    row "Печать решения… to its preview, worked example" "$(ms "$preview")" \
        "blank page $(ms "$blank")" "$(ratio "$preview" "$blank")×" "≤ 10 ms"
    row "Печать решения… to its preview, 1 MiB cell or 4000 digits" "$(ms "$preview_huge")" "—" "—" \
        "≤ 1 s"
    row "the printed solution saved as PDF, worked example" \
        "$(ms "$(field "$solution" PrintSolutionToPdf/case:0 3)")" "—" "—" "—"
}

# Printed, and kept on the performance page between its two marks.
measured=$(table)
echo "$measured"
page=docs/performance.md
table="$measured" awk '
    /^<!-- the table bench\/run.sh writes -->$/ { print; print ENVIRON["table"]; skip = 1; next }
    /^<!-- end of the table -->$/ { skip = 0 }
    !skip { print }' "$page" >"$page.new"
mv "$page.new" "$page"
