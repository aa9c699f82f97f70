// One mounted simulator: the cartridge's board, the device model and volume
// in front of it, the .sav file it was loaded from and the stats file it
// keeps up to date.
#pragma once

#include "board.h"
#include "device_model.h"
#include "mount_options.h"
#include "device_volume.h"

#include <memory>
#include <sys/types.h>
#include <string>

namespace sim {

// Where the simulator of process `pid` leaves the reason its last write-back
// failed, for `kestrel-devsim unmount` to report and remove.
std::string failure_note_path(pid_t pid);
// Where the simulator of process `pid` leaves its protocol error summary
// when it runs in the background, for `kestrel-devsim unmount` to print.
std::string protocol_note_path(pid_t pid);

class SimulatorSession {
public:
    // Loads the cartridge, builds its board and loads the .sav file. False
    // with a user-readable reason in `error`.
    bool open(const MountOptions& options, std::string& error);

    Volume& volume() { return *volume_; }
    const std::string& board_description() const { return description_; }

    // Writes the .sav file back (atomically) and the final counters, and
    // reports protocol errors on stderr (or, in the background, in
    // protocol_note_path() for `unmount`). When
    // the .sav cannot be written, the RAM goes to a recovery file, named in
    // `error`, and `error` also goes to failure_note_path() for `unmount`.
    bool close(std::string& error);

private:
    bool load_save_ram(std::string& error);
    void write_stats(bool final);
    void write_stats_json(const std::string& json);
    void report_protocol_errors();

    MountOptions options_;
    CartImage image_;
    std::unique_ptr<Board> board_;
    std::unique_ptr<DeviceModel> model_;
    std::unique_ptr<Volume> volume_;
    std::string description_;
};

}  // namespace sim
