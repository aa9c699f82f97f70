// The simulated device behind the volume: it executes command batches written
// to CMD.CMD and produces the contents of K-DRIVER.DMP and DUMP.ROM. Plain
// C++: no FUSE, no Qt, no file system, so tests drive it with byte batches.
#pragma once

#include "board.h"
#include "counters.h"
#include "fault_switches.h"
#include "firmware_state.h"
#include "flash_decipher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace sim {

constexpr uint64_t kDriverFileBytes = 0x8400;
constexpr uint64_t kDumpFileBytes = 0x10000;
constexpr uint64_t kVersionFileOffset = 0x2000;
constexpr uint64_t kIdentificationOffset = 0x8000;
constexpr size_t kIdentificationBytes = 1024;

// Bus addresses of the byte-program unlock cycles (see docs/simulator.md and
// FlashBoard in board.h); these are the values until configure_flash.
struct FlashUnlock {
    uint16_t prg_first = 0xD555;
    uint16_t prg_second = 0xAAAA;
    uint16_t chr_first = 0x1555;
    uint16_t chr_second = 0x0AAA;
};

struct DeviceSettings {
    std::string firmware = kCurrentApplication;  // a version text or "boot"
    std::set<int> failing_firmware_blocks;
    FirmwareChecksum firmware_checksum = FirmwareChecksum::crc16;  // what read_block_checksum reports
    // Bus addresses that answer every second read of them with all bits
    // flipped, counted per address from mount.
    AddressRanges unstable_reads;
    // A marginal contact: bytes read from the cartridge bus, counted from
    // mount, that come with one bit flipped (which bit is drawn from the
    // seed as well).
    FaultWhen marginal_contact;
    uint64_t fault_seed = 1;
    std::string identification = "KESTREL-DEVSIM";  // start of the identification block
    // Monotonic milliseconds for the board's timed parts; steady clock if unset.
    std::function<uint64_t()> clock_ms;
    // Source of the session keys; std::random_device if unset.
    std::function<void(uint8_t*, size_t)> random_fill;
    // Sees every write cycle the device makes on either bus, in order
    // (--write-log); unset: none.
    std::function<void(bool ppu, uint16_t address, uint8_t value)> on_bus_write;
};

class DeviceModel {
public:
    DeviceModel(Board& board, DeviceSettings settings);

    // Executes the intact sectors of a batch in order; a sector with a wrong
    // marker or CRC, an unknown command, bad parameters or a command the
    // running firmware does not take is skipped and counted as a protocol
    // error. A trailing piece shorter than a sector counts as one too. A
    // sector that the host would not build so (a non-zero byte the command
    // does not use, a write length other than 1) runs, and counts as one.
    void execute_batch(const uint8_t* data, size_t length);

    // File contents, produced on every call. Both return how many bytes they
    // delivered: fewer than `length` past the end of the file, as a read would.
    size_t read_driver_file(uint64_t offset, uint8_t* out, size_t length);
    size_t read_dump_file(uint64_t offset, uint8_t* out, size_t length);

    Counters& counters() { return counters_; }
    const Counters& counters() const { return counters_; }
    const FirmwareState& firmware() const { return firmware_; }
    const FlashUnlock& flash_unlock() const { return unlock_; }
    bool old_adapter() const { return old_adapter_; }

private:
    using Handler = bool (DeviceModel::*)(const uint8_t* sector);
    struct Command {
        uint8_t group;
        uint8_t code;
        Handler run;
        bool application_only;  // the boot loader has no cartridge bus
    };
    static const Command kCommands[];

    void execute_sector(const uint8_t* sector, size_t index);
    std::optional<ProtocolError> check_form(const uint8_t* sector, std::string& problem) const;
    std::string where(size_t sector_index, const uint8_t* sector = nullptr) const;
    const Command* find_command(uint8_t group, uint8_t code) const;
    void set_reply(const uint8_t* data, size_t length);
    void start_session();
    // Copies what the device runs and its flash checksums into the counters.
    void note_firmware();
    uint64_t now_ms() const;
    uint8_t read_bus(uint16_t address);
    uint8_t unsteady(uint16_t address, uint8_t value);

    // Cartridge bus, group 0x0E (bus_commands.cpp).
    bool on_init(const uint8_t* sector);
    bool on_write_cpu(const uint8_t* sector);
    bool on_write_cpu_flash(const uint8_t* sector);
    bool on_write_ppu(const uint8_t* sector);
    bool on_program_prg(const uint8_t* sector);
    bool on_program_chr(const uint8_t* sector);
    bool on_configure_flash(const uint8_t* sector);
    bool write_bytes(const uint8_t* sector, bool ppu, bool flash_we);
    bool program(const uint8_t* sector, bool chr);
    void program_prg_byte(uint16_t address, uint8_t value);
    // Every CPU bus write cycle the device makes goes through here, so that
    // the counters see each one.
    void cpu_cycle(uint16_t address, uint8_t value, bool flash_we);
    void note_cpu_cycle(uint16_t address);
    void program_chr_byte(uint16_t address, uint8_t value);

    // Maintenance, group 0xF0 (maintenance_commands.cpp).
    bool on_read_key(const uint8_t* sector);
    bool on_read_mode(const uint8_t* sector);
    bool on_write_mode(const uint8_t* sector);
    bool on_read_saved_version(const uint8_t* sector);
    bool on_save_version(const uint8_t* sector);
    bool on_begin_update(const uint8_t* sector);
    bool on_erase_block(const uint8_t* sector);
    bool on_read_block_checksum(const uint8_t* sector);
    bool on_program_firmware(const uint8_t* sector);
    bool on_restart(const uint8_t* sector);
    bool update_allowed() const;

    Board& board_;
    DeviceSettings settings_;
    FirmwareState firmware_;
    Counters counters_;
    FlashUnlock unlock_;
    // In the bank latch mode (chr_first in $8000-$FFFF): what the host last
    // wrote to the latch, which each programmed byte's data cycle goes
    // through on boards that are not rewritable (rewritable ones keep it
    // themselves).
    uint8_t host_latch_ = 0;
    FlashDecipher decipher_;
    std::array<uint8_t, 16> session_key_{};  // read_key's reply for this session
    std::array<uint8_t, 32> reply_{};
    std::array<uint8_t, kIdentificationBytes> identification_{};
    bool old_adapter_ = false;
    std::map<uint16_t, uint64_t> unstable_read_counts_;
    uint64_t bus_bytes_read_ = 0;
};

}  // namespace sim
