#pragma once

#include <QString>

// The compiler's date text, e.g. "Aug 22 2018" (a one-digit day is padded
// with a space, as the compiler writes it).
QString buildDate();
