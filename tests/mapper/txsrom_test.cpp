// TxSROM (mapper 118): every PRG size of the MMC3 with the fixed banks read
// last, every CHR size through the 2 KiB registers, and TKSROM's battery
// RAM, switched off after the job.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kTxsromDumps[] = {
    {118, 32, 8}, {118, 64, 16}, {118, 128, 32}, {118, 256, 64}, {118, 512, 128}, {118, 128, 256},
};

KESTREL_MAPPER_DUMPS(Txsrom, kTxsromDumps);

const RamCase kTxsromRam[] = {
    {118, "", 8, true},
};

KESTREL_MAPPER_RAM(Txsrom, kTxsromRam);

}  // namespace
}  // namespace mapper_test
