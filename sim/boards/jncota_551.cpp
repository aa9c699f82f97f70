// Jncota's re-releases of C&E and Supertone RPGs (mapper 551): the chipset
// of mapper 178 with CHR ROM in place of its internal CHR RAM.
//
//   $4800-$4802  PRG mode and banks, as on 178 (chipset_178.h)
//   $4803        the 8 KiB CHR bank (CHR A20-A13)
//
// The bank takes effect on any of the writes. 8 KiB of battery RAM at $6000,
// not banked, always on; mirroring is wired (the header's). The
// documentation gives the addresses only, so the model answers at exactly
// these. Registers power on as 0.
#include "board_registry.h"
#include "chipset_178.h"

namespace sim {

namespace {

class Jncota551 : public Chipset178Board {
public:
    explicit Jncota551(const CartImage& image) : Chipset178Board(image, 0x2000) {}

protected:
    uint32_t chr_offset(uint16_t addr) const override { return fourth_register() * 0x2000u + (addr & 0x1FFF); }
};

std::unique_ptr<Board> make_jncota_551(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Jncota551>(image);
}

const BoardRegistration kJncota551{"jncota-551", &make_jncota_551, {551}, {32768 * kKiB, 2048 * kKiB}};

}  // namespace

}  // namespace sim
