// Idea-Tek's mapper 173 board: each CHR size (Xiao Mali's 8 KiB EPROM, which
// Invert turns off, included) and both PRG sizes.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kTxc173Dumps[] = {
    {173, 32, 32},
    {173, 32, 16},
    {173, 32, 8},
    {173, 16, 8},
};

KESTREL_MAPPER_DUMPS(Txc173, kTxc173Dumps);

}  // namespace
}  // namespace mapper_test
