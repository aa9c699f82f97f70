// Idea-Tek's unmarked ET-xx board (mapper 173: Puzzle, Xiao Mali, F-15 City
// War, Poker Jingling, Zhanguo Sichuan Sheng): TXC's 05-00002-010 chip
// wired as on mapper 132 (txc_s_board.h), but with other lines to the ROMs:
// 32 KiB of PRG, not banked; CHR in 8 KiB banks, (Output & 1) | (~Invert
// << 1), 32 KiB at most. On Xiao Mali's 8 KiB EPROM the CHR A14 line is the
// chip's /PGM, so Invert set turns the CHR off (open bus, the address's low
// byte). Soldered mirroring; no save RAM.
#include "board_registry.h"
#include "txc_s_board.h"

namespace sim {

namespace {

class Txc173 : public TxcSBoard {
public:
    explicit Txc173(const CartImage& image) : TxcSBoard(image), eprom_8k_(image.chr.size() <= 0x2000) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 && eprom_8k_ && inverted())
            return static_cast<uint8_t>(addr & 0xFF);
        return CartBoard::ppu_read(addr);
    }

protected:
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFFu; }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = (output() & 1u) | (inverted() ? 0u : 2u);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

private:
    const bool eprom_8k_;
};
std::unique_ptr<Board> make_txc_173(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txc173>(image);
}

const BoardRegistration kTxc173{"idea-tek-173", &make_txc_173, {173}, {32 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
