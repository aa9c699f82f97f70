#include "jobs/famicom_thread.h"

FamicomThread::FamicomThread(QObject* parent) : QThread(parent)
{
}

FamicomThread::~FamicomThread() = default;

void FamicomThread::canceled()
{
    cancelRequested = true;
}

void FamicomThread::beginJob()
{
    cancelRequested = false;
    prgDone = 0;
    chrDone = 0;
}

void FamicomThread::finishJob(bool success)
{
    buffer.clear();
    buffer.shrink_to_fit();
    emit set_progress(1, 1);
    emit error(success ? 1 : 0);
}

void FamicomThread::run()
{
    beginJob();
    // Until the job sequence exists, say so plainly rather than pretend.
    emit log(tr("Cartridge jobs are not available yet."));
    finishJob(false);
}
