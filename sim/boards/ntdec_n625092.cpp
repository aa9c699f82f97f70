// NTDEC N625092 multicarts (mapper 221, UNIF BMC-N625092): two registers
// that latch the address of a write, the value unused (no bus conflicts).
//   $8000-$BFFF  A0 mirroring (0 vertical, 1 horizontal); A1: 0 NROM-128,
//                1 the mode of A8 (0 NROM-256, the inner bank >> 1 as a
//                32 KiB bank; 1 UNROM, the inner bank at $8000 and inner
//                bank 7 at $C000); A4-A2 PRG A19-A17 and A9 PRG A20: the
//                outer 128 KiB bank (2 MiB)
//   $C000-$FFFF  A2-A0 the inner 16 KiB bank; A3 write-protects the CHR RAM
// CHR is 8 KiB of RAM; no save RAM. Both latches power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class N625092 : public CartBoard {
public:
    explicit N625092(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { mode_ = inner_ = 0; }

    void write_register(uint16_t addr, uint8_t) override
    {
        if (addr < 0xC000)
            mode_ = addr;
        else
            inner_ = addr & 0x0F;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t outer = ((mode_ >> 2) & 0x07u) | ((mode_ >> 6) & 0x08u);
        const uint32_t inner = inner_ & 0x07u;
        const bool high = addr & 0x4000;
        uint32_t bank = inner;
        if (mode_ & 0x02) {
            if (mode_ & 0x100)
                bank = high ? 7 : inner;
            else
                bank = (inner & ~1u) | (high ? 1u : 0u);
        }
        return (outer * 8 + bank) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (!(inner_ & 0x08))
            CartBoard::chr_store(offset, value);
    }

    NametableLayout nametable_layout() const override
    {
        return (mode_ & 0x01) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t mode_ = 0;
    uint8_t inner_ = 0;
};

std::unique_ptr<Board> make_n625092(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<N625092>(image);
}

const BoardRegistration kN625092{"n625092", &make_n625092, {221}, {2048 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
