// What kestrel-cli needs of the system that POSIX systems and Windows give in
// different ways: the terminal, signals, and the file names on the command
// line. system_console_posix.cpp and system_console_win32.cpp are the two
// halves.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <vector>

// Whether standard error is a terminal, where a progress bar may redraw
// itself; a log file gets plain lines instead.
bool standardErrorIsTerminal();

// Writes to standard error at once, without the stdio buffers: safe in a
// signal handler.
void writeToStandardErrorNow(const char* text, std::size_t length);

// Handles the signals that tell the program to end: SIGTERM and SIGINT,
// and on Windows also SIGBREAK (Ctrl-Break).
void handleTerminationSignals(void (*handler)(int));

// Called first in a handler that lets the program go on: Windows resets a
// handler to the default before it calls it, so it is set again there.
void keepHandling(int signal, void (*handler)(int));

// Lets a signal that its own handler is handling end the process when
// raised again: POSIX systems block it during the handler, Windows does not.
void unblockSignal(int signal);

// The command line's arguments from index `first` on, as file names (the form
// of catalog/file_names.h): the bytes as handed over on POSIX systems; on
// Windows, where the 8-bit argv loses what the code page cannot hold, the
// UTF-16 command line in UTF-8. Needs the QCoreApplication.
std::vector<std::string> fileNameArguments(int argc, char** argv, int first);

// Such a file name for Qt's file classes.
QString fileNameText(const std::string& name);
