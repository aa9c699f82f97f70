// A device volume in a temporary folder: K-DRIVER.DMP with a reply at 0, a
// version string at 0x2000 and the marker block at 0x8000, and device_root
// pointing at it for the life of the object.
#pragma once

#include "temp_dir.h"

#include <array>
#include <string>
#include <vector>

using Sector = std::array<uint8_t, 512>;

class FakeVolume {
public:
    explicit FakeVolume(const Bytes& reply = {}, const std::string& version = "NES_PCB02_FW302");
    ~FakeVolume();

    const TempDir& dir() const { return dir_; }
    // The sectors of the last command batch in CMD.CMD.
    std::vector<Sector> commands() const;
    // Makes every command write fail (CMD.CMD becomes a folder).
    void refuse_commands() const;

private:
    TempDir dir_;
};
