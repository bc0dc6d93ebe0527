// Built against ecu_image, ecu_link or network alone, this must fail: those libraries
// reach only the platform's core, where no widget header is found (see
// <lib>_inclui_Widget in tests/CMakeLists.txt).
#include <QWidget>

#include "Seams.h"

QWidget *zxNenhumWidget() { return nullptr; }
