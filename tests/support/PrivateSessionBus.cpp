// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateSessionBus.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// How long the bus may take to come up, a tool to run, the bus to go down.
constexpr auto kStartTime = std::chrono::seconds(10);
// Longer than the reply timeouts given to dbus-send, so that tool normally reports its own timeout
// before it is killed.
constexpr auto kToolTime = std::chrono::seconds(10);
constexpr auto kStopTime = std::chrono::seconds(5);

constexpr const char* kKeyringPassword = "test-keyring-password";

// The system's own program folders (the tests' PATH is a folder of their own).
std::string SystemPath() {
    // Asked without a buffer, confstr returns the size it needs, counting the terminating zero.
    std::string path(::confstr(_CS_PATH, nullptr, 0), '\0');
    ::confstr(_CS_PATH, path.data(), path.size());
    // Drops that terminating zero, which would otherwise become part of the last folder's name.
    path.resize(path.size() - 1);
    return path;
}

// The system program of that name; empty when it is not installed.
std::string SystemProgram(const std::string& name) {
    std::istringstream folders(SystemPath());
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string path = folder + "/" + name;
        if (::access(path.c_str(), X_OK) == 0) {
            return path;
        }
    }
    return {};
}

// A started child process with its standard input, output and error.
struct Child {
    pid_t pid = -1;
    int input = -1;  // write end of its standard input
};

// Starts the program with exactly this environment, its output and errors
// into files; in a process group of its own when ownGroup is set.
Child Spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment,
            const std::string& outPath, const std::string& errPath, bool ownGroup) {
    // The arrays point into the caller's strings and are built before the fork, so the child only
    // makes system calls before execve.
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment) {
        envp.push_back(const_cast<char*>(entry.c_str()));
    }
    envp.push_back(nullptr);
    int pipeFds[2];
    // Close-on-exec keeps the write end out of the started program; holding it itself, the program
    // would never see its input end. The copies dup2 makes lack the flag, so descriptors 0 to 2
    // stay open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        return {};
    }
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (ownGroup) {
            ::setpgid(0, 0);
        }
        ::dup2(pipeFds[0], 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    // Parent and child both set the group, so it exists whichever runs first and a signal to the
    // group cannot come too early.
    if (pid > 0 && ownGroup) {
        ::setpgid(pid, pid);
    }
    ::close(pipeFds[0]);
    ::close(out);
    ::close(err);
    if (pid < 0) {
        ::close(pipeFds[1]);
        return {};
    }
    // The caller now owns the write end and must close it, and must also reap the process.
    return {pid, pipeFds[1]};
}

// Closing is what tells the reader that its input is complete, so an empty text still matters. The
// loop carries on after a partial write.
void WriteAndClose(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count <= 0 && errno != EINTR) {
            break;
        }
        done += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
    ::close(fd);
}

// Waits for the child until the deadline, then kills it. Its exit status, or -1.
int WaitFor(pid_t pid, Clock::time_point deadline) {
    int status = 0;
    // With WNOHANG, zero means the child is still running, so it is polled every 10 ms.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Death by a signal also gives -1, the same as a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Gives an empty string when all the tools are found, otherwise one message naming those missing,
// such as "needs dbus-send, secret-tool" followed by the packages to install.
std::string PrivateSessionBus::MissingTools() {
    std::string missing;
    for (const char* tool :
         {"dbus-run-session", "dbus-daemon", "dbus-send", "gnome-keyring-daemon", "secret-tool"}) {
        if (SystemProgram(tool).empty()) {
            missing += std::string(missing.empty() ? "" : ", ") + tool;
        }
    }
    return missing.empty() ? missing
                           : "needs " + missing +
                                 " (Debian packages dbus-daemon, dbus-bin, gnome-keyring, "
                                 "libsecret-tools; scripts/install-deps.sh --tests)";
}

// The folders and the configuration must be in place before Start, because the bus creates its
// socket in the runtime folder and reads bus.conf. A failed start does not throw; it leaves its
// reason in error_.
PrivateSessionBus::PrivateSessionBus(Service service) : service_(service) {
    fs::create_directories(root_ / "home");
    fs::create_directories(runtimeFolder());
    fs::permissions(runtimeFolder(), fs::perms::owner_all);
    // The address is fixed here, so a bus begun by Restart listens at the same place and clients
    // can keep using it.
    address_ = "unix:path=" + runtimeFolder() + "/bus";
    WriteFile(root_ / "bus.conf",
              "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig>\n"
              "  <type>session</type>\n"
              "  <listen>" +
                  address_ +
                  "</listen>\n"
                  "  <auth>EXTERNAL</auth>\n"
                  "  <policy context=\"default\">\n"
                  "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                  "    <allow eavesdrop=\"true\"/>\n"
                  "    <allow own=\"*\"/>\n"
                  "  </policy>\n"
                  "</busconfig>\n");
    // What the bus leaves behind when it ends comes back to this process to be reaped.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    // The variable is set for this whole process, and only once the bus has answered.
    if (Start()) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", address_.c_str(), 1);
    }
}

// The address is withdrawn first, so that code looking it up from here on does not find a bus that
// is going down.
PrivateSessionBus::~PrivateSessionBus() {
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    Stop();
}

bool PrivateSessionBus::Restart() {
    Stop();
    return Start();
}

bool PrivateSessionBus::Start() {
    error_.clear();
    // dbus-run-session keeps its bus only as long as the command after "--" runs, so that command
    // has to stay in the foreground.
    std::vector<std::string> command{SystemProgram("dbus-run-session"),
                                     "--config-file=" + (root_ / "bus.conf"),
                                     "--dbus-daemon=" + SystemProgram("dbus-daemon"), "--"};
    // With --unlock the daemon reads the keyring password from its standard input, which is
    // written below.
    if (service_ == Service::Keyring) {
        command.insert(command.end(), {SystemProgram("gnome-keyring-daemon"), "--foreground",
                                       "--unlock", "--components=secrets"});
    } else {
        // Nothing but the bus is wanted here, so an endless sleep keeps the session open.
        command.insert(command.end(), {SystemProgram("sleep"), "infinity"});
    }
    const std::string home = root_ / "home";
    // The session gets a process group of its own, so one signal reaches the bus and its service
    // without touching the tests.
    const Child child = Spawn(
        command,
        {"HOME=" + home, "XDG_RUNTIME_DIR=" + runtimeFolder(),
         "XDG_DATA_HOME=" + home + "/.local/share", "XDG_CONFIG_HOME=" + home + "/.config",
         "XDG_CACHE_HOME=" + home + "/.cache", "PATH=" + SystemPath(), "TMPDIR=" + root_.path()},
        root_ / "bus.out", root_ / "bus.err", true);
    if (child.pid < 0) {
        error_ = "cannot start dbus-run-session";
        return false;
    }
    group_ = child.pid;
    // Without a keyring this merely closes the input.
    WriteAndClose(child.input, service_ == Service::Keyring ? kKeyringPassword : "");
    return WaitUntilReady();
}

// Asks the bus by dbus-send until it answers, the session ends or the start time runs out. The
// last two leave a reason in error_ and no process group to stop.
bool PrivateSessionBus::WaitUntilReady() {
    const auto deadline = Clock::now() + kStartTime;
    // Asking for the process behind the secrets name succeeds only once the keyring daemon has
    // claimed it, so a bus that is up without its service does not count as ready. GetId needs the
    // bus alone.
    const std::string wanted =
        service_ == Service::Keyring ? "GetConnectionUnixProcessID" : "GetId";
    while (Clock::now() < deadline) {
        int status = 0;
        // This reaps the session's first process, so its number must not be signalled again;
        // group_ is cleared for that reason.
        if (::waitpid(group_, &status, WNOHANG) == group_) {
            group_ = -1;
            error_ = "the bus ended at once: " + ReadFile(root_ / "bus.err");
            return false;
        }
        std::vector<std::string> call{"--session",
                                      "--print-reply",
                                      "--reply-timeout=1000",
                                      "--dest=org.freedesktop.DBus",
                                      "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus." + wanted};
        if (service_ == Service::Keyring) {
            call.push_back("string:org.freedesktop.secrets");
        }
        const ProgramResult reply = RunTool("dbus-send", call);
        if (reply.status == 0) {
            // The number starts 7 characters on, after "uint32 ": "uint32 4711" gives 4711. The
            // GetId reply carries a string instead, which leaves keyring_ at -1.
            const std::size_t at = reply.out.find("uint32 ");
            keyring_ = at == std::string::npos ? -1 : std::atoi(reply.out.c_str() + at + 7);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    error_ = "the bus did not come up in time: " + ReadFile(root_ / "bus.err");
    Stop();
    return false;
}

// Asks the whole group to end and waits until every member has been reaped. SIGCONT follows
// SIGTERM because a group paused by PauseBus would keep the SIGTERM pending. Without a running
// group it does nothing, so it can be called repeatedly.
void PrivateSessionBus::Stop() {
    if (group_ < 0) {
        return;
    }
    ::kill(-group_, SIGTERM);
    ::kill(-group_, SIGCONT);
    const auto deadline = Clock::now() + kStopTime;
    bool killed = false;
    for (;;) {
        int status = 0;
        // A negative number waits for any child in the group, including orphans handed to this
        // process as subreaper. ECHILD means none is left.
        const pid_t ended = ::waitpid(-group_, &status, WNOHANG);
        if (ended < 0 && errno == ECHILD) {
            break;
        }
        if (ended == 0) {
            // After 5 seconds the group is killed, once; the loop then goes on to collect what
            // ended.
            if (!killed && Clock::now() >= deadline) {
                ::kill(-group_, SIGKILL);
                killed = true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    group_ = -1;
    keyring_ = -1;
}

// Locks the "login" collection through the secrets service itself; true means that dbus-send got a
// reply that was not an error.
bool PrivateSessionBus::LockKeyring() {
    return RunTool("dbus-send", {"--session", "--print-reply", "--reply-timeout=5000",
                                 "--dest=org.freedesktop.secrets", "/org/freedesktop/secrets",
                                 "org.freedesktop.Secret.Service.Lock",
                                 "array:objpath:/org/freedesktop/secrets/collection/login"})
               .status == 0;
}

// The check matters because kill treats -1 as every process it may signal and 0 as the caller's
// own group. A paused daemon keeps its bus name but answers nothing.
bool PrivateSessionBus::PauseKeyring() {
    return keyring_ > 0 && ::kill(keyring_, SIGSTOP) == 0;
}

bool PrivateSessionBus::ResumeKeyring() {
    return keyring_ > 0 && ::kill(keyring_, SIGCONT) == 0;
}

// Stops every process in the group, the keyring daemon included, while clients can still find the
// socket.
bool PrivateSessionBus::PauseBus() {
    return group_ > 0 && ::kill(-group_, SIGSTOP) == 0;
}

bool PrivateSessionBus::ResumeBus() {
    return group_ > 0 && ::kill(-group_, SIGCONT) == 0;
}

// Runs the tool to its end and collects its status and output. The environment is passed whole, so
// the bus address has to be given here rather than inherited.
ProgramResult PrivateSessionBus::RunTool(const std::string& tool,
                                         const std::vector<std::string>& arguments,
                                         const std::string& input) const {
    std::vector<std::string> command{SystemProgram(tool)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const std::string home = root_ / "home";
    const TempDir output;
    // The tool stays in the tests' process group, so signals meant for the bus group do not reach
    // it.
    const Child child = Spawn(command,
                              {"HOME=" + home, "XDG_RUNTIME_DIR=" + runtimeFolder(),
                               "PATH=" + SystemPath(), "DBUS_SESSION_BUS_ADDRESS=" + address_},
                              output / "out", output / "err", false);
    ProgramResult result;
    if (child.pid < 0) {
        return result;
    }
    WriteAndClose(child.input, input);
    result.status = WaitFor(child.pid, Clock::now() + kToolTime);
    result.out = ReadFile(output / "out");
    result.err = ReadFile(output / "err");
    return result;
}
