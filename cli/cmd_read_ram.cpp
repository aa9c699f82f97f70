// kestrel-cli read-ram --mapper N --ram SIZE [--verify] [--old-adapter] [--scripts DIR] OUT.sav
//
// Reads the cartridge's battery-backed save RAM into a .sav file: the RAM's
// bytes in address order, nothing else. --verify reads it twice and writes
// the file only when both reads agree.
#include "cli_command.h"
#include "job_options.h"
#include "ram_job.h"

namespace {

const char kName[] = "read-ram";
const char kUsage[] = "--mapper N --ram SIZE [--verify] [--old-adapter] [--scripts DIR] OUT.sav";

int run(const QStringList& args)
{
    return runRamJob(kName, kUsage, JobKind::ReadRam, args);
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "read the save RAM into a .sav file", &run,
               "Writes the RAM's bytes in address order, nothing else.\n\n"
               "options:\n"
               "  --mapper N         mapper number, 0-4095 (past 255: NES 2.0) (required)\n"
               "  --ram SIZE         save RAM size: a multiple of 512 from 8K to 1M (required)\n"
               "  --verify           read the RAM twice; write the file only when both agree\n"
               "  --old-adapter      an NES cartridge in the old adapter\n"
               "  --scripts DIR      take the mapper scripts from DIR\n"
               "SIZE: bytes, or with K or M (8K, 32K).\n\n" KESTREL_JOB_EXIT_HELP}};

}  // namespace
