// Kasheng SFC-02B (115) through its NROM override and outer CHR bank,
// mapper 240 on both of its register decodings with its battery RAM, and
// the NTDEC N625092 (221) to the 2 MiB its outer bank reaches.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMoreMulticartDumps[] = {
    {115, 32, 8},
    {115, 128, 256},
    {115, 512, 512},
    {240, 32, 8},
    {240, 128, 128, "cne-240-4100"},
    {240, 512, 32},
    {221, 32, 0},
    {221, 512, 0},
    {221, 2048, 0},
};

KESTREL_MAPPER_DUMPS(MoreMulticart, kMoreMulticartDumps);

const RamCase kMoreMulticartRam[] = {{240, "", 8, false, 128, 128}};

KESTREL_MAPPER_RAM(MoreMulticart, kMoreMulticartRam);

}  // namespace
}  // namespace mapper_test
