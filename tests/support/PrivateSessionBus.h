// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/RunProgram.h"
#include "support/TempDir.h"

// A session bus of the test's own, started by dbus-run-session under a fresh
// temporary home and runtime folder, with an unlocked gnome-keyring as its
// Secret Service or with nothing on it. While it lives, the process's
// DBUS_SESSION_BUS_ADDRESS names it. Starting and stopping are bounded in
// time; the bus, the keyring and whatever they started are ended with it.
class PrivateSessionBus {
public:
    enum class Service { Keyring, None };

    // What is missing to start one ("" when nothing is): the test skips then.
    static std::string MissingTools();

    explicit PrivateSessionBus(Service service);
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Whether it started; why not, when it did not.
    bool running() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    const std::string& address() const { return address_; }
    // The folder holding the bus's socket (as XDG_RUNTIME_DIR would).
    std::string runtimeFolder() const { return root_ / "run"; }

    // Stops the bus and the keyring and starts them again on the same home:
    // the keyring is read back from its file, unlocked.
    bool Restart();

    // Locks the keyring's login collection, as the desktop does on a timer.
    bool LockKeyring();
    // Stops or resumes the keyring process, so that it answers nothing.
    bool PauseKeyring();
    bool ResumeKeyring();
    // The same for the bus itself and all on it.
    bool PauseBus();
    bool ResumeBus();

    // A tool of the system (secret-tool, dbus-send) run against this bus,
    // with input on its standard input.
    ProgramResult RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                          const std::string& input = {}) const;

private:
    bool Start();
    void Stop();
    bool WaitUntilReady();

    Service service_;
    TempDir root_;
    std::string address_;
    std::string error_;
    pid_t group_ = -1;
    pid_t keyring_ = -1;
};
