#include "commandline.h"

#include "lists/pairlistfile.h"
#include "lists/pairtable.h"
#include "lists/worksheet.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

namespace {

void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stderr);
}

int usage()
{
    say(QStringLiteral("usage: zelm --convert IN OUT          (.zelm, .csv, .tsv)\n"
                       "       zelm --worksheet IN OUT.pdf [--english]"));
    return 2;
}

bool isZelm(const QString &path)
{
    return path.endsWith(QLatin1String(".zelm"), Qt::CaseInsensitive);
}

bool readList(const QString &path, PairList &list)
{
    QString error;
    if (isZelm(path)) {
        if (!PairListFile::read(path, false, list, &error)) {
            say(path + QStringLiteral(": ") + error);
            return false;
        }
        return true;
    }
    if (!PairTable::isTablePath(path)) {
        say(path + QStringLiteral(": not a .zelm, .csv or .tsv file"));
        return false;
    }
    PairTable::ReadResult result;
    if (!PairTable::read(path, result, &error)) {
        say(path + QStringLiteral(": ") + error);
        return false;
    }
    if (result.badRows > 0)
        say(path + QStringLiteral(": %1 lines could not be read").arg(result.badRows));
    if (result.moreColumns)
        say(path + QStringLiteral(": only the first two columns were used"));
    list = result.list;
    return true;
}

int convert(const QString &in, const QString &out)
{
    if (!isZelm(out) && !PairTable::isTablePath(out)) {
        say(out + QStringLiteral(": not a .zelm, .csv or .tsv file"));
        return 2;
    }
    PairList list;
    if (!readList(in, list))
        return 1;
    QString error;
    const bool written = isZelm(out) ? PairListFile::write(list, out, &error) : PairTable::write(list, out, &error);
    if (!written) {
        say(out + QStringLiteral(": ") + error);
        return 1;
    }
    return 0;
}

int worksheet(int argc, char *argv[], const QString &in, const QString &out, bool english)
{
    // Painting needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    PairList list;
    if (!readList(in, list))
        return 1;
    QString error;
    if (!Worksheet::writePdf(list, Worksheet::Kind::MatchingSheet, english, QRandomGenerator::global()->generate64(),
                             out, &error)) {
        say(error);
        return 1;
    }
    return 0;
}

}

namespace CommandLine {

std::optional<int> run(int argc, char *argv[])
{
    if (argc < 2)
        return std::nullopt;
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command != QLatin1String("--convert") && command != QLatin1String("--worksheet"))
        return std::nullopt;
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool english = args.removeAll(QStringLiteral("--english")) > 0;
    if (args.size() != 2)
        return usage();
    if (command == QLatin1String("--convert"))
        return english ? usage() : convert(args.at(0), args.at(1));
    return worksheet(argc, argv, args.at(0), args.at(1), english);
}

}
