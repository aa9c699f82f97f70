// DAT files in the clrmamepro text form, the other form ROM set projects
// publish besides Logiqx XML:
//
//   clrmamepro ( name "..." description "..." )
//   game ( name "..." description "..." year 1988 manufacturer "..."
//          rom ( name "X.nes" size 40976 crc 3337ec46 md5 ... sha1 ... ) )
//
// Blocks other than game (and machine, resource) are skipped whole.
#pragma once

#include "dat_file.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// True when the content does not look like XML, so should be read as text.
bool looksLikeClrmameproDat(const QByteArray& content);

// Parses the whole content into games. On failure returns false with a
// reason fit to show and the line (counted from 1) where the fault lies.
bool readClrmameproDat(const QByteArray& content, QVector<DatGame>& games, QString& reason, int& line);
