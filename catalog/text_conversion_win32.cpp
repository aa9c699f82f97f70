#include "text_conversion.h"

#include <windows.h>

#include <climits>

namespace {

constexpr UINT kGbkCodePage = 936;

}  // namespace

bool convertUtf8ToGbk(const std::string& utf8, std::string& gbk)
{
    if (utf8.size() > INT_MAX / 2)
        return false;
    const int inLength = static_cast<int>(utf8.size());
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, nullptr, 0);
    if (wideLength <= 0)
        return false;
    std::wstring wide(static_cast<size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), inLength, &wide[0], wideLength);
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike (a plain "a"
    // for an "a" with a ring) and says nothing; with it, every character
    // without a GBK form takes the default character, which usedDefault
    // reports.
    BOOL usedDefault = FALSE;
    std::string out(static_cast<size_t>(wideLength) * 2, '\0');  // at most two GBK bytes a UTF-16 unit
    const int written = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                            &out[0], static_cast<int>(out.size()), nullptr, &usedDefault);
    if (written <= 0 || usedDefault)
        return false;
    out.resize(static_cast<size_t>(written));
    gbk = out;
    return true;
}
