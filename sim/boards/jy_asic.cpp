// J.Y. Company ASIC boards (mappers 90, 209, 211 and 35): PRG in 8, 16 or
// 32 KiB banks, CHR in 1, 2, 4 or 8 KiB banks, and an outer bank register
// that reaches past the 512 KiB the inner PRG banks cover.
//
// Registers, decoded on A15-A12, A11 and the low address lines (a write with
// A11 set misses every register below except the IRQ group):
//   $8000-$8003  PRG bank numbers, 7 bits (mask $F803)
//   $9000-$9007  CHR bank numbers, low byte (mask $F807)
//   $A000-$A007  CHR bank numbers, high byte (mask $F807)
//   $B000-$B007  ROM nametable / CIRAM banks (accepted, not modelled)
//   $C000-$C007  IRQ (accepted and ignored)
//   $D000  mode: bits 0-1 PRG mode (0: 32 KiB, 1: 16 KiB, 2: 8 KiB,
//          3: 8 KiB with bank bits 0-6 reversed); bit 2 set: the last
//          window ($8000/$C000/$E000 by mode) follows $8003, clear: it is the
//          last bank of the outer bank; bits 3-4 CHR mode (0: 8 KiB, 1: 4 KiB,
//          2: 2 KiB, 3: 1 KiB); bit 7 set: $6000-$7FFF shows the 8 KiB PRG
//          bank $8003 selects (shifted left and filled with ones in the 16
//          and 32 KiB modes), clear: the WRAM if any, else open bus
//   $D001  mirroring, bits 0-1: vertical, horizontal, one-screen 0, 1
//   $D002  PPU configuration (not modelled)
//   $D003  outer bank: bits 1-2 PRG A19-A20 (512 KiB outer PRG banks);
//          bit 5 clear: CHR bank numbers masked to 256 KiB and bit 0 is
//          CHR A18, set: masked to 512 KiB and bit 0 ignored; bits 3-4 CHR
//          A19-A20; bit 7 MMC4-like CHR latch mode
// PRG bank numbers are masked to the 512 KiB outer bank. Power-on state is
// not documented; the model starts with every register 0 (32 KiB mode, last
// 32 KiB of the first outer bank at $8000).
//
// Not modelled: the IRQ counter, the multiplier and jumper register at
// $5000-$5FFF, ROM nametables and extended mirroring ($B00x, $D000 bits 5-6,
// $D001 bit 3, $D002), and the MMC4-like latch (4 KiB mode shows the $9000
// and $9004 banks, the latch's power-on side). Mapper 90 differs from 209
// and 211 only in those nametable features, so they share this board;
// mapper 35 is the same chip with 8 KiB of WRAM at $6000.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kOuterPrg = 0x80000;

uint32_t reverse7(uint32_t v)
{
    uint32_t r = 0;
    for (int i = 0; i < 7; ++i)
        if (v & (1u << i))
            r |= 1u << (6 - i);
    return r;
}

class JyAsic : public CartBoard {
public:
    JyAsic(const CartImage& image, size_t wram) : CartBoard(image, wram) {}

protected:
    void reset_registers() override
    {
        prg_ = {};
        chr_low_ = {};
        chr_high_ = {};
        mode_ = 0;
        mirroring_ = 0;
        outer_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t group = addr & 0xF000;
        if (group == 0xC000 || (addr & 0x0800))
            return;
        switch (group) {
        case 0x8000:
            prg_[addr & 3] = value & 0x7F;
            break;
        case 0x9000:
            chr_low_[addr & 7] = value;
            break;
        case 0xA000:
            chr_high_[addr & 7] = value;
            break;
        case 0xD000:
            switch (addr & 3) {
            case 0:
                mode_ = value;
                break;
            case 1:
                mirroring_ = value & 3;
                break;
            case 3:
                outer_ = value;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned window = (addr - 0x8000) >> 13;  // 0-3
        uint32_t bank8;                                 // 8 KiB units within the outer bank
        switch (mode_ & 3) {
        case 0:
            bank8 = (last_window_fixed() ? 0x3Cu : prg_[3] << 2) + window;
            break;
        case 1:
            bank8 = window < 2 ? (prg_[1] << 1) + window
                               : (last_window_fixed() ? 0x3Eu : prg_[3] << 1) + window - 2;
            break;
        default:
            bank8 = window < 3 || !last_window_fixed() ? bank8_register(window) : 0x3Fu;
            break;
        }
        return outer_prg() + (bank8 & 0x3F) * 0x2000 + (addr & 0x1FFF);
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000 || !(mode_ & 0x80))
            return std::nullopt;
        uint32_t bank8;
        switch (mode_ & 3) {
        case 0:
            bank8 = prg_[3] << 2 | 3;
            break;
        case 1:
            bank8 = prg_[3] << 1 | 1;
            break;
        default:
            bank8 = bank8_register(3);
            break;
        }
        return prg_fetch(outer_prg() + (bank8 & 0x3F) * 0x2000 + (addr & 0x1FFF));
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (mode_ & 0x80)
            return std::nullopt;  // PRG ROM answers there; the WRAM is deselected
        return CartBoard::ram_offset(addr);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned mode = (mode_ >> 3) & 3;
        const unsigned shift = 13 - mode;  // 8, 4, 2, 1 KiB banks
        const unsigned slot = (addr >> shift) << (3 - mode) & 7;
        const uint32_t bank = chr_low_[slot] | chr_high_[slot] << 8;
        uint32_t inner = bank * (1u << shift) + (addr & ((1u << shift) - 1));
        if (outer_ & 0x20)
            inner &= 0x7FFFF;
        else
            inner = (inner & 0x3FFFF) | (outer_ & 1u) << 18;
        return inner | ((outer_ >> 3) & 3u) << 19;
    }

    NametableLayout nametable_layout() const override
    {
        static constexpr NametableLayout kLayouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                       NametableLayout::SingleLower,
                                                       NametableLayout::SingleUpper};
        return kLayouts[mirroring_];
    }

private:
    bool last_window_fixed() const { return !(mode_ & 4); }
    uint32_t outer_prg() const { return ((outer_ >> 1) & 3u) * kOuterPrg; }
    uint32_t bank8_register(unsigned window) const
    {
        return (mode_ & 3) == 3 ? reverse7(prg_[window]) : prg_[window];
    }

    std::array<uint8_t, 4> prg_{};
    std::array<uint8_t, 8> chr_low_{};
    std::array<uint8_t, 8> chr_high_{};
    uint8_t mode_ = 0;
    uint8_t mirroring_ = 0;
    uint8_t outer_ = 0;
};

std::unique_ptr<Board> make_jy_asic(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JyAsic>(image, 0);
}

std::unique_ptr<Board> make_jy_asic_wram(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JyAsic>(image, 0x2000);
}

const BoardRegistration kJyAsic{"jy-asic", &make_jy_asic, {90, 209, 211}, {2048 * kKiB, 2048 * kKiB}};
const BoardRegistration kJyAsicWram{"jy-asic-wram", &make_jy_asic_wram, {35}, {2048 * kKiB, 2048 * kKiB}};

}  // namespace

}  // namespace sim
