// MMC1A boards (mapper 155): SKROM/SJROM-style SxROM with the first MMC1
// revision, 8 KiB save RAM at $6000.
//
// The MMC1A has no RAM disable bit: bit 4 of the PRG bank register leaves
// the RAM on (games for this mapper write $10-$1F there and still use their
// RAM). Instead, while bit 4 is set, bit 3 drives PRG A17 directly, past the
// fixed-bank logic: in PRG mode 3 $C000 then shows bank 7 or 15 by bit 3,
// in mode 2 $8000 shows bank 0 or 8. Everything else is the MMC1B's.
#include "board_registry.h"
#include "mmc1_board.h"

namespace sim {

namespace {

class Mmc1aBoard : public Mmc1Board {
public:
    explicit Mmc1aBoard(const CartImage& image) : Mmc1Board(image, Mmc1Variant{0x2000, false, false}) {}

protected:
    std::optional<uint32_t> ram_offset(uint16_t addr) const override { return addr & 0x1FFFu; }

    uint32_t inner_prg_bank(uint16_t addr) const override
    {
        const uint32_t bank = Mmc1Board::inner_prg_bank(addr);
        if (!(prg_register() & 0x10))
            return bank;
        return (bank & 0x07) | (prg_register() & 0x08);
    }
};

std::unique_ptr<Board> make_sxrom_mmc1a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc1aBoard>(image);
}

const BoardRegistration kSxromMmc1a{"sxrom-mmc1a", &make_sxrom_mmc1a, {155}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
