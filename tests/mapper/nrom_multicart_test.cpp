// NROM/CNROM multicarts whose one or two registers pick a 16 or 32 KiB PRG
// bank and an 8 KiB CHR bank: mapper 58 (an address latch) and mapper 319
// (HP-898F, registers at $6000). Every PRG size from 16 KiB (NROM-128 mode)
// to the largest the registers reach, and every CHR size.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNromMulticartDumps[] = {
    {58, 16, 8},  {58, 32, 16},  {58, 64, 32},  {58, 128, 64},  {58, 128, 8},
    {319, 16, 8}, {319, 32, 16}, {319, 64, 32}, {319, 128, 64}, {319, 128, 128},
};

KESTREL_MAPPER_DUMPS(NromMulticart, kNromMulticartDumps);

}  // namespace
}  // namespace mapper_test
