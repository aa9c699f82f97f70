// What the command-line tests share: running kestrel-cli (KESTREL_CLI, set
// by the build) to its end with its output, and small file helpers for
// comparing what it wrote.
#pragma once

#include <QProcess>
#include <QStringList>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/stream_contents.h"

namespace cli_test {

using Bytes = std::vector<uint8_t>;

// How long a run may take before it counts as hung. Only a guard against a
// hang: a slow flash takes about 20 s alone and far longer on a machine
// loaded by a parallel test run.
inline constexpr int kRunLimitMs = 300000;

struct CliRun {
    int exitCode = -1;  // -1: did not end within the limit, or crashed
    std::string out;
    std::string err;
};

inline CliRun runCli(const QStringList& args)
{
    QProcess cli;
    cli.start(KESTREL_CLI, args);
    CliRun run;
    if (!cli.waitForFinished(kRunLimitMs)) {
        cli.kill();
        cli.waitForFinished();
        return run;
    }
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput().toStdString();
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

inline constexpr auto readFile = &kestrel_test::file_contents<Bytes>;

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The command prefix that runs a shell in a mount namespace of its own,
// where it may bind and remount folders that only it then sees: as root,
// or as a user who may make a user namespace. Empty when neither works.
inline QStringList ownMountNamespace()
{
    const QStringList prefix = ::geteuid() == 0 ? QStringList{"-m"} : QStringList{"-Urm"};
    QProcess probe;
    probe.start("unshare", prefix + QStringList{"true"});
    if (!probe.waitForFinished(10000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return {};
    return prefix;
}

// Runs `script` with sh in such a namespace, with `args` as $1...
inline CliRun runShell(const QStringList& unshare, const std::string& script, const QStringList& args)
{
    QProcess shell;
    shell.start("unshare", unshare + QStringList{"sh", "-c", QString::fromStdString(script), "sh"} + args);
    CliRun run;
    if (!shell.waitForFinished(kRunLimitMs)) {
        shell.kill();
        shell.waitForFinished();
        return run;
    }
    run.exitCode = shell.exitStatus() == QProcess::NormalExit ? shell.exitCode() : -1;
    run.out = shell.readAllStandardOutput().toStdString();
    run.err = shell.readAllStandardError().toStdString();
    return run;
}

// PRG and CHR of an image, without its header.
inline Bytes romOf(const Bytes& image)
{
    return image.size() > 16 ? Bytes(image.begin() + 16, image.end()) : Bytes();
}

// A save RAM that is always enabled at $6000, for the tests' own script
// folders.
inline const char kRamScript[] = "function ram_dump(d, size, size2) { ram_read_write(d, 0x6000, size); }\n";

}  // namespace cli_test
