// Magic Dragon's one register for PRG and CHR with its bus conflicts
// avoided (107), and Shui Guan Pipe's VRC4e with a PRG window at $6000
// (183): every size each board allows.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMagicDragonPipeDumps[] = {
    {107, 32, 8}, {107, 128, 64}, {107, 256, 128},
    {183, 16, 8}, {183, 256, 128}, {183, 128, 512},
};

KESTREL_MAPPER_DUMPS(MagicDragonPipe, kMagicDragonPipeDumps);

}  // namespace
}  // namespace mapper_test
