// The options of kestrel-cli's job commands (dump, read-ram, write-ram,
// flash), read from the command line, and the usage mistakes that every
// command reports alike.
#pragma once

#include "exit_status.h"

#include "requests/cartridge_job_builders.h"

#include <QString>
#include <QStringList>

#include <cstdint>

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

// What the options choose for every job kind; what a command does not take
// stays at none (mapper -1, sizes 0).
JobChoices jobChoices(const JobOptions& options);
