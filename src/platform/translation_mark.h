// Marks a user-visible text of the standard-library layers for the window's translation tools.
// The text stays the plain UTF-8 literal: the command-line tool prints it as it is, and the
// window looks it up under `context` in the translation of the chosen language.
#pragma once

#define KELMORA_TRANSLATE_NOOP(context, text) text
