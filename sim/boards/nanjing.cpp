// Nanjing FC-001 (mapper 163): up to 2 MiB of PRG in 32 KiB banks, 8 KiB of
// CHR RAM, 8 KiB of battery-backed RAM at $6000 that always answers,
// mirroring fixed by the board.
//
// Registers in $5000-$5FFF, decoded on A15-A8 (the feedback pair on A0 too):
//   $5000  bits 0-3 PRG A18-A15; bit 7 the automatic 4 KiB CHR-RAM switch
//   $5200  bits 0-1 PRG A20-A19
//   $5100  latches the feedback bit F (bit 2); $5101 flips F when bit 0 is set
//   $5300  mode, never swapped itself: bit 0 swaps D0 and D1 of the writes to
//          $5000-$5200; bit 2 clear forces PRG A16-A15 to 11
//   reads where A15-A8 & $F3 = $51 ($5500 in the games) give F inverted on D2
// Every register is 0 at reset, so the board starts in 32 KiB bank 3. The
// CHR-RAM switch follows the PPU's rendering (A9 at the last rise of A13),
// which the device never drives: it is kept, not modelled.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Nanjing : public CartBoard {
public:
    explicit Nanjing(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { low_ = high_ = mode_ = feedback_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        const uint8_t seen = (mode_ & 1) ? swap_low_bits(value) : value;
        switch (addr >> 8) {
        case 0x50:
            low_ = seen;
            break;
        case 0x51:
            if ((addr & 1) == 0)
                feedback_ = (seen >> 2) & 1;
            else if (seen & 1)
                feedback_ ^= 1;
            break;
        case 0x52:
            high_ = seen & 0x03;
            break;
        case 0x53:
            mode_ = value;
            break;
        default:
            break;
        }
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xF300) != 0x5100)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & ~0x04) | (feedback_ ? 0 : 0x04));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = static_cast<uint32_t>(high_) << 4 | (low_ & 0x0F);
        if ((mode_ & 0x04) == 0)
            bank |= 0x03;
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    static uint8_t swap_low_bits(uint8_t value)
    {
        return static_cast<uint8_t>((value & 0xFC) | (value & 1) << 1 | (value >> 1 & 1));
    }

    uint8_t low_ = 0;
    uint8_t high_ = 0;
    uint8_t mode_ = 0;
    uint8_t feedback_ = 0;
};

std::unique_ptr<Board> make_nanjing(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nanjing>(image);
}

const BoardRegistration kNanjing{"nanjing", &make_nanjing, {163}, {2048 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
