// Two large multicart boards:
//
//   mapper 225  ET-4310 / K-1010 (52 Games, 58-in-1, 64-in-1): an address
//               latch at $8000-$FFFF, A~.HMO PPPP PPCC CCCC. H is bit 6 of
//               both bank numbers: PPPPPP (and H) the PRG bank, 32 KiB at
//               $8000 (its low bit ignored) or, with O set, 16 KiB at $8000
//               and again at $C000; CCCCCC (and H) the 8 KiB CHR bank
//               (1 MiB); M mirroring (0 vertical, 1 horizontal). Four 4-bit
//               RAM cells at $5800-$5803, repeated to $5FFF, readable on
//               D3-D0 (open bus above).
//   mapper 226  76-in-1, Super 42-in-1: registers at $8000-$FFFF told
//               apart by A0. Even: PMOP PPPP, bits 0-4 and 7 the low six bits
//               of the 16 KiB PRG bank, O the mode (0: 32 KiB, the bank's
//               low bit ignored; 1: 16 KiB twice), M mirroring (0
//               horizontal, 1 vertical). Odd: bit 0 the bank's bit 6 (2 MiB).
//               CHR is 8 KiB of RAM.
//
// Both decode the address only or keep the ROM off the bus: no bus
// conflicts. No save RAM. Registers power on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

uint32_t nrom_offset(uint32_t bank16, bool nrom128, uint16_t addr)
{
    if (!nrom128)
        bank16 = (bank16 & ~1u) | ((addr >> 14) & 1u);
    return bank16 * 0x4000u + (addr & 0x3FFF);
}

class Multicart225 : public CartBoard {
public:
    explicit Multicart225(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr & 0x7FFF; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x5800 && addr < 0x6000)
            cells_[addr & 3] = value & 0x0F;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x5800 || addr >= 0x6000)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xF0) | cells_[addr & 3]);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = ((latch_ >> 6) & 0x3Fu) | ((latch_ >> 8) & 0x40u);
        return nrom_offset(bank, latch_ & 0x1000, addr);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (latch_ & 0x3Fu) | ((latch_ >> 8) & 0x40u);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x2000) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t latch_ = 0;
    std::array<uint8_t, 4> cells_{};
};

class Multicart226 : public CartBoard {
public:
    explicit Multicart226(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { regs_ = {0, 0}; }
    void write_register(uint16_t addr, uint8_t value) override { regs_[addr & 1] = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = (regs_[0] & 0x1Fu) | ((regs_[0] >> 2) & 0x20u) | ((regs_[1] & 0x01u) << 6);
        return nrom_offset(bank, regs_[0] & 0x20, addr);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (regs_[0] & 0x40) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    std::array<uint8_t, 2> regs_{};
};

std::unique_ptr<Board> make_multicart225(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Multicart225>(image);
}

std::unique_ptr<Board> make_multicart226(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Multicart226>(image);
}

const BoardRegistration kMulticart225{"bmc-225", &make_multicart225, {225}, {2048 * kKiB, 1024 * kKiB}};
const BoardRegistration kMulticart226{"bmc-226", &make_multicart226, {226}, {2048 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
