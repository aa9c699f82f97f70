// kestrel-cli hash [--json] [--dat FILE]... PATH...
//
// For dumps already on disk: prints the checksums of each image and what the
// catalogue and the DAT files (those given and the user's own) say of it. A
// path may be a .nes file, a folder (walked with its subfolders) or a .zip
// archive, as for `catalog`. A file that is not an iNES image is reported on
// stderr and the others are still checked; the exit status is then 1.
#include "cli_command.h"
#include "command_line.h"

#include "collection/collection_walk.h"
#include "checks/rom_checks.h"
#include "catalog/user_catalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "files/qt_input_file.h"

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
bool readImage(const QString& path, QByteArray& image, QString& reason)
{
    // A FIFO or a terminal named here would never end its read.
    QFile file;
    if (!openRegularInput(file, path, reason))
        return false;
    RomLayout layout;
    if (!readRomLayout(file.read(16), layout, reason))
        return false;
    if (file.size() < layout.imageSize()) {
        reason = QStringLiteral("the header declares %1 bytes, but the file has %2")
                     .arg(layout.imageSize())
                     .arg(file.size());
        return false;
    }
    file.seek(0);
    image = file.read(layout.imageSize());
    if (image.size() != layout.imageSize()) {
        reason = QStringLiteral("could not read the whole image");
        return false;
    }
    return true;
}

QJsonObject digestObject(const RomDigest& digest)
{
    return {{QStringLiteral("size"), double(digest.size)},
            {QStringLiteral("crc32"), digest.crc32},
            {QStringLiteral("sha1"), digest.sha1}};
}

// Prints each image as it comes (text), or gathers them into one JSON
// document printed at the end.
class HashReport {
public:
    HashReport(bool json, const QStringList& datFiles) : json_(json), datFiles_(datFiles) {}

    void image(const QString& where, const QByteArray& bytes)
    {
        const QStringList checks = romCheckLines(bytes, datFiles_);
        if (json_) {
            RomDigests digests;
            QString error;
            if (!romDigests(bytes, digests, error)) {
                skipped(where, error);
                return;
            }
            QJsonObject entry{{QStringLiteral("path"), where},
                              {QStringLiteral("prg"), digestObject(digests.prg)},
                              {QStringLiteral("rom"), digestObject(digests.rom)},
                              {QStringLiteral("checks"), QJsonArray::fromStringList(checks)}};
            entry.insert(QStringLiteral("chr"),
                         digests.chr.size > 0 ? QJsonValue(digestObject(digests.chr)) : QJsonValue());
            images_.append(entry);
            return;
        }
        if (!first_)
            printLine(QString());
        first_ = false;
        printLine(where);
        for (const QString& line : romChecksumLines(bytes) + checks)
            printLine(line);
    }

    void skipped(const QString& where, const QString& reason)
    {
        allRead_ = false;
        reportFailure(where, reason);
        if (json_)
            skipped_.append(QJsonObject{{QStringLiteral("path"), where}, {QStringLiteral("reason"), reason}});
    }

    bool allRead() const { return allRead_; }

    void finish()
    {
        if (json_) {
            const QJsonObject document{{QStringLiteral("images"), images_},
                                       {QStringLiteral("skipped"), skipped_}};
            const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
            std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        }
        std::fflush(stdout);
    }

private:
    bool json_;
    QStringList datFiles_;
    bool first_ = true;
    bool allRead_ = true;
    QJsonArray images_;
    QJsonArray skipped_;
};

// The images of a folder or an archive, through the walk `catalog` uses.
class HashVisitor : public CollectionVisitor {
public:
    explicit HashVisitor(HashReport& report) : report_(report) {}

    void image(const FoundImage& found) override
    {
        const QByteArray bytes(reinterpret_cast<const char*>(found.bytes), int(found.layout.imageSize()));
        report_.image(QString::fromStdString(found.where), bytes);
    }

    void skipped(const std::string& where, const std::string& reason) override
    {
        report_.skipped(QString::fromStdString(where), QString::fromStdString(reason));
    }

private:
    HashReport& report_;
};

bool isCollection(const QString& path)
{
    return QFileInfo(path).isDir() || path.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive);
}

int usage()
{
    std::fprintf(stderr, "usage: kestrel-cli hash [--json] [--dat FILE]... PATH...\n");
    return 2;
}

int run(const QStringList& args)
{
    CommandLine line({switchOption("json"), valueOption("dat", "FILE")});
    if (!line.parse(args)) {
        if (line.mistake() == CommandLine::Mistake::UnknownOption)
            std::fprintf(stderr, "kestrel-cli hash: unknown option '%s'\n",
                         line.offending().toLocal8Bit().constData());
        return usage();
    }
    QStringList datFiles = line.values(QStringLiteral("dat"));
    const QStringList paths = line.positional();
    if (paths.isEmpty())
        return usage();
    datFiles << userDatFiles();
    for (const CatalogueProblem& problem :
         loadUserCatalogue(QCoreApplication::applicationDirPath().toStdString()))
        std::fprintf(stderr, "%s\n", formatCatalogueProblem(problem).c_str());

    HashReport report(line.isSet(QStringLiteral("json")), datFiles);
    HashVisitor visitor(report);
    for (const QString& path : paths) {
        if (isCollection(path)) {
            walkCollection({path.toStdString()}, visitor);
            continue;
        }
        QByteArray image;
        QString reason;
        if (readImage(path, image, reason))
            report.image(path, image);
        else
            report.skipped(path, reason);
    }
    report.finish();
    return report.allRead() ? 0 : 1;
}

const CliCommandRegistration registration{CliCommand{
    "hash", "[--json] [--dat FILE]... PATH...",
    "print checksums of ROM images and the catalogue and DAT entries they match", &run,
    "For dumps on disk: the CRC-32 and SHA-1 of PRG, CHR and both, then what the\n"
    "catalogue and each DAT file say of the image. A PATH may be a .nes file, a\n"
    "folder (with all its subfolders) or a .zip archive. Besides the --dat files,\n"
    "every *.dat in Kestrel's data folder is read.\n\n"
    "options:\n"
    "  --json      one JSON object instead: \"images\", each with \"path\", \"prg\",\n"
    "              \"chr\" (null for CHR RAM) and \"rom\" (each with \"size\", \"crc32\"\n"
    "              and \"sha1\") and \"checks\" (the catalogue and DAT lines), and\n"
    "              \"skipped\", each with \"path\" and \"reason\"\n"
    "  --dat FILE  also look the images up in this DAT file, Logiqx XML or\n"
    "              clrmamepro (repeatable)\n\n"
    "exit status:\n  0  success\n  1  a file could not be read as an iNES image\n  2  wrong usage\n"}};

}  // namespace
