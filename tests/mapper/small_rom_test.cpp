// ROMs smaller than the window their board decodes: the unconnected address
// lines show them several times over, and the dump must take one copy, the
// one with the vectors where the board fixes a bank. The 8 KiB images come
// in NES 2.0's exponent form, the only header that gives their size.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSmallRomDumps[] = {
    {0, 8, 8},          // NROM
    {0, 8, 0},          //
    {1, 8, 0},          // MMC1 in 32 KiB mode
    {2, 16, 0, "", 2},  // UxROM: the one bank is the fixed one too
    {4, 16, 8},         // MMC3
    {5, 8, 8},          // MMC5 mode 0
    {79, 16, 16},       // NINA-03/06
    {132, 8, 8},        // TXC 01-22211
    {173, 8, 8},        // Idea-Tek
};

KESTREL_MAPPER_DUMPS(SmallRom, kSmallRomDumps);

}  // namespace
}  // namespace mapper_test
