// Runs commands in turn, several rounds, and prints for each the median wall
// time and the largest peak resident memory of its processes:
//   run-alternately <runs> <command A...> -- <command B...> [-- <command C...>]...
// Output, one line per command, in their order: <median milliseconds> <peak kilobytes>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Splits the arguments at each "--" into commands and runs every command once per round, so slow
// drift of the machine falls on all of them alike. Each run is a forked child, timed from just
// before the fork until it has been reaped. Samples are gathered per command and reduced after the
// last round, so one failing run ends the program with no results printed.
struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample RunOnce(char** command) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        // Leaves the child without running the parent's exit handlers or flushing its copied
        // buffers; the nonzero code makes the parent report the failure.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, where getrusage for children would give a maximum
    // over the earlier ones too.
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", command[0]);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <runs> <command A...> -- <command B...> [-- ...]\n",
                     argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::vector<char*>> commands(1);
    for (int k = 2; k < argc; ++k) {
        if (std::strcmp(argv[k], "--") == 0) {
            commands.emplace_back();
        } else {
            commands.back().push_back(argv[k]);
        }
    }
    for (std::vector<char*>& command : commands) {
        if (command.empty()) return 2;
        // execvp needs the closing null; added before the check above, it would make an empty
        // command look filled.
        command.push_back(nullptr);
    }
    if (commands.size() < 2) return 2;

    std::vector<std::vector<Sample>> samples(commands.size());
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < commands.size(); ++k) {
            samples[k].push_back(RunOnce(commands[k].data()));
        }
    }
    for (const std::vector<Sample>& sample : samples) {
        std::vector<double> times;
        long peak = 0;
        for (const Sample& one : sample) {
            times.push_back(one.milliseconds);
            peak = std::max(peak, one.peakKilobytes);
        }
        std::sort(times.begin(), times.end());
        // An even number of runs gives the upper middle time: of 4 sorted times, index 2.
        std::printf("%.2f %ld\n", times[times.size() / 2], peak);
    }
    return 0;
}
