#include <QApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "ui/console.h"

TEST(Console, HasItsFixedLookAndLeavesOtherColoursAlone)
{
    Console console;
    EXPECT_EQ(console.minimumWidth(), 400);
    EXPECT_TRUE(console.isReadOnly());

    const QPalette palette = console.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(palette.color(group, QPalette::Base), QColor(112, 146, 190));
        EXPECT_EQ(palette.color(group, QPalette::Text), QApplication::palette().color(group, QPalette::Text));
    }

    const QFont font = console.font();
    EXPECT_EQ(font.family(), "Courier");
    EXPECT_EQ(font.pointSize(), 9);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
}

namespace {

bool blockHasRule(const QTextBlock& block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

}  // namespace

TEST(Console, SeparatorIsARuleWhileResultLinesStayPlainText)
{
    Console console;
    console.append(">Success!");
    console.appendSeparator();

    QTextBlock first = console.document()->firstBlock();
    EXPECT_EQ(first.text(), ">Success!");
    EXPECT_FALSE(blockHasRule(first));

    bool ruleAfterResult = false;
    for (QTextBlock block = first.next(); block.isValid(); block = block.next())
        ruleAfterResult = ruleAfterResult || blockHasRule(block);
    EXPECT_TRUE(ruleAfterResult);
    // The separator's markup must never show up as text.
    EXPECT_FALSE(console.toPlainText().contains("<hr>"));
}
