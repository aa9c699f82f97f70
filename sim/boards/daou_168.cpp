// Two small boards:
//
//   mapper 156  Daou Infosys DIS23C01 (Metal Force, Buzz and Waldog ...):
//               registers at exact addresses (the one description, drawn
//               from an emulator, has them fully decoded): $C000-$C003 and
//               $C008-$C00B the low bytes of eight 1 KiB CHR banks for PPU
//               $0000-$0FFF and $1000-$1FFF, $C004-$C007 and $C00C-$C00F
//               their high bytes; $C010 the 16 KiB PRG bank at $8000, the
//               last bank fixed at $C000; $C014 bit 0 the mirroring (1
//               horizontal, 0 vertical), one-screen until it is written.
//               8 KiB of PRG RAM at $6000-$7FFF, always on.
//   mapper 168  RacerMate Challenge 2: a register at $8000-$BFFF, PPxx CCCC:
//               PP the 16 KiB PRG bank at $8000 (the last fixed at $C000),
//               CCCC the 4 KiB CHR RAM bank at PPU $1000 (64 KiB of CHR RAM,
//               the first 4 KiB fixed at $0000). Its battery keeps CHR RAM,
//               whose protection, the IRQ counter and the jumpers are not
//               modelled. Mirroring vertical.
//
// No bus conflicts. Registers power on as 0.
#include <array>
#include <vector>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Daou : public CartBoard {
public:
    explicit Daou(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        low_.fill(0);
        high_.fill(0);
        prg_ = 0;
        mirroring_ = -1;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xC000 && addr <= 0xC00F) {
            const unsigned reg = addr & 0x0F;
            const unsigned window = (reg & 0x03) | ((reg & 0x08) >> 1);
            ((reg & 0x04) ? high_ : low_)[window] = value;
        } else if (addr == 0xC010) {
            prg_ = value;
        } else if (addr == 0xC014) {
            mirroring_ = value & 1;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = addr < 0xC000 ? prg_ : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned window = (addr >> 10) & 7;
        return (static_cast<uint32_t>(high_[window]) << 8 | low_[window]) * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        if (mirroring_ < 0)
            return NametableLayout::SingleLower;
        return mirroring_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    std::array<uint8_t, 8> low_{};
    std::array<uint8_t, 8> high_{};
    uint8_t prg_ = 0;
    int mirroring_ = -1;
};

class RacerMate : public CartBoard {
public:
    explicit RacerMate(const CartImage& image) : CartBoard(image, 0), chr_ram_(0x10000, 0) {}

protected:
    void reset_registers() override { reg_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0xC000)
            reg_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = addr < 0xC000 ? reg_ >> 6 : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (addr & 0x1000) ? reg_ & 0x0Fu : 0;
        return bank * 0x1000u + (addr & 0x0FFF);
    }

    uint8_t chr_fetch(uint32_t offset) override { return chr_ram_[offset % chr_ram_.size()]; }
    void chr_store(uint32_t offset, uint8_t value) override { chr_ram_[offset % chr_ram_.size()] = value; }
    NametableLayout nametable_layout() const override { return NametableLayout::Vertical; }

private:
    std::vector<uint8_t> chr_ram_;
    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_daou(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Daou>(image);
}

std::unique_ptr<Board> make_racermate(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<RacerMate>(image);
}

const BoardRegistration kDaou{"daou-dis23c01", &make_daou, {156}, {4096 * kKiB, 8192 * kKiB}};
const BoardRegistration kRacerMate{"racermate", &make_racermate, {168}, {64 * kKiB, 0 * kKiB}};

}  // namespace

}  // namespace sim
