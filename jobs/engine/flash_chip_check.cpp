#include "jobs/engine/flash_chip_check.h"

#include "jobs/engine/job_lines.h"
#include "jobs/engine/flash_chips.h"
#include "jobs/engine/flash_fill.h"
#include "jobs/ines_header.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

std::string kib(int64_t bytes)
{
    return std::to_string(bytes / 1024);
}

ChipVerdict refused(ChipRefusal refusal)
{
    return {refusal, 0};
}

ChipVerdict tooLarge(JobState& job, const std::string& area, int32_t size, int64_t fill)
{
    job.failure(
        jobText(QT_TRANSLATE_NOOP("FamicomThread", "The file's %1 is %2 KiB, more than the %3 KiB of the "
                                                   "chip: this cartridge cannot hold it."),
                {area, kib(size), kib(fill)}));
    return refused(ChipRefusal::DoesNotFit);
}

}  // namespace

ChipVerdict accept_flash_chip(JobState& job, FlashSide side, int maker, int device, int64_t boardBytes)
{
    const bool chr = side == FlashSide::Chr;
    const std::string area = chr ? "CHR" : "PRG";
    int32_t& size = chr ? job.chrSize : job.prgSize;
    // A board whose CHR is RAM (board_bytes 0) has no CHR chip to name or
    // identify: a job without CHR passes, and one with CHR cannot be held.
    if (chr && boardBytes == 0) {
        if (size == 0)
            return {};
        return tooLarge(job, area, size, 0);
    }
    const FlashPart* part = find_flash_part(maker, device);
    int64_t fill = boardBytes;
    if (part != nullptr) {
        job.line(
            jobText(QT_TRANSLATE_NOOP("FamicomThread", "%1 flash chip: %2, %3 KiB (maker %4, device %5)."),
                    {area, part->name, kib(part->bytes), hexByte(maker), hexByte(device)}));
        fill = std::min<int64_t>(part->bytes, boardBytes);
        if (fill < part->bytes)
            job.line(
                jobText(QT_TRANSLATE_NOOP("FamicomThread", "This board reaches %1 KiB of it."), {kib(fill)}));
    } else {
        job.line(
            jobText(QT_TRANSLATE_NOOP("FamicomThread",
                                      "%1 flash chip: unknown. It answered maker %2, device %3 to the "
                                      "identification, codes of no flash chip Kestrel knows: it may be a "
                                      "chip of another kind, a ROM, or no chip that answers at all."),
                    {area, hexByte(maker), hexByte(device)}));
        if (!job.flashUnknownChip) {
            job.failure(
                jobText(QT_TRANSLATE_NOOP("FamicomThread", "Flash this cartridge only if you know that it "
                                                           "is rewritable, and confirm that you want to.")));
            return refused(ChipRefusal::UnknownChip);
        }
        job.line(
            jobText(QT_TRANSLATE_NOOP("FamicomThread", "Flashing it as the board's %1 KiB, as confirmed."),
                    {kib(boardBytes)}));
        // The device takes the data whatever the chip does with it; only a
        // read-back can tell whether a chip of unknown size holds the file.
        job.requireReadBack(jobText(QT_TRANSLATE_NOOP(
            "FamicomThread", "The cartridge is read back afterwards, since the chip's size is not known.")));
    }
    // A job without CHR (the board's CHR is RAM) has nothing to check there,
    // so that a script can check both chips before its first erase.
    if (chr && size == 0)
        return {};
    if (size <= 0 || size > fill)
        return tooLarge(job, area, size, fill);
    const size_t start = static_cast<size_t>(kInesHeaderSize) + (chr ? static_cast<size_t>(job.prgSize) : 0);
    if (fill % size != 0 ||
        !repeat_area(job.buffer, start, static_cast<size_t>(size), static_cast<size_t>(fill))) {
        job.failure(
            jobText(QT_TRANSLATE_NOOP("FamicomThread",
                                      "The file's %1 (%2 KiB) does not go a whole number of times into "
                                      "the %3 KiB of the chip, so the chip's last banks would not be the "
                                      "game's."),
                    {area, kib(size), kib(fill)}));
        return refused(ChipRefusal::DoesNotFit);
    }
    if (fill > size && !chr)
        job.line(
            jobText(QT_TRANSLATE_NOOP("FamicomThread",
                                      "The file's %1 KiB of PRG are written %2 times, up to the chip's end, "
                                      "as a ROM of that size appears on this board: the banks that the "
                                      "board fixes to the chip's end, and the CPU's vectors in them, are "
                                      "the game's."),
                    {kib(size), std::to_string(fill / size)}));
    else if (fill > size)
        job.line(jobText(QT_TRANSLATE_NOOP("FamicomThread",
                                           "The file's %1 KiB of CHR are written %2 times, up to "
                                           "the chip's end, as a ROM of that size appears on this "
                                           "board."),
                         {kib(size), std::to_string(fill / size)}));
    size = static_cast<int32_t>(fill);
    job.imageSize = static_cast<int32_t>(job.buffer.size());
    return {ChipRefusal::None, size};
}
