// Tengen RAMBO-1 (mappers 64 and 158): every PRG size, where the last group
// of switchable banks has one, two or three members, and every CHR size
// through the two 2 KiB registers.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kRambo1Dumps[] = {
    {64, 32, 8},    {64, 64, 16},   {64, 128, 32},  {64, 128, 64},
    {64, 256, 128}, {64, 256, 256}, {158, 128, 64}, {158, 256, 128},
};

KESTREL_MAPPER_DUMPS(Rambo1, kRambo1Dumps);

}  // namespace
}  // namespace mapper_test
