// What the installed mapper scripts cover, for a user who wants to know
// whether their cartridge is supported without reading the folder.
#pragma once

#include <QString>

#include <vector>

struct MapperScriptInfo {
    int mapper = 0;
    QString path;
    // The script's opening comment paragraph, which names its boards.
    QString description;
    bool dumps = false;
    bool savesRam = false;  // reads and writes battery RAM
    bool flashes = false;
};

// The board name a script declares (`const BOARD = "MMC3";`), for the
// lines that name a cartridge's mapper; empty when it declares none or
// cannot be read.
QString scriptBoardName(const QString& scriptPath);

// The scripts named "<number>.nut" in the folder, by mapper number.
std::vector<MapperScriptInfo> listMapperScripts(const QString& folder);
