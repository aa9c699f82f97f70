// UNL-KOF97 (mapper 263: Rex Soft's The King of Fighters '97, Boogerman
// II): an MMC3 clone whose register lines are wired apart. A12 is the
// MMC3's A0 (mask $F000: $8000 bank select, $9000 bank data, $A000
// mirroring, $B000 RAM control, and so on), and the data bits arrive
// crossed: written bits 5, 2, 1 and 0 are the MMC3's bits 1, 5, 0 and 2.
// Otherwise a TxROM, without save RAM; IRQs are accepted and ignored.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Kof97 : public Mmc3Board<CartBoard> {
public:
    explicit Kof97(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t mmc3_addr = static_cast<uint16_t>((addr & 0xE000) | ((addr >> 12) & 1));
        const uint8_t mmc3_value =
            static_cast<uint8_t>((value & 0xD8) | ((value & 0x20) >> 4) | ((value & 0x04) << 3) |
                                 ((value & 0x02) >> 1) | ((value & 0x01) << 2));
        Mmc3Board::write_register(mmc3_addr, mmc3_value);
    }
};

std::unique_ptr<Board> make_kof97(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Kof97>(image);
}

const BoardRegistration kKof97{"kof97", &make_kof97, {263}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
