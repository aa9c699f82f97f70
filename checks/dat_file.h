// DAT files of ROM set projects (Logiqx XML or the clrmamepro text form,
// told apart by their first character): games, each with the files
// ("rom" entries) that make it up, named and given by size and checksums.
// They come from anywhere, so reading is bounded and a file that is not one
// is refused with the place of the fault rather than half used.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

struct DatRom {
    QString name;
    qint64 size = 0;
    quint32 crc = 0;
    QByteArray sha1;  // 40 lower-case hex digits, or empty when the DAT gives none
    // The 16-byte header that No-Intro gives beside the checksums of a
    // headerless image (its "header" attribute), or empty.
    QByteArray header;
    bool badDump = false;  // status or flags "baddump": a known bad dump
};

struct DatGame {
    QString name;
    QVector<DatRom> roms;
    // What the DAT says of the game besides its files, each empty when it
    // says nothing: <description>, <year>, <publisher> (or <manufacturer>
    // where it has no <publisher>) and the "board" attribute.
    QString description;
    QString year;
    QString publisher;
    QString board;
};

// Larger than any DAT of a whole console's ROM set; keeps a wrong file
// (a disk image, a device) from being read into memory.
constexpr qint64 maxDatFileSize = 64 * 1024 * 1024;

// Reads the DAT at path. On failure returns false and sets error to one
// line fit to show: "path:line: reason", or "path: reason" for the file as a
// whole. Entries marked as not dumped ("nodump") carry no checksum and are
// left out.
bool readDatFile(const QString& path, QVector<DatGame>& games, QString& error);
