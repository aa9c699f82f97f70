// MMC3s wired differently: Nitra's registers on the address bus (250),
// Waixing's F003 with PRG A19 from a CHR register (245) and the T9552's
// reordered address lines (249), at the sizes each board comes in.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMmc3WiringDumps[] = {
    {250, 32, 8},   {250, 128, 128}, {250, 512, 256}, {245, 128, 0},   {245, 512, 0},
    {245, 1024, 0}, {249, 128, 128}, {249, 256, 256}, {249, 128, 256},
};

KESTREL_MAPPER_DUMPS(Mmc3Wiring, kMmc3WiringDumps);

const RamCase kMmc3WiringRam[] = {
    {245, "", 8, true, 1024, 0},
    {249, "", 8, true, 256, 256},
};

KESTREL_MAPPER_RAM(Mmc3Wiring, kMmc3WiringRam);

}  // namespace
}  // namespace mapper_test
