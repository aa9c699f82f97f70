#pragma once

#include <QTextEdit>

// The read-only log view of both working tabs. Its look is fixed so that the
// log reads the same whatever the desktop theme.
class Console : public QTextEdit {
public:
    explicit Console(QWidget* parent = nullptr);

    void appendSeparator();
};
