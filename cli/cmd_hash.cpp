// kestrel-cli hash [--dat FILE]... FILE.nes...
//
// For dumps already on disk: prints the checksums of each image and what the
// catalogue and the DAT files (those given and the user's own) say of it. A
// file that is not an iNES image is reported on stderr and the others are
// still checked; the exit status is then 1.
#include "cli_command.h"
#include "command_line.h"

#include "rom_checks.h"
#include "user_catalogue.h"

#include <QCoreApplication>
#include <QFile>

#include "qt_input_file.h"

#include <cstdio>

namespace {

void printLine(const QString& line)
{
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
}

void reportFailure(const QString& path, const QString& reason)
{
    std::fprintf(stderr, "kestrel-cli hash: %s: %s\n", path.toLocal8Bit().constData(),
                 reason.toLocal8Bit().constData());
}

// The header is checked against the file size before the rest is read, so
// that a file of any size costs at most one image's worth of memory.
bool readImage(const QString& path, QByteArray& image)
{
    // A FIFO or a terminal named here would never end its read.
    QFile file;
    QString reason;
    if (!openRegularInput(file, path, reason)) {
        reportFailure(path, reason);
        return false;
    }
    RomLayout layout;
    QString error;
    if (!readRomLayout(file.read(16), layout, error)) {
        reportFailure(path, error);
        return false;
    }
    if (file.size() < layout.imageSize()) {
        reportFailure(path, QStringLiteral("the header declares %1 bytes, but the file has %2")
                                .arg(layout.imageSize())
                                .arg(file.size()));
        return false;
    }
    file.seek(0);
    image = file.read(layout.imageSize());
    if (image.size() != layout.imageSize()) {
        reportFailure(path, QStringLiteral("could not read the whole image"));
        return false;
    }
    return true;
}

int usage()
{
    std::fprintf(stderr, "usage: kestrel-cli hash [--dat FILE]... FILE.nes...\n");
    return 2;
}

int run(const QStringList& args)
{
    CommandLine line({valueOption("dat", "FILE")});
    if (!line.parse(args)) {
        if (line.mistake() == CommandLine::Mistake::UnknownOption)
            std::fprintf(stderr, "kestrel-cli hash: unknown option '%s'\n",
                         line.offending().toLocal8Bit().constData());
        return usage();
    }
    QStringList datFiles = line.values(QStringLiteral("dat"));
    const QStringList images = line.positional();
    if (images.isEmpty())
        return usage();
    datFiles << userDatFiles();
    for (const CatalogueProblem& problem :
         loadUserCatalogue(QCoreApplication::applicationDirPath().toStdString()))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());

    bool allRead = true;
    bool first = true;
    for (const QString& path : images) {
        QByteArray image;
        if (!readImage(path, image)) {
            allRead = false;
            continue;
        }
        if (!first)
            printLine(QString());
        first = false;
        printLine(path);
        for (const QString& line : romChecksumLines(image) + romCheckLines(image, datFiles))
            printLine(line);
    }
    std::fflush(stdout);
    return allRead ? 0 : 1;
}

const CliCommandRegistration registration{CliCommand{
    "hash", "[--dat FILE]... FILE.nes...",
    "print checksums of ROM images and the catalogue and DAT entries they match", &run,
    "For dumps on disk: the CRC-32 and SHA-1 of PRG, CHR and both, then what the\n"
    "catalogue and each DAT file say of the image. Besides the --dat files, every\n"
    "*.dat in Kestrel's data folder is read.\n\n"
    "options:\n"
    "  --dat FILE  also look the images up in this DAT file, Logiqx XML or\n"
    "              clrmamepro (repeatable)\n\n"
    "exit status:\n  0  success\n  1  a file could not be read as an iNES image\n  2  wrong usage\n"}};

}  // namespace
