// NROM (mapper 0): 16 or 32 KiB PRG at $8000 (16 KiB appears twice), 8 KiB
// CHR, mirroring fixed by a solder pad, no registers, no save RAM.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Nrom : public CartBoard {
public:
    explicit Nrom(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override {}
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

std::unique_ptr<Board> make_nrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nrom>(image);
}

const BoardRegistration kNrom{"nrom", &make_nrom, {0}, {32 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
