#include "system_console.h"

#include <QFile>

#include <pthread.h>
#include <unistd.h>

#include <csignal>

bool standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

void writeToStandardErrorNow(const char* text, std::size_t length)
{
    const ssize_t ignored = ::write(STDERR_FILENO, text, length);
    (void)ignored;
}

void handleTerminationSignals(void (*handler)(int))
{
    std::signal(SIGTERM, handler);
    std::signal(SIGINT, handler);
}

// glibc's signal() keeps the handler installed.
void keepHandling(int, void (*)(int))
{
}

void unblockSignal(int signal)
{
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}

std::vector<std::string> fileNameArguments(int argc, char** argv, int first)
{
    std::vector<std::string> arguments;
    for (int i = first; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

QString fileNameText(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}
