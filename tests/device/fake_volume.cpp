#include "fake_volume.h"

#include "device/volume.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

FakeVolume::FakeVolume(const Bytes& reply, const std::string& version)
{
    Bytes driver = patterned(kMarkerOffset + kBounceSize);
    std::copy(reply.begin(), reply.end(), driver.begin());
    std::fill_n(driver.begin() + kVersionOffset, 20, 0);
    std::copy(version.begin(), version.end(), driver.begin() + kVersionOffset);
    dir_.write(kDriverFile, driver);
    std::snprintf(device_root, sizeof device_root, "%s", dir_.path().c_str());
}

FakeVolume::~FakeVolume()
{
    device_root[0] = '\0';
}

std::vector<Sector> FakeVolume::commands() const
{
    const Bytes file = dir_.read(kCommandFile);
    std::vector<Sector> sectors(file.size() / 512);
    for (size_t i = 0; i < sectors.size(); ++i)
        std::memcpy(sectors[i].data(), file.data() + 512 * i, 512);
    return sectors;
}

void FakeVolume::refuse_commands() const
{
    dir_.make_dir(kCommandFile);
}
