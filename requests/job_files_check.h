// The files of a cartridge job, checked before it starts and before the
// device is claimed, by the window and kestrel-cli alike: what it reads must
// be a regular file, which can never make the job wait with the device held,
// and what it writes must not be one of the files it reads.
#pragma once

#include "jobs/cartridge_job.h"

#include <QString>
#include <QStringList>

// A console line when the script, or the file that a flash or a RAM write
// sends, exists but is no regular file (a FIFO, a folder, a device); empty
// otherwise. A missing file is left to the job, which says so itself.
QString jobInputProblem(const CartridgeJob& job);

// A console line when the file a dump or a RAM read writes is the script it
// runs or, for a dump, one of the DAT files that check it (`datFiles` and
// the user's own); empty otherwise.
QString jobOutputClash(const CartridgeJob& job, const QStringList& datFiles);
