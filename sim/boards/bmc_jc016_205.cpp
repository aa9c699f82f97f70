// BMC-JC-016-2 multicarts (mapper 205: 3-in-1, 15-in-1): an MMC3 whose
// banks stay inside one of four blocks, chosen by bits 0-1 (Q0, Q1) of a
// register at $6000-$7FFF (no save RAM there). Q1 drives PRG A18 and CHR
// A18; both ROMs' A17 is Q0 OR (the MMC3's A17 AND NOT Q1). So, in MMC3
// bank numbers (8 KiB PRG, 1 KiB CHR):
//   block 0: PRG $00-$1F,  CHR $000-$0FF
//   block 1: PRG $10-$1F,  CHR $080-$0FF
//   block 2: PRG $20-$2F,  CHR $100-$17F
//   block 3: PRG $30-$3F,  CHR $180-$1FF
// The MMC3's fixed banks are its last two, so each block's last two. The
// solder pad that turns block 1 into block 3 is open here. The register
// powers on as 0.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

// The ROM's A18-A17 from the block and the MMC3's A17.
uint32_t block_lines(uint8_t block, uint32_t mmc3_a17)
{
    const uint32_t q0 = block & 1u;
    const uint32_t q1 = (block >> 1) & 1u;
    return q1 << 1 | (q0 | (mmc3_a17 & (q1 ^ 1u)));
}

class BmcJc016 : public Mmc3Board<CartBoard> {
public:
    explicit BmcJc016(const CartImage& image) : Mmc3Board(image, 0) {}

protected:
    // The MMC3 alone drives A16-A13: its fixed banks are those of 256 KiB.
    size_t prg_bytes() const override { return 256 * kKiB; }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        block_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x6000)
            block_ = value & 0x03;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::prg_offset(addr);
        return (offset & 0x1FFFF) | block_lines(block_, (offset >> 17) & 1u) << 17;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::chr_offset(addr);
        return (offset & 0x1FFFF) | block_lines(block_, (offset >> 17) & 1u) << 17;
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    uint8_t block_ = 0;
};

std::unique_ptr<Board> make_bmc_jc016(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BmcJc016>(image);
}

const BoardRegistration kBmcJc016{"bmc-jc-016-2", &make_bmc_jc016, {205}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
