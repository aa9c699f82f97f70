#include "simulated_device.h"
#include "stream_contents.h"

#include <cerrno>
#include <climits>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace kestrel_test {

namespace {

constexpr auto kMountWait = std::chrono::seconds(20);
constexpr auto kPoll = std::chrono::milliseconds(5);
const char kRootVariable[] = "KESTREL_DEVICE_ROOT";

bool is_mount_point(const std::string& folder)
{
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 5 && fields >> field; ++i) {
        }
        if (field == folder)
            return true;
    }
    return false;
}

constexpr auto read_text = &kestrel_test::file_contents<std::string>;

// Starts a command with stdout and stderr going to `log`; the child's pid,
// or -1 when it could not be started.
pid_t spawn_logged(const std::vector<std::string>& argv, const std::string& log)
{
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            ::dup2(fd, STDOUT_FILENO);
            ::dup2(fd, STDERR_FILENO);
        }
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    return child;
}

// Runs a command to its end with stdout and stderr going to `log`.
int run_command(const std::vector<std::string>& argv, const std::string& log)
{
    const pid_t child = spawn_logged(argv, log);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

const char* SimulatedDevice::executable()
{
    return KESTREL_DEVSIM_PATH;
}

SimulatedDevice::SimulatedDevice()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/kestrel-devsim-XXXXXX";
    char resolved[PATH_MAX];
    // mountinfo lists resolved paths; a TMPDIR behind a symbolic link must match.
    if (::mkdtemp(pattern.data()) && ::realpath(pattern.c_str(), resolved))
        folder_ = resolved;
    root_ = folder_ + "/volume";
    stats_ = folder_ + "/stats.json";
    log_ = folder_ + "/devsim.log";
    ::mkdir(root_.c_str(), 0755);
}

SimulatedDevice::~SimulatedDevice()
{
    unmount();
    remove_folder();
}

std::string SimulatedDevice::make_cart(const std::vector<std::string>& args, const std::string& name)
{
    const std::string path = folder_ + "/" + name;
    std::vector<std::string> argv = {executable(), "make-cart"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {"--out", path});
    if (run_command(argv, log_) != 0) {
        error_ = "make-cart failed: " + read_text(log_);
        return {};
    }
    return path;
}

bool SimulatedDevice::mount(const std::string& cart, const std::vector<std::string>& options)
{
    if (mounted() || folder_.empty()) {
        error_ = mounted() ? "already mounted" : "no temporary folder";
        return false;
    }
    std::vector<std::string> argv = {executable(),         "mount",   root_, "--cart", cart, "--foreground",
                                     "--exit-with-parent", "--stats", stats_};
    argv.insert(argv.end(), options.begin(), options.end());
    std::remove(stats_.c_str());
    pid_ = spawn_logged(argv, log_);
    if (pid_ < 0 || !wait_until_served()) {
        unmount();
        return false;
    }
    const char* previous = std::getenv(kRootVariable);
    had_previous_root_ = previous != nullptr;
    previous_root_ = previous ? previous : "";
    ::setenv(kRootVariable, root_.c_str(), 1);
    return true;
}

// Ready once the mount is in place: the simulator mounts before it serves,
// so a mount point that shows up is one that answers.
bool SimulatedDevice::wait_until_served()
{
    const auto deadline = std::chrono::steady_clock::now() + kMountWait;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = 0;
            error_ = "kestrel-devsim mount failed: " + simulator_messages();
            return false;
        }
        if (is_mount_point(root_))
            return true;
        std::this_thread::sleep_for(kPoll);
    }
    error_ = "kestrel-devsim did not mount within 20 s: " + simulator_messages();
    return false;
}

std::string SimulatedDevice::simulator_messages() const
{
    return read_text(log_);
}

bool SimulatedDevice::unmount()
{
    bool clean = true;
    if (pid_ > 0) {
        // SIGTERM makes the simulator leave its loop, unmount, write its
        // files and exit; waitpid then means all of that is done.
        ::kill(pid_, SIGTERM);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!clean)
            error_ = "kestrel-devsim did not end cleanly: " + simulator_messages();
        pid_ = 0;
        check_protocol_errors();
        if (had_previous_root_)
            ::setenv(kRootVariable, previous_root_.c_str(), 1);
        else
            ::unsetenv(kRootVariable);
    }
    if (!root_.empty() && is_mount_point(root_)) {
        run_command({"fusermount3", "-u", "-z", root_}, folder_ + "/fusermount.log");
        clean = false;
    }
    return clean;
}

// A test fails here rather than in each test's own checks, so that no test
// through the simulator can miss a faulty sector. The count is the one of
// the stats file as the simulator left it: final after a clean end, and up
// to its last batch when it died.
void SimulatedDevice::check_protocol_errors()
{
    const int64_t seen = stat("protocol_errors");
    if (seen < 0 || seen == expected_protocol_errors_)
        return;
    std::string report;
    std::istringstream log(simulator_messages());
    for (std::string line; std::getline(log, line);) {
        if (line.find("protocol error") != std::string::npos)
            report += "\n  " + line;
    }
    ADD_FAILURE() << "Protocol errors on the simulated device: " << seen << " seen, "
                  << expected_protocol_errors_ << " expected (see Sectors in docs/simulator.md)"
                  << (report.empty() ? "\n" + stats_json() : report);
}

void SimulatedDevice::remove_folder()
{
    // Never walk into a folder that is still mounted.
    if (folder_.empty() || is_mount_point(root_))
        return;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string SimulatedDevice::stats_json() const
{
    return read_text(stats_);
}

int64_t SimulatedDevice::stat(const std::string& path) const
{
    const std::string json = stats_json();
    size_t at = 0;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/')) {
        at = json.find("\"" + part + "\":", at);
        if (at == std::string::npos)
            return -1;
        at += part.size() + 3;
    }
    return std::strtoll(json.c_str() + at, nullptr, 10);
}

}  // namespace kestrel_test
