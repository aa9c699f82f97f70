// The "Fine Studio" bootleg boards (mapper 417): Batman (submapper 0) and
// RoboCop (submapper 1). Registers decoded with the mask $8073:
//
//   $8000-$8002  8 KiB PRG banks at $8000, $A000, $C000; the last fixed at
//                $E000
//   $8010-$8013  1 KiB CHR banks at PPU $0000-$0C00
//   $8020-$8023  1 KiB CHR banks at PPU $1000-$1C00
//   $8030/$8040  the M2 counter's IRQ: accepted and ignored
//   $8050-$8053  the nametable banks (submapper 0; on submapper 1 bit 7 of
//                $8010-$8013): not modelled, mirroring as the header says
//
// The documentation gives no register widths; the full byte is taken, so
// 2 MiB of PRG and 256 KiB of CHR. No save RAM. The registers power on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class FineStudio417 : public CartBoard {
public:
    explicit FineStudio417(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_ = {};
        chr_ = {};
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned reg = addr & 0x03;
        switch (addr & 0x8070) {
        case 0x8000:
            if (reg < 3)
                prg_[reg] = value;
            break;
        case 0x8010:
            chr_[reg] = value;
            break;
        case 0x8020:
            chr_[4 + reg] = value;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned window = (addr >> 13) & 3;
        const uint32_t last = static_cast<uint32_t>(prg_size() / 0x2000) - 1;
        const uint32_t bank = window == 3 ? last : prg_[window];
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_[(addr >> 10) & 7] * 0x400u + (addr & 0x3FF);
    }

private:
    std::array<uint8_t, 3> prg_{};
    std::array<uint8_t, 8> chr_{};
};

std::unique_ptr<Board> make_fine_studio_417(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<FineStudio417>(image);
}

const BoardRegistration kFineStudio417{"fine-studio-417", &make_fine_studio_417, {417}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
