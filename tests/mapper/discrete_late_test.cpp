// More discrete boards: Jaleco's JF-11/14 (140), the 16 KiB latches with
// bus conflicts of Bandai and Taito (70, 152) and Sunsoft (93), and the address-latch and two-register
// multicarts of mappers 225 (to 2 MiB PRG and 1 MiB CHR) and 226 (to 2 MiB
// PRG over CHR RAM). The latches' bus conflicts on ROMs unlike the
// synthetic ones are in bus_conflict_test.cpp.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kDiscreteLateDumps[] = {
    {70, 32, 8},     {70, 128, 64},    {70, 256, 128},    {93, 32, 0},   {93, 128, 0},    {140, 32, 8},
    {140, 64, 32},   {140, 128, 128},  {152, 32, 8},      {152, 64, 64}, {152, 128, 128}, {225, 32, 8},
    {225, 256, 128}, {225, 1024, 512}, {225, 2048, 1024}, {226, 32, 0},  {226, 512, 0},   {226, 2048, 0},
};

KESTREL_MAPPER_DUMPS(DiscreteLate, kDiscreteLateDumps);

}  // namespace
}  // namespace mapper_test
