#include "app/form1.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelm"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelm"));
    QApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZELM_APP_ID));
    Program program;
    program.mainWindow().show();
    return app.exec();
}
