#include "app/commandline.h"
#include "app/form1.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto code = CommandLine::run(argc, argv))
        return *code;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelm"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelm"));
    QApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZELM_APP_ID));
    Program program;
    program.mainWindow().show();
    return app.exec();
}
