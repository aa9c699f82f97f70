// Tengen 800008 and Sachen SA-008-A (mapper 148): the NINA-03/06 register
// (.... PCCC: P the 32 KiB PRG bank, CCC the 8 KiB CHR bank; 64 KiB of each
// at most) moved into $8000-$FFFF, where the PRG ROM drives the data bus
// during the write as well: bus conflicts. The Tengen board decodes A15 only
// (every write to $8000-$FFFF), the Sachen board A15-A13 (only $8000-$9FFF).
// Mirroring is soldered, there is no save RAM, and the latch powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Latch148 : public CartBoard {
public:
    Latch148(const CartImage& image, uint16_t mask) : CartBoard(image, 0), mask_(mask) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & mask_) == 0x8000)
            latch_ = value & 0x0F;
    }

    bool has_bus_conflicts() const override { return true; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return ((latch_ >> 3) & 0x01) * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (latch_ & 0x07) * 0x2000u + (addr & 0x1FFF); }

private:
    uint16_t mask_;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_tengen_800008(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Latch148>(image, 0x8000);
}

std::unique_ptr<Board> make_sachen_sa008a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Latch148>(image, 0xE000);
}

const BoardRegistration kTengen800008{"tengen-800008", &make_tengen_800008, {148}, {64 * kKiB, 64 * kKiB}};
const BoardRegistration kSachenSa008a{"sachen-sa008a", &make_sachen_sa008a, {}, {64 * kKiB, 64 * kKiB}};

}  // namespace

}  // namespace sim
