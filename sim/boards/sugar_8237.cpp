// Sugar Softec's UNL-8237 boards (mapper 215, submapper 0): an MMC3 clone
// (see mmc3_registers.h) whose register addresses and bank-select values can
// be scrambled, inside outer registers in $5000-$5FFF (decoded on A15-A12
// and A2-A0):
//
//   $5000  MCS. BBBb  M: 1 ignores the MMC3's PRG banks and maps the 16 KiB
//                     bank BBBb (PRG A14-A17) at $8000 and again at $C000;
//                     S: 1 takes PRG A14 from CPU A14 instead (32 KiB);
//                     C: 1 takes PRG A17 and CHR A17 from $5001 bits 4 and
//                     5 instead of from the MMC3 or BBBb (128 KiB outer
//                     banks). Power-up $00.
//   $5001  ..cp CCPP  PP: PRG A18-A19, CC: CHR A18-A19 (256 KiB outer banks);
//                     p, c: PRG and CHR A17 while $5000 bit 6 is set.
//                     Power-up $0F.
//   $5007  .... .MMM  the scrambling mode: which MMC3 register each of
//                     $8000/$8001/$A000/.../$E001 reaches, and how the low
//                     three bits of a bank-select value map. Power-up $00.
//
// Up to 1 MiB of PRG and 1 MiB of CHR. No save RAM. The boards reset $5001
// when M2 stops (a reset); the simulated device never stops M2, and that is
// not modelled.
#include <array>

#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

// The MMC3 register each written address reaches, by scrambling mode, in
// the order $8000, $8001, $A000, $A001, $C000, $C001, $E000, $E001.
constexpr uint16_t kRegisters[8][8] = {
    {0x8000, 0x8001, 0xA000, 0xA001, 0xC000, 0xC001, 0xE000, 0xE001},
    {0xA001, 0xA000, 0x8000, 0xC000, 0x8001, 0xC001, 0xE000, 0xE001},
    {0x8000, 0x8001, 0xA000, 0xA001, 0xC000, 0xC001, 0xE000, 0xE001},
    {0xC001, 0x8000, 0x8001, 0xA000, 0xA001, 0xE001, 0xE000, 0xC000},
    {0xA001, 0x8001, 0x8000, 0xC000, 0xA000, 0xC001, 0xE000, 0xE001},
    {0x8000, 0x8001, 0xA000, 0xA001, 0xC000, 0xC001, 0xE000, 0xE001},
    {0x8000, 0x8001, 0xA000, 0xA001, 0xC000, 0xC001, 0xE000, 0xE001},
    {0x8000, 0x8001, 0xA000, 0xA001, 0xC000, 0xC001, 0xE000, 0xE001},
};

// The bank-select register number that each written value 0-7 stands for.
constexpr uint8_t kSelects[8][8] = {
    {0, 1, 2, 3, 4, 5, 6, 7}, {0, 2, 6, 1, 7, 3, 4, 5}, {0, 5, 4, 1, 7, 2, 6, 3}, {0, 6, 3, 7, 5, 2, 4, 1},
    {0, 2, 5, 3, 6, 1, 7, 4}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7},
};

class Sugar8237 : public CartBoard {
public:
    explicit Sugar8237(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        mode_ = 0x00;
        outer_ = 0x0F;
        scramble_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xF007) {
        case 0x5000:
            mode_ = value;
            break;
        case 0x5001:
            outer_ = value;
            break;
        case 0x5007:
            scramble_ = value & 0x07;
            break;
        default:
            break;
        }
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned index = ((addr >> 12) & 0x06) | (addr & 1);
        const uint16_t target = kRegisters[scramble_][index];
        if (target == 0x8000)
            value = static_cast<uint8_t>((value & 0xF8) | kSelects[scramble_][value & 0x07]);
        mmc3_.write(target, value);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t inner;
        if (mode_ & 0x80) {
            uint32_t bank = mode_ & 0x0F;
            if (mode_ & 0x20)
                bank = (bank & ~1u) | ((addr >> 14) & 1u);
            inner = bank * 0x4000u + (addr & 0x3FFF);
        } else {
            inner = mmc3_.prg_offset(addr, 0x40000) % 0x40000;
        }
        if (mode_ & 0x40)
            inner = (inner & ~0x20000u) | (outer_ & 0x10u) << 13;
        return (outer_ & 0x03u) << 18 | inner;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        uint32_t inner = mmc3_.chr_offset(addr) % 0x40000;
        if (mode_ & 0x40)
            inner = (inner & ~0x20000u) | (outer_ & 0x20u) << 12;
        return (outer_ & 0x0Cu) << 16 | inner;
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    uint8_t mode_ = 0;
    uint8_t outer_ = 0x0F;
    uint8_t scramble_ = 0;
};

std::unique_ptr<Board> make_sugar_8237(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sugar8237>(image);
}

const BoardRegistration kSugar8237{"sugar-8237", &make_sugar_8237, {215}, {1024 * kKiB, 1024 * kKiB}};

}  // namespace

}  // namespace sim
