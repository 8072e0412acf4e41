// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial/ComPortTest.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "serial/NoControllerReason.h"
#include "serial/ProbePort.h"

namespace {

// Tests one port; false when the stop came before one of its attempts.
bool TestPort(ComPortEntry& entry, SerialPorts& ports, const std::atomic<bool>& stop) {
    if (stop) {
        return false;
    }
    const ProbeAttempt fast = ProbePort(ports, entry.device, kFastBaud);
    if (fast.answered) {
        entry.found = true;
        entry.fast = true;
        return true;
    }
    if (stop) {
        return false;
    }
    const ProbeAttempt legacy = ProbePort(ports, entry.device, kLegacyBaud);
    entry.found = legacy.answered;
    entry.fast = false;
    if (!legacy.answered) {
        const bool needsHolders =
            ReasonNeedsHolders(fast.exchange) || ReasonNeedsHolders(legacy.exchange);
        entry.reason = NoControllerReason(
            fast.exchange, legacy.exchange,
            needsHolders ? ports.Holders(entry.device) : std::vector<PortHolder>{});
    }
    return true;
}

// The places of the entries, in groups that name one device each (a device
// may be listed under a link to it too), in the order of their first entries.
// A device is held by one test at a time, so that none finds it in use by
// another.
std::vector<std::vector<std::size_t>> DeviceGroups(const std::vector<ComPortEntry>& entries) {
    std::map<std::string, std::size_t> groupOfDevice;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::error_code error;
        std::string device = std::filesystem::weakly_canonical(entries[i].device, error).string();
        if (error) {
            device = entries[i].device;
        }
        const auto [group, added] = groupOfDevice.try_emplace(device, groups.size());
        if (added) {
            groups.emplace_back();
        }
        groups[group->second].push_back(i);
    }
    return groups;
}

}  // namespace

std::string TestingStatus(const std::string& name) {
    return "Testing " + name + " ...";
}

std::optional<std::string> StatusText(const ComPortStep& step) {
    switch (step.kind) {
        case ComPortStep::Kind::Testing:
            return TestingStatus(step.entry.name);
        case ComPortStep::Kind::Done:
            return std::string(kTestDoneStatus);
        case ComPortStep::Kind::Tested:
            break;
    }
    return std::nullopt;
}

bool TestComPorts(std::vector<ComPortEntry>& entries, SerialPorts& ports,
                  const std::atomic<bool>& stop,
                  const std::function<void(const ComPortStep&)>& progress) {
    std::mutex reporting;
    const auto report = [&](const ComPortStep& step) {
        if (progress) {
            const std::lock_guard lock(reporting);
            progress(step);
        }
    };
    std::atomic<bool> stopped{false};
    // The first port of a group was reported before its thread started.
    const auto testGroup = [&](const std::vector<std::size_t>& group) {
        for (std::size_t place = 0; place < group.size(); ++place) {
            const std::size_t index = group[place];
            if (place > 0) {
                report({ComPortStep::Kind::Testing, index, entries[index]});
            }
            if (!TestPort(entries[index], ports, stop)) {
                stopped = true;
                return;
            }
            report({ComPortStep::Kind::Tested, index, entries[index]});
        }
    };
    const std::vector<std::vector<std::size_t>> groups = DeviceGroups(entries);
    {
        std::vector<std::jthread> testers;
        testers.reserve(groups.size());
        for (const std::vector<std::size_t>& group : groups) {
            report({ComPortStep::Kind::Testing, group.front(), entries[group.front()]});
            if (stop) {
                stopped = true;
                break;
            }
            try {
                testers.emplace_back(testGroup, std::cref(group));
            } catch (const std::system_error&) {
                // No thread to be had: this port is tested before the next starts.
                testGroup(group);
            }
        }
    }
    if (stopped) {
        return false;
    }
    report({ComPortStep::Kind::Done, 0, {}});
    return true;
}
