#include "app/form1.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelm"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelm"));
    QApplication::setDesktopFileName(QStringLiteral("zelm"));
    Program program;
    program.mainWindow().show();
    return app.exec();
}
