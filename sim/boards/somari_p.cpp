// Gouder's SOMARI-P board (mapper 116: Somari, Kart Fighter, Garou Densetsu
// Special, A.V. Girl Fighting on the Huang-1 chip; A.V. Kyuukyoku Mahjong II
// on the Huang-2). The chip carries three mappers with registers of their
// own, and a supervisor register picks which one drives the banks:
//
//   $4100 (mask $E100)  bits 0-1 mode: 0 VRC2, 1 MMC3, 2 and 3 MMC1;
//                       bit 2 CHR A18 (an outer 256 KiB CHR bank)
//   VRC2 (the VRC2b wiring, A0 and A1): $8000 and $A000 8 KiB PRG banks
//       (5 bits), the last two fixed; $9000 bit 0 mirroring (1 horizontal);
//       $B000-$E003 eight 1 KiB CHR banks in nibble pairs, all $FF at
//       power-on. The chip decodes A15-A12 and A1-A0: mirrors answer.
//   MMC3: as on the MMC3 (mmc3_registers.h).
//   MMC1: as on the MMC1, five serial writes per register; switching to
//       MMC1 mode empties its shift register. The Huang-2 takes the PRG
//       register's bank number one bit to the left (so halves it).
//
// The mode switch changes everything at once, fixed banks included, since
// each mapper keeps its own registers. 256 KiB of PRG (what the VRC2's and
// the MMC1's bank numbers reach) and 512 KiB of CHR; CHR ROM only, no save
// RAM. IRQs are not modelled. The supervisor powers on as 0 (VRC2 mode).
// `somari-p` takes the Huang-2 for submapper 2; `somari-p-huang2` by name.
#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

#include <array>

namespace sim {

namespace {

struct Vrc2b {
    std::array<uint8_t, 2> prg{};
    std::array<uint16_t, 8> chr{};
    uint8_t mirroring = 0;

    void power_on()
    {
        prg = {0, 0};
        chr.fill(0xFF);
        mirroring = 0;
    }

    void write(uint16_t addr, uint8_t value)
    {
        const unsigned number = addr & 0x03;  // A0 register bit 0, A1 bit 1
        switch (addr >> 12) {
        case 0x8:
            prg[0] = value & 0x1F;
            break;
        case 0x9:
            mirroring = value & 0x01;
            break;
        case 0xA:
            prg[1] = value & 0x1F;
            break;
        case 0xB:
        case 0xC:
        case 0xD:
        case 0xE: {
            uint16_t& bank = chr[((addr >> 12) - 0xB) * 2 + (number >> 1)];
            if (number & 1)
                bank = static_cast<uint16_t>((bank & 0x0F) | (value & 0x0F) << 4);
            else
                bank = static_cast<uint16_t>((bank & 0xF0) | (value & 0x0F));
            break;
        }
        default:
            break;
        }
    }

    uint32_t prg_bank(uint16_t addr, uint32_t banks) const
    {
        switch (addr & 0xE000) {
        case 0x8000:
            return prg[0];
        case 0xA000:
            return prg[1];
        case 0xC000:
            return banks - 2;
        default:
            return banks - 1;
        }
    }
};

struct Mmc1 {
    uint8_t shift = 0;
    int count = 0;
    uint8_t control = 0x0C;
    uint8_t chr0 = 0, chr1 = 0, prg = 0;

    void power_on()
    {
        empty();
        control = 0x0C;
        chr0 = chr1 = prg = 0;
    }

    void empty()
    {
        shift = 0;
        count = 0;
    }

    void write(uint16_t addr, uint8_t value)
    {
        if (value & 0x80) {
            empty();
            control |= 0x0C;
            return;
        }
        shift = static_cast<uint8_t>(shift | (value & 1) << count);
        if (++count < 5)
            return;
        switch ((addr >> 13) & 3) {
        case 0:
            control = shift;
            break;
        case 1:
            chr0 = shift;
            break;
        case 2:
            chr1 = shift;
            break;
        default:
            prg = shift;
            break;
        }
        empty();
    }

    // 16 KiB bank.
    uint32_t prg_bank(uint16_t addr, bool huang2) const
    {
        const uint32_t bank = (huang2 ? prg >> 1 : prg) & 0x0F;
        const bool upper = addr >= 0xC000;
        switch ((control >> 2) & 3) {
        case 2:
            return upper ? bank : 0;
        case 3:
            return upper ? 0x0F : bank;
        default:
            return (bank & 0x0E) | (upper ? 1 : 0);
        }
    }

    // 4 KiB bank.
    uint32_t chr_bank(uint16_t addr) const
    {
        if (control & 0x10)
            return addr < 0x1000 ? chr0 : chr1;
        return (chr0 & 0x1E) | (addr >> 12);
    }

    NametableLayout layout() const
    {
        static const NametableLayout layouts[] = {NametableLayout::SingleLower, NametableLayout::SingleUpper,
                                                  NametableLayout::Vertical, NametableLayout::Horizontal};
        return layouts[control & 3];
    }
};

class SomariP : public CartBoard {
public:
    SomariP(const CartImage& image, bool huang2) : CartBoard(image, 0), huang2_(huang2) {}

protected:
    void reset_registers() override
    {
        supervisor_ = 0;
        vrc2_.power_on();
        mmc3_.power_on();
        mmc1_.power_on();
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) != 0x4100)
            return;
        const bool to_mmc1 = (value & 0x02) && mode() != 2;
        supervisor_ = value & 0x07;
        if (to_mmc1)
            mmc1_.empty();
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (mode()) {
        case 0:
            vrc2_.write(addr, value);
            break;
        case 1:
            mmc3_.write(addr, value);
            break;
        default:
            mmc1_.write(addr, value);
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        switch (mode()) {
        case 0:
            return vrc2_.prg_bank(addr, static_cast<uint32_t>(prg_size() / 0x2000)) * 0x2000u + (addr & 0x1FFF);
        case 1:
            return mmc3_.prg_offset(addr, prg_size());
        default:
            return mmc1_.prg_bank(addr, huang2_) * 0x4000u + (addr & 0x3FFF);
        }
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        uint32_t offset = 0;
        switch (mode()) {
        case 0:
            offset = vrc2_.chr[addr >> 10] * 0x400u + (addr & 0x3FF);
            break;
        case 1:
            offset = mmc3_.chr_offset(addr) & 0x3FFFF;
            break;
        default:
            offset = mmc1_.chr_bank(addr) * 0x1000u + (addr & 0x0FFF);
            break;
        }
        return ((supervisor_ >> 2) & 1) * 0x40000u + (offset & 0x3FFFF);
    }

    NametableLayout nametable_layout() const override
    {
        switch (mode()) {
        case 0:
            return vrc2_.mirroring ? NametableLayout::Horizontal : NametableLayout::Vertical;
        case 1:
            return mmc3_.layout(header_layout());
        default:
            return mmc1_.layout();
        }
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    unsigned mode() const { return (supervisor_ & 0x02) ? 2 : supervisor_ & 0x01; }

    bool huang2_;
    uint8_t supervisor_ = 0;
    Vrc2b vrc2_;
    Mmc3Registers mmc3_;
    Mmc1 mmc1_;
};

std::unique_ptr<Board> make_somari_p(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<SomariP>(image, image.submapper == 2);
}

std::unique_ptr<Board> make_somari_p_huang2(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<SomariP>(image, true);
}

const BoardRegistration kSomariP{"somari-p", &make_somari_p, {116}, {256 * kKiB, 512 * kKiB}};
const BoardRegistration kSomariPHuang2{"somari-p-huang2", &make_somari_p_huang2, {}, {256 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
