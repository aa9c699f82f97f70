// The three files of the device volume as file operations, with the fault
// switches and the byte counters applied. The FUSE layer is thin glue over
// this class; tests can drive it without mounting anything.
//
// Results follow the FUSE convention: a byte count or 0 on success, a
// negative errno on failure.
#pragma once

#include "device_model.h"
#include "fault_switches.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace sim {

enum class VolumeFile { Command, Driver, Dump };

// The largest batch CMD.CMD takes: a byte run over the whole 64 KiB CPU bus
// is 32 MiB. Anything beyond fails with EFBIG instead of asking for memory a
// stray write could make arbitrarily large.
constexpr uint64_t kMaxBatchBytes = 64ull << 20;

// "CMD.CMD", "K-DRIVER.DMP" or "DUMP.ROM", with or without a leading '/'.
bool volume_file_named(const std::string& name, VolumeFile& out);
const char* volume_file_name(VolumeFile file);

class Volume {
public:
    using ChangeListener = std::function<void(const Counters&)>;

    Volume(DeviceModel& model, FaultSwitches faults, ChangeListener on_change = {});

    // Once the device has vanished, everything fails with -EIO.
    int check_present() const;
    uint64_t file_size(VolumeFile file) const;
    int64_t read(VolumeFile file, uint64_t offset, uint8_t* out, size_t length);

    // One batch per handle opened for writing on CMD.CMD. Bytes collect in the
    // handle until commit (fsync or flush), which executes them as one batch;
    // a handle that was truncated but never written commits an empty batch.
    int open_batch(uint64_t& handle, bool truncate);
    int64_t write_batch(uint64_t handle, uint64_t offset, const uint8_t* data, size_t length);
    int truncate_batch(uint64_t handle, uint64_t size);
    int truncate_command_file(uint64_t size);  // with no open handle: 0 only
    int commit_batch(uint64_t handle);
    void close_batch(uint64_t handle);

    const Counters& counters() const { return model_.counters(); }

private:
    struct Batch {
        std::vector<uint8_t> bytes;
        bool pending = false;  // written or truncated since the last commit
        bool failing = false;  // the fail-writes switch hit this batch
    };

    // Counts a device operation for the vanish switch; false once vanished.
    bool take_operation();
    size_t faulty_read_length(size_t length);
    void execute(const std::vector<uint8_t>& bytes);
    void changed();

    DeviceModel& model_;
    FaultSwitches faults_;
    ChangeListener on_change_;
    std::map<uint64_t, Batch> batches_;
    std::vector<uint8_t> last_batch_;
    uint64_t next_handle_ = 1;
    uint64_t batches_opened_ = 0;
    uint64_t reads_ = 0;
    uint64_t operations_ = 0;
};

}  // namespace sim
