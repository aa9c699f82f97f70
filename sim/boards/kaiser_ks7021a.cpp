// Kaiser's KS7021A board (mapper 525), VRC2 games rewired to discrete
// logic: a 16 KiB PRG bank at $8000 from $8000 (mask $F000, bits 1-3),
// mirroring from $9000 bit 0 (0 vertical), and eight 1 KiB CHR banks from
// $B000-$B007 (mask $F007). The documentation does not say what $C000-$FFFF
// shows; the last 16 KiB is assumed there, and no dump reads it. The known
// cartridges have 128 KiB of PRG and of CHR, which is the reach here; the
// registers power on as 0 (not documented either).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class KaiserKs7021a : public CartBoard {
public:
    explicit KaiserKs7021a(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_ = 0;
        mirroring_ = 0;
        for (uint8_t& c : chr_)
            c = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xF000) {
        case 0x8000:
            prg_ = (value >> 1) & 7;
            break;
        case 0x9000:
            mirroring_ = value & 1;
            break;
        case 0xB000:
            if ((addr & 0x0FF8) == 0)
                chr_[addr & 7] = value;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xC000)
            return static_cast<uint32_t>(prg_size()) - 0x4000 + (addr & 0x3FFF);
        return prg_ * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_[(addr >> 10) & 7] * 0x400u + (addr & 0x3FF); }

    NametableLayout nametable_layout() const override
    {
        return mirroring_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t prg_ = 0;
    uint8_t mirroring_ = 0;
    uint8_t chr_[8] = {};
};

std::unique_ptr<Board> make_kaiser_ks7021a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KaiserKs7021a>(image);
}

const BoardRegistration kKaiserKs7021a{"kaiser-ks7021a", &make_kaiser_ks7021a, {525}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
