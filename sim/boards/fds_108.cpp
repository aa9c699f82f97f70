// Mapper 108: four boards of FDS-to-cartridge conversions, told apart by
// their NES 2.0 submapper (`fds-108` takes it from the header, 1 without
// one; `fds-108-sub1` ... `-sub4` by name). $8000-$FFFF always shows the
// last 32 KiB of PRG; one register, written anywhere in its range:
//   1  DH-08 (Bubble Bobble LH31): $F000-$FFFF, the 8 KiB PRG bank at
//      $6000; CHR RAM
//   2  UNL-BB (Bubble Bobble, CHR ROM): $E000-$FFFF, the 8 KiB PRG bank at
//      $6000 and the 8 KiB CHR bank, both at once
//   3  (Falsion, Meikyuu Jiin Dababa): as 1, the register at $8000-$FFFF
//   4  UNL-BB (Pro Wrestling): $8000-$FFFF, the CHR bank only; $6000 shows
//      the last 8 KiB
// Mirroring soldered. The documentation says nothing of bus conflicts, and
// none are modelled. The register powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Fds108 : public CartBoard {
public:
    Fds108(const CartImage& image, int submapper) : CartBoard(image, 0), submapper_(submapper) {}

protected:
    void reset_registers() override { reg_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t lowest = submapper_ == 1 ? 0xF000 : submapper_ == 2 ? 0xE000 : 0x8000;
        if (addr >= lowest)
            reg_ = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        const uint32_t bank = submapper_ == 4 ? static_cast<uint32_t>(prg_size() / 0x2000 - 1) : reg_;
        return prg_fetch((bank * 0x2000u + (addr & 0x1FFF)) % prg_size());
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return static_cast<uint32_t>(prg_size() - 0x8000) + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const bool banked = submapper_ == 2 || submapper_ == 4;
        return (banked ? reg_ * 0x2000u : 0) + (addr & 0x1FFF);
    }

private:
    const int submapper_;
    uint8_t reg_ = 0;
};

std::unique_ptr<Board> make_fds108(const CartImage& image, const BoardOptions&)
{
    const int submapper = image.submapper >= 1 && image.submapper <= 4 ? image.submapper : 1;
    return std::make_unique<Fds108>(image, submapper);
}

template <int submapper> std::unique_ptr<Board> make_fds108_sub(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Fds108>(image, submapper);
}

// The register is modelled with eight bits: 2 MiB of 8 KiB banks.
const BoardRegistration kFds108{"fds-108", &make_fds108, {108}, {2048 * kKiB, 2048 * kKiB}};
const BoardRegistration kFds108Sub1{"fds-108-sub1", &make_fds108_sub<1>, {}, {2048 * kKiB, 0 * kKiB}};
const BoardRegistration kFds108Sub2{"fds-108-sub2", &make_fds108_sub<2>, {}, {2048 * kKiB, 2048 * kKiB}};
const BoardRegistration kFds108Sub3{"fds-108-sub3", &make_fds108_sub<3>, {}, {2048 * kKiB, 0 * kKiB}};
const BoardRegistration kFds108Sub4{"fds-108-sub4", &make_fds108_sub<4>, {}, {32 * kKiB, 2048 * kKiB}};

}  // namespace

}  // namespace sim
