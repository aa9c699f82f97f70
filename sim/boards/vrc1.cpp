// VRC1 boards (mapper 75): up to 128 KiB PRG in 8 KiB banks, up to 128 KiB
// CHR ROM in 4 KiB banks, no PRG RAM, no IRQ, no bus conflicts.
//
// The chip decodes only A15-A12, so each register answers in a whole 4 KiB
// page of the CPU bus:
//   $8000 PRG bank at $8000 (4 bits)   $A000 at $A000   $C000 at $C000
//   $9000 bit 0 mirroring (0 vertical, 1 horizontal); bits 1 and 2 are bit 4
//         of the CHR banks at PPU $0000 and $1000
//   $E000 low 4 bits of the CHR bank at $0000   $F000 of the bank at $1000
//   $B000 and $D000 are nothing.
// $E000-$FFFF is fixed to the last PRG bank. Boards wired for four-screen
// nametable RAM (the arcade versions) ignore the mirroring bit. Power-on
// state is not known; the registers start at 0 here.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Vrc1Board : public CartBoard {
public:
    explicit Vrc1Board(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_[0] = prg_[1] = prg_[2] = 0;
        chr_low_[0] = chr_low_[1] = 0;
        control_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr >> 12) {
        case 0x8:
            prg_[0] = value & 0x0F;
            break;
        case 0x9:
            control_ = value & 0x07;
            break;
        case 0xA:
            prg_[1] = value & 0x0F;
            break;
        case 0xC:
            prg_[2] = value & 0x0F;
            break;
        case 0xE:
            chr_low_[0] = value & 0x0F;
            break;
        case 0xF:
            chr_low_[1] = value & 0x0F;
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

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned half = addr >> 12;
        const uint32_t high = (control_ >> (1 + half)) & 1;
        return ((high << 4) | chr_low_[half]) * 0x1000u + (addr & 0x0FFF);
    }

    NametableLayout nametable_layout() const override
    {
        if (header_layout() == NametableLayout::FourScreen)
            return NametableLayout::FourScreen;
        return (control_ & 1) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t prg_[3] = {0, 0, 0};
    uint8_t chr_low_[2] = {0, 0};
    uint8_t control_ = 0;
};

std::unique_ptr<Board> make_vrc1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Vrc1Board>(image);
}

const BoardRegistration kVrc1{"vrc1", &make_vrc1, {75}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
