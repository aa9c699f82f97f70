// The "5/20-in-1 1993 Copyright" multicart (mapper 334): an MMC3 clone for
// CHR and mirroring, and a 32 KiB PRG bank register at $6000 (bits 1-2;
// mask $E003 as the documentation guesses it) reached through the MMC3's
// RAM interface: it takes writes only while $A001 reads $80. $6001's
// meaning is unknown (ignored here); $6002 reads the jumper in bit 0 (0,
// the 20-in-1 menu) over open bus. Up to 128 KiB of PRG and 256 KiB of CHR;
// no RAM. Everything powers on as 0, the MMC3 as on TxROM.
#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Mmc3334 : public CartBoard {
public:
    explicit Mmc3334(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        bank_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE003) == 0x6000 && mmc3_.ram_writable())
            bank_ = (value >> 1) & 3;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE003) == 0x6002)
            return static_cast<uint8_t>(open_bus(addr) & 0xFE);
        return std::nullopt;
    }

    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }

    uint32_t prg_offset(uint16_t addr) const override { return bank_ * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return mmc3_.chr_offset(addr); }
    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    uint32_t bank_ = 0;
};

std::unique_ptr<Board> make_mmc3_334(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc3334>(image);
}

const BoardRegistration kMmc3334{"mmc3-334", &make_mmc3_334, {334}, {128 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
