#include "ui/firmware_update_tab.h"

FirmwareUpdateTab::FirmwareUpdateTab(QWidget* parent) : QWidget(parent)
{
}
