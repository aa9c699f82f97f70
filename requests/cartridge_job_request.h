// The preparation of a cartridge job that the window's four job buttons and
// kestrel-cli share: where the mapper scripts are, which script a job runs,
// the mapper a ".nes" file names, the job fields and the start line. Neither
// front end decides any of this on its own.
#pragma once

#include "catalog/cartridge_record.h"
#include "jobs/famicom_thread.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The folder of mapper scripts: "mapper" next to the executable, as a
// portable copy or a build tree has it; else the installed program's data
// folder. The result has forward slashes and no trailing one.
QString mapperScriptFolder();

// "<folder>/<mapper in decimal>.nut".
QString mapperScriptPath(const QString& folder, int mapper);

// The mapper number that the iNES or NES 2.0 header at the start of the file
// gives (0 to 4095), or -1 when the file cannot be read, is shorter than a
// header or is not iNES.
int flashFileMapper(const QString& path);

// Copies the job into the thread's job fields. The thread must not be
// running; startJob makes sure of that.
void loadJob(FamicomThread& thread, const CartridgeJob& job);

// Waits until the thread's previous run has returned (its end report comes
// just before that), loads the job and starts the thread with normal priority.
void startJob(FamicomThread& thread, const CartridgeJob& job);

// The lines that tell whether a finished dump can be trusted: the checks of
// rom_checks.h on the file as written, with `datFiles` and then the user's
// own DAT files, after the checksums of the ROM. One line saying so when the
// file cannot be read back. `heldRow`: the catalogue row the dump's settings
// were taken from, if any; when the dump's whole checksum names another row,
// lines say so and what to do.
QStringList dumpCheckLines(const QString& filePath, const QStringList& datFiles,
                           const CartridgeRecord* heldRow = nullptr);

// What a dump runs with, for the lines after its start line: the mapper and
// the two sizes, then the mirroring.
QStringList dumpSettingsLines(const CartridgeJob& job);

// What a save job runs with: the mapper and the RAM size.
QString saveSettingsLine(const CartridgeJob& job);

// The console line that announces a started job: its text, a line break and
// the file's path. Translated in the main tab's context.
QString jobStartLine(JobKind kind, const QString& path);
