// Cony (mapper 83): the smallest PRG, the 256 KiB that the fixed bank
// belongs to, more than one base; CHR through the 1 KiB registers and, at
// 512 KiB, the 2 KiB wiring.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kConyDumps[] = {
    {83, 32, 8},
    {83, 128, 256},
    {83, 256, 512},
    {83, 1024, 64},
};

KESTREL_MAPPER_DUMPS(Cony, kConyDumps);

}  // namespace
}  // namespace mapper_test
