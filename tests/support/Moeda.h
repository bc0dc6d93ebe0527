// A value as the suites write it ("1.5").
#pragma once

#include "Currency.h"

#include <QString>

inline Currency C(const char *texto) { return Currency::fromString(QString::fromLatin1(texto)); }
