#include "firmware_update.h"

#include "commands.h"
#include "device_lock.h"
#include "firmware_image_check.h"
#include "volume.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr size_t kKeyLength = 8;
constexpr char kApplicationPrefix[] = "NES_PCB02_FW30";  // 14 bytes, then the revision digit
constexpr size_t kApplicationPrefixLength = sizeof kApplicationPrefix - 1;

bool starts_with(const uint8_t* bytes, const char* text)
{
    return std::memcmp(bytes, text, std::strlen(text)) == 0;
}

bool is_application(const uint8_t* version)
{
    return starts_with(version, kApplicationPrefix);
}

// Revisions are compared by character code, so "FW30A" counts as newer than
// "FW302" as well.
bool is_current_application(const uint8_t* version)
{
    return is_application(version) && version[kApplicationPrefixLength] >= '2';
}

bool is_boot_loader(const uint8_t* version)
{
    return starts_with(version, "BOOT") && starts_with(version + 4, "0301");
}

bool nothing_saved(const uint8_t (&saved)[kVersionLength])
{
    for (const uint8_t byte : saved) {
        if (byte != 0)
            return false;
    }
    return true;
}

// An image with a short checksum table would be read past its end, so it
// counts as none.
bool usable(const FirmwareImage& image)
{
    return image.bytes.size() == kFirmwareImageSize && image.checksums.size() == kFirmwareBlocks;
}

// A sleep, not a busy loop: the device only needs the time to pass.
void pause_ms(int milliseconds)
{
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The image is XORed with the update key only while the blocks are written;
// undoing it in a destructor keeps it as stored on every way out.
class KeyedImage {
public:
    KeyedImage(std::vector<uint8_t>& bytes, const uint8_t (&key)[kKeyLength]) : bytes_(bytes)
    {
        std::memcpy(key_, key, kKeyLength);
        apply();
    }
    ~KeyedImage() { apply(); }
    KeyedImage(const KeyedImage&) = delete;
    KeyedImage& operator=(const KeyedImage&) = delete;

    const uint8_t* block(uint32_t k) const { return bytes_.data() + size_t{kFirmwareBlockSize} * k; }

private:
    void apply()
    {
        for (size_t i = 0; i < bytes_.size(); ++i)
            bytes_[i] ^= key_[i % kKeyLength];
    }

    std::vector<uint8_t>& bytes_;
    uint8_t key_[kKeyLength];
};

class Update {
public:
    Update(FirmwareImage& image, const FirmwareUpdateEvents& events, const FirmwareUpdateTiming& timing,
           const FirmwareUpdateChoices& choices)
        : image_(image), events_(events), timing_(timing), choices_(choices)
    {
    }

    // The device is found and held (run_firmware_update) before this runs.
    FirmwareUpdateOutcome run()
    {
        if (!read_version(version_, kVersionLength))
            return FirmwareUpdateOutcome::ReadError;
        reportVersion();
        if (is_current_application(version_))
            return FirmwareUpdateOutcome::AlreadyCurrent;
        const bool application = is_application(version_);
        if (!application && !is_boot_loader(version_))
            return FirmwareUpdateOutcome::UnknownFirmware;
        // Nothing that changes the device is sent without an image to write:
        // a device sent into its boot loader stays there until one is.
        if (!usable(image_))
            return FirmwareUpdateOutcome::NoImage;
        // A damaged image or table would show only after every block had
        // been erased and programmed, leaving the device in its boot loader.
        // A table of another kind than ours proves nothing either way; the
        // device's own per-block checks then decide.
        const FirmwareTableCheck table = check_firmware_table(image_);
        if (table.agreement == FirmwareTableCheck::Agreement::Some)
            return FirmwareUpdateOutcome::ImageDamaged;
        if (table.agreement == FirmwareTableCheck::Agreement::None && events_.tableUnchecked)
            events_.tableUnchecked();
        // An enciphered image need not show its version. Whether one that
        // does not may still be written is the caller's to say: the image
        // built into the program was chosen by its distributor, one a user
        // names might be anything.
        imageVersion_ = firmware_image_version(image_);
        if (imageVersion_.empty()) {
            if (!choices_.allowUnknownVersion)
                return FirmwareUpdateOutcome::ImageUnnamed;
            if (events_.versionUnknown)
                events_.versionUnknown();
        }
        if (application && refusedAsOlder(version_))
            return FirmwareUpdateOutcome::OlderImage;
        if (application) {
            // The boot loader only accepts an update once it knows which
            // application it replaces; a device sent there without it
            // would be stuck.
            if (!save_version(version_, 16) || !enter_boot_mode())
                return FirmwareUpdateOutcome::BootModeRefused;
            restart_device();
            pause_ms(timing_.restartWaitMs);
        }
        if (!checkBootLoader())
            return FirmwareUpdateOutcome::ReadError;
        // The application this update replaces is the one the boot loader
        // saved; the device stays in its boot loader, as it was found.
        if (!application && refusedAsOlder(saved_))
            return FirmwareUpdateOutcome::OlderImage;
        return program();
    }

private:
    void reportVersion()
    {
        if (events_.versionRead) {
            const char* text = reinterpret_cast<const char*>(version_);
            events_.versionRead(std::string(text, strnlen(text, kVersionLength)));
        }
    }

    // Revisions compare by character code, as the classification does.
    bool refusedAsOlder(const uint8_t* installed)
    {
        if (choices_.allowOlder || imageVersion_.empty() || !is_application(installed))
            return false;
        const std::string& image = imageVersion_;
        if (static_cast<uint8_t>(image[kApplicationPrefixLength]) >= installed[kApplicationPrefixLength])
            return false;
        if (events_.olderImage) {
            const char* text = reinterpret_cast<const char*>(installed);
            events_.olderImage(image, std::string(text, strnlen(text, kVersionLength)));
        }
        return true;
    }

    bool checkBootLoader()
    {
        uint8_t mode[16] = {};
        if (!read_mode(mode, sizeof mode))
            return false;
        uint8_t (&saved)[kVersionLength] = saved_;
        read_saved_version(saved, sizeof saved);
        if (!read_version(version_, kVersionLength))
            return false;
        // An empty saved version is that of a device sent into its boot
        // loader without one (by an earlier program that did not check the
        // save): the image to write is known, so the update can go on.
        if (!is_boot_loader(version_) || !(is_application(saved) || nothing_saved(saved))) {
            leave_boot_mode();
            return false;
        }
        return true;
    }

    FirmwareUpdateOutcome program()
    {
        // Without the key every block would be written wrong, and without
        // begin_update the boot loader refuses to erase: either way nothing
        // is erased. The device stays in its boot loader, where the next run
        // resumes.
        uint8_t key[kKeyLength] = {};
        if (!read_key(key, sizeof key))
            return FirmwareUpdateOutcome::ReadError;
        if (!begin_update())
            return FirmwareUpdateOutcome::BootModeRefused;
        KeyedImage keyed(image_.bytes, key);
        if (events_.programmingStarted)
            events_.programmingStarted();
        bool allGood = true;
        for (uint32_t k = 0; k < kFirmwareBlocks; ++k) {
            if (!writeBlock(keyed, k))
                allGood = false;
            if (events_.progress)
                events_.progress(static_cast<int>(k + 1), static_cast<int>(kFirmwareBlocks));
        }
        if (!allGood)
            return FirmwareUpdateOutcome::BlocksFailed;
        leave_boot_mode();
        restart_device();
        pause_ms(timing_.restartWaitMs);
        // Right blocks are not yet a working device: the boot request may
        // not have been withdrawn, or the restart not have happened.
        if (!read_version(version_, kVersionLength) || !is_application(version_))
            return FirmwareUpdateOutcome::NotRestarted;
        return FirmwareUpdateOutcome::Updated;
    }

    // A checksum that could not be read counts as wrong: otherwise the value
    // of the block before would stand in for it, and two equal blocks (the
    // padding at the end of an image) would let a lost device pass as done.
    bool checksumMatches(uint32_t address, uint16_t expected)
    {
        uint16_t sum = 0;
        return read_block_checksum(address, &sum) && sum == expected;
    }

    bool writeBlock(const KeyedImage& keyed, uint32_t k)
    {
        const uint32_t address = kFirmwareFlashBase + kFirmwareBlockSize * k;
        const uint16_t expected = image_.checksums[k];
        if (checksumMatches(address, expected))
            return true;
        erase_block(address);
        pause_ms(timing_.eraseWaitMs);
        program_firmware(address, keyed.block(k), static_cast<int>(kFirmwareBlockSize));
        return checksumMatches(address, expected);
    }

    FirmwareImage& image_;
    const FirmwareUpdateEvents& events_;
    const FirmwareUpdateTiming& timing_;
    const FirmwareUpdateChoices& choices_;
    uint8_t version_[kVersionLength] = {};
    uint8_t saved_[kVersionLength] = {};
    std::string imageVersion_;  // empty when the image shows none
};

}  // namespace

FirmwareImage firmware_image_from(const std::vector<uint8_t>& image,
                                  const std::vector<uint8_t>& checksum_table)
{
    FirmwareImage result;
    if (image.size() != kFirmwareImageSize || checksum_table.size() != kFirmwareChecksumTableSize)
        return result;
    result.bytes = image;
    result.checksums.resize(kFirmwareBlocks);
    for (uint32_t k = 0; k < kFirmwareBlocks; ++k)
        result.checksums[k] = static_cast<uint16_t>(checksum_table[2 * k] | checksum_table[2 * k + 1] << 8);
    return result;
}

bool firmware_update_succeeded(FirmwareUpdateOutcome outcome)
{
    return outcome == FirmwareUpdateOutcome::AlreadyCurrent || outcome == FirmwareUpdateOutcome::Updated;
}

bool enter_boot_mode()
{
    uint8_t mode[4] = {};
    if (!read_mode(mode, sizeof mode))
        return false;
    if (starts_with(mode, "BOOT"))
        return true;
    if (!write_mode(reinterpret_cast<const uint8_t*>("BOOT"), 4))
        return false;
    if (!read_mode(mode, sizeof mode))
        return false;
    return starts_with(mode, "BOOT");
}

void leave_boot_mode()
{
    uint8_t mode[4] = {};
    if (!read_mode(mode, sizeof mode) || mode[0] == 0xFF)
        return;
    const uint8_t withdrawn[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    if (write_mode(withdrawn, sizeof withdrawn))
        read_mode(mode, sizeof mode);
}

FirmwareUpdateOutcome run_firmware_update(FirmwareImage& image, const FirmwareUpdateEvents& events,
                                          const FirmwareUpdateTiming& timing, const FirmwareUpdateChoices& choices)
{
    DeviceLockGuard lock;
    if (!lock.owns())
        return FirmwareUpdateOutcome::Busy;
    switch (lock.claimDevice("NES")) {
    case DeviceClaim::NotFound:
        return FirmwareUpdateOutcome::NoDevice;
    case DeviceClaim::Busy:
        return FirmwareUpdateOutcome::Busy;
    case DeviceClaim::LockFailed:
        if (events.lockFailed)
            events.lockFailed(lock.lockProblem());
        return FirmwareUpdateOutcome::LockFailed;
    case DeviceClaim::Claimed:
        break;
    }
    return Update(image, events, timing, choices).run();
}
