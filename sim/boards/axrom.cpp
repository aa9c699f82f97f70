// AxROM (mapper 7): latch bits 0-3 select the 32 KiB PRG bank, bit 4 the
// nametable page shown on all four screens. CHR is 8 KiB RAM.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Axrom : public DiscreteLatchBoard {
public:
    explicit Axrom(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return (latch() & 0x0F) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
    NametableLayout nametable_layout() const override
    {
        return (latch() & 0x10) ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
    }
};

std::unique_ptr<Board> make_axrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Axrom>(image);
}

const BoardRegistration kAxrom{"axrom", &make_axrom, {7}, {512 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
