// Mapper 178: Waixing FS305, Nanjing NJ0430 and similar boards, with banked
// PRG RAM at $6000 and 8 KiB of CHR RAM.
//
//   $4800  bit 0 mirroring (0 vertical, 1 horizontal); bits 1-2 PRG mode:
//          0 NROM-256 (PRG A14 = CPU A14), 1 UNROM (A16-A14 = 111 at $C000),
//          2 NROM-128, 3 UNROM with bit 0 of the fixed bank selectable
//   $4801  PRG A16-A14 (bits 0-2)
//   $4802  PRG A24-A17
//   $4803  8 KiB PRG RAM bank at $6000-$7FFF
// The documentation gives the addresses only, so the model answers at
// exactly these. The bank takes effect on any of the writes. The RAM (8 KiB
// here, so the bank wraps) is always enabled. Registers power on as 0. The
// infrared sensor, speech chip and solder pad of the other submappers are
// not modelled.
#include "board_registry.h"
#include "chipset_178.h"

namespace sim {

namespace {

class Fs305 : public Chipset178Board {
public:
    explicit Fs305(const CartImage& image) : Chipset178Board(image, 0x2000) {}

protected:
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (mode() & 1) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        return fourth_register() * 0x2000u + (addr & 0x1FFF);
    }
};

std::unique_ptr<Board> make_fs305(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Fs305>(image);
}

const BoardRegistration kFs305{"fs305", &make_fs305, {178}, {32768 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
