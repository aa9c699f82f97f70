// Yancheng's YC-03-09 and Waixing's compatible board (NES 2.0 mapper 558:
// Pokemon Crystal Edition, Dahua Sanguo, Pet Family, Commandos ...): a 32
// KiB PRG bank from registers in $5000-$5FFF, 8 KiB of unbanked CHR RAM.
//   $5000 (mask $FF00)  bits 0-3: PRG A18-A15
//   $5100 (mask $FB00)  bits 0-1: PRG A20-A19
//   $5200 (mask $FF00)  the 93C66 EEPROM's lines (not modelled)
//   $5300 (mask $FF00)  bit 0 clear: D0 and D1 of writes to $5000-$5200
//                       are swapped; bit 2 clear: PRG A15-A16 held high
// Writes to $5300 are never swapped. The board's D0 and D1 reach the ASIC
// crossed, so this is the CPU's view of the register (the documentation's
// note: a dump needs $5300 = $07). Everything powers on as 0, so the game
// starts in 32 KiB bank 3. The Waixing build has 8 KiB of battery RAM at
// $6000, always on; the Yancheng build's EEPROM is not modelled.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Yancheng558 : public CartBoard {
public:
    explicit Yancheng558(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        low_ = 0;
        high_ = 0;
        mode_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0x5000 || addr >= 0x6000)
            return;
        if ((addr & 0xFF00) == 0x5300) {
            mode_ = value;
            return;
        }
        if (!(mode_ & 0x01))
            value = static_cast<uint8_t>((value & 0xFC) | (value & 1) << 1 | (value >> 1 & 1));
        if ((addr & 0xFF00) == 0x5000)
            low_ = value & 0x0F;
        else if ((addr & 0xFB00) == 0x5100)
            high_ = value & 0x03;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = static_cast<uint32_t>(high_) << 4 | low_;
        if (!(mode_ & 0x04))
            bank |= 0x03;
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t low_ = 0;
    uint8_t high_ = 0;
    uint8_t mode_ = 0;
};

std::unique_ptr<Board> make_yancheng558(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Yancheng558>(image);
}

const BoardRegistration kYancheng558{"yancheng-558", &make_yancheng558, {558}, {2048 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
