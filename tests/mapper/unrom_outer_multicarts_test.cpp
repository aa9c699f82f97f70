// Multicarts above mapper 255 with CHR RAM, read in 16 KiB banks within an
// outer 128 KiB (A65AS and JY-066: 285; BMC-830752C: 396, the 8030 with its
// outer register on all of $8000-$BFFF) or in 32 KiB banks (970630C: 380).
// Every size each board reaches; the dumps carry an NES 2.0 header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kUnromOuterMulticartDumps[] = {
    {285, 32, 0},
    {285, 64, 0},
    {285, 256, 0},
    {285, 512, 0},
    {285, 128, 0, "bmc-jy-066", 1},
    {285, 512, 0, "bmc-jy-066", 1},
    {380, 32, 0},
    {380, 64, 0},
    {380, 128, 0},
    {380, 256, 0},
    {380, 512, 0},
    {396, 32, 0},
    {396, 64, 0},
    {396, 128, 0},
    {396, 256, 0},
    {396, 512, 0},
    {396, 1024, 0},
    {396, 256, 0, "bmc-830752c-8030", 3},
    {396, 1024, 0, "bmc-830752c-8030", 3},
};

KESTREL_MAPPER_DUMPS(UnromOuterMulticarts, kUnromOuterMulticartDumps);

}  // namespace
}  // namespace mapper_test
