// kestrel-devsim unmount DIR: unmounts with fusermount3, then waits until the
// simulator process has written its .sav and final counters and exited.
#include "long_options.h"
#include "mount_points.h"
#include "sim_commands.h"
#include "simulator_session.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace sim {

namespace {

const char kUsage[] = "usage: kestrel-devsim unmount DIR\n"
                      "  unmounts the simulated device on DIR and waits until it has written its\n"
                      "  .sav and final counters and exited\n";

constexpr auto kExitWait = std::chrono::seconds(20);

// A simulator that exited but was not reaped yet (a test's child) is gone
// for our purpose, though kill() still finds it.
bool is_zombie(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
}

bool process_alive(pid_t pid)
{
    return (::kill(pid, 0) == 0 || errno == EPERM) && !is_zombie(pid);
}

bool run_fusermount(const std::string& folder)
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::execlp("fusermount3", "fusermount3", "-u", folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

bool wait_for_exit(pid_t pid)
{
    const auto deadline = std::chrono::steady_clock::now() + kExitWait;
    while (process_alive(pid)) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The simulator ran in the background, so its own failure to write the .sav
// back reaches us only through the note it left.
bool report_failed_write_back(pid_t pid)
{
    const std::string note = failure_note_path(pid);
    std::ifstream in(note);
    std::string reason;
    if (!std::getline(in, reason))
        return false;
    ::unlink(note.c_str());
    std::fprintf(stderr, "kestrel-devsim unmount: %s\n", reason.c_str());
    return true;
}

// Protocol errors do not make the unmount fail, but a background simulator
// has no terminal of its own to say so.
void report_protocol_errors(pid_t pid)
{
    const std::string note = protocol_note_path(pid);
    std::ifstream in(note);
    std::string summary;
    if (!std::getline(in, summary))
        return;
    ::unlink(note.c_str());
    std::fprintf(stderr, "kestrel-devsim unmount: the simulated device saw %s\n", summary.c_str());
}

}  // namespace

int run_unmount(int argc, char** argv)
{
    if (argc == 1 && (!std::strcmp(argv[0], "--help") || !std::strcmp(argv[0], "-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 1 || argv[0][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // A folder whose simulator died cannot be resolved any more; its
    // absolute path is what mountinfo lists.
    std::string folder = canonical_folder(argv[0]);
    if (folder.empty())
        folder = absolute_path(argv[0]);
    MountEntry entry;
    if (!find_mount(folder, entry)) {
        std::fprintf(stderr, "kestrel-devsim unmount: nothing is mounted on %s\n", folder.c_str());
        return 1;
    }
    const pid_t pid = simulator_pid(entry);
    if (pid == 0) {
        std::fprintf(stderr, "kestrel-devsim unmount: %s is a %s mount, not a simulated device\n",
                     folder.c_str(), entry.type.c_str());
        return 1;
    }
    if (!run_fusermount(folder)) {
        std::fprintf(stderr, "kestrel-devsim unmount: fusermount3 -u %s failed\n", folder.c_str());
        return 1;
    }
    if (!wait_for_exit(pid)) {
        std::fprintf(stderr, "kestrel-devsim unmount: process %d is still running\n", pid);
        return 1;
    }
    report_protocol_errors(pid);
    return report_failed_write_back(pid) ? 1 : 0;
}

}  // namespace sim
