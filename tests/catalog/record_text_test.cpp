#include "catalog/record_text.h"

#include <gtest/gtest.h>

TEST(RecordText, LocalTitleIsGbkWhateverTheLocale)
{
    CartridgeRecord record{};
    record.localTitle = "\xBB\xEA\xB6\xB7\xC2\xDE";
    EXPECT_EQ(localTitleText(record), QString::fromUtf8("\xE9\xAD\x82\xE6\x96\x97\xE7\xBD\x97"));  // 魂斗罗
}

TEST(RecordText, OtherTextsAreUtf8WithGbkForOldTitles)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Contra (Jpn)", "Contra (Jpn)"},
        {"Pok\xC3\xA9mon", "Pok\xC3\xA9mon"},        // UTF-8 é
        {"Pok\xA8\xA6mon", "Pok\xC3\xA9mon"},        // GBK é
        {"100\xA1\xE3 (Jpn)", "100\xC2\xB0 (Jpn)"},  // GBK degree sign
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogueText(c.first), QString::fromUtf8(c.second)) << c.second;
}
