#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "layout_items.h"
#include "ui/tab_about.h"

TEST(TabAbout, ShowsCreditsNameAndDescriptionInOrder)
{
    TabAbout about;
    EXPECT_EQ(about.groupBox->title(), "Kestrel Cartridge Driver/Dumper");
    EXPECT_EQ(layoutItems(about.layout()), (QList<QObject*>{about.groupBox}));
    EXPECT_EQ(layoutItems(about.groupBox->layout()),
              (QList<QObject*>{about.creditsLabel, about.titleLabel, about.descriptionLabel, about.licenceLabel}));
}

TEST(TabAbout, TextsAreExactAndPlain)
{
    TabAbout about;
    EXPECT_EQ(about.creditsLabel->text(), QString::fromUtf8("* Squirrel 3.1 stable \u00a9 2003-2017\n"
                                                            "  Alberto Demichelis\n"
                                                            "\n"
                                                            "* Qt 5 \u00a9 2016-2020\n"
                                                            "  The Qt Company Ltd."));
    EXPECT_EQ(about.titleLabel->text(), "FC Cartridge Dumper");
    EXPECT_EQ(about.descriptionLabel->text(),
              "This program and device, called set, enables to:\n"
              "- make game backups from owned cartridges and play them on PC,\n"
              "- transfer game saves between cartridge and PC,\n"
              "- test written by yourself games directly on console \n"
              "  (rewritable cartridge required).\n");
    EXPECT_TRUE(about.licenceLabel->text().contains("GPL-3.0-or-later")) << about.licenceLabel->text().toStdString();
    for (QLabel* label : {about.creditsLabel, about.titleLabel, about.descriptionLabel, about.licenceLabel})
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
}
