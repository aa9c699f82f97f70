#pragma once

#include <QString>

// The program's own mapper script folder: "mapper" beside the executable in
// a build tree or a portable copy, else the installed data folder
// (share/kestrel/mapper) when it exists. Its "lib" folder holds the shared
// script library that include() falls back to.
QString shipped_mapper_folder();
