// The 09-034A ROM conversions of FDS games (mapper 304: Super Mario Bros. 2,
// Volleyball, Zanac). $8000-$FFFF is fixed to the first 32 KiB; $6000-$7FFF
// shows 8 KiB bank 4 or 5 by $4027 bit 0 (its mask is not known: the model
// answers at $4027 only). 40 or 48 KiB of PRG: a 40 KiB ROM shows bank 0
// for 5, as the bank wraps. CHR is 8 KiB, ROM or RAM, not banked. Reads of
// $4042-$4055 answer $FF (the games hang on open bus there). The IRQ at
// $4068 is not modelled (the board seems to have none that works). The
// bank starts at 4.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Smb2j304 : public CartBoard {
public:
    explicit Smb2j304(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { bank_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr == 0x4027)
            bank_ = value & 1;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr >= 0x4042 && addr <= 0x4055)
            return uint8_t{0xFF};
        if (addr >= 0x6000)
            return prg_fetch((4u + bank_) * 0x2000 + (addr & 0x1FFF));
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t bank_ = 0;
};

std::unique_ptr<Board> make_smb2j_304(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Smb2j304>(image);
}

const BoardRegistration kSmb2j304{"smb2j-304", &make_smb2j_304, {304}, {48 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
