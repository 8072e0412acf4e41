// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the settings store: a file of N members in one section, up to the
// largest file the store reads, loads in time linear in its size.
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "platform/JsonSettingsStore.h"
#include "platform/SettingsDocument.h"

namespace {

// A settings file holding the members v0 ... in one section, as the store
// writes it; with no count, as many as fit the largest file read.
std::string SettingsText(long members) {
    std::string text = "{\n  \"Stress\": {\n";
    const std::string end = "\n  }\n}\n";
    for (long i = 0; members < 0 || i < members; ++i) {
        const std::string member = "    \"v" + std::to_string(i) + "\": " + std::to_string(i);
        if (members < 0 &&
            text.size() + member.size() + 2 + end.size() > SettingsDocument::kMaxFileBytes) {
            break;
        }
        text += (i ? ",\n" : "") + member;
    }
    return text + end;
}

void OpenStore(benchmark::State& state) {
    BenchFolder folder;
    const std::string path = folder.path() + "/TWGen.json";
    const std::string text = SettingsText(state.range(0));
    std::ofstream(path, std::ios::binary) << text;
    for (auto _ : state) {
        JsonSettingsStore store(path, JsonSettingsStore::Access::ReadOnly);
        int first = store.ReadInt("Stress", "v0", -1);
        benchmark::DoNotOptimize(first);
        if (store.TakeIgnoredUnreadable()) {
            state.SkipWithError("the file was not read");
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["file_bytes"] = static_cast<double>(text.size());
}

}  // namespace

// 50,000 and 100,000 members, and as many as fit the largest file read (-1,
// about 190,000).
BENCHMARK(OpenStore)->Arg(50'000)->Arg(100'000)->Arg(-1)->Unit(benchmark::kMillisecond);
