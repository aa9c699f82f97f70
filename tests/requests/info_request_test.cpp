// The "Info" request end to end: the main tab's button, the device link and a
// simulated device with a synthetic cartridge, and a user catalogue that
// knows (or does not know) that cartridge.
#include "tests/support/simulated_device.h"

#include "requests/cartridge_info_request.h"
#include "catalog/catalogue.h"
#include "catalog/crc32.h"
#include "device/device_lock.h"
#include "ui/main_tab.h"
#include "ui/console.h"
#include "ui/settings.h"
#include "catalog/user_catalogue.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/stream_contents.h"

namespace {

using kestrel_test::SimulatedDevice;

const char* const kHeader =
    "englishTitle\tyear\tpublisher\tlocalTitle\tboard\tmirroring\tprgCrc\tprgSize\tchrCrc\t"
    "chrSize\tkeyCrc\tmapper\n";

// The key of a cartridge whose last PRG bank sits at 0xE000: the CRC-32 of
// the last 8 KiB of its PRG.
uint32_t keyOf(const std::string& nesPath)
{
    std::ifstream in(nesPath, std::ios::binary);
    const std::vector<char> bytes = kestrel_test::stream_contents<std::vector<char>>(in);
    const size_t prg = static_cast<size_t>(static_cast<uint8_t>(bytes.at(4))) * 16384;
    return crc32(bytes.data() + 16 + prg - 8192, 8192);
}

std::string hex(uint32_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08X", value);
    return text;
}

struct Row {
    std::string title;
    std::string localTitle;
    int mirroring;
    int prgSize;
    int chrSize;
    uint32_t key;
    int mapper;
};

std::string tsvLine(const Row& r)
{
    std::ostringstream line;
    line << r.title << "\t1987\tTestworks\t" << r.localTitle << "\tnrom\t" << r.mirroring << "\t"
         << "12345678\t" << r.prgSize << "\t" << (r.chrSize ? "9ABCDEF0" : "00000000") << "\t" << r.chrSize
         << "\t" << hex(r.key) << "\t" << r.mapper << "\n";
    return line.str();
}

// A simulated device says so before anything else, so that nobody takes its
// cartridge for a real one.
const char* const kSimulatedLine = "Simulated device: mapper 0, PRG 32 KiB, CHR 8 KiB";

// The lines with text, in console order; the empty ones are line breaks.
QStringList textLines(QStringList lines)
{
    lines.removeAll(QString());
    return lines;
}

class InfoRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A cartridge in no row brings the probe's offer, declined here.
        tab.confirm = [this](QWidget*, const QString& question) {
            questions << question;
            return false;
        };
        cart = device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"});
        ASSERT_FALSE(cart.empty()) << device.error();
        key = keyOf(cart);
        useCatalogue({});
        tab.chooseRow = [this](QWidget*, const QString& question, const QStringList& rows) {
            questions << question;
            offered = rows;
            return rowToChoose;
        };
    }

    void TearDown() override
    {
        useCatalogue({});
        unsetenv("KESTREL_CATALOG");
    }

    // Makes exactly these rows the user catalogue.
    void useCatalogue(const std::vector<Row>& rows)
    {
        const std::string path = device.folder() + "/cartridges.tsv";
        std::ofstream out(path);
        out << kHeader;
        for (const Row& r : rows)
            out << tsvLine(r);
        out.close();
        setenv("KESTREL_CATALOG", path.c_str(), 1);
        const auto problems = loadUserCatalogue("");
        ASSERT_TRUE(problems.empty()) << formatCatalogueProblem(problems.front());
    }

    // What the button wrote after the start-up line, one entry per paragraph.
    QStringList consoleLines()
    {
        QStringList lines = tab.console->toPlainText().split(QChar::ParagraphSeparator);
        if (lines.size() == 1)
            lines = tab.console->toPlainText().split('\n');
        lines.removeFirst();
        return lines;
    }

    QStringList clickInfo()
    {
        tab.infoButton->click();
        return consoleLines();
    }

    SimulatedDevice device;
    std::string cart;
    uint32_t key = 0;
    MainTab tab;
    QStringList questions;
    // The list of cartridges that share a key: what it offered, and the answer.
    QStringList offered;
    int rowToChoose = -1;
};

TEST_F(InfoRequestTest, KnownCartridgeIsDescribedAndFillsThePanel)
{
    useCatalogue({{"Test Quest (Jpn)", "", 2, 32768, 8192, key, 0}});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    tab.settings->mmcType = 7;
    tab.settings->mapperCombo->setCurrentIndex(7);

    const QStringList lines = clickInfo();

    // Six lines for a row without a local title; the first one opens with a
    // line break of its own, which the console shows as an empty line.
    const QString all = lines.join('\n');
    EXPECT_TRUE(all.contains("--Cartridge information--"));
    for (const char* expected : {"Description: Test Quest (Jpn)", "Year: 1987", "Publisher: Testworks",
                                 "PRG Size: 32KB", "CHR Size: 8KB"})
        EXPECT_TRUE(lines.contains(expected)) << expected << "\n" << all.toStdString();
    EXPECT_FALSE(all.contains("Title: "));
    EXPECT_FALSE(all.contains("Also matches"));
    // The same lines in their fixed order, and nothing else before the rule.
    EXPECT_EQ(textLines(lines),
              (QStringList{kSimulatedLine, "--Cartridge information--", "Description: Test Quest (Jpn)",
                           "Year: 1987", "Publisher: Testworks", "PRG Size: 32KB", "CHR Size: 8KB",
                           "Mapper: 0 (NROM)", "Mirroring: vertical", "Battery: none", "Board: nrom"}))
        << textLines(lines).join('|').toStdString();
    EXPECT_TRUE(questions.isEmpty()) << "one row: nothing to choose";

    // Mapper 0 is a hit, not a miss.
    EXPECT_EQ(tab.settings->getMmcType(), 0);
    EXPECT_EQ(tab.settings->mapperCombo->currentText(), "0");
    EXPECT_EQ(tab.settings->getPrgSize(), 32768);
    EXPECT_EQ(tab.settings->prgCombo->currentText(), "32 K");
    EXPECT_EQ(tab.settings->getChrSize(), 8192);
    EXPECT_EQ(tab.settings->chrCombo->currentText(), "8 K");
    EXPECT_EQ(tab.settings->getMirror(), 2);
    EXPECT_EQ(tab.settings->getRamSize(), 0);
    // The separator closes a successful request.
    EXPECT_TRUE(tab.console->toHtml().contains("<hr"));
}

TEST_F(InfoRequestTest, SharedKeyLocalTitleAndUnlistedSizes)
{
    // 80 KiB of PRG and 24 KiB of CHR are in no size list: printed, not selected.
    useCatalogue({{"Shared Key Game", "\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88", 4, 81920, 24576, key, 4},
                  {"Shared Key Game (Rev 1)", "", 0, 32768, 8192, key, 0},
                  {"Shared Key Game (Hack)", "", 0, 32768, 8192, key, 0}});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    tab.settings->selectMapper(4);
    tab.settings->selectPrgSize(131072);
    rowToChoose = 0;

    const QStringList lines = clickInfo();

    EXPECT_TRUE(lines.contains("Description: Shared Key Game")) << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Title: \xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88")));
    EXPECT_TRUE(lines.contains("PRG Size: 80KB"));
    const int chrLine = lines.indexOf("CHR Size: 24KB");
    ASSERT_GE(chrLine, 0);
    EXPECT_EQ(lines.value(chrLine + 1), "Also matches 2 other cartridges in the database.");
    EXPECT_EQ(textLines(lines),
              (QStringList{kSimulatedLine, "--Cartridge information--", "Description: Shared Key Game",
                           QString::fromUtf8("Title: \xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88"), "Year: 1987",
                           "Publisher: Testworks", "PRG Size: 80KB", "CHR Size: 24KB",
                           "Also matches 2 other cartridges in the database.", "Mapper: 4 (MMC3)",
                           "Mirroring: four-screen", "Battery: none", "Board: nrom",
                           "3 cartridges of the catalogue end with this PRG bank, and they differ in mapper, "
                           "sizes, mirroring or save RAM:",
                           "  Shared Key Game (mapper 4, PRG 80 KB, CHR 24 KB)",
                           "  Shared Key Game (Rev 1) (mapper 0, PRG 32 KB, CHR 8 KB)",
                           "  Shared Key Game (Hack) (mapper 0, PRG 32 KB, CHR 8 KB)",
                           "Settings taken from Shared Key Game."}))
        << textLines(lines).join('|').toStdString();
    // The rows differ, so the user was asked, with every one of them.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(offered.size(), 3);
    EXPECT_EQ(tab.settings->getMmcType(), 4);
    EXPECT_EQ(tab.settings->getPrgSize(), 131072);
    EXPECT_EQ(tab.settings->prgCombo->currentText(), "128 K");
    EXPECT_EQ(tab.settings->getChrSize(), 0);
    EXPECT_EQ(tab.settings->getMirror(), 4);
}

// When the user picks none of the rows that share the key, the panel keeps
// what it held: a first pick made silently could dump with a wrong mapper.
TEST_F(InfoRequestTest, SharedKeyWithNoPickLeavesThePanelAlone)
{
    useCatalogue({{"Picked Game (MMC3)", "", 0, 131072, 131072, key, 4},
                  {"Picked Game (NROM)", "", 2, 32768, 8192, key, 0}});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    tab.settings->selectMapper(1);
    rowToChoose = -1;

    const QStringList lines = clickInfo();

    ASSERT_EQ(offered.size(), 2);
    EXPECT_TRUE(
        lines.contains("None was chosen, so the settings are as they were. After a dump, its checksum "
                       "names the exact cartridge."))
        << lines.join('|').toStdString();
    EXPECT_EQ(tab.settings->getMmcType(), 1);

    // Rows that agree leave nothing to ask.
    offered.clear();
    useCatalogue({{"Agreeing Game", "", 2, 32768, 8192, key, 0},
                  {"Agreeing Game (Rev 1)", "", 2, 32768, 8192, key, 0}});
    clickInfo();
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(tab.settings->getMmcType(), 0);
}

struct FailureCase {
    const char* name;
    std::vector<std::string> mountOptions;  // empty name: no device at all
    bool mount;
    bool knownCartridge;
    const char* line;
    bool simulatedLine;  // the device was found, so it says it is simulated
};

TEST_F(InfoRequestTest, EachFailureWritesOneLineAndLeavesThePanelAlone)
{
    const FailureCase cases[] = {
        {"unknown cartridge", {}, true, false, "Can not auto detect cartridge information.", true},
        {"no device", {}, false, true, "Can not found Cartlink.", false},
        {"init write fails", {"--fail-writes", "all"}, true, true, "Initialize device error.", true},
        // The boot loader shows no cartridge at 0xE000: nothing there may be
        // looked up, and the user learns what to do.
        {"boot loader",
         {"--firmware", "boot"},
         true,
         true,
         "The device runs its boot loader, not its firmware, so it cannot read cartridges: a firmware update "
         "was stopped half way. Run the firmware update to finish it, then ask again.",
         true},
        {"version unreadable",
         {"--empty-reads", "3"},
         true,
         true,
         "Read device error,Please check device.",
         true},
        // Every read delivers half of what was asked: the marker reads come
        // up short too, so the device cannot say it is simulated; the 8 KiB
        // window read comes up short.
        {"short window read", {"--short-reads", "all"}, true, true, "Read ROM error.", false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        useCatalogue(c.knownCartridge ? std::vector<Row>{{"Known", "", 1, 16384, 8192, key, 3}}
                                      : std::vector<Row>{});
        if (c.mount) {
            ASSERT_TRUE(device.mount(cart, c.mountOptions)) << device.error();
        } else {
            setenv("KESTREL_DEVICE_ROOT", device.folder().c_str(), 1);  // nothing mounted there
        }
        tab.console->clear();
        tab.infoButton->click();

        const QString expected = c.simulatedLine ? QString(kSimulatedLine) + "\n" + c.line : QString(c.line);
        EXPECT_EQ(tab.console->toPlainText(), expected);
        EXPECT_FALSE(tab.console->toHtml().contains("<hr"));
        EXPECT_EQ(tab.settings->getMmcType(), 0);
        EXPECT_EQ(tab.settings->getPrgSize(), 16384);
        EXPECT_EQ(tab.settings->getChrSize(), 0);
        EXPECT_EQ(tab.settings->getMirror(), 0);
        if (c.mount)
            ASSERT_TRUE(device.unmount());
        else
            unsetenv("KESTREL_DEVICE_ROOT");
    }
}

TEST_F(InfoRequestTest, RefusedWhileAnotherOperationHoldsTheDevice)
{
    useCatalogue({{"Known", "", 1, 32768, 8192, key, 0}});
    ASSERT_TRUE(device.mount(cart)) << device.error();
    const int64_t batchesBefore = device.stat("batches");
    {
        DeviceLockGuard job;
        ASSERT_TRUE(job.owns());
        tab.console->clear();
        tab.infoButton->click();
        EXPECT_EQ(tab.console->toPlainText(), "The device is busy with another operation.");
    }
    EXPECT_EQ(device.stat("batches"), batchesBefore) << "a refused request sent a command";
    EXPECT_EQ(tab.settings->getPrgSize(), 16384);

    // Once the other user is done the request works again.
    tab.console->clear();
    tab.infoButton->click();
    EXPECT_TRUE(tab.console->toPlainText().contains("Description: Known"));
}

struct CliRun {
    int exitCode;
    QString out;
    QString err;
};

CliRun runCliInfo()
{
    QProcess cli;
    cli.start(KESTREL_CLI, {"info"});
    cli.waitForFinished(30000);
    return {cli.exitCode(), QString::fromLocal8Bit(cli.readAllStandardOutput()),
            QString::fromLocal8Bit(cli.readAllStandardError())};
}

TEST_F(InfoRequestTest, CommandLinePrintsTheSameLinesAsTheWindow)
{
    useCatalogue({{"Known", "", 2, 32768, 8192, key, 0}, {"Known (Alt)", "", 2, 32768, 8192, key, 0}});
    ASSERT_TRUE(device.mount(cart)) << device.error();

    tab.infoButton->click();
    const CliRun hit = runCliInfo();
    EXPECT_EQ(hit.exitCode, 0);
    QStringList windowLines = consoleLines();
    QStringList cliLines = hit.out.split('\n', Qt::SkipEmptyParts);
    windowLines.removeAll(QString());
    EXPECT_EQ(cliLines, windowLines);
    // One other row: English has no catalogue to pick the singular from.
    EXPECT_TRUE(cliLines.contains("Also matches 1 other cartridge in the database."))
        << hit.out.toStdString();
    EXPECT_EQ(hit.err, QString());

    // A miss is a failure: its line goes to stderr, and status 4 says which.
    useCatalogue({});
    const CliRun miss = runCliInfo();
    EXPECT_EQ(miss.exitCode, 4);
    EXPECT_EQ(miss.out, QString());
    EXPECT_EQ(miss.err.trimmed(), QString(kSimulatedLine) + "\nCan not auto detect cartridge information.");
}

}  // namespace
