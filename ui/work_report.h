// What both working tabs do with a worker's reports: its progress on the
// tab's bar, and the verdict that closes its lines in the console.
#pragma once

#include <QString>

class Console;
class QProgressBar;

void showProgress(QProgressBar& bar, int done, int total);

// `result` 1 appends the success text, 0 the failure text, anything else
// neither; the separator follows in every case and the bar is reset.
void closeWork(Console& console, QProgressBar& bar, int result, const QString& failure,
               const QString& success);
