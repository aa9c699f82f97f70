// Boards whose 32 KiB PRG banks are set through registers below $6000: the
// Waixing FS304 (162) with its battery RAM, the PEC-9588 (164), both to
// 2 MiB; TXC's 05-00002-010 board (132), every size it has.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kLowRegisterDumps[] = {
    {162, 32, 0},
    {162, 256, 0},
    {162, 2048, 0},
    {164, 32, 0},
    {164, 1024, 0},
    {164, 2048, 8},
    {132, 32, 8},
    {132, 32, 16},
    {132, 64, 32},
};

KESTREL_MAPPER_DUMPS(LowRegister, kLowRegisterDumps);

const RamCase kLowRegisterRam[] = {{162, "", 8, false, 1024, 0}};

KESTREL_MAPPER_RAM(LowRegister, kLowRegisterRam);

}  // namespace
}  // namespace mapper_test
