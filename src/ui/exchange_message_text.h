// The exchange and imaging layers' messages in the interface language: each message id has a
// Japanese source text, translated like every other text of the window.
#pragma once

#include <QString>

#include "exchange/exchange_error.h"

QString MessageText(const ExchangeMessage &message);
// The message with the format and, for text, the line and column it names.
QString ExchangeErrorText(const ExchangeError &error);
