#pragma once
// The channel colour record lives with the main window, whose preferences edit it.
#include "uCoresCanais.h"
