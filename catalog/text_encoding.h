// Byte-level text checks and conversions for catalogue texts, without Qt so
// that the build-time table generator can use them.
#pragma once

#include <string>

bool isValidUtf8(const std::string& text);

// Converts UTF-8 to GBK (code page 936). Returns false, leaving gbk
// unspecified, when the text is not valid UTF-8 or has a character that GBK
// cannot hold.
bool utf8ToGbk(const std::string& utf8, std::string& gbk);
