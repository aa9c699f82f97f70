// kestrel-cli flash [--verify] [--old-adapter] [--verbose] [--scripts DIR] IN.nes
//
// Writes an iNES or NES 2.0 image into a rewritable cartridge. The mapper
// (and so the script) comes from the file's header, the sizes too. A file
// without a header is refused: its sizes could only be guessed, and a wrong
// guess erases the cartridge for an image that cannot boot.
// --verify reads the cartridge back with the script's dump entry points and
// compares it with the file. --force flashes a chip that does not identify
// itself, --slow-flash programs through plain CPU writes where the firmware
// lacks the bank latch mode (the window asks instead).
#include "cli_command.h"
#include "job_options.h"
#include "job_runner.h"

#include "requests/cartridge_job_builders.h"

#include <QFile>

#include "files/qt_input_file.h"

#include <cstdio>

namespace {

const char kName[] = "flash";
const char kUsage[] = "[--verify] [--force] [--slow-flash] [--old-adapter] [--verbose] [--scripts DIR] IN.nes";

int run(const QStringList& args)
{
    JobOptions options;
    JobOptionSet accepted;
    accepted.verify = true;
    accepted.force = true;
    accepted.slowFlash = true;
    if (!parseJobOptions(kName, kUsage, accepted, args, options))
        return kExitUsage;
    // The reason, not only "no such file": a FIFO or a folder named here is
    // refused as well, without waiting on it.
    QFile image;
    QString reason;
    if (!openRegularInput(image, options.file, reason)) {
        std::fprintf(stderr, "kestrel-cli flash: %s: %s\n", options.file.toLocal8Bit().constData(),
                     reason.toLocal8Bit().constData());
        return kExitJobFailed;
    }
    image.close();
    // The mapper comes from the file's header alone.
    FlashChoices choices;
    static_cast<JobChoices&>(choices) = jobChoices(options);
    choices.unknownChip = options.force;
    choices.slowFlash = options.slowFlash;
    const CartridgeJob job = flashJob(choices);
    if (job.mapper < 0) {
        std::fprintf(
            stderr,
            "kestrel-cli flash: %s is not an iNES image (no \"NES\\x1A\" header), so its PRG and CHR "
            "sizes are unknown; give it an iNES or NES 2.0 header\n",
            options.file.toLocal8Bit().constData());
        return kExitJobFailed;
    }
    return runJobInTerminal(job);
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "write a .nes file into a rewritable cartridge", &run,
               "The mapper (and so the script) and the sizes come from the file's iNES or NES 2.0 header;\n"
               "a trainer in the file is not written. A file without a header is refused.\n\n"
               "options:\n"
               "  --verify           read the cartridge back and compare it with the file\n"
               "  --force            flash a cartridge whose flash chip does not identify itself\n"
               "  --slow-flash       program through plain CPU writes, for firmware that cannot program\n"
               "                     UNROM 512 or the rewritable UxROM itself (far slower)\n"
               "  --old-adapter      an NES cartridge in the old adapter\n"
               "  --verbose          show a failed mapper script's call stack below its line\n"
               "  --scripts DIR      take the mapper scripts from DIR\n"
               "\n" KESTREL_DEVICE_EXIT_HELP KESTREL_INTERRUPT_EXIT_HELP}};

}  // namespace
