#include "cli/HeadlessRun.h"

#include <map>
#include <string>

namespace {

// Each kind of file a headless run can write.
std::map<std::string, HeadlessGenerator, std::less<>>& Generators() {
    static std::map<std::string, HeadlessGenerator, std::less<>> generators;
    return generators;
}

}  // namespace

bool RegisterHeadlessGenerator(std::string_view kind, HeadlessGenerator generator) {
    return Generators().emplace(std::string(kind), generator).second;
}

HeadlessGenerator FindHeadlessGenerator(std::string_view kind) {
    const auto found = Generators().find(kind);
    return found == Generators().end() ? nullptr : found->second;
}

int RunHeadless(const CommandLine& line, Services& services, std::ostream& out, std::ostream& err) {
    const HeadlessGenerator generator = FindHeadlessGenerator(line.kind);
    if (!generator) {
        err << "twgen: unknown KIND '" << line.kind
            << "' for --generate (controller, features, memory or standard)\n";
        return 2;
    }
    ReportSetAsideStore(services.store, services.prompter);
    HeadlessContext context{
        services, AppSettings::Settle(line.params, services.store), {}, line.options, out};
    context.arduino.Initialise(context.settings, services.folders, services.prompter);
    return generator(context);
}
