// Tengen RAMBO-1 (mapper 64, board 800032; mapper 158 with TLSROM-like
// nametables). An MMC3-like chip, registers on A15-A13 and A0:
//   $8000 even  bank select: bits 0-3 register (R0-R9, RF), bit 5 K (full
//               1 KiB CHR mode), bit 6 PRG mode, bit 7 CHR A12 inversion
//   $8001 odd   bank data (8 bits)
//   $A000 even  mirroring, bit 0 (0 vertical, 1 horizontal); not on 158
//   $C000-$FFFF IRQ latch, mode, acknowledge, enable: accepted, ignored
// PRG, 8 KiB banks: mode 0 R6, R7, RF at $8000, $A000, $C000; mode 1 RF, R7,
// R6; the last bank at $E000. CHR (not inverted): R0 and R1 2 KiB banks at
// $0000/$0800 (bit 0 ignored) or, with K, 1 KiB banks R0, R8, R1, R9; R2-R5
// 1 KiB banks at $1000-$1C00; inversion swaps the halves. On mapper 158
// (`rambo1-tlsrom`) bit 7 of the CHR bank covering $0000-$0FFF picks each
// nametable slot's page, as on TxSROM. No PRG RAM, no bus conflicts; the
// power-on state is unspecified, so everything starts at 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Rambo1 : public CartBoard {
public:
    Rambo1(const CartImage& image, bool chr_picks_nametables)
        : CartBoard(image, 0), chr_picks_nametables_(chr_picks_nametables)
    {
    }

    void power_on() override
    {
        CartBoard::power_on();
        std::fill(std::begin(ciram_), std::end(ciram_), 0);
    }

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 || !chr_picks_nametables_)
            return CartBoard::ppu_read(addr);
        return ciram_[ciram_offset(addr)];
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 || !chr_picks_nametables_)
            CartBoard::ppu_write(addr, value);
        else
            ciram_[ciram_offset(addr)] = value;
    }

protected:
    void reset_registers() override
    {
        select_ = 0;
        std::fill(std::begin(regs_), std::end(regs_), 0);
        horizontal_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xE001) {
        case 0x8000:
            select_ = value;
            break;
        case 0x8001:
            regs_[select_ & 0x0F] = value;
            break;
        case 0xA000:
            horizontal_ = value & 1;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const bool mode1 = select_ & 0x40;
        uint32_t bank = static_cast<uint32_t>(prg_size() / 0x2000 - 1);
        switch (addr & 0xE000) {
        case 0x8000:
            bank = mode1 ? regs_[0xF] : regs_[6];
            break;
        case 0xA000:
            bank = regs_[7];
            break;
        case 0xC000:
            bank = mode1 ? regs_[6] : regs_[0xF];
            break;
        default:
            break;
        }
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint16_t a = (select_ & 0x80) ? (addr ^ 0x1000) : addr;
        const unsigned slot = (a >> 10) & 7;
        uint32_t bank = 0;
        if (slot >= 4)
            bank = regs_[slot - 2];
        else if (select_ & 0x20)
            bank = regs_[(slot & 1) ? 8 + (slot >> 1) : slot >> 1];
        else
            bank = (regs_[slot >> 1] & 0xFEu) | (slot & 1);
        return bank * 0x400u + (a & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    size_t ciram_offset(uint16_t addr) const
    {
        const uint32_t page = (chr_offset(addr & 0x0FFF) >> 17) & 1;
        return page * 0x400 + (addr & 0x3FF);
    }

    const bool chr_picks_nametables_;
    uint8_t select_ = 0;
    uint8_t regs_[16] = {};
    bool horizontal_ = false;
    uint8_t ciram_[0x800] = {};
};

std::unique_ptr<Board> make_rambo1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Rambo1>(image, false);
}

std::unique_ptr<Board> make_rambo1_tlsrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Rambo1>(image, true);
}

const BoardRegistration kRambo1{"rambo1", &make_rambo1, {64}, {2048 * kKiB, 256 * kKiB}};
const BoardRegistration kRambo1Tlsrom{"rambo1-tlsrom", &make_rambo1_tlsrom, {158}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
