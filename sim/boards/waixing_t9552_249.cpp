// Waixing boards with the T9552 (mapper 249): an MMC3 whose PRG A14-A17 and
// CHR A12-A17 outputs pass through a chip that reorders them by one of
// four (PRG) or eight (CHR) patterns, chosen by $5000-$5FFF (mask $F000):
// bits 0-1 the PRG pattern, bits 0-2 the CHR pattern, 0 at power-on. A
// mapper 249 image holds its banks in the order pattern 0 gives them.
// Everything else, the 8 KiB of save RAM included, is the MMC3's.
//
// Each row below is one address line of the ROM, named by the image's
// address bit (pattern 0's column); the column of a pattern names the MMC3
// output that drives the line.
#include <array>

#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

constexpr std::array<std::array<uint8_t, 4>, 4> kPrgLines = {{
    {16, 17, 14, 15},
    {17, 16, 15, 14},
    {15, 14, 16, 17},
    {14, 15, 17, 16},
}};

constexpr std::array<std::array<uint8_t, 8>, 6> kChrLines = {{
    {15, 14, 12, 16, 15, 14, 13, 12},
    {12, 15, 13, 14, 13, 12, 16, 15},
    {16, 13, 14, 12, 17, 15, 14, 16},
    {17, 12, 15, 13, 16, 16, 15, 17},
    {14, 17, 16, 17, 12, 17, 12, 13},
    {13, 16, 17, 15, 14, 13, 17, 14},
}};

// The image offset for an MMC3 output offset under `pattern`: the lines of
// the table cleared, then each set from the MMC3 bit its row names.
template <size_t rows, size_t columns>
uint32_t reorder(uint32_t mmc3, const std::array<std::array<uint8_t, columns>, rows>& lines, unsigned pattern)
{
    uint32_t out = mmc3;
    for (const auto& row : lines)
        out &= ~(1u << row[0]);
    for (const auto& row : lines)
        if (mmc3 & (1u << row[pattern]))
            out |= 1u << row[0];
    return out;
}

class WaixingT9552 : public Mmc3Board<CartBoard> {
public:
    explicit WaixingT9552(const CartImage& image) : Mmc3Board(image, 8 * kKiB) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        pattern_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == 0x5000)
            pattern_ = value & 0x07;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return reorder(Mmc3Board::prg_offset(addr), kPrgLines, pattern_ & 3u);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return reorder(Mmc3Board::chr_offset(addr), kChrLines, pattern_);
    }

private:
    uint8_t pattern_ = 0;
};

std::unique_ptr<Board> make_waixing_t9552(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<WaixingT9552>(image);
}

const BoardRegistration kWaixingT9552{"waixing-t9552", &make_waixing_t9552, {249}, {256 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
