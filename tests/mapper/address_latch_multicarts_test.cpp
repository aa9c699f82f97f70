// Small multicarts above mapper 255 whose banks are one or two latch writes:
// BMC-11160 (299, PRG and outer CHR from the same bits) and the Caltron
// 9-in-1 (389, three address latches, the CHR's outer bank apart from its
// inner one). Every size each board reaches; the dumps carry an NES 2.0
// header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kAddressLatchMulticartDumps[] = {
    {299, 32, 8},   {299, 64, 16},  {299, 128, 32},  {299, 128, 64},  {299, 128, 128}, {389, 32, 8},
    {389, 64, 16},  {389, 128, 32}, {389, 256, 64},  {389, 512, 128}, {389, 512, 256},
};

KESTREL_MAPPER_DUMPS(AddressLatchMulticarts, kAddressLatchMulticartDumps);

}  // namespace
}  // namespace mapper_test
