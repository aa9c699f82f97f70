// Sachen's "8259" chip on the boards of mappers 141 (8259A), 138 (8259B) and
// 139 (8259C). The chip is the same; the boards connect its CHR outputs to
// different CHR ROM address lines and let the PPU drive the ones below.
//
// Two ports, decoded on A15-A14 = 01, A8 = 1 and A0 (mask $C101):
//   $4100  register number (bits 0-2)
//   $4101  three data bits for it
//   R0-R3  CHR bank for PPU $0000, $0800, $1000, $1800 (low bits)
//   R4     high bits of all four CHR banks
//   R5     32 KiB PRG bank at $8000-$FFFF
//   R7     bit 0: "simple" mode, R0 for all four windows and vertical
//          mirroring; bits 1-2: mirroring (0 vertical, 1 horizontal,
//          2 one page at the top left and the other on the rest, 3 the
//          lower page on all four)
//
// The CHR bank R4:Rn (six bits) lands on CHR A11 and up (8259B, 2 KiB
// banks, 128 KiB), A12 and up (8259A, 4 KiB units, 256 KiB) or A13 and up
// (8259C, 8 KiB units, 512 KiB); the PPU's own address lines fill in below.
// On the 8259A the $0800 window thus shows the upper half of Rn's 4 KiB.
// PRG A15-A17 come from R5: 256 KiB at most.
//
// The layout with a single different page is not one of the common
// nametable layouts; it shows here as the upper page on all four screens.
// The registers cannot be read back. No save RAM, no bus conflicts (the
// ports lie below $8000). Registers power on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Sachen8259 : public CartBoard {
public:
    // `chr_shift`: where the bank number lands, 11 (B), 12 (A) or 13 (C).
    Sachen8259(const CartImage& image, unsigned chr_shift) : CartBoard(image, 0), chr_shift_(chr_shift) {}

protected:
    void reset_registers() override
    {
        regs_.fill(0);
        index_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xC101) == 0x4100)
            index_ = value & 0x07;
        else if ((addr & 0xC101) == 0x4101)
            regs_[index_] = value & 0x07;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (regs_[5] & 0x07) * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned window = simple() ? 0 : (addr >> 11) & 3;
        const uint32_t bank = static_cast<uint32_t>(regs_[4] & 0x07) << 3 | (regs_[window] & 0x07);
        const uint32_t below = (1u << chr_shift_) - 1;
        return bank << chr_shift_ | (addr & below);
    }

    NametableLayout nametable_layout() const override
    {
        if (simple())
            return NametableLayout::Vertical;
        static const NametableLayout layouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                  NametableLayout::SingleUpper, NametableLayout::SingleLower};
        return layouts[(regs_[7] >> 1) & 3];
    }

private:
    bool simple() const { return regs_[7] & 1; }

    unsigned chr_shift_;
    std::array<uint8_t, 8> regs_{};
    uint8_t index_ = 0;
};

std::unique_ptr<Board> make_s8259a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen8259>(image, 12);
}

std::unique_ptr<Board> make_s8259b(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen8259>(image, 11);
}

std::unique_ptr<Board> make_s8259c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen8259>(image, 13);
}

const BoardRegistration kS8259a{"s8259a", &make_s8259a, {141}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kS8259b{"s8259b", &make_s8259b, {138}, {256 * kKiB, 128 * kKiB}};
const BoardRegistration kS8259c{"s8259c", &make_s8259c, {139}, {256 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
