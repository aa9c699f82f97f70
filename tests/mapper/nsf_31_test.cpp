// Mapper 31: PRG up to the 1 MiB its 8-bit registers reach, with CHR RAM and
// with its 8 KiB of CHR ROM.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNsf31Dumps[] = {
    {31, 32, 8},
    {31, 128, 0},
    {31, 1024, 0},
};

KESTREL_MAPPER_DUMPS(Nsf31, kNsf31Dumps);

}  // namespace
}  // namespace mapper_test
