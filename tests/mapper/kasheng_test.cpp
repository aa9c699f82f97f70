// Kasheng A9711 (121) and A98402 (187): every PRG size the scripts take,
// through the MMC3 and, on 187, the NROM override; CHR up to the 512 KiB
// that PPU A12 splits.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kKashengDumps[] = {
    {121, 32, 8},
    {121, 128, 256},
    {121, 256, 512},
    {187, 32, 8},
    {187, 128, 128},
    {187, 256, 512},
    {187, 512, 256},
};

KESTREL_MAPPER_DUMPS(Kasheng, kKashengDumps);

}  // namespace
}  // namespace mapper_test
