// The subcommands of kelmora-cli and the exit codes they share.
#pragma once

constexpr int EXIT_CLI_OK = 0;
constexpr int EXIT_CLI_USAGE = 2; // unknown option or missing argument
constexpr int EXIT_CLI_FAILURE = 3; // a file that cannot be read or written
constexpr int EXIT_CHECK_TIMEOUT = 4; // check: the time limit ran out

struct Puzzle;

// Prints "usage: kelmora-cli SYNOPSIS" and a hint to --help to stderr; returns EXIT_CLI_USAGE.
int UsageError(const char *synopsis);

// Loads the puzzle file a command was given (a file of zero bytes is the empty puzzle). On
// failure prints the reason to stderr and returns false.
bool LoadCommandPuzzle(const char *path, Puzzle &out);
// Saves a command's result; on failure prints the reason to stderr and returns false.
bool SaveCommandPuzzle(const char *path, const Puzzle &puzzle);

// Each subcommand gets the arguments after its own name: argv[0] is the first of them and
// argc counts them. It returns the process exit code.

// info FILE: the size, colours, clues and cells of a puzzle file as text.
int RunInfoCommand(int argc, char **argv);

// solve [--until-phase P] [--trace] [--output OUT.kmr] FILE: runs the analysis chain as the
// window does and prints the last result, the phase, the message and the grid.
int RunSolveCommand(int argc, char **argv);

// convert [options] IN OUT: the puzzle in IN written to OUT, each in the format its extension
// names unless --from or --to names another.
int RunConvertCommand(int argc, char **argv);

// derive FILE OUT.kmr: the clues of the finished picture in FILE, written with the picture to
// OUT.kmr; refuses (exit 1) while a cell is undecided.
int RunDeriveCommand(int argc, char **argv);

// check [--timeout SECONDS] [--json] [--engine E] [--jobs N] FILE...: whether the puzzle has one
// solution, several or none, and what it takes to tell; exit 0 when the check finished, 2 on
// misuse, 4 on a time-out. Several files (or --jobs) are checked on threads, one JSON line each.
int RunCheckCommand(int argc, char **argv);

// suggest FILE [--goal G] [--max-changes N] [--timeout SECONDS] [--json] [--output OUT.kmr]:
// cell changes that make the file's picture unique, or solvable by probing or by line solving;
// exit 0 when the goal is reached, 1 when not, 2 on misuse, 3 for a file that cannot be read or
// has undecided cells, 4 on a time-out.
int RunSuggestCommand(int argc, char **argv);
