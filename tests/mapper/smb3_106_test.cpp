// The discrete SMB3 bootleg board (106): its first PRG ROM through the two
// middle windows, the second through all four.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSmb3BootlegDumps[] = {{106, 256, 8}, {106, 256, 128}};

KESTREL_MAPPER_DUMPS(Smb3Bootleg, kSmb3BootlegDumps);

}  // namespace
}  // namespace mapper_test
