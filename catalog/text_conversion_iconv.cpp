#include "text_conversion.h"

#include <iconv.h>

#include <cstddef>

bool convertUtf8ToGbk(const std::string& utf8, std::string& gbk)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    std::string in = utf8;
    std::string out(in.size() * 2 + 8, '\0');  // a GBK character is never longer than its UTF-8 form
    char* inPtr = &in[0];
    std::size_t inLeft = in.size();
    char* outPtr = &out[0];
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    // A count of irreversible conversions above zero means iconv substituted
    // something.
    if (result != 0 || inLeft != 0)
        return false;
    out.resize(out.size() - outLeft);
    gbk = out;
    return true;
}
