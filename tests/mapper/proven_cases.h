// The cases that prove a mapper script, shared by every board family's test
// file. A family file only lists its cases:
//
//   const DumpCase kVrc4Dumps[] = {{21, 128, 128}, {23, 256, 256, "vrc4e"}};
//   KESTREL_MAPPER_DUMPS(Vrc4, kVrc4Dumps);
//
//   const RamCase kVrc4Ram[] = {{21, "", 8, true}};
//   KESTREL_MAPPER_RAM(Vrc4, kVrc4Ram);
//
// The macros instantiate the shared tests (a synthetic cartridge of that size
// mounted and dumped twice, byte for byte; a .sav read, and a write read back
// and found in the .sav at unmount) and record which mapper numbers they
// prove, so that a script without cases fails ScriptCoverage.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

namespace mapper_test {

struct DumpCase {
    int mapper;
    int prg_kib;
    int chr_kib;             // 0: CHR RAM, nothing to dump
    const char* board = "";  // --board for the mount; "" for the mapper's own
    int submapper = 0;       // what the job tells the script of the board
};

struct RamCase {
    int mapper;
    const char* board;  // "" for the mapper's own
    int ram_kib;
    bool ram_off_after_the_job;  // false where the board cannot switch it off
    int prg_kib = 128;
    int chr_kib = 8;
};

class SyntheticDump : public ::testing::TestWithParam<DumpCase> {};
class SaveRam : public ::testing::TestWithParam<RamCase> {};

std::string dump_case_name(const ::testing::TestParamInfo<DumpCase>& info);
std::string ram_case_name(const ::testing::TestParamInfo<RamCase>& info);

// What the instantiated cases prove, by mapper number.
enum class Proven { Dump, Ram, Flash };
std::set<int>& proven(Proven what);

struct ProvenCases {
    template <typename Case, size_t n> ProvenCases(Proven what, const Case (&cases)[n])
    {
        for (const Case& c : cases)
            proven(what).insert(c.mapper);
    }
};

}  // namespace mapper_test

#define KESTREL_MAPPER_DUMPS(family, table)                                                                  \
    INSTANTIATE_TEST_SUITE_P(family, SyntheticDump, ::testing::ValuesIn(table), dump_case_name);             \
    const ProvenCases family##DumpsProven(Proven::Dump, table)

#define KESTREL_MAPPER_RAM(family, table)                                                                    \
    INSTANTIATE_TEST_SUITE_P(family, SaveRam, ::testing::ValuesIn(table), ram_case_name);                    \
    const ProvenCases family##RamProven(Proven::Ram, table)
