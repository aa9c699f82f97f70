// The firmware update's exchange with the device: classify the running
// firmware, enter the boot loader, write the image block by block with a
// checksum check before and after each block, and restart into the new
// application. Plain C++; the worker thread above turns the events and the
// outcome into console lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr uint32_t kFirmwareBlockSize = 1024;
constexpr uint32_t kFirmwareBlocks = 48;
constexpr uint32_t kFirmwareImageSize = kFirmwareBlockSize * kFirmwareBlocks;  // 49152
constexpr uint32_t kFirmwareChecksumTableSize = 2 * kFirmwareBlocks;           // 96 bytes on disk
constexpr uint32_t kFirmwareFlashBase = 0x08004000;

// The image to install and the checksum the device must report for each
// block once it is programmed. An empty image means "none available": the
// update then still reads and reports the version, but never enters the boot
// loader, which it could not leave again without an image to write.
struct FirmwareImage {
    std::vector<uint8_t> bytes;       // kFirmwareImageSize bytes, or empty
    std::vector<uint16_t> checksums;  // kFirmwareBlocks values, or empty

    bool present() const { return !bytes.empty(); }
};

// Builds an image from the on-disk layout (the image, and 48 little-endian
// 16-bit checksums). Empty result when either size is wrong.
FirmwareImage firmware_image_from(const std::vector<uint8_t>& image,
                                  const std::vector<uint8_t>& checksum_table);

enum class FirmwareUpdateOutcome {
    Busy,             // another device user holds the device lock
    LockFailed,       // the device lock could not be tried (events.lockFailed has the reason)
    NoDevice,         // "Can not found Cartlink."
    ReadError,        // "Read device error,Please check device."
    AlreadyCurrent,   // "Firmware is the latest version,..."
    BootModeRefused,  // "Device error,Please check device."
    UnknownFirmware,  // "Unknow firmware."
    NoImage,          // an update is due but there is nothing to write
    ImageDamaged,     // some blocks agree with their table, some differ
    ImageUnnamed,     // no version text in the image, and choices do not allow that
    OlderImage,       // the image is older than the firmware it would replace
    BlocksFailed,     // "Upgrade firmware failed!"
    NotRestarted,     // every block is right, but the device did not start the new firmware
    Updated,          // "Update firmware successful."
};

// True for the outcomes that end the run with result 1.
bool firmware_update_succeeded(FirmwareUpdateOutcome outcome);

// What the run reports while it goes; the final message belongs to the
// outcome. Any of them may be left empty.
struct FirmwareUpdateEvents {
    std::function<void(const std::string& version)> versionRead;  // text up to its first zero
    std::function<void()> programmingStarted;
    std::function<void(int done, int total)> progress;  // done of kFirmwareBlocks
    // Before an OlderImage end: the image's version and the one it would
    // replace (the running application's, or the one the boot loader saved).
    std::function<void(const std::string& image, const std::string& installed)> olderImage;
    std::function<void(const std::string& problem)> lockFailed;  // before the LockFailed outcome
    // No block agrees with the table as Kestrel computes it: the image goes
    // to the device unchecked, and the device's checks decide.
    std::function<void()> tableUnchecked;
    // The image shows no version, and it is written all the same.
    std::function<void()> versionUnknown;
};

// What the user has agreed to.
struct FirmwareUpdateChoices {
    // Install an image older than the firmware it replaces.
    bool allowOlder = false;
    // Install an image whose version cannot be read from it.
    bool allowUnknownVersion = false;
};

// How long the run pauses; tests of the procedure's logic may shorten them,
// the device needs them as they are.
struct FirmwareUpdateTiming {
    int restartWaitMs = 1000;  // after each restart_device
    int eraseWaitMs = 100;     // between erase_block and program_firmware
};

// Runs one update under the device lock, which it gives back before it
// returns. `image.bytes` is XORed with the device's update key while the
// blocks are written and is as given again whenever this returns. The image
// is checked against its table and for its version, as far as it can be,
// before anything but reads reaches the device.
FirmwareUpdateOutcome run_firmware_update(FirmwareImage& image, const FirmwareUpdateEvents& events,
                                          const FirmwareUpdateTiming& timing = {},
                                          const FirmwareUpdateChoices& choices = {});

// The boot-loader request in the mode word. enter_boot_mode is true once the
// device reports "BOOT"; leave_boot_mode withdraws the request if it is set.
bool enter_boot_mode();
void leave_boot_mode();
