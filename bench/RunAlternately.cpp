// Runs two commands alternately, several times each, and prints for each the
// median wall time and the largest peak resident memory of its processes:
//   run-alternately <runs> <command A...> -- <command B...>
// Output, one line per command: <median milliseconds> <peak kilobytes>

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
        _exit(127);
    }
    int status = 0;
    rusage usage{};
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
        std::fprintf(stderr, "usage: %s <runs> <command A...> -- <command B...>\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<char*> first(argv + 2, argv + argc);
    const auto separator = std::find_if(
        first.begin(), first.end(), [](const char* word) { return std::strcmp(word, "--") == 0; });
    if (separator == first.end()) return 2;
    std::vector<char*> second(separator + 1, first.end());
    first.erase(separator, first.end());
    first.push_back(nullptr);
    second.push_back(nullptr);

    std::vector<Sample> samples[2];
    for (int run = 0; run < runs; ++run) {
        samples[0].push_back(RunOnce(first.data()));
        samples[1].push_back(RunOnce(second.data()));
    }
    for (std::vector<Sample>& sample : samples) {
        std::vector<double> times;
        long peak = 0;
        for (const Sample& one : sample) {
            times.push_back(one.milliseconds);
            peak = std::max(peak, one.peakKilobytes);
        }
        std::sort(times.begin(), times.end());
        std::printf("%.2f %ld\n", times[times.size() / 2], peak);
    }
    return 0;
}
