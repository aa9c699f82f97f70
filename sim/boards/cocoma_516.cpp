// EduBank's Brilliant Com Cocoma Pack (mapper 516): an MMC3 clone (AX5202P)
// and a PAL. Writes to $8000-$FFFF with A4 clear reach the MMC3 (mask
// $E011), whose PRG and CHR banks stay within a 128 KiB inner bank; a write
// with A4 set (mask $8010) latches its address's low bits as the outer
// banks: A1-A0 PRG A18-A17, A3-A2 CHR A18-A17. The MMC3's fixed banks are
// the last of each 128 KiB. No save RAM; IRQs accepted and ignored. The
// outer bank powers on as 0 (the documentation does not say).
#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Cocoma516 : public CartBoard {
public:
    explicit Cocoma516(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        outer_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr & 0x10)
            outer_ = addr & 0x0F;
        else
            mmc3_.write(addr, value);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (mmc3_.prg_offset(addr, 0x20000) & 0x1FFFF) | uint32_t(outer_ & 3) << 17;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return (mmc3_.chr_offset(addr) & 0x1FFFF) | uint32_t(outer_ >> 2) << 17;
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    uint8_t outer_ = 0;
};

std::unique_ptr<Board> make_cocoma_516(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cocoma516>(image);
}

const BoardRegistration kCocoma516{"cocoma-516", &make_cocoma_516, {516}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
