// The common frame of every emulated board: it decodes the CPU and PPU buses
// into PRG, save RAM, CHR and nametables, and leaves to each board only its
// banking (where a bus address lands in PRG, CHR and RAM) and its registers.
//
// CPU bus:
//   $4020-$5FFF        open bus (high byte of the address)
//   $6000-$7FFF        save RAM when the board has it and its chip is
//                      enabled, else open bus
//   $8000-$FFFF        PRG; writes go to the board's registers (ANDed with
//                      the PRG byte at that address on boards with bus
//                      conflicts) and, on flash boards with flash_we, to
//                      the PRG flash chip as well
// PPU bus:
//   $0000-$1FFF        CHR (ROM ignores writes; RAM and flash take them)
//   $2000-$3FFF        nametable RAM as the board's mirroring routes it
//
// Bank offsets wrap at the size of the memory behind them, as the unused
// high bank bits of a smaller ROM are simply not connected.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/board.h"
#include "cart_bus.h"

namespace sim {

class CartBoard : public Board {
public:
    void power_on() override;
    uint8_t cpu_read(uint16_t addr) override;
    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override;
    uint8_t ppu_read(uint16_t addr) override;
    void ppu_write(uint16_t addr, uint8_t value) override;
    std::vector<uint8_t>& save_ram() override { return ram_; }

protected:
    // `ram_bytes` is the board's save RAM at $6000 (0 for none). An image
    // without CHR ROM gets 8 KiB of CHR RAM.
    CartBoard(const CartImage& image, size_t ram_bytes);

    // Board-specific power-on state of the mapper registers.
    virtual void reset_registers() = 0;
    // PRG offset of a CPU address in $8000-$FFFF, before wrapping.
    virtual uint32_t prg_offset(uint16_t addr) const = 0;
    // CHR offset of a PPU address in $0000-$1FFF, before wrapping.
    virtual uint32_t chr_offset(uint16_t addr) const = 0;
    // A CPU write to $8000-$FFFF as the board's registers see it.
    virtual void write_register(uint16_t addr, uint8_t value)
    {
        (void)addr;
        (void)value;
    }
    // CPU writes to $4020-$7FFF as the board's registers see them (boards
    // with registers there: $4100 latches, $5000 expansion registers, $6000
    // latches). Save RAM at $6000 takes its write as well.
    virtual void write_low_register(uint16_t addr, uint8_t value)
    {
        (void)addr;
        (void)value;
    }
    // A CPU read of $4020-$7FFF that the board answers itself (internal RAM,
    // status or protection registers, PRG ROM mapped at $6000), or nothing
    // for the usual save RAM or open bus.
    virtual std::optional<uint8_t> read_low(uint16_t addr)
    {
        (void)addr;
        return std::nullopt;
    }
    virtual bool has_bus_conflicts() const { return false; }
    virtual NametableLayout nametable_layout() const { return header_layout_; }
    // Offset into save_ram() of a CPU address in $6000-$7FFF, or nothing when
    // the RAM is absent or disabled (the read is then open bus).
    virtual std::optional<uint32_t> ram_offset(uint16_t addr) const;
    virtual bool ram_writable() const { return true; }

    // Where PRG and CHR bytes come from; flash boards replace these with
    // their chips.
    virtual uint8_t prg_fetch(uint32_t offset);
    virtual void prg_flash_cycle(uint32_t offset, uint8_t value)
    {
        (void)offset;
        (void)value;
    }
    virtual uint8_t chr_fetch(uint32_t offset);
    virtual void chr_store(uint32_t offset, uint8_t value);

    NametableLayout header_layout() const { return header_layout_; }
    size_t prg_size() const { return prg_.size(); }

private:
    uint8_t ram_read(uint16_t addr);
    void ram_write(uint16_t addr, uint8_t value);

    std::vector<uint8_t> prg_;
    std::vector<uint8_t> chr_;
    bool chr_is_ram_;
    std::vector<uint8_t> ram_;
    NametableLayout header_layout_;
    Nametables nametables_;
};

}  // namespace sim
