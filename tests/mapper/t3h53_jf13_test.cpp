// Mapper 59's T3H53 multicarts (an address latch) and Jaleco's JF-13 (86,
// one register at $6000), at every size their registers reach.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kT3h53Jf13Dumps[] = {
    {59, 16, 8}, {59, 32, 16}, {59, 64, 32},  {59, 128, 64},
    {86, 32, 8}, {86, 64, 16}, {86, 128, 32}, {86, 128, 64},
};

KESTREL_MAPPER_DUMPS(T3h53Jf13, kT3h53Jf13Dumps);

}  // namespace
}  // namespace mapper_test
