// ROM conversions of FDS games: Kaiser KS7017 (303, a bank latched from the
// address and committed by a second write, bank 2 fixed at $C000) and the
// 09-034A boards (304, 48 KiB with the last two 8 KiB banks at $6000).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFdsConversionDumps[] = {
    {303, 128, 0},
    {304, 48, 8},
    {304, 48, 0},
};

KESTREL_MAPPER_DUMPS(FdsConversions, kFdsConversionDumps);

}  // namespace
}  // namespace mapper_test
