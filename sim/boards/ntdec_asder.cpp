// NTDEC ASDER (mapper 112): a Namco 108-like chip with its ports moved and
// its registers renumbered. Registers decode on A15-A13 and A0:
//   $8000  [.... .AAA] which register the next $A000 write loads
//   $A000  data: R0, R1 8 KiB PRG banks at $8000 and $A000; R2, R3 2 KiB
//          CHR banks at PPU $0000 and $0800 (1 KiB units, bit 0 ignored, as
//          on the Namco 108); R4-R7 1 KiB CHR banks at PPU $1000-$1C00
//   $E000  bit 0 mirroring (0 vertical, 1 horizontal)
// $C000-$FFFF hold the last two PRG banks. No PRG RAM, no bus conflicts;
// power-on state is not documented, so every register starts at 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class NtdecAsder : public CartBoard {
public:
    explicit NtdecAsder(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        select_ = 0;
        std::fill(std::begin(regs_), std::end(regs_), 0);
        horizontal_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xE001) {
        case 0x8000:
            select_ = value & 0x07;
            break;
        case 0xA000:
            regs_[select_] = value;
            break;
        case 0xE000:
            horizontal_ = value & 1;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t banks = static_cast<uint32_t>(prg_size() / 0x2000);
        const uint32_t window = (addr - 0x8000u) >> 13;
        const uint32_t bank = window < 2 ? regs_[window] : banks - 4 + window;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (addr < 0x1000)
            return (regs_[2 + (addr >> 11)] & 0xFEu) * 0x400u + (addr & 0x7FF);
        return regs_[4 + ((addr - 0x1000) >> 10)] * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t select_ = 0;
    uint8_t regs_[8] = {};
    bool horizontal_ = false;
};

std::unique_ptr<Board> make_ntdec_asder(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<NtdecAsder>(image);
}

const BoardRegistration kNtdecAsder{"ntdec-asder", &make_ntdec_asder, {112}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
