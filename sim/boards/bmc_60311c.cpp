// BMC-60311C multicarts (mapper 289: Super HiK 17-in-1, 1995 Champion
// Cassette 1200-in-1, Super 76-in-1), with 8 KiB of CHR RAM. Two registers
// at $6000-$7FFF told apart by A0 (mask $E001) and a latch at $8000-$FFFF:
//
//   $6000  .... MLPP  P: PRG mode (0 NROM-128, 1 NROM-256, 2 UNROM: the
//                     latch at $8000 and A16-A14 = 111 at $C000, 3: A16-A14
//                     = 111 throughout); L: CHR RAM write-protected; M:
//                     mirroring (0 vertical)
//   $6001  .QQQ QPPp  p: PRG A14 in NROM-128; P: PRG A16-A15 in the NROM
//                     modes; Q: PRG A20-A17
//   $8000  .... .PPP  the latch: PRG A16-A14 in UNROM mode
//
// Up to 2 MiB of PRG. Reads of $6000-$7FFF show the solder pad in bits 0-1
// (0 here) over open bus. Everything powers on as 0 (the documentation does
// not say). No bus conflicts are documented.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc60311c : public CartBoard {
public:
    explicit Bmc60311c(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { mode_ = outer_ = latch_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE001) == 0x6000)
            mode_ = value;
        else if ((addr & 0xE001) == 0x6001)
            outer_ = value;
    }

    void write_register(uint16_t, uint8_t value) override { latch_ = value & 7; }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr >= 0x6000)
            return static_cast<uint8_t>(open_bus(addr) & 0xFC);
        return std::nullopt;
    }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (!(mode_ & 0x04))
            CartBoard::chr_store(offset, value);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t a14 = (addr >> 14) & 1;
        uint32_t inner = 0;  // PRG A16-A14
        switch (mode_ & 3) {
        case 0:
            inner = outer_ & 7u;
            break;
        case 1:
            inner = (outer_ & 6u) | a14;
            break;
        case 2:
            inner = a14 ? 7u : latch_;
            break;
        default:
            inner = 7;
            break;
        }
        return (uint32_t((outer_ >> 3) & 0x0F) << 3 | inner) * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (mode_ & 0x08) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t mode_ = 0;
    uint8_t outer_ = 0;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_60311c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc60311c>(image);
}

const BoardRegistration kBmc60311c{"bmc-60311c", &make_bmc_60311c, {289}, {2048 * kKiB, 0}};

}  // namespace

}  // namespace sim
