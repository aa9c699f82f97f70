// NTDEC TC-112 (mapper 193): War in the Gulf, Fighting Hero. Registers at
// $6000-$7FFF (mask $E007, so there is no save RAM); CHR bank numbers count
// 1 KiB units with the low bits ignored:
//
//   $6000  CCCC CC..  4 KiB CHR bank at PPU $0000
//   $6001  CCCC CCC.  2 KiB CHR bank at PPU $1000
//   $6002  CCCC CCC.  2 KiB CHR bank at PPU $1800
//   $6003  .... PPPP  8 KiB PRG bank at $8000; $A000-$FFFF the last three
//   $6004  .... ...M  mirroring: 0 vertical, 1 horizontal
//
// No bus conflicts. Registers power on as 0; mirroring then follows the
// header, as on the boards with it soldered.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class NtdecTc112 : public CartBoard {
public:
    explicit NtdecTc112(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        regs_.fill(0);
        mirroring_written_ = false;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0x6000)
            return;
        const unsigned reg = addr & 0x07;
        if (reg < 5)
            regs_[reg] = value;
        if (reg == 4)
            mirroring_written_ = true;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t banks = static_cast<uint32_t>(prg_size() / 0x2000);
        const uint32_t window = (addr - 0x8000u) >> 13;
        const uint32_t bank = window == 0 ? regs_[3] & 0x0Fu : banks - 4 + window;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (addr < 0x1000)
            return (regs_[0] & 0xFCu) * 0x400u + (addr & 0x0FFF);
        const uint8_t bank = (addr < 0x1800 ? regs_[1] : regs_[2]) & 0xFE;
        return bank * 0x400u + (addr & 0x07FF);
    }

    NametableLayout nametable_layout() const override
    {
        if (!mirroring_written_)
            return header_layout();
        return (regs_[4] & 1) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    std::array<uint8_t, 5> regs_{};
    bool mirroring_written_ = false;
};

std::unique_ptr<Board> make_ntdec_tc112(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<NtdecTc112>(image);
}

const BoardRegistration kNtdecTc112{"ntdec-tc112", &make_ntdec_tc112, {193}, {128 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
