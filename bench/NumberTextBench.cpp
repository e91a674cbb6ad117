// Number conversion against the C library on the same inputs; each
// conversion benchmark checks its results against the C library's. The exact
// arithmetic on values held in place against plain GMP integers.

#include <benchmark/benchmark.h>

#include <gmpxx.h>

#include <array>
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
    // Blanks around a number suit both readers: strtold skips those in front and stops at those
    // behind.
    static const std::vector<std::string> texts = {
        "0",    "7",       "-4",      "12",        "250",   "-1000",     "86400",  "123456789",
        "0.5",  "3.14159", "-12.75",  "0.001",     "2.5",   "1234.5678", "-0.125", "99.99",
        "1e10", "2.5E-7",  "6.02e23", "-1.6e-19",  "1E300", "7E-300",    " 7 ",    "  -3.5  ",
        " 42",  "1.5e3 ",  "0.1",     "100000000", "9.81",  "-273.15",   "1e-5",   "65536",
    };
    return texts;
}

// Values as the expansion produces them: cells, products and differences of
// cells, whole numbers, fractions, tiny and huge magnitudes.
const std::vector<engine::Decimal>& Values() {
    static const std::vector<engine::Decimal> values = [] {
        const std::vector<std::string> texts = {"0",
                                                "-4",
                                                "72",
                                                "1064",
                                                "-20",
                                                "123456789",
                                                "1e15",
                                                "-3e14",
                                                "0.5",
                                                "-0.375",
                                                "0.75",
                                                "1234.5",
                                                "0.1",
                                                "3.14159",
                                                "2.5e-7",
                                                "1e-300",
                                                "-6.02e23",
                                                "1e300",
                                                "1.6e-19",
                                                "1e4000",
                                                "-2.5e-3000",
                                                "0.123456789012345678",
                                                "-9876543210.98765"};
        std::vector<engine::Decimal> read;
        for (const std::string& text : texts) read.push_back(engine::ParseNumber(text));
        // The count is fixed before results are appended, so the loop below draws on the 23 texts'
        // values alone and not on its own output.
        const std::size_t cells = read.size();
        // Adds 22 values to the 23 read. For k = 0 it is 0 * -4 - 123456789 = -123456789; for k =
        // 1 it is -4 * 72 - 1e15 = -1000000000000288, whose 16 digits no longer fit the 15 that
        // are written. From k = 18 on, the subtracted index wraps round to the start.
        for (std::size_t k = 0; k + 1 < cells; ++k) {
            read.push_back(read[k] * read[k + 1] - read[(k + 5) % cells]);
        }
        return read;
    }();
    return values;
}

// The text of the exact value that the C library reads.
std::string ExactText(const engine::Decimal& value) {
    // A whole number and a power of ten, with no decimal point: a significand of -1275 with
    // exponent -2 gives "-1275e-2". No digit is lost before strtold does the rounding.
    return value.Significand().get_str() + "e" + std::to_string(value.Exponent());
}

// The same values rounded to the nearest extended value, for the floor.
const std::vector<long double>& BinaryValues() {
    static const std::vector<long double> values = [] {
        std::vector<long double> binary;
        for (const engine::Decimal& value : Values()) {
            binary.push_back(std::strtold(ExactText(value).c_str(), nullptr));
        }
        return binary;
    }();
    return values;
}

// Times the reading of all 32 texts per iteration, then checks each result outside the timed loop.
// An error set after the loop still marks the run as failed, and with it the program's exit
// status.
void ParseNumberOnCellTexts(benchmark::State& state) {
    const engine::DecimalSeparator point;
    for (auto _ : state) {
        for (const std::string& text : CellTexts())
            benchmark::DoNotOptimize(engine::ParseNumber(text, point));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(CellTexts().size()));
    // Every text reads as the exact value the C library rounds as it rounds
    // the text.
    for (const std::string& text : CellTexts()) {
        const std::string exact = ExactText(engine::ParseNumber(text, point));
        // Both sides are rounded by the same function, so equal values compare equal without a
        // tolerance. A misreading too small to change the rounded long double would not show here.
        if (std::strtold(exact.c_str(), nullptr) != std::strtold(text.c_str(), nullptr)) {
            state.SkipWithError(("ParseNumber misreads \"" + text + "\"").c_str());
            return;
        }
    }
}
BENCHMARK(ParseNumberOnCellTexts);

// The floor for `ParseNumberOnCellTexts`: the same texts in the same order, so the two item rates
// compare directly.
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
        for (const engine::Decimal& value : Values())
            benchmark::DoNotOptimize(engine::FormatNumber(value, point));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(Values().size()));
    // Every text has the 15 significant digits the C library gives the
    // exact value's text.
    char rounded[64];
    // One digit before the point and 14 after it make 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03". The formatter may choose another notation, so both texts are read
    // back and compared as numbers, not as characters.
    for (const engine::Decimal& value : Values()) {
        const std::string text = engine::FormatNumber(value, point);
        const long double written = std::strtold(text.c_str(), nullptr);
        std::snprintf(rounded, sizeof rounded, "%.14Le",
                      std::strtold(ExactText(value).c_str(), nullptr));
        if (written != std::strtold(rounded, nullptr)) {
            state.SkipWithError(("FormatNumber writes \"" + text + "\" for " + rounded).c_str());
            return;
        }
    }
}
BENCHMARK(FormatNumberOnValues);

// Formats the values already rounded to binary, with 15 significant digits as in the check of
// `FormatNumberOnValues`. The cost of rounding an exact decimal is therefore not part of this
// floor.
void SnprintfOnValues(benchmark::State& state) {
    char text[64];
    for (auto _ : state) {
        for (long double value : BinaryValues()) {
            benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.15Lg", value));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(BinaryValues().size()));
}
BENCHMARK(SnprintfOnValues);

// Cell values as people type them, each held in place: their sums and their
// cross differences a * d - b * c are what the expansion computes.
const std::vector<engine::Decimal>& CellValues() {
    // Twenty values, built once and not changed afterwards, so the pointers that `Quadruple` hands
    // out into this vector stay valid.
    static const std::vector<engine::Decimal> values = [] {
        std::vector<engine::Decimal> read;
        for (const char* text :
             {"7",       "-4",        "12",      "0.5",   "3.14159", "-12.75", "250",
              "0.001",   "1234.5678", "-0.125",  "99.99", "86400",   "2.5E-7", "123456789",
              "-273.15", "9.81",      "6.02e23", "-1000", "65536",   "0.1"})
            read.push_back(engine::ParseNumber(text));
        return read;
    }();
    return values;
}

// The same values' significands as GMP integers: the floor, exact integer
// arithmetic with no exponents to align.
const std::vector<mpz_class>& CellSignificands() {
    // Dropping the exponents changes the numbers, so sums of these are not the sums of the cells.
    // They serve as a measure of time only, and the GMP benchmarks check no results.
    static const std::vector<mpz_class> significands = [] {
        std::vector<mpz_class> whole;
        for (const engine::Decimal& value : CellValues()) whole.push_back(value.Significand());
        return whole;
    }();
    return significands;
}

// The exact value as a fraction, to check the results by.
mpq_class RationalOf(const engine::Decimal& value) {
    // The value is the significand times ten to the exponent. GMP's power function takes an
    // unsigned exponent, hence the absolute value here and the choice between multiplying and
    // dividing below: -1275 with exponent -2 becomes -1275 / 100, reduced to -51/4.
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(value.Exponent())));
    mpq_class rational(value.Significand());
    if (value.Exponent() >= 0) return rational * power;
    return rational / power;
}

// The k-th of the consecutive quadruples (a, b, c, d) of the cell values.
template <typename Value>
std::array<const Value*, 4> Quadruple(const std::vector<Value>& values, std::size_t k) {
    // The indices wrap at the end, so each k below n gives a full quadruple: with 20 values, k =
    // 18 takes those at 18, 19, 0 and 1. Pointers are returned so that no number is copied inside
    // a timed loop; the vector must outlive them.
    const std::size_t n = values.size();
    return {&values[k], &values[(k + 1) % n], &values[(k + 2) % n], &values[(k + 3) % n]};
}

// Times the sums of neighbouring values, the last one paired with the first. The check afterwards
// covers the differences of the same pairs too, although they are not timed.
void DecimalSumInPlace(benchmark::State& state) {
    const std::vector<engine::Decimal>& values = CellValues();
    const std::size_t n = values.size();
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k)
            benchmark::DoNotOptimize(values[k] + values[(k + 1) % n]);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
    for (std::size_t k = 0; k < n; ++k) {
        const engine::Decimal& a = values[k];
        const engine::Decimal& b = values[(k + 1) % n];
        // Fractions are exact and kept in lowest terms, so the comparison needs no tolerance and
        // finds an error in any digit, however far the two exponents lie apart.
        if (RationalOf(a + b) != RationalOf(a) + RationalOf(b) ||
            RationalOf(a - b) != RationalOf(a) - RationalOf(b)) {
            state.SkipWithError(("a sum or difference is wrong at " + std::to_string(k)).c_str());
            return;
        }
    }
}
BENCHMARK(DecimalSumInPlace);

void GmpxxSum(benchmark::State& state) {
    const std::vector<mpz_class>& values = CellSignificands();
    const std::size_t n = values.size();
    for (auto _ : state) {
        // In gmpxx a sum of two integers is only an expression object until it is assigned or
        // converted. Building an mpz_class from it makes the addition take place within the
        // timing.
        for (std::size_t k = 0; k < n; ++k)
            benchmark::DoNotOptimize(mpz_class(values[k] + values[(k + 1) % n]));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}
BENCHMARK(GmpxxSum);

void DecimalCrossDifferenceInPlace(benchmark::State& state) {
    const std::vector<engine::Decimal>& values = CellValues();
    const std::size_t n = values.size();
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k) {
            const auto [a, b, c, d] = Quadruple(values, k);
            // For k = 0 this is 7 * 0.5 - (-4) * 12 = 51.5: two products and one difference per
            // item.
            benchmark::DoNotOptimize(*a * *d - *b * *c);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
    for (std::size_t k = 0; k < n; ++k) {
        const auto [a, b, c, d] = Quadruple(values, k);
        // The left side computes in decimals and converts the result, the right side converts the
        // four cells and computes in fractions. They agree only if neither the products nor the
        // difference lost a digit.
        if (RationalOf(*a * *d - *b * *c) !=
            RationalOf(*a) * RationalOf(*d) - RationalOf(*b) * RationalOf(*c)) {
            state.SkipWithError(("a cross difference is wrong at " + std::to_string(k)).c_str());
            return;
        }
    }
}
BENCHMARK(DecimalCrossDifferenceInPlace);

void GmpxxCrossDifference(benchmark::State& state) {
    const std::vector<mpz_class>& values = CellSignificands();
    const std::size_t n = values.size();
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k) {
            // The quadruples are chosen as in `DecimalCrossDifferenceInPlace`, so both benchmarks
            // do the same number of operations per item. The conversion to mpz_class again forces
            // the lazy expression to be evaluated.
            const auto [a, b, c, d] = Quadruple(values, k);
            benchmark::DoNotOptimize(mpz_class(*a * *d - *b * *c));
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}
BENCHMARK(GmpxxCrossDifference);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(argc, argv); }
