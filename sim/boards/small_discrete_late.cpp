// Three small boards:
//
//   unrom-180 (mapper 180, Crazy Climber)  UNROM with an AND gate where
//       UNROM has an OR: the first 16 KiB fixed at $8000, the 16 KiB bank
//       at $C000 from the latch (bits 0-2, 128 KiB), written anywhere in
//       $8000-$FFFF with bus conflicts.
//   jy043 (122, Tuidaohu Mahjong)  32 KiB of PRG, not banked; a write to an
//       even address in $8000-$FFFF sets the 4 KiB CHR bank at PPU $0000
//       (bits 0-2, 32 KiB), to an odd one the bank at $1000. The page names
//       no bus conflicts.
//   zemina-190 (190, Magic Kid Googoo)  writes to $8000-$9FFF and
//       $C000-$DFFF set the 16 KiB bank at $8000, bits 0-2 from the value
//       and bit 3 from A14 (256 KiB); $C000-$FFFF shows the first bank.
//       Writes to $A000-$BFFF set the 2 KiB CHR bank at PPU $0800 x (A1-A0),
//       8 bits. 8 KiB of RAM at $6000, always on. The page names no bus
//       conflicts.
//
// Mirroring soldered on all three; the registers power on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Unrom180 : public CartBoard {
public:
    explicit Unrom180(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }
    bool has_bus_conflicts() const override { return true; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = addr < 0xC000 ? 0 : latch_ & 0x07u;
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFFu; }

private:
    uint8_t latch_ = 0;
};

class Jy043 : public CartBoard {
public:
    explicit Jy043(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { chr_ = {0, 0}; }
    void write_register(uint16_t addr, uint8_t value) override { chr_[addr & 1] = value & 0x07; }
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFFu; }
    uint32_t chr_offset(uint16_t addr) const override { return chr_[addr >> 12 & 1] * 0x1000u + (addr & 0x0FFF); }

private:
    std::array<uint8_t, 2> chr_{};
};

class Zemina190 : public CartBoard {
public:
    explicit Zemina190(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        prg_ = 0;
        chr_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0x2000) == 0)
            prg_ = static_cast<uint8_t>((value & 0x07) | ((addr >> 11) & 0x08));
        else if (addr < 0xC000)
            chr_[addr & 3] = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return (addr < 0xC000 ? prg_ : 0u) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_[addr >> 11 & 3] * 0x800u + (addr & 0x7FF); }

private:
    uint8_t prg_ = 0;
    std::array<uint8_t, 4> chr_{};
};

template <class B> std::unique_ptr<Board> make(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<B>(image);
}

const BoardRegistration kUnrom180{"unrom-180", &make<Unrom180>, {180}, {128 * kKiB, 8 * kKiB}};
const BoardRegistration kJy043{"jy043", &make<Jy043>, {122}, {32 * kKiB, 32 * kKiB}};
const BoardRegistration kZemina190{"zemina-190", &make<Zemina190>, {190}, {256 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
