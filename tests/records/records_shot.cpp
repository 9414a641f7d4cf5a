// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the records window with a few hundred games, for people to
// look at; not a test. Usage: records_shot <folder>
#include "platform/interfacelanguage.h"
#include "records/recordsmodel.h"
#include "records/recordstore.h"
#include "records/recordswindow.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

// Fills a temporary SQLite store with 300 made-up games for five pupils, then saves one picture of
// the records window in Arabic and one in English into the folder named on the command line, or
// the working folder; it returns 1 when the store cannot be opened.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir dir;
    RecordStore store;
    if (!store.open(dir.filePath(QStringLiteral("records.sqlite"))))
        return 1;
    // A fixed seed gives the same games on every run, so pictures from two runs can be compared.
    QRandomGenerator random(7);
    const QStringList pupils{QStringLiteral("سارة"), QStringLiteral("Omar"), QStringLiteral("ليلى"),
                             QStringLiteral("Yousef"), QStringLiteral("منى")};
    const QList<GameRecord::WordPair> words{{"house", "بيت"}, {"river", "نهر"}, {"bread", "خبز"},
                                            {"window", "نافذة"}, {"teacher", "معلم"}, {"garden", "حديقة"}};
    for (int i = 0; i < 300; ++i) {
        GameRecord g;
        g.pupil = pupils.at(i % pupils.size());
        g.played = QDateTime(QDate(2026, 9, 1), QTime(8, 0)).addSecs(3600LL * 7 * i);
        g.subject = i % 2 ? QStringLiteral("الحيوانات") : QStringLiteral("Food and drink");
        g.pairsDealt = 8;
        // bounded(n) draws from 0 to n-1 and i / 60 climbs from 0 to 4, so the first 60 games have
        // 0 to 5 wrong tries and the last 60 only 0 or 1.
        g.wrongTries = int(random.bounded(6 - qMin(5, i / 60)));
        g.rightTries = 8 - int(random.bounded(3)) * (g.wrongTries > 2);
        g.outcome = g.rightTries == 8 ? GameRecord::Won : GameRecord::TimedOut;
        g.rating = g.outcome == GameRecord::Won && g.wrongTries < 2 ? QStringLiteral("ممتاز") : QString();
        for (int w = 0; w < g.wrongTries; ++w)
            g.missedPairs << words.at(random.bounded(int(words.size())) * (random.bounded(2)) % words.size());
        store.record(g);
    }
    FixedLanguage language;
    RecordsModel model(store, language);
    RecordsWindow window(model);
    model.refresh();
    window.show();
    for (bool english : {false, true}) {
        language.english = english;
        window.relabel();
        // Lets the relabelled window lay itself out before it is grabbed.
        app.processEvents();
        window.grab().save(out + (english ? QStringLiteral("/records_en.png") : QStringLiteral("/records_ar.png")));
    }
    return 0;
}
