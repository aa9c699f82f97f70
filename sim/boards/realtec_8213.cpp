// Realtec 8213 and similar MMC3 multicarts (mapper 52): an MMC3 (see
// mmc3_registers.h) inside an outer bank register written at $6000-$7FFF,
// which takes writes only while the MMC3's $A001 enables and unprotects its
// RAM interface (the register overlaps any RAM; the board has none):
//   bits 0-1  PRG A17-A18; bit 2 PRG and CHR A19
//   bit 3     1: PRG A17 from bit 0 (128 KiB inner banks), 0: from the MMC3
//   bits 4-5  CHR A17-A18
//   bit 6     1: CHR A17 from bit 4 (128 KiB inner banks), 0: from the MMC3
//   bit 7     locks the register until reset
// The register is 0 at reset. Up to 1 MiB of PRG and of CHR.
#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Realtec8213 : public CartBoard {
public:
    explicit Realtec8213(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        outer_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x6000 && mmc3_.ram_writable() && !(outer_ & 0x80))
            outer_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t window = (outer_ & 0x08) ? 0x20000 : 0x40000;
        uint32_t outer = (outer_ & 0x02u) << 17 | (outer_ & 0x04u) << 17;
        if (outer_ & 0x08)
            outer |= (outer_ & 0x01u) << 17;
        return outer | (mmc3_.prg_offset(addr, window) % window);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t window = (outer_ & 0x40) ? 0x20000 : 0x40000;
        uint32_t outer = (outer_ & 0x20u) << 13 | (outer_ & 0x04u) << 17;
        if (outer_ & 0x40)
            outer |= (outer_ & 0x10u) << 13;
        return outer | (mmc3_.chr_offset(addr) % window);
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    uint8_t outer_ = 0;
};

std::unique_ptr<Board> make_realtec_8213(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Realtec8213>(image);
}

const BoardRegistration kRealtec8213{"realtec-8213", &make_realtec_8213, {52}, {1024 * kKiB, 1024 * kKiB}};

}  // namespace

}  // namespace sim
