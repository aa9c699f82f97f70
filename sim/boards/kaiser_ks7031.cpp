// Kaiser KS7031 (mapper 305: the ROM conversion of the FDS Dracula II).
// $6000-$7FFF shows four switchable 2 KiB PRG banks, set by writes to
// $8000, $8800, $9000 and $9800 (A12-A11 pick the window, mask $8000: the
// whole of $8000-$FFFF); $8000-$FFFF shows the first 32 KiB in reverse
// order of 2 KiB banks: bank 15 at $8000 down to bank 0 at $F800. Up to
// 512 KiB as the register's eight bits reach. 8 KiB of CHR RAM; mirroring
// wired vertical; no save. Banks start at 0 (the documentation does not
// say).
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class KaiserKs7031 : public CartBoard {
public:
    explicit KaiserKs7031(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { banks_ = {}; }

    void write_register(uint16_t addr, uint8_t value) override { banks_[(addr >> 11) & 3] = value; }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(banks_[(addr >> 11) & 3] * 0x800u + (addr & 0x7FF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (15u - ((addr >> 11) & 0x0F)) * 0x800 + (addr & 0x7FF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
    NametableLayout nametable_layout() const override { return NametableLayout::Vertical; }

private:
    std::array<uint8_t, 4> banks_{};
};

std::unique_ptr<Board> make_kaiser_ks7031(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KaiserKs7031>(image);
}

const BoardRegistration kKaiserKs7031{"kaiser-ks7031", &make_kaiser_ks7031, {305}, {512 * kKiB, 0}};

}  // namespace

}  // namespace sim
