// The MMC3's side of a board, shared by the ROM board (TxROM) and the
// rewritable one: its registers, PRG and CHR banking, mirroring and the save
// RAM under $A001. `Base` is CartBoard or FlashCartBoard; the board says how
// much PRG the banks address.
#pragma once

#include "cart_board.h"
#include "mmc3_registers.h"

#include <optional>

namespace sim {

template <class Base> class Mmc3Board : public Base {
public:
    using Base::Base;

protected:
    virtual size_t prg_bytes() const = 0;

    void reset_registers() override { mmc3_.power_on(); }
    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }
    uint32_t prg_offset(uint16_t addr) const override { return mmc3_.prg_offset(addr, prg_bytes()); }
    uint32_t chr_offset(uint16_t addr) const override { return mmc3_.chr_offset(addr); }
    NametableLayout nametable_layout() const override { return mmc3_.layout(this->header_layout()); }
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

}  // namespace sim
