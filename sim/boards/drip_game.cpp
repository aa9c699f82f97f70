// UNL-DripGame (mapper 284): an FPGA mapper for the port of Drip. Sixteen
// registers mirrored across $8000-$BFFF by the address's low four bits; a
// dump needs these:
//
//   $800A  .... SAMM  MM: mirroring (V, H, one-screen A, B); A: extended
//                     attributes; S: writes to the save RAM enabled
//   $800B  .... PPPP  the 16 KiB PRG bank at $8000; $C000 shows the last
//   $800C-F .... CCCC the four 2 KiB CHR banks
//
// Up to 256 KiB PRG and 32 KiB CHR; 8 KiB of battery RAM at $6000, always
// readable. $4800-$4FFF reads the status: $64 once the FPGA is ready (it
// always is here; DIP switch bit 7 clear). Sound, IRQ and the extended
// attribute tables at $C000 are not modelled. Registers power on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class DripGame : public CartBoard {
public:
    explicit DripGame(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        control_ = prg_ = 0;
        chr_ = {};
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xC000)
            return;  // the extended attribute tables
        switch (addr & 0x0F) {
        case 0x0A:
            control_ = value;
            break;
        case 0x0B:
            prg_ = value & 0x0F;
            break;
        case 0x0C:
        case 0x0D:
        case 0x0E:
        case 0x0F:
            chr_[addr & 3] = value & 0x0F;
            break;
        default:
            break;
        }
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr >= 0x4800 && addr < 0x5000)
            return uint8_t{0x64};
        return std::nullopt;
    }

    bool ram_writable() const override { return control_ & 0x08; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xC000)
            return static_cast<uint32_t>(prg_size() - 0x4000 + (addr & 0x3FFF));
        return prg_ * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_[(addr >> 11) & 3] * 0x800u + (addr & 0x7FF);
    }

    NametableLayout nametable_layout() const override
    {
        static constexpr NametableLayout kLayouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                       NametableLayout::SingleLower,
                                                       NametableLayout::SingleUpper};
        return kLayouts[control_ & 3];
    }

private:
    uint8_t control_ = 0;
    uint8_t prg_ = 0;
    std::array<uint8_t, 4> chr_{};
};

std::unique_ptr<Board> make_drip_game(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<DripGame>(image);
}

const BoardRegistration kDripGame{"drip-game", &make_drip_game, {284}, {256 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
