// Mapper 42's FDS conversions: both PRG sizes, CHR RAM and each CHR size.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFdsConversion42Dumps[] = {
    {42, 128, 128},
    {42, 128, 0},
    {42, 64, 8},
    {42, 64, 32},
};

KESTREL_MAPPER_DUMPS(FdsConversion42, kFdsConversion42Dumps);

}  // namespace
}  // namespace mapper_test
