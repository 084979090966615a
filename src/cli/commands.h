// The subcommands of kelmora-cli; each takes the arguments after its own name.
#pragma once

// Exit codes shared by every subcommand.
constexpr int EXIT_CLI_OK = 0;
constexpr int EXIT_CLI_FAILURE = 3; // unreadable file or misuse

// kelmora-cli info FILE: the size, colours, clues and cells of a puzzle file as text.
int RunInfoCommand(int argc, char **argv);
