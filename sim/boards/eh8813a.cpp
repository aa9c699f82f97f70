// UNL-EH8813A multicarts (mapper 519): a write anywhere in $8000-$FFFF
// latches both its address and its data.
//
//   address  1... ...L pDPP PPPP  P: the 16 KiB PRG bank; p: 0 NROM-256
//                                 (bank bit 0 ignored), 1 NROM-128; D: the
//                                 DIP read mode; L: lock
//   data     MCCC CCCC            C: the 8 KiB CHR bank (two inner bits,
//                                 five outer); M: mirroring (0 vertical)
//
// Once a write has set L, later writes change only the two inner CHR bits
// until the board powers off. In the DIP read mode, reads of $8000-$FFFF
// see the address ANDed with $FFF0 and ORed with the DIP setting, 0 here.
// Up to 1 MiB of PRG and of CHR. Everything powers on as 0 (the
// documentation does not say); no bus conflicts are documented.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Eh8813a : public CartBoard {
public:
    explicit Eh8813a(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { addr_ = data_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr_ & 0x100) {
            data_ = static_cast<uint8_t>((data_ & ~3) | (value & 3));
            return;
        }
        addr_ = addr & 0x1FF;
        data_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr_ & 0x40)
            addr = static_cast<uint16_t>(addr & 0xFFF0);  // | the DIP setting, 0
        uint32_t bank = addr_ & 0x3F;
        if (!(addr_ & 0x80))
            bank = (bank & ~1u) | ((addr >> 14) & 1);
        return bank * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (data_ & 0x7Fu) * 0x2000 + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        return (data_ & 0x80) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t addr_ = 0;
    uint8_t data_ = 0;
};

std::unique_ptr<Board> make_eh8813a(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Eh8813a>(image);
}

const BoardRegistration kEh8813a{"eh8813a", &make_eh8813a, {519}, {1024 * kKiB, 1024 * kKiB}};

}  // namespace

}  // namespace sim
