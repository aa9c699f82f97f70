#pragma once

#include <string>

// The program's shared script library (mapper/lib beside the program, or
// installed), named as the job engine names files; empty before the
// application object exists, when there is no program folder to ask.
std::string shipped_library_folder();
