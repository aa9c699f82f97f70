#pragma once

#include <QString>

class QTranslator;

// Installs at most one catalogue from dir, chosen by file existence alone:
// "kit3_chs.qm" first, then "kit3_jpn.qm". A file that exists but does not
// load still wins, and then nothing is translated. Returns the path of the
// chosen file, or an empty string when neither exists.
QString installTranslation(QTranslator& translator, const QString& dir);
