// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Shows the file browser over a plain 933 x 703 main window, in both
// interface languages, and saves screenshots to look at:
//   xvfb-run -a -s "-screen 0 1280x1024x24" browser_shot /tmp/shots
#include "fakebrowserhost.h"

#include "browser/openfile.h"
#include "platform/fakes/fakeplatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QTemporaryDir>

namespace {
// Lets pending paints and layouts run before grabbing the whole screen (window id 0), so the shot
// shows the browser where it sits over the main window.
void grabScreen(const QString &file)
{
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The first argument names the output folder, which is made if it is missing. Without an
    // argument, /tmp is used.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    QDir().mkpath(out);

    // The sample lesson tree is removed with the QTemporaryDir when main returns.
    QTemporaryDir dir;
    QDir root(dir.path());
    root.mkpath(QStringLiteral("الصف الخامس/units"));
    root.mkpath(QStringLiteral("lessons/grade 5"));
    // Arabic names, an upper-case extension, a long name and a non-lesson file, so the shots show
    // how the list filters, sorts and fits them.
    for (const char *name : {"lessons/animals.zelm", "lessons/Colours.zelm", "lessons/food.ZELM", "lessons/notes.txt",
                             "lessons/الفواكه.zelm", "lessons/weather and seasons of the year.zelm"}) {
        QFile f(root.filePath(QString::fromUtf8(name)));
        f.open(QIODevice::WriteOnly);
    }
    // The browser starts in the current folder, so it opens on lessons.
    QDir::setCurrent(root.filePath(QStringLiteral("lessons")));

    FakePlatform platform;
    // Gives the desktop link a path under the real home folder.
    platform.desktop.path = QDir::homePath() + QStringLiteral("/Desktop");
    FakeBrowserHost host;

    // A bare widget of the main window's 933 x 703 size, filled with a flat colour so the
    // browser's edges show in the screen grab.
    QWidget main;
    main.setGeometry(60, 60, 933, 703);
    QPalette plain = main.palette();
    plain.setColor(QPalette::Window, QColor(120, 150, 170));
    main.setPalette(plain);
    main.setAutoFillBackground(true);
    main.show();

    // The Arabic pass runs first, then the English one, and each pass builds a fresh browser.
    for (bool english : {false, true}) {
        host.english = english;
        const QString lang = english ? QStringLiteral("en") : QStringLiteral("ar");
        auto *browser = new OpenFile(&main, host, platform.services());
        browser->show();
        // Selecting the second file fills the name entry for the shot.
        browser->model().clickFile(1);
        // The screen grab shows where the browser sits; the widget grab shows the browser alone.
        grabScreen(out + QStringLiteral("/browser_screen_%1.png").arg(lang));
        browser->grab().save(out + QStringLiteral("/browser_%1.png").arg(lang));

        browser->model().setSaveBannerShown(true);
        browser->model().openOptions();
        browser->model().setNewFolderName(QStringLiteral("وحدة جديدة"));
        QCoreApplication::processEvents();
        browser->grab().save(out + QStringLiteral("/browser_options_%1.png").arg(lang));

        // Create a folder, then delete a file in it.
        browser->model().addFolder();
        QFile f(QDir(browser->model().currentFolder()).filePath(QStringLiteral("draft.zelm")));
        f.open(QIODevice::WriteOnly);
        f.close();
        browser->model().refresh();
        QCoreApplication::processEvents();
        browser->grab().save(out + QStringLiteral("/browser_newfolder_%1.png").arg(lang));
        browser->model().clickFile(0);
        browser->model().deleteFile(); // the fake message box answers Yes
        QCoreApplication::processEvents();
        browser->grab().save(out + QStringLiteral("/browser_deleted_%1.png").arg(lang));
        qInfo("%s: folder %s, files %s, switch caption \"%s\"", qPrintable(lang), qPrintable(browser->model().currentFolder()),
              qPrintable(browser->model().fileNames().join(QLatin1Char(','))), qPrintable(host.switchCaption));
        // Closing schedules the browser's deletion. Delivering the DeferredDelete events destroys
        // it before the next pass.
        browser->model().closeAction();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Puts the current folder back to lessons, so the English browser opens where the Arabic
        // one did.
        QDir::setCurrent(root.filePath(QStringLiteral("lessons")));
    }
    return 0;
}
