// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include "lists/pairlistfile.h"
#include "lists/pairtable.h"
#include "lists/worksheet.h"
#include "zoom.h"

#include <QGuiApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>

namespace {

// Writes one line to standard error. Every error and warning of the command-line work goes there,
// while help and version text go to stdout.
void say(const QString &text)
{
    std::fputs(qPrintable(text + u'\n'), stderr);
}

// Printed to stdout with exit code 0 for --help, and to stderr by usage() whenever the arguments
// cannot be used.
const char usageText[] = "usage: zelm [--zoom PERCENT | --fit] [--records LOCATION] [LIST.zelm]\n"
                        "       zelm --convert IN OUT          (.zelm, .csv, .tsv)\n"
                        "       zelm --worksheet IN OUT.pdf [--english]\n"
                        "       zelm --help | --version\n"
                        "\n"
                        "  --zoom PERCENT   draw every window at PERCENT of its size (50 to 400)\n"
                        "  --fit            draw the main window as large as the screen allows\n"
                        "  --records        keep the pupils' records in LOCATION: a file, or\n"
                        "                   postgresql://user@host/database for a school's server\n"
                        "  LIST.zelm        open that list at start-up\n"
                        "  --convert        convert a list between .zelm, .csv and .tsv\n"
                        "  --worksheet      write the matching sheet and its answer key as PDF\n"
                        "  --help           show this text\n"
                        "  --version        show the program's version\n";

int usage()
{
    std::fputs(usageText, stderr);
    // Exit code 2 marks arguments that could not be used. convert() and worksheet() return 1 when
    // reading or writing a file fails.
    return 2;
}

QStringList arguments(int argc, char *argv[])
{
    QStringList args;
    // Starts at 1 to skip argv[0], the program's own name, so index 0 of the result is the first
    // real argument.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// The zoom options, last one counting; false when one of them is wrong.
bool parseZoom(const QStringList &args, std::optional<int> &zoom)
{
    // Every argument is scanned, not only the leading ones, so a zoom option counts wherever it
    // stands and a later one overrides an earlier one: "--zoom 150% --fit" ends with
    // Zoom::fitToScreen.
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString value;
        if (arg == QLatin1String("--fit")) {
            zoom = Zoom::fitToScreen;
            continue;
        }
        if (arg == QLatin1String("--zoom")) {
            // A --zoom with nothing after it fails the parse rather than being ignored.
            if (++i == args.size())
                return false;
            value = args.at(i);
        } else if (arg.startsWith(QLatin1String("--zoom="))) {
            // Seven is the length of "--zoom=", so "--zoom=75" yields "75".
            value = arg.mid(7);
        } else {
            continue;
        }
        // A trailing percent sign is allowed: "150%" becomes "150" before toInt.
        if (value.endsWith(u'%'))
            value.chop(1);
        bool ok = false;
        const int percent = value.toInt(&ok);
        // Zoom::fitToScreen is refused as a number, so it can only be reached through --fit. Text
        // that is no integer, or a value Zoom::acceptable rejects, fails the whole parse.
        if (!ok || percent == Zoom::fitToScreen || !Zoom::acceptable(percent))
            return false;
        zoom = percent;
    }
    return true;
}

bool isZelm(const QString &path)
{
    return path.endsWith(QLatin1String(".zelm"), Qt::CaseInsensitive);
}

// Picks the reader by extension: .zelm through PairListFile, .csv or .tsv through PairTable, and
// any other name fails with a message. On failure list is not assigned.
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
    // Unreadable rows and extra columns only warn; the read still succeeds with the pairs that
    // could be taken.
    if (result.badRows > 0)
        say(path + QStringLiteral(": %1 lines could not be read").arg(result.badRows));
    if (result.moreColumns)
        say(path + QStringLiteral(": only the first two columns were used"));
    list = result.list;
    return true;
}

int convert(const QString &in, const QString &out)
{
    // The output name is checked before the input is read, so a wrong extension costs no reading
    // and returns 2 like other argument errors.
    if (!isZelm(out) && !PairTable::isTablePath(out)) {
        say(out + QStringLiteral(": not a .zelm, .csv or .tsv file"));
        return 2;
    }
    PairList list;
    if (!readList(in, list))
        return 1;
    QString error;
    // The writer follows the output's extension alone, so a .csv list can be written as .zelm and
    // the other way round.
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
    // Painting needs an application object. One is created only when none exists yet, and it lives
    // in the optional until this function returns. The platform variable set above must already be
    // in place when it is built, and a value the user set is kept.
    std::optional<QGuiApplication> app;
    if (!QCoreApplication::instance())
        app.emplace(argc, argv);
    PairList list;
    if (!readList(in, list))
        return 1;
    QString error;
    // A new random 64-bit number from the global generator is passed on each run.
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
    // With no arguments at all the window opens at once.
    if (argc < 2)
        return std::nullopt;
    const QStringList all = arguments(argc, argv);
    // --help, -h and --version count anywhere among the arguments and come before any other check,
    // so they answer even when other arguments are wrong.
    if (all.contains(QLatin1String("--help")) || all.contains(QLatin1String("-h"))) {
        std::fputs(usageText, stdout);
        return 0;
    }
    if (all.contains(QLatin1String("--version"))) {
        std::fputs("zelm " ZELM_VERSION "\n", stdout);
        return 0;
    }
    std::optional<int> zoom;
    // The zoom is checked even for --convert and --worksheet, so a wrong zoom stops the program
    // before any file or window work.
    if (!parseZoom(all, zoom)) {
        say(QStringLiteral("zelm: --zoom takes a percentage from 50 to 400"));
        return usage();
    }
    const QString command = QString::fromLocal8Bit(argv[1]);
    // The work command must be the first argument: "zelm LIST.zelm --convert a b" is no command
    // and opens the window.
    if (command != QLatin1String("--convert") && command != QLatin1String("--worksheet"))
        return std::nullopt;
    QStringList args;
    for (int i = 2; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    // --english may stand anywhere after the command, and every copy is removed; what remains must
    // be exactly IN and OUT. "--worksheet in.zelm --english out.pdf" leaves [in.zelm, out.pdf].
    const bool english = args.removeAll(QStringLiteral("--english")) > 0;
    if (args.size() != 2)
        return usage();
    if (command == QLatin1String("--convert"))
        return english ? usage() : convert(args.at(0), args.at(1));
    return worksheet(argc, argv, args.at(0), args.at(1), english);
}

WindowOptions windowOptions(int argc, char *argv[])
{
    WindowOptions options;
    const QStringList args = arguments(argc, argv);
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        // A --records with no value after it is passed over; when the option is given twice, the
        // last one wins.
        if (arg == QLatin1String("--records") && i + 1 < args.size()) {
            options.records = args.at(++i);
        } else if (arg.startsWith(QLatin1String("--records="))) {
            options.records = arg.mid(10);
        } else if (arg == QLatin1String("--zoom")) {
            // Skips the zoom's value so that "--zoom 150" does not take "150" as the list. --fit
            // takes no value.
            ++i; // its value
        } else if (!arg.startsWith(u'-') && options.list.isEmpty()) {
            // Only the first argument not starting with '-' becomes the list; later ones are
            // ignored.
            options.list = arg;
        } else if (arg.startsWith(u'-') && i + 1 < args.size() && !args.at(i + 1).startsWith(u'-')
                   && QStringList{"-platform", "-style", "-display", "-qwindowgeometry", "-qwindowtitle"}.contains(arg)) {
            // These Qt options swallow the next argument as their value only when it does not
            // start with '-', so "-style fusion LIST.zelm" still opens LIST.zelm.
            ++i; // Qt's own options and their values
        }
    }
    return options;
}

std::optional<int> zoom(int argc, char *argv[])
{
    std::optional<int> zoom;
    // A wrong zoom gives nullopt here, as if none had been given; run() is the place that reports
    // it.
    if (!parseZoom(arguments(argc, argv), zoom))
        return std::nullopt;
    return zoom;
}

}
