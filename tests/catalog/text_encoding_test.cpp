// The UTF-8 to GBK conversion of local titles. The Linux build converts with
// glibc's iconv and the Windows build with code page 936 (the Windows cross
// build runs this file under Wine): both must give the same bytes, and both
// must refuse what GBK cannot hold rather than write a look-alike.
#include "catalog/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

TEST(TextEncoding, Utf8ToGbkGivesTheSameBytesOnEverySystem)
{
    struct Case {
        const char* utf8;
        const char* gbk;
    };
    const Case cases[] = {
        {"", ""},
        {"Contra (Jpn)", "Contra (Jpn)"},
        {"\xE9\xAD\x82\xE6\x96\x97\xE7\xBD\x97", "\xBB\xEA\xB6\xB7\xC2\xDE"},  // 魂斗罗
        {"\xE4\xB9\x97", "\x81\x5C"},  // 乗: GBK's own area, its second byte a backslash
        {"\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xAD\xE3\x83\xA5\xE3\x83\xA9",
         "\xA5\xC9\xA5\xE9\xA5\xAD\xA5\xE5\xA5\xE9"},
        {"\xEF\xBC\xA1\xEF\xBC\x91", "\xA3\xC1\xA3\xB1"},  // fullwidth A1
        {"Pok\xC3\xA9mon", "Pok\xA8\xA6mon"},              // é, a pinyin letter
        {"100\xC2\xB0", "100\xA1\xE3"},                    // degree sign
        {"\xE9\xBE\x8D 2", "\xFD\x88 2"},                  // 龍
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::string gbk = "stale";
        ASSERT_TRUE(utf8ToGbk(c.utf8, gbk));
        EXPECT_EQ(gbk, c.gbk);
    }
}

TEST(TextEncoding, Utf8ToGbkRefusesWhatGbkCannotHold)
{
    const char* refused[] = {
        "\xF0\x9F\x98\x80",        // an emoji
        "Stra\xC3\x9F\x65",        // ß: a best fit would write "ss" or a "b"
        "\xC3\xA5ngstr\xC3\xB6m",  // å
        "\xED\x95\x9C",            // a Hangul syllable
        "Mario\xC3",               // UTF-8 cut short
        "\xC0\xAF",                // an overlong form
        "\xED\xA0\x80",            // a surrogate
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        std::string gbk;
        EXPECT_FALSE(utf8ToGbk(text, gbk));
    }
}
