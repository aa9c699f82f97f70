// TxSROM: TKSROM and TLSROM (mapper 118). An MMC3 board (see txrom.cpp)
// whose CHR A17 line drives the nametable RAM's A10 instead of the MMC3's
// mirroring output. The MMC3 computes CHR A10-A17 for nametable fetches at
// $2000-$2FFF as for the pattern table at $0000-$0FFF (it ignores A13), so
// bit 7 of the CHR bank that covers $0000-$0FFF picks the nametable page of
// each 1 KiB slot, and $A000 does nothing. TKSROM carries 8 KiB of battery
// RAM under the MMC3's $A001 bits; TLSROM carries none but the board is
// modelled with it, as the MMC3 keeps it disabled until a script enables it.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Txsrom : public Mmc3Board<CartBoard> {
public:
    explicit Txsrom(const CartImage& image) : Mmc3Board(image, 0x2000) {}

    void power_on() override
    {
        Mmc3Board::power_on();
        std::fill(std::begin(ciram_), std::end(ciram_), 0);
    }

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000)
            return Mmc3Board::ppu_read(addr);
        return ciram_[ciram_offset(addr)];
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000)
            Mmc3Board::ppu_write(addr, value);
        else
            ciram_[ciram_offset(addr)] = value;
    }

protected:
    size_t prg_bytes() const override { return prg_size(); }

private:
    size_t ciram_offset(uint16_t addr) const
    {
        const uint32_t page = (chr_offset(addr & 0x0FFF) >> 17) & 1;
        return page * 0x400 + (addr & 0x3FF);
    }

    uint8_t ciram_[0x800] = {};
};

std::unique_ptr<Board> make_txsrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txsrom>(image);
}

const BoardRegistration kTxsrom{"txsrom", &make_txsrom, {118}, {2048 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
