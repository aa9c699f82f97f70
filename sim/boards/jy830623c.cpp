// Mapper 91 boards: J.Y. Company's JY830623C (and the YY840238C 4-in-1s),
// `jy830623c`, the default; and the original Super Fighter III board
// EJ-006-1, `ej-006-1` (submapper 1).
//
//   $6000-$6003  2 KiB CHR banks at PPU $0000, $0800, $1000, $1800
//   $6004/$6005  EJ-006-1 only: horizontal / vertical mirroring (value
//                ignored); JY830623C: soldered mirroring
//   $7000/$7001  8 KiB PRG banks at $8000 and $A000; $C000-$FFFF is the
//                last 16 KiB (of the outer bank)
//   $6006-$7007  IRQ (ignored)
//   $8000-$9FFF  JY830623C only: the address of a write latches the outer
//                banks: A2-A1 PRG A18-A17 (128 KiB), A0 CHR A19 (512 KiB)
// Registers decode with mask $F003 (JY830623C) or $F007 (EJ-006-1). The
// wiki gives the outer banks' sizes but not how many bits the inner
// registers keep: here 4 for PRG (128 KiB) and 8 for CHR (512 KiB). No save
// RAM. Power-on: every register 0 (not documented).
#include <algorithm>
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Mapper91 : public CartBoard {
public:
    Mapper91(const CartImage& image, bool ej006) : CartBoard(image, 0), ej006_(ej006) {}

protected:
    void reset_registers() override
    {
        chr_.fill(0);
        prg_.fill(0);
        outer_ = 0;
        horizontal_ = header_layout() == NametableLayout::Horizontal;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t reg = addr & (ej006_ ? 0xF007 : 0xF003);
        if (reg >= 0x6000 && reg <= 0x6003)
            chr_[reg & 0x03] = value;
        else if (ej006_ && (reg == 0x6004 || reg == 0x6005))
            horizontal_ = reg == 0x6004;
        else if (reg == 0x7000 || reg == 0x7001)
            prg_[reg & 0x01] = value & 0x0F;
    }

    void write_register(uint16_t addr, uint8_t) override
    {
        if (!ej006_ && addr < 0xA000)
            outer_ = addr & 0x07;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t outer = ((outer_ >> 1) & 0x03) * 0x20000u;
        uint32_t bank = 0;
        if (addr < 0xC000)
            bank = prg_[(addr >> 13) & 0x01];
        else
            bank = 14u + ((addr >> 13) & 0x01u);
        // An image smaller than 128 KiB has its fixed banks at its own end.
        const uint32_t inner = std::min<size_t>(prg_size(), 0x20000);
        return outer + (bank * 0x2000u + (addr & 0x1FFF)) % inner;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t outer = (outer_ & 0x01) * 0x80000u;
        return outer + chr_[(addr >> 11) & 0x03] * 0x800u + (addr & 0x7FF);
    }

    NametableLayout nametable_layout() const override
    {
        if (!ej006_)
            return header_layout();
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    const bool ej006_;
    std::array<uint8_t, 4> chr_{};
    std::array<uint8_t, 2> prg_{};
    uint16_t outer_ = 0;
    bool horizontal_ = false;
};

std::unique_ptr<Board> make_jy830623c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mapper91>(image, false);
}

std::unique_ptr<Board> make_ej006(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mapper91>(image, true);
}

const BoardRegistration kJy830623c{"jy830623c", &make_jy830623c, {91}, {512 * kKiB, 1024 * kKiB}};
const BoardRegistration kEj006{"ej-006-1", &make_ej006, {}, {128 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
