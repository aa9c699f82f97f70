#include <QApplication>
#include <QIcon>
#include <QStyleFactory>
#include <QTranslator>

#include "app/tab_dialog.h"
#include "app/translation.h"

namespace {

QIcon windowIcon() {
  QIcon icon;
  for (int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/kestrel-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("fusion"));
  // Outside Windows there is no icon resource for the toolkit to pick up.
  QApplication::setWindowIcon(windowIcon());
  QTranslator translator;
  installTranslation(translator, QCoreApplication::applicationDirPath());
  TabDialog dialog;
  dialog.show();
  return app.exec();
}
