/*
 * Probes serial ports one after another on the caller's thread and writes the results into the
 * caller's entries. The stop flag is read afresh before each attempt, so another thread can end
 * the run between attempts but not cut one short.
 */
#include "serial/ComPortTest.h"

#include "serial/NoControllerReason.h"
#include "serial/ProbePort.h"

std::string TestingStatus(const std::string& name) {
    return "Testing " + name + " ...";
}

bool TestComPorts(std::vector<ComPortEntry>& entries, SerialPorts& ports,
                  const std::atomic<bool>& stop,
                  const std::function<void(const std::string&)>& status) {
    for (ComPortEntry& entry : entries) {
        status(TestingStatus(entry.name));
        if (stop) {
            return false;
        }
        const ProbeAttempt fast = ProbePort(ports, entry.device, kFastBaud);
        if (fast.answered) {
            entry.found = true;
            entry.fast = true;
            // The slower attempt is skipped, and the reason stays as it was.
            continue;
        }
        if (stop) {
            return false;
        }
        const ProbeAttempt legacy = ProbePort(ports, entry.device, kLegacyBaud);
        entry.found = legacy.answered;
        entry.fast = false;
        if (!legacy.answered) {
            // One attempt that can use the holders is enough to look them up; with Missing at both
            // speeds the list stays empty and Holders is not called.
            const bool needsHolders =
                ReasonNeedsHolders(fast.exchange) || ReasonNeedsHolders(legacy.exchange);
            entry.reason = NoControllerReason(
                fast.exchange, legacy.exchange,
                needsHolders ? ports.Holders(entry.device) : std::vector<PortHolder>{});
        }
    }
    status(std::string(kTestDoneStatus));
    return true;
}
