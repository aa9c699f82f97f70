// The 8025 enhanced MMC3 (mapper 176) on its four modelled wirings: every
// PRG size up to 2 MiB, every CHR size up to 1 MiB (the FS005's CHR base
// reaches 256 KiB), CHR RAM, and the 8 KiB and 32 KiB save RAMs; past 2 MiB
// the FS005 (submapper 2) to 32 MiB with its high bits spread over two
// registers, and the HST-162 (submapper 5) with its $4800.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFk23cDumps[] = {
    {176, 32, 8},
    {176, 64, 16},
    {176, 128, 32},
    {176, 256, 64},
    {176, 512, 128},
    {176, 1024, 256},
    {176, 2048, 0},
    {176, 256, 8, "fk23c"},
    {176, 32, 0, "fk23c"},
    {176, 2048, 512, "fk23c"},
    {176, 128, 1024, "fk23c"},
    {176, 512, 256, "lp8002kb"},
    {176, 2048, 1024, "lp8002kb"},
    {176, 4096, 0, "", 2},
    {176, 8192, 0, "", 2},
    {176, 16384, 128, "", 2},
    {176, 32768, 0, "", 2},
    {176, 512, 0, "hst-162", 5},
    {176, 4096, 8, "hst-162", 5},
    {176, 32768, 0, "hst-162", 5},
};

KESTREL_MAPPER_DUMPS(Fk23c, kFk23cDumps);

const RamCase kFk23cRam[] = {
    {176, "", 32, true, 512, 0},
    {176, "fk23c", 8, true, 256, 256},
};

KESTREL_MAPPER_RAM(Fk23c, kFk23cRam);

}  // namespace
}  // namespace mapper_test
