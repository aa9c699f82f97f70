#include "app/end_requests.h"

// Windows ends a window program by a close request (closeEvent), not by a
// signal; nothing is installed here.
EndRequests::EndRequests(QObject* parent) : QObject(parent) {}

EndRequests::~EndRequests() = default;

void EndRequests::readSignal() {}
