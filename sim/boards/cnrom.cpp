// CNROM (mapper 3): 16 or 32 KiB PRG as on NROM; the latch selects the
// 8 KiB CHR bank.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Cnrom : public DiscreteLatchBoard {
public:
    explicit Cnrom(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return latch() * 0x2000u + (addr & 0x1FFF); }
};

std::unique_ptr<Board> make_cnrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cnrom>(image);
}

const BoardRegistration kCnrom{"cnrom", &make_cnrom, {3}, {32 * kKiB, 2048 * kKiB}};

}  // namespace

}  // namespace sim
