#pragma once

#include <QDialog>

class QTabWidget;

// The program's only window: one tab widget holding the three pages.
class TabDialog : public QDialog {
    Q_OBJECT

public:
    explicit TabDialog(QWidget* parent = nullptr);

    QTabWidget* tabWidget;
};
