#include "app/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace {

QString chooseCatalogue(const QString& dir)
{
    for (const char* name : {"/kit3_chs.qm", "/kit3_jpn.qm"}) {
        const QString path = dir + QLatin1String(name);
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

}  // namespace

QString installTranslation(QTranslator& translator, const QString& dir)
{
    const QString path = chooseCatalogue(dir);
    if (path.isEmpty())
        return path;
    // A catalogue that fails to load is not reported: the texts stay English.
    (void)translator.load(path);
    QCoreApplication::installTranslator(&translator);
    return path;
}
