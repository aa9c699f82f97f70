// What the device has seen, for tests and benchmarks: read while mounted from
// the stats file, final at unmount.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace sim {

// Why a sector (or the end of a batch) was a protocol error. A correct host
// causes none of them.
enum class ProtocolError {
    Frame,           // wrong marker or CRC: the sector is skipped
    ShortPiece,      // bytes after the last whole sector of a batch
    UnknownCommand,  // skipped
    BootLoader,      // a cartridge command while the boot loader runs: skipped
    Refused,         // a length or address out of range, or not allowed now: skipped
    UnusedBytes,     // a byte the command does not use is not 0: still runs
    WriteLength,     // a single-byte write whose length is not 1: still runs
    BadValue,        // a field holds a value the host never sends: still runs
};

const char* protocol_error_name(ProtocolError error);

struct Counters {
    uint64_t batches = 0;                  // CMD.CMD batches executed (empty ones too)
    std::map<uint16_t, uint64_t> sectors;  // intact sectors by group << 8 | code
    uint64_t driver_bytes_read = 0;        // K-DRIVER.DMP
    uint64_t dump_bytes_read = 0;          // DUMP.ROM
    uint64_t bytes_written = 0;            // CMD.CMD bytes received
    uint64_t protocol_errors = 0;          // at most one per sector
    std::map<std::string, uint64_t> protocol_errors_by_kind;
    std::string first_protocol_error;  // where and what, for a failing test to show
    uint64_t prg_bytes_programmed = 0;
    uint64_t chr_bytes_programmed = 0;
    uint64_t firmware_bytes_programmed = 0;
    uint64_t faults_injected = 0;
    // CPU bus write cycles below $8000, where save RAM and low registers
    // answer: a job that must not touch them shows 0.
    uint64_t cpu_writes_below_8000 = 0;
    bool vanished = false;
    // What the device runs and what its firmware flash holds, so that a test
    // can tell a finished update from one that only said so, even after the
    // device vanished: the version text and the 48 block checksums in hex.
    std::string firmware_running;
    std::string firmware_checksums;
    // On a rewritable board, in the final counters: the size and CRC-32 of
    // what each flash chip holds (summing them after every batch would cost
    // a pass over the chips each time).
    struct FlashChipSum {
        uint64_t bytes = 0;
        uint32_t crc32 = 0;
    };
    bool flash_summed = false;
    FlashChipSum prg_flash;
    FlashChipSum chr_flash;

    void note_protocol_error(ProtocolError error, const std::string& where_and_what);
};

// One JSON object; `final` is true in the copy written at unmount.
std::string counters_json(const Counters& counters, bool final);

// One line for the terminal: how many protocol errors, of which kinds, and
// the first of them; empty when there were none.
std::string protocol_error_summary(const Counters& counters);

}  // namespace sim
