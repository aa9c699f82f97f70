// Two one-register boards: GTROM (mapper 111, 32 KiB PRG banks to 512 KiB
// over CHR RAM) and the Sunsoft-1 (mapper 184, two 4 KiB CHR banks, the
// upper one limited to banks 4-7), at every size they allow.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kOneRegisterDumps[] = {
    {111, 32, 0}, {111, 64, 0},  {111, 128, 0}, {111, 256, 0}, {111, 512, 0},
    {184, 16, 8}, {184, 32, 16}, {184, 32, 32}, {184, 16, 32},
};

KESTREL_MAPPER_DUMPS(OneRegister, kOneRegisterDumps);

}  // namespace
}  // namespace mapper_test
