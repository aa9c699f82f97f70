// VRC6 boards (mappers 24 and 26): vrc6a (351951) and vrc6b (351949A),
// which differ only in that vrc6b swaps A0 and A1 on their way to the chip.
//
// The chip decodes A15-A12 and the two low lines. Registers, as vrc6a sees
// them (vrc6b: $x001 and $x002 trade places):
//   $8000-$8003 16 KiB PRG bank at $8000 (4 bits)
//   $C000-$C003 8 KiB PRG bank at $C000 (5 bits); $E000-$FFFF is the last
//               8 KiB bank
//   $B003       bits 0-1 PPU banking mode, 2-3 mirroring, 4 nametables from
//               CHR ROM, 5 CHR A10 rule for 2 KiB banks, 7 PRG RAM enable
//   $D000-$D003, $E000-$E003  CHR registers R0-R7 (8 bits)
//   $9000-$B002 sound, $F000-$F002 IRQ counter (neither modelled)
// CHR by banking mode: mode 0 has eight 1 KiB banks R0-R7; mode 1 four
// 2 KiB banks R0-R3; modes 2 and 3 1 KiB banks R0-R3 at $0000-$0FFF and
// 2 KiB banks R4-R5 at $1000-$1FFF. In a 2 KiB bank CHR A10 is PPU A10 when
// bit 5 is set, else the register's bit 0. Mirroring is modelled for mode 0
// (0 vertical, 1 horizontal, 2 and 3 one screen); nametables from CHR ROM
// are not.
//
// 8 KiB of PRG RAM at $6000, answering while $B003 bit 7 is set (clear at
// power-on). Power-on values of the other registers are not documented and
// start at 0 here.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Vrc6Board : public CartBoard {
public:
    Vrc6Board(const CartImage& image, bool lines_swapped) : CartBoard(image, 0x2000), swapped_(lines_swapped)
    {
    }

protected:
    void reset_registers() override
    {
        prg16_ = prg8_ = 0;
        banking_ = 0;
        for (uint8_t& bank : chr_)
            bank = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        unsigned number = addr & 3;
        if (swapped_)
            number = ((number & 1) << 1) | ((number >> 1) & 1);
        switch (addr >> 12) {
        case 0x8:
            prg16_ = value & 0x0F;
            break;
        case 0xB:
            if (number == 3)
                banking_ = value;
            break;
        case 0xC:
            prg8_ = value & 0x1F;
            break;
        case 0xD:
            chr_[number] = value;
            break;
        case 0xE:
            chr_[4 + number] = value;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr < 0xC000)
            return prg16_ * 0x4000u + (addr & 0x3FFF);
        const uint32_t bank = addr < 0xE000 ? prg8_ : static_cast<uint32_t>(prg_size() / 0x2000 - 1);
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned kib = addr >> 10;
        uint32_t bank = 0;
        switch (banking_ & 3) {
        case 0:
            bank = chr_[kib];
            break;
        case 1:
            bank = two_kib_bank(chr_[kib >> 1], addr);
            break;
        default:
            bank = kib < 4 ? chr_[kib] : two_kib_bank(chr_[4 + ((kib - 4) >> 1)], addr);
            break;
        }
        return bank * 0x400 + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                  NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[(banking_ >> 2) & 3];
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!(banking_ & 0x80))
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

private:
    uint32_t two_kib_bank(uint8_t value, uint16_t addr) const
    {
        if (banking_ & 0x20)
            return (value & 0xFEu) | ((addr >> 10) & 1);
        return value;
    }

    bool swapped_;
    uint8_t prg16_ = 0;
    uint8_t prg8_ = 0;
    uint8_t banking_ = 0;
    uint8_t chr_[8] = {};
};

std::unique_ptr<Board> make_vrc6a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc6Board>(image, false);
}

std::unique_ptr<Board> make_vrc6b(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc6Board>(image, true);
}

const BoardRegistration kVrc6a{"vrc6a", &make_vrc6a, {24}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kVrc6b{"vrc6b", &make_vrc6b, {26}, {256 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
