// What every command of kestrel-cli and kestrel-devsim owes a shell user:
// --version, COMMAND --help on stdout with status 0, wrong usage on stderr
// with status 2, and a missing device as status 3 with where Kestrel looked.
// None of these needs a mounted device.
#include "cli_process.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace cli_test;

CliRun runDevsim(const QStringList& args)
{
    QProcess sim;
    sim.start(KESTREL_DEVSIM, args);
    CliRun run;
    if (!sim.waitForFinished(30000))
        return run;
    run.exitCode = sim.exitStatus() == QProcess::NormalExit ? sim.exitCode() : -1;
    run.out = sim.readAllStandardOutput().toStdString();
    run.err = sim.readAllStandardError().toStdString();
    return run;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The commands `kestrel-cli --help` lists, so that a new command cannot miss
// the table below.
QStringList listedCommands()
{
    const CliRun run = runCli({"--help"});
    QStringList names;
    const QRegularExpression command(QStringLiteral("^  ([a-z-]+) "));
    // The list under "commands:", up to the paragraph after it.
    const QString out = QString::fromStdString(run.out);
    const QString list =
        out.mid(out.indexOf(QStringLiteral("\ncommands:\n"))).section(QStringLiteral("\n\n"), 0, 0);
    for (const QString& line : list.split('\n')) {
        const QRegularExpressionMatch match = command.match(line);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

struct CommandCase {
    const char* name;
    bool usesDevice;      // documents status 3
    bool usesCatalogue;   // documents status 4
    QStringList badArgs;  // wrong usage
};

const CommandCase kCommands[] = {
    {"catalog", false, false, {}},
    {"dump", true, true, {"--mapper", "0", "x.nes"}},
    {"flash", true, false, {"--bogus", "x.nes"}},
    {"hash", false, false, {"--bogus", "x.nes"}},
    {"info", true, true, {"--bogus"}},
    {"probe", true, false, {"extra"}},
    {"probe-cart", true, false, {"--bogus"}},
    {"read-ram", true, true, {"--mapper", "1", "--ram", "1K", "x.sav"}},
    {"scripts", false, false, {"--bogus"}},
    {"update", true, false, {"--checksums", "x"}},
    {"write-ram", true, true, {"--mapper", "1", "--ram", "8K", "--verify", "x.sav"}},
};

TEST(CliConventions, VersionOfBothPrograms)
{
    const CliRun cli = runCli({"--version"});
    EXPECT_EQ(cli.exitCode, 0);
    EXPECT_TRUE(QString::fromStdString(cli.out).contains(QRegularExpression(
        "^kestrel-cli \\(Kestrel\\) \\d+\\.\\d+\nLicence: [^\n]*GPL-3\\.0-or-later[^\n]*\n$")))
        << cli.out;
    EXPECT_EQ(cli.err, "");
    const CliRun sim = runDevsim({"--version"});
    EXPECT_EQ(sim.exitCode, 0);
    EXPECT_TRUE(QString::fromStdString(sim.out).contains(
        QRegularExpression("^kestrel-devsim \\(Kestrel\\) \\d+\\.\\d+\n$")))
        << sim.out;
}

TEST(CliConventions, EveryCommandHasHelpAndRefusesWrongUsage)
{
    QStringList tabled;
    for (const CommandCase& c : kCommands)
        tabled << c.name;
    EXPECT_EQ(listedCommands(), tabled);

    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.name);
        // --help wins wherever it stands, even beside arguments that are wrong.
        for (const QStringList& args :
             {QStringList{c.name, "--help"}, QStringList{c.name} + c.badArgs + QStringList{"-h"}}) {
            const CliRun help = runCli(args);
            EXPECT_EQ(help.exitCode, 0);
            EXPECT_EQ(help.err, "");
            EXPECT_EQ(help.out.rfind(std::string("usage: kestrel-cli ") + c.name + " ", 0), 0u) << help.out;
            EXPECT_TRUE(contains(help.out, "exit status:\n  0  ")) << help.out;
            EXPECT_EQ(contains(help.out, "  3  no device found\n"), c.usesDevice) << help.out;
            EXPECT_EQ(contains(help.out, "  4  ") && contains(help.out, "not in the catalogue"),
                      c.usesCatalogue)
                << help.out;
        }
        const CliRun wrong = runCli(QStringList{c.name} + c.badArgs);
        EXPECT_EQ(wrong.exitCode, 2);
        EXPECT_EQ(wrong.out, "");
        EXPECT_TRUE(contains(wrong.err, std::string("usage: kestrel-cli ") + c.name)) << wrong.err;
    }
}

TEST(CliConventions, EverySimulatorCommandHasHelp)
{
    const CliRun list = runDevsim({"--help"});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(contains(list.out, "exit status:")) << list.out;
    for (const char* name : {"mount", "unmount", "make-cart", "make-firmware"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(contains(list.out, std::string("  ") + name + " ")) << list.out;
        const CliRun help = runDevsim({name, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind(std::string("usage: kestrel-devsim ") + name, 0), 0u) << help.out;
    }
}

// Each command that needs the device, in the forms that reach it; none may
// start a job or an update, and each says where it looked.
TEST(CliConventions, NoDeviceIsStatusThreeWithWhereKestrelLooked)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string empty = dir.filePath("no-device").toStdString();
    ASSERT_EQ(std::system(("mkdir '" + empty + "'").c_str()), 0);
    const QString image = dir.filePath("game.nes");
    Bytes nes(16 + 32768 + 8192, 0);
    const char header[] = {'N', 'E', 'S', 0x1A, 2, 1};
    std::copy(std::begin(header), std::end(header), nes.begin());
    writeFile(image.toStdString(), nes);
    const QString save = dir.filePath("game.sav");
    writeFile(save.toStdString(), Bytes(8192, 0));
    const QString out = dir.filePath("out");

    const QStringList commands[] = {
        {"probe"},
        {"info"},
        {"dump", out + ".nes"},
        {"dump", "--mapper", "0", "--prg", "32K", "--chr", "8K", out + ".nes"},
        {"read-ram", "--mapper", "1", "--ram", "8K", out + ".sav"},
        {"write-ram", "--mapper", "1", "--ram", "8K", save},
        {"flash", image},
        {"update"},
    };
    setenv("KESTREL_DEVICE_ROOT", empty.c_str(), 1);
    for (const QStringList& args : commands) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("Can not found Cartlink.\n", 0), 0u) << run.err;
        EXPECT_TRUE(contains(run.err, "KESTREL_DEVICE_ROOT=" + empty + ":\n    " + empty + "\n")) << run.err;
        EXPECT_TRUE(contains(run.err, "mounted removable volumes")) << run.err;
        EXPECT_TRUE(contains(run.err, "kestrel-cli " + args.first().toStdString() + " ...")) << run.err;
    }
    unsetenv("KESTREL_DEVICE_ROOT");
    EXPECT_FALSE(QFile::exists(out + ".nes"));
    EXPECT_FALSE(QFile::exists(out + ".sav"));
}

// A usage mistake names the argument at fault as the user typed it, in the
// command's own words, whatever form the option took (inline value, value
// missing at the end, a value given to a switch).
TEST(CliConventions, UsageMistakesNameTheArgumentAtFault)
{
    struct Case {
        QStringList args;
        const char* firstLine;
    };
    const Case cases[] = {
        {{"dump", "--mapper"}, "kestrel-cli dump: --mapper takes a number from 0 to 4095"},
        {{"dump", "--mapper", "4096", "x.nes"}, "kestrel-cli dump: --mapper takes a number from 0 to 4095"},
        {{"dump", "--submapper", "16", "x.nes"}, "kestrel-cli dump: --submapper takes a number from 0 to 15"},
        {{"dump", "--verify=1", "x.nes"}, "kestrel-cli dump: unknown option '--verify=1'"},
        {{"dump", "-x", "x.nes"}, "kestrel-cli dump: unknown option '-x'"},
        {{"dump", "a.nes", "b.nes"}, "kestrel-cli dump: one file only, not also 'b.nes'"},
        {{"dump", "--mapper=4", "--prg=32K", "--chr", "8K"}, "kestrel-cli dump: no file given"},
        {{"dump", "--scripts"}, "kestrel-cli dump: --scripts needs a folder"},
        {{"dump", "--dat"}, "kestrel-cli dump: --dat needs a DAT file"},
        {{"read-ram", "--mapper", "1", "--ram"},
         "kestrel-cli read-ram: --ram takes a size in bytes, or with K or M (8K, 32K)"},
        {{"write-ram", "--verify", "x.sav"}, "kestrel-cli write-ram: unknown option '--verify'"},
        {{"flash", "--nes2", "x.nes"}, "kestrel-cli flash: unknown option '--nes2'"},
        {{"catalog", "--output=", "x"}, "kestrel-cli catalog: --output needs a file"},
        {{"catalog", "--header=1", "x"}, "kestrel-cli catalog: unknown option '--header=1'"},
        {{"update", "--image"}, "kestrel-cli update: --image needs a file"},
        {{"update", "extra"}, "kestrel-cli update: unexpected argument 'extra'"},
        {{"scripts", "--scripts"}, "kestrel-cli scripts: unknown argument '--scripts'"},
        {{"info", "--old-adapter=yes"}, "kestrel-cli info: unknown option '--old-adapter=yes'"},
        {{"hash", "--bogus", "x.nes"}, "kestrel-cli hash: unknown option '--bogus'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.firstLine);
    }
}

TEST(CliConventions, SimulatorUsageMistakesNameTheArgumentAtFault)
{
    struct Case {
        QStringList args;
        const char* line;
    };
    const Case cases[] = {
        {{"mount", "/tmp/nowhere", "--cart"}, "--cart needs a value"},
        {{"mount", "--bogus"}, "unknown argument: --bogus"},
        {{"mount", "/tmp/a", "/tmp/b", "--cart", "x.nes"}, "unknown argument: /tmp/b"},
        {{"mount", "/tmp/a", "--erase-ms", "4294967296", "--cart", "x.nes"},
         "--erase-ms: not a number from 0 to 4294967295: 4294967296"},
        {{"make-cart", "--mapper"}, "kestrel-devsim make-cart: bad argument: --mapper"},
        {{"make-cart", "--bogus", "1"}, "kestrel-devsim make-cart: bad argument: --bogus"},
        {{"make-firmware", "--out"}, "kestrel-devsim make-firmware: --out needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliRun run = runDevsim(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(contains(run.err, c.line)) << run.err;
    }
}

}  // namespace
