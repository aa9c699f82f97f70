// Two Waixing/Nanjing boards with their registers at $5000-$53FF (mask
// $FF00), 32 KiB PRG banks up to 2 MiB and 8 KiB of CHR RAM.
//
// `waixing-fs304` (mapper 162; also Nanjing's NJ023-NJ025): 8 KiB of battery
// RAM at $6000, always enabled; soldered mirroring.
//   $5000  bits 2-3 PRG A18-A17, bit 1 PRG A16 and bit 0 PRG A15 (as $5300
//          allows); bit 7 the automatic 4 KiB CHR-RAM switch (not modelled)
//   $5100  bit 1: PRG A15 while $5300 bit 0 is clear
//   $5200  bits 0-1 PRG A20-A19
//   $5300  bit 2: PRG A16 from $5000 bit 1, else 1; bit 0: PRG A15 from
//          $5000 bit 0 (with bit 2) or 1 (without), else from $5100
// Power-on: all 0, so games start in 32 KiB bank 2.
//
// `pec-9588` (mapper 164, Dongda PEC-9588 and Yancheng cy2000-3):
//   $5000  bit 4 (M): 1 BxROM, the 32 KiB bank A18-A15 in bits 3-0; 0 UxROM,
//          the 16 KiB bank A18-A14 in bits 5, 3-0 at $8000 and at $C000 bank
//          $1F, or with bit 6 (S) $1C or $1E by bit 0; M also picks the
//          mirroring: 0 vertical, 1 from $5300 bit 7 (0 horizontal,
//          1 vertical); bit 7 the 1 bpp video mode (not modelled)
//   $5100  bits 0-1 PRG A20-A19
//   $5200/$5500  the 93C66 EEPROM's microwire lines (not modelled)
// The 2 KiB of PRG RAM some carts have is not battery-backed and is left
// out. Power-on: all 0 (UxROM, bank $1F at $C000).
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

// Writes to $5000-$53FF land in the register that A9-A8 pick.
class LowRegisterBoard : public CartBoard {
public:
    LowRegisterBoard(const CartImage& image, size_t ram_bytes) : CartBoard(image, ram_bytes) {}

protected:
    void reset_registers() override { regs_ = {}; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xFC00) == 0x5000)
            regs_[(addr >> 8) & 0x03] = value;
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    uint8_t reg(int index) const { return regs_[index]; }

private:
    std::array<uint8_t, 4> regs_{};
};

class WaixingFs304 : public LowRegisterBoard {
public:
    explicit WaixingFs304(const CartImage& image) : LowRegisterBoard(image, 0x2000) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint8_t low = reg(0);
        const uint8_t mode = reg(3);
        const uint32_t a16 = (mode & 0x04) ? (low >> 1) & 1 : 1;
        uint32_t a15 = (reg(1) >> 1) & 1;
        if (mode & 0x01)
            a15 = (mode & 0x04) ? low & 1 : 1;
        const uint32_t bank = (reg(2) & 0x03u) << 4 | ((low >> 2) & 0x03u) << 2 | a16 << 1 | a15;
        return bank * 0x8000u + (addr & 0x7FFF);
    }
};

class Pec9588 : public LowRegisterBoard {
public:
    explicit Pec9588(const CartImage& image) : LowRegisterBoard(image, 0) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint8_t low = reg(0);
        const uint32_t outer = reg(1) & 0x03u;
        if (low & 0x10)
            return (outer << 4 | (low & 0x0Fu)) * 0x8000u + (addr & 0x7FFF);
        uint32_t bank = ((low >> 1) & 0x10u) | (low & 0x0Fu);
        if (addr & 0x4000)
            bank = (low & 0x40) ? 0x1Cu | ((low & 1u) << 1) : 0x1Fu;
        return (outer << 5 | bank) * 0x4000u + (addr & 0x3FFF);
    }

    NametableLayout nametable_layout() const override
    {
        if ((reg(0) & 0x10) && !(reg(3) & 0x80))
            return NametableLayout::Horizontal;
        return NametableLayout::Vertical;
    }
};

std::unique_ptr<Board> make_waixing_fs304(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<WaixingFs304>(image);
}

std::unique_ptr<Board> make_pec9588(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Pec9588>(image);
}

const BoardRegistration kWaixingFs304{"waixing-fs304", &make_waixing_fs304, {162}, {2048 * kKiB, 8 * kKiB}};
const BoardRegistration kPec9588{"pec-9588", &make_pec9588, {164}, {2048 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
