// The T4A54A / WX-KB4K / BS-5652 multicarts (mapper 134): an MMC3 clone
// inside outer registers at $6000-$6003 (mask $E003):
//   $6000  bit 3 CHR mode (0 MMC3, 1 CNROM: the 8 KiB bank in $6002);
//          bit 4 PRG A19; bit 5 CHR A19; bit 6 $8000-$FFFF reads the solder
//          pad (modelled as 0) instead of PRG; bit 7 locks the $6xxx
//          registers until reset (but $6002 bits 0-1)
//   $6001  bits 0-1 PRG A17-A18; bit 2 outer PRG size (0: 256 KiB, A17
//          from the MMC3; 1: 128 KiB, A17 from bit 0); bit 3 PRG A14 in
//          NROM mode (0: CPU A14, NROM-256; 1: the MMC3's, NROM-128); bits
//          4-5 CHR A17-A18; bit 6 outer CHR size (0: 256 KiB, CHR A17 from
//          the MMC3 or $6002; 1: 128 KiB, from bit 4); bit 7 PRG mode (0
//          MMC3, 1 NROM: the MMC3 sees CPU A13 and A14 low, on reads and
//          writes alike, so R6 covers $8000-$FFFF with CPU A13 as PRG A13)
//   $6002  the CNROM-mode CHR bank
//   $8000-$FFFF  the MMC3 (mmc3_registers.h), its fixed banks those of the
//          256 KiB it addresses
// The page gives the CNROM bank's mask as "$6000.6"; $6001 bit 6 is taken
// here, the outer CHR size beside it (both are 0, 256 KiB, at power-on and
// in every dump). 1 MiB of PRG and of CHR; no save RAM; everything powers
// on as 0. IRQs are not modelled.
#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class T4a54a : public CartBoard {
public:
    explicit T4a54a(const CartImage& image) : CartBoard(image, 0) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && (mode_ & 0x40))
            return 0x00;
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        mode_ = outer_ = cnrom_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0x6000)
            return;
        const bool locked = mode_ & 0x80;
        switch (addr & 0x03) {
        case 0:
            if (!locked)
                mode_ = value;
            break;
        case 1:
            if (!locked)
                outer_ = value;
            break;
        case 2:
            cnrom_ = locked ? static_cast<uint8_t>((cnrom_ & 0xFC) | (value & 0x03)) : value;
            break;
        default:
            break;
        }
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        mmc3_.write(nrom_mode() ? static_cast<uint16_t>(addr & 0x9FFF) : addr, value);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t inner;
        if (nrom_mode()) {
            inner = mmc3_.prg_offset(static_cast<uint16_t>(0x8000 | (addr & 0x1FFF)), kOuter);
            inner = (inner & ~0x2000u) | (addr & 0x2000u);
            if (!(outer_ & 0x08))
                inner = (inner & ~0x4000u) | (addr & 0x4000u);
        } else {
            inner = mmc3_.prg_offset(addr, kOuter);
        }
        const uint32_t a19 = (mode_ >> 4) & 1;
        if (outer_ & 0x04)
            return (inner & 0x1FFFF) | (outer_ & 0x03u) << 17 | a19 << 19;
        return (inner & 0x3FFFF) | ((outer_ >> 1) & 1u) << 18 | a19 << 19;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t inner =
            (mode_ & 0x08) ? cnrom_ * 0x2000u + (addr & 0x1FFF) : mmc3_.chr_offset(addr);
        const uint32_t a19 = (mode_ >> 5) & 1;
        if (outer_ & 0x40)
            return (inner & 0x1FFFF) | ((outer_ >> 4) & 3u) << 17 | a19 << 19;
        return (inner & 0x3FFFF) | ((outer_ >> 5) & 1u) << 18 | a19 << 19;
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }
    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    static constexpr size_t kOuter = 0x40000;

    bool nrom_mode() const { return outer_ & 0x80; }

    Mmc3Registers mmc3_;
    uint8_t mode_ = 0;
    uint8_t outer_ = 0;
    uint8_t cnrom_ = 0;
};

std::unique_ptr<Board> make_t4a54a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<T4a54a>(image);
}

const BoardRegistration kT4a54a{"t4a54a", &make_t4a54a, {134}, {1024 * kKiB, 1024 * kKiB}};

}  // namespace

}  // namespace sim
