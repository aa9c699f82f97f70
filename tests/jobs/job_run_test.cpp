// Whole jobs against a mounted simulated device: the run's failure paths and
// their messages, the files a dump and a RAM read write, device faults in the
// middle of a job, a flash whose erase never ends, output paths that must not
// be written, and the device lock against the "Info" request.
//
// The mapper scripts are written here, for the simulated boards they run on.
#include "recording_board.h"
#include "tests/support/simulated_device.h"

#include "requests/cartridge_info_request.h"
#include "device/volume.h"
#include "device/volume_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <sys/stat.h>

namespace {

using namespace jobs_test;
using kestrel_test::SimulatedDevice;

// NROM: PRG at the top of the CPU bus, CHR at the bottom of the PPU bus.
const char kNromScript[] = R"(
function cpu_dump(d, prg, same) { cpu_read(d, 0x10000 - prg, prg) }
function ppu_dump(d, chr, same) { ppu_read(d, 0, chr) }
)";

// MMC3 save RAM: enabled through $A001 bit 7, then read or written at $6000.
const char kTxromRamScript[] = R"(
function ram_dump(d, ram, same) { cpu_write(d, 0xA001, 0x80); ram_read_write(d, 0x6000, ram) }
)";

// The rewritable NROM board: JEDEC chip erase on both chips, then programming.
const char kFlashNromScript[] = R"(
function cpu_erase(d, prg, same) {
  cpu_write_flash(d, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x80, 0xD555, 0xAA, 0xAAAA, 0x55, 0xD555, 0x10)
}
function ppu_erase(d, chr, same) {
  ppu_write(d, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x80, 0x1555, 0xAA, 0x0AAA, 0x55, 0x1555, 0x10)
}
function cpu_flash(d, prg, same) { prg_flash(d, 0x10000 - prg, prg) }
function ppu_flash(d, chr, same) { chr_flash(d, 0, chr) }
)";

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray patterned(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 31 + seed + (i >> 8)) & 0xFF);
    return bytes;
}

class JobRun : public ::testing::Test {
protected:
    SimulatedDevice device;
    RecordedThread recorded;
    FamicomThread& job = recorded.job;

    QString path(const QString& name) const { return QString::fromStdString(device.folder()) + "/" + name; }

    QString script(const std::string& text, const QString& name = "mapper.nut")
    {
        const QString scriptPath = path(name);
        EXPECT_TRUE(writeText(scriptPath, text));
        return scriptPath;
    }

    void mountCart(const std::vector<std::string>& cart, const std::vector<std::string>& options = {})
    {
        const std::string file = device.make_cart(cart);
        ASSERT_FALSE(file.empty()) << device.error();
        ASSERT_TRUE(device.mount(file, options)) << device.error();
    }

    void setDump(int32_t prg, int32_t chr, const QString& output)
    {
        job.kind = JobKind::DumpRom;
        job.filePath = output;
        job.scriptPath = script(kNromScript);
        job.mapper = 0;
        job.prgSize = prg;
        job.chrSize = chr;
        job.ramSize = 0;
        job.mirroring = 2;
        job.oldAdapter = false;
    }

    // Runs the job to its end and checks how every run ends: full progress,
    // then one result, and nothing after it. Returns the result.
    int run()
    {
        recorded.signalsSeen.clear();
        job.start();
        EXPECT_TRUE(job.wait(120000)) << "job still running";
        const QStringList& s = recorded.signalsSeen;
        EXPECT_GE(s.size(), 2);
        if (s.size() < 2)
            return -1;
        EXPECT_EQ(s[s.size() - 2], "progress 1/1");
        EXPECT_EQ(s.filter(QRegExp("^error ")).size(), 1) << s.join("|").toStdString();
        EXPECT_TRUE(s.last() == "error 0" || s.last() == "error 1") << s.last().toStdString();
        return s.last() == "error 1" ? 1 : 0;
    }

    QString lastLine() const
    {
        const QStringList lines = recorded.logLines();
        return lines.isEmpty() ? QString() : lines.last();
    }
};

TEST_F(JobRun, NoDeviceToBeFound)
{
    // Only the environment's folders and the system's removable volumes are
    // candidates; with the environment pointing at an empty folder, nothing
    // of the system's may answer either.
    ASSERT_LT(choose_volume(system_candidates(), "NES", volume_has_marker), 0)
        << "a device volume is mounted on this machine";
    const QByteArray previous = qgetenv("KESTREL_DEVICE_ROOT");
    qputenv("KESTREL_DEVICE_ROOT", device.folder().c_str());
    setDump(32768, 8192, path("out.nes"));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(recorded.logLines(), QStringList({"Can not found Cartlink."}));
    EXPECT_FALSE(QFile::exists(path("out.nes")));
    if (previous.isNull())
        qunsetenv("KESTREL_DEVICE_ROOT");
    else
        qputenv("KESTREL_DEVICE_ROOT", previous);
}

struct RunCase {
    const char* name;
    std::vector<std::string> mountOptions;
    JobKind kind;
    const char* script;  // nullptr: the script file does not exist
    // Prepares the input file (flash, RAM write) in the folder; may be empty.
    std::function<void(const QString& input)> input;
    int result;
    // The whole console log of the run, line by line.
    QStringList log;
};

TEST_F(JobRun, EndsAndMessages)
{
    const auto sav = [](int size) { return [size](const QString& p) { writeBytes(p, patterned(size, 1)); }; };
    const auto nes = [](int banks16k, int banks8k, int fileSize) {
        return [=](const QString& p) {
            QByteArray bytes = patterned(fileSize, 2);
            bytes.replace(0, 8,
                          QByteArray("NES\x1A", 4) + char(banks16k) + char(banks8k) + char(0) + char(0));
            writeBytes(p, bytes);
        };
    };
    const QString fw302 = "Current version is: NES_PCB02_FW302";
    const QString bootLoader = "Current version is: BOOT0301_DEVSIM";
    const QString runUpdate =
        "The device runs its boot loader, not its firmware, so it cannot read or write cartridges: a "
        "firmware "
        "update was stopped half way. Run the firmware update to finish it, then start the job again.";
    const QStringList dumped = {fw302, "Start dump PRG...", "Dump PRG finish.", "Start dump CHR...",
                                "Dump CHR finish."};
    const RunCase cases[] = {
        {"init command not written",
         {"--fail-writes", "1"},
         JobKind::DumpRom,
         kNromScript,
         {},
         0,
         {"Initialize device error."}},
        {"version not readable",
         {"--empty-reads", "2"},
         JobKind::DumpRom,
         kNromScript,
         {},
         0,
         {"Read device error,Please check device."}},
        {"FW300 refused",
         {"--firmware", "FW300"},
         JobKind::DumpRom,
         kNromScript,
         {},
         0,
         {"Current version is: NES_PCB02_FW300", "Some function not support this version of the firmware."}},
        {"FW301 refused",
         {"--firmware", "FW301"},
         JobKind::DumpRom,
         kNromScript,
         {},
         0,
         {"Current version is: NES_PCB02_FW301", "Some function not support this version of the firmware."}},
        {"FW302 runs", {"--firmware", "FW302"}, JobKind::DumpRom, kNromScript, {}, 1, dumped},
        {"FW310 runs",
         {"--firmware", "NES_PCB02_FW310"},
         JobKind::DumpRom,
         kNromScript,
         {},
         1,
         QStringList{"Current version is: NES_PCB02_FW310"} + dumped.mid(1)},
        {"another board runs",
         {"--firmware", "NES_PCB03_FW100"},
         JobKind::DumpRom,
         kNromScript,
         {},
         1,
         QStringList{"Current version is: NES_PCB03_FW100"} + dumped.mid(1)},
        {"boot loader refuses a dump",
         {"--firmware", "boot"},
         JobKind::DumpRom,
         kNromScript,
         {},
         0,
         {bootLoader, runUpdate}},
        {"boot loader refuses a RAM read",
         {"--firmware", "boot"},
         JobKind::ReadRam,
         kTxromRamScript,
         {},
         0,
         {bootLoader, runUpdate}},
        {"boot loader refuses a RAM write",
         {"--firmware", "boot"},
         JobKind::WriteRam,
         kTxromRamScript,
         sav(8192),
         0,
         {bootLoader, runUpdate}},
        {"boot loader refuses a flash",
         {"--firmware", "boot"},
         JobKind::FlashRom,
         kFlashNromScript,
         nes(2, 1, 40976),
         0,
         {bootLoader, runUpdate}},
        {"script missing", {}, JobKind::DumpRom, nullptr, {}, 0, {fw302, "dump core script error\n"}},
        {"script does not compile",
         {},
         JobKind::DumpRom,
         "function cpu_dump(d, a, b) {",
         {},
         0,
         {fw302, "The mapper script DIR/mapper.nut has an error at line 1, column 28: expression expected",
          "dump core script error\n"}},
        {"entry point fails",
         {},
         JobKind::DumpRom,
         "function cpu_dump(d, a, b) { throw \"no\" }",
         {},
         0,
         {fw302, "Start dump PRG...", "The mapper script failed: no", "\nCALLSTACK\n",
          "*FUNCTION [cpu_dump()] DIR/mapper.nut line [1]\n", "\nLOCALS\n", "[b] 32768\n", "[a] 32768\n",
          "[d] USERPOINTER\n", "[this] TABLE\n", "Dump PRG finish.", "Start dump CHR...",
          "The mapper script has no function ppu_dump, which this job needs.", "Dump CHR finish."}},
        {"misplaced read is the script's error, not the device's",
         {},
         JobKind::DumpRom,
         "function cpu_dump(d, a, b) { cpu_read(d, 0x8001, 512) }",
         {},
         0,
         {fw302, "Start dump PRG...",
          "The mapper script failed: reads go in whole 512-byte sectors: the address and the length must be "
          "multiples of 512 (0x200), and the read must end by $FFFF",
          "\nCALLSTACK\n", "*FUNCTION [cpu_dump()] DIR/mapper.nut line [1]\n", "\nLOCALS\n", "[b] 32768\n",
          "[a] 32768\n", "[d] USERPOINTER\n", "[this] TABLE\n", "Dump PRG finish.", "Start dump CHR...",
          "The mapper script has no function ppu_dump, which this job needs.", "Dump CHR finish."}},
        {"save file missing",
         {},
         JobKind::WriteRam,
         kTxromRamScript,
         {},
         0,
         {fw302, "Opem File error.", "DIR/input.bin: no such file"}},
        {"save file short",
         {},
         JobKind::WriteRam,
         kTxromRamScript,
         sav(8191),
         0,
         {fw302, "Load File error."}},
        // Operations: init, the RAM enable and read that keep the save the
        // cartridge holds, the RAM enable for the write, then the write.
        {"save RAM write not taken",
         {"--fail-writes", "4"},
         JobKind::WriteRam,
         kTxromRamScript,
         sav(8192),
         0,
         {fw302, "Start read SRAM...", "SRAM read finish.",
          "The save that the cartridge held is kept in DIR/input.bin.before-write.sav.", "Start write SRAM...",
          "SRAM write finish.", "Write device error,Please check device.",
          "The cartridge's save may now be part old, part new. To put the old save back, write "
          "DIR/input.bin.before-write.sav to the cartridge: \"Write RAM\" in the window, or kestrel-cli "
          "write-ram on the command line."}},
        {"flash file shorter than its header says",
         {},
         JobKind::FlashRom,
         kFlashNromScript,
         nes(2, 1, 40975),
         0,
         {fw302, "Load File error.", "DIR/input.bin is 40975 bytes, but its header announces 40976."}},
        {"flash file without a header",
         {},
         JobKind::FlashRom,
         kFlashNromScript,
         [](const QString& p) { writeBytes(p, patterned(40960, 3)); },
         0,
         {fw302, "DIR/input.bin has no iNES header, so its PRG and CHR sizes are unknown: only a .nes image "
                 "with an iNES or NES 2.0 header can be flashed."}},
        {"flash header without PRG",
         {},
         JobKind::FlashRom,
         kFlashNromScript,
         nes(0, 1, 40976),
         0,
         {fw302, "The header of DIR/input.bin gives no PRG size that a cartridge can hold."}},
        // Operations: marker read, init, version read, then the key's
        // command and its reply. Without the key every programmed chunk
        // would be wrong: the job ends before the erase.
        {"flash key command not written",
         {"--fail-writes", "2"},
         JobKind::FlashRom,
         kFlashNromScript,
         nes(2, 1, 40976),
         0,
         {fw302, "Read device error,Please check device.",
          "The device did not give its flash key, so the cartridge was neither erased nor written."}},
        {"flash key reply empty",
         {"--empty-reads", "3"},
         JobKind::FlashRom,
         kFlashNromScript,
         nes(2, 1, 40976),
         0,
         {fw302, "Read device error,Please check device.",
          "The device did not give its flash key, so the cartridge was neither erased nor written."}},
        {"flash file below 8192 bytes",
         {},
         JobKind::FlashRom,
         kFlashNromScript,
         nes(0, 0, 8191),
         0,
         {fw302, "DIR/input.bin is 8191 bytes: a cartridge image is at least 8 KiB."}},
        {"flash file missing", {}, JobKind::FlashRom, kFlashNromScript, {}, 0, {fw302, "Opem File error."}},
        {"RAM job on a script without one",
         {},
         JobKind::ReadRam,
         kNromScript,
         {},
         0,
         {fw302, "Start read SRAM...",
          "The mapper script has no save RAM job (no function ram_dump): this mapper has no save RAM, or its "
          "script cannot reach it.",
          "SRAM read finish."}},
    };
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_FALSE(cart.empty()) << device.error();
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> options = c.mountOptions;
        if (c.kind == JobKind::FlashRom) {
            options.insert(options.end(), {"--board", "flash-nrom", "--erase-ms", "0"});
        }
        ASSERT_TRUE(device.mount(cart, options)) << device.error();
        // The boot loader refuses the init command that every job sends
        // before it can read the version.
        const bool bootLoader = std::find(options.begin(), options.end(), "boot") != options.end();
        device.expect_protocol_errors(bootLoader ? 1 : 0);
        const QString input = path("input.bin");
        QFile::remove(input);
        if (c.input)
            c.input(input);
        setDump(32768, 8192, path("out.nes"));
        job.kind = c.kind;
        job.ramSize = 8192;
        if (c.kind != JobKind::DumpRom)
            job.filePath = input;
        job.scriptPath = c.script ? script(c.script) : path("absent.nut");
        EXPECT_EQ(run(), c.result);
        const QString log =
            recorded.logLines().join("|").replace(QString::fromStdString(device.folder()), "DIR");
        EXPECT_EQ(log.toStdString(), c.log.join("|").toStdString());
        ASSERT_TRUE(device.unmount());
        EXPECT_FALSE(QFile::exists(path("out.nes")) && c.result == 0);
        QFile::remove(path("out.nes"));
    }
}

// A RAM write keeps the save that the cartridge holds before it writes: beside
// the file, or in the user's data folder when it cannot go there, and not at
// all (nothing written) when it can go nowhere. A write of the save the
// cartridge already holds leaves the copy from before the first write alone.
TEST_F(JobRun, RamWriteKeepsTheCartridgesSaveFirst)
{
    const QByteArray old = patterned(8192, 5);
    const QByteArray fresh = patterned(8192, 9);
    const QString data = path("data");
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    const struct {
        const char* name;
        bool besideBlocked;  // a folder stands where the copy beside the file goes
        bool dataBlocked;    // the data folder cannot be made
        QByteArray input;
        QString kept;  // where the old save must be; empty: the write is refused
    } cases[] = {
        {"beside the file", false, false, fresh, path("game.before-write.sav")},
        {"in the data folder", true, false, fresh, data + "/kestrel/saves/game.before-write.sav"},
        {"nowhere", true, true, fresh, {}},
        {"the save it holds already", false, false, old, path("game.sav")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("game.before-write.sav")).removeRecursively();
        QFile::remove(path("game.before-write.sav"));
        QDir(data).removeRecursively();
        QFile::remove(data);
        if (c.besideBlocked) {
            ASSERT_TRUE(QDir().mkpath(path("game.before-write.sav/x")));
        }
        if (c.dataBlocked) {
            ASSERT_TRUE(writeBytes(data, "a file where the data folder would be"));
        }
        qputenv("XDG_DATA_HOME", data.toUtf8());
        const QByteArray earlier = "the copy an earlier write kept";
        if (c.input == old) {
            ASSERT_TRUE(writeBytes(path("game.before-write.sav"), earlier));
        }
        ASSERT_TRUE(writeBytes(path("held.sav"), old));
        mountCart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery"},
                  {"--sav", path("held.sav").toStdString()});
        ASSERT_TRUE(writeBytes(path("game.sav"), c.input));
        job.kind = JobKind::WriteRam;
        job.filePath = path("game.sav");
        job.scriptPath = script(kTxromRamScript);
        job.mapper = 4;
        job.ramSize = 8192;
        const int result = run();
        ASSERT_TRUE(device.unmount());
        const QStringList log = recorded.logLines();
        if (c.kept.isEmpty()) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(readAll(path("held.sav")), old) << "the save was written without a copy";
            EXPECT_TRUE(log.filter("could not be kept").size() == 1) << log.join("|").toStdString();
            EXPECT_FALSE(log.contains("Start write SRAM...")) << log.join("|").toStdString();
            continue;
        }
        EXPECT_EQ(result, 1) << log.join("|").toStdString();
        EXPECT_EQ(readAll(path("held.sav")), c.input);
        EXPECT_EQ(readAll(c.kept), old);
        EXPECT_EQ(log.filter(c.kept).size(), 1) << log.join("|").toStdString();
        if (c.input == old) {
            EXPECT_EQ(readAll(path("game.before-write.sav")), earlier);
        }
    }
    QDir(path("game.before-write.sav")).removeRecursively();
    if (previousData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousData);
}

// A write that fails, of the very save the cartridge held, says so: the file
// itself puts the cartridge back, and there is no other copy to name.
TEST_F(JobRun, FailedRewriteOfTheSameSaveNamesTheFile)
{
    ASSERT_TRUE(writeBytes(path("held.sav"), patterned(8192, 5)));
    ASSERT_TRUE(writeBytes(path("game.sav"), patterned(8192, 5)));
    // Operations: init, the RAM enable of the read, that of the write, the write.
    mountCart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery"},
              {"--sav", path("held.sav").toStdString(), "--fail-writes", "4"});
    job.kind = JobKind::WriteRam;
    job.filePath = path("game.sav");
    job.scriptPath = script(kTxromRamScript);
    job.ramSize = 8192;
    EXPECT_EQ(run(), 0);
    const QStringList log = recorded.logLines().replaceInStrings(QString::fromStdString(device.folder()), "DIR");
    EXPECT_EQ(log.mid(log.size() - 2),
              QStringList({"Write device error,Please check device.",
                           "The write did not finish, but the cartridge held this same save before it: writing "
                           "DIR/game.sav again puts it back."}))
        << log.join("|").toStdString();
    EXPECT_FALSE(QFile::exists(path("game.before-write.sav")));
}

// A write the device refuses in the middle of the script is reported as the
// device's refusal, not as a script fault without a reason.
TEST_F(JobRun, RefusedBankSwitchNamesTheDevice)
{
    mountCart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery"}, {"--fail-writes", "2"});
    job.kind = JobKind::ReadRam;
    job.filePath = path("out.sav");
    job.scriptPath = script(kTxromRamScript);
    job.ramSize = 8192;
    EXPECT_EQ(run(), 0);
    const QStringList log = recorded.logLines();
    EXPECT_TRUE(log.contains("The mapper script failed: cpu_write: the device did not take the write"))
        << log.join("|").toStdString();
    EXPECT_EQ(log.last(), "Read device error,Please check device.");
}

TEST_F(JobRun, DumpWritesTheImageWithItsHeader)
{
    const struct {
        const char* prg;
        const char* chr;
        int32_t prgSize, chrSize;
        QByteArray header;
    } cases[] = {
        {"32K", "8K", 32768, 8192, QByteArray::fromHex("4E45531A020101000000000000000000")},
        {"16K", "0", 16384, 0, QByteArray::fromHex("4E45531A010001000000000000000000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prg);
        const std::string cart =
            device.make_cart({"--mapper", "0", "--prg", c.prg, "--chr", c.chr, "--seed", "5"});
        ASSERT_FALSE(cart.empty()) << device.error();
        ASSERT_TRUE(device.mount(cart)) << device.error();
        const QString output = path("dump.nes");
        setDump(c.prgSize, c.chrSize, output);
        EXPECT_EQ(run(), 1) << recorded.logLines().join("|").toStdString();
        const QByteArray dumped = readAll(output);
        ASSERT_EQ(dumped.size(), 16 + c.prgSize + c.chrSize);
        EXPECT_EQ(dumped.left(16).toHex(), c.header.toHex());
        EXPECT_TRUE(dumped.mid(16) == readAll(QString::fromStdString(cart)).mid(16, c.prgSize + c.chrSize));
        ASSERT_TRUE(device.unmount());
    }
}

// A RAM read writes exactly the RAM; a RAM write takes such a file back.
TEST_F(JobRun, SaveRamRoundTrip)
{
    const QString mounted = path("mounted.sav");
    const QByteArray original = patterned(8192, 3);
    ASSERT_TRUE(writeBytes(mounted, original));
    mountCart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery"},
              {"--sav", mounted.toStdString()});

    job.scriptPath = script(kTxromRamScript);
    job.kind = JobKind::ReadRam;
    job.prgSize = 131072;
    job.chrSize = 0;
    job.ramSize = 8192;
    job.filePath = path("read.sav");
    EXPECT_EQ(run(), 1) << recorded.logLines().join("|").toStdString();
    EXPECT_TRUE(readAll(job.filePath) == original) << readAll(job.filePath).size();

    const QByteArray changed = patterned(8192, 4);
    ASSERT_TRUE(writeBytes(path("changed.sav"), changed + QByteArray(100, 'x')));  // extra bytes are not RAM
    job.kind = JobKind::WriteRam;
    job.filePath = path("changed.sav");
    EXPECT_EQ(run(), 1) << recorded.logLines().join("|").toStdString();

    job.kind = JobKind::ReadRam;
    job.filePath = path("read.sav");
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(readAll(job.filePath) == changed);
}

// A flash through the rewritable board, checked by dumping it back.
TEST_F(JobRun, FlashThenDumpGivesTheFileBack)
{
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "9"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    mountCart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, {"--board", "flash-nrom", "--erase-ms", "0"});

    job.kind = JobKind::FlashRom;
    job.filePath = QString::fromStdString(image);
    job.scriptPath = script(kFlashNromScript);
    job.prgSize = 16384;  // the file's header decides
    job.chrSize = 0;
    EXPECT_EQ(run(), 1) << recorded.logLines().join("|").toStdString();
    EXPECT_EQ(lastLine(), "Flash CHR finish.");

    setDump(32768, 8192, path("back.nes"));
    EXPECT_EQ(run(), 1);
    EXPECT_TRUE(readAll(path("back.nes")).mid(16) ==
                readAll(job.filePath = QString::fromStdString(image)).mid(16));
}

// A trainer (flags 6 bit 2) is 512 bytes of console RAM for copiers between
// the header and PRG: it is not flashed, and the verify compares the
// cartridge with the PRG and CHR after it. An NES 2.0 header gives the same.
TEST_F(JobRun, FlashSkipsTheTrainerAndVerifiesWhatItMeantToWrite)
{
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "9"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    const QByteArray plain = readAll(QString::fromStdString(image));
    mountCart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, {"--board", "flash-nrom", "--erase-ms", "0"});
    const struct {
        const char* name;
        char flags7;
    } cases[] = {{"iNES 1.0", 0x00}, {"NES 2.0", 0x08}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray withTrainer = plain.left(16) + patterned(512, 5) + plain.mid(16);
        withTrainer[6] = static_cast<char>(withTrainer[6] | 0x04);
        withTrainer[7] = static_cast<char>(withTrainer[7] | c.flags7);
        const QString input = path("trainer.nes");
        ASSERT_TRUE(writeBytes(input, withTrainer));
        job.kind = JobKind::FlashRom;
        job.filePath = input;
        job.scriptPath = script(std::string(kFlashNromScript) + kNromScript);
        job.verify = true;
        EXPECT_EQ(run(), 1) << recorded.logLines().join("|").toStdString();
        EXPECT_EQ(lastLine(), "The cartridge holds the file.");

        setDump(32768, 8192, path("back.nes"));
        job.verify = false;
        EXPECT_EQ(run(), 1);
        EXPECT_TRUE(readAll(path("back.nes")).mid(16) == plain.mid(16)) << "the trainer went into PRG";
    }
}

// A device that fails half way costs no file: neither a new one nor the one
// the user already had.
TEST_F(JobRun, DeviceFaultsLeaveNoOutput)
{
    const struct {
        const char* name;
        std::vector<std::string> options;
        const char* script;
    } cases[] = {
        // Operations: marker read, init, version read, then the script's.
        {"device gone before the first read", {"--vanish-after", "3"}, kNromScript},
        {"device gone after the PRG read", {"--vanish-after", "4"}, kNromScript},
        {"device gone before a bank switch",
         {"--vanish-after", "3"},
         "function cpu_dump(d, a, b) { cpu_write(d, 0x8000, 0); cpu_read(d, 0x8000, a) }\n"
         "function ppu_dump(d, a, b) { ppu_read(d, 0, a) }"},
        {"short reads", {"--short-reads", "4-100"}, kNromScript},
    };
    const std::string cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    ASSERT_FALSE(cart.empty()) << device.error();
    const QString output = path("keep.nes");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writeBytes(output, "the user's earlier dump"));
        ASSERT_TRUE(device.mount(cart, c.options)) << device.error();
        setDump(32768, 8192, output);
        job.scriptPath = script(c.script);
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(lastLine(), "Read device error,Please check device.")
            << recorded.logLines().join("|").toStdString();
        EXPECT_EQ(readAll(output), QByteArray("the user's earlier dump"));
        EXPECT_EQ(QDir(path("")).entryList({"keep.nes*"}, QDir::Files | QDir::Hidden),
                  QStringList({"keep.nes"}));
        ASSERT_TRUE(device.unmount());
    }
}

// An erase that never completes ends with a Cancel, or else at the wait's
// limit; neither programs anything.
TEST_F(JobRun, CancelOrTheLimitEndsAnEraseThatNeverCompletes)
{
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    ASSERT_TRUE(device.mount(image, {"--board", "flash-nrom", "--erase-never-completes"})) << device.error();
    bool cancel = true;
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            if (cancel && line == "Start erase PRG...")
                job.canceled();
        },
        Qt::DirectConnection);
    job.kind = JobKind::FlashRom;
    job.filePath = QString::fromStdString(image);
    job.scriptPath = script(kFlashNromScript);
    EXPECT_EQ(run(), 0);
    QStringList lines = recorded.logLines();
    const QString maybeErased =
        "The erase did not finish: the cartridge may be partly erased, and it will not "
        "start as it is. Flashing the file again will fix it.";
    EXPECT_EQ(lines.mid(lines.size() - 3),
              QStringList({"Start erase PRG...", "The job was interrupted.", maybeErased}))
        << lines.join("|").toStdString();

    // Power the cartridge again, or the next flash finds the chip still
    // erasing and waits for that instead.
    ASSERT_TRUE(device.unmount());
    ASSERT_TRUE(device.mount(image, {"--board", "flash-nrom", "--erase-never-completes"})) << device.error();
    cancel = false;
    job.eraseWaitLimitMs = 0;
    EXPECT_EQ(run(), 0);
    lines = recorded.logLines();
    EXPECT_EQ(
        lines.mid(lines.size() - 3),
        QStringList({"Start erase PRG...",
                     "The erase has not ended after 0 seconds: the chip does not answer as a flash chip "
                     "that has finished erasing. The job stops.",
                     maybeErased}))
        << lines.join("|").toStdString();
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 0);
}

// A flash that cannot go ahead says so before any erase wait: a script
// without flash entry points, an erase entry that refuses the size before
// it writes anything, one that writes nothing. The chip is never erased, so
// a wait would last until its limit.
TEST_F(JobRun, FlashThatCannotGoAheadEndsBeforeTheEraseWait)
{
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    ASSERT_TRUE(device.mount(image, {"--board", "flash-nrom", "--erase-never-completes"})) << device.error();
    const std::string flashEntries = "function cpu_flash(d, prg, same) { prg_flash(d, 0x8000, prg) }\n"
                                     "function ppu_flash(d, chr, same) { chr_flash(d, 0, chr) }\n"
                                     "function ppu_erase(d, chr, same) { ppu_write(d, 0x1555, 0xAA) }\n";
    const struct {
        const char* name;
        std::string script;
        const char* says;
    } cases[] = {
        {"no flash entry points", kNromScript, "The mapper script has no function cpu_erase, which this job needs."},
        {"a size refused",
         "function cpu_erase(d, prg, same) { throw \"NROM PRG is 16 KiB, 32 KiB\" }\n" + flashEntries,
         "The mapper script failed: NROM PRG is 16 KiB, 32 KiB"},
        {"an erase entry that writes nothing", "function cpu_erase(d, prg, same) {}\n" + flashEntries,
         "The mapper script's cpu_erase sent nothing to the cartridge, so no erase was started."},
    };
    job.kind = JobKind::FlashRom;
    job.filePath = QString::fromStdString(image);
    // Long enough to tell a wait from none; the wait would end with its line.
    job.eraseWaitLimitMs = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        job.scriptPath = script(c.script);
        EXPECT_EQ(run(), 0);
        const QString lines = recorded.logLines().join("\n");
        EXPECT_TRUE(lines.contains(c.says)) << lines.toStdString();
        EXPECT_TRUE(lines.endsWith("Nothing was erased or written: the cartridge holds what it held before."))
            << lines.toStdString();
        EXPECT_FALSE(lines.contains("The erase has not ended")) << lines.toStdString();
    }
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 0);
}

// A flash stopped during its erase wait leaves the chip erasing. The next
// flash waits for it, saying so every few seconds, before it asks the chip
// for its codes, which an erasing chip does not give.
TEST_F(JobRun, FlashAfterAStoppedOneWaitsForTheChipBeforeReadingItsCodes)
{
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    ASSERT_TRUE(device.mount(image, {"--board", "flash-nrom", "--erase-ms", "4000"})) << device.error();
    job.waitLineEveryMs = 1000;
    const char* cancelAt = "Start erase PRG...";
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            if (line.startsWith(cancelAt))
                job.canceled();
        },
        Qt::DirectConnection);
    job.kind = JobKind::FlashRom;
    job.filePath = QString::fromStdString(image);
    job.scriptPath = QString::fromUtf8(KESTREL_MAPPER_DIR "/0.nut");
    EXPECT_EQ(run(), 0);
    ASSERT_EQ(job.outcome(), JobOutcome::Interrupted);

    // Stopped once the chip has named itself: its erase has begun by then.
    cancelAt = "PRG flash chip:";
    EXPECT_EQ(run(), 0);
    const QStringList lines = recorded.logLines();
    const int waited = static_cast<int>(lines.indexOf("The earlier erase has ended."));
    ASSERT_GE(waited, 0) << lines.join("|").toStdString();
    EXPECT_TRUE(lines.mid(0, waited).join("|").contains("The flash chip is still erasing"));
    EXPECT_FALSE(lines.mid(0, waited).filter("Still waiting for the flash chip: ").isEmpty())
        << lines.join("|").toStdString();
    EXPECT_TRUE(lines.mid(waited).contains("PRG flash chip: 39SF010A, 128 KiB (maker 0xBF, device 0xB5)."))
        << lines.join("|").toStdString();
}

TEST_F(JobRun, OutputThatIsNotAFileIsLeftAlone)
{
    mountCart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    const QString folder = path("a folder.nes");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& output : {folder, QString("/dev/null")}) {
        SCOPED_TRACE(output.toStdString());
        struct stat before {};
        ASSERT_EQ(::stat(output.toUtf8().constData(), &before), 0);
        setDump(32768, 8192, output);
        EXPECT_EQ(run(), 0);
        // Refused before the device is used, with the reason.
        const QString reason = output == folder ? output + " is a folder, not a file."
                                                : output + " is not a regular file; it is not replaced.";
        EXPECT_EQ(recorded.logLines(), QStringList({"Save file error.", reason}));
        struct stat after {};
        ASSERT_EQ(::stat(output.toUtf8().constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
    }
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(QDir(path("")).entryList({"a folder.nes*", "null*"}, QDir::AllEntries | QDir::Hidden),
              QStringList({"a folder.nes"}));
}

// While a job runs, "Info", a second job and another program are refused and
// send nothing; once the job has reported its end, the device is free again.
TEST_F(JobRun, DeviceIsHeldForTheWholeJob)
{
    mountCart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
    std::promise<void> holding;
    std::promise<void> goOn;
    std::shared_future<void> goOnFuture = goOn.get_future().share();
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            if (line == "Start dump PRG...") {
                holding.set_value();
                goOnFuture.wait_for(std::chrono::seconds(60));
            }
        },
        Qt::DirectConnection);
    setDump(32768, 8192, path("held.nes"));
    recorded.signalsSeen.clear();
    job.start();
    ASSERT_EQ(holding.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);

    const int64_t batches = device.stat("batches");
    EXPECT_EQ(identifyCartridge(false).status, CartridgeInfo::Status::Busy);
#ifdef KESTREL_CLI
    // Another program is refused as well, at once.
    QProcess cli;
    cli.start(KESTREL_CLI, {"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K", path("other.nes")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(cli.readAllStandardError().contains("The device is busy with another operation."));
    EXPECT_FALSE(QFile::exists(path("other.nes")));
#endif
    RecordedThread second;
    second.job.kind = JobKind::DumpRom;
    second.job.scriptPath = job.scriptPath;
    second.job.filePath = path("second.nes");
    second.job.prgSize = 32768;
    second.job.chrSize = 8192;
    second.job.start();
    EXPECT_TRUE(second.job.wait(60000));
    EXPECT_EQ(second.signalsSeen,
              QStringList({"log The device is busy with another operation.", "progress 1/1", "error 0"}));
    EXPECT_EQ(device.stat("batches"), batches);

    goOn.set_value();
    EXPECT_TRUE(job.wait(60000));
    EXPECT_EQ(recorded.signalsSeen.last(), "error 1");
    EXPECT_NE(identifyCartridge(false).status, CartridgeInfo::Status::Busy);
}

}  // namespace

// The one value both front ends read once a run has ended: each way a run
// can end gives its own, and only a success sends "error 1".
TEST_F(JobRun, EachWayARunEndsHasItsOutcome)
{
    const std::string image = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}, "image.nes");
    ASSERT_FALSE(image.empty()) << device.error();
    ASSERT_TRUE(device.mount(image, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    const std::string unknownChip = "function cpu_erase(d, prg, same) { prg_chip(d, 0x12, 0x34, 0x8000) }\n"
                                    "function cpu_flash(d, prg, same) { prg_flash(d, 0x8000, prg) }\n"
                                    "function ppu_erase(d, chr, same) {}\n"
                                    "function ppu_flash(d, chr, same) { chr_flash(d, 0, chr) }\n";
    bool cancelAtStart = false;
    QObject::connect(
        &job, &FamicomThread::log, &job,
        [&](const QString& line) {
            if (cancelAtStart && line.startsWith("Start dump PRG"))
                job.canceled();
        },
        Qt::DirectConnection);
    const struct {
        const char* name;
        std::function<void()> prepare;
        JobOutcome outcome;
    } cases[] = {
        {"a dump", [&] { setDump(32768, 8192, path("out.nes")); }, JobOutcome::Succeeded},
        {"a script that is not there",
         [&] {
             setDump(32768, 8192, path("out.nes"));
             job.scriptPath = path("missing.nut");
         },
         JobOutcome::Failed},
        {"a cancel",
         [&] {
             setDump(32768, 8192, path("out.nes"));
             cancelAtStart = true;
         },
         JobOutcome::Interrupted},
        {"a chip that names no known part",
         [&] {
             job.kind = JobKind::FlashRom;
             job.filePath = QString::fromStdString(image);
             job.scriptPath = script(unknownChip);
         },
         JobOutcome::UnknownChipRefused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cancelAtStart = false;
        c.prepare();
        EXPECT_EQ(run(), c.outcome == JobOutcome::Succeeded ? 1 : 0);
        EXPECT_EQ(job.outcome(), c.outcome) << recorded.logLines().join("|").toStdString();
    }

    ASSERT_TRUE(device.unmount());
    const QByteArray previous = qgetenv("KESTREL_DEVICE_ROOT");
    qputenv("KESTREL_DEVICE_ROOT", device.folder().c_str());
    setDump(32768, 8192, path("out.nes"));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(job.outcome(), JobOutcome::DeviceNotFound);
    if (previous.isNull())
        qunsetenv("KESTREL_DEVICE_ROOT");
    else
        qputenv("KESTREL_DEVICE_ROOT", previous);
}
