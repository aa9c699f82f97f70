// The four job requests ("Dump", "Read RAM", "FLASH", "Write RAM") from the
// main tab's buttons: their checks, their file choosers (stubbed here), the
// job they hand to the job thread, and the jobs themselves run against a
// simulated device with the mapper scripts that lie beside this executable.
#include "tests/support/simulated_device.h"

#include "catalog/crc32.h"
#include "device/device_lock.h"
#include "catalog/user_catalogue.h"
#include "ui/console.h"
#include "ui/main_tab.h"
#include "ui/settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <vector>

#include "tests/support/stream_contents.h"

// Readable failure messages for console lines and paths (found by argument
// lookup, so it lives in QString's namespace).
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using kestrel_test::SimulatedDevice;

// Long enough for a flash with its two erase waits on a loaded machine; only
// a job that hangs ever reaches it.
constexpr int kJobDeadlineMs = 120000;

const QString kRule = "<rule>";

struct Request {
    const char* name;
    QPushButton* MainTab::*button;
    JobKind kind;
    bool saveDialog;  // the job writes the chosen file; else it reads it
    const char* caption;
    const char* filter;
    const char* startText;
    bool ramJob;
};

const Request kDump{"Dump",
                    &MainTab::dumpButton,
                    JobKind::DumpRom,
                    true,
                    "Read ROM to...",
                    "FC/NES Rom (*.nes)",
                    "Reading data from ROM to file:",
                    false};
const Request kReadRam{"Read RAM",        &MainTab::readRamButton, JobKind::ReadRam,        true,
                       "Read SRAM to...", "FC/NES Save (*.sav)",   "Reading save to file:", true};
const Request kFlash{"FLASH",
                     &MainTab::flashButton,
                     JobKind::FlashRom,
                     false,
                     "Get ROM File.",
                     "FC/NES ROM Files (*.nes)",
                     "Writing rom to cartridge from file:",
                     false};
const Request kWriteRam{"Write RAM",
                        &MainTab::writeRamButton,
                        JobKind::WriteRam,
                        false,
                        "Get Save File.",
                        "FC/NES Save Files (*.sav)",
                        "Writing save to cartridge from file:",
                        true};
const Request kRequests[] = {kDump, kReadRam, kFlash, kWriteRam};

struct DialogCall {
    bool save;
    QWidget* parent;
    QString caption;
    QString folder;
    QString filter;
};

using Bytes = std::vector<uint8_t>;

constexpr auto readBytes = &kestrel_test::file_contents<Bytes>;

void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Bytes no board and no mistake would produce by accident.
Bytes patternedSave(size_t size, uint8_t salt)
{
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<uint8_t>((i * 7 + (i >> 8) * 13 + salt) & 0xFF);
    return bytes;
}

QString scriptFor(int mapper)
{
    return QCoreApplication::applicationDirPath() + "/mapper/" + QString::number(mapper) + ".nut";
}

class JobRequestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tab.chooseSaveFile = [this](QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) {
            dialogs.push_back({true, parent, caption, folder, filter});
            return answer;
        };
        tab.chooseOpenFile = [this](QWidget* parent, const QString& caption, const QString& folder,
                                    const QString& filter) {
            dialogs.push_back({false, parent, caption, folder, filter});
            return answer;
        };
        tab.console->clear();
    }

    // Every question the window asks lands in `questions`, answered `yes`.
    void recordQuestions()
    {
        tab.confirm = [this](QWidget*, const QString& question) {
            questions << question;
            return yes;
        };
    }

    QString inFolder(const char* name) const { return QString::fromStdString(device.folder() + "/" + name); }

    // An MMC3 cartridge (128 KiB PRG and CHR) whose 8 KiB battery RAM holds
    // `save`, mounted: `cart` is its image, `sav` the battery's file.
    void mountBatteryMmc3(const Bytes& save, std::string& cart, std::string& sav)
    {
        cart = device.make_cart({"--mapper", "4", "--prg", "128K", "--chr", "128K", "--battery"}, "battery.nes");
        ASSERT_FALSE(cart.empty()) << device.error();
        sav = device.folder() + "/battery.sav";
        writeBytes(sav, save);
        ASSERT_TRUE(device.mount(cart, {"--sav", sav})) << device.error();
    }

    // The panel as the user would leave it after picking these entries.
    void setPanel(int mapper, int prgBytes, int chrBytes, int ramIndex)
    {
        tab.settings->mapperCombo->setCurrentIndex(mapper);
        tab.settings->setMmcType(mapper);
        tab.settings->selectPrgSize(prgBytes);
        tab.settings->selectChrSize(chrBytes);
        tab.settings->ramCombo->setCurrentIndex(ramIndex);
        tab.settings->setRamSize(ramIndex);
    }

    void click(const Request& r) { (tab.*r.button)->click(); }

    // One entry per line of text, kRule for a horizontal rule.
    QStringList entries() const
    {
        QStringList lines;
        for (QTextBlock b = tab.console->document()->firstBlock(); b.isValid(); b = b.next()) {
            if (b.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                lines << kRule;
            else if (!b.text().trimmed().isEmpty())
                lines << b.text();
        }
        return lines;
    }

    // Idle: the five job buttons on and Cancel off; busy: the other way round.
    bool jobButtonsEnabled(bool enabled) const
    {
        for (QPushButton* b :
             {tab.infoButton, tab.dumpButton, tab.readRamButton, tab.flashButton, tab.writeRamButton})
            if (b->isEnabled() != enabled)
                return false;
        return tab.cancelButton->isEnabled() != enabled;
    }
    bool idle() const { return jobButtonsEnabled(true); }
    bool busy() const { return jobButtonsEnabled(false); }

    // Until the end report has reached the tab and the run has returned.
    bool waitForJobEnd()
    {
        if (!QTest::qWaitFor([this] { return !tab.cancelButton->isEnabled(); }, kJobDeadlineMs))
            return false;
        if (!tab.thread->wait(kJobDeadlineMs))
            return false;
        QCoreApplication::processEvents();
        return true;
    }

    // Presses the button with `file` as the dialog's answer and follows the
    // job to its end: busy at once with the start line as the last line,
    // then ">Success!" and idle again. Returns the console's lines.
    QStringList runToSuccess(const Request& r, const QString& file)
    {
        SCOPED_TRACE(r.name);
        tab.console->clear();
        answer = file;
        click(r);
        EXPECT_TRUE(busy());
        // The job's lines are queued behind the request, so nothing of the
        // job can be here yet.
        EXPECT_EQ(entries(), (QStringList{r.startText, file}));
        EXPECT_TRUE(waitForJobEnd()) << entries().join('\n').toStdString();
        const QStringList lines = entries();
        EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Success!", kRule}))
            << lines.join('\n').toStdString();
        EXPECT_TRUE(idle());
        // A job that succeeded leaves the bar full.
        EXPECT_EQ(tab.progressBar->value(), tab.progressBar->maximum());
        EXPECT_GT(tab.progressBar->maximum(), 0);
        return lines;
    }

    // The tab, and with it any job still running, goes before the device.
    SimulatedDevice device;
    MainTab tab;
    std::vector<DialogCall> dialogs;
    QString answer;
    QStringList questions;
    bool yes = false;
};

TEST_F(JobRequestTest, MissingScriptIsReportedWithThePathTried)
{
    // No script for mapper 255; the RAM size is also unset, which the RAM
    // requests must not get to.
    const QString notRom = inFolder("notes.nes");
    writeBytes(notRom.toStdString(), Bytes{'N', 'E', 'S', 0x1B, 2, 1, 0x40, 0, 0, 0});
    for (const Request& r : kRequests) {
        SCOPED_TRACE(r.name);
        setPanel(255, 16384, 0, 0);
        tab.console->clear();
        dialogs.clear();
        answer = notRom;

        click(r);

        EXPECT_EQ(entries(), (QStringList{"Not exists script file :", scriptFor(255), kRule}));
        // Only FLASH asks first, because its file may name another mapper.
        EXPECT_EQ(dialogs.size(), r.kind == JobKind::FlashRom ? 1u : 0u);
        EXPECT_EQ(tab.settings->getMmcType(), 255);
        EXPECT_FALSE(tab.thread->isRunning());
        EXPECT_TRUE(tab.thread->filePath.isEmpty());
        EXPECT_TRUE(idle());
    }
}

TEST_F(JobRequestTest, RamRequestsWantARamSizeBeforeTheDialog)
{
    for (const Request& r : {kReadRam, kWriteRam}) {
        SCOPED_TRACE(r.name);
        setPanel(0, 32768, 8192, 0);
        tab.console->clear();
        answer = inFolder("game.sav");

        click(r);

        EXPECT_EQ(entries(), (QStringList{"Please set ram size.", kRule}));
        EXPECT_TRUE(dialogs.empty());
        EXPECT_FALSE(tab.thread->isRunning());
        EXPECT_TRUE(idle());
    }
}

// What the job would read must be a regular file, and what it writes none of
// its inputs: both are refused in the console before the job starts, so the
// window never waits on a FIFO and never writes over the script it runs.
TEST_F(JobRequestTest, UnreadableInputsAndAnOutputOverTheScriptAreRefusedBeforeTheJob)
{
    const std::string fifo = device.folder() + "/pipe.nes";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const QString script = scriptFor(1);
    const Bytes scriptBefore = readBytes(script.toStdString());
    ASSERT_FALSE(scriptBefore.empty());
    struct Case {
        const Request& request;
        QString file;
        QString says;
    };
    const Case cases[] = {
        {kFlash, QString::fromStdString(fifo),
         "Can not read " + QString::fromStdString(fifo) +
             ": a FIFO (named pipe), not a regular file. Nothing was sent to the device."},
        {kWriteRam, QString::fromStdString(fifo),
         "Can not read " + QString::fromStdString(fifo) +
             ": a FIFO (named pipe), not a regular file. Nothing was sent to the device."},
        {kReadRam, script,
         script + " is also read by this job (" + script +
             "); writing to it would destroy it. Choose another file. Nothing was sent to the device."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request.name);
        setPanel(1, 131072, 32768, 1);
        tab.console->clear();
        answer = c.file;
        click(c.request);
        EXPECT_TRUE(entries().contains(c.says)) << entries().join('\n').toStdString();
        EXPECT_FALSE(tab.thread->isRunning());
        EXPECT_TRUE(tab.thread->filePath.isEmpty()) << "the job was started";
        EXPECT_TRUE(idle());
    }
    EXPECT_EQ(readBytes(script.toStdString()), scriptBefore);
}

TEST_F(JobRequestTest, CancelledDialogChangesNothing)
{
    for (const Request& r : kRequests) {
        SCOPED_TRACE(r.name);
        setPanel(1, 65536, 16384, 1);
        tab.settings->mirroring = 2;
        tab.console->clear();
        dialogs.clear();
        answer.clear();

        click(r);

        ASSERT_EQ(dialogs.size(), 1u);
        const DialogCall& d = dialogs.front();
        EXPECT_EQ(d.save, r.saveDialog);
        EXPECT_EQ(d.parent, &tab);
        EXPECT_EQ(d.caption, r.caption);
        EXPECT_EQ(d.filter, r.filter);
        EXPECT_EQ(d.folder, ".");

        EXPECT_EQ(tab.console->toPlainText(), "");
        EXPECT_FALSE(tab.thread->isRunning());
        EXPECT_TRUE(tab.thread->filePath.isEmpty());
        EXPECT_TRUE(tab.thread->scriptPath.isEmpty());
        EXPECT_TRUE(idle());
        EXPECT_EQ(tab.settings->getMmcType(), 1);
        EXPECT_EQ(tab.settings->getPrgSize(), 65536);
        EXPECT_EQ(tab.settings->getChrSize(), 16384);
        EXPECT_EQ(tab.settings->getRamSize(), 8192);
        EXPECT_EQ(tab.settings->getMirror(), 2);
    }
}

// With the device held elsewhere the job stops at its first step and touches
// none of its fields, so they show exactly what the request handed over.
TEST_F(JobRequestTest, EachRequestHandsThePanelToTheJob)
{
    const std::string rom = device.make_cart({"--mapper", "1", "--prg", "32K", "--chr", "8K"});
    ASSERT_FALSE(rom.empty()) << device.error();
    const QString file[] = {inFolder("out.nes"), inFolder("out.sav"), QString::fromStdString(rom),
                            inFolder("in.sav")};
    DeviceLockGuard elsewhere;
    ASSERT_TRUE(elsewhere.owns());

    int i = 0;
    for (const Request& r : kRequests) {
        SCOPED_TRACE(r.name);
        // MMC1 boards come in these sizes: the panel offers only those.
        setPanel(1, 65536, 16384, 2);
        tab.settings->mirroring = 4;
        if (!tab.settings->getCheckType())
            tab.settings->adapterCheck->click();
        tab.console->clear();
        answer = file[i++];

        click(r);

        EXPECT_TRUE(busy());
        EXPECT_EQ(entries(), (QStringList{r.startText, answer}));
        ASSERT_TRUE(waitForJobEnd());
        EXPECT_EQ(entries(), (QStringList{r.startText, answer, "The device is busy with another operation.",
                                          ">Operation failure.", kRule}));
        EXPECT_TRUE(idle());

        const FamicomThread& job = *tab.thread;
        EXPECT_EQ(job.kind, r.kind);
        EXPECT_EQ(job.filePath, answer);
        EXPECT_EQ(job.scriptPath, scriptFor(1));
        EXPECT_EQ(job.mapper, 1);
        // A flash takes its sizes from the file later; the request copies the
        // panel's like the others.
        EXPECT_EQ(job.prgSize, 65536);
        EXPECT_EQ(job.chrSize, 16384);
        EXPECT_EQ(job.ramSize, r.ramJob ? 16384 : 0);
        EXPECT_EQ(job.mirroring, 4);
        EXPECT_TRUE(job.oldAdapter);
    }
}

TEST_F(JobRequestTest, FlashTakesTheMapperFromTheFilesHeader)
{
    const Bytes rom = readBytes(device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K"}));
    ASSERT_FALSE(rom.empty()) << device.error();
    auto withHead = [&](const char* name, uint8_t flags6, uint8_t flags7) {
        Bytes bytes = rom;
        bytes[6] = flags6;
        bytes[7] = flags7;
        writeBytes(device.folder() + "/" + name, bytes);
        return inFolder(name);
    };
    struct Case {
        const char* name;
        QString file;
        int panelMapper;
        int expectedMapper;
        bool scriptExists;
    } cases[] = {
        // Low nibble from byte 6, high nibble from byte 7; the low bits of
        // both (mirroring, console type) are not part of the number.
        {"both nibbles", withHead("m74.nes", 0xA1, 0x41), 0, 74, false},
        {"top mapper", withHead("m255.nes", 0xF0, 0xF0), 3, 255, false},
        {"mapper 4", withHead("m4.nes", 0x40, 0x00), 0, 4, true},
        // The files below would name mapper 4 if their heads counted.
        {"no iNES mark",
         [&] {
             writeBytes(device.folder() + "/mark.nes", Bytes{'N', 'E', 'S', 0x00, 2, 1, 0x40, 0, 0, 0});
             return inFolder("mark.nes");
         }(),
         0, 0, true},
        {"shorter than 8 bytes",
         [&] {
             writeBytes(device.folder() + "/short.nes", Bytes{'N', 'E', 'S', 0x1A, 2, 1, 0x40});
             return inFolder("short.nes");
         }(),
         0, 0, true},
        {"unreadable", inFolder("absent.nes"), 0, 0, true},
    };
    // A job that starts must stop before it reaches the device.
    DeviceLockGuard elsewhere;
    ASSERT_TRUE(elsewhere.owns());

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setPanel(c.panelMapper, 16384, 0, 0);
        tab.console->clear();
        answer = c.file;

        click(kFlash);
        ASSERT_TRUE(waitForJobEnd());

        // The panel shows the mapper that was used, whatever came of it.
        EXPECT_EQ(tab.settings->getMmcType(), c.expectedMapper);
        EXPECT_EQ(tab.settings->mapperCombo->currentIndex(), c.expectedMapper);
        const QString script = scriptFor(c.expectedMapper);
        if (c.scriptExists) {
            EXPECT_EQ(entries().value(0), kFlash.startText);
            EXPECT_EQ(tab.thread->scriptPath, script);
            EXPECT_EQ(tab.thread->mapper, c.expectedMapper);
        } else {
            EXPECT_EQ(entries(), (QStringList{"Not exists script file :", script, kRule}));
        }
    }
}

TEST_F(JobRequestTest, DumpWritesTheCartridgeAsItIs)
{
    const std::string cart =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--mirroring", "v"});
    ASSERT_FALSE(cart.empty()) << device.error();
    ASSERT_TRUE(device.mount(cart)) << device.error();
    // No RAM size on the panel: no battery in the header, as in the cartridge's.
    setPanel(0, 32768, 8192, 0);
    tab.settings->mirroring = 2;

    runToSuccess(kDump, inFolder("dump.nes"));

    EXPECT_EQ(readBytes(device.folder() + "/dump.nes"), readBytes(cart));
}

TEST_F(JobRequestTest, FlashedImageIsWhatTheCartridgeThenHolds)
{
    const std::string before =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "1"}, "before.nes");
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "2"}, "image.nes");
    ASSERT_FALSE(before.empty() || image.empty()) << device.error();
    ASSERT_TRUE(device.mount(before, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    // The panel's sizes are wrong for the file; the job takes the file's.
    setPanel(0, 16384, 0, 1);

    const QStringList lines = runToSuccess(kFlash, QString::fromStdString(image));
    EXPECT_GT(device.stat("flash_bytes_programmed/prg"), 0) << lines.join('\n').toStdString();

    setPanel(0, 32768, 8192, 0);
    runToSuccess(kDump, inFolder("after.nes"));
    const Bytes flashed = readBytes(image);
    const Bytes after = readBytes(device.folder() + "/after.nes");
    ASSERT_EQ(after.size(), flashed.size());
    EXPECT_TRUE(std::equal(after.begin() + 16, after.end(), flashed.begin() + 16))
        << "the cartridge does not hold the flashed image";
}

// A flash chip that does not identify itself stops the flash before its
// erase, and the window asks: no leaves the cartridge as it was, yes runs
// the flash again and it goes through.
TEST_F(JobRequestTest, UnknownChipIsFlashedOnlyAfterTheQuestion)
{
    const std::string before =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "1"}, "before.nes");
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "2"}, "image.nes");
    ASSERT_FALSE(before.empty() || image.empty()) << device.error();
    ASSERT_TRUE(device.mount(before, {"--board", "flash-nrom", "--erase-ms", "0", "--prg-flash", "128"}))
        << device.error();
    recordQuestions();
    const QString file = QString::fromStdString(image);

    tab.console->clear();
    answer = file;
    click(kFlash);
    ASSERT_TRUE(waitForJobEnd()) << entries().join('\n').toStdString();
    ASSERT_EQ(questions.size(), 1) << entries().join('\n').toStdString();
    EXPECT_EQ(questions[0].toStdString(),
              "The cartridge's flash chip did not identify itself as a chip Kestrel knows, so nothing was "
              "erased. If you know that this cartridge is rewritable, it can be flashed all the same, as far "
              "as its board reaches. Flash " +
                  image + " into it?");
    EXPECT_TRUE(
        entries().contains("Nothing was erased or written: the cartridge holds what it held before."));
    EXPECT_TRUE(idle());
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 0);

    yes = true;
    tab.console->clear();
    click(kFlash);
    ASSERT_TRUE(waitForJobEnd()) << entries().join('\n').toStdString();
    EXPECT_EQ(questions.size(), 2);
    const QStringList lines = entries();
    EXPECT_TRUE(lines.contains("Flashing it as the board's 32 KiB, as confirmed."))
        << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Success!", kRule}))
        << lines.join('\n').toStdString();
    EXPECT_EQ(device.stat("flash_bytes_programmed/prg"), 32768);
}

// Firmware without the bank latch mode that UNROM 512 needs stops the flash
// before its erase, and the window asks: no leaves the cartridge as it was,
// yes programs it through plain CPU writes, and the cartridge holds the file.
TEST_F(JobRequestTest, SlowFlashRunsOnlyAfterTheQuestion)
{
    const std::string before =
        device.make_cart({"--mapper", "30", "--prg", "128K", "--chr", "0", "--seed", "1"}, "before.nes");
    ASSERT_FALSE(before.empty()) << device.error();
    // Mostly erased bytes, so that the slow flash is quick.
    Bytes image = {'N', 'E', 'S', 0x1A, 8, 0, 0xE0, 0x10, 0, 0, 0, 0, 0, 0, 0, 0};
    for (size_t i = 0; i < 0x20000; ++i)
        image.push_back((i & 0xFF) < 2 ? static_cast<uint8_t>((i >> 8) + i * 3) : 0xFF);
    const std::string path = device.folder() + "/sparse.nes";
    writeBytes(path, image);
    ASSERT_TRUE(device.mount(before, {"--board", "flash-unrom512", "--erase-ms", "0", "--prg-flash",
                                      "39SF010A", "--without-bank-latch-mode"}))
        << device.error();
    recordQuestions();
    const QString file = QString::fromStdString(path);

    tab.console->clear();
    answer = file;
    click(kFlash);
    ASSERT_TRUE(waitForJobEnd()) << entries().join('\n').toStdString();
    ASSERT_EQ(questions.size(), 1) << entries().join('\n').toStdString();
    EXPECT_TRUE(
        questions[0].startsWith("This device's firmware cannot program this board's flash chip itself, "
                                "so nothing was erased."))
        << questions[0].toStdString();
    EXPECT_TRUE(
        entries().contains("Nothing was erased or written: the cartridge holds what it held before."));
    EXPECT_TRUE(idle());

    yes = true;
    tab.console->clear();
    click(kFlash);
    ASSERT_TRUE(waitForJobEnd()) << entries().join('\n').toStdString();
    EXPECT_EQ(questions.size(), 2);
    const QStringList lines = entries();
    EXPECT_TRUE(lines.contains("The cartridge holds the file.")) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{">Success!", kRule}))
        << lines.join('\n').toStdString();
}

// A Cancel pressed between two jobs, and one pressed while the chip erases
// an erase that is over at once, never fail a flash: the first is cleared
// when the job starts, the second is withdrawn once the chip says that the
// erase has completed. 200 flashes in a row from the button, all successful.
TEST_F(JobRequestTest, StaleCancelsNeverFailAFlash)
{
    const std::string before =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "3"}, "before.nes");
    const std::string image =
        device.make_cart({"--mapper", "0", "--prg", "32K", "--chr", "8K", "--seed", "4"}, "image.nes");
    ASSERT_FALSE(before.empty() || image.empty()) << device.error();
    ASSERT_TRUE(device.mount(before, {"--board", "flash-nrom", "--erase-ms", "0"})) << device.error();
    setPanel(0, 32768, 8192, 0);
    QObject::connect(
        tab.thread.get(), &FamicomThread::log, tab.thread.get(),
        [this](const QString& line) {
            if (line.startsWith("Start erase"))
                tab.thread->canceled();
        },
        Qt::DirectConnection);
    const char* runs = std::getenv("KESTREL_FLASH_RUNS");
    const int count = runs != nullptr ? std::atoi(runs) : 200;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("flash " + std::to_string(i + 1));
        tab.thread->canceled();
        const QStringList lines = runToSuccess(kFlash, QString::fromStdString(image));
        ASSERT_EQ(lines.filter("The erase had already ended").size(), 2) << lines.join('\n').toStdString();
        if (HasFailure())
            return;
    }
    runToSuccess(kDump, inFolder("after.nes"));
    const Bytes flashed = readBytes(image);
    const Bytes after = readBytes(device.folder() + "/after.nes");
    ASSERT_EQ(after.size(), flashed.size());
    EXPECT_TRUE(std::equal(after.begin() + 16, after.end(), flashed.begin() + 16));
}

TEST_F(JobRequestTest, SaveRamReadsWhatTheCartridgeHoldsAndWritesItBack)
{
    constexpr int kMapper = 4;
    std::string cart, sav;
    const Bytes original = patternedSave(8192, 1);
    ASSERT_NO_FATAL_FAILURE(mountBatteryMmc3(original, cart, sav));
    setPanel(kMapper, 131072, 131072, 1);

    runToSuccess(kReadRam, inFolder("read.sav"));
    EXPECT_EQ(readBytes(device.folder() + "/read.sav"), original);

    const Bytes replacement = patternedSave(8192, 99);
    writeBytes(device.folder() + "/new.sav", replacement);
    runToSuccess(kWriteRam, inFolder("new.sav"));
    runToSuccess(kReadRam, inFolder("reread.sav"));
    EXPECT_EQ(readBytes(device.folder() + "/reread.sav"), replacement);

    // The battery RAM itself holds it, not only the device's answers.
    ASSERT_TRUE(device.unmount());
    EXPECT_EQ(readBytes(sav), replacement);
}

// A file larger than the save RAM (a ROM image picked by mistake) is written
// only when the user says yes to the question, which names the file and both
// sizes.
TEST_F(JobRequestTest, WriteRamAsksBeforeWritingAFileLargerThanTheRam)
{
    std::string cart, sav;
    const Bytes original = patternedSave(8192, 1);
    ASSERT_NO_FATAL_FAILURE(mountBatteryMmc3(original, cart, sav));
    setPanel(4, 131072, 131072, 1);
    recordQuestions();
    const QString rom = QString::fromStdString(cart);

    tab.console->clear();
    answer = rom;
    click(kWriteRam);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].toStdString(),
              rom.toStdString() +
                  " is 262160 bytes, but the save RAM is 8192 bytes. Writing it overwrites the "
                  "save in the cartridge's battery RAM with the file's first 8192 bytes. Write it "
                  "all the same?");
    EXPECT_FALSE(tab.thread->isRunning());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(idle());

    yes = true;
    runToSuccess(kWriteRam, rom);
    EXPECT_EQ(questions.size(), 2);
    runToSuccess(kWriteRam, inFolder("battery.sav"));  // the RAM's own size: no question
    EXPECT_EQ(questions.size(), 2);
}

// A shorter file is asked about as a larger one is. No: nothing is sent.
// Yes: the file replaces its own length of the save and the rest of the RAM
// keeps the cartridge's bytes, as the question and the line after the start
// line say. An empty file is never written, and nobody is asked.
TEST_F(JobRequestTest, WriteRamAsksBeforeWritingAShorterFileAndKeepsTheRestOfTheSave)
{
    std::string cart, sav;
    const Bytes original = patternedSave(8192, 1);
    ASSERT_NO_FATAL_FAILURE(mountBatteryMmc3(original, cart, sav));
    setPanel(4, 131072, 131072, 1);
    recordQuestions();
    const Bytes shorter = patternedSave(3001, 77);
    writeBytes(device.folder() + "/short.sav", shorter);
    const QString file = inFolder("short.sav");
    writeBytes(device.folder() + "/empty.sav", Bytes{});

    tab.console->clear();
    answer = file;
    click(kWriteRam);
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0], file +
                                " is 3001 bytes, but the save RAM is 8192 bytes. Writing it overwrites the "
                                "first 3001 bytes of the save in the cartridge's battery RAM; the other "
                                "5191 bytes keep what the cartridge holds. Write it all the same?");
    EXPECT_FALSE(tab.thread->isRunning());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_TRUE(idle());

    answer = inFolder("empty.sav");
    click(kWriteRam);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_EQ(entries(),
              (QStringList{answer + " is empty: it holds no save to write. Nothing was sent to the device.",
                           kRule}));
    EXPECT_TRUE(idle());
    EXPECT_EQ(device.stat("batches"), 0);

    yes = true;
    const QStringList lines = runToSuccess(kWriteRam, file);
    EXPECT_EQ(questions.size(), 2);
    EXPECT_TRUE(lines.contains("The file's 3001 bytes are written at the start of the save RAM; the RAM's "
                               "other 5191 bytes keep what the cartridge holds."))
        << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.contains("Load File error.")) << lines.join('\n').toStdString();
    ASSERT_TRUE(device.unmount());
    Bytes expected = original;
    std::copy(shorter.begin(), shorter.end(), expected.begin());
    EXPECT_EQ(readBytes(sav), expected);
}

}  // namespace

namespace {

// "Info" on a cartridge no row names offers the probe: no to the second
// question keeps every write at $8000 and up; the panel takes the first
// answer, and the dump with it is the cartridge, checked as dump --probe
// checks it.
TEST_F(JobRequestTest, InfoOffersTheProbeAndTheDumpUsesItsAnswer)
{
    const std::string cart = device.make_cart({"--mapper", "66", "--prg", "128K", "--chr", "32K"});
    ASSERT_FALSE(cart.empty()) << device.error();
    ASSERT_TRUE(device.mount(cart)) << device.error();
    setPanel(0, 32768, 8192, 0);
    QStringList questions;
    tab.confirm = [&](QWidget*, const QString& question) {
        questions << question;
        return questions.size() == 1;
    };

    tab.infoButton->click();

    ASSERT_EQ(questions.size(), 2) << entries().join('\n').toStdString();
    EXPECT_TRUE(questions[0].startsWith("No catalogue row names this cartridge. Probe its board"));
    EXPECT_TRUE(questions[1].contains("May the probe write there too"));
    const QStringList lines = entries();
    EXPECT_TRUE(lines.contains("Can not auto detect cartridge information."));
    EXPECT_TRUE(lines.contains("Likely board: mapper 66 (GxROM), PRG 128KB, CHR 32KB, confidence medium"))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Nothing was written below $8000."));
    EXPECT_EQ(tab.settings->getMmcType(), 66);
    EXPECT_EQ(tab.settings->getPrgSize(), 131072);
    EXPECT_EQ(tab.settings->getChrSize(), 32768);
    EXPECT_EQ(device.stat("cpu_writes_below_8000"), 0);

    const QString out = inFolder("probed.nes");
    const QStringList dumped = runToSuccess(kDump, out);
    EXPECT_TRUE(dumped.join('\n').contains("No sign of a wrong answer in the dump"))
        << dumped.join('\n').toStdString();
    const Bytes want = readBytes(cart);
    const Bytes got = readBytes(out.toStdString());
    ASSERT_EQ(got.size(), want.size());
    EXPECT_TRUE(std::equal(want.begin() + 16, want.end(), got.begin() + 16));

    // No to the first question: nothing is probed.
    questions.clear();
    tab.console->clear();
    tab.confirm = [&](QWidget*, const QString& question) {
        questions << question;
        return false;
    };
    tab.infoButton->click();
    EXPECT_EQ(questions.size(), 1);
    EXPECT_FALSE(entries().join('\n').contains("Likely board"));
}

}  // namespace
// After "Info" the panel holds the catalogue row, and the dump's header is
// that row's: the battery bit when its whole image is not the row's, the
// row's own header when it is, the panel's plain header when asked. The
// save dialogs suggest the row's title, and a name typed without an
// extension gets one.
TEST_F(JobRequestTest, DumpAfterInfoTakesTheRowsHeaderAndTitle)
{
    const std::string cart =
        device.make_cart({"--mapper", "1", "--prg", "128K", "--chr", "32K", "--battery"}, "row.nes");
    ASSERT_FALSE(cart.empty()) << device.error();
    const Bytes image = readBytes(cart);
    ASSERT_EQ(image.size(), 16u + 131072 + 32768);
    const uint32_t key = crc32(image.data() + 16 + 131072 - 8192, 8192);
    const uint32_t romCrc = crc32(image.data() + 16, 131072 + 32768);
    // NES 2.0, MMC1, battery, 8 KiB of NVRAM: what the reference dump carries.
    const Bytes reference{'N', 'E', 'S', 0x1A, 8, 4, 0x12, 0x08, 0, 0, 0x70, 0, 0, 0, 0, 0x01};
    auto useRow = [&](uint32_t wholeCrc) {
        char line[512];
        std::snprintf(line, sizeof line,
                      "englishTitle\tyear\tpublisher\tlocalTitle\tboard\tmirroring\tprgCrc\tprgSize\tchrCrc\t"
                      "chrSize\tkeyCrc\tmapper\tbattery\tromCrc\tinesHeader\n"
                      "Row Quest: Part 2 (Jpn)\t1990\tTestworks\t\tsxrom\t0\t00000000\t131072\t00000000\t"
                      "32768\t%08X\t1\t1\t%08X\t4E45531A080412080000700000000001\n",
                      key, wholeCrc);
        const std::string path = device.folder() + "/rows.tsv";
        std::ofstream(path) << line;
        setenv("KESTREL_CATALOG", path.c_str(), 1);
        ASSERT_TRUE(loadUserCatalogue("").empty());
    };
    ASSERT_TRUE(device.mount(cart)) << device.error();
    auto dumpTo = [&](const char* typed) {
        dialogs.clear();
        answer = inFolder(typed);
        tab.dumpButton->click();
        EXPECT_TRUE(waitForJobEnd()) << entries().join('\n').toStdString();
        EXPECT_EQ(entries().mid(entries().size() - 2), (QStringList{">Success!", kRule}))
            << entries().join('\n').toStdString();
    };

    useRow(romCrc ^ 1);
    tab.infoButton->click();
    // The row has battery RAM: "Read RAM" needs no choice of the user's.
    EXPECT_EQ(tab.settings->getRamSize(), 8192);
    dumpTo("first");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].folder, "./Row Quest_ Part 2 (Jpn).nes");
    Bytes dumped = readBytes(device.folder() + "/first.nes");
    ASSERT_EQ(dumped.size(), image.size());
    EXPECT_EQ(dumped[6], 0x12) << "MMC1 with the battery bit: the row has battery RAM";
    EXPECT_TRUE(Bytes(dumped.begin() + 16, dumped.end()) == Bytes(image.begin() + 16, image.end()));

    useRow(romCrc);
    dumpTo("second.nes");
    dumped = readBytes(device.folder() + "/second.nes");
    ASSERT_GE(dumped.size(), 16u);
    EXPECT_TRUE(Bytes(dumped.begin(), dumped.begin() + 16) == reference) << "the row's reference header";
    EXPECT_TRUE(
        entries().contains("Header: the reference header of Row Quest: Part 2 (Jpn) from the catalogue."))
        << entries().join('\n').toStdString();

    tab.plainHeaderCheck->setChecked(true);
    dumpTo("plain.nes");
    dumped = readBytes(device.folder() + "/plain.nes");
    ASSERT_GE(dumped.size(), 16u);
    EXPECT_TRUE(Bytes(dumped.begin(), dumped.begin() + 16) ==
                (Bytes{'N', 'E', 'S', 0x1A, 8, 4, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    dialogs.clear();
    answer = QString();
    tab.readRamButton->click();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].folder, "./Row Quest_ Part 2 (Jpn).sav");
    unsetenv("KESTREL_CATALOG");
    loadUserCatalogue("");
}
