// Sealie Computing RET-CUFROM (mapper 29): Glider and other homebrew. One
// register at $8000-$FFFF, ...P PPCC: PPP the 16 KiB PRG bank at $8000 (the
// last of eight fixed at $C000), CC the 8 KiB bank of its 32 KiB of CHR
// RAM. 8 KiB of work RAM at $6000, always on. The documentation names no
// bus conflicts (the PRG flash's write path is for a CopyNES), so none are
// modelled; the CHR RAM banks are not (the board gives 8 KiB). Mirroring is
// hard-wired vertical. The register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Sealie29 : public CartBoard {
public:
    explicit Sealie29(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { register_ = 0; }
    void write_register(uint16_t, uint8_t value) override { register_ = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank =
            addr < 0xC000 ? (register_ >> 2) & 0x07u : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t register_ = 0;
};

std::unique_ptr<Board> make_sealie_29(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sealie29>(image);
}

const BoardRegistration kSealie29{"sealie-29", &make_sealie_29, {29}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
