// The one conversion of catalogue texts that needs the system's code pages:
// UTF-8 to GBK, for the local titles that the device's own tables keep in
// GBK. text_conversion_iconv.cpp (glibc) and text_conversion_win32.cpp
// (code page 936) are its two halves.
#pragma once

#include <string>

// Converts valid, non-empty UTF-8 to GBK. False when a character has no GBK
// form, or the system cannot convert: a substitute character would silently
// change the title.
bool convertUtf8ToGbk(const std::string& utf8, std::string& gbk);
