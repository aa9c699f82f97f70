#include "flash_cart_board.h"

namespace sim {

FlashCartBoard::FlashCartBoard(const CartImage& image, size_t ram_bytes, const FlashChipModel& prg_chip,
                               const FlashChipModel& chr_chip, const BoardOptions& options)
    : CartBoard(image, ram_bytes), prg_chip_(prg_chip, options), chr_chip_(chr_chip, options),
      firmware_has_latch_mode_(options.bank_latch_mode)
{
    prg_chip_.load(image.prg);
    chr_chip_.load(image.chr);
    prg_chip_.set_stuck_cells(options.stuck_prg_flash);
    chr_chip_.set_stuck_cells(options.stuck_chr_flash);
}

void FlashCartBoard::power_on()
{
    prg_chip_.power_on();
    chr_chip_.power_on();
    host_latch_ = 0;  // as the latch itself powers on
    CartBoard::power_on();
}

void FlashCartBoard::tick(uint64_t now_ms)
{
    prg_chip_.tick(now_ms);
    chr_chip_.tick(now_ms);
}

namespace {
constexpr uint16_t kDefaultChrUnlock[2] = {0x1555, 0x0AAA};
}

void FlashCartBoard::configure_flash(uint16_t prg_first, uint16_t prg_second, uint16_t chr_first,
                                     uint16_t chr_second)
{
    prg_unlock_[0] = prg_first;
    prg_unlock_[1] = prg_second;
    // A third value in $8000-$FFFF cannot be a PPU address: it names a bank
    // latch instead, and the CHR flash keeps its default unlock addresses.
    if (chr_first >= 0x8000 && firmware_has_latch_mode_) {
        latch_address_ = chr_first;
        latch_for_unlock_[0] = static_cast<uint8_t>(chr_second & 0xFF);
        latch_for_unlock_[1] = static_cast<uint8_t>(chr_second >> 8);
        chr_unlock_[0] = kDefaultChrUnlock[0];
        chr_unlock_[1] = kDefaultChrUnlock[1];
        return;
    }
    latch_address_ = 0;
    chr_unlock_[0] = chr_first;
    chr_unlock_[1] = chr_second;
}

void FlashCartBoard::cpu_write(uint16_t addr, uint8_t value, bool flash_we)
{
    if (!flash_we && addr == latch_address_)
        host_latch_ = value;
    CartBoard::cpu_write(addr, value, flash_we);
}

void FlashCartBoard::program_prg(uint16_t addr, uint8_t value)
{
    if (!bank_latch_mode()) {
        cpu_write(prg_unlock_[0], 0xAA, true);
        cpu_write(prg_unlock_[1], 0x55, true);
        cpu_write(prg_unlock_[0], 0xA0, true);
        cpu_write(addr, value, true);
        return;
    }
    // The device's own latch writes are plain CPU writes; they do not
    // change what the host last wrote there.
    const uint8_t cycles[4][2] = {{latch_for_unlock_[0], 0xAA},
                                  {latch_for_unlock_[1], 0x55},
                                  {latch_for_unlock_[0], 0xA0},
                                  {host_latch_, value}};
    const uint16_t at[4] = {prg_unlock_[0], prg_unlock_[1], prg_unlock_[0], addr};
    for (int i = 0; i < 4; ++i) {
        CartBoard::cpu_write(latch_address_, cycles[i][0], false);
        CartBoard::cpu_write(at[i], cycles[i][1], true);
    }
}

void FlashCartBoard::program_chr(uint16_t addr, uint8_t value)
{
    ppu_write(chr_unlock_[0], 0xAA);
    ppu_write(chr_unlock_[1], 0x55);
    ppu_write(chr_unlock_[0], 0xA0);
    ppu_write(addr, value);
}

}  // namespace sim
