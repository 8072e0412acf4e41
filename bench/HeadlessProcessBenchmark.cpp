// The whole headless run, twgen --generate controller as a process, against a
// plain C++ program that writes the same bytes to the same files.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

#include "AgainstBaseline.h"
#include "BenchFolder.h"
#include "BenchProcess.h"

namespace {

namespace fs = std::filesystem;

// A home of its own with a fixed generation stamp, so that every run writes
// the same sketch folder and the same bytes.
class BenchHome {
public:
    std::string Path(std::string_view name) const {
        return folder_.path() + "/" + std::string(name);
    }

    // Runs the program with its standard output in the file output.
    ProcessRun Run(const std::vector<std::string>& arguments, const std::string& output) const {
        return RunProcess(arguments, environment_, output);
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

// The whole twgen --generate controller process against the baseline, a plain
// program that writes the same bytes to the same files of a home of its own
// (one home each, so that neither replaces the other's files).
void HeadlessControllerProcess(benchmark::State& state) {
    const BenchHome twgenHome;
    const BenchHome baselineHome;
    const std::string twgenOutput = twgenHome.Path("written.txt");
    const std::string baselineOutput = baselineHome.Path("written.txt");
    const std::vector<std::string> twgen{TWGEN_EXECUTABLE, "--generate", "controller"};
    if (!twgenHome.Run(twgen, twgenOutput).ok) {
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
    if (copies == 0 || !baselineHome.Run(baseline, baselineOutput).ok) {
        state.SkipWithError("the baseline failed");
        return;
    }
    AgainstBaseline runs;
    for (auto _ : state) {
        const ProcessRun run = twgenHome.Run(twgen, twgenOutput);
        runs.Add(state, run, baselineHome.Run(baseline, baselineOutput));
    }
    if (runs.Report(state)) {
        state.SetLabel("ratio target <= 1.3");
    }
}
BENCHMARK(HeadlessControllerProcess)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
