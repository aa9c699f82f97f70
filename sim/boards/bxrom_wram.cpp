// BxROM-like boards with 8 KiB of WRAM at $6000-$7FFF and no bus conflicts,
// Hengge Dianzi's among them:
//
//   mapper 241  a latch in $8000-$FFFF selects the 32 KiB PRG bank (all
//               eight bits kept here); mirroring soldered
//   mapper 177  $8000-$FFFF: WWMP PPPP; PPPPP the 32 KiB PRG bank (1 MiB),
//               M mirroring (0 vertical, 1 horizontal), WW the 8 KiB WRAM
//               bank (boards with up to 32 KiB)
//
// CHR is 8 KiB of RAM, unbanked. The WRAM is always enabled; modelled as
// 8 KiB, so the WW bits wrap. The latch powers on as 0. The LPC speech chip
// some cartridges carry at $5000-$5FFF is not modelled.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class BxromWram : public CartBoard {
public:
    BxromWram(const CartImage& image, bool hengge177) : CartBoard(image, 0x2000), hengge177_(hengge177) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = hengge177_ ? latch_ & 0x1Fu : latch_;
        return bank * 0x8000 + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        if (!hengge177_)
            return header_layout();
        return (latch_ & 0x20) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        const uint32_t bank = hengge177_ ? latch_ >> 6 : 0;
        return bank * 0x2000 + (addr & 0x1FFF);
    }

private:
    bool hengge177_;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bxrom_wram(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BxromWram>(image, false);
}

std::unique_ptr<Board> make_hengge177(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BxromWram>(image, true);
}

const BoardRegistration kBxromWram{"bxrom-wram", &make_bxrom_wram, {241}, {8192 * kKiB, 8 * kKiB}};
const BoardRegistration kHengge177{"hengge-177", &make_hengge177, {177}, {1024 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
