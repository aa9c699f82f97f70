// Kasheng SFC-02B/-03/-004 (mapper 115): an MMC3 clone with an NROM
// override and an outer CHR bank, its registers at $6000-$7FFF (mask
// $E003) apart from the MMC3's WRAM interface:
//   $6000  bit 7: NROM mode, PRG A17-A14 from bits 3-0 (bit 5 set: CPU A14
//          for A14, a 32 KiB bank), else the MMC3's; bit 6: PRG A18 in both
//   $6001  bit 0: CHR A18 (the MMC3 reaches 256 KiB)
//   $6002  read: the solder pad (0 here) on D2-D0, the rest open bus
//   $8000-$FFFF  the MMC3 (mmc3_registers.h)
// No save RAM. Power-on: both registers 0, the MMC3 as on TxROM.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Kasing : public Mmc3Board<CartBoard> {
public:
    explicit Kasing(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        mode_ = 0;
        chr_outer_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE003) == 0x6000)
            mode_ = value;
        else if ((addr & 0xE003) == 0x6001)
            chr_outer_ = value & 0x01;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE003) == 0x6002)
            return static_cast<uint8_t>(open_bus(addr) & 0xF8);
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t a18 = (mode_ & 0x40) ? 0x40000u : 0;
        if (!(mode_ & 0x80))
            return a18 | (Mmc3Board::prg_offset(addr) & 0x3FFFF);
        uint32_t bank = mode_ & 0x0F;
        if (mode_ & 0x20)
            bank = (bank & ~1u) | ((addr >> 14) & 1u);
        return a18 | (bank * 0x4000u + (addr & 0x3FFF));
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_outer_ * 0x40000u + (Mmc3Board::chr_offset(addr) & 0x3FFFF);
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    uint8_t mode_ = 0;
    uint8_t chr_outer_ = 0;
};

std::unique_ptr<Board> make_kasing(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Kasing>(image);
}

const BoardRegistration kKasing{"kasing", &make_kasing, {115}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
