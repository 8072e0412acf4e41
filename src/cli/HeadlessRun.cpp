#include "cli/HeadlessRun.h"

#include <array>
#include <utility>

namespace {

// Each kind of file a headless run can write.
constexpr std::array<std::pair<std::string_view, HeadlessGenerator>, 0> kGenerators{};

}  // namespace

HeadlessGenerator FindHeadlessGenerator(std::string_view kind) {
    for (const auto& [name, generator] : kGenerators) {
        if (name == kind) {
            return generator;
        }
    }
    return nullptr;
}

int RunHeadless(const CommandLine& line, Services& services, std::ostream& out, std::ostream& err) {
    const HeadlessGenerator generator = FindHeadlessGenerator(line.kind);
    if (!generator) {
        err << "twgen: unknown KIND '" << line.kind
            << "' for --generate (controller, features, memory or standard)\n";
        return 2;
    }
    ReportSetAsideStore(services.store, services.prompter);
    HeadlessContext context{services, AppSettings::Settle(line.params, services.store), {},
                            line.options, out};
    context.arduino.Initialise(context.settings, services.folders, services.prompter);
    return generator(context);
}
