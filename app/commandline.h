// SPDX-FileCopyrightText: 2026 The Zelm developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// Work done from a terminal without opening a window, for a teacher with a
// folder of lists:
//     zelm --convert IN OUT            between .zelm, .csv and .tsv, by extension
//     zelm --worksheet IN OUT.pdf      the matching sheet and its answer key
//     zelm --help | --version
// An exit code when the arguments asked for such work or were wrong,
// nothing when the program is to open its window.
//
// Options for the window, read by zoom():
//     zelm --zoom PERCENT          draw everything at PERCENT (50 to 400)
//     zelm --fit                   as large as the screen allows
//     zelm --records LOCATION      the pupils' records: a file or postgresql://...
//     zelm LIST.zelm               open that list at start-up
#include <QString>

namespace CommandLine {
std::optional<int> run(int argc, char *argv[]);
// The zoom asked for on the command line (percent or Zoom::fitToScreen),
// nothing when none was; run() has already refused a wrong one.
std::optional<int> zoom(int argc, char *argv[]);
// The list to open at start-up and the records' location, empty when none
// was given.
struct WindowOptions
{
    QString list;
    QString records;
};
WindowOptions windowOptions(int argc, char *argv[]);
}
