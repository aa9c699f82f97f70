// Tengen 800008 and Sachen SA-008-A (mapper 148): every PRG and CHR size the
// boards allow, on both decodings of the latch. The latch's bus conflicts on
// ROMs not shaped like the synthetic ones are in bus_conflict_test.cpp.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kLatch148Dumps[] = {
    {148, 32, 8},
    {148, 64, 16},
    {148, 32, 32},
    {148, 64, 64},
    {148, 32, 16, "sachen-sa008a"},
    {148, 64, 64, "sachen-sa008a"},
};

KESTREL_MAPPER_DUMPS(Latch148, kLatch148Dumps);

}  // namespace
}  // namespace mapper_test
