// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// zelm-speak ENGINE VOICE LOCALE: speaks one line read from standard input
// and ends. Zelm starts one ahead of each word (see QtSpeech), since Qt 6.4's
// flite engine cannot be trusted with a second word in one process. Prints
// "speaking", then "ready" or "error <reason>", one per line.
// zelm-speak --probe: ends with status 3 when Qt finds no sound output, so
// that the program need not load Qt Multimedia to know.
#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTextToSpeech>
#include <QTimer>
#include <QVoice>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 2 && args.at(1) == QLatin1String("--probe"))
        return QMediaDevices::defaultAudioOutput().isNull() ? 3 : 0;
    if (args.size() < 4)
        return 2;
    QTextToSpeech tts(args.at(1));
    if (tts.state() == QTextToSpeech::Error) {
        std::printf("error %s\n", qPrintable(tts.errorString()));
        return 1;
    }
    tts.setLocale(QLocale(args.at(3)));
    for (const QVoice &voice : tts.availableVoices())
        if (voice.name() == args.at(2))
            tts.setVoice(voice);

    // Ready before the word comes: it is waited for here.
    std::string line;
    if (!std::getline(std::cin, line) || line.empty())
        return 0;

    // The engine fails on some words, always the same ones, by how their
    // sound is cut into pieces; a slightly other speed cuts it otherwise.
    // The engine's own pace first: slower speech comes out later.
    const double rates[] = {0.0, -0.04, 0.04, -0.08, 0.08, -0.12, 0.12};
    const QString word = QString::fromStdString(line);
    int attempt = 0;
    bool failed = false, told = false;
    QObject::connect(&tts, &QTextToSpeech::stateChanged, &app, [&](QTextToSpeech::State state) {
        switch (state) {
        case QTextToSpeech::Speaking:
            if (!told)
                std::printf("speaking\n");
            told = true;
            break;
        case QTextToSpeech::Ready:
            if (failed)
                break; // the failed try stopping; the next one follows
            std::printf("ready\n");
            app.quit();
            break;
        case QTextToSpeech::Error:
            if (failed)
                break;
            failed = true;
            QTimer::singleShot(20, &app, [&] {
                if (++attempt == int(std::size(rates))) {
                    std::printf("error %s\n", qPrintable(tts.errorString()));
                    std::fflush(stdout);
                    app.exit(1);
                    return;
                }
                failed = false;
                tts.setRate(rates[attempt]);
                tts.say(word);
            });
            break;
        case QTextToSpeech::Paused:
            break;
        }
        std::fflush(stdout);
    });
    // A word never takes this long; a stuck engine does not keep the process.
    QTimer::singleShot(15000, &app, [&app] { app.exit(1); });
    tts.setRate(rates[0]);
    tts.say(word);
    return app.exec();
}
