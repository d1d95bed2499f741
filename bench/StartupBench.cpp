// Starts the game's start-up probe and the bare window probe in turn, many times, and prints the
// median time from spawning each to its first painted frame, and its median peak memory:
//   startup_ms <game> <bare>
//   peak_rss_kb <game> <bare>
// Usage: startup_bench <game probe> <bare probe> [runs]
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {
struct Sample
{
    double startupMs = 0;
    long peakKb = 0;
};

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Spawns the probe with its output on a pipe and reads its one report line.
Sample runProbe(const char* program)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    pid_t pid = 0;
    const long long started = monotonicNs();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);

    std::string line;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        line.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long paintedNs = 0;
    long peakKb = 0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || std::sscanf(line.c_str(), "painted %lld %ld", &paintedNs, &peakKb) != 2) {
        std::fprintf(stderr, "%s did not report its first paint: %s\n", program, line.c_str());
        std::exit(2);
    }
    return {static_cast<double>(paintedNs - started) / 1e6, peakKb};
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <game probe> <bare probe> [runs]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::atoi(argv[3]) : 20;
    // One unmeasured start of each fills the file cache, so neither pays for the disk alone.
    runProbe(argv[1]);
    runProbe(argv[2]);

    std::vector<double> gameMs, bareMs;
    std::vector<long> gameKb, bareKb;
    for (int run = 0; run < runs; ++run) {
        // Alternating keeps any drift of the machine's load from favouring one of them.
        const Sample game = runProbe(argv[1]);
        const Sample bare = runProbe(argv[2]);
        gameMs.push_back(game.startupMs);
        bareMs.push_back(bare.startupMs);
        gameKb.push_back(game.peakKb);
        bareKb.push_back(bare.peakKb);
    }
    std::printf("startup_ms %.1f %.1f\n", median(gameMs), median(bareMs));
    std::printf("peak_rss_kb %ld %ld\n", median(gameKb), median(bareKb));
    return 0;
}
