#include "firmware_state.h"

#include "test_firmware.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

const char kBootName[] = "boot";
// The application a half-finished update came from.
const char kInterruptedApplication[] = "NES_PCB02_FW301";

std::vector<uint8_t> image_for(const std::string& version)
{
    return make_test_firmware(version, default_firmware_seed(version));
}

}  // namespace

std::string expand_firmware_name(const std::string& name)
{
    if (name.size() == 5 && name.compare(0, 4, "FW30") == 0)
        return "NES_PCB02_" + name;
    return name;
}

FirmwareState::FirmwareState(const std::string& start)
    : flash_(image_for(start == kBootName ? kInterruptedApplication : start)),
      application_(start == kBootName ? kInterruptedApplication : start)
{
    if (start != kBootName)
        return;
    boot_loader_ = true;
    std::memcpy(mode_.data(), "BOOT", 4);
    save_version(reinterpret_cast<const uint8_t*>(kInterruptedApplication),
                 sizeof kInterruptedApplication - 1);
}

std::string FirmwareState::version_text() const
{
    return boot_loader_ ? kBootLoaderVersion : application_;
}

void FirmwareState::save_version(const uint8_t* bytes, size_t length)
{
    saved_.fill(0);
    std::copy(bytes, bytes + std::min(length, saved_.size()), saved_.begin());
}

bool FirmwareState::mode_asks_for_boot_loader() const
{
    return std::memcmp(mode_.data(), "BOOT", 4) == 0;
}

void FirmwareState::restart()
{
    boot_loader_ = mode_asks_for_boot_loader();
    update_open_ = false;
    if (boot_loader_ || !flash_written_)
        return;
    const std::string carried = version_in_image(flash_.bytes());
    application_ = carried.empty() ? kCurrentApplication : carried;
    flash_written_ = false;
}

}  // namespace sim
