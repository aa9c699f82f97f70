#include "volume.h"

#include "held_signals.h"

#include "volume_choice.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

char device_root[kDeviceRootSize];
uint8_t bounce_buffer[kBounceSize];

namespace {

#ifdef _WIN32
constexpr const char* kPathFormat = "%s\\%s";
#else
constexpr const char* kPathFormat = "%s/%s";
#endif

constexpr uint8_t kSectorMarker = 0x5A;

// CRC-16/XMODEM: polynomial 0x1021, initial value 0, nothing reflected.
struct CrcTable {
    uint16_t entry[256];
    CrcTable()
    {
        for (int byte = 0; byte < 256; ++byte) {
            uint16_t crc = static_cast<uint16_t>(byte << 8);
            for (int bit = 0; bit < 8; ++bit)
                crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
            entry[byte] = crc;
        }
    }
};

void set_device_root(const std::string& root)
{
    std::snprintf(device_root, sizeof device_root, "%s", root.c_str());
}

void frame_sector(uint8_t* sector)
{
    sector[0] = kSectorMarker;
    const uint16_t crc = crc16_sector(sector);
    sector[510] = static_cast<uint8_t>(crc >> 8);
    sector[511] = static_cast<uint8_t>(crc);
}

// The shared rule of reply and window reads.
int32_t read_device_file(const char* name, int64_t offset, void* buffer, uint32_t length)
{
    char path[kDeviceRootSize + 32];
    if (!device_file_path(name, path, sizeof path))
        return 0;
    if (length >= kBounceSize)
        return read_at(path, buffer, length, offset);
    const int32_t count = read_at(path, bounce_buffer, kBounceSize, offset);
    const int32_t delivered = std::min<int32_t>(static_cast<int32_t>(length), count);
    if (delivered > 0)
        std::memcpy(buffer, bounce_buffer, static_cast<size_t>(delivered));
    return delivered;
}

}  // namespace

bool device_file_path(const char* name, char* out, size_t size)
{
    if (device_root[0] == '\0' || size == 0)
        return false;
    std::memset(out, 0, size);
    const int n = std::snprintf(out, size, kPathFormat, device_root, name);
    return n > 0 && static_cast<size_t>(n) < size;
}

namespace {

// The root the user named, when they named one; set once at start, before
// any thread looks for the device.
std::string& namedRoot()
{
    static std::string root;
    return root;
}

std::vector<VolumeCandidate> searchedCandidates()
{
    if (!namedRoot().empty())
        return {VolumeCandidate{namedRoot(), 0, true}};
    std::vector<VolumeCandidate> candidates = environment_candidates();
    const std::vector<VolumeCandidate> system = system_candidates();
    candidates.insert(candidates.end(), system.begin(), system.end());
    return candidates;
}

}  // namespace

void restrict_device_search(const std::string& root)
{
    namedRoot() = root;
}

const std::string& restricted_device_root()
{
    return namedRoot();
}

std::vector<std::string> find_all_devices(const char* hint)
{
    std::vector<std::string> roots;
    std::vector<VolumeCandidate> candidates = searchedCandidates();
    while (!candidates.empty()) {
        const int chosen = choose_volume(candidates, hint, volume_has_marker);
        if (chosen < 0)
            break;
        const std::string root = candidates[static_cast<size_t>(chosen)].root;
        // The same volume named twice (KESTREL_DEVICE_ROOT and the system's
        // list) is one device.
        if (std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
        candidates.erase(candidates.begin(), candidates.begin() + chosen + 1);
    }
    return roots;
}

bool find_device(const char* hint)
{
    const std::vector<VolumeCandidate> candidates = searchedCandidates();
    const int chosen = choose_volume(candidates, hint, volume_has_marker);
    set_device_root(chosen >= 0 ? candidates[static_cast<size_t>(chosen)].root : std::string());
    return chosen >= 0;
}

uint16_t crc16_sector(const uint8_t* sector)
{
    static const CrcTable table;
    uint16_t crc = 0;
    for (int i = 0; i < 510; ++i)
        crc = static_cast<uint16_t>((crc << 8) ^ table.entry[((crc >> 8) ^ sector[i]) & 0xFF]);
    return crc;
}

int32_t send_commands(uint8_t* batch, uint32_t length)
{
    for (uint32_t at = 0; at + kSectorSize <= length; at += kSectorSize)
        frame_sector(batch + at);
    char path[kDeviceRootSize + 32];
    if (!device_file_path(kCommandFile, path, sizeof path))
        return 0;
    BatchWriteScope whole;
    return write_whole_file(path, batch, length);
}

int32_t read_reply(int64_t offset, void* buffer, uint32_t length)
{
    return read_device_file(kDriverFile, offset, buffer, length);
}

int32_t read_window(int64_t address, void* buffer, uint32_t length)
{
    return read_device_file(kWindowFile, address, buffer, length);
}
