// The whole headless run, twgen --generate controller as a process, against a
// plain C++ program that writes the same bytes to the same files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"

namespace {

namespace fs = std::filesystem;

// A home of its own with a fixed generation stamp, so that every run writes
// the same sketch folder and the same bytes.
class BenchHome {
public:
    std::string Path(std::string_view name) const {
        return folder_.path() + "/" + std::string(name);
    }

    // Runs the program with its standard output in the file output; true when
    // it exited with 0.
    bool Run(const std::vector<std::string>& arguments, const std::string& output) const {
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& variable : environment_) {
            envp.push_back(const_cast<char*>(variable.c_str()));
        }
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        pid_t child = 0;
        const int failed =
            posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            return false;
        }
        int status = 0;
        return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    BenchFolder folder_;
    std::vector<std::string> environment_{
        "HOME=" + folder_.path(), "XDG_CONFIG_HOME=" + folder_.path() + "/.config",
        "PATH=/usr/bin:/bin", "SOURCE_DATE_EPOCH=1700000000", "LC_ALL=C"};
};

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Seconds one run takes.
double TimedRun(const BenchHome& home, const std::vector<std::string>& arguments,
                const std::string& output, bool& ok) {
    const auto start = std::chrono::steady_clock::now();
    ok = home.Run(arguments, output) && ok;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The whole twgen --generate controller process against the baseline, a plain
// program that writes the same bytes to the same files of a home of its own
// (one home each, so that neither replaces the other's files). Runs
// alternate, so both meet the same machine; the reported time is twgen's.
void HeadlessControllerProcess(benchmark::State& state) {
    const BenchHome twgenHome;
    const BenchHome baselineHome;
    const std::string twgenOutput = twgenHome.Path("written.txt");
    const std::string baselineOutput = baselineHome.Path("written.txt");
    const std::vector<std::string> twgen{TWGEN_EXECUTABLE, "--generate", "controller"};
    if (!twgenHome.Run(twgen, twgenOutput)) {
        state.SkipWithError("twgen --generate controller failed");
        return;
    }
    // The baseline gets each file twgen wrote, at the same place in its home,
    // with a copy of the bytes.
    std::vector<std::string> baseline{TWGEN_HEADLESS_BASELINE};
    std::istringstream written(ReadAll(twgenOutput));
    int copies = 0;
    for (std::string path; std::getline(written, path);) {
        const std::string copy = baselineHome.Path("expected-" + std::to_string(copies++));
        fs::copy_file(path, copy);
        baseline.push_back(baselineHome.Path(fs::relative(path, twgenHome.Path("")).string()));
        baseline.push_back(copy);
    }
    if (copies == 0 || !baselineHome.Run(baseline, baselineOutput)) {
        state.SkipWithError("the baseline failed");
        return;
    }
    double twgenSeconds = 0;
    double baselineSeconds = 0;
    bool ok = true;
    for (auto _ : state) {
        const double seconds = TimedRun(twgenHome, twgen, twgenOutput, ok);
        baselineSeconds += TimedRun(baselineHome, baseline, baselineOutput, ok);
        twgenSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    if (!ok) {
        state.SkipWithError("a run failed");
        return;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["baseline_ms"] = baselineSeconds * 1000 / runs;
    state.counters["twgen_ms"] = twgenSeconds * 1000 / runs;
    state.counters["ratio"] = twgenSeconds / baselineSeconds;
    state.SetLabel("ratio target <= 1.3");
}
BENCHMARK(HeadlessControllerProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
