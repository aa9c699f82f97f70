// MMC2 (mapper 9) and MMC4 (mapper 10): every PRG and CHR size the chip reaches; the dump's own
// reads flip the CHR latches on the way, so any bank left in one register
// of a pair would show.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMmc2Dumps[] = {
    {9, 32, 8}, {9, 64, 16}, {9, 128, 32}, {9, 128, 64}, {9, 128, 128},
};

KESTREL_MAPPER_DUMPS(Mmc2, kMmc2Dumps);

// MMC4 (mapper 10): PRG to 256 KiB, CHR to 128 KiB, and its 8 KiB of RAM,
// which no register switches off.
const DumpCase kMmc4Dumps[] = {
    {10, 32, 8},
    {10, 64, 16},
    {10, 128, 64},
    {10, 256, 128},
};

KESTREL_MAPPER_DUMPS(Mmc4, kMmc4Dumps);

const RamCase kMmc4Ram[] = {
    {10, "", 8, false, 256, 128},
};

KESTREL_MAPPER_RAM(Mmc4, kMmc4Ram);

}  // namespace
}  // namespace mapper_test
