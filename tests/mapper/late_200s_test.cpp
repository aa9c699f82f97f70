// The BMC-JC-016-2's MMC3 in blocks (205), Fudou Myouou Den's X1-005 (207),
// Gouder's 32 KiB PRG register and its submapper 1 (208), Kasheng's A9461
// (219) and the 31-in-1's latch (229), at the sizes each comes in.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kLate200sDumps[] = {
    {205, 512, 512},
    {207, 32, 8},
    {207, 256, 128},
    {207, 512, 64},
    {208, 32, 8},
    {208, 128, 256},
    {208, 128, 256, "gouder-208-sub1", 1},
    {208, 512, 64, "gouder-208-sub1", 1},
    {219, 128, 128},
    {219, 256, 256},
    {219, 512, 512},
    {229, 32, 8},
    {229, 512, 256},
};

KESTREL_MAPPER_DUMPS(Late200s, kLate200sDumps);

}  // namespace
}  // namespace mapper_test
