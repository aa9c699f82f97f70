#include "command_line.h"

QCommandLineOption valueOption(const char* name, const char* valueName)
{
    return QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName));
}

QCommandLineOption switchOption(const char* name)
{
    return QCommandLineOption(QString::fromLatin1(name));
}

CommandLine::CommandLine(const QList<QCommandLineOption>& options) : options_(options)
{
    // "-abc" is never an option of ours: compacted short options make the
    // parser refuse it as a whole rather than read it as "--abc".
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser_.addOptions(options_);
}

bool CommandLine::parse(const QStringList& args)
{
    // The parser skips the first argument as the program's name.
    if (parser_.parse(QStringList{QStringLiteral("kestrel-cli")} + args))
        return true;
    findMistake(args);
    return false;
}

const QCommandLineOption* CommandLine::option(const QString& name) const
{
    for (const QCommandLineOption& o : options_)
        if (o.names().contains(name))
            return &o;
    return nullptr;
}

// The parser tells that the arguments are wrong, not which one in the
// user's terms; the first argument it cannot have accepted is the one.
void CommandLine::findMistake(const QStringList& args)
{
    mistake_ = Mistake::UnknownOption;
    offending_ = parser_.errorText();
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args.at(i);
        if (arg == QLatin1String("--"))
            return;
        if (!arg.startsWith(QLatin1Char('-')) || arg.size() == 1)
            continue;
        const int equals = arg.indexOf(QLatin1Char('='));
        const QCommandLineOption* known =
            arg.startsWith(QLatin1String("--")) ? option(arg.mid(2, equals < 0 ? -1 : equals - 2)) : nullptr;
        const bool takesValue = known != nullptr && !known->valueName().isEmpty();
        if (known == nullptr || (!takesValue && equals >= 0)) {
            offending_ = arg;
            return;
        }
        if (takesValue && equals < 0 && ++i == args.size()) {
            mistake_ = Mistake::MissingValue;
            offending_ = arg;
            return;
        }
    }
}
