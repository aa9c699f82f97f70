#include "system_console.h"

#include <QCoreApplication>
#include <QStringList>

#include <io.h>

#include <csignal>
#include <cstdio>

bool standardErrorIsTerminal()
{
    return _isatty(_fileno(stderr)) != 0;
}

void writeToStandardErrorNow(const char* text, std::size_t length)
{
    _write(_fileno(stderr), text, static_cast<unsigned int>(length));
}

void handleTerminationSignals(void (*handler)(int))
{
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
    std::signal(SIGBREAK, handler);
}

void keepHandling(int signal, void (*handler)(int))
{
    std::signal(signal, handler);
}

// Windows runs a Ctrl-C handler on a thread of its own and blocks nothing.
void unblockSignal(int)
{
}

std::vector<std::string> fileNameArguments(int, char**, int first)
{
    // Qt reads the UTF-16 command line on Windows.
    const QStringList all = QCoreApplication::arguments();
    std::vector<std::string> arguments;
    for (int i = first; i < all.size(); ++i)
        arguments.push_back(all[i].toStdString());
    return arguments;
}

QString fileNameText(const std::string& name)
{
    return QString::fromStdString(name);
}
