// MRCM (mapper 196): every PRG and CHR size of the MMC3, on both wirings of
// the MMC3's A0.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMrcmDumps[] = {
    {196, 32, 8},
    {196, 128, 128},
    {196, 512, 256},
    {196, 128, 256, "mrcm-a2"},
    {196, 256, 64, "mrcm-a2"},
};

KESTREL_MAPPER_DUMPS(Mrcm, kMrcmDumps);

}  // namespace
}  // namespace mapper_test
