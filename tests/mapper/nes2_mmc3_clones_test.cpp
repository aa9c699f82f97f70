// More boards above mapper 255: the KOF97 MMC3 with its crossed register
// lines (263), the Cocoma Pack's MMC3 in 128 KiB outer banks (516), the
// YOKO board (264), the BMC-60311C multicarts (289, CHR RAM) and the TF1201
// VRC4b clone (298), and the 5/20-in-1's 32 KiB register beside an MMC3
// (334). Every size each board reaches; the dumps carry an NES
// 2.0 header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNes2Mmc3CloneDumps[] = {
    {263, 32, 8},    {263, 64, 16},   {263, 128, 256}, {263, 256, 128}, {263, 512, 32},  {263, 128, 64},
    {516, 32, 8},    {516, 64, 16},   {516, 128, 32},  {516, 256, 64},  {516, 512, 512}, {516, 128, 128},
    {516, 256, 256}, {264, 32, 8},    {264, 64, 16},   {264, 128, 512}, {264, 256, 256}, {264, 128, 32},
    {264, 256, 64},  {264, 64, 128},  {289, 32, 0},    {289, 64, 0},    {289, 128, 0},   {289, 256, 0},
    {289, 512, 0},   {289, 1024, 0},  {289, 2048, 0},  {298, 16, 8},    {298, 32, 16},   {298, 64, 32},
    {298, 128, 128}, {298, 256, 512}, {298, 128, 64},  {298, 64, 256},  {334, 32, 8},    {334, 64, 16},
    {334, 128, 128}, {334, 128, 256}, {334, 32, 64},
};

KESTREL_MAPPER_DUMPS(Nes2Mmc3Clones, kNes2Mmc3CloneDumps);

}  // namespace
}  // namespace mapper_test
