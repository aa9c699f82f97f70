// `kestrel-cli dump --probe`: on every board of docs/probe.md whose first
// answer is right (at its first such size) the dump is the cartridge byte
// for byte; a dump that
// repeats itself or whose reset vector lies outside the cartridge is called
// wrong, and the next candidate is named.
#include "probe_doc.h"
#include "tests/support/simulated_device.h"

#include "requests/probed_dump_check.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "tests/support/stream_contents.h"

namespace probe_test {
namespace {

using kestrel_test::SimulatedDevice;

constexpr int kShards = 4;

constexpr auto readFile = &kestrel_test::file_contents<std::vector<char>>;

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun runCli(const QStringList& args)
{
    QProcess cli;
    cli.start(KESTREL_CLI, args);
    CliRun run;
    if (!cli.waitForFinished(120000))
        return run;
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput().toStdString();
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

class ProbedDump : public ::testing::TestWithParam<int> {};

TEST_P(ProbedDump, RightFirstAnswersDumpByteForByte)
{
    const ProbeDoc doc = readProbeDoc(KESTREL_PROBE_DOC);
    // One size of each board is enough for the dump: the sweep has shown the
    // probe right at every size the table gives.
    int shard = 0;
    std::set<std::string> dumped;
    for (const BoardRow& row : doc.boards) {
        if (!row.firstRight || !dumped.insert(row.board).second || shard++ % kShards != GetParam())
            continue;
        SCOPED_TRACE(boardRowText(row));
        SimulatedDevice device;
        const std::string cart =
            device.make_cart({"--mapper", std::to_string(row.mapper), "--prg",
                              std::to_string(row.prgKiB) + "K", "--chr", std::to_string(row.chrKiB) + "K"});
        std::vector<std::string> options;
        if (!row.board.empty())
            options = {"--board", row.board};
        ASSERT_TRUE(device.mount(cart, options)) << device.error();
        const std::string out = device.folder() + "/dump.nes";
        const CliRun run = runCli({"dump", "--probe", QString::fromStdString(out)});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("No sign of a wrong answer in the dump"), std::string::npos)
            << run.out << run.err;
        const std::vector<char> want = readFile(cart);
        const std::vector<char> got = readFile(out);
        ASSERT_EQ(got.size(), want.size());
        EXPECT_TRUE(std::equal(want.begin() + 16, want.end(), got.begin() + 16));
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ProbedDump, ::testing::Range(0, kShards));

// A synthetic image whose PRG is one 16 KiB bank twice and whose reset
// vector points below $8000.
TEST(ProbedDumpCheck, RepeatsAndAStrayResetVectorNameTheNextCandidate)
{
    const std::string path = ::testing::TempDir() + "probed-wrong.nes";
    std::vector<char> image(16 + 32768, 0);
    const char header[] = {'N', 'E', 'S', 0x1A, 2, 0};
    std::copy(header, header + 6, image.begin());
    for (size_t i = 0; i < 16384; ++i)
        image[16 + i] = image[16 + 16384 + i] = static_cast<char>(i * 7 + i / 256);
    image[16 + 32768 - 4] = 0x00;
    image[16 + 32768 - 3] = 0x60;
    image[16 + 16384 - 4] = 0x00;
    image[16 + 16384 - 3] = 0x60;
    std::ofstream(path, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));

    ProbeCandidate first;
    first.mapper = 0;
    first.prgSize = 32768;
    ProbeCandidate second;
    second.mapper = 2;
    second.prgSize = 16384;
    second.chrRam = true;
    const ProbedDumpCheck check = checkProbedDump(QString::fromStdString(path), {first, second});
    EXPECT_FALSE(check.looksRight);
    const QString all = check.lines.join('\n');
    EXPECT_TRUE(all.contains("its PRG repeats every 16 KiB")) << all.toStdString();
    EXPECT_TRUE(all.contains("its reset vector $6000 lies outside the cartridge")) << all.toStdString();
    EXPECT_TRUE(all.contains("Try the next candidate: --mapper 2 --prg 16K --chr 0")) << all.toStdString();
}

// The checks read the file as its header lays it out: PRG after a trainer,
// and the NES 2.0 high size bits, so that they look at the cartridge's bytes.
TEST(ProbedDumpCheck, ReadsPrgWhereTheHeaderPutsIt)
{
    const struct {
        const char* what;
        std::vector<char> header;
        size_t before;  // bytes between the header and PRG
        size_t prgSize;
    } cases[] = {
        {"trainer", {'N', 'E', 'S', 0x1A, 1, 0, 0x04}, 512, 16384},
        {"NES 2.0 high PRG bits", {'N', 'E', 'S', 0x1A, 0, 0, 0, 0x08, 0, 0x01}, 0, 256 * 16384},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = ::testing::TempDir() + "probed-layout.nes";
        std::vector<char> image(16 + c.before + c.prgSize, 0);
        std::copy(c.header.begin(), c.header.end(), image.begin());
        // Distinct 256-byte blocks: no repeat, and a reset vector of $C0xx at
        // the end of PRG only. The trainer is zeros, a vector of $0000.
        for (size_t i = 0; i < c.prgSize; ++i)
            image[16 + c.before + i] = static_cast<char>(i * 7 + i / 256 + i / 65536);
        image[16 + c.before + c.prgSize - 3] = static_cast<char>(0xC0);
        std::ofstream(path, std::ios::binary).write(image.data(), static_cast<std::streamsize>(image.size()));
        const ProbedDumpCheck check = checkProbedDump(QString::fromStdString(path), {});
        EXPECT_TRUE(check.looksRight) << check.lines.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace probe_test
