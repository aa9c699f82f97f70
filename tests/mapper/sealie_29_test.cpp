// Sealie RET-CUFROM (mapper 29): each PRG size, and the work RAM at $6000.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSealie29Dumps[] = {
    {29, 32, 0},
    {29, 64, 0},
    {29, 128, 0},
};

KESTREL_MAPPER_DUMPS(Sealie29, kSealie29Dumps);

const RamCase kSealie29Ram[] = {
    {29, "", 8, false, 128, 0},
};

KESTREL_MAPPER_RAM(Sealie29, kSealie29Ram);

}  // namespace
}  // namespace mapper_test
