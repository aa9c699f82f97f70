// The Namco 108 family (Namco 108/109/118/119, Tengen MIMIC-1) and the
// boards that rewire its CHR lines, one board per iNES mapper number:
//
//   namco108   206  DxROM, Namco 34xx: 2 KiB + 2 KiB + 4 x 1 KiB CHR, 64 KiB
//   namco3433   88  3433/3443: PPU A12 drives CHR A16, so the left pattern
//                   table comes from the first 64 KiB, the right from the
//                   second (128 KiB)
//   namco3453  154  as 3433, and D6 of any write to $8000-$FFFF picks the
//                   single-screen nametable
//   namco3425   95  CHR A15 of R0/R1 drives the nametable RAM's A10 instead
//                   (32 KiB CHR): $2000-$27FF follow R0, $2800-$2FFF R1
//   namco3446   76  R2-R5 are 2 KiB banks at $0000-$1800, R0/R1 unused
//                   (128 KiB)
//   namco3407  206  3407, 3417, 3451 (NES 2.0 submapper 1): 32 KiB of PRG on
//                   CPU A14-A0, R6/R7 wired to nothing
//
// The chip sees CPU A14, A13 and A0 with /ROMSEL, so its two registers sit
// at $8000-$9FFF only: even addresses select R0-R7 (bits 0-2), odd ones load
// the selected register (bits 0-5). R6 and R7 are the 8 KiB PRG banks at
// $8000 and $A000 (4 bits, 128 KiB); $C000-$FFFF holds the last 16 KiB.
// The chip has no IRQ, no save RAM and no mode bits; mirroring is wired
// (header), except on 3453 and 3425. No bus conflicts: the chip keeps the
// ROM off the bus during writes. Power-on state is not documented: every
// register starts at 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

enum class Wiring { Plain, ChrA16FromPpuA12, SingleScreen, NametableFromChr, Chr2k, UnbankedPrg };

class Namco108 : public CartBoard {
public:
    Namco108(const CartImage& image, Wiring wiring) : CartBoard(image, 0), wiring_(wiring) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 || wiring_ != Wiring::NametableFromChr)
            return CartBoard::ppu_read(addr);
        return ciram_[ciram_index(addr)];
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 || wiring_ != Wiring::NametableFromChr)
            CartBoard::ppu_write(addr, value);
        else
            ciram_[ciram_index(addr)] = value;
    }

protected:
    void reset_registers() override
    {
        select_ = 0;
        registers_.fill(0);
        upper_screen_ = false;
        ciram_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (wiring_ == Wiring::SingleScreen)
            upper_screen_ = value & 0x40;
        if ((addr & 0xE000) != 0x8000)
            return;
        if (addr & 1)
            registers_[select_] = value & 0x3F;
        else
            select_ = value & 7;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (wiring_ == Wiring::UnbankedPrg)
            return addr & 0x7FFFu;
        if (addr >= 0xC000)
            return static_cast<uint32_t>(prg_size() - 0x4000) + (addr & 0x3FFF);
        return (registers_[6 + ((addr >> 13) & 1)] & 0x0Fu) * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (wiring_ == Wiring::Chr2k)
            return registers_[2 + (addr >> 11)] * 0x800u + (addr & 0x7FF);
        uint32_t offset;
        if (addr < 0x1000)
            offset = (registers_[addr >> 11] & 0x3Eu) * 0x400u + (addr & 0x7FF);
        else
            offset = registers_[2 + ((addr - 0x1000) >> 10)] * 0x400u + (addr & 0x3FF);
        if (wiring_ == Wiring::NametableFromChr)
            offset &= 0x7FFF;  // CHR A15 goes to the nametables
        if (wiring_ == Wiring::ChrA16FromPpuA12 || wiring_ == Wiring::SingleScreen)
            offset = (offset & 0xFFFF) | (addr & 0x1000 ? 0x10000 : 0);
        return offset;
    }

    NametableLayout nametable_layout() const override
    {
        if (wiring_ == Wiring::SingleScreen)
            return upper_screen_ ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
        return header_layout();
    }

private:
    // 3425: the nametable RAM page of $2000-$27FF is R0 bit 5, of
    // $2800-$2FFF R1 bit 5.
    size_t ciram_index(uint16_t addr) const
    {
        const unsigned page = (registers_[(addr >> 11) & 1] >> 5) & 1;
        return page * 0x400 + (addr & 0x3FF);
    }

    Wiring wiring_;
    uint8_t select_ = 0;
    std::array<uint8_t, 8> registers_{};
    bool upper_screen_ = false;
    std::array<uint8_t, 0x800> ciram_{};
};

template <Wiring wiring> std::unique_ptr<Board> make(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Namco108>(image, wiring);
}

// NES 2.0 submapper 1 of mapper 206 names the unbanked boards.
std::unique_ptr<Board> make_namco108(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Namco108>(image, image.submapper == 1 ? Wiring::UnbankedPrg : Wiring::Plain);
}

const BoardRegistration kNamco108{"namco108", &make_namco108, {206}, {128 * kKiB, 64 * kKiB}};
const BoardRegistration kNamco3407{"namco3407", &make<Wiring::UnbankedPrg>, {}, {32 * kKiB, 64 * kKiB}};
const BoardRegistration kNamco3433{
    "namco3433", &make<Wiring::ChrA16FromPpuA12>, {88}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kNamco3453{"namco3453", &make<Wiring::SingleScreen>, {154}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kNamco3425{
    "namco3425", &make<Wiring::NametableFromChr>, {95}, {128 * kKiB, 32 * kKiB}};
const BoardRegistration kNamco3446{"namco3446", &make<Wiring::Chr2k>, {76}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
