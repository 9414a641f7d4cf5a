// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher files that once froze the exercises: a word list with a 10 MB
// meaning, and a 10 MB sentence file of short words. Prints how long reading
// each takes, how long the clue takes to paint, and how many tiles a deal makes.
#include "sentences/sentenceexercise.h"
#include "spelling/fittedtext.h"
#include "spelling/spellinglist.h"

#include "platform/fakes/fakeplatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QByteArray tenMegabytes = QByteArray("far away ").repeated(10 * 1024 * 1024 / 9);

    write(dir.filePath(QStringLiteral("huge.zelm")), "go * " + tenMegabytes + "\r\nsmall * tiny\r\n");
    SpellingList list;
    QElapsedTimer t;
    t.start();
    list.ReadSpellingFile(dir.path(), QStringLiteral("huge.zelm"));
    std::printf("spelling list, 10 MB meaning: read in %lld ms, longest clue %lld characters, %d cut\n",
                t.elapsed(), qlonglong(list.loadedMeanings().value(0).size()), list.cluesCut());

    FittedText clue;
    clue.resize(325, 44);
    clue.setNominalFont(QFont(QStringLiteral("Noto Sans"), 36));
    clue.setWrapBelow(12);
    clue.setText(list.loadedMeanings().value(0));
    t.restart();
    constexpr int paints = 100;
    for (int i = 0; i < paints; ++i)
        clue.grab();
    std::printf("clue of %lld characters: %d paints in %lld ms, %d fitting(s)\n",
                qlonglong(clue.text().size()), paints, t.elapsed(), clue.fittings());

    write(dir.filePath(QStringLiteral("huge.txt")), "Q ?\r\n" + QByteArray("a b ").repeated(10 * 1024 * 1024 / 4));
    write(dir.filePath(QStringLiteral("long.txt")), "Q ?\r\n" + QByteArray("a b ").repeated(60000) + "\r\nQ 2\r\nA b .\r\n");
    FakeProgramFolder folder;
    folder.folder = dir.path();
    FakeRandom random;
    SentenceExercise ex(folder, random);
    for (const char *name : {"huge.txt", "long.txt"}) {
        t.restart();
        const bool read = ex.LoadSentenceFile(QString::fromLatin1(name));
        ex.Scramble();
        std::printf("sentence file %s: %s in %lld ms, %lld pairs, %d long answers skipped, %lld tiles dealt\n", name,
                    read ? "read" : "refused", t.elapsed(), qlonglong(ex.answerList().size()), ex.longAnswersSkipped(),
                    qlonglong(ex.tiles().size()));
    }
    return 0;
}
