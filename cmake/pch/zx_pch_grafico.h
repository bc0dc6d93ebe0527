// Precompiled for the libraries whose pages draw charts: the widget set and the chart's
// header, which most of their files reach.
#pragma once
#include "zx_pch_widgets.h"

#include <qcustomplot.h>
