// Mappers above 400: the 0353 FDS conversion (415, 8 KiB banks read at
// $6000 below the fixed last 32 KiB) and the Fine Studio bootlegs (417,
// three PRG and eight CHR registers). Every size each board reaches.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFdsAndBootleg400sDumps[] = {
    {415, 64, 0},     {415, 128, 0},   {417, 32, 8},   {417, 64, 16},   {417, 128, 32},
    {417, 256, 64},   {417, 512, 128}, {417, 1024, 256}, {417, 2048, 128}, {417, 128, 128},
};

KESTREL_MAPPER_DUMPS(FdsAndBootleg400s, kFdsAndBootleg400sDumps);

}  // namespace
}  // namespace mapper_test
