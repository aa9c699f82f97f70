// CNROM with CHR chip selects (mapper 185): each of the four enabling values,
// found by the script's probe when the job names no submapper, and taken
// from the submapper (4-7) when it does; both PRG sizes.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kCnrom185Dumps[] = {
    {185, 32, 8},
    {185, 16, 8, "cnrom185-cs1"},
    {185, 32, 8, "cnrom185-cs2"},
    {185, 32, 8, "cnrom185-cs3"},
    {185, 16, 8, "cnrom185-cs1", 5},
    {185, 32, 8, "cnrom185-cs3", 7},
};

KESTREL_MAPPER_DUMPS(Cnrom185, kCnrom185Dumps);

}  // namespace
}  // namespace mapper_test
