// kestrel-cli hash: checksums of images on disk and what the catalogue and
// DAT files say of them. No device is involved.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_zip.h"

namespace {

struct HashRun {
    int exitCode = -1;
    QString out;
    QString err;
};

QByteArray pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(i * 5 + seed * 17 + (i >> 8) * 29);
    return bytes;
}

QByteArray image(const QByteArray& prg, const QByteArray& chr)
{
    QByteArray header("NES\x1A", 4);
    header += char(prg.size() / 16384);
    header += char(chr.size() / 8192);
    return header + QByteArray(10, '\0') + prg + chr;
}

// A reference CRC-32 (bit by bit, as the standard defines it) for the DAT
// entries the test writes.
QString crcHex(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return QStringLiteral("%1").arg(crc ^ 0xFFFFFFFFu, 8, 16, QLatin1Char('0')).toUpper();
}

// The user's data folder and catalogue are the test's own, so that nothing
// of the machine's leaks in.
class CliHash : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QString write(const QString& name, const QByteArray& content) const
    {
        QDir(dir.path()).mkpath(QFileInfo(path(name)).path());
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path(name);
    }

    HashRun run(const QStringList& args) const
    {
        QProcess cli;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("KESTREL_CATALOG"), path(QStringLiteral("cartridges.tsv")));
        cli.setProcessEnvironment(env);
        cli.start(QStringLiteral(KESTREL_CLI), QStringList{QStringLiteral("hash")} + args);
        HashRun result;
        if (!cli.waitForFinished(30000))
            return result;
        result.exitCode = cli.exitStatus() == QProcess::NormalExit ? cli.exitCode() : -1;
        result.out = QString::fromLocal8Bit(cli.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(cli.readAllStandardError());
        return result;
    }

    QTemporaryDir dir;
};

}  // namespace

// Each image gets its checksums and one line per check, the DAT named with
// --dat first and then the user's; a file that is not an image is told on
// stderr while the others are still checked.
TEST_F(CliHash, PrintsChecksumsAndMatchesOfEachImage)
{
    const QByteArray prg = pattern(32768, 1), chr = pattern(8192, 2);
    const QByteArray other = pattern(32768, 3);
    const QString good = write(QStringLiteral("good.nes"), image(prg, chr));
    // The user catalogue made the way users make theirs: its row is "good".
    QProcess catalog;
    catalog.start(QStringLiteral(KESTREL_CLI), {QStringLiteral("catalog"), QStringLiteral("--header"), good});
    ASSERT_TRUE(catalog.waitForFinished(30000));
    write(QStringLiteral("cartridges.tsv"), catalog.readAllStandardOutput());
    const auto entry = [](const char* game, const QByteArray& bytes) {
        return QStringLiteral("<game name=\"%1\"><rom name=\"%1.nes\" size=\"%2\" crc=\"%3\"/></game>\n")
            .arg(QLatin1String(game), QString::number(bytes.size()), crcHex(bytes))
            .toUtf8();
    };
    const QString given =
        write(QStringLiteral("given.dat"), "<datafile>\n" + entry("Other", other) + "</datafile>");
    write(QStringLiteral("data/kestrel/mine.dat"),
          "<datafile>\n" + entry("Good (USA)", prg + chr) + "</datafile>");
    const QString notImage = write(QStringLiteral("notes.nes"), "some notes");
    const QString noChr = write(QStringLiteral("other.nes"), image(other, {}));

    const HashRun result = run({QStringLiteral("--dat"), given, good, notImage, noChr});
    EXPECT_EQ(result.exitCode, 1) << result.err.toStdString();
    const QString sha1 =
        QString::fromLatin1(QCryptographicHash::hash(prg + chr, QCryptographicHash::Sha1).toHex());
    const QStringList expected{
        good,
        QStringLiteral("PRG 32 KiB CRC-32 %1").arg(crcHex(prg)),
        QStringLiteral("CHR 8 KiB CRC-32 %1").arg(crcHex(chr)),
        QStringLiteral("PRG+CHR 40 KiB CRC-32 %1 SHA-1 %2").arg(crcHex(prg + chr), sha1),
        QStringLiteral("Identified: good"),
        QStringLiteral(
            "given.dat: the dump matches none of its 1 game(s); it may be bad, or an unknown revision."),
        QStringLiteral("mine.dat: matches \"Good (USA)\"."),
        QString(),
        noChr,
        QStringLiteral("PRG 32 KiB CRC-32 %1").arg(crcHex(other)),
        QStringLiteral("CHR none (the board has CHR RAM)"),
    };
    const QStringList lines = result.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), expected.size()) << result.out.toStdString();
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(lines[i].simplified().startsWith(expected[i])) << lines[i].toStdString();
    EXPECT_TRUE(result.out.contains(QStringLiteral("given.dat: matches \"Other\".")));
    EXPECT_EQ(
        result.err.trimmed(),
        QStringLiteral("kestrel-cli hash: %1: not an iNES image (it does not start with \"NES\" and 0x1A)")
            .arg(notImage));
}

// A file far larger than its header says is read only as far as the image
// goes; one that is shorter, or declares more than any image, is refused.
TEST_F(CliHash, ReadsNoMoreThanTheHeaderDeclares)
{
    const QByteArray prg = pattern(16384, 4);
    const QString huge = write(QStringLiteral("huge.nes"), image(prg, {}));
    std::filesystem::resize_file(huge.toStdString(), 8ull << 30);  // sparse: takes no room
    const QString cut = write(QStringLiteral("cut.nes"), image(prg, pattern(8192, 5)).left(20000));
    QByteArray boastful = image(prg, {});
    boastful[7] = 0x08;
    boastful[9] = 0x0F;
    boastful[4] = char(40 << 2);
    const QString boast = write(QStringLiteral("boast.nes"), boastful);

    const HashRun result = run({huge, cut, boast});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.out.contains(QStringLiteral("CRC-32 ") + crcHex(prg))) << result.out.toStdString();
    EXPECT_TRUE(result.err.contains(
        cut + QStringLiteral(": the header declares 24592 bytes, but the file has 20000")))
        << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(boast + QStringLiteral(": the header declares more than 128 MiB of ROM")))
        << result.err.toStdString();
}

TEST_F(CliHash, WrongUsageExitsWithTwo)
{
    const QString good = write(QStringLiteral("good.nes"), image(pattern(16384, 6), {}));
    const QStringList cases[] = {{},
                                 {QStringLiteral("--dat"), path(QStringLiteral("x.dat"))},
                                 {good, "--dat"},
                                 {QStringLiteral("--crc-only"), good}};
    for (const QStringList& args : cases) {
        const HashRun result = run(args);
        EXPECT_EQ(result.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("usage: kestrel-cli hash")))
            << args.join(' ').toStdString();
        EXPECT_TRUE(result.out.isEmpty());
    }
}

// Folders (with their subfolders) and zip archives are read as `catalog`
// reads them; --json gives the same findings as one object.
TEST_F(CliHash, FoldersArchivesAndJson)
{
    const QByteArray prg = pattern(32768, 7), chr = pattern(8192, 8);
    const QByteArray chrRamPrg = pattern(16384, 9);
    write(QStringLiteral("games/deep/one.nes"), image(prg, chr));
    write(QStringLiteral("games/two.nes"), image(chrRamPrg, {}));
    write(QStringLiteral("games/broken.nes"), "not an image");
    write(QStringLiteral("games/readme.txt"), "left alone");
    // The archive holds the same two games.
    const QString zip = path(QStringLiteral("games.zip"));
    ASSERT_TRUE(test_zip::write(zip.toStdString(), {{"deep/one.nes", image(prg, chr).toStdString()},
                                                    {"two.nes", image(chrRamPrg, {}).toStdString()}}));

    const QStringList args{path(QStringLiteral("games")), zip};
    const HashRun text = run(args);
    EXPECT_EQ(text.exitCode, 1) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(path(QStringLiteral("games/deep/one.nes")) + QLatin1Char('\n')))
        << text.out.toStdString();
    EXPECT_TRUE(text.out.contains(QStringLiteral("CRC-32 ") + crcHex(chrRamPrg)));
    EXPECT_TRUE(text.err.contains(QStringLiteral("broken.nes"))) << text.err.toStdString();
    EXPECT_FALSE(text.err.contains(QStringLiteral("readme.txt"))) << text.err.toStdString();
    EXPECT_TRUE(text.out.contains(zip + QStringLiteral(":deep/one.nes\n"))) << text.out.toStdString();

    const HashRun json = run(QStringList{QStringLiteral("--json")} + args);
    EXPECT_EQ(json.exitCode, 1);
    QJsonParseError error;
    const QJsonObject document = QJsonDocument::fromJson(json.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.out.toStdString();
    const QJsonArray images = document.value(QStringLiteral("images")).toArray();
    ASSERT_EQ(images.size(), 4) << json.out.toStdString();
    for (const QJsonValue& value : images) {
        const QJsonObject entry = value.toObject();
        const bool isOne = entry.value(QStringLiteral("path")).toString().endsWith(QStringLiteral("one.nes"));
        const QJsonObject prgDigest = entry.value(QStringLiteral("prg")).toObject();
        EXPECT_EQ(prgDigest.value(QStringLiteral("crc32")).toString(), crcHex(isOne ? prg : chrRamPrg));
        EXPECT_EQ(prgDigest.value(QStringLiteral("sha1")).toString(),
                  QString::fromLatin1(
                      QCryptographicHash::hash(isOne ? prg : chrRamPrg, QCryptographicHash::Sha1).toHex()));
        EXPECT_EQ(entry.value(QStringLiteral("chr")).isNull(), !isOne);
        EXPECT_EQ(entry.value(QStringLiteral("rom")).toObject().value(QStringLiteral("size")).toInt(),
                  isOne ? prg.size() + chr.size() : chrRamPrg.size());
        EXPECT_FALSE(entry.value(QStringLiteral("checks")).toArray().isEmpty());
    }
    const QJsonArray skipped = document.value(QStringLiteral("skipped")).toArray();
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_TRUE(skipped.first()
                    .toObject()
                    .value(QStringLiteral("path"))
                    .toString()
                    .endsWith(QStringLiteral("broken.nes")));
}
