// The two unrelated boards of mapper 34: BNROM (and Irem's I-IM) and AVE's
// NINA-001/NINA-002. Without a submapper, images with more than 8 KiB of CHR
// are NINA-001, the rest BNROM; each can also be chosen by name.
//
// BNROM: a latch written anywhere in $8000-$FFFF selects the 32 KiB PRG
// bank; CHR is 8 KiB, unbanked. The original board holds 128 KiB (two bits);
// the oversize definition takes all eight, for 8 MiB. Bus conflicts: the
// latch gets the value ANDed with the ROM byte. No save RAM.
//
// NINA-001: registers at $7FFD (32 KiB PRG bank), $7FFE (4 KiB CHR bank at
// PPU $0000) and $7FFF (at $1000), decoded on every address line, on top of
// 8 KiB of RAM at $6000-$7FFF: a write reaches both. 64 KiB of PRG and CHR
// on the board; the oversize definition (eight bits each) reaches 8 MiB and
// 1 MiB. No bus conflicts; mirroring soldered.
//
// Both power on with 0 in their registers (the documentation leaves it
// undefined).
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Bnrom : public DiscreteLatchBoard {
public:
    explicit Bnrom(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return latch() * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

class Nina001 : public CartBoard {
public:
    explicit Nina001(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { prg_ = chr_low_ = chr_high_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr == 0x7FFD)
            prg_ = value;
        else if (addr == 0x7FFE)
            chr_low_ = value;
        else if (addr == 0x7FFF)
            chr_high_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override { return prg_ * 0x8000u + (addr & 0x7FFF); }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return (addr & 0x1000 ? chr_high_ : chr_low_) * 0x1000u + (addr & 0x0FFF);
    }

private:
    uint8_t prg_ = 0;
    uint8_t chr_low_ = 0;
    uint8_t chr_high_ = 0;
};

std::unique_ptr<Board> make_bnrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bnrom>(image);
}

std::unique_ptr<Board> make_nina001(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Nina001>(image);
}

std::unique_ptr<Board> make_ines34(const CartImage& image, const BoardOptions& options)
{
    return image.chr.size() > 0x2000 ? make_nina001(image, options) : make_bnrom(image, options);
}

const BoardRegistration kBnrom{"bnrom", &make_bnrom, {}, {8192 * kKiB, 8 * kKiB}};
const BoardRegistration kNina001{"nina001", &make_nina001, {}, {8192 * kKiB, 1024 * kKiB}};
const BoardRegistration kInes34{"ines34", &make_ines34, {34}, {8192 * kKiB, 1024 * kKiB}};

}  // namespace

}  // namespace sim
