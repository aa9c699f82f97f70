// Mapper 240 (Jing Ke Xin Zhuan, Sheng Huo Lie Zhuan): one register in
// $4020-$5FFF, [PPPP CCCC], the 32 KiB PRG bank and the 8 KiB CHR bank. The
// two boards decode it differently: where the address & $E800 is $4800
// (`cne-240`, the default) or where the address & $E100 is $4100
// (`cne-240-4100`). 8 KiB of battery RAM at $6000, always enabled.
// Soldered mirroring; the register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Cne240 : public CartBoard {
public:
    Cne240(const CartImage& image, uint16_t mask, uint16_t match)
        : CartBoard(image, 0x2000), mask_(mask), match_(match)
    {
    }

protected:
    void reset_registers() override { latch_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & mask_) == match_)
            latch_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override { return (latch_ >> 4) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return (latch_ & 0x0F) * 0x2000u + (addr & 0x1FFF); }

private:
    const uint16_t mask_;
    const uint16_t match_;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_cne_240(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cne240>(image, 0xE800, 0x4800);
}

std::unique_ptr<Board> make_cne_240_4100(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cne240>(image, 0xE100, 0x4100);
}

const BoardRegistration kCne240{"cne-240", &make_cne_240, {240}, {512 * kKiB, 128 * kKiB}};
const BoardRegistration kCne2404100{"cne-240-4100", &make_cne_240_4100, {}, {512 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
