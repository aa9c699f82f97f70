// Whether a dump or a RAM read can write its file where the user asked,
// checked before the cartridge is read: a read of several megabytes should
// not end with "Save file error." for a folder that does not exist.
#pragma once

#include <QString>

// Empty when `path` is a regular file the user may write, or a new name in a
// folder where the user may create files; otherwise one translated line that
// says why not.
QString outputTargetProblem(const QString& path);
