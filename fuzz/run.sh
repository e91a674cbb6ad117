#!/usr/bin/env bash
# Builds the fuzzers in build-fuzz/ with clang++ (the "fuzz" preset) and runs
# each one for a bounded time from a scratch copy of its committed seed corpus.
#
#   fuzz/run.sh [seconds-per-target]     (default 60)
#
# Needs clang++ and the libFuzzer and sanitizer runtimes (Debian: clang,
# libclang-rt-14-dev), CMake and Ninja; installs nothing. Exits non-zero when
# any fuzzer stops on a crash, a leak, a sanitizer report, a timeout, running
# out of memory or a mismatch; the input that did it is kept in
# build-fuzz/artifacts/.
set -euo pipefail

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 [seconds-per-target]" >&2
    exit 2
fi

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build=$(cmake -DPRESET=fuzz -P "$root/tools/PresetBinaryDir.cmake")
# The top project builds this folder as one of its own: the fuzzers are in
# the tree's fuzz/.

(cd "$root" && cmake --preset fuzz && cmake --build --preset fuzz)

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/artifacts"

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export ASAN_OPTIONS=detect_leaks=1

# Long enough for texts of thousands of digits, which reach the range limits,
# and for a pasted text with a few rows in every notation.
declare -A maxLength=([NumberTextFuzzer]=8192 [FormatNumberFuzzer]=11 [ExpansionFuzzer]=8192
                      [CellBlockFuzzer]=4096)

failed=()
for target in NumberTextFuzzer FormatNumberFuzzer ExpansionFuzzer CellBlockFuzzer; do
    corpus="$scratch/$target"
    mkdir -p "$corpus"
    cp "$here/corpus/$target/"* "$corpus/"
    echo "== $target: ${seconds}s from $(ls "$corpus" | wc -l) seeds"
    if ! "$build/fuzz/$target" "$corpus" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="${maxLength[$target]}" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$target-"; then
        failed+=("$target")
    fi
    echo "== $target: corpus grew to $(ls "$corpus" | wc -l) inputs"
done

if [ "${#failed[@]}" -ne 0 ]; then
    echo "FAILED: ${failed[*]} (inputs kept in $build/artifacts/)" >&2
    exit 1
fi
echo "All fuzzers ran ${seconds}s each without a finding."
