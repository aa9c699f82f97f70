// Family Noraebang karaoke cartridges (mapper 515). One register at $8000
// (mask $E00F): bit 7 picks the ROM (0 the expansion cartridge's, 1 the
// main cartridge's own), bits 0-6 the 16 KiB bank at $8000-$BFFF;
// $C000-$FFFF always shows the last 16 KiB of the main ROM. Images hold the
// expansion ROM first and the main 1 MiB last; a board without an
// expansion cartridge leaves $8000-$BFFF open while bit 7 is clear. No bus
// conflicts, as documented. The YM2413 clone at $6000-$6001 and the
// microphone's ADC are not modelled; the register powers on as 0 here (the
// documentation does not say).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint32_t kMainBytes = 1024 * 1024;

class Noraebang : public CartBoard {
public:
    explicit Noraebang(const CartImage& image)
        : CartBoard(image, 0), expansion_(image.prg.size() > kMainBytes ? image.prg.size() - kMainBytes : 0),
          main_(image.prg.size() - expansion_)
    {
    }

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && addr < 0xC000 && !(bank_ & 0x80) && expansion_ == 0)
            return open_bus(addr);
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override { bank_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE00F) == 0x8000)
            bank_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xC000)
            return expansion_ + main_ - 0x4000 + (addr & 0x3FFF);
        const uint32_t at = (bank_ & 0x7F) * 0x4000u + (addr & 0x3FFF);
        if (bank_ & 0x80)
            return expansion_ + at % main_;
        return expansion_ ? at % expansion_ : 0;  // no expansion: cpu_read answers open bus
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint32_t expansion_;
    uint32_t main_;
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_noraebang(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Noraebang>(image);
}

// The main ROM's 1 MiB and an expansion ROM that the seven bank bits reach.
const BoardRegistration kNoraebang{"noraebang", &make_noraebang, {515}, {3072 * kKiB, 0}};

}  // namespace

}  // namespace sim
