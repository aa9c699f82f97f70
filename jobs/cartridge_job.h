// Everything that is decided about a cartridge job before it starts: the
// request fills one (the window's buttons and kestrel-cli alike), and the
// job thread carries the same fields under the same names.
#pragma once

#include "jobs/ines_header.h"
#include "jobs/job_types.h"

#include <QString>

#include <cstdint>
#include <functional>

// The header a dump gets when what is known of its whole image has one: asked
// once PRG and CHR are read, it fills the 16 bytes and a line that says whose
// header it is, and returns true; false keeps the job's own header.
using ReferenceHeaderLookup =
    std::function<bool(const uint8_t* rom, int32_t prgSize, int32_t chrSize, uint8_t* header, QString& note)>;

struct CartridgeJob {
    JobKind kind = JobKind::DumpRom;
    QString filePath;
    QString scriptPath;
    int32_t mapper = 0;
    // The NES 2.0 submapper: which of the boards that share the mapper
    // number the cartridge is, where they differ (0: none named). The script
    // reads it as SUBMAPPER; an NES 2.0 header records it.
    int32_t submapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    int32_t mirroring = 0;
    bool oldAdapter = false;
    // Read twice and compare (dump, RAM read), or read a flash back and
    // compare it with the file. Off: the job runs as it always did.
    bool verify = false;
    // A script that fails says so in one line with its reason; its call
    // stack follows below when this is set (the window's console keeps it;
    // the command line shows it with --verbose).
    bool scriptTrace = true;
    // A dump writes an NES 2.0 header with these extras instead of iNES;
    // a mapper past 255 gets one in any case.
    bool nes2Header = false;
    // A flash goes on with a chip that does not identify itself as a flash
    // chip of a known size: the user confirmed it (the window's question,
    // --force). Off: such a flash stops before the erase.
    bool flashUnknownChip = false;
    // A flash of a board that needs the device's bank latch mode programs
    // through plain CPU writes instead, byte by byte and far slower: the
    // user chose it (--slow-flash, the window's question) for firmware
    // without that mode.
    bool slowFlash = false;
    // A RAM write of a file shorter than the RAM: the user accepted it (the
    // window's question, --force). The file's bytes replace the first bytes
    // of the save, and the rest of the RAM keeps what the cartridge holds.
    // Off: such a file fails as too short.
    bool shortSaveAccepted = false;
    Nes2Extras nes2Extras;
    // Empty: the dump's header is made from the fields above.
    ReferenceHeaderLookup referenceHeader;
};
