// Irem G-101 (mapper 32): every PRG size from 16 KiB (the two fixed banks
// only) to 256 KiB, every CHR size, and Major League's board, which ignores
// the mode register.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kIremG101Dumps[] = {
    {32, 16, 8},
    {32, 32, 16},
    {32, 64, 32},
    {32, 128, 64},
    {32, 256, 128},
    {32, 256, 256},
    {32, 128, 128, "g101-major-league"},
};

KESTREL_MAPPER_DUMPS(IremG101, kIremG101Dumps);

}  // namespace
}  // namespace mapper_test
