// Idea-Tek's unmarked ET-xx board (mapper 173: Puzzle, Xiao Mali, F-15 City
// War, Poker Jingling, Zhanguo Sichuan Sheng): TXC's 05-00002-010 chip
// (txc_chip.h) wired otherwise than on mapper 132.
//   $4100 write (mask $E103)  Increment set: R = R + 1; else R = P, or ~P
//                             with Invert set
//   $4101 write  bit 0: Invert; its inverse is CHR A14
//   $4102 write  bits 0-2: P, bit 3: S
//   $4103 write  bit 0: Increment
//   $4100 read (mask $E100)   bits 0-2 R, bit 3 S XOR Invert, the rest open bus
//   $8000-$FFFF write (mask $8000)  Output = R; bit 0 is CHR A13
// 32 KiB of PRG, not banked; CHR in 8 KiB banks, (Output & 1) | (~Invert
// << 1), 32 KiB at most. On Xiao Mali's 8 KiB EPROM the CHR A14 line is the
// chip's /PGM, so Invert set turns the CHR off (open bus, the address's low
// byte). Soldered mirroring; no save RAM. Everything powers on as 0.
#include "board_registry.h"
#include "cart_board.h"
#include "txc_chip.h"

namespace sim {

namespace {

class Txc173 : public CartBoard {
public:
    explicit Txc173(const CartImage& image) : CartBoard(image, 0), eprom_8k_(image.chr.size() <= 0x2000) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 && eprom_8k_ && chip_.invert)
            return static_cast<uint8_t>(addr & 0xFF);
        return CartBoard::ppu_read(addr);
    }

protected:
    void reset_registers() override
    {
        chip_.reset();
        s_ = out_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) != 0x4100)
            return;
        chip_.write(addr, value);
        if ((addr & 0x03) == 2)
            s_ = (value >> 3) & 1;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE100) != 0x4100)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xF0) | (s_ ^ chip_.invert) << 3 | chip_.r);
    }

    void write_register(uint16_t, uint8_t) override { out_ = chip_.r; }

    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFFu; }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (out_ & 1u) | (chip_.invert ? 0u : 2u);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

private:
    const bool eprom_8k_;
    TxcChip chip_{0x07};
    uint8_t s_ = 0;
    uint8_t out_ = 0;
};

std::unique_ptr<Board> make_txc_173(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txc173>(image);
}

const BoardRegistration kTxc173{"idea-tek-173", &make_txc_173, {173}, {32 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
