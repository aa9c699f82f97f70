// Cony/Yoko boards (mapper 83): one ASIC on several circuit boards. Two are
// modelled, the single-game ones: `cony` (83.0, CHR in 1 KiB banks, up to
// 256 KiB) and `cony-2k` (83.1, the NC-24 board, which moves CHR-ROM A10 to
// PPU A10 and so banks 512 KiB in 2 KiB units through registers 0, 1, 6, 7).
// Mapper 83's own board is `cony-2k` when the CHR is larger than 256 KiB,
// else `cony`. The multicart boards (83.2 with 32 KiB NVRAM, 83.3, and the
// A11/A10 wiring of NES 2.0 mapper 264) are not.
//
// Registers at $8000-$FFFF, decoded on A15, A9-A8 and A4-A0:
//   $8000 (& $8300)  PRG base: PRG A21-A14
//   $8100 (& $8300)  mode: bits 0-1 mirroring (V, H, single 0, single 1);
//                    bits 3-4 PRG mode; bit 5 maps 8 KiB of ROM at $6000;
//                    bits 6-7 IRQ (ignored)
//   $8200/$8201      IRQ counter (ignored)
//   $8300-$8303 (& $8310)  8 KiB PRG banks, 5 bits (A17-A13): $8000, $A000,
//                    $C000 and $6000; $E000 is the last bank of the 256 KiB
//                    that the base's A21-A18 pick
//   $8310-$8317 (& $8318)  1 KiB CHR banks, 8 bits
//   $8318            IRQ counter source (ignored)
// PRG modes: 0, UxROM: the base's 16 KiB bank at $8000, the same bank with
// A17-A14 set at $C000; 1, NROM-128: the base's bank at both; 2 and 3: the
// 8 KiB registers, with A21-A18 from the base.
// $5000 (& $F100) reads the solder pad on D1-D0 (0 here); $5100-$5103 are
// four bytes of scratch RAM. There is no save RAM. The power-on state is
// not documented: every register starts at 0 here.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Cony : public CartBoard {
public:
    Cony(const CartImage& image, bool chr_2k) : CartBoard(image, 0), chr_2k_(chr_2k) {}

protected:
    void reset_registers() override
    {
        base_ = 0;
        mode_ = 0;
        prg_.fill(0);
        chr_.fill(0);
        scratch_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0x8300) {
        case 0x8000:
            base_ = value;
            break;
        case 0x8100:
            mode_ = value;
            break;
        case 0x8300:
            if ((addr & 0x0010) == 0)
                prg_[addr & 0x03] = value & 0x1F;
            else if ((addr & 0x0008) == 0)
                chr_[addr & 0x07] = value;
            break;
        default:
            break;
        }
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (scratch(addr))
            scratch_[addr & 0x03] = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (scratch(addr))
            return scratch_[addr & 0x03];
        if ((addr & 0xF100) == 0x5000)
            return static_cast<uint8_t>(open_bus(addr) & 0xFC);
        if (addr >= 0x6000 && (mode_ & 0x20))
            return prg_fetch(outer() + prg_[3] * 0x2000u + (addr & 0x1FFF));
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        switch ((mode_ >> 3) & 0x03) {
        case 0: {
            const uint32_t bank = (addr & 0x4000) ? (base_ | 0x0F) : base_;
            return bank * 0x4000u + (addr & 0x3FFF);
        }
        case 1:
            return base_ * 0x4000u + (addr & 0x3FFF);
        default: {
            const int window = (addr >> 13) & 0x03;
            const uint32_t bank = window == 3 ? 0x1F : prg_[window];
            return outer() + bank * 0x2000u + (addr & 0x1FFF);
        }
        }
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (!chr_2k_)
            return chr_[(addr >> 10) & 0x07] * 0x400u + (addr & 0x3FF);
        // The ASIC sees PPU A12 on its A12 and A11, and PPU A11 on its A10.
        static constexpr std::array<int, 8> kRegister = {0, 0, 1, 1, 6, 6, 7, 7};
        return chr_[kRegister[(addr >> 10) & 0x07]] * 0x800u + (addr & 0x7FF);
    }

    NametableLayout nametable_layout() const override
    {
        static constexpr std::array<NametableLayout, 4> kLayouts = {
            NametableLayout::Vertical, NametableLayout::Horizontal, NametableLayout::SingleLower,
            NametableLayout::SingleUpper};
        return kLayouts[mode_ & 0x03];
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    // PRG A21-A18 from the base, for the 8 KiB modes and the $6000 window.
    uint32_t outer() const { return (base_ >> 4) * 0x40000u; }
    static bool scratch(uint16_t addr) { return (addr & 0xF30C) == 0x5100; }

    const bool chr_2k_;
    uint8_t base_ = 0;
    uint8_t mode_ = 0;
    std::array<uint8_t, 4> prg_{};
    std::array<uint8_t, 8> chr_{};
    std::array<uint8_t, 4> scratch_{};
};

std::unique_ptr<Board> make_cony(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cony>(image, false);
}

std::unique_ptr<Board> make_cony_2k(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cony>(image, true);
}

std::unique_ptr<Board> make_mapper83(const CartImage& image, const BoardOptions& options)
{
    return image.chr.size() > 0x40000 ? make_cony_2k(image, options) : make_cony(image, options);
}

const BoardRegistration kCony{"cony", &make_cony, {}, {4096 * kKiB, 256 * kKiB}};
const BoardRegistration kCony2k{"cony-2k", &make_cony_2k, {}, {4096 * kKiB, 512 * kKiB}};
const BoardRegistration kMapper83{"cony-83", &make_mapper83, {83}, {4096 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
