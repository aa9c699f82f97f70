// TxROM (mapper 4): the MMC3 with up to 512 KiB PRG, 256 KiB CHR and 8 KiB
// save RAM at $6000 under the $A001 enable and write-protect bits.
#include "board_makers.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Txrom : public CartBoard {
public:
    explicit Txrom(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override { mmc3_.power_on(); }
    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }
    uint32_t prg_offset(uint16_t addr) const override { return mmc3_.prg_offset(addr, prg_size()); }
    uint32_t chr_offset(uint16_t addr) const override { return mmc3_.chr_offset(addr); }
    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }
    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!mmc3_.ram_enabled())
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }
    bool ram_writable() const override { return mmc3_.ram_writable(); }

private:
    Mmc3Registers mmc3_;
};

}  // namespace

std::unique_ptr<Board> make_txrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txrom>(image);
}

}  // namespace sim
