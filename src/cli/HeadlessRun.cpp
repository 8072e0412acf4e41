// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HeadlessRun.h"

#include <array>

#include "cli/HeadlessDiff.h"
#include "cli/HeadlessGenerators.h"
#include "cli/HeadlessServices.h"

namespace {

// What a headless preview builds: the files beside those on disk.
using HeadlessPreview = GenerationPreview (*)(HeadlessContext& context);

// Ties a kind's name to its writing and its preview function, so that the lookup, --diff and the
// kinds' message share one table and cannot disagree.
struct HeadlessKind {
    std::string_view kind;
    HeadlessGenerator generate;
    HeadlessPreview preview;
};

// Each kind of file a headless run can write.
constexpr std::array<HeadlessKind, 4> kHeadlessKinds{{
    {"controller", &GenerateController, &PreviewController},
    {"features", &GenerateFeatures, &PreviewFeatures},
    {"memory", &GenerateMemory, &PreviewMemory},
    {"standard", &GenerateStandard, &PreviewStandard},
}};

// Compares exactly, letter case included. The pointer leads into the constant table, so it stays
// valid after the call.
const HeadlessKind* FindHeadlessKind(std::string_view kind) {
    for (const HeadlessKind& entry : kHeadlessKinds) {
        if (entry.kind == kind) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

HeadlessGenerator FindHeadlessGenerator(std::string_view kind) {
    const HeadlessKind* entry = FindHeadlessKind(kind);
    return entry ? entry->generate : nullptr;
}

std::string HeadlessKinds() {
    std::string kinds;
    for (std::size_t i = 0; i < kHeadlessKinds.size(); ++i) {
        kinds += kHeadlessKinds[i].kind;
        // The kinds still to come choose the separator: with four kinds, 3 and 2 left give ", ", 1
        // left gives " or " and 0 gives nothing, hence "controller, features, memory or standard".
        const std::size_t left = kHeadlessKinds.size() - i - 1;
        kinds += left > 1 ? ", " : left == 1 ? " or " : "";
    }
    return kinds;
}

HeadlessContext HeadlessContext::Start(Services& services, const CommandLine& line, IdeLookup ide,
                                       std::ostream& written) {
    HeadlessContext context{services, ProgramState::Start(line.params, services, ide), line.options,
                            written};
    // Set after the start has built the records, so that no saved value can bring the question or
    // the launch back.
    context.program.settings.RegistrySavePrompt = SavePolicy::Never;
    context.program.settings.LaunchArduino = LaunchPolicy::Never;
    return context;
}

int RunHeadless(const CommandLine& line, Services& program, std::ostream& out) {
    const HeadlessKind* entry = FindHeadlessKind(line.kind);
    // Turned down before any service or state is set up, so an unknown kind makes no files.
    if (!entry) {
        return 2;
    }
    // Declared before the context, which keeps a reference to these services and so must be
    // destroyed first.
    HeadlessServices headless(program);
    Services& services = headless.services();
    // A headless run never starts the IDE, so it does not look for it.
    HeadlessContext context = HeadlessContext::Start(services, line, IdeLookup::Skip, out);
    if (line.options.diff) {
        return PrintDifferences(entry->preview(context), out, services.prompter);
    }
    return entry->generate(context);
}
