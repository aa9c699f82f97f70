// Nitra's MMC3 board (mapper 250: Time Diver Avenger, Queen Bee V): an MMC3
// wired so that CPU A10 takes the place of A0 in telling its registers
// apart ($8000/$8400, $A000/$A400, ...) and CPU A7-A0 take the place of the
// data bus: the value written is the address's low byte, the data is not
// used. Banking, mirroring and save RAM are the MMC3's. Queen Bee V's
// 74153 feeds CPU A13 to PRG A13 in $C000-$FFFF, which differs from the
// MMC3 only in PRG mode 1; it is not modelled.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Nitra250 : public Mmc3Board<CartBoard> {
public:
    explicit Nitra250(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void write_register(uint16_t addr, uint8_t) override
    {
        const uint16_t seen = static_cast<uint16_t>((addr & 0xE000) | ((addr >> 10) & 1));
        Mmc3Board::write_register(seen, static_cast<uint8_t>(addr & 0xFF));
    }
};

std::unique_ptr<Board> make_nitra250(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nitra250>(image);
}

const BoardRegistration kNitra250{"nitra-250", &make_nitra250, {250}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
