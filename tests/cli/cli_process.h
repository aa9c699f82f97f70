// What the command-line tests share: running kestrel-cli (KESTREL_CLI, set
// by the build) to its end with its output, and small file helpers for
// comparing what it wrote.
#pragma once

#include <QProcess>
#include <QStringList>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "stream_contents.h"

namespace cli_test {

using Bytes = std::vector<uint8_t>;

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
    if (!cli.waitForFinished(60000))
        return run;
    run.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
    run.out = cli.readAllStandardOutput().toStdString();
    run.err = cli.readAllStandardError().toStdString();
    return run;
}

inline Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return kestrel_test::stream_contents<Bytes>(in);
}

inline void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

inline void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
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
