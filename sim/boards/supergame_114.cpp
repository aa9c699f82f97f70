// SuperGame/Hosenkan's MMC3 clone board (mapper 114: Aladdin, The Lion King,
// Pocohontos, Super Donkey Kong; submapper 1: Boogerman). The MMC3's
// register addresses and bank-select indices are scrambled, each submapper
// its own way; two registers at $6000-$7FFF (mask $E001), apart from the
// MMC3's WRAM interface:
//   $6000  bit 7: NROM override, PRG A17-A14 from bits 3-0 at both
//          $8000 and $C000 (bit 5 set: CPU A14 for A14, one 32 KiB bank),
//          else the MMC3's banks
//   $6001  bit 0: CHR A18, the outer 256 KiB of CHR
//   $8000-$FFFF  the MMC3 (mmc3_registers.h), reached through the tables
//          below; bits 6-7 of a bank select pass unchanged
// No save RAM. Power-on: both registers 0, the MMC3 as on TxROM.
#include <array>

#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

struct Scrambling {
    // The MMC3 register meant by a write to $8000, $8001, $A000, ... $E001,
    // in that order.
    std::array<uint16_t, 8> address;
    // The MMC3 bank register meant by the index written.
    std::array<uint8_t, 8> index;
};

const Scrambling kSubmapper0{{0xA001, 0xA000, 0x8000, 0xC000, 0x8001, 0xC001, 0xE000, 0xE001},
                             {0, 3, 1, 5, 6, 7, 2, 4}};
const Scrambling kSubmapper1{{0xA001, 0x8001, 0x8000, 0xC001, 0xA000, 0xC000, 0xE000, 0xE001},
                             {0, 2, 5, 3, 6, 1, 7, 4}};

class SuperGame114 : public Mmc3Board<CartBoard> {
public:
    SuperGame114(const CartImage& image, const Scrambling& scrambling)
        : Mmc3Board(image, 0), scrambling_(scrambling)
    {
    }

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        mode_ = 0;
        chr_outer_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned slot = ((addr >> 12) & 0x06) | (addr & 1);
        const uint16_t meant = scrambling_.address[slot];
        if (meant == 0x8000)
            value = static_cast<uint8_t>((value & 0xC0) | scrambling_.index[value & 0x07]);
        Mmc3Board::write_register(meant, value);
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE001) == 0x6000)
            mode_ = value;
        else if ((addr & 0xE001) == 0x6001)
            chr_outer_ = value & 0x01;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (!(mode_ & 0x80))
            return Mmc3Board::prg_offset(addr);
        uint32_t bank = mode_ & 0x0F;
        if (mode_ & 0x20)
            bank = (bank & ~1u) | ((addr >> 14) & 1u);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_outer_ * 0x40000u + (Mmc3Board::chr_offset(addr) & 0x3FFFF);
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    const Scrambling& scrambling_;
    uint8_t mode_ = 0;
    uint8_t chr_outer_ = 0;
};

std::unique_ptr<Board> make_supergame114(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<SuperGame114>(image, image.submapper == 1 ? kSubmapper1 : kSubmapper0);
}

std::unique_ptr<Board> make_supergame114_boogerman(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<SuperGame114>(image, kSubmapper1);
}

const BoardRegistration kSuperGame114{"supergame-114", &make_supergame114, {114}, {2048 * kKiB, 512 * kKiB}};
const BoardRegistration kSuperGame114Boogerman{
    "supergame-114-boogerman", &make_supergame114_boogerman, {}, {2048 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
