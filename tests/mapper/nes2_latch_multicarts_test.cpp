// Multicarts above mapper 255 whose banks are one or two register writes:
// BMC-WS (332, PRG A17 shared with CHR A16), EH8813A (519, address and data
// latched at once), BMC-64in1NoRepeat (314, CHR ROM or RAM), and the
// address latches BMC-NTD-03 (290) and BMC-8157 (301, CHR RAM). Every size
// each board reaches; the dumps carry an NES 2.0 header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNes2LatchMulticartDumps[] = {
    {332, 32, 8},   {332, 64, 16},    {332, 128, 64},  {332, 256, 128}, {332, 256, 32},    {519, 32, 8},
    {519, 64, 32},  {519, 128, 64},   {519, 256, 128}, {519, 512, 16},  {519, 1024, 1024}, {519, 128, 256},
    {519, 64, 512}, {314, 32, 0},     {314, 64, 8},    {314, 128, 16},  {314, 256, 32},    {314, 512, 64},
    {314, 1024, 0}, {314, 2048, 128}, {314, 256, 256}, {314, 128, 512}, {290, 32, 8},      {290, 64, 16},
    {290, 128, 32}, {290, 256, 64},   {290, 512, 256}, {290, 512, 128}, {301, 32, 0},      {301, 64, 0},
    {301, 128, 0},  {301, 256, 0},    {301, 512, 0},   {301, 1024, 0},
};

KESTREL_MAPPER_DUMPS(Nes2LatchMulticarts, kNes2LatchMulticartDumps);

}  // namespace
}  // namespace mapper_test
