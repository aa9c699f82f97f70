// Which firmware the device runs (application or boot loader), the mode word
// that picks it at the next restart, the saved application version and the
// firmware flash the boot loader rewrites.
#pragma once

#include "firmware_flash.h"

#include <array>
#include <cstdint>
#include <string>

namespace sim {

constexpr const char* kBootLoaderVersion = "BOOT0301_DEVSIM";
constexpr const char* kCurrentApplication = "NES_PCB02_FW302";

class FirmwareState {
public:
    // `start`: an application version text, or "boot" for a device that
    // stopped half way through an update (boot loader running, mode word
    // "BOOT", the older application's version saved).
    explicit FirmwareState(const std::string& start);

    bool in_boot_loader() const { return boot_loader_; }
    // The version string at offset 0x2000 of K-DRIVER.DMP.
    std::string version_text() const;

    const std::array<uint8_t, 4>& mode_word() const { return mode_; }
    void set_mode_word(const uint8_t* bytes) { std::copy(bytes, bytes + 4, mode_.begin()); }
    const std::array<uint8_t, 20>& saved_version() const { return saved_; }
    void save_version(const uint8_t* bytes, size_t length);

    // The mode word decides what runs after the restart. An application
    // started after its flash was rewritten reports the version the new image
    // carries (current firmware when the image names none).
    void restart();

    bool update_open() const { return update_open_; }
    void begin_update() { update_open_ = true; }
    void note_flash_written() { flash_written_ = true; }

    FirmwareFlash& flash() { return flash_; }
    const FirmwareFlash& flash() const { return flash_; }

private:
    bool mode_asks_for_boot_loader() const;

    FirmwareFlash flash_;
    std::string application_;
    std::array<uint8_t, 4> mode_{{0xFF, 0xFF, 0xFF, 0xFF}};
    std::array<uint8_t, 20> saved_{};
    bool boot_loader_ = false;
    bool update_open_ = false;
    bool flash_written_ = false;
};

// "FW300".."FW302" stand for the full application texts, "boot" for the
// boot loader; anything else is taken as a version text as it is.
std::string expand_firmware_name(const std::string& name);

}  // namespace sim
