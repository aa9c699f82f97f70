// NTDEC 2722 (mapper 40): the Super Mario Bros. 2 conversions. 64 KiB of PRG
// in 8 KiB banks: bank 6 at $6000, 4 at $8000, 5 at $A000, the register's
// bank at $C000 and 7 at $E000. The register answers at $E000-$FFFF (three
// bits); $8000 and $A000 stop and start the IRQ counter (not modelled).
// CHR is one 8 KiB ROM. Mirroring is soldered; the register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Ntdec2722 : public CartBoard {
public:
    explicit Ntdec2722(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { bank_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xE000)
            bank_ = value & 0x07;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(6 * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        static const uint32_t fixed[4] = {4, 5, 0, 7};
        const unsigned window = (addr >> 13) & 3;  // $8000: 0 ... $E000: 3
        return (window == 2 ? bank_ : fixed[window]) * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_ntdec_2722(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Ntdec2722>(image);
}

const BoardRegistration kNtdec2722{"ntdec-2722", &make_ntdec_2722, {40}, {64 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
