// Number conversion against the C library on the same inputs; each
// conversion benchmark checks its results against the C library's.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchmarkMain.h"
#include "engine/NumberText.h"

namespace {

// Texts as users type them into cells: whole numbers, decimals, exponents,
// blanks around.
const std::vector<std::string>& CellTexts() {
    static const std::vector<std::string> texts = {
        "0",    "7",       "-4",      "12",        "250",   "-1000",     "86400",  "123456789",
        "0.5",  "3.14159", "-12.75",  "0.001",     "2.5",   "1234.5678", "-0.125", "99.99",
        "1e10", "2.5E-7",  "6.02e23", "-1.6e-19",  "1E300", "7E-300",    " 7 ",    "  -3.5  ",
        " 42",  "1.5e3 ",  "0.1",     "100000000", "9.81",  "-273.15",   "1e-5",   "65536",
    };
    return texts;
}

// Values as the expansion produces them: whole numbers, fractions, tiny and
// huge magnitudes.
const std::vector<engine::Number>& Values() {
    static const std::vector<engine::Number> values = {
        0,
        -4,
        72,
        1064,
        -20,
        123456789,
        1e15,
        -3e14,
        0.5,
        -0.375,
        0.75,
        1234.5,
        0.1L,
        1.0L / 3,
        -2.0L / 3,
        3.14159L,
        0.37037036703704L,
        2.5e-7L,
        1e-300L,
        -6.02e23L,
        1e300L,
        1.6e-19L,
        1e4000L,
        -2.5e-3000L,
    };
    return values;
}

void ParseNumberOnCellTexts(benchmark::State& state) {
    const engine::DecimalSeparator point;
    for (auto _ : state) {
        for (const std::string& text : CellTexts())
            benchmark::DoNotOptimize(engine::ParseNumber(text, point));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(CellTexts().size()));
    // Every text reads as the C library reads it.
    for (const std::string& text : CellTexts()) {
        if (engine::ParseNumber(text, point) != std::strtold(text.c_str(), nullptr)) {
            state.SkipWithError(("ParseNumber misreads \"" + text + "\"").c_str());
            return;
        }
    }
}
BENCHMARK(ParseNumberOnCellTexts);

void StrtoldOnCellTexts(benchmark::State& state) {
    for (auto _ : state) {
        for (const std::string& text : CellTexts())
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(CellTexts().size()));
}
BENCHMARK(StrtoldOnCellTexts);

void FormatNumberOnValues(benchmark::State& state) {
    const engine::DecimalSeparator point;
    for (auto _ : state) {
        for (engine::Number value : Values())
            benchmark::DoNotOptimize(engine::FormatNumber(value, point));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
    // Every text reads back as the value rounded to 15 significant digits.
    char rounded[64];
    for (engine::Number value : Values()) {
        const std::string text = engine::FormatNumber(value, point);
        std::snprintf(rounded, sizeof rounded, "%.14Le", value);
        if (engine::ParseNumber(text, point) != std::strtold(rounded, nullptr)) {
            state.SkipWithError(("FormatNumber writes \"" + text + "\" for " + rounded).c_str());
            return;
        }
    }
}
BENCHMARK(FormatNumberOnValues);

void SnprintfOnValues(benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
        for (engine::Number value : Values()) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
}
BENCHMARK(SnprintfOnValues);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
