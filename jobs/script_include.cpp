#include "jobs/script_include.h"

#include "jobs/mapper_folder.h"

#include "files/qt_input_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqstdio.h>

namespace {

const QString kLibraryPrefix = QStringLiteral("lib/");

// Stack slots of the native: the environment, the name, then the two free
// variables the closure carries.
constexpr SQInteger kNameSlot = 2;
constexpr SQInteger kFolderSlot = 3;
constexpr SQInteger kIncludedSlot = 4;

bool isPlainRelative(const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.startsWith(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    for (const QString& part : name.split(QLatin1Char('/')))
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    return true;
}

// The file's real path when it lies inside `folder` after every symbolic
// link of both is followed; empty when it does not exist.
QString insideFolder(const QString& folder, const QString& name, bool& outside)
{
    outside = false;
    const QString real = QFileInfo(folder + QLatin1Char('/') + name).canonicalFilePath();
    if (real.isEmpty())
        return QString();
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty() || !real.startsWith(root + QLatin1Char('/'))) {
        outside = true;
        return QString();
    }
    return real;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

SQInteger failWith(HSQUIRRELVM v, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sq_throwerror(v, utf8.constData());
}

bool alreadyIncluded(HSQUIRRELVM v, const QByteArray& path)
{
    sq_pushstring(v, path.constData(), path.size());
    if (SQ_SUCCEEDED(sq_get(v, kIncludedSlot))) {
        sq_pop(v, 1);
        return true;
    }
    sq_pushstring(v, path.constData(), path.size());
    sq_pushbool(v, SQTrue);
    sq_newslot(v, kIncludedSlot, SQFalse);
    return false;
}

SQInteger includeNative(HSQUIRRELVM v)
{
    const SQChar* text = nullptr;
    if (sq_gettop(v) != kIncludedSlot || SQ_FAILED(sq_getstring(v, kNameSlot, &text)))
        return sq_throwerror(v, "include takes one argument, the file's name as a string");
    const SQChar* folder = nullptr;
    sq_getstring(v, kFolderSlot, &folder);
    const QString name = QString::fromUtf8(text);
    QString reason;
    const QString path = resolve_script_include(name, QString::fromUtf8(folder),
                                                shipped_mapper_folder() + QStringLiteral("/lib"), reason);
    if (path.isEmpty())
        return failWith(v, reason);
    const QByteArray encoded = QFile::encodeName(path);
    if (alreadyIncluded(v, encoded))
        return 0;
    if (SQ_FAILED(sqstd_loadfile(v, encoded.constData(), SQTrue)))
        return failWith(v, QStringLiteral("include(\"%1\"): %2 does not compile").arg(name, shown(path)));
    sq_pushroottable(v);
    // The script's own call reports an error raised in the file, once.
    if (SQ_FAILED(sq_call(v, 1, SQFalse, SQFalse)))
        return SQ_ERROR;
    sq_pop(v, 1);
    return 0;
}

}  // namespace

QString resolve_script_include(const QString& name, const QString& scriptFolder, const QString& libraryFolder,
                               QString& reason)
{
    if (!isPlainRelative(name)) {
        reason = QStringLiteral("include(\"%1\"): the name must be a relative path such as \"lib/NAME.nut\", "
                                "without \".\" or \"..\" parts")
                     .arg(name);
        return QString();
    }
    bool outside = false;
    QString path = insideFolder(scriptFolder, name, outside);
    QString where = scriptFolder;
    if (path.isEmpty() && !outside && name.startsWith(kLibraryPrefix)) {
        path = insideFolder(libraryFolder, name.mid(kLibraryPrefix.size()), outside);
        where = libraryFolder;
    }
    if (outside) {
        reason = QStringLiteral("include(\"%1\"): the file leads outside %2").arg(name, shown(where));
        return QString();
    }
    if (path.isEmpty()) {
        reason = name.startsWith(kLibraryPrefix)
                     ? QStringLiteral("include(\"%1\"): no such file in %2 nor in %3")
                           .arg(name, shown(scriptFolder), shown(libraryFolder))
                     : QStringLiteral("include(\"%1\"): no such file in %2").arg(name, shown(scriptFolder));
        return QString();
    }
    // Squirrel's loader would wait forever on a FIFO.
    QFile file;
    QString why;
    if (!openRegularInput(file, path, why)) {
        reason = QStringLiteral("include(\"%1\"): %2: %3").arg(name, shown(path), why);
        return QString();
    }
    return path;
}

void register_script_include(HSQUIRRELVM v, const QString& scriptPath)
{
    const QByteArray folder = QFileInfo(scriptPath).absolutePath().toUtf8();
    sq_pushroottable(v);
    sq_pushstring(v, "include", -1);
    // sq_newclosure takes the free variables from the top down: the last
    // pushed becomes the first.
    sq_newtable(v);
    sq_pushstring(v, folder.constData(), folder.size());
    sq_newclosure(v, includeNative, 2);
    sq_newslot(v, -3, SQFalse);
    sq_pop(v, 1);
}
