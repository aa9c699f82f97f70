// kestrel-cli write-ram [--mapper N] [--ram SIZE] [--force] [--old-adapter] [--verbose] [--scripts DIR] IN.sav
//
// Writes a .sav file into the cartridge's battery-backed save RAM; RAM byte 0
// is the file's first byte. A file of another size than SIZE is refused
// unless --force is given, since it replaces the save with its first bytes.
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
               "SIZE bytes (with --force: at least SIZE bytes, of which the first SIZE are\n"
               "written); RAM byte 0 is its first byte.\n\n" KESTREL_RAM_REQUIRED_HELP
               "  --force            write a file of another size all the same\n" KESTREL_RAM_OTHER_HELP}};

}  // namespace
