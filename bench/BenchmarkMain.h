#pragma once

// The main of every benchmark program: runs the benchmarks chosen on the
// command line and exits non-zero when one of them reported an error
// (SkipWithError), so that a failed check fails the program's smoke test.

#include <benchmark/benchmark.h>

#include <vector>

namespace bench {

// Hands every report to the display reporter the command line chose and
// remembers whether any run ended in an error.
class ErrorCountingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCountingReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) errors_ += run.error_occurred ? 1 : 0;
        display_.ReportRuns(runs);
    }
    void Finalize() override { display_.Finalize(); }

    int Errors() const { return errors_; }

private:
    benchmark::BenchmarkReporter& display_;
    int errors_ = 0;
};

// Call after the program's own set-up; returns the exit status.
inline int RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // The display reporter is owned by the library and follows --benchmark_format.
    ErrorCountingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Errors() == 0 ? 0 : 1;
}

}  // namespace bench
