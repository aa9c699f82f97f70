// Jaleco JF-13 (mapper 86), Moero!! Pro Yakyuu: a GNROM-like register at
// $6000-$6FFF, .CPP ..CC: PP the 32 KiB PRG bank (128 KiB), C and CC the
// 8 KiB CHR bank, bit 6 its high bit (64 KiB). $7000-$7FFF drives the speech
// chip (not modelled). The decoder sees /ROMSEL high while M2 is low, so the
// registers also answer at $E000-$FFFF; that copy is modelled taking the
// written value. The registers sit below $8000 otherwise: no bus conflicts.
// No save RAM; mirroring is soldered; the register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class JalecoJf13 : public CartBoard {
public:
    explicit JalecoJf13(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { reg_ = 0; }
    void write_low_register(uint16_t addr, uint8_t value) override { write(addr, value); }
    void write_register(uint16_t addr, uint8_t value) override { write(addr, value); }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return ((reg_ >> 4) & 0x03) * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (reg_ & 0x03) | ((reg_ >> 4) & 0x04);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

private:
    void write(uint16_t addr, uint8_t value)
    {
        if ((addr & 0x7000) == 0x6000 && addr >= 0x6000)
            reg_ = value;
    }

    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_jaleco_jf13(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JalecoJf13>(image);
}

const BoardRegistration kJalecoJf13{"jaleco-jf13", &make_jaleco_jf13, {86}, {128 * kKiB, 64 * kKiB}};

}  // namespace

}  // namespace sim
