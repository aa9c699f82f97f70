#include "ui/tab_about.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

TabAbout::TabAbout(QWidget* parent) : QWidget(parent)
{
    pageLayout = new QVBoxLayout(this);
    groupBox = new QGroupBox(tr("Kestrel Cartridge Driver/Dumper"), this);
    groupLayout = new QVBoxLayout(groupBox);
    // The years and holders are those of each library's own notice.
    creditsLabel = addPlainLabel(tr("* Squirrel 3.1 stable © 2003-2017\n"
                                    "  Alberto Demichelis\n"
                                    "\n"
                                    "* Qt 5 © 2016-2020\n"
                                    "  The Qt Company Ltd."));
    titleLabel = addPlainLabel(tr("FC Cartridge Dumper"));
    descriptionLabel = addPlainLabel(tr("This program and device, called set, enables to:\n"
                                        "- make game backups from owned cartridges and play them on PC,\n"
                                        "- transfer game saves between cartridge and PC,\n"
                                        "- test written by yourself games directly on console \n"
                                        "  (rewritable cartridge required).\n"));
    // The program and its built-in cartridge rows are GPL-licensed, and a
    // copy must say so where its user looks.
    licenceLabel =
        addPlainLabel(tr("Kestrel is free software under the GNU General Public License, version 3 "
                         "or later (GPL-3.0-or-later); see the LICENSE file that comes with it."));
    pageLayout->addWidget(groupBox);
}

QLabel* TabAbout::addPlainLabel(const QString& text)
{
    auto* label = new QLabel(text, groupBox);
    // Plain text, so a line break always starts a new line and nothing is
    // taken for markup.
    label->setTextFormat(Qt::PlainText);
    groupLayout->addWidget(label);
    return label;
}
