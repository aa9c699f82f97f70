// Boards that share a mapper number with another and that NES 2.0 tells
// apart by a submapper: each mounted by name and dumped by a job that names
// its submapper, as a catalogue row or --submapper does. Mapper 78's two
// boards (Cosmo Carrier, Holy Diver) differ only in their mirroring; the
// dump of each is proven at every size the board takes.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSubmapperDumps[] = {
    {1, 32, 32, "serom", 5},
    {1, 32, 8, "serom", 5},
    {16, 128, 32, "bandai-fcg", 4},
    {16, 256, 128, "bandai-lz93d50", 5},
    {32, 128, 128, "g101-major-league", 1},
    {34, 64, 16, "nina001", 1},
    {34, 128, 8, "bnrom", 2},
    {71, 128, 0, "bf9097", 1},
    {206, 32, 32, "namco3407", 1},
    {206, 32, 8, "namco3407", 1},
    {210, 128, 128, "namco175", 1},
    {210, 256, 256, "namco340", 2},
    {78, 128, 128, "cosmo-carrier", 1},
    {78, 128, 128, "holy-diver", 3},
    {78, 32, 8, "cosmo-carrier", 1},
    {78, 64, 32, "holy-diver", 3},
    {78, 128, 64},
    {78, 64, 16},
};

KESTREL_MAPPER_DUMPS(SubmapperBoards, kSubmapperDumps);

}  // namespace
}  // namespace mapper_test
