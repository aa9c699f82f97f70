// HVC-UN1ROM (mapper 94): Senjou no Ookami. UxROM with its latch bits moved:
// bits 2-4 of a write to $8000-$FFFF select the 16 KiB PRG bank at $8000
// (128 KiB), $C000-$FFFF holds the last bank; bus conflicts. CHR is 8 KiB of
// RAM, mirroring soldered. The latch powers on as 0.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Un1rom : public DiscreteLatchBoard {
public:
    explicit Un1rom(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank =
            addr < 0xC000 ? (latch() >> 2) & 0x07u : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

std::unique_ptr<Board> make_un1rom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Un1rom>(image);
}

const BoardRegistration kUn1rom{"un1rom", &make_un1rom, {94}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
