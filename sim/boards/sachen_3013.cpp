// Sachen's 3013 board (mapper 553): NROM-128 with a 74LS244 that answers
// every read of $8000-$BFFF with $3A, where a plain NROM-128 mirrors its
// 16 KiB at $C000. No registers; 16 KiB of PRG, 8 KiB of CHR.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Sachen3013 : public CartBoard {
public:
    explicit Sachen3013(const CartImage& image) : CartBoard(image, 0) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && addr < 0xC000)
            return 0x3A;
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override {}
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x3FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

std::unique_ptr<Board> make_sachen_3013(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sachen3013>(image);
}

const BoardRegistration kSachen3013{"sachen-3013", &make_sachen_3013, {553}, {16 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
