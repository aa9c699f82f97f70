// The shipped catalogues against the sources: every text the program can
// show has a finished Chinese and Japanese translation that keeps what the
// code fills in or lays out (placeholders, line breaks, mnemonics), and the
// compiled catalogues of the build say the same as their sources.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString translationType;  // "unfinished", "vanished", "obsolete" or empty
    QStringList forms;        // the translation, or its numerus forms
    qint64 line = 0;
};

struct Catalogue {
    const char* name;
    const char* language;
};

const Catalogue kCatalogues[] = {
    {"kit3_chs", "zh_CN"},
    {"kit3_jpn", "ja_JP"},
};

const char kHowToFix[] = "Refresh the catalogues with `cmake --build <build> --target translations`, then "
                         "translate what it marks unfinished in translations/kit3_chs.ts and kit3_jpn.ts.";

// The text of the current element. The .ts format writes characters that XML
// cannot carry (the carriage return of a CRLF) as <byte value="xd"/>.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++depth;
            if (xml.name() == QLatin1String("byte")) {
                bool ok = false;
                const uint code = xml.attributes().value(QLatin1String("value")).mid(1).toUInt(&ok, 16);
                if (ok)
                    text += QChar(code);
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return text;
}

void readTranslation(QXmlStreamReader& xml, Message& message)
{
    message.translationType = xml.attributes().value(QLatin1String("type")).toString();
    if (!message.numerus) {
        message.forms << elementText(xml);
        return;
    }
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            message.forms << elementText(xml);
        else
            xml.skipCurrentElement();
    }
}

Message readMessage(QXmlStreamReader& xml, const QString& context)
{
    Message message;
    message.context = context;
    message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    message.line = xml.lineNumber();
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
            message.source = elementText(xml);
        else if (xml.name() == QLatin1String("comment"))
            message.comment = elementText(xml);
        else if (xml.name() == QLatin1String("translation"))
            readTranslation(xml, message);
        else
            xml.skipCurrentElement();
    }
    return message;
}

// Reads a .ts file; fails the calling test when the file is not one.
void readCatalogue(const QString& path, std::vector<Message>& messages, QString* language = nullptr)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    ASSERT_TRUE(xml.readNextStartElement() && xml.name() == QLatin1String("TS")) << path.toStdString();
    if (language != nullptr)
        *language = xml.attributes().value(QLatin1String("language")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        QString context;
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = elementText(xml);
            else if (xml.name() == QLatin1String("message"))
                messages.push_back(readMessage(xml, context));
            else
                xml.skipCurrentElement();
        }
    }
    ASSERT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
}

QString tsPath(const Catalogue& catalogue)
{
    return QStringLiteral(KESTREL_TS_DIR "/%1.ts").arg(QLatin1String(catalogue.name));
}

std::string describe(const Catalogue& catalogue, const Message& message)
{
    return QStringLiteral("%1.ts:%2 [%3] \"%4\"")
        .arg(QLatin1String(catalogue.name))
        .arg(message.line)
        .arg(message.context, message.source)
        .toStdString();
}

QString key(const Message& message)
{
    return message.context + QChar(0) + message.source + QChar(0) + message.comment;
}

// Placeholders that QString::arg() and the %n of plural texts fill in.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    QStringList sorted = found.values();
    sorted.sort();
    return sorted;
}

// Keyboard mnemonics: one "&" before a letter; "&&" is a literal ampersand.
int mnemonics(const QString& text)
{
    return QString(text).remove(QStringLiteral("&&")).count(QRegularExpression(QStringLiteral("&\\w")));
}

}  // namespace

TEST(Catalogues, EveryTextHasAFinishedTranslation)
{
    for (const Catalogue& catalogue : kCatalogues) {
        SCOPED_TRACE(catalogue.name);
        std::vector<Message> messages;
        QString language;
        ASSERT_NO_FATAL_FAILURE(readCatalogue(tsPath(catalogue), messages, &language));
        EXPECT_EQ(language.toStdString(), catalogue.language);
        ASSERT_FALSE(messages.empty());
        for (const Message& message : messages) {
            EXPECT_TRUE(message.translationType.isEmpty())
                << describe(catalogue, message) << " is " << message.translationType.toStdString() << ". "
                << kHowToFix;
            // Chinese and Japanese use one form for every count.
            EXPECT_EQ(message.forms.size(), 1) << describe(catalogue, message);
            for (const QString& form : message.forms)
                EXPECT_FALSE(form.trimmed().isEmpty())
                    << describe(catalogue, message) << " has an empty translation";
        }
    }
}

TEST(Catalogues, TranslationsKeepPlaceholdersLineBreaksAndMnemonics)
{
    for (const Catalogue& catalogue : kCatalogues) {
        SCOPED_TRACE(catalogue.name);
        std::vector<Message> messages;
        ASSERT_NO_FATAL_FAILURE(readCatalogue(tsPath(catalogue), messages));
        for (const Message& message : messages) {
            for (const QString& form : message.forms) {
                EXPECT_EQ(placeholders(form).join(' ').toStdString(),
                          placeholders(message.source).join(' ').toStdString())
                    << describe(catalogue, message) << " -> \"" << form.toStdString() << "\"";
                EXPECT_EQ(form.count(QLatin1Char('\n')), message.source.count(QLatin1Char('\n')))
                    << describe(catalogue, message) << " -> \"" << form.toStdString() << "\": line breaks";
                EXPECT_EQ(mnemonics(form), mnemonics(message.source))
                    << describe(catalogue, message) << " -> \"" << form.toStdString() << "\": mnemonics";
            }
        }
    }
}

// lupdate over the sources into a fresh file gives the texts the program can
// show today; each catalogue must hold exactly those.
TEST(Catalogues, HoldExactlyTheTextsOfTheSources)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString current = dir.filePath(QStringLiteral("current.ts"));
    QStringList args{QStringLiteral("-silent"),    QStringLiteral("-no-obsolete"),
                     QStringLiteral("-locations"), QStringLiteral("none"),
                     QStringLiteral("-I"),         QStringLiteral(KESTREL_SOURCE_DIR)};
    args << QStringLiteral(KESTREL_TR_SOURCES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    args << QStringLiteral("-ts") << current;
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KESTREL_LUPDATE), args);
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    std::vector<Message> sources;
    ASSERT_NO_FATAL_FAILURE(readCatalogue(current, sources));
    ASSERT_FALSE(sources.empty());
    std::map<QString, const Message*> wanted;
    for (const Message& message : sources)
        wanted[key(message)] = &message;

    for (const Catalogue& catalogue : kCatalogues) {
        SCOPED_TRACE(catalogue.name);
        std::vector<Message> messages;
        ASSERT_NO_FATAL_FAILURE(readCatalogue(tsPath(catalogue), messages));
        std::map<QString, const Message*> held;
        for (const Message& message : messages)
            held[key(message)] = &message;
        for (const auto& [k, message] : wanted)
            EXPECT_TRUE(held.count(k))
                << "[" << message->context.toStdString() << "] \"" << message->source.toStdString()
                << "\" is in the sources but not in " << catalogue.name << ".ts. " << kHowToFix;
        for (const auto& [k, message] : held)
            EXPECT_TRUE(wanted.count(k))
                << describe(catalogue, *message) << " is no longer in the sources. " << kHowToFix;
    }
}

// What the build compiled is what the program loads: every entry of the
// source catalogue comes out of the .qm beside the build's other outputs.
TEST(Catalogues, CompiledCataloguesTranslateEveryText)
{
    for (const Catalogue& catalogue : kCatalogues) {
        SCOPED_TRACE(catalogue.name);
        std::vector<Message> messages;
        ASSERT_NO_FATAL_FAILURE(readCatalogue(tsPath(catalogue), messages));
        QTranslator translator;
        const QString qm = QStringLiteral(KESTREL_QM_DIR "/%1.qm").arg(QLatin1String(catalogue.name));
        ASSERT_TRUE(translator.load(qm)) << qm.toStdString();
        for (const Message& message : messages) {
            const QByteArray context = message.context.toUtf8();
            const QByteArray source = message.source.toUtf8();
            const QByteArray comment = message.comment.toUtf8();
            const QString got = translator.translate(context.constData(), source.constData(),
                                                     comment.isEmpty() ? nullptr : comment.constData(),
                                                     message.numerus ? 2 : -1);
            EXPECT_EQ(got.toStdString(), message.forms.value(0).toStdString())
                << describe(catalogue, message);
        }
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
