#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

// The window's language, chosen in this order:
//  1. `requested` ("zh", "ja" or "en", from --language), for this run only;
//  2. a catalogue next to the executable, by file existence alone:
//     "kit3_chs.qm" first, then "kit3_jpn.qm" (a file that exists but does
//     not load still wins, and then nothing is translated);
//  3. the first of the user's languages (`uiLanguages`, as the locale gives
//     them) that Kestrel speaks, from the installed catalogues.
// Returns the path of the installed catalogue, or an empty string for English.
QString installTranslation(QTranslator& translator, const QString& dir, const QString& requested = QString(),
                           const QStringList& uiLanguages = QStringList());

// The user's languages from the locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
QStringList localeLanguages();

// Whether `language` is one --language takes.
bool isKnownLanguage(const QString& language);

// Qt's own texts (the file dialogs' buttons) in the language of `catalogue`,
// where Qt's translations are installed. Returns whether one was loaded.
bool installToolkitTranslation(QTranslator& translator, const QString& catalogue, const QString& dir);
