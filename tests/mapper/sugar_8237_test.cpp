// Sugar Softec 8237 (mapper 215): PRG through the NROM mode and CHR through
// the MMC3 to 1 MiB each, across the 256 KiB outer banks, after power-on
// and after a job that left the outer bank elsewhere (each case dumps twice).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSugar8237Dumps[] = {
    {215, 32, 8},    {215, 64, 16},     {215, 128, 256}, {215, 256, 256},
    {215, 512, 512}, {215, 1024, 1024}, {215, 1024, 0},
};

KESTREL_MAPPER_DUMPS(Sugar8237, kSugar8237Dumps);

}  // namespace
}  // namespace mapper_test
