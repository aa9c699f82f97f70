// Can a dump be trusted? The checksums of an iNES image (PRG, CHR and the
// two together, without the header), looked up in the catalogue (the row
// whose whole ROM it is: "Identified: TITLE") and in DAT files of ROM set
// projects (Logiqx XML or clrmamepro text), and told as console lines: the
// entry each matches, or that it matches none. The window
// after a dump, `kestrel-cli dump --dat` and `kestrel-cli hash` all print
// these lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The lines for one image (the bytes of a .nes file: header, PRG, CHR).
// `datFiles` are read in order; a DAT that cannot be read or parsed gives
// one line saying so and the others are still used.
QStringList romCheckLines(const QByteArray& nesImage, const QStringList& datFiles);

// Every *.dat in the user's data folder for Kestrel (QStandardPaths'
// application data location), sorted by name; empty when there is none.
QStringList userDatFiles();

// Where PRG and CHR lie in an image, as its iNES or NES 2.0 header says.
struct RomLayout {
    qint64 prgOffset = 0;  // the header and a trainer come first
    qint64 prgSize = 0;
    qint64 chrSize = 0;
    qint64 imageSize() const { return prgOffset + prgSize + chrSize; }
};

// Far above what any header without the exponent form can declare (about
// 96 MiB); an image beyond it is refused before it is read.
constexpr qint64 maxRomImageSize = 128 * 1024 * 1024;

// Reads the layout from the first 16 bytes of an image. Fails, with a reason
// fit to show, when they are not an iNES header, when the header declares no
// PRG or more than maxRomImageSize bytes. Bytes past imageSize() are not part
// of the image and are never checked.
bool readRomLayout(const QByteArray& header, RomLayout& layout, QString& error);

// The checksum lines of an image: CRC-32 and SHA-1 of PRG, of CHR and of the
// two together. An image that is not an iNES image gives one line saying so.
QStringList romChecksumLines(const QByteArray& nesImage);

// The checksums of romChecksumLines as values, for a machine-readable report:
// CRC-32 in upper-case hex, SHA-1 in lower case.
struct RomDigest {
    qint64 size = 0;
    QString crc32;
    QString sha1;
};
struct RomDigests {
    RomDigest prg;
    RomDigest chr;  // size 0: the board has CHR RAM
    RomDigest rom;  // PRG and CHR together, the headerless ROM
};
// False, with a reason fit to show, for an image that is not an iNES image.
bool romDigests(const QByteArray& nesImage, RomDigests& digests, QString& error);
