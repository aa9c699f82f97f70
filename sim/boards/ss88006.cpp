// Jaleco SS 88006 boards (mapper 18: JF-24 and the others).
//
// The chip sees only CPU A12-A14, A0-A1 and D0-D3, so each register is
// four bits at (A14-A12, A1-A0) and every bank number is split over two
// neighbouring addresses, low four bits first:
//   $8000/$8001  8 KiB PRG bank at $8000 (6 bits: 2 in the high nibble)
//   $8002/$8003  8 KiB PRG bank at $A000
//   $9000/$9001  8 KiB PRG bank at $C000
//   $9002        save RAM: bit 0 enables the chip, bit 1 allows writes
//   $A000-$D003  eight 1 KiB CHR banks, two addresses each, in PPU order
//   $E000-$F001  IRQ counter (not modelled)
//   $F002        mirroring: horizontal, vertical, single screen lower, upper
//   $F003        sound (not modelled)
// $E000-$FFFF is the last 8 KiB of PRG, always. No bus conflicts. The
// documentation gives no power-on state: every register starts at 0, so
// the save RAM is off.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Ss88006 : public CartBoard {
public:
    explicit Ss88006(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { nibbles_.fill(0); }

    void write_register(uint16_t addr, uint8_t value) override
    {
        nibbles_[register_index(addr)] = value & 0x0F;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xE000)
            return static_cast<uint32_t>(prg_size() - 0x2000) + (addr & 0x1FFF);
        static const unsigned kPrgPairs[] = {0, 2, 4};  // $8000, $8002, $9000
        const unsigned low = kPrgPairs[(addr - 0x8000) >> 13];
        const uint32_t bank = nibbles_[low] | (nibbles_[low + 1] & 3u) << 4;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned low = 8 + (addr >> 10) * 2;  // $A000 is register 8
        const uint32_t bank = nibbles_[low] | nibbles_[low + 1] << 4;
        return bank * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::Horizontal, NametableLayout::Vertical,
                                                  NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[nibbles_[register_index(0xF002)] & 3];
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!(ram_control() & 1))
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

    bool ram_writable() const override { return ram_control() & 2; }

private:
    // A14-A12 and A1-A0: $8000 is 0, $9002 is 6, $A000 is 8, $F003 is 31.
    static unsigned register_index(uint16_t addr) { return ((addr >> 12) & 7) * 4 + (addr & 3); }
    uint8_t ram_control() const { return nibbles_[register_index(0x9002)]; }

    std::array<uint8_t, 32> nibbles_{};
};

std::unique_ptr<Board> make_ss88006(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Ss88006>(image);
}

const BoardRegistration kSs88006{"ss88006", &make_ss88006, {18}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
