// After a dump with the probe's first answer: does the image look like the
// cartridge? A PRG or CHR that repeats itself was dumped too large, and a
// reset vector outside $8000-$FFFF means the last bank is not the one the
// console starts in. When it looks wrong, the next candidate is named.
#pragma once

#include "board_probe.h"

#include <QString>
#include <QStringList>

struct ProbedDumpCheck {
    bool looksRight = false;  // no sign of a wrong answer; not a proof of a right one
    QStringList lines;        // translated in the main tab's context
};

ProbedDumpCheck checkProbedDump(const QString& filePath, const std::vector<ProbeCandidate>& candidates);
