// The main tab's cartridge requests, all on the GUI thread. Info talks to the
// device itself; the four job requests never do: they check what can be
// checked without it, ask for a file and hand the job to the job thread.
#include "ui/main_tab.h"

#include "requests/cartridge_info_request.h"
#include "requests/cartridge_job_builders.h"
#include "requests/cartridge_job_request.h"
#include "requests/cartridge_probe_request.h"
#include "requests/probed_dump_check.h"
#include "requests/job_files_check.h"
#include "requests/save_file_fit.h"
#include "catalog/record_submapper.h"
#include "catalog/catalogue.h"
#include "requests/catalogue_header.h"
#include "catalog/record_text.h"
#include "ui/console.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSpinBox>
#include <QRegularExpression>

namespace {

// Rows that share a key and would dump or save differently: a silent pick of
// the first would end in a wrong image reported as a success.
bool rowsDiffer(const std::vector<CartridgeRecord>& rows)
{
    for (const CartridgeRecord& row : rows) {
        const CartridgeRecord& first = rows.front();
        if (row.mapper != first.mapper || row.prgSize != first.prgSize || row.chrSize != first.chrSize ||
            row.mirroring != first.mirroring || saveRamSize(row) != saveRamSize(first))
            return true;
    }
    return false;
}

QString candidateText(const CartridgeRecord& row)
{
    return MainTab::tr("%1 (mapper %2, PRG %3 KB, CHR %4 KB)")
        .arg(catalogueText(row.englishTitle))
        .arg(row.mapper)
        .arg(row.prgSize / 1024)
        .arg(row.chrSize / 1024);
}

// A title made fit for a file name on every system.
QString fileNameFromTitle(const QString& title)
{
    QString name = title;
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('_');
    return name.trimmed();
}

// What the user typed ends in an extension: a short run of letters and
// digits after the last dot ("Super Mario Bros. (World)" has none).
bool hasExtension(const QString& path)
{
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z0-9]{1,4}$"));
    return extension.match(QFileInfo(path).fileName()).hasMatch();
}

}  // namespace

// Copies what the catalogue knows into the panel. The combo boxes move by
// code here, which fires no setter, so the values are stored directly. The
// RAM size is the row's battery RAM, NONE without a battery, so that "Read
// RAM" reads the save without a choice of the user's.
void MainTab::applyRow(const CartridgeRecord& record)
{
    settings->selectMapper(record.mapper);
    settings->selectPrgSize(record.prgSize);
    settings->selectChrSize(record.chrSize);
    settings->selectRamSize(saveRamSize(record));
    settings->mirroring = record.mirroring;
    submapperBox->setValue(recordSubmapper(record));
    identifiedTitle = record.englishTitle;
    identifiedHeader = record.inesHeader;
    identifiedRow = record;
    identifiedRow->englishTitle = identifiedTitle.c_str();
    identifiedRow->inesHeader = identifiedHeader.c_str();
    identifiedRow->year = identifiedRow->publisher = identifiedRow->localTitle = identifiedRow->board = "";
}

bool MainTab::takeIdentifiedRow(const std::vector<CartridgeRecord>& rows)
{
    if (rows.size() < 2 || !rowsDiffer(rows)) {
        applyRow(rows.front());
        return true;
    }
    QStringList candidates;
    for (const CartridgeRecord& row : rows)
        candidates << candidateText(row);
    info(tr("%1 cartridges of the catalogue end with this PRG bank, and they differ in mapper, sizes, "
            "mirroring or save RAM:")
             .arg(rows.size()));
    for (const QString& candidate : candidates)
        info(QStringLiteral("  ") + candidate);
    const int chosen = chooseRow(this, tr("Which of these cartridges is in the device?"), candidates);
    if (chosen < 0 || chosen >= static_cast<int>(rows.size())) {
        info(tr("None was chosen, so the settings are as they were. After a dump, its checksum names the "
                "exact cartridge."));
        return false;
    }
    applyRow(rows[static_cast<size_t>(chosen)]);
    info(tr("Settings taken from %1.").arg(catalogueText(rows[static_cast<size_t>(chosen)].englishTitle)));
    return true;
}

// Runs on the GUI thread from start to end; the device lock keeps it from
// overlapping a cartridge job or a firmware update.
void MainTab::push_info()
{
    const CartridgeInfo result = identifyCartridge(settings->getCheckType());
    for (const QString& line : cartridgeInfoLines(result))
        info(line);
    if (result.status == CartridgeInfo::Status::Unknown)
        offerProbe();
    if (result.status != CartridgeInfo::Status::Found)
        return;
    probed.clear();
    std::vector<CartridgeRecord> rows = processCatalogue().rowsWithKey(result.record.keyCrc);
    if (rows.empty())
        rows.push_back(result.record);
    takeIdentifiedRow(rows);
    console->appendSeparator();
}

void MainTab::offerProbe()
{
    if (!confirm(this, tr("No catalogue row names this cartridge. Probe its board for the mapper and sizes? "
                          "The probe switches banks with writes from $8000 up and puts them back.")))
        return;
    const bool lowWrites =
        confirm(this, tr("Some boards have their registers below $8000, where save RAM answers at "
                         "$6000-$7FFF. May the probe write there too? In $6000-$7FFF it writes only where "
                         "nothing answers a read. Answer no unless the cartridge holds no save you want to "
                         "keep."));
    const CartridgeProbe probe = probeCartridge(settings->getCheckType(), lowWrites);
    for (const QString& line : cartridgeProbeLines(probe))
        info(line);
    if (probe.status != CartridgeProbe::Status::Done) {
        probed.clear();
        return;
    }
    probed = probe.result.candidates;
    const ProbeCandidate& first = probed.front();
    settings->selectMapper(first.mapper);
    settings->selectPrgSize(static_cast<int>(first.prgSize));
    settings->selectChrSize(first.chrRam ? 0 : static_cast<int>(first.chrSize));
    submapperBox->setValue(first.submapper < 0 ? 0 : first.submapper);
    console->appendSeparator();
}

const CartridgeRecord* MainTab::rowOfSettings() const
{
    if (!identifiedRow || identifiedRow->mapper != settings->mmcType ||
        identifiedRow->prgSize != settings->prgSize || identifiedRow->chrSize != settings->chrSize)
        return nullptr;
    return &*identifiedRow;
}

QString MainTab::suggestedFile(const char* extension) const
{
    const QString folder = memory.folder();
    const CartridgeRecord* row = rowOfSettings();
    if (row == nullptr)
        return folder;
    const QString name = fileNameFromTitle(catalogueText(row->englishTitle));
    if (name.isEmpty())
        return folder;
    return folder + QLatin1Char('/') + name + QLatin1String(extension);
}

// The script is looked up where kestrel-cli looks for it, so that the window
// and the command line never disagree about which scripts exist.
bool MainTab::findMapperScript()
{
    const QString scriptPath = jobScriptPath({}, settings->getMmcType());
    if (QFile::exists(scriptPath))
        return true;
    info(tr("Not exists script file :"));
    info(scriptPath);
    console->appendSeparator();
    return false;
}

bool MainTab::ramSizeChosen()
{
    if (settings->getRamSize() != 0)
        return true;
    info(tr("Please set ram size."));
    console->appendSeparator();
    return false;
}

JobChoices MainTab::panelChoices(const QString& file)
{
    JobChoices choices;
    choices.file = file;
    choices.mapper = settings->getMmcType();
    choices.submapper = submapperBox->value();
    choices.prgSize = settings->getPrgSize();
    choices.chrSize = settings->getChrSize();
    choices.mirroring = settings->getMirror();
    choices.oldAdapter = settings->getCheckType();
    choices.verify = verifyCheck->isChecked();
    return choices;
}

CartridgeJob MainTab::panelJob(JobKind kind, const QString& file, bool otherSaveSizeAccepted)
{
    const JobChoices common = panelChoices(file);
    if (kind == JobKind::DumpRom) {
        DumpChoices dump;
        static_cast<JobChoices&>(dump) = common;
        dump.nes2Header = nes2Check->isChecked();
        dump.plainHeader = plainHeaderCheck->isChecked();
        // The panel's RAM is the save RAM that "Read RAM" reads: battery-
        // backed. A plain header marks it only where NES 2.0 is asked to
        // record it.
        dump.saveRam = settings->getRamSize();
        dump.saveRamBattery = true;
        dump.battery = dump.saveRam != 0 && (!dump.plainHeader || dump.nes2Header);
        return dumpJob(dump, rowOfSettings());
    }
    if (kind == JobKind::FlashRom) {
        lastFlash = FlashChoices{};
        static_cast<JobChoices&>(lastFlash) = common;
        return flashJob(lastFlash);
    }
    RamChoices ram;
    static_cast<JobChoices&>(ram) = common;
    ram.ramSize = settings->getRamSize();
    ram.otherSizeAccepted = otherSaveSizeAccepted;
    return ramJob(kind, ram);
}

void MainTab::startCartridgeJob(const CartridgeJob& job)
{
    // Refused before the device is claimed: an input that could make the job
    // wait forever, or an output that would destroy one of its inputs.
    for (const QString& problem : {jobInputProblem(job), jobOutputClash(job, {})}) {
        if (problem.isEmpty())
            continue;
        info(problem);
        console->appendSeparator();
        return;
    }
    const bool dump = job.kind == JobKind::DumpRom;
    dumpToCheck = dump ? job.filePath : QString();
    dumpRow.reset();
    const CartridgeRecord* row = rowOfSettings();
    if (dump && row != nullptr)
        dumpRow = *row;
    runJob(job);
}

void MainTab::runJob(const CartridgeJob& job)
{
    memory.save(*this);
    lastJob = job;
    setEnabledButtons(false);
    startJob(*thread, job);
    // Queued behind this slot, the job's own lines arrive after this one.
    info(jobStartLine(job.kind, job.filePath));
}

// The flash stopped before its erase, so the cartridge is as it was; the
// console has said what the chip answered. Only the user knows whether the
// cartridge is rewritable: the same question the window asks before a RAM
// write that may overwrite a save.
void MainTab::offerUnknownChipFlash()
{
    if (lastJob.kind != JobKind::FlashRom || lastJob.flashUnknownChip ||
        thread->outcome() != JobOutcome::UnknownChipRefused)
        return;
    if (!confirm(this, tr("The cartridge's flash chip did not identify itself as a chip Kestrel knows, so "
                          "nothing was erased. If you know that this cartridge is rewritable, it can be "
                          "flashed all the same, as far as its board reaches. Flash %1 into it?")
                           .arg(QDir::toNativeSeparators(lastJob.filePath))))
        return;
    FlashChoices confirmed = lastFlash;
    confirmed.unknownChip = true;
    runJob(flashJob(confirmed));
}

// The firmware's programming cannot reach this board's chip; nothing was
// erased. Plain CPU writes can, at a fraction of the speed: the user
// decides whether to wait that long.
void MainTab::offerSlowFlash()
{
    if (lastJob.kind != JobKind::FlashRom || lastJob.slowFlash ||
        thread->outcome() != JobOutcome::BankLatchModeMissing)
        return;
    if (!confirm(this,
                 tr("This device's firmware cannot program this board's flash chip itself, so nothing "
                    "was erased. Kestrel can program it through plain CPU writes instead, byte by byte; "
                    "that takes far longer, tens of minutes for 512 KiB, and the cartridge must stay "
                    "connected all that time. Flash %1 that way?")
                     .arg(QDir::toNativeSeparators(lastJob.filePath))))
        return;
    FlashChoices slow = lastFlash;
    slow.slowFlash = true;
    runJob(flashJob(slow));
}

void MainTab::push_read_rom()
{
    if (!findMapperScript())
        return;
    QString file =
        chooseSaveFile(this, tr("Read ROM to..."), suggestedFile(".nes"), tr("FC/NES Rom (*.nes)"));
    if (file.isEmpty())
        return;
    if (!hasExtension(file))
        file += QStringLiteral(".nes");
    memory.rememberFile(file);
    startCartridgeJob(panelJob(JobKind::DumpRom, file));
}

void MainTab::push_read_ram()
{
    if (!findMapperScript() || !ramSizeChosen())
        return;
    QString file =
        chooseSaveFile(this, tr("Read SRAM to..."), suggestedFile(".sav"), tr("FC/NES Save (*.sav)"));
    if (file.isEmpty())
        return;
    if (!hasExtension(file))
        file += QStringLiteral(".sav");
    memory.rememberFile(file);
    startCartridgeJob(panelJob(JobKind::ReadRam, file));
}

// The file comes first: its header names the mapper, and with it the script.
// The panel keeps the file's mapper even when the job does not start, so the
// user sees which script was missing.
void MainTab::push_write_flash()
{
    const QString file =
        chooseOpenFile(this, tr("Get ROM File."), memory.folder(), tr("FC/NES ROM Files (*.nes)"));
    if (file.isEmpty())
        return;
    memory.rememberFile(file);
    const int fileMapper = flashFileMapper(file);
    if (fileMapper >= 0) {
        settings->selectMapper(fileMapper);
    }
    if (!findMapperScript())
        return;
    startCartridgeJob(panelJob(JobKind::FlashRom, file));
}

void MainTab::push_write_ram()
{
    if (!findMapperScript() || !ramSizeChosen())
        return;
    const QString file =
        chooseOpenFile(this, tr("Get Save File."), memory.folder(), tr("FC/NES Save Files (*.sav)"));
    if (file.isEmpty())
        return;
    memory.rememberFile(file);
    const SaveFileFit fit = saveFileFit(file, settings->getRamSize());
    if (!saveFileAccepted(fit, file))
        return;
    // Asked and answered: a file of another size goes as the question said.
    startCartridgeJob(panelJob(JobKind::WriteRam, file, fit.otherSize()));
}

// A file of another size is written only when the user says so, an empty
// one never.
bool MainTab::saveFileAccepted(const SaveFileFit& fit, const QString& file)
{
    if (fit.size == SaveFileFit::Size::Empty) {
        info(emptySaveLine(file));
        console->appendSeparator();
        return false;
    }
    return !fit.otherSize() || confirm(this, saveSizeQuestion(fit, file));
}
