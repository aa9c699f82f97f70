#pragma once

#include <QString>

class QSettings;
class MainTab;

// What the window keeps between runs: the folder of the last file a job
// request chose, and the choices of the settings panel and the job checks
// below it. The program's start gives the main tab a store (QSettings);
// without one, as in the widget tests, every run starts from the same
// defaults and the folder ".".
class WindowMemory {
public:
    explicit WindowMemory(QSettings* store = nullptr) : store_(store) {}

    bool enabled() const { return store_ != nullptr; }
    // Where the file dialogs start: the last folder, "." the first time.
    QString folder() const;
    // Notes the folder of a file the user chose.
    void rememberFile(const QString& path);
    // Puts the remembered choices into the tab's panel and checks.
    void restore(MainTab& tab) const;
    // Keeps the tab's current choices.
    void save(const MainTab& tab);

private:
    QSettings* store_;
};
