// The proof, before a flash that needs it erases anything, that the device
// carries out its bank latch mode (prove_bank_latch_mode). Firmware without
// that mode takes the program commands of such a board, leaves the chip as
// it was and reports nothing: after the erase the cartridge would be blank.
// So one byte is programmed through the mode first, one bit of it cleared,
// and read back. The script chooses the byte and the bank so that firmware
// without the mode programs nothing anywhere (docs/flashing.md).
#include "jobs/famicom_thread.h"

#include "device/device_ops.h"
#include "device/volume.h"

namespace {

constexpr int kSpan = static_cast<int>(kSectorSize);

const char kNotAsked[] = "prove_bank_latch_mode comes after flash_configure has asked for the bank latch mode";
const char kNotRom[] = "prove_bank_latch_mode tests a byte of $8000-$FFFF";
const char kNoAnswer[] = "prove_bank_latch_mode: the device did not answer";

QString hexByte(int value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

QString hexAddress(int value)
{
    return QStringLiteral("$") + QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

bool FamicomThread::proveBankLatchMode(int address, const char*& error)
{
    if (slowFlash)
        return true;
    if (!bankLatchModeAsked) {
        error = kNotAsked;
        return false;
    }
    address &= 0xFFFF;
    if (address < 0x8000) {
        error = kNotRom;
        return false;
    }
    const int start = address & ~(kSpan - 1);
    uint8_t before[kSpan] = {};
    if (device_ops.read_cpu(start, before, kSpan) != kSpan) {
        deviceFault = true;
        error = kNoAnswer;
        return false;
    }
    // Programming only clears bits: the byte needs one to clear.
    int at = address - start;
    while (at < kSpan && before[at] == 0)
        ++at;
    if (at == kSpan) {
        logFailure(tr("The device's bank latch mode could not be tested: every byte from %1 to the end of its "
                    "sector reads 0x00, and the test needs a bit to clear. Nothing was erased.")
                     .arg(hexAddress(address)));
        flashRefused = true;
        return true;
    }
    const uint8_t held = before[at];
    uint8_t test = static_cast<uint8_t>(held & (held - 1));
    ++busWrites;
    // A board whose latch also takes the data cycle (UxROM's takes every
    // write to $8000-$FFFF) shows another bank after it: the script's bank
    // is put back before the byte is read.
    int latchAddress[1] = {bankLatchAddress};
    int latchValue[1] = {bankLatchValue};
    uint8_t after[kSpan] = {};
    if (device_ops.program_prg(start + at, &test, 1) == 0 || device_ops.write_cpu(latchAddress, latchValue, 1) == 0 ||
        device_ops.read_cpu(start, after, kSpan) != kSpan) {
        deviceFault = true;
        error = kNoAnswer;
        return false;
    }
    if (after[at] == test) {
        emit log(tr("The device carries out the bank latch mode: a test byte at %1 went from %2 to %3 through "
                    "it.")
                     .arg(hexAddress(start + at), hexByte(held), hexByte(test)));
        return true;
    }
    bankLatchModeMissing = true;
    flashRefused = true;
    logFailure(tr("This firmware does not carry out the bank latch mode that this board's flash needs: a test byte "
                "programmed through it at %1 reads %2 where %3 was programmed. The firmware's own programming "
                "cannot write this board's chip, so the flash stops here, with nothing erased.")
                 .arg(hexAddress(start + at), hexByte(after[at]), hexByte(test)));
    logFailure(tr("The board can be programmed through plain CPU writes instead, byte by byte: that takes far "
                "longer, tens of minutes for 512 KiB."));
    return true;
}
