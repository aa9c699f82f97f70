// Irem H3001 (mapper 65: Daiku no Gen San 2, Kaiketsu Yanchamaru 3,
// Spartan X 2). Registers in $8000-$BFFF, decoded with mask $F007:
//   $8000  8 KiB PRG bank at $8000 (layout 0) or at $C000 (layout 1)
//   $9000  bit 7 the PRG layout; the other window of $8000/$C000 holds the
//          second-last bank
//   $9001  bits 6-7 mirroring: 00 vertical, 10 horizontal, x1 one screen
//   $9003-$9006  IRQ counter (not modelled)
//   $A000  8 KiB PRG bank at $A000
//   $B000-$B007  1 KiB CHR banks at PPU $0000-$1C00
// $E000 always holds the last bank. The PRG registers power on as $00 and
// $01 (games count on it); the rest powers on as 0. No PRG RAM.
#include <algorithm>
#include <array>

#include "board_registry.h"
#include "cart_board.h"
#include "swappable_prg.h"

namespace sim {

namespace {

class IremH3001 : public CartBoard {
public:
    explicit IremH3001(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_ = {0, 1};
        layout_ = 0;
        mirroring_ = 0;
        chr_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xF007) {
        case 0x9000:
            layout_ = value >> 7;
            return;
        case 0x9001:
            mirroring_ = value >> 6;
            return;
        default:
            break;
        }
        switch (addr & 0xF000) {
        case 0x8000:
            prg_[0] = value;
            break;
        case 0xA000:
            prg_[1] = value;
            break;
        case 0xB000:
            chr_[addr & 0x07] = value;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return swappable_prg_offset(addr, prg_size(), prg_[0], prg_[1], layout_ != 0);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_[addr >> 10] * 0x400u + (addr & 0x3FF); }

    NametableLayout nametable_layout() const override
    {
        if (mirroring_ & 1)
            return NametableLayout::SingleLower;
        return mirroring_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    std::array<uint8_t, 2> prg_{};
    uint8_t layout_ = 0;
    uint8_t mirroring_ = 0;
    std::array<uint8_t, 8> chr_{};
};

std::unique_ptr<Board> make_irem_h3001(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<IremH3001>(image);
}

const BoardRegistration kIremH3001{"irem-h3001", &make_irem_h3001, {65}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
