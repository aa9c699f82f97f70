// Runs one cartridge job with one of our mapper scripts, exactly as the
// window and the command line run it, against whatever device
// KESTREL_DEVICE_ROOT names; and small file helpers for comparing images.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "jobs/job_types.h"
#include "tests/support/stream_contents.h"

namespace mapper_test {

using Bytes = std::vector<uint8_t>;

struct Job {
    JobKind kind = JobKind::DumpRom;
    int mapper = 0;
    std::string file;  // written by dumps and RAM reads, read by flashes and RAM writes
    int prg = 0;
    int chr = 0;
    int ram = 0;
    bool verify = false;              // read back (flash) or read twice and compare
    bool flash_unknown_chip = false;  // as --force or the window's confirmation
    std::string script_dir = "";      // empty: the shipped scripts
    int submapper = 0;                // as --submapper or the catalogue row
};

struct JobResult {
    bool ok = false;
    int result = -1;  // what the job reported at its end: 1 success, 0 failure
    std::string log;  // every log line, one per line
};

JobResult run_job(const Job& job);

inline constexpr auto read_file = &kestrel_test::file_contents<Bytes>;
void write_file(const std::string& path, const Bytes& bytes);

// PRG followed by CHR, as an iNES 1.0 file (no trainer) holds them after
// its header; extra bytes after them are not part of the image.
Bytes rom_data(const Bytes& nes);
int prg_bytes(const Bytes& nes);
int chr_bytes(const Bytes& nes);

// `size` bytes that differ from those of any other seed at nearly every
// position.
Bytes pattern(size_t size, uint32_t seed);

// Where the real test ROMs lie; "" when the folder is absent.
std::string test_rom(const std::string& relative_path);

}  // namespace mapper_test
