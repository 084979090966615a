// The word under the title of an answer page or answer sheet, in the window's language.
#pragma once

#include <QString>

QString AnswerLabel();
