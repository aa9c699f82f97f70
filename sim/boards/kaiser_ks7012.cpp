// Kaiser KS7012 (mapper 346: the ROM conversion of the FDS Zanac): a write
// to $E0A0 puts 32 KiB bank 0 at $8000, a write to $EE36 bank 1 (the
// documentation knows no mask, so the model answers at these two addresses
// only); bank 1 at power-on. 8 KiB of work RAM at $6000, 8 KiB of CHR RAM;
// mirroring wired (the header's).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class KaiserKs7012 : public CartBoard {
public:
    explicit KaiserKs7012(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { bank_ = 1; }

    void write_register(uint16_t addr, uint8_t) override
    {
        if (addr == 0xE0A0)
            bank_ = 0;
        else if (addr == 0xEE36)
            bank_ = 1;
    }

    uint32_t prg_offset(uint16_t addr) const override { return bank_ * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint32_t bank_ = 1;
};

std::unique_ptr<Board> make_kaiser_ks7012(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KaiserKs7012>(image);
}

const BoardRegistration kKaiserKs7012{"kaiser-ks7012", &make_kaiser_ks7012, {346}, {64 * kKiB, 0}};

}  // namespace

}  // namespace sim
