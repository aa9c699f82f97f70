// Boards of one or a few latches that the larger multicarts and Chinese
// cartridges use: Action 53 (28), BNROM and NINA-001 (34), the BxROM
// variants with WRAM (241, 177) and mapper 178. Every PRG size to 2 MiB (1 MiB
// where the register stops), CHR ROM where a board can bank it, and the
// save RAM.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kDiscreteMultiDumps[] = {
    // Action 53
    {28, 32, 0},
    {28, 64, 0},
    {28, 128, 8},
    {28, 256, 16},
    {28, 512, 32},
    {28, 1024, 0},
    {28, 2048, 0},
    // BNROM (CHR up to 8 KiB) and NINA-001 (more)
    {34, 32, 8},
    {34, 64, 0},
    {34, 128, 8},
    {34, 256, 0},
    {34, 512, 0},
    {34, 1024, 0},
    {34, 2048, 8},
    {34, 64, 8, "nina001"},
    {34, 32, 16},
    {34, 64, 32},
    {34, 64, 64},
    {34, 128, 128},
    {34, 256, 256},
    {34, 512, 512},
    {34, 2048, 1024},
    // BxROM with WRAM
    {241, 32, 0},
    {241, 64, 8},
    {241, 128, 0},
    {241, 256, 0},
    {241, 512, 0},
    {241, 1024, 0},
    {241, 2048, 0},
    // Hengge 177
    {177, 32, 0},
    {177, 64, 8},
    {177, 128, 0},
    {177, 256, 0},
    {177, 512, 0},
    {177, 1024, 0},
    // 178
    {178, 32, 0},
    {178, 64, 8},
    {178, 128, 0},
    {178, 256, 0},
    {178, 512, 0},
    {178, 1024, 0},
    {178, 2048, 0},
};

KESTREL_MAPPER_DUMPS(DiscreteMulti, kDiscreteMultiDumps);

// The WRAM of these boards has no enable: it answers after the job too.
const RamCase kDiscreteMultiRam[] = {
    {241, "", 8, false, 512, 0},
    {177, "", 8, false, 1024, 0},
    {178, "", 8, false, 512, 0},
};

KESTREL_MAPPER_RAM(DiscreteMulti, kDiscreteMultiRam);

}  // namespace
}  // namespace mapper_test
