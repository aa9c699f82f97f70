// The BJ-56 board (mapper 526), a copy of a Namco game: eight 1 KiB CHR
// banks from $8000-$8007 and four 8 KiB PRG banks from $8008-$800B (the
// documentation takes the mask for $800F). $800D and $800F reset and
// acknowledge its M2 counter's IRQ, which a dump does not use. Mirroring is
// wired. The documentation gives no width for the bank registers; the one
// known cartridge has 128 KiB of PRG and of CHR, which is the reach here.
// Every register powers on as 0 (the documentation does not say).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bj56 : public CartBoard {
public:
    explicit Bj56(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        for (uint8_t& r : regs_)
            r = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned r = addr & 0x0F;
        if (r < 12)
            regs_[r] = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return regs_[8 + ((addr >> 13) & 3)] * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return regs_[(addr >> 10) & 7] * 0x400u + (addr & 0x3FF); }

private:
    uint8_t regs_[12] = {};
};

std::unique_ptr<Board> make_bj56(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bj56>(image);
}

const BoardRegistration kBj56{"bj-56", &make_bj56, {526}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
