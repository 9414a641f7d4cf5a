#pragma once

#include <optional>

// Work done from a terminal without opening a window, for a teacher with a
// folder of lists:
//     zelm --convert IN OUT            between .zelm, .csv and .tsv, by extension
//     zelm --worksheet IN OUT.pdf      the matching sheet and its answer key
// An exit code when the arguments asked for such work, nothing otherwise.
namespace CommandLine {
std::optional<int> run(int argc, char *argv[]);
}
