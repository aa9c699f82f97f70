// kestrel-cli read-ram [--mapper N] [--ram SIZE] [--verify] [--old-adapter] [--verbose] [--scripts DIR] OUT.sav
//
// Reads the cartridge's battery-backed save RAM into a .sav file: the RAM's
// bytes in address order, nothing else. --verify reads it twice and writes
// the file only when both reads agree.
#include "cli_command.h"
#include "job_options.h"
#include "ram_job.h"

namespace {

const char kName[] = "read-ram";
const char kUsage[] =
    "[--mapper N] [--submapper N] [--ram SIZE] [--verify] [--old-adapter] [--verbose] [--scripts DIR] OUT.sav";

int run(const QStringList& args)
{
    return runRamJob(kName, kUsage, JobKind::ReadRam, args);
}

const CliCommandRegistration registration{CliCommand{
    kName, kUsage, "read the save RAM into a .sav file", &run,
    "Writes the RAM's bytes in address order, nothing else.\n\n" KESTREL_RAM_REQUIRED_HELP
    "  --verify           read the RAM twice; write the file only when both agree\n" KESTREL_RAM_OTHER_HELP}};

}  // namespace
