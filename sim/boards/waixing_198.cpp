// The board of Tunshi Tiandi - Sanguo Waizhuan's Hong Kong release (mapper
// 198): an MMC3 clone over two PRG chips, 512 KiB for the 8 KiB bank numbers
// $00-$3F and 128 KiB for $40-$4F, 640 KiB in all. The MMC3's fixed banks
// are the second chip's last two, $4E and $4F. Bank numbers are taken as
// their low seven bits, bit 6 choosing the chip (what the other numbers do
// is not documented). CHR is 8 KiB of RAM; 8 KiB of battery RAM at $6000
// behind the MMC3's $A001, as on the MMC3 (mmc3_registers.h). The 4 KiB of
// RAM without battery at $5000-$5FFF is not modelled.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

constexpr size_t kPrgBytes = 640 * 1024;

class Waixing198 : public Mmc3Board<CartBoard> {
public:
    explicit Waixing198(const CartImage& image) : Mmc3Board(image, 0x2000) {}

protected:
    size_t prg_bytes() const override { return kPrgBytes; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::prg_offset(addr);
        const uint32_t bank = (offset / 0x2000) & 0x7F;
        const uint32_t chip_offset = bank < 0x40 ? bank * 0x2000u : 0x80000u + (bank & 0x0F) * 0x2000u;
        return chip_offset + (offset & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFFu; }
};

std::unique_ptr<Board> make_waixing_198(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Waixing198>(image);
}

const BoardRegistration kWaixing198{"waixing-198", &make_waixing_198, {198}, {kPrgBytes, 0}};

}  // namespace

}  // namespace sim
