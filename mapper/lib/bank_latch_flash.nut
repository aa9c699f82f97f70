// Programming a 39SF040 that sits behind a five-bit bank latch at LATCH, as
// on the rewritable UxROM board (mapper 2) and UNROM 512 (mapper 30): the
// device writes the latch before each unlock cycle in its bank latch mode
// (flash_configure's third value is the latch's address, the fourth the
// latch's value before the cycle at the first unlock address, low byte, and
// at the second, high byte) and puts back the bank the script wrote last
// before each data cycle. Each board's script gives LATCH, the device's
// unlock addresses (DEVICE_UNLOCK_1, UNLOCK_2), LATCH_FOR_UNLOCKS, and
// program_byte(d, bank, address, byte): one byte through plain CPU writes,
// for firmware without the mode.

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");  // PIECE

function tell_device_unlock_cycles(d)
{
    flash_configure(d, DEVICE_UNLOCK_1, UNLOCK_2, LATCH, LATCH_FOR_UNLOCKS);
}

// Before the erase, one byte programmed through the bank latch mode proves
// that the device has it. Bank 2 is even, so firmware without the mode
// meets chip 1555 at the first unlock address and programs nothing, and
// neither 0 nor 1, so only a device that puts the script's bank back before
// the data cycle programs the byte. With the mode the byte loses one bit,
// and the erase that follows clears it.
const PROOF_BANK = 2;

function prove_latch_mode(d)
{
    cpu_write(d, LATCH, PROOF_BANK);
    prove_bank_latch_mode(d, 0x8000);
}

// Without the device's bank latch mode (slow_flash): each byte through
// plain CPU writes. Erased cells hold 0xFF already and are left alone.
function flash_by_cpu_writes(d, prg_size)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        for (local offset = 0; offset < 0x4000; offset += PIECE) {
            foreach (i, byte in prg_bytes(d, PIECE)) {
                if (byte != 0xFF)
                    program_byte(d, bank, 0x8000 + offset + i, byte);
            }
        }
    }
}

// Every 16 KiB bank through $8000, the last one too: the chip's last bank,
// which the board fixes at $C000, is bank 31 there.
function cpu_flash(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
    if (slow_flash(d))
        return flash_by_cpu_writes(d, prg_size);
    tell_device_unlock_cycles(d);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, LATCH, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}
