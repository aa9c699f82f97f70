// Four small Sachen boards, each one register or none:
//
//   sachen-72008 (mapper 133, Jovial Race)  latch at $4100 (mask $E100):
//       bit 2 the 32 KiB PRG bank (64 KiB), bits 0-1 the 8 KiB CHR bank
//       (32 KiB). The 60-pin Sachen 3009 release (a Namco 108 clone wired
//       with feedback paths) is not modelled.
//   sachen-tca01 (143, Dancing Blocks, Magical Mathematics)  NROM; reads of
//       $4100-$5FFF with A8 set (mask $E100) answer the inverse of A5-A0 on
//       D5-D0, open bus above, a protection check.
//   sachen-72007 (145, Sidewinder)  latch at $4100 (mask $E100): bit 7 the
//       8 KiB CHR bank (16 KiB); PRG not banked.
//   sachen-0036 (149, Taiwan Mahjong 16)  as sachen-72007 with the latch in
//       $8000-$FFFF (mask $8000), where the PRG ROM drives the bus as well:
//       bus conflicts.
//
// Soldered mirroring, no save RAM; the latches power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

enum class SachenBoard { Sa72008, Tca01, Sa72007, Sa0036 };

class SachenSimple : public CartBoard {
public:
    SachenSimple(const CartImage& image, SachenBoard kind) : CartBoard(image, 0), kind_(kind) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) == 0x4100 && (kind_ == SachenBoard::Sa72008 || kind_ == SachenBoard::Sa72007))
            latch_ = value;
    }

    void write_register(uint16_t, uint8_t value) override
    {
        if (kind_ == SachenBoard::Sa0036)
            latch_ = value;
    }

    bool has_bus_conflicts() const override { return kind_ == SachenBoard::Sa0036; }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (kind_ != SachenBoard::Tca01 || (addr & 0xE100) != 0x4100)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xC0) | (~addr & 0x3F));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = kind_ == SachenBoard::Sa72008 ? (latch_ >> 2) & 1 : 0;
        return bank * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        uint32_t bank = 0;
        if (kind_ == SachenBoard::Sa72008)
            bank = latch_ & 0x03;
        else if (kind_ != SachenBoard::Tca01)
            bank = latch_ >> 7;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

private:
    SachenBoard kind_;
    uint8_t latch_ = 0;
};

template <SachenBoard kind> std::unique_ptr<Board> make_sachen(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<SachenSimple>(image, kind);
}

const BoardRegistration kSachen72008{"sachen-72008", &make_sachen<SachenBoard::Sa72008>, {133},
                                     {64 * kKiB, 32 * kKiB}};
const BoardRegistration kSachenTca01{"sachen-tca01", &make_sachen<SachenBoard::Tca01>, {143},
                                     {32 * kKiB, 8 * kKiB}};
const BoardRegistration kSachen72007{"sachen-72007", &make_sachen<SachenBoard::Sa72007>, {145},
                                     {32 * kKiB, 16 * kKiB}};
const BoardRegistration kSachen0036{"sachen-0036", &make_sachen<SachenBoard::Sa0036>, {149},
                                    {32 * kKiB, 16 * kKiB}};

}  // namespace

}  // namespace sim
