#include "last_bank_switch.h"

#include "catalog/catalogue.h"

#include "device/device_ops.h"

#include <algorithm>
#include <bitset>

namespace {

// A few writes reach the boards that take one; each one that finds nothing
// leaves another bank under $E000, whose $FF bytes the next write uses.
constexpr int kMaxWrites = 4;
constexpr uint16_t kWindow = 0xE000;

int addressLinesSet(uint16_t address)
{
    return static_cast<int>(std::bitset<10>(address & 0x3FF).count());
}

}  // namespace

std::vector<uint16_t> latchWriteCandidates(const uint8_t* block)
{
    std::vector<uint16_t> out;
    for (int i = 0; i < cartridgeBlockSize; ++i)
        if (block[i] == 0xFF)
            out.push_back(static_cast<uint16_t>(kWindow + i));
    std::stable_sort(out.begin(), out.end(), [](uint16_t a, uint16_t b) {
        const int la = addressLinesSet(a);
        const int lb = addressLinesSet(b);
        return la != lb ? la > lb : a > b;
    });
    return out;
}

LastBankSwitch switchToLastBank(uint8_t* block, CartridgeRecord& record)
{
    LastBankSwitch result;
    std::vector<uint16_t> tried;
    for (int n = 0; n < kMaxWrites; ++n) {
        const std::vector<uint16_t> candidates = latchWriteCandidates(block);
        const auto next = std::find_if(candidates.begin(), candidates.end(), [&](uint16_t a) {
            return std::find(tried.begin(), tried.end(), a) == tried.end();
        });
        if (next == candidates.end())
            return result;
        const int address = *next;
        const int value = 0xFF;
        tried.push_back(*next);
        if (device_ops.write_cpu(&address, &value, 1) == 0 ||
            device_ops.read_cpu(kWindow, block, cartridgeBlockSize) != cartridgeBlockSize) {
            result.deviceFailed = true;
            return result;
        }
        if (findCartridge(block, record) >= 0) {
            result.found = true;
            result.address = *next;
            return result;
        }
    }
    return result;
}
