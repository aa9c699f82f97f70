#pragma once

#include <QLayout>
#include <QList>

// The items of a layout in order, as widgets or nested layouts, so a test can
// compare a layout against the objects it should hold.
inline QList<QObject*> layoutItems(QLayout* layout)
{
    QList<QObject*> items;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            items << item->widget();
        else if (item->layout())
            items << item->layout();
    }
    return items;
}
