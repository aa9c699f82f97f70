// Jaleco JF-17 (mapper 72) and JF-19 (92): every PRG and CHR size the boards
// allow, through the edge-loaded latch and its bus conflicts.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kJalecoJf17Dumps[] = {
    {72, 32, 8}, {72, 64, 16}, {72, 128, 32}, {72, 128, 64}, {72, 128, 128},
    {92, 32, 8}, {92, 64, 32}, {92, 128, 64}, {92, 256, 128}, {92, 256, 16},
};

KESTREL_MAPPER_DUMPS(JalecoJf17, kJalecoJf17Dumps);

}  // namespace
}  // namespace mapper_test
