// Namco 175 and Namco 340 (mapper 210): every PRG size from 16 KiB to
// 512 KiB on the 175, the 340 at its games' sizes, and CHR to 256 KiB. The
// 175's 2 KiB of save RAM is smaller than a RAM job: the script offers none.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNamco175Dumps[] = {
    {210, 16, 8},
    {210, 32, 16},
    {210, 64, 32},
    {210, 128, 128},
    {210, 256, 256},
    {210, 512, 128},
    {210, 128, 128, "namco340"},
    {210, 256, 256, "namco340"},
};

KESTREL_MAPPER_DUMPS(Namco175, kNamco175Dumps);

}  // namespace
}  // namespace mapper_test
