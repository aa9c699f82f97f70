// K-1029 and K-1030P (mapper 15): the 100-in-1 and 168-in-1 Contra Function
// 16 multicarts. One latch at $8000-$FFFF that takes the address too, with
// no bus conflicts:
//
//   A1-A0  the PRG mode: 0 NROM-256 (PRG A14 = CPU A14), 1 UNROM (PRG
//          A16-A14 all 1 above $C000), 2 NROM-64 (PRG A13 = data bit 7,
//          the 8 KiB bank four times over), 3 NROM-128
//   D5-D0  PRG A19-A14 (1 MiB)
//   D6     mirroring (0 vertical, 1 horizontal)
//   D7     PRG A13 in mode 2
//
// CHR is 8 KiB of RAM, write-protected in modes 0 and 3. All bits power on
// clear.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class K1029 : public CartBoard {
public:
    explicit K1029(const CartImage& image) : CartBoard(image, 0) {}

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        const bool chr = (addr & 0x3FFF) < 0x2000;
        if (chr && (mode_ == 0 || mode_ == 3))
            return;
        CartBoard::ppu_write(addr, value);
    }

protected:
    void reset_registers() override
    {
        mode_ = 0;
        value_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        mode_ = addr & 0x03;
        value_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = value_ & 0x3F;  // PRG A19-A14
        const bool high = addr & 0x4000;      // CPU A14
        switch (mode_) {
        case 0:
            return ((bank & ~1u) | (high ? 1u : 0u)) * 0x4000u + (addr & 0x3FFF);
        case 1:
            return (high ? (bank | 7u) : bank) * 0x4000u + (addr & 0x3FFF);
        case 2:
            return bank * 0x4000u + ((value_ >> 7) & 1u) * 0x2000u + (addr & 0x1FFF);
        default:
            return bank * 0x4000u + (addr & 0x3FFF);
        }
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (value_ & 0x40) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t mode_ = 0;
    uint8_t value_ = 0;
};

std::unique_ptr<Board> make_k1029(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<K1029>(image);
}

const BoardRegistration kK1029{"k1029", &make_k1029, {15}, {1024 * kKiB, 0}};

}  // namespace

}  // namespace sim
