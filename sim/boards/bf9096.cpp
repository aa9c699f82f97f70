// Camerica/Codemasters BF9096 (mapper 232): the Quattro multicarts. Mapper
// 71's UNROM-like banking inside 64 KiB blocks:
//
//   $8000-$BFFF  bits 3-4: the 64 KiB block (PRG A16-A17, 256 KiB)
//   $C000-$FFFF  bits 0-1: the 16 KiB page of the block at $8000-$BFFF
//
// $C000-$FFFF shows page 3 of the block. CHR is 8 KiB of RAM, mirroring is
// soldered, there is no save RAM. Like the mapper 71 chips it keeps the ROM
// off the bus during writes: no bus conflicts. Registers power on as 0.
//
// The Aladdin Deck Enhancer's cartridges (`bf9096-aladdin`, and NES 2.0
// submapper 1) swap the two block bits: bit 3 is PRG A17, bit 4 PRG A16.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bf9096 : public CartBoard {
public:
    Bf9096(const CartImage& image, bool aladdin) : CartBoard(image, 0), aladdin_(aladdin) {}

protected:
    void reset_registers() override
    {
        block_ = 0;
        page_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0xC000 && aladdin_)
            block_ = static_cast<uint8_t>((value >> 4 & 0x01) | (value >> 2 & 0x02));
        else if (addr < 0xC000)
            block_ = (value >> 3) & 0x03;
        else
            page_ = value & 0x03;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t page = addr < 0xC000 ? page_ : 3u;
        return block_ * 0x10000u + page * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    const bool aladdin_;
    uint8_t block_ = 0;
    uint8_t page_ = 0;
};

std::unique_ptr<Board> make_bf9096(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bf9096>(image, image.submapper == 1);
}

std::unique_ptr<Board> make_bf9096_aladdin(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bf9096>(image, true);
}

const BoardRegistration kBf9096{"bf9096", &make_bf9096, {232}, {256 * kKiB, 8 * kKiB}};
const BoardRegistration kBf9096Aladdin{"bf9096-aladdin", &make_bf9096_aladdin, {}, {256 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
