// Kaiser KS7017 (mapper 303): the ROM conversion of an FDS game. A write to
// $4A00-$4AFF (mask $FF00) latches a 16 KiB bank number from its address:
// bit 2 from A6, bits 1-0 from A3-A2; a write to $5100-$51FF commits it to
// $8000-$BFFF. $C000-$FFFF always shows bank 2. 128 KiB of PRG, 8 KiB of
// CHR RAM, 8 KiB of work RAM at $6000 (not battery-backed). The FDS-style
// mirroring and IRQ registers are not modelled; banks start at 0 (the
// documentation does not say).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class KaiserKs7017 : public CartBoard {
public:
    explicit KaiserKs7017(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { latched_ = bank_ = 0; }

    void write_low_register(uint16_t addr, uint8_t) override
    {
        if ((addr & 0xFF00) == 0x4A00)
            latched_ = static_cast<uint8_t>(((addr >> 4) & 4) | ((addr >> 2) & 3));
        else if ((addr & 0xFF00) == 0x5100)
            bank_ = latched_;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (addr >= 0xC000 ? 2u : bank_) * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t latched_ = 0;
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_kaiser_ks7017(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KaiserKs7017>(image);
}

const BoardRegistration kKaiserKs7017{"kaiser-ks7017", &make_kaiser_ks7017, {303}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
