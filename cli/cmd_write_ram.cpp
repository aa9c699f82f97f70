// kestrel-cli write-ram [--mapper N] [--ram SIZE] [--force] [--old-adapter] [--verbose] [--scripts DIR] IN.sav
//
// Writes a .sav file into the cartridge's battery-backed save RAM; RAM byte 0
// is the file's first byte. A file of another size than SIZE is refused
// unless --force is given, since it is most likely no save of this
// cartridge; an empty one is refused always.
#include "cli_command.h"
#include "job_options.h"
#include "ram_job.h"

namespace {

const char kName[] = "write-ram";
const char kUsage[] =
    "[--mapper N] [--submapper N] [--ram SIZE] [--force] [--old-adapter] [--verbose] [--scripts DIR] IN.sav";

int run(const QStringList& args)
{
    return runRamJob(kName, kUsage, JobKind::WriteRam, args);
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "write a .sav file into the save RAM", &run,
               "This overwrites the save in the cartridge's battery RAM. The file must be\n"
               "SIZE bytes; RAM byte 0 is its first byte. With --force, a larger file gives\n"
               "its first SIZE bytes, and a shorter one replaces as many bytes at the start\n"
               "of the RAM, whose rest keeps what the cartridge holds.\n\n" KESTREL_RAM_REQUIRED_HELP
               "  --force            write a file of another size all the same\n" KESTREL_RAM_OTHER_HELP}};

}  // namespace
