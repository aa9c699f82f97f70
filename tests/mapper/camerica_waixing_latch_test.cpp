// Two boards that switch 16 or 32 KiB of PRG over 8 KiB of CHR RAM:
// Camerica's BF9096 (mapper 232, to 256 KiB in 64 KiB blocks) and mapper
// 242's address latch (to 512 KiB), whose Waixing boards have 8 KiB of WRAM
// that no register switches off.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kCamericaWaixingDumps[] = {
    {232, 32, 0},
    {232, 64, 0},
    {232, 128, 0},
    {232, 256, 0},
    {232, 256, 8},
    // The Aladdin Deck Enhancer's block bits, told by the submapper.
    {232, 128, 0, "bf9096-aladdin", 1},
    {232, 256, 0, "bf9096-aladdin", 1},
    {242, 32, 0},
    {242, 64, 8},
    {242, 128, 0},
    {242, 256, 0},
    {242, 512, 0},
    {242, 512, 0, "bmc-242-multicart"},
    // The ET-113's second chip, and its large chip alone.
    {242, 640, 0, "", 1},
    {242, 512, 0, "bmc-242-et113", 1},
};

KESTREL_MAPPER_DUMPS(CamericaWaixing, kCamericaWaixingDumps);

const RamCase kCamericaWaixingRam[] = {
    {242, "", 8, false, 512, 0},
};

KESTREL_MAPPER_RAM(CamericaWaixing, kCamericaWaixingRam);

}  // namespace
}  // namespace mapper_test
