// MMC2 (mapper 9): every PRG and CHR size the chip reaches; the dump's own
// reads flip the CHR latches on the way, so any bank left in one register
// of a pair would show.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMmc2Dumps[] = {
    {9, 32, 8}, {9, 64, 16}, {9, 128, 32}, {9, 128, 64}, {9, 128, 128},
};

KESTREL_MAPPER_DUMPS(Mmc2, kMmc2Dumps);

}  // namespace
}  // namespace mapper_test
