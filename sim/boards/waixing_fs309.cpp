// Waixing's FS309 (mapper 199: Chengjisihan, Fengse Huanxiang, Tunshi
// Tiandi - Sanguo Waizhuan): a TNROM-like MMC3 board whose MMC3 clone takes
// eight PRG bank bits (1 MiB), with 8 KiB of unbanked CHR RAM (games do not
// set the CHR registers to one contiguous 8 KiB). PRG and mirroring as on
// the MMC3 (mmc3_registers.h); its 32 KiB of battery RAM, 12 KiB of which
// appear at $5000-$7FFF by a banking the documentation does not give, is
// not modelled.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class WaixingFs309 : public Mmc3Board<CartBoard> {
public:
    explicit WaixingFs309(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFFu; }
    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }
};

std::unique_ptr<Board> make_waixing_fs309(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<WaixingFs309>(image);
}

const BoardRegistration kWaixingFs309{"waixing-fs309", &make_waixing_fs309, {199}, {2048 * kKiB, 0 * kKiB}};

}  // namespace

}  // namespace sim
