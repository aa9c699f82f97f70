// Color Dreams (mapper 11): latch bits 0-1 select the 32 KiB PRG bank, bits
// 4-7 the 8 KiB CHR bank. Mirroring is fixed by the board.
//
// Death Race's board 50282 (mapper 144) is the same with a resistor between
// CPU D0 and the latch and ROM: the ROM's bit 0 always wins the bus
// conflict, so the latch takes ROM & (written | 1).
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class ColorDreams : public DiscreteLatchBoard {
public:
    explicit ColorDreams(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return (latch() & 0x03) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return (latch() >> 4) * 0x2000u + (addr & 0x1FFF); }
};

class ColorDreams50282 : public ColorDreams {
public:
    using ColorDreams::ColorDreams;

    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override
    {
        DiscreteLatchBoard::cpu_write(addr, addr >= 0x8000 ? value | 1 : value, flash_we);
    }
};

std::unique_ptr<Board> make_colordreams_50282(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<ColorDreams50282>(image);
}

std::unique_ptr<Board> make_colordreams(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<ColorDreams>(image);
}

const BoardRegistration kColorDreams{"colordreams", &make_colordreams, {11}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kColorDreams50282{"colordreams-50282", &make_colordreams_50282, {144},
                                          {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
