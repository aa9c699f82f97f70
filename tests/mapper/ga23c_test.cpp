// GA23C multicarts (mapper 45): every PRG size with a representative CHR,
// every CHR size with a representative PRG.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kGa23cDumps[] = {
    {45, 32, 8},   {45, 64, 16},  {45, 128, 32},    {45, 256, 64},   {45, 512, 128},
    {45, 1024, 8}, {45, 2048, 0}, {45, 128, 256},   {45, 64, 512},   {45, 128, 1024},
    {45, 4096, 0}, {45, 8192, 8}, {45, 1024, 2048}, {45, 128, 4096},
};

KESTREL_MAPPER_DUMPS(Ga23c, kGa23cDumps);

}  // namespace
}  // namespace mapper_test
