#include "probe_bus.h"

#include "device/device_ops.h"

#include <cstring>
#include <vector>

namespace {

// The device volume is read in whole sectors; a read of a few bytes reads
// the sectors around them.
constexpr uint32_t kSector = 512;

bool readSpan(ReadFn read, uint16_t address, uint8_t* out, uint32_t length)
{
    const uint32_t first = address / kSector * kSector;
    const uint32_t end = (address + length + kSector - 1) / kSector * kSector;
    std::vector<uint8_t> span(end - first);
    if (read(static_cast<int>(first), span.data(), static_cast<uint32_t>(span.size())) !=
        static_cast<int32_t>(span.size()))
        return false;
    std::memcpy(out, span.data() + (address - first), length);
    return true;
}

}  // namespace

bool ProbeBus::readCpu(uint16_t address, uint8_t* out, uint32_t length)
{
    const bool ok = readSpan(device_ops.read_cpu, address, out, length);
    failed_ = failed_ || !ok;
    return ok;
}

bool ProbeBus::readPpu(uint16_t address, uint8_t* out, uint32_t length)
{
    const bool ok = readSpan(device_ops.read_ppu, address, out, length);
    failed_ = failed_ || !ok;
    return ok;
}

bool ProbeBus::writeCpu(uint16_t address, uint8_t value)
{
    const bool saveArea = address >= 0x6000 && address < 0x8000;
    if ((address < 0x8000 && !allowLowWrites_) || (saveArea && !saveAreaOpen_) || !valueAllowed(value))
        return false;
    const int a = address;
    const int v = value;
    const bool ok = device_ops.write_cpu(&a, &v, 1) != 0;
    failed_ = failed_ || !ok;
    if (ok)
        writes_.push_back({false, address, value});
    return ok;
}

bool ProbeBus::writePpu(uint16_t address, uint8_t value)
{
    if (!valueAllowed(value))
        return false;
    const int a = address;
    const int v = value;
    const bool ok = device_ops.write_ppu(&a, &v, 1) != 0;
    failed_ = failed_ || !ok;
    if (ok)
        writes_.push_back({true, address, value});
    return ok;
}
