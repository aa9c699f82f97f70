// Crazy Climber's UNROM with its first bank fixed (180), the JY043's two CHR
// registers on A0 (122) and Zemina's board with A14 as a PRG bank bit and
// its RAM (190): every size each board allows.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSmallLateDumps[] = {
    {180, 32, 0},  {180, 64, 8},   {180, 128, 0},
    {122, 32, 8},  {122, 32, 16},  {122, 32, 32},
    {190, 32, 8},  {190, 64, 32},  {190, 256, 128}, {190, 128, 512},
};

KESTREL_MAPPER_DUMPS(SmallLate, kSmallLateDumps);

const RamCase kSmallLateRam[] = {{190, "", 8, false, 256, 128}};

KESTREL_MAPPER_RAM(SmallLate, kSmallLateRam);

}  // namespace
}  // namespace mapper_test
