// Boards above mapper 520 whose PRG is read around fixed banks and work
// RAM: Kaiser's KS7021A (525, every bank at $8000), the LH53 (535, banks at
// $6000 beside a fixed 32 KiB under work RAM) and the Kid Icarus conversion
// (539, banks at $A000, work RAM over its fixed windows).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kConversionDumps[] = {
    {525, 128, 128}, {525, 64, 32}, {525, 32, 8}, {525, 128, 16}, {535, 128, 0}, {539, 128, 0},
};

KESTREL_MAPPER_DUMPS(ConversionsPast520, kConversionDumps);

}  // namespace
}  // namespace mapper_test
