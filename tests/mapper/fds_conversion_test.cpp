// ROM conversions of FDS games: Kaiser KS7017 (303, a bank latched from the
// address and committed by a second write, bank 2 fixed at $C000) and the
// 09-034A boards (304, 48 KiB with the last two 8 KiB banks at $6000) and
// Kaiser KS7031 (305, the first 32 KiB fixed in reverse order, the rest
// through four 2 KiB windows at $6000), and the single-size boards KS7016
// (306), LH51 (309), KS7013B (312) and KS7012 (346).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFdsConversionDumps[] = {
    {303, 128, 0}, {304, 48, 8},  {304, 48, 0},  {305, 32, 0},  {305, 64, 0},  {305, 128, 0},
    {305, 256, 0}, {305, 512, 0}, {306, 128, 0}, {309, 128, 0}, {312, 128, 0}, {346, 64, 0},
};

KESTREL_MAPPER_DUMPS(FdsConversions, kFdsConversionDumps);

}  // namespace
}  // namespace mapper_test
