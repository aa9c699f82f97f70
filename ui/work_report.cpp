#include "work_report.h"

#include "console.h"

#include <QProgressBar>

void showProgress(QProgressBar& bar, int done, int total)
{
    bar.setMinimum(0);
    bar.setMaximum(total);
    bar.setValue(done);
}

void closeWork(Console& console, QProgressBar& bar, int result, const QString& failure,
               const QString& success)
{
    if (result == 0)
        console.append(failure);
    else if (result == 1)
        console.append(success);
    console.appendSeparator();
    showProgress(bar, 0, 1);
}
