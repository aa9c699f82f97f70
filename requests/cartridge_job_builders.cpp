#include "requests/cartridge_job_builders.h"

#include "requests/cartridge_job_request.h"
#include "requests/catalogue_header.h"

namespace {

CartridgeJob commonJob(JobKind kind, const JobChoices& choices)
{
    CartridgeJob job;
    job.kind = kind;
    job.filePath = choices.file;
    job.scriptPath = jobScriptPath(choices.scriptFolder, choices.mapper);
    job.mapper = choices.mapper;
    job.submapper = choices.submapper;
    job.prgSize = choices.prgSize;
    job.chrSize = choices.chrSize;
    job.mirroring = choices.mirroring;
    job.oldAdapter = choices.oldAdapter;
    job.verify = choices.verify;
    job.scriptTrace = choices.scriptTrace;
    return job;
}

// What NES 2.0 records beyond the iNES header, and the battery bit that
// either header carries.
Nes2Extras dumpExtras(const DumpChoices& choices, const CartridgeRecord* row)
{
    const bool rowBattery = row != nullptr && !choices.plainHeader && row->battery != 0;
    int32_t ram = choices.saveRam;
    if (ram < 0)
        ram = rowBattery ? saveRamSize(*row) : 0;
    Nes2Extras extras;
    extras.battery = choices.battery || rowBattery;
    (choices.saveRamBattery || extras.battery ? extras.prgNvramSize : extras.prgRamSize) = ram;
    return extras;
}

}  // namespace

QString jobScriptPath(const QString& scriptFolder, int mapper)
{
    return mapperScriptPath(scriptFolder.isEmpty() ? mapperScriptFolder() : scriptFolder, mapper);
}

CartridgeJob dumpJob(const DumpChoices& choices, const CartridgeRecord* row)
{
    CartridgeJob job = commonJob(JobKind::DumpRom, choices);
    job.nes2Header = choices.nes2Header;
    job.nes2Extras = dumpExtras(choices, row);
    if (!choices.plainHeader)
        job.referenceHeader = catalogueReferenceHeader;
    return job;
}

CartridgeJob ramJob(JobKind kind, const RamChoices& choices)
{
    CartridgeJob job = commonJob(kind, choices);
    job.ramSize = choices.ramSize;
    job.verify = choices.verify && kind == JobKind::ReadRam;
    job.shortSaveAccepted = choices.otherSizeAccepted && kind == JobKind::WriteRam;
    return job;
}

CartridgeJob flashJob(const FlashChoices& choices)
{
    const int named = flashFileMapper(choices.file);
    FlashChoices taken = choices;
    if (named >= 0)
        taken.mapper = named;
    // The file names its board as it names its sizes; the job reads both.
    taken.submapper = 0;
    CartridgeJob job = commonJob(JobKind::FlashRom, taken);
    job.flashUnknownChip = choices.unknownChip;
    job.slowFlash = choices.slowFlash;
    return job;
}
