// The chip check that flash scripts call before they erase (prg_chip,
// chr_chip): the chip is named on the console, an image that it cannot hold
// is refused while the cartridge is still as it was, and an image smaller
// than the chip is repeated to the chip's end.
#include "jobs/famicom_thread.h"

#include "jobs/flash_chips.h"
#include "jobs/flash_fill.h"
#include "jobs/ines_header.h"

#include <algorithm>

namespace {

QString hexByte(int value)
{
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

int32_t FamicomThread::refuseFlash()
{
    flashRefused = true;
    return 0;
}

int32_t FamicomThread::acceptFlashChip(FlashSide side, int maker, int device, int64_t boardBytes)
{
    const bool chr = side == FlashSide::Chr;
    const QString area = chr ? QStringLiteral("CHR") : QStringLiteral("PRG");
    int32_t& size = chr ? chrSize : prgSize;
    // A board whose CHR is RAM (board_bytes 0) has no CHR chip to name or
    // identify: a job without CHR passes, and one with CHR cannot be held.
    if (chr && boardBytes == 0) {
        if (size == 0)
            return 0;
        logFailure(tr("The file's %1 is %2 KiB, more than the %3 KiB of the chip: this cartridge cannot hold "
                      "it.")
                       .arg(area)
                       .arg(size / 1024)
                       .arg(0));
        return refuseFlash();
    }
    const FlashPart* part = find_flash_part(maker, device);
    int64_t fill = boardBytes;
    if (part != nullptr) {
        emit log(tr("%1 flash chip: %2, %3 KiB (maker %4, device %5).")
                     .arg(area, QLatin1String(part->name))
                     .arg(part->bytes / 1024)
                     .arg(hexByte(maker), hexByte(device)));
        fill = std::min<int64_t>(part->bytes, boardBytes);
        if (fill < part->bytes)
            emit log(tr("This board reaches %1 KiB of it.").arg(fill / 1024));
    } else {
        emit log(tr("%1 flash chip: unknown. It answered maker %2, device %3 to the identification, codes of "
                    "no flash chip Kestrel knows: it may be a chip of another kind, a ROM, or no chip that "
                    "answers at all.")
                     .arg(area, hexByte(maker), hexByte(device)));
        if (!flashUnknownChip) {
            logFailure(tr("Flash this cartridge only if you know that it is rewritable, and confirm that you "
                          "want to."));
            unknownChipRefused = true;
            return refuseFlash();
        }
        emit log(tr("Flashing it as the board's %1 KiB, as confirmed.").arg(boardBytes / 1024));
        // The device takes the data whatever the chip does with it; only a
        // read-back can tell whether a chip of unknown size holds the file.
        requireReadBack(tr("The cartridge is read back afterwards, since the chip's size is not known."));
    }
    // A job without CHR (the board's CHR is RAM) has nothing to check there,
    // so that a script can check both chips before its first erase.
    if (chr && size == 0)
        return 0;
    if (size <= 0 || size > fill) {
        logFailure(tr("The file's %1 is %2 KiB, more than the %3 KiB of the chip: this cartridge cannot hold "
                      "it.")
                       .arg(area)
                       .arg(size / 1024)
                       .arg(fill / 1024));
        return refuseFlash();
    }
    const size_t start = static_cast<size_t>(kInesHeaderSize) + (chr ? static_cast<size_t>(prgSize) : 0);
    if (fill % size != 0 ||
        !repeat_area(buffer, start, static_cast<size_t>(size), static_cast<size_t>(fill))) {
        logFailure(
            tr("The file's %1 (%2 KiB) does not go a whole number of times into the %3 KiB of the chip, "
               "so the chip's last banks would not be the game's.")
                .arg(area)
                .arg(size / 1024)
                .arg(fill / 1024));
        return refuseFlash();
    }
    if (fill > size && !chr)
        emit log(tr("The file's %1 KiB of PRG are written %2 times, up to the chip's end, as a ROM of that "
                    "size appears on this board: the banks that the board fixes to the chip's end, and the "
                    "CPU's vectors in them, are the game's.")
                     .arg(size / 1024)
                     .arg(fill / size));
    else if (fill > size)
        emit log(tr("The file's %1 KiB of CHR are written %2 times, up to the chip's end, as a ROM of that "
                    "size appears on this board.")
                     .arg(size / 1024)
                     .arg(fill / size));
    size = static_cast<int32_t>(fill);
    imageSize = static_cast<int32_t>(buffer.size());
    return size;
}
