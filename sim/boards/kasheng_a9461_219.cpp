// Kasheng's A9461 board (mapper 219: Toy Story, Super 1997 4-in-1): an
// MMC3 clone with an extended mode and a 128 KiB outer bank.
//
//   $8002 (mask $E003)  mode: bits 0-4 the register number as $8000's, bit
//                       5 the mode (0: MMC3, 1: extended), bit 6 PRG A14
//                       and bit 7 CHR A12 inversion as the MMC3's
//   $5002 (mask $5003)  bit 0: outer bank bit 0
//   $5003 (mask $5003)  bit 5: outer bank bit 1
//
// In MMC3 mode $8000-$FFFF are the MMC3's registers, its PRG and CHR banks
// masked to 128 KiB (so its fixed banks are the last two of the outer
// bank) and the outer bank above them. The extended mode's registers (the
// bit-reversed PRG banks and the CHR latch) are not modelled: while it is
// on, the banks stay as MMC3 mode left them. No save RAM; everything
// starts at 0.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

constexpr uint32_t kOuter = 128 * kKiB;

class KashengA9461 : public Mmc3Board<CartBoard> {
public:
    explicit KashengA9461(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    size_t prg_bytes() const override { return kOuter; }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        outer_ = 0;
        extended_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE003) == 0x8002) {
            extended_ = value & 0x20;
            Mmc3Board::write_register(0x8000, value & 0xC7);
            return;
        }
        if (!extended_)
            Mmc3Board::write_register(addr, value);
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0x5003) == 0x5002)
            outer_ = static_cast<uint8_t>((outer_ & 2) | (value & 1));
        else if ((addr & 0x5003) == 0x5003)
            outer_ = static_cast<uint8_t>((outer_ & 1) | ((value >> 4) & 2));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return outer_ * kOuter + (Mmc3Board::prg_offset(addr) % kOuter);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return outer_ * kOuter + (Mmc3Board::chr_offset(addr) % kOuter);
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    uint8_t outer_ = 0;
    bool extended_ = false;
};

std::unique_ptr<Board> make_kasheng_a9461(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KashengA9461>(image);
}

const BoardRegistration kKashengA9461{"kasheng-a9461", &make_kasheng_a9461, {219}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
