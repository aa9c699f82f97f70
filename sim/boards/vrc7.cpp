// VRC7 boards (mapper 85): vrc7a (352402, the board with the sound chip's
// resonator) selects its paired registers with A4, vrc7b (353429) with A3.
//
// The chip decodes A15-A12 and that one line (A5 as well for its sound
// ports, $9010 and $9030, which take no part in the banking):
//   $8000 PRG bank at $8000   $8010/$8008 at $A000   $9000 at $C000
//         (6 bits, 8 KiB banks; $E000-$FFFF is the last bank)
//   $A000, $A010/$A008 ... $D000, $D010/$D008  eight 1 KiB CHR banks
//         (8 bits), in PPU order; banked the same way over CHR RAM
//   $E000 bits 0-1 mirroring (0 vertical, 1 horizontal, 2 and 3 one
//         screen), bit 6 silences the sound, bit 7 PRG RAM write enable
//   $E010/$E008, $F000, $F010/$F008 IRQ counter (not modelled)
// 8 KiB of PRG RAM at $6000. Bit 7 clear protects it from writes; reads
// still answer. Power-on values are not documented and start at 0 here.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Vrc7Board : public CartBoard {
public:
    Vrc7Board(const CartImage& image, uint16_t select_line) : CartBoard(image, 0x2000), line_(select_line) {}

protected:
    void reset_registers() override
    {
        prg_[0] = prg_[1] = prg_[2] = 0;
        for (uint8_t& bank : chr_)
            bank = 0;
        control_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const bool second = (addr & line_) != 0;
        const unsigned page = addr >> 12;
        switch (page) {
        case 0x8:
            prg_[second ? 1 : 0] = value & 0x3F;
            break;
        case 0x9:
            if (!second && !(addr & 0x20))
                prg_[2] = value & 0x3F;
            break;
        case 0xA:
        case 0xB:
        case 0xC:
        case 0xD:
            chr_[(page - 0xA) * 2 + (second ? 1 : 0)] = value;
            break;
        case 0xE:
            if (!second)
                control_ = value;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t window = (addr - 0x8000u) >> 13;
        const uint32_t bank = window < 3 ? prg_[window] : static_cast<uint32_t>(prg_size() / 0x2000 - 1);
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_[addr >> 10] * 0x400u + (addr & 0x3FF); }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                  NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[control_ & 3];
    }

    bool ram_writable() const override { return (control_ & 0x80) != 0; }

private:
    uint16_t line_;
    uint8_t prg_[3] = {0, 0, 0};
    uint8_t chr_[8] = {};
    uint8_t control_ = 0;
};

std::unique_ptr<Board> make_vrc7a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc7Board>(image, 0x10);
}

std::unique_ptr<Board> make_vrc7b(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc7Board>(image, 0x08);
}

const BoardRegistration kVrc7a{"vrc7a", &make_vrc7a, {85}, {512 * kKiB, 256 * kKiB}};
const BoardRegistration kVrc7b{"vrc7b", &make_vrc7b, {}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
