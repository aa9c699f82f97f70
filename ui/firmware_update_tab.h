#pragma once

#include <QWidget>

// The "Update" page. Its controls come with the firmware update itself.
class FirmwareUpdateTab : public QWidget {
    Q_OBJECT

public:
    explicit FirmwareUpdateTab(QWidget* parent = nullptr);
};
