#include "jobs/famicom_thread.h"

#include "jobs/image_compare.h"
#include "jobs/image_repeats.h"
#include "jobs/ines_header.h"
#include "jobs/engine/script_host.h"
#include "jobs/job_text.h"
#include "jobs/output_target.h"
#include "jobs/script_sizes.h"
#include "jobs/shipped_library.h"

#include "device/cipher.h"
#include "device/commands.h"
#include "device/device_lock.h"
#include "device/output_file.h"
#include "device/volume.h"

#include "files/qt_input_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

constexpr int32_t kSmallestImage = 8192;

// Firmware older than FW302 lacks commands the jobs use.
bool firmwareTooOld(const uint8_t (&version)[kVersionLength])
{
    static const char kFirstGood[] = "NES_PCB02_FW302";
    return std::memcmp(version, kFirstGood, 14) == 0 && version[14] < 0x32;
}

// The boot loader of a device whose update stopped half way answers the
// cartridge commands with nothing: a job there would read garbage or write
// nothing and could still end as if it had worked.
bool runsBootLoader(const uint8_t (&version)[kVersionLength])
{
    return std::memcmp(version, "BOOT", 4) == 0;
}

QString versionText(const uint8_t (&version)[kVersionLength])
{
    const size_t length = strnlen(reinterpret_cast<const char*>(version), kVersionLength);
    return QString::fromUtf8(reinterpret_cast<const char*>(version), static_cast<int>(length));
}

}  // namespace

FamicomThread::FamicomThread(QObject* parent) : QThread(parent)
{
}

FamicomThread::~FamicomThread() = default;

void FamicomThread::logFailure(const QString& text)
{
    failureLine_ = true;
    emit log(text);
    failureLine_ = false;
}

void FamicomThread::beginProgressStage()
{
    state_.beginProgressStage();
}

void FamicomThread::reportProgress(int32_t done, int32_t total)
{
    state_.reportProgress(done, total);
}

void FamicomThread::reportBusy()
{
    state_.reportBusy();
}

void FamicomThread::line(const JobText& text)
{
    emit log(job_text(text));
}

void FamicomThread::failure(const JobText& text)
{
    logFailure(job_text(text));
}

void FamicomThread::progress(int32_t done, int32_t total)
{
    emit set_progress(done, total);
}

void FamicomThread::canceled()
{
    cancelRequested = true;
}


void FamicomThread::beginJob()
{
    cancelRequested = false;
    state_.clearRun();
    state_.kind = kind;
    state_.scriptPath = inputFileName(scriptPath);
    state_.libraryFolder = shipped_library_folder();
    state_.submapper = submapper;
    state_.prgSize = prgSize;
    state_.chrSize = chrSize;
    state_.ramSize = ramSize;
    state_.verify = verify;
    state_.scriptTrace = scriptTrace;
    state_.flashUnknownChip = flashUnknownChip;
    state_.slowFlash = slowFlash;
    state_.cancelIsCtrlC = cancelIsCtrlC;
    state_.eraseWaitLimitMs = eraseWaitLimitMs;
    state_.waitLineEveryMs = waitLineEveryMs;
    flashDiffers = false;
    deviceNotFound_ = false;
    keptSavePath.clear();
    saveWriteStarted = false;
    saveFileBytes = 0;
}

bool FamicomThread::stopRequested()
{
    if (cancelRequested)
        state_.interrupted = true;
    return state_.interrupted;
}

// A refusal that a front end can offer to get round is told apart from
// other failures; a cancel counts as a cancel whatever else stopped the job.
JobOutcome FamicomThread::outcomeOf(bool success) const
{
    if (success)
        return JobOutcome::Succeeded;
    if (state_.interrupted)
        return JobOutcome::Interrupted;
    if (deviceNotFound_)
        return JobOutcome::DeviceNotFound;
    if (state_.unknownChipRefused)
        return JobOutcome::UnknownChipRefused;
    if (state_.bankLatchModeMissing)
        return JobOutcome::BankLatchModeMissing;
    return JobOutcome::Failed;
}

void FamicomThread::finishJob(bool success)
{
    outcome_ = outcomeOf(success);
    buffer.clear();
    buffer.shrink_to_fit();
    emit set_progress(1, 1);
    emit error(succeeded(outcome_) ? 1 : 0);
}

bool FamicomThread::openDevice(DeviceLockGuard& lock)
{
    switch (lock.claimDevice("NES")) {
    case DeviceClaim::NotFound:
        deviceNotFound_ = true;
        logFailure(tr("Can not found Cartlink."));
        return false;
    case DeviceClaim::Busy:
        logFailure(tr("The device is busy with another operation."));
        return false;
    case DeviceClaim::LockFailed:
        logFailure(tr("Kestrel could not take the device's lock, so it cannot tell whether another program is "
                    "using the device (%1). Nothing was sent to the device.")
                     .arg(QString::fromStdString(lock.lockProblem())));
        return false;
    case DeviceClaim::Claimed:
        break;
    }
    if (device_init(oldAdapter ? 1 : 0) == 0) {
        logFailure(tr("Initialize device error."));
        return false;
    }
    uint8_t version[kVersionLength] = {};
    if (!read_version(version, sizeof version)) {
        logFailure(tr("Read device error,Please check device."));
        return false;
    }
    emit log(tr("Current version is: ") + versionText(version));
    if (firmwareTooOld(version)) {
        logFailure(tr("Some function not support this version of the firmware."));
        return false;
    }
    if (runsBootLoader(version)) {
        logFailure(tr("The device runs its boot loader, not its firmware, so it cannot read or write "
                      "cartridges: a firmware update was stopped half way. Run the firmware update to "
                      "finish it, then start the job again."));
        return false;
    }
    return true;
}

// Sizes and allocates the image buffer.
bool FamicomThread::sizeBuffer()
{
    switch (kind) {
    case JobKind::DumpRom:
        imageSize = prgSize + chrSize + kInesHeaderSize;
        break;
    case JobKind::FlashRom: {
        const qint64 size = QFileInfo(filePath).size();
        imageSize = size <= INT32_MAX ? static_cast<int32_t>(size) : 0;
        break;
    }
    case JobKind::ReadRam:
    case JobKind::WriteRam:
        imageSize = ramSize + kInesHeaderSize;
        break;
    default:
        imageSize = 0;
    }
    if (imageSize < kSmallestImage)
        return false;
    try {
        buffer.assign(static_cast<size_t>(imageSize), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

// Reads the ".nes" or ".sav" file that a flash or a RAM write sends. A flash
// whose header announces more PRG and CHR than the file holds is refused here,
// before the script can erase the cartridge.
bool FamicomThread::loadInputFile()
{
    // Opened only as a regular file: a FIFO would hold the job, and the
    // device with it, until someone wrote to it.
    QFile file;
    QString reason;
    if (!openRegularInput(file, filePath, reason)) {
        logFailure(tr("Opem File error."));
        logFailure(QDir::toNativeSeparators(filePath) + QStringLiteral(": ") + reason);
        return false;
    }
    const qint64 got = file.read(reinterpret_cast<char*>(buffer.data()), imageSize);
    const qint64 fileBytes = file.size();
    file.close();
    // A shorter save that the user accepted still needs a byte to write.
    const qint64 required = kind == JobKind::FlashRom ? imageSize : shortSaveAccepted ? 1 : ramSize;
    if (got < required) {
        logFailure(tr("Load File error."));
        return false;
    }
    if (kind == JobKind::WriteRam) {
        saveFileBytes = static_cast<int32_t>(std::min<qint64>(got, ramSize));
        noteSaveFileSize(fileBytes);
    }
    return kind != JobKind::FlashRom || takeFlashImage();
}

// A save of another size than the RAM goes only where the user agreed to;
// the line says which bytes those are.
void FamicomThread::noteSaveFileSize(qint64 fileBytes)
{
    if (fileBytes > ramSize)
        emit log(tr("The file's first %1 bytes are written; its other %2 bytes are not.")
                     .arg(ramSize)
                     .arg(fileBytes - ramSize));
    else if (fileBytes < ramSize)
        emit log(tr("The file's %1 bytes are written at the start of the save RAM; the RAM's other %2 bytes "
                    "keep what the cartridge holds.")
                     .arg(fileBytes)
                     .arg(ramSize - fileBytes));
}

// Leaves the buffer as the header, PRG and CHR that the cartridge is to
// hold, which is also what the verify compares with. Without a header the
// sizes would be guesses, and a wrong guess erases the cartridge for an
// image that cannot boot.
bool FamicomThread::takeFlashImage()
{
    const QString file = QDir::toNativeSeparators(filePath);
    InesImageLayout layout;
    if (!has_ines_signature(buffer.data(), imageSize)) {
        logFailure(
            tr("%1 has no iNES header, so its PRG and CHR sizes are unknown: only a .nes image with an "
               "iNES or NES 2.0 header can be flashed.")
                .arg(file));
        return false;
    }
    if (!read_ines_layout(buffer.data(), imageSize, layout)) {
        logFailure(tr("The header of %1 gives no PRG size that a cartridge can hold.").arg(file));
        return false;
    }
    if (layout.fileSize() > imageSize) {
        logFailure(tr("Load File error."));
        logFailure(tr("%1 is %2 bytes, but its header announces %3.")
                       .arg(file)
                       .arg(imageSize)
                       .arg(layout.fileSize()));
        return false;
    }
    prgSize = layout.prgSize;
    chrSize = layout.chrSize;
    // The file names its board as it names its mapper.
    submapper = ines_submapper(buffer.data());
    state_.prgSize = prgSize;
    state_.chrSize = chrSize;
    state_.submapper = submapper;
    imageSize = kInesHeaderSize + prgSize + chrSize;
    std::memmove(buffer.data() + kInesHeaderSize, buffer.data() + layout.romOffset(),
                 static_cast<size_t>(prgSize) + static_cast<size_t>(chrSize));
    buffer.resize(static_cast<size_t>(imageSize));
    return true;
}

// The programming transfers are enciphered with the session's flash key. A
// job that goes on without it programs wrong bytes into every chunk, so it
// ends here, before the script erases anything.
bool FamicomThread::takeFlashKey()
{
    uint8_t key[16] = {};
    if (!read_key(key, sizeof key)) {
        logFailure(tr("Read device error,Please check device."));
        logFailure(
            tr("The device did not give its flash key, so the cartridge was neither erased nor written."));
        return false;
    }
    set_flash_key(key);
    return true;
}

// A header that the whole image is known by (the reference dump's, with its
// submapper and RAM sizes) makes the file the same as that dump's, which a
// DAT of headered images then matches whole.
void FamicomThread::fillInesHeader()
{
    QString note;
    if (referenceHeader &&
        referenceHeader(buffer.data() + kInesHeaderSize, prgSize, chrSize, buffer.data(), note)) {
        emit log(note);
        return;
    }
    if (!note.isEmpty())
        emit log(note);
    // iNES 1.0 counts at most 255 whole units of PRG (16 KiB) and CHR (8 KiB):
    // a larger multicart, or an 8 KiB PRG, can only be described by NES 2.0.
    const bool largerThanInes = prgSize / 16384 > 255 || chrSize / 8192 > 255 || prgSize % 16384 != 0 ||
                                chrSize % 8192 != 0;
    const bool nes2 = nes2Header || mapper > kLargestInesMapper || largerThanInes;
    if (nes2) {
        Nes2Extras extras = nes2Extras;
        extras.submapper = submapper;
        fill_nes2_header(buffer.data(), prgSize, chrSize, mapper, mirroring, extras);
    } else
        fill_ines_header(buffer.data(), prgSize, chrSize, mapper, mirroring);
    // Emulators keep a game's save only when the header announces battery
    // RAM, which iNES 1.0 can do too.
    if (nes2Extras.battery)
        buffer[6] |= 0x02;
    // A front end that let the catalogue choose the header hears which one
    // it got; one that set the header itself knows.
    if (!referenceHeader)
        return;
    emit log(nes2 ? tr("Header: NES 2.0, made from the mapper, sizes and mirroring of the job.")
                  : tr("Header: iNES 1.0, made from the mapper, sizes and mirroring of the job."));
    if (nes2Extras.battery)
        emit log(tr("The header marks the save RAM as battery-backed, so that emulators keep the save."));
}

// Runs the script once more in a fresh machine and on a fresh state with the
// natives of `readKind`, into an image of `bytes` bytes laid out as a dump's
// (header space, PRG, CHR) or a RAM read's. The job's own image and
// positions stay as they were. With `repeat`, every window is read twice in
// a row, the second time into `repeat`.
bool FamicomThread::readAgain(JobKind readKind, size_t bytes, std::vector<uint8_t>& image,
                              std::vector<uint8_t>* repeat)
{
    JobState read(cancelRequested, *this);
    state_.copyJobTo(read);
    read.kind = readKind;
    try {
        read.buffer.assign(bytes, 0);
        if (repeat)
            repeat->assign(bytes, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    read.imageSize = static_cast<int32_t>(bytes);
    read.repeatImage = repeat;
    bool scriptDone = run_job_script(read);
    // A cancel or a device fault during the read is the job's.
    state_.interrupted |= read.interrupted;
    state_.deviceFault |= read.deviceFault;
    if (scriptDone && !stopRequested() && !read.deviceFault)
        scriptDone = scriptMovedWholeImage(read);
    image.swap(read.buffer);
    if (stopRequested())
        return false;
    if (read.deviceFault) {
        logFailure(tr("Read device error,Please check device."));
        return false;
    }
    return scriptDone;
}

bool FamicomThread::reportDifference(const char* area, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                                     int32_t length, const char* text)
{
    const AreaDifference difference = compare_reads(a, b, c, length);
    if (!difference.any())
        return false;
    logFailure(tr(text)
                   .arg(QLatin1String(area))
                   .arg(difference.bytes)
                   .arg(difference.first, 6, 16, QLatin1Char('0'))
                   .arg(difference.last, 6, 16, QLatin1Char('0')));
    return true;
}

bool FamicomThread::compareReads(const std::vector<uint8_t>& second, const std::vector<uint8_t>& third)
{
    const char* text = QT_TR_NOOP("%1: the two reads differ in %2 bytes, from offset 0x%3 to 0x%4.");
    const uint8_t* a = buffer.data() + kInesHeaderSize;
    const uint8_t* b = second.data() + kInesHeaderSize;
    const uint8_t* c = third.data() + kInesHeaderSize;
    bool differ = false;
    if (kind == JobKind::ReadRam) {
        differ = reportDifference("RAM", a, b, c, ramSize, text);
    } else {
        differ = reportDifference("PRG", a, b, c, prgSize, text);
        differ |= reportDifference("CHR", a + prgSize, b + prgSize, c + prgSize, chrSize, text);
    }
    if (differ) {
        logFailure(tr("The cartridge did not read the same twice: clean its contacts, reseat it and try "
                      "again. No file was written."));
        return false;
    }
    emit log(tr("Both reads agree."));
    return true;
}

bool FamicomThread::compareFlash(const std::vector<uint8_t>& readBack)
{
    const char* text =
        QT_TR_NOOP("%1: the cartridge differs from the file in %2 bytes, from offset 0x%3 to 0x%4.");
    const uint8_t* file = buffer.data() + kInesHeaderSize;
    const uint8_t* cart = readBack.data() + kInesHeaderSize;
    bool differ = reportDifference("PRG", file, cart, cart, prgSize, text);
    differ |= reportDifference("CHR", file + prgSize, cart + prgSize, cart + prgSize, chrSize, text);
    if (differ) {
        flashDiffers = true;
        logFailure(tr("The flash did not take everywhere: flash the file again; if the same place fails "
                      "again, the chip may be worn out."));
        return false;
    }
    emit log(tr("The cartridge holds the file."));
    return true;
}

// A flash is read back with the dump entry points of its own script; a
// dump or a RAM read is read a second time with the same entry points. That
// second pass reads every window twice in a row: a fault that comes back
// with the reads (a contact that fails on every second read of a place)
// would otherwise fall on the same bytes in both passes wherever a board
// reads each address an even number of times per pass, and both passes
// would agree on the wrong bytes. Two reads in a row never agree on such a
// fault, and a random one gets two more chances to show.
bool FamicomThread::verifyJob()
{
    std::vector<uint8_t> second;
    if (kind == JobKind::FlashRom) {
        emit log(tr("Reading the cartridge back to verify..."));
        const size_t bytes = static_cast<size_t>(kInesHeaderSize) + prgSize + chrSize;
        return readAgain(JobKind::DumpRom, bytes, second) && compareFlash(second);
    }
    emit log(tr("Reading again to compare..."));
    std::vector<uint8_t> third;
    return readAgain(kind, buffer.size(), second, &third) && compareReads(second, third);
}

bool FamicomThread::writeOutputFile()
{
    if (kind == JobKind::DumpRom) {
        fillInesHeader();
    } else {
        // A save file is the RAM alone, byte 0 first.
        std::memmove(buffer.data(), buffer.data() + kInesHeaderSize, static_cast<size_t>(ramSize));
        imageSize -= kInesHeaderSize;
    }
    const QByteArray path = filePath.toUtf8();
    errno = 0;
    if (write_file_replacing(path.constData(), buffer.data(), static_cast<uint32_t>(imageSize)) !=
        imageSize) {
        const int reason = errno;
        logFailure(tr("Save file error."));
        // A full disk or a lost connection is the user's to mend, once named.
        if (reason != 0)
            logFailure(
                tr("%1 could not be written: %2")
                    .arg(QDir::toNativeSeparators(filePath), QString::fromLocal8Bit(std::strerror(reason))));
        return false;
    }
    return true;
}

// A dump or RAM job of sizes that the script says its board never has would
// read mirrored banks or stray bytes; it is refused before the device is
// touched, with the sizes there are. A flash takes its sizes from the file
// and the chip check judges them.
bool FamicomThread::sizesDeclaredFit()
{
    if (kind == JobKind::FlashRom)
        return true;
    ScriptSizes sizes;
    QString reason;
    if (!read_script_sizes(scriptPath, sizes, reason, submapper)) {
        // A script that is missing or does not load fails the job as it
        // always has, with the machine's own report, once it is run.
        if (sizes.problem != SizesProblem::BadDeclaration)
            return true;
        logFailure(reason);
        return false;
    }
    const QString refusal = kind == JobKind::DumpRom
                                ? dump_size_refusal(sizes, mapper, prgSize, chrSize, submapper)
                                : ram_size_refusal(sizes, mapper, ramSize, submapper);
    if (refusal.isEmpty())
        return true;
    logFailure(refusal);
    return false;
}

// The lock is given back before the end report goes out, so that a request
// started on the strength of that report finds the device free.
void FamicomThread::run()
{
    beginJob();
    bool ok = runWithDevice();
    if (state_.interrupted) {
        logFailure(tr("The job was interrupted."));
        ok = false;
    }
    if (!ok && kind == JobKind::FlashRom)
        explainFlashState();
    if (!ok && kind == JobKind::WriteRam)
        explainSaveState();
    finishJob(ok);
}

bool FamicomThread::runWithDevice()
{
    // One user of the device at a time: "Info" and the firmware update are
    // refused while this lock is held, and this job while they hold it.
    DeviceLockGuard lock;
    if (!lock.owns()) {
        logFailure(tr("The device is busy with another operation."));
        return false;
    }
    if (!sizesDeclaredFit())
        return false;
    const bool writesFile = kind == JobKind::DumpRom || kind == JobKind::ReadRam;
    if (writesFile && !outputTargetUsable())
        return false;
    if (stopRequested() || !openDevice(lock) || stopRequested())
        return false;
    if (!sizeBuffer()) {
        explainNoBuffer();
        return false;
    }
    const bool sends = kind == JobKind::FlashRom || kind == JobKind::WriteRam;
    if (sends && !loadInputFile())
        return false;
    if (kind == JobKind::FlashRom && !takeFlashKey())
        return false;
    if (kind == JobKind::WriteRam && !keepCartridgeSave())
        return false;
    if (stopRequested())
        return false;
    saveWriteStarted = kind == JobKind::WriteRam;
    // A device fault is reported also when the script gave up because of it
    // (a refused bank switch raises in the script).
    const bool scriptDone = run_job_script(state_);
    // The chip check may have made an area the size of its chip.
    prgSize = state_.prgSize;
    chrSize = state_.chrSize;
    if (stopRequested())
        return false;
    if (state_.deviceFault) {
        logFailure(sends ? tr("Write device error,Please check device.")
                         : tr("Read device error,Please check device."));
        return false;
    }
    if (!scriptDone || !scriptMovedWholeImage(state_))
        return false;
    const bool verifiable = kind != JobKind::WriteRam;
    if ((verify || state_.readBackRequired) && verifiable && (!verifyJob() || stopRequested()))
        return false;
    if (sends)
        return true;
    if (!writeOutputFile())
        return false;
    if (kind == JobKind::DumpRom)
        noteRepeats();
    return true;
}

// The positions say how far the script got in each area. A script that
// returns early, or catches an error of a native and goes on, ends without
// an error of its own; the job must not end as if it had moved the image.
bool FamicomThread::scriptMovedWholeImage(const JobState& run)
{
    struct AreaCount {
        const char* name;
        int32_t moved;
        int32_t size;
    };
    const bool ram = run.kind == JobKind::ReadRam || run.kind == JobKind::WriteRam;
    const AreaCount areas[2] = {
        ram ? AreaCount{"RAM", run.prgDone, run.ramSize} : AreaCount{"PRG", run.prgDone, run.prgSize},
        ram ? AreaCount{"RAM", 0, 0} : AreaCount{"CHR", run.chrDone, run.chrSize}};
    bool whole = !run.transferOutsideImage;
    if (run.transferOutsideImage)
        logFailure(
            tr("The mapper script tried to move bytes outside the image and went on, so the job cannot "
               "have moved what it should have."));
    for (const AreaCount& area : areas) {
        if (area.moved < area.size)
            logFailure(tr("The mapper script moved %1 of the %2 bytes of %3: %4 bytes are missing.")
                           .arg(area.moved)
                           .arg(area.size)
                           .arg(QLatin1String(area.name))
                           .arg(area.size - area.moved));
        else if (area.moved > area.size)
            logFailure(tr("The mapper script moved %1 bytes of %3, %2 more than the image's %4.")
                           .arg(area.moved)
                           .arg(area.moved - area.size)
                           .arg(QLatin1String(area.name))
                           .arg(area.size));
        whole &= area.moved == area.size;
    }
    if (!whole && (run.kind == JobKind::DumpRom || run.kind == JobKind::ReadRam))
        logFailure(tr("No file was written."));
    return whole;
}

// A flash that stopped half way leaves a cartridge that will not start; the
// user needs to know that, and that the cure is to flash again. A failed
// comparison has said so in its own lines.
void FamicomThread::explainFlashState()
{
    if (flashDiffers)
        return;
    switch (state_.flashStage) {
    case FlashStage::NotStarted:
        break;
    case FlashStage::Untouched:
        if (state_.chipWasErasing)
            logFailure(tr("Nothing was written, but the chip was erasing when this job began, as a stopped flash "
                          "leaves it: the cartridge may be erased, and it may not start as it is. Flashing the "
                          "file again will fix it."));
        else
            logFailure(tr("Nothing was erased or written: the cartridge holds what it held before."));
        break;
    case FlashStage::EraseSent:
        logFailure(
            tr("The erase did not finish: the cartridge may be partly erased, and it will not start as "
               "it is. Flashing the file again will fix it."));
        break;
    case FlashStage::Erased:
        logFailure(tr("The cartridge is erased and holds nothing of the file: it will not start as it is. "
                      "Flashing the file again will fix it."));
        break;
    case FlashStage::Programming:
        logFailure(tr("The cartridge is partly written: it will not start as it is. Flashing the file again "
                      "will fix it."));
        break;
    case FlashStage::Programmed:
        logFailure(tr("The whole file was sent, but the cartridge could not be read back to check it: it may "
                      "not start. Flashing the file again will fix it."));
        break;
    }
}

// A flash file too small to be an image is the user's to fix; the other
// cases (a RAM size of 0, no memory) cannot come from the requests.
void FamicomThread::explainNoBuffer()
{
    if (kind != JobKind::FlashRom)
        return;
    const QFileInfo file(filePath);
    if (!file.exists())
        logFailure(tr("Opem File error."));
    else if (file.size() < kSmallestImage)
        logFailure(tr("%1 is %2 bytes: a cartridge image is at least 8 KiB.")
                       .arg(QDir::toNativeSeparators(filePath))
                       .arg(file.size()));
}

bool FamicomThread::outputTargetUsable()
{
    const QString problem = outputTargetProblem(filePath);
    if (problem.isEmpty())
        return true;
    logFailure(tr("Save file error."));
    logFailure(problem);
    return false;
}

// The smallest PRG and CHR sizes a header can state.
void FamicomThread::noteRepeats()
{
    const uint8_t* prg = buffer.data() + kInesHeaderSize;
    const struct {
        const char* name;
        const uint8_t* data;
        int32_t size;
        int32_t smallest;
    } areas[] = {{"PRG", prg, prgSize, 16384}, {"CHR", prg + prgSize, chrSize, 8192}};
    for (const auto& area : areas) {
        const int32_t period = repeat_period(area.data, area.size, area.smallest);
        if (period < area.size)
            emit log(tr("%1 repeats every %2 KiB: the cartridge likely holds %2 KiB")
                         .arg(QLatin1String(area.name))
                         .arg(period / 1024));
    }
}
