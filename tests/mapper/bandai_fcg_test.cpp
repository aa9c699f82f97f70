// Bandai FCG boards (mappers 16, 159, 153, 157): every PRG and CHR size on
// both chips, which the script tells apart by the first bank switch; the RAM
// board's two outer banks and its battery RAM; every PRG size of the
// Datach's cartridges.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kBandaiDumps[] = {
    {16, 32, 8},
    {16, 64, 16},
    {16, 128, 32, "bandai-fcg"},
    {16, 128, 128},
    {16, 256, 256},
    {16, 256, 256, "bandai-fcg"},
    {16, 32, 64, "bandai-fcg"},
    {159, 128, 128},
    {159, 256, 64, "bandai-fcg"},
    {153, 128, 0},
    {153, 256, 0},
    {153, 512, 0},
    {157, 32, 0},
    {157, 64, 0},
    {157, 128, 0},
    {157, 256, 0},
};

KESTREL_MAPPER_DUMPS(BandaiFcg, kBandaiDumps);

const RamCase kBandaiRam[] = {
    {153, "", 8, true, 512, 0},
};

KESTREL_MAPPER_RAM(BandaiFcg, kBandaiRam);

}  // namespace
}  // namespace mapper_test
