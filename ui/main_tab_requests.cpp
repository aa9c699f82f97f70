// The main tab's cartridge requests. Until each one is built it tells the user
// so in the console; none of them may pretend to have done anything.
#include "ui/main_tab.h"

void MainTab::push_info() { info(tr("Cartridge information is not available yet.")); }

void MainTab::push_read_rom() { info(tr("Dumping ROM is not available yet.")); }

void MainTab::push_read_ram() { info(tr("Reading save RAM is not available yet.")); }

void MainTab::push_write_flash() { info(tr("Flashing ROM is not available yet.")); }

void MainTab::push_write_ram() { info(tr("Writing save RAM is not available yet.")); }
