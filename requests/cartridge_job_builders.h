// The jobs that the window and kestrel-cli start, built from what the user
// chose, the catalogue row the choices came from and the file: one builder
// per job kind, so that neither front end fills a CartridgeJob itself and a
// rule of a job holds in both.
#pragma once

#include "catalog/cartridge_record.h"
#include "jobs/cartridge_job.h"

#include <QString>

#include <cstdint>

// What every job takes from the user: the window's settings panel and
// checks, or kestrel-cli's options.
struct JobChoices {
    QString file;
    // Empty: the mapper scripts the program carries.
    QString scriptFolder;
    int mapper = 0;
    int submapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t mirroring = 0;
    bool oldAdapter = false;
    bool verify = false;
    // A failed script's call stack below its line.
    bool scriptTrace = true;
};

struct DumpChoices : JobChoices {
    bool nes2Header = false;
    // The header from these choices alone: no reference header from the
    // catalogue, no battery from the row.
    bool plainHeader = false;
    // The save RAM the header records; -1 when the user named none, and then
    // the row's battery RAM.
    int32_t saveRam = -1;
    // The RAM named is battery-backed: NES 2.0 records it as such.
    bool saveRamBattery = false;
    // The header's battery bit, which a row with battery RAM sets as well.
    bool battery = false;
};

struct RamChoices : JobChoices {
    int32_t ramSize = 0;
    // A write of a file of another size than the RAM: the user accepted it
    // (save_file_fit.h).
    bool otherSizeAccepted = false;
};

struct FlashChoices : JobChoices {
    // A chip that does not identify itself is flashed all the same.
    bool unknownChip = false;
    // Plain CPU writes where the firmware lacks the bank latch mode.
    bool slowFlash = false;
};

// The one place that chooses a job's mapper script: "<mapper>.nut" in
// `scriptFolder`, or in the program's own folder when that is empty.
QString jobScriptPath(const QString& scriptFolder, int mapper);

// A dump into choices.file. `row`, the catalogue row the choices came from
// (may be null), gives the reference header once the whole image is known,
// and its battery RAM, unless the choices ask for a plain header.
CartridgeJob dumpJob(const DumpChoices& choices, const CartridgeRecord* row);

// A read of the save RAM into choices.file (JobKind::ReadRam), or a write of
// that file into it (JobKind::WriteRam, never verified: there is nothing to
// read twice).
CartridgeJob ramJob(JobKind kind, const RamChoices& choices);

// A flash of choices.file. Its iNES header names the mapper, and with it the
// script; a file that names none keeps choices.mapper (-1 then: none, which
// a front end refuses before it starts the job).
CartridgeJob flashJob(const FlashChoices& choices);
