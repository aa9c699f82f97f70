// Namco 129 and Namco 163 boards (mapper 19). Both chips decode the same
// registers, each on a $800-byte range (A15-A11):
//
//   $4800-$4FFF  data port of the chip's 128-byte internal RAM; the address
//                comes from $F800 bits 0-6 and steps by one after each access
//                while $F800 bit 7 is set
//   $5000-$5FFF  IRQ counter (not modelled: reads are open bus)
//   $8000-$BFFF  eight 1 KiB CHR banks for PPU $0000-$1FFF; $E0-$FF select a
//                1 KiB page of the console's nametable RAM (bit 0) instead,
//                unless $E800 bit 6 ($0000-$0FFF) or bit 7 ($1000-$1FFF) says
//                to take those numbers from CHR too
//   $C000-$DFFF  four nametable banks for PPU $2000-$2FFF: $E0-$FF a page of
//                the nametable RAM, anything lower a 1 KiB bank of CHR
//   $E000-$E7FF  bits 0-5: 8 KiB PRG bank at $8000 (bit 6 mutes the sound)
//   $E800-$EFFF  bits 0-5: 8 KiB PRG bank at $A000; bits 6-7 as above
//   $F000-$F7FF  bits 0-5: 8 KiB PRG bank at $C000
//   $F800-$FFFF  save RAM protection: writes to $6000-$7FFF are taken only
//                while bits 4-7 hold 0100, and then not to the 2 KiB
//                quarters whose bit (0-3) is set. Also the internal RAM's
//                address (above).
// $E000-$FFFF is the last 8 KiB of PRG, always. Reads of the save RAM are
// never gated. There are no bus conflicts.
//
// The internal RAM is the sound RAM here and stays out of save_ram(): only
// a few games without save RAM keep their saves in it on a battery. The
// documentation gives no power-on state; the model starts with every
// register 0, so the save RAM is write-protected until software unlocks it.
// Sound and the IRQ counter are not modelled.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

constexpr uint8_t kNametableRamBanks = 0xE0;

class Namco163 : public CartBoard {
public:
    explicit Namco163(const CartImage& image) : CartBoard(image, 0x2000) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        const auto page = nametable_ram_page(addr);
        if (page)
            return ciram_[*page * 0x400 + (addr & 0x3FF)];
        return chr_fetch(bank_register(addr) * 0x400u + (addr & 0x3FF));
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        addr &= 0x3FFF;
        const auto page = nametable_ram_page(addr);
        if (page)
            ciram_[*page * 0x400 + (addr & 0x3FF)] = value;
        else
            chr_store(bank_register(addr) * 0x400u + (addr & 0x3FF), value);
    }

protected:
    void reset_registers() override
    {
        chr_.fill(0);
        nametable_.fill(0);
        prg_.fill(0);
        chr_from_rom_low_ = chr_from_rom_high_ = false;
        protect_ = 0;
        ciram_.fill(0);
        internal_ram_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned slot = (addr >> 11) & 0x0F;  // $8000 is 0, $F800 is 15
        if (slot < 8) {
            chr_[slot] = value;
        } else if (slot < 12) {
            nametable_[slot - 8] = value;
        } else if (slot < 15) {
            prg_[slot - 12] = value & 0x3F;
            if (slot == 13) {
                chr_from_rom_low_ = value & 0x40;
                chr_from_rom_high_ = value & 0x80;
            }
        } else {
            protect_ = value;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xE000)
            return static_cast<uint32_t>(prg_size() - 0x2000) + (addr & 0x1FFF);
        return prg_[(addr - 0x8000) >> 13] * 0x2000u + (addr & 0x1FFF);
    }

    // Only used by the frame for CHR; ppu_read/ppu_write route the pattern
    // tables themselves.
    uint32_t chr_offset(uint16_t addr) const override
    {
        return bank_register(addr) * 0x400u + (addr & 0x3FF);
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x4800 && addr < 0x5000) {
            internal_ram_[internal_address()] = value;
            step_internal_address();
        } else if (addr >= 0x6000 && save_ram_write_allowed(addr)) {
            save_ram()[addr & 0x1FFF] = value;
        }
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x4800 || addr >= 0x5000)
            return std::nullopt;
        const uint8_t value = internal_ram_[internal_address()];
        step_internal_address();
        return value;
    }

    // The protection is per quarter, so write_low_register stores the byte
    // itself and the frame's own RAM write never lands.
    bool ram_writable() const override { return false; }

private:
    bool save_ram_write_allowed(uint16_t addr) const
    {
        const unsigned quarter = (addr >> 11) & 3;
        return (protect_ & 0xF0) == 0x40 && !(protect_ & (1u << quarter));
    }

    unsigned internal_address() const { return protect_ & 0x7F; }

    void step_internal_address()
    {
        if (protect_ & 0x80)
            protect_ = static_cast<uint8_t>(0x80 | ((protect_ + 1) & 0x7F));
    }

    // The bank register behind a PPU address: a pattern table's 1 KiB
    // window or a nametable.
    uint8_t bank_register(uint16_t addr) const
    {
        if (addr < 0x2000)
            return chr_[addr >> 10];
        return nametable_[(addr >> 10) & 3];
    }

    // The nametable RAM page a PPU address reaches, or nothing when CHR
    // answers.
    std::optional<uint32_t> nametable_ram_page(uint16_t addr) const
    {
        const uint8_t bank = bank_register(addr);
        if (bank < kNametableRamBanks)
            return std::nullopt;
        if (addr < 0x1000 && chr_from_rom_low_)
            return std::nullopt;
        if (addr >= 0x1000 && addr < 0x2000 && chr_from_rom_high_)
            return std::nullopt;
        return bank & 1u;
    }

    std::array<uint8_t, 8> chr_{};
    std::array<uint8_t, 4> nametable_{};
    std::array<uint8_t, 3> prg_{};
    bool chr_from_rom_low_ = false;
    bool chr_from_rom_high_ = false;
    uint8_t protect_ = 0;
    // The console's 2 KiB nametable RAM: the chip routes it, so the board
    // keeps it instead of the frame's fixed mirroring.
    std::array<uint8_t, 0x800> ciram_{};
    std::array<uint8_t, 128> internal_ram_{};
};

std::unique_ptr<Board> make_namco163(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Namco163>(image);
}

const BoardRegistration kNamco163{"namco163", &make_namco163, {19}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
