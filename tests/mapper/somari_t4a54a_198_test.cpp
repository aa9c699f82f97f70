// Three MMC3-based boards: the SOMARI-P dumped in its MMC3 mode on both of
// its chips, the T4A54A multicarts through their NROM and CNROM modes, and
// mapper 198's two PRG chips of 512 and 128 KiB with their battery RAM.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMmc3MultiDumps[] = {
    {116, 32, 8},
    {116, 128, 128},
    {116, 128, 256},
    {116, 128, 512},
    {116, 256, 256},
    {116, 128, 128, "somari-p-huang2", 2},
    {134, 32, 8},
    {134, 128, 64},
    {134, 512, 512},
    {134, 1024, 1024},
    {198, 640, 0},
};

KESTREL_MAPPER_DUMPS(Mmc3Multi, kMmc3MultiDumps);

const RamCase kMmc3MultiRam[] = {{198, "", 8, true, 640, 0}};

KESTREL_MAPPER_RAM(Mmc3Multi, kMmc3MultiRam);

}  // namespace
}  // namespace mapper_test
