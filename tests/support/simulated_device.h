// A simulated device mounted on a fresh temporary folder for one test, with
// KESTREL_DEVICE_ROOT pointing at it. The mount never outlives the test: the
// destructor unmounts, and the simulator runs with --exit-with-parent, so
// even a test process that crashes takes its mount with it.
//
// Every unmount checks the simulator's protocol error count, and the test
// fails when it is not what the test declared with expect_protocol_errors()
// (none unless declared): whatever a test does through the device, the host
// must have framed and filled every sector as the device expects.
//
//   SimulatedDevice device;
//   ASSERT_TRUE(device.mount(device.make_cart({"--mapper", "0", "--prg", "32K",
//                                              "--chr", "8K"}))) << device.error();
//   ... find_device("NES") now finds device.root() ...
#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kestrel_test {

class SimulatedDevice {
public:
    SimulatedDevice();
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    // Writes a synthetic cartridge into the temporary folder with
    // `kestrel-devsim make-cart ARGS --out FILE`; returns its path, or ""
    // (with error()) on failure.
    std::string make_cart(const std::vector<std::string>& args, const std::string& name = "cart.nes");

    // Mounts `cart` with extra kestrel-devsim mount options and sets
    // KESTREL_DEVICE_ROOT. False with error() when the mount failed.
    bool mount(const std::string& cart, const std::vector<std::string>& options = {});

    // Unmounts and waits until the simulator has written its .sav file and
    // final counters. Restores KESTREL_DEVICE_ROOT. Safe to call twice.
    bool unmount();

    // The test sends this many faulty sectors on purpose: from now on, each
    // mount must end with exactly this many protocol errors instead of none.
    void expect_protocol_errors(int64_t count) { expected_protocol_errors_ = count; }

    bool mounted() const { return pid_ > 0; }
    const std::string& root() const { return root_; }
    // A folder of the test's own, removed with the fixture.
    const std::string& folder() const { return folder_; }
    // What went wrong last, with the simulator's own messages.
    const std::string& error() const { return error_; }

    // The counters file (see docs/simulator.md), and one number from it by a
    // path like "batches", "sectors/0E05" or "bytes_read/DUMP.ROM"; -1 when
    // the path is not there.
    std::string stats_json() const;
    int64_t stat(const std::string& path) const;

    static const char* executable();

private:
    bool wait_until_served();
    void check_protocol_errors();
    std::string simulator_messages() const;
    void remove_folder();

    std::string folder_;
    std::string root_;
    std::string stats_;
    std::string log_;
    std::string error_;
    std::string previous_root_;
    bool had_previous_root_ = false;
    pid_t pid_ = 0;
    int64_t expected_protocol_errors_ = 0;
};

}  // namespace kestrel_test
