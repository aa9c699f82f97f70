// The AA6023: mapper 224 (registers at $5000) and 268 (at $6000, or at
// $5000): every PRG size up to 2 MiB on 224 and up to 32 MiB on 268 (the
// list's largest multicarts, past what iNES can state), every CHR size up
// to 1 MiB, CHR RAM, and 224's 8 KiB save RAM. 268's dumps carry an NES 2.0
// header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kAa6023Dumps[] = {
    {224, 32, 8},
    {224, 64, 16},
    {224, 128, 32},
    {224, 256, 64},
    {224, 512, 128},
    {224, 1024, 256},
    {224, 2048, 0},
    {224, 128, 512},
    {224, 64, 1024},
    {268, 32, 8},
    {268, 64, 16},
    {268, 128, 32},
    {268, 256, 64},
    {268, 512, 128},
    {268, 1024, 256},
    {268, 2048, 0},
    {268, 128, 512},
    {268, 64, 1024},
    {268, 4096, 0},
    {268, 8192, 128},
    {268, 16384, 0},
    {268, 32768, 0},
    {268, 1024, 0, "aa6023-5000"},
    {268, 256, 256, "aa6023-5000"},
};

KESTREL_MAPPER_DUMPS(Aa6023, kAa6023Dumps);

const RamCase kAa6023Ram[] = {
    {224, "", 8, true, 1024, 0},
};

KESTREL_MAPPER_RAM(Aa6023, kAa6023Ram);

}  // namespace
}  // namespace mapper_test
