// Super HiK 300-in-1 multicart (mapper 212): discrete logic that latches the
// address of any write to $8000-$FFFF. Latched A2-A0 are PRG A16-A14 and CHR
// A15-A13 at once; A3 picks the mirroring (0 vertical, 1 horizontal); A14
// the PRG layout: 0 puts 16 KiB bank A2-A0 at both $8000 and $C000, 1 puts
// 32 KiB bank A2-A1 at $8000. The data bus is not used, so there are no bus
// conflicts. Reads where the address & $E010 is $6000 answer with bit 7
// set; everything else at $6000-$7FFF is open bus. The power-on state is not
// documented; the latch starts at 0 here.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class BmcHik300 : public CartBoard {
public:
    explicit BmcHik300(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr; }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE010) != 0x6000)
            return std::nullopt;
        return static_cast<uint8_t>(open_bus(addr) | 0x80);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = latch_ & 0x07;
        if (latch_ & 0x4000)
            return (bank >> 1) * 0x8000u + (addr & 0x7FFF);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (latch_ & 0x07) * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x08) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_hik300(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BmcHik300>(image);
}

const BoardRegistration kBmcHik300{"bmc-hik300", &make_bmc_hik300, {212}, {128 * kKiB, 64 * kKiB}};

}  // namespace

}  // namespace sim
