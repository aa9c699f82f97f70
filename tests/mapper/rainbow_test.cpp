// Broke Studio's Rainbow (mapper 682): every PRG and CHR size to 8 MiB,
// CHR RAM, and the PRG-RAM save in 8 KiB banks (8 and 32 KiB). The dumps
// carry an NES 2.0 header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kRainbowDumps[] = {
    {682, 32, 8},     {682, 64, 16},    {682, 128, 32},   {682, 256, 64},  {682, 512, 1024}, {682, 1024, 0},
    {682, 2048, 128}, {682, 4096, 256}, {682, 8192, 512}, {682, 32, 2048}, {682, 64, 4096},  {682, 128, 8192},
};

KESTREL_MAPPER_DUMPS(Rainbow, kRainbowDumps);

const RamCase kRainbowRam[] = {
    {682, "", 8, false, 1024, 0},
    {682, "rainbow-32k", 32, false, 512, 1024},
};

KESTREL_MAPPER_RAM(Rainbow, kRainbowRam);

}  // namespace
}  // namespace mapper_test
