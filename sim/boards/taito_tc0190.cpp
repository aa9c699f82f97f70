// Taito TC0190FMC boards (mapper 33) and TC0190FMC with a PAL16R4 (the
// TC0690 arrangement, mapper 48).
//
// TC0190FMC, registers in $8000-$BFFF decoded on A13 and A1-A0:
//   $8000  bits 0-5: 8 KiB PRG bank at $8000; bit 6: mirroring (0 vertical)
//   $8001  bits 0-5: 8 KiB PRG bank at $A000
//   $8002  2 KiB CHR bank at $0000, numbered in 2 KiB units
//   $8003  2 KiB CHR bank at $0800, likewise
//   $A000-$A003  1 KiB CHR banks at $1000-$1C00
// With the PAL the same registers decode on A15-A13 and A1-A0, $8000 keeps
// only the PRG bits, $E000 bit 6 takes over the mirroring and $C000-$C003
// hold an IRQ counter (not modelled). $C000-$FFFF is the last 16 KiB of PRG
// on both. No save RAM, no bus conflicts. The documentation gives no
// power-on state: every register starts at 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class TaitoTc0190 : public CartBoard {
public:
    TaitoTc0190(const CartImage& image, bool with_pal) : CartBoard(image, 0), with_pal_(with_pal) {}

protected:
    void reset_registers() override
    {
        registers_.fill(0);
        horizontal_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (!with_pal_ && addr >= 0xC000)
            return;  // the chip alone answers in $8000-$BFFF only
        const uint16_t decoded = addr & (with_pal_ ? 0xE003 : 0xA003);
        if (decoded >= 0x8000 && decoded <= 0x8003)
            registers_[decoded & 3] = value;
        else if (decoded >= 0xA000 && decoded <= 0xA003)
            registers_[4 + (decoded & 3)] = value;
        else if (with_pal_ && decoded == 0xE000)
            horizontal_ = value & 0x40;
        if (!with_pal_ && decoded == 0x8000)
            horizontal_ = value & 0x40;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xC000)
            return static_cast<uint32_t>(prg_size() - 0x4000) + (addr & 0x3FFF);
        return (registers_[(addr >> 13) & 1] & 0x3Fu) * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (addr < 0x1000)
            return registers_[2 + (addr >> 11)] * 0x800u + (addr & 0x7FF);
        return registers_[4 + ((addr >> 10) & 3)] * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    bool with_pal_;
    std::array<uint8_t, 8> registers_{};  // $8000-$8003, $A000-$A003
    bool horizontal_ = false;
};

std::unique_ptr<Board> make_tc0190fmc(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<TaitoTc0190>(image, false);
}

std::unique_ptr<Board> make_tc0190fmcp(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<TaitoTc0190>(image, true);
}

const BoardRegistration kTc0190fmc{"tc0190fmc", &make_tc0190fmc, {33}, {512 * kKiB, 512 * kKiB}};
const BoardRegistration kTc0190fmcp{"tc0190fmcp", &make_tc0190fmcp, {48}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
