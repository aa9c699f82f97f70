// What `kestrel-devsim mount` was asked to do.
#pragma once

#include "board.h"
#include "fault_switches.h"
#include "firmware_flash.h"

#include <optional>
#include <string>
#include <vector>

namespace sim {

struct MountOptions {
    std::string folder;
    std::string cart;
    std::string board;  // empty: chosen by the image's mapper number
    std::string sav;
    std::string firmware = "FW302";
    std::string stats;
    std::string write_log;
    bool foreground = false;
    bool exit_with_parent = false;
    std::optional<unsigned> erase_ms;
    bool erase_never_completes = false;
    bool without_bank_latch_mode = false;
    std::vector<int> failing_firmware_blocks;
    FirmwareChecksum firmware_checksum = FirmwareChecksum::crc16;
    AddressRanges unstable_reads;
    FaultWhen marginal_contact;
    StuckFlashBytes stuck_flash_bytes;
    std::optional<FlashChipModel> prg_flash_chip;
    std::optional<FlashChipModel> chr_flash_chip;
    FaultSwitches faults;
};

// False with a one-line reason in `error` when the arguments make no sense.
bool parse_mount_options(int argc, char** argv, MountOptions& out, std::string& error);

extern const char kMountUsage[];

}  // namespace sim
