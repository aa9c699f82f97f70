// Single-game boards above mapper 255: Family Noraebang (515, the main ROM
// last and an expansion ROM of any size before it), Jncota's 178-style
// board with CHR ROM (551) and DripGame (284, 2 KiB CHR banks), with the
// battery RAM of the last two.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNoraebangJncotaDripDumps[] = {
    {515, 1024, 0}, {515, 1152, 0},   {515, 1280, 0},   {515, 1536, 0},   {515, 2048, 0},
    {515, 3072, 0}, {551, 32, 8},     {551, 64, 16},    {551, 128, 128},  {551, 256, 32},
    {551, 512, 64}, {551, 1024, 256}, {551, 2048, 512}, {551, 128, 1024}, {551, 64, 2048},
    {284, 32, 8},   {284, 64, 16},    {284, 128, 32},   {284, 256, 32},
};

KESTREL_MAPPER_DUMPS(NoraebangJncotaDrip, kNoraebangJncotaDripDumps);

const RamCase kNoraebangJncotaDripRam[] = {
    {551, "", 8, false, 128, 128},
    {284, "", 8, false, 256, 32},
};

KESTREL_MAPPER_RAM(NoraebangJncotaDrip, kNoraebangJncotaDripRam);

}  // namespace
}  // namespace mapper_test
