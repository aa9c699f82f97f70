// UxROM (mapper 2): the latch selects the 16 KiB bank at $8000; the last
// 16 KiB is fixed at $C000. CHR is 8 KiB, unbanked (usually RAM).
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Uxrom : public DiscreteLatchBoard {
public:
    explicit Uxrom(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t last = static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return (addr >= 0xC000 ? last : latch()) * 0x4000u + (addr & 0x3FFF);
    }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

std::unique_ptr<Board> make_uxrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Uxrom>(image);
}

const BoardRegistration kUxrom{"uxrom", &make_uxrom, {2}, {4096 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
