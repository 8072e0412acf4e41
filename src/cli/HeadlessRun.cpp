#include "cli/HeadlessRun.h"

#include <map>
#include <string>

#include "cli/HeadlessServices.h"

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

std::string HeadlessKinds() {
    std::string kinds;
    std::size_t left = Generators().size();
    for (const auto& [kind, generator] : Generators()) {
        kinds += kind;
        --left;
        kinds += left > 1 ? ", " : left == 1 ? " or " : "";
    }
    return kinds;
}

int RunHeadless(const CommandLine& line, Services& program, std::ostream& out) {
    const HeadlessGenerator generator = FindHeadlessGenerator(line.kind);
    if (!generator) {
        return 2;
    }
    HeadlessServices headless(program);
    Services& services = headless.services();
    ReportSetAsideStore(services.store, services.prompter);
    HeadlessContext context{
        services, AppSettings::Settle(line.params, services.store), {}, line.options, out};
    context.arduino.Initialise(context.settings, services.folders, services.prompter);
    return generator(context);
}
