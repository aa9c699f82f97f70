// Mapper 227: every PRG size through the NROM-256 latch, the outer bank bits
// included, and the Chinese RPG boards' battery WRAM.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kBmc1200in1Dumps[] = {
    {227, 32, 0},
    {227, 64, 8},
    {227, 256, 0},
    {227, 1024, 0},
};

KESTREL_MAPPER_DUMPS(Bmc1200in1, kBmc1200in1Dumps);

const RamCase kBmc1200in1Ram[] = {{227, "", 8, false, 1024, 0}};

KESTREL_MAPPER_RAM(Bmc1200in1, kBmc1200in1Ram);

}  // namespace
}  // namespace mapper_test
