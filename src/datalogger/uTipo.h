#pragma once
// The channel colours as the charts use them (the record TCorCanal is the main
// window's, uCoresCanais.h): the built-in colours of a fresh record, and the reader
// of Config.ini's "Zembrax-log-" section for the charts.

#include "ColorText.h"
#include "uCoresCanais.h"

// The built-in colours (a colour without one is black).
TCorCanal CoresCanaisPadrao();

// The chart colours: the built-in ones when the "Zembrax-log-" section is missing;
// otherwise the 22 keys (rpm also for the sync-loss channel, dwell also for burnout),
// each with its default text when missing. A key holding no colour name or number
// raises EConvertError.
TCorCanal CarregarCoresCanaisLogger();
