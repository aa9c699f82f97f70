#include "ui/console.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace {

QPalette consolePalette()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(112, 146, 190));
    return palette;
}

QFont consoleFont()
{
    QFont font("Courier");
    font.setPointSize(9);
    return font;
}

}  // namespace

Console::Console(QWidget* parent) : QTextEdit(parent)
{
    setMinimumWidth(400);
    setReadOnly(true);
    setPalette(consolePalette());
    setFont(consoleFont());
}

void Console::appendSeparator()
{
    append(QStringLiteral("<hr><br>"));
}
