// GK multicarts (mapper 57): every PRG and CHR size the two registers reach.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kGk57Dumps[] = {
    {57, 32, 8},
    {57, 64, 32},
    {57, 128, 128},
    {57, 128, 64},
};

KESTREL_MAPPER_DUMPS(Gk57, kGk57Dumps);

}  // namespace
}  // namespace mapper_test
