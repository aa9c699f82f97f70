// Irem's H3001 (mapper 65: every PRG size from the two fixed banks alone to
// 256 KiB, every CHR size), Konami's VRC3 (mapper 73: 32-128 KiB over CHR
// RAM, with its 8 KiB of always-on RAM) and NES-CPROM (mapper 13: 32 KiB
// over banked CHR RAM).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kKonamiIremCpromDumps[] = {
    {65, 16, 8},    {65, 32, 16}, {65, 64, 32}, {65, 128, 64}, {65, 256, 128},
    {65, 256, 256}, {73, 32, 0},  {73, 64, 0},  {73, 128, 0},  {13, 32, 0},
};

KESTREL_MAPPER_DUMPS(KonamiIremCprom, kKonamiIremCpromDumps);

const RamCase kVrc3Ram[] = {{73, "", 8, false, 128, 0}};

KESTREL_MAPPER_RAM(Vrc3, kVrc3Ram);

}  // namespace
}  // namespace mapper_test
