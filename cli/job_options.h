// What the job commands of kestrel-cli (dump, read-ram, write-ram, flash)
// share: their options, their checks and the run of a job in the terminal.
// The job itself is the window's: the same request preparation and the same
// job thread run it.
#pragma once

#include "requests/cartridge_info_request.h"
#include "requests/cartridge_job_request.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Exit statuses of every command (docs/cli.md).
constexpr int kExitSuccess = 0;
constexpr int kExitJobFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDevice = 3;
constexpr int kExitNotInCatalogue = 4;
// A job stopped by Ctrl-C: 128 + SIGINT, as the shell reports a program
// that the signal ended.
constexpr int kExitInterrupted = 130;

// The "Exit status" part of a command's --help, for commands that use the
// device; `notInCatalogue` adds status 4.
#define KESTREL_DEVICE_EXIT_HELP                                                                             \
    "exit status:\n  0  success\n  1  the operation failed\n  2  wrong usage\n  3  no device found\n"
#define KESTREL_CATALOGUE_EXIT_HELP "  4  the cartridge is not in the catalogue\n"
// The job commands add status 130.
#define KESTREL_INTERRUPT_EXIT_HELP "  130  stopped by Ctrl-C (no file is written)\n"
#define KESTREL_JOB_EXIT_HELP KESTREL_DEVICE_EXIT_HELP KESTREL_INTERRUPT_EXIT_HELP

// Says on stderr, after the window's line, where the device was looked for
// and how to point Kestrel at it.
void reportNoDevice(const char* command);

// Looks for the device before a job starts, so that a missing device ends
// the command with kExitNoDevice instead of a failed job. False (reported)
// when there is none.
bool deviceFound(const char* command);

// The options one command accepts; each command enables what it takes.
struct JobOptionSet {
    bool mapper = false;
    bool romSizes = false;  // --prg, --chr
    bool mirroring = false;
    bool ram = false;
    bool verify = false;
    bool dumpExtras = false;  // --nes2, --battery, --dat FILE
    bool force = false;
    bool probe = false;  // --probe, --allow-low-writes
    bool slowFlash = false;
};

struct JobOptions {
    int mapper = -1;     // -1: not given
    int submapper = -1;  // -1: not given
    int64_t prgSize = -1;
    int64_t chrSize = -1;
    int64_t ramSize = -1;
    int mirroring = -1;
    bool oldAdapter = false;
    bool verify = false;
    bool nes2 = false;
    bool battery = false;
    bool probe = false;           // the mapper and sizes from the board probe
    bool allowLowWrites = false;  // the probe may write below $8000
    bool plainHeader = false;
    bool force = false;
    bool verbose = false;  // a failed script's call stack below its line
    bool slowFlash = false;
    QStringList datFiles;
    QString scriptFolder;  // empty: the program's own
    QString file;
};

// Prints the lines of the "Info" request as the window shows them: the
// cartridge's description on stdout, a failure on stderr (no device: with
// where it was looked for). Returns the command's exit status.
int printCartridgeInfo(const char* command, const CartridgeInfo& info);

// Parses the arguments after the command name. On a mistake it prints one
// line to stderr (with the command's usage) and returns false.
bool parseJobOptions(const char* command, const char* usage, const JobOptionSet& accepted,
                     const QStringList& args, JobOptions& out);

// "32768", "32K", "32KiB", "1M" -> bytes; false for anything else.
bool parseSize(const QString& text, int64_t& bytes);

// Prints a usage mistake and returns kExitUsage.
int usageError(const char* command, const char* usage, const QString& message);

class CommandLine;

// For a command that takes switches and nothing else: parses args into line.
// An unknown option or any stray word is printed as a usage mistake (with
// the usage), and the result is false.
bool parseSwitchesOnly(const char* command, const char* usage, CommandLine& line, const QStringList& args);

// The script the job will run: --scripts DIR or the program's own folder.
QString scriptPathFor(const JobOptions& options, int mapper);

// Runs the job as the window would after its checks: refuses a missing
// script with the window's lines, prints the start line, the job's console
// lines on stdout and, when stderr is a terminal, a progress bar there.
// Ctrl-C stops the job at its next device operation or script instruction
// (kExitInterrupted, no output file); a second Ctrl-C ends the program at
// once. Returns the exit status.
// `afterStart`: lines printed after the start line, before the job's own.
int runJobInTerminal(const CartridgeJob& job, const QStringList& datFiles = {},
                     const QStringList& afterStart = {});
