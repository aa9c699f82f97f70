// Daou's DIS23C01 (mapper 156: PRG to 256 KiB, CHR to 512 KiB through the
// high bytes, its 8 KiB of RAM) and RacerMate's board (mapper 168, 32 or
// 64 KiB of PRG over CHR RAM).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kDaouRacerMateDumps[] = {
    {156, 32, 8}, {156, 128, 128}, {156, 128, 512}, {156, 256, 256}, {168, 32, 0}, {168, 64, 0},
};

KESTREL_MAPPER_DUMPS(DaouRacerMate, kDaouRacerMateDumps);

const RamCase kDaouRam[] = {
    {156, "", 8, false, 128, 128},
};

KESTREL_MAPPER_RAM(Daou, kDaouRam);

}  // namespace
}  // namespace mapper_test
