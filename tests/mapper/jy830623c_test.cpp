// Mapper 91: PRG to the 512 KiB the outer bank reaches and CHR to the 1 MiB,
// on J.Y. Company's board, and the EJ-006-1 that has no outer register.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kJy830623cDumps[] = {
    {91, 32, 8},
    {91, 128, 256},
    {91, 512, 1024},
    {91, 128, 512, "ej-006-1"},
};

KESTREL_MAPPER_DUMPS(Jy830623c, kJy830623cDumps);

}  // namespace
}  // namespace mapper_test
