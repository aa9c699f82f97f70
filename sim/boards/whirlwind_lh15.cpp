// Whirlwind Manu's LH15 (mapper 120: Tobidase Daisakusen), a cartridge
// conversion of a disk game: 96 KiB of PRG.
//   $6000-$7FFF  8 KiB PRG ROM bank 0-7, from bits 0-2 of a write to $41FF
//                (mask $E100)
//   $8000-$FFFF  the third 32 KiB of PRG (image offset $10000), fixed
// 8 KiB of CHR RAM; mirroring soldered (vertical). No save RAM; the
// register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr size_t kPrgBytes = 96 * 1024;

class WhirlwindLh15 : public CartBoard {
public:
    explicit WhirlwindLh15(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { bank_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) == 0x4100)
            bank_ = value & 0x07;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(bank_ * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override { return 0x10000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFFu; }

private:
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_whirlwind_lh15(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<WhirlwindLh15>(image);
}

const BoardRegistration kWhirlwindLh15{"whirlwind-lh15", &make_whirlwind_lh15, {120}, {kPrgBytes, 0}};

}  // namespace

}  // namespace sim
