// Bandai's Karaoke Studio board (mapper 188, the M60001 chip): 16 KiB PRG
// banks over an internal ROM and the ROM of an expansion cassette plugged
// into the cartridge, 8 KiB of CHR RAM.
//   $8000-$FFFF write  bits 0-3 the 16 KiB bank at $8000; bit 4 1: internal
//                      ROM, 0: expansion ROM; bit 5 mirroring (0 vertical,
//                      1 horizontal); bit 6 a latch nothing uses. The PRG
//                      ROM drives the bus as well: bus conflicts.
//   $C000-$FFFF        the internal ROM's last bank, fixed
//   $6000-$7FFF read   the microphone: bit 0 button A, bit 1 button B (0
//                      pressed), bit 2 its one-bit level; open bus above.
//                      Here both buttons are up and the level 0.
// The internal ROM is 128 KiB. A 256 KiB image is that ROM followed by a
// 128 KiB expansion cassette, as such dumps are laid out; with a 128 KiB
// image no cassette is plugged in, and the expansion banks read as open bus.
// No save RAM; the latch powers on as 0.
#include <algorithm>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kInternalBytes = 128 * 1024;

class BandaiKaraoke : public CartBoard {
public:
    explicit BandaiKaraoke(const CartImage& image)
        : CartBoard(image, 0), internal_(std::min<size_t>(image.prg.size(), kInternalBytes)),
          expansion_(image.prg.size() > kInternalBytes ? image.prg.size() - kInternalBytes : 0)
    {
    }

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && addr < 0xC000 && !(latch_ & 0x10) && expansion_ == 0)
            return open_bus(addr);
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }
    bool has_bus_conflicts() const override { return true; }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xF8) | 0x03);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xC000)
            return static_cast<uint32_t>(internal_ - 0x4000 + (addr & 0x3FFF));
        const uint32_t bank = latch_ & 0x0F;
        if (latch_ & 0x10)
            return static_cast<uint32_t>((bank * 0x4000u) % internal_ + (addr & 0x3FFF));
        return static_cast<uint32_t>(internal_ + (bank * 0x4000u) % std::max<size_t>(expansion_, 0x4000) +
                                     (addr & 0x3FFF));
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x20) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    size_t internal_;
    size_t expansion_;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bandai_karaoke(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BandaiKaraoke>(image);
}

const BoardRegistration kBandaiKaraoke{"bandai-karaoke", &make_bandai_karaoke, {188}, {256 * kKiB, 0}};

}  // namespace

}  // namespace sim
