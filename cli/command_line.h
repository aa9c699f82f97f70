// The options of one kestrel-cli command, read by QCommandLineParser. When
// the parser refuses the arguments, the first one at fault is found as the
// user typed it, so that each command can name it in its own words.
#pragma once

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

class CommandLine {
public:
    enum class Mistake {
        None,
        UnknownOption,  // not an option of this command, or a value given to a switch
        MissingValue,   // an option that takes a value came last, without one
    };

    // Every option is long ("--name"); one without a value name is a switch.
    explicit CommandLine(const QList<QCommandLineOption>& options);

    // The arguments after the command name. False when they cannot be read;
    // mistake() and offending() then say why.
    bool parse(const QStringList& args);

    Mistake mistake() const { return mistake_; }
    // The argument at fault as typed ("--bogus", "-x", "--verify=1"), or for
    // a missing value the option's name ("--mapper").
    const QString& offending() const { return offending_; }

    bool isSet(const QString& name) const { return parser_.isSet(name); }
    // The last value given for the option (an option given twice: the second).
    QString value(const QString& name) const { return parser_.value(name); }
    QStringList values(const QString& name) const { return parser_.values(name); }
    QStringList positional() const { return parser_.positionalArguments(); }

private:
    void findMistake(const QStringList& args);
    const QCommandLineOption* option(const QString& name) const;

    QList<QCommandLineOption> options_;
    QCommandLineParser parser_;
    Mistake mistake_ = Mistake::None;
    QString offending_;
};

// A command's option that takes a value: "--name VALUE" or "--name=VALUE".
QCommandLineOption valueOption(const char* name, const char* valueName);
// A command's switch: "--name".
QCommandLineOption switchOption(const char* name);
