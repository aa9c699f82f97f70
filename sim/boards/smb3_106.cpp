// The discrete Super Mario Bros. 3 bootleg board (mapper 106), ported from
// the MMC3. Sixteen registers at $8000-$800F (mask $800F):
//   $8000-$8007  1 KiB CHR banks at PPU $0400 x n, seven bits (128 KiB);
//                $8000 and $8002 with bit 0 forced to 0, $8001 and $8003
//                to 1
//   $8008        8 KiB PRG bank at $8000 from the second ROM (bits 0-3)
//   $8009, $800A 8 KiB PRG banks at $A000, $C000: bits 0-3 and bit 4 the
//                ROM (0 the first, 1 the second)
//   $800B        8 KiB PRG bank at $E000 from the second ROM
//   $800C        bit 0 mirroring (0 vertical, 1 horizontal)
//   $800D-$800F  the cycle counter and its IRQ: accepted, ignored
// The two 128 KiB PRG ROMs sit in the image one after the other, so a bank
// of the second is its number plus 16. 8 KiB of RAM at $6000, always on;
// no bus conflicts. The registers are not cleared at power-on; they start
// at 0 here.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Smb3Bootleg : public CartBoard {
public:
    explicit Smb3Bootleg(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        regs_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override { regs_[addr & 0x0F] = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned slot = (addr >> 13) & 3;
        const uint8_t v = regs_[8 + slot];
        const uint32_t bank = (slot == 0 || slot == 3) ? 16 + (v & 0x0Fu) : v & 0x1Fu;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned slot = (addr >> 10) & 7;
        uint32_t bank = regs_[slot] & 0x7Fu;
        if (slot < 4)
            bank = (bank & ~1u) | (slot & 1u);
        return bank * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        return (regs_[12] & 1) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    std::array<uint8_t, 16> regs_{};
};

std::unique_ptr<Board> make_smb3_bootleg(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Smb3Bootleg>(image);
}

const BoardRegistration kSmb3Bootleg{"smb3-106", &make_smb3_bootleg, {106}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
