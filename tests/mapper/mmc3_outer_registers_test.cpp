// MMC3 clones with outer registers behind the MMC3's RAM enable: the
// TEC9719/ING-022 boards (422, 534: NROM-256 mode, 8 KiB CHR mode, CHR RAM,
// and the RAM beneath the registers) and the "MMC3 plus NROM" multicarts
// (412). Every size each board reaches; the dumps carry an NES 2.0 header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMmc3OuterRegisterDumps[] = {
    {534, 32, 8},   {534, 64, 16},   {534, 128, 128}, {534, 256, 0},   {534, 512, 512},
    {534, 1024, 0}, {534, 2048, 32}, {534, 128, 64},  {534, 256, 256}, {422, 512, 512},
    {422, 2048, 0}, {422, 64, 256},  {412, 32, 8},    {412, 64, 16},   {412, 128, 32},
    {412, 256, 64}, {412, 512, 512}, {412, 512, 128}, {412, 128, 256},
};

KESTREL_MAPPER_DUMPS(Mmc3OuterRegisters, kMmc3OuterRegisterDumps);

const RamCase kMmc3OuterRegisterRam[] = {
    {534, "", 8, false, 256, 256},
    {422, "", 8, false, 512, 512},
};

KESTREL_MAPPER_RAM(Mmc3OuterRegisters, kMmc3OuterRegisterRam);

}  // namespace
}  // namespace mapper_test
