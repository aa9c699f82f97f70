#include "jobs/engine/bank_latch_proof.h"

#include "jobs/engine/job_lines.h"
#include "device/device_ops.h"
#include "device/volume.h"

#include <cstdio>
#include <string>

// The proof, before a flash that needs it erases anything, that the device
// carries out its bank latch mode (prove_bank_latch_mode). So one byte is
// programmed through the mode first, one bit of it cleared, and read back.
// The script chooses the byte and the bank so that firmware without the mode
// programs nothing anywhere (docs/flashing.md).
namespace {

constexpr int kSpan = static_cast<int>(kSectorSize);

const char kNotAsked[] =
    "prove_bank_latch_mode comes after flash_configure has asked for the bank latch mode";
const char kNotRom[] = "prove_bank_latch_mode tests a byte of $8000-$FFFF";
const char kNoAnswer[] = "prove_bank_latch_mode: the device did not answer";

std::string hexAddress(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "$%04X", value & 0xFFFF);
    return text;
}

LatchProof failed(JobState& job, const char*& error, const char* reason, bool deviceFault)
{
    job.deviceFault |= deviceFault;
    error = reason;
    return LatchProof::Failed;
}

}  // namespace

LatchProof prove_bank_latch_mode(JobState& job, int address, const char*& error)
{
    if (job.slowFlash)
        return LatchProof::Proved;
    if (!job.bankLatchModeAsked)
        return failed(job, error, kNotAsked, false);
    address &= 0xFFFF;
    if (address < 0x8000)
        return failed(job, error, kNotRom, false);
    const int start = address & ~(kSpan - 1);
    uint8_t before[kSpan] = {};
    if (device_ops.read_cpu(start, before, kSpan) != kSpan)
        return failed(job, error, kNoAnswer, true);
    // Programming only clears bits: the byte needs one to clear.
    int at = address - start;
    while (at < kSpan && before[at] == 0)
        ++at;
    if (at == kSpan) {
        job.failure(
            jobText(QT_TRANSLATE_NOOP("FamicomThread",
                                      "The device's bank latch mode could not be tested: every byte from "
                                      "%1 to the end of its sector reads 0x00, and the test needs a bit to "
                                      "clear. Nothing was erased."),
                    {hexAddress(address)}));
        return LatchProof::Untestable;
    }
    const uint8_t held = before[at];
    uint8_t test = static_cast<uint8_t>(held & (held - 1));
    ++job.busWrites;
    // A board whose latch also takes the data cycle (UxROM's takes every
    // write to $8000-$FFFF) shows another bank after it: the script's bank
    // is put back before the byte is read.
    int latchAddress[1] = {job.bankLatchAddress};
    int latchValue[1] = {job.bankLatchValue};
    uint8_t after[kSpan] = {};
    if (device_ops.program_prg(start + at, &test, 1) == 0 ||
        device_ops.write_cpu(latchAddress, latchValue, 1) == 0 ||
        device_ops.read_cpu(start, after, kSpan) != kSpan)
        return failed(job, error, kNoAnswer, true);
    if (after[at] == test) {
        job.line(
            jobText(QT_TRANSLATE_NOOP("FamicomThread", "The device carries out the bank latch mode: a test "
                                                       "byte at %1 went from %2 to %3 through it."),
                    {hexAddress(start + at), hexByte(held), hexByte(test)}));
        return LatchProof::Proved;
    }
    job.failure(
        jobText(QT_TRANSLATE_NOOP("FamicomThread",
                                  "This firmware does not carry out the bank latch mode that this board's "
                                  "flash needs: a test byte programmed through it at %1 reads %2 where %3 "
                                  "was programmed. The firmware's own programming cannot write this "
                                  "board's chip, so the flash stops here, with nothing erased."),
                {hexAddress(start + at), hexByte(after[at]), hexByte(test)}));
    job.failure(
        jobText(QT_TRANSLATE_NOOP("FamicomThread", "The board can be programmed through plain CPU writes "
                                                   "instead, byte by byte: that takes far longer, tens of "
                                                   "minutes for 512 KiB.")));
    return LatchProof::Missing;
}

void note_bank_latch_mode(JobState& job)
{
    job.bankLatchModeAsked = true;
    if (job.slowFlash)
        job.requireReadBack(translatable(
            "FamicomThread",
            QT_TRANSLATE_NOOP("FamicomThread",
                              "This board is programmed through plain CPU writes: the cartridge is "
                              "read back to check the flash.")));
    else
        job.requireReadBack(translatable(
            "FamicomThread",
            QT_TRANSLATE_NOOP("FamicomThread",
                              "This board is flashed through the device's bank latch mode, not yet "
                              "confirmed on a real Cartlink: the cartridge is read back to check "
                              "the flash.")));
}
