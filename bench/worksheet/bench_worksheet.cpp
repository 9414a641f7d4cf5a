// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints how long a matching sheet and flash cards for a 100-pair list take
// to write as PDF, and how spreadsheet import grows with the number of rows
// (the time per 1000 rows should stay flat).
#include "bench/benchlist.h"
#include "lists/pairtable.h"
#include "lists/worksheet.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// A table as a spreadsheet writes it: quoted cells now and then.
QByteArray makeCsv(int rows)
{
    QString text;
    text.reserve(rows * 40);
    using BenchList::arabic, BenchList::english;
    for (int i = 0; i < rows; ++i) {
        const int a = i % BenchList::words, b = (i / BenchList::words) % BenchList::words;
        if (i % 7 == 0)
            text += u'"' + QLatin1String(english[a]) + QStringLiteral(", ") + QLatin1String(english[b]) + u'"';
        else
            text += QLatin1String(english[a]) + u' ' + QLatin1String(english[b]);
        text += u',' + QString::fromUtf16(arabic[a]) + u' ' + QString::fromUtf16(arabic[b]) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

// Best of a few runs, wall-clock milliseconds.
double best(int runs, const std::function<void()> &run)
{
    double ms = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms = std::min(ms, timer.nsecsElapsed() / 1e6);
    }
    return ms;
}

}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;
    const PairList list = BenchList::make(100);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));

    // The first run also loads the fonts; it is what a teacher waits for once.
    QElapsedTimer first;
    first.start();
    Worksheet::writePdf(list, Worksheet::Kind::MatchingSheet, false, 1, pdf);
    std::printf("worksheet, 100 pairs, first run      %8.1f ms\n", first.nsecsElapsed() / 1e6);
    std::printf("worksheet, 100 pairs (sheet + key)   %8.1f ms  (%lld bytes)\n",
                best(5, [&] { Worksheet::writePdf(list, Worksheet::Kind::MatchingSheet, false, 1, pdf); }),
                QFileInfo(pdf).size());
    std::printf("flash cards, 100 pairs               %8.1f ms\n",
                best(5, [&] { Worksheet::writePdf(list, Worksheet::Kind::FlashCards, true, 1, pdf); }));

    std::printf("\ncsv import        rows        ms    ms per 1000 rows\n");
    for (int rows : {12500, 25000, 50000, 100000, 200000}) {
        const QByteArray bytes = makeCsv(rows);
        int read = 0;
        const double ms = best(3, [&] { read = int(PairTable::decode(bytes, QStringLiteral("x")).list.pairs.size()); });
        std::printf("              %8d  %8.1f    %6.2f%s\n", rows, ms, ms / rows * 1000,
                    read == rows ? "" : "   (rows lost!)");
    }
    return 0;
}
