// What the device has seen, for tests and benchmarks: read while mounted from
// the stats file, final at unmount.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sim {

struct Counters {
    uint64_t batches = 0;                  // CMD.CMD batches executed (empty ones too)
    std::map<uint16_t, uint64_t> sectors;  // intact sectors by group << 8 | code
    uint64_t driver_bytes_read = 0;        // K-DRIVER.DMP
    uint64_t dump_bytes_read = 0;          // DUMP.ROM
    uint64_t bytes_written = 0;            // CMD.CMD bytes received
    uint64_t protocol_errors = 0;
    uint64_t prg_bytes_programmed = 0;
    uint64_t chr_bytes_programmed = 0;
    uint64_t firmware_bytes_programmed = 0;
    uint64_t faults_injected = 0;
    bool vanished = false;
};

// One JSON object; `final` is true in the copy written at unmount.
std::string counters_json(const Counters& counters, bool final);

}  // namespace sim
