// Kaiser KS7032 (mapper 142): every PRG size the four-bit bank registers
// reach, read through the four windows from $6000 up.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kKaiserKs7032Dumps[] = {
    {142, 32, 0},
    {142, 64, 0},
    {142, 128, 0},
};

KESTREL_MAPPER_DUMPS(KaiserKs7032, kKaiserKs7032Dumps);

}  // namespace
}  // namespace mapper_test
