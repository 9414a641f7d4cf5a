// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/form1.h"
#include "app/program.h"
#include "app/zoom.h"
#include "platform/qtsettings.h"
#include "platform/storeddisplaysettings.h"

#include <QApplication>
#include <QScreen>

#include <vector>

namespace {

// The space a window may take on the primary screen, at Qt's own scale.
// Qt reads its scale factor once, when the application object is made, so a
// short-lived one measures the screen first.
QSize availableSpace(int argc, char *argv[])
{
    std::vector<char *> args(argv, argv + argc);
    args.push_back(nullptr);
    int count = argc;
    QGuiApplication probe(count, args.data());
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

// The command line's zoom, else the one remembered, unless the user set
// Qt's scale factor himself.
void applyZoom(int argc, char *argv[])
{
    std::optional<int> zoom = CommandLine::zoom(argc, argv);
    if (!zoom) {
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            return;
        QtSettings settings;
        zoom = StoredDisplaySettings(settings).zoom();
    }
    if (!Zoom::acceptable(*zoom) || *zoom == 100) {
        qunsetenv("QT_SCALE_FACTOR");
        return;
    }
    QSize space;
    if (*zoom == Zoom::fitToScreen) {
        qunsetenv("QT_SCALE_FACTOR");
        space = availableSpace(argc, argv);
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Zoom::factor(*zoom, space), 'f', 2));
}

}

int main(int argc, char *argv[])
{
    if (const auto code = CommandLine::run(argc, argv))
        return *code;
    // Names the settings before any application object exists.
    QCoreApplication::setOrganizationName(QStringLiteral("zelm"));
    QCoreApplication::setApplicationName(QStringLiteral("zelm"));
    applyZoom(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zelm"));
    QApplication::setApplicationDisplayName(QStringLiteral("Zelm"));
    QApplication::setApplicationVersion(QStringLiteral(ZELM_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(ZELM_APP_ID));
    const CommandLine::WindowOptions options = CommandLine::windowOptions(argc, argv);
    Program program;
    if (!options.records.isEmpty())
        program.setRecordsLocation(options.records);
    program.mainWindow().show();
    if (!options.list.isEmpty())
        program.model().openAtStart(options.list);
    return app.exec();
}
