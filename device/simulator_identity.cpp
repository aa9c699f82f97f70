#include "simulator_identity.h"

#include "volume.h"

#include <cstdint>
#include <cstring>

namespace {

const char kSimulatorName[] = "KESTREL-DEVSIM";

}  // namespace

bool read_simulator_identity(std::string& description)
{
    description.clear();
    uint8_t block[kBounceSize] = {};
    if (read_reply(kMarkerOffset, block, sizeof block) != static_cast<int32_t>(sizeof block))
        return false;
    const size_t nameLength = sizeof kSimulatorName - 1;
    if (std::memcmp(block, kSimulatorName, nameLength) != 0)
        return false;
    // The rest is shown as text: keep stray bytes from upsetting a terminal.
    for (size_t i = nameLength + 1; i < sizeof block && block[i] != 0; ++i)
        description += (block[i] >= 0x20 && block[i] < 0x7F) ? static_cast<char>(block[i]) : '?';
    return true;
}
