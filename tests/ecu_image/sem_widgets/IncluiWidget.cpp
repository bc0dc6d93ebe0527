// Built against ecu_image alone, this must fail: the library reaches only the platform's
// core, where no widget header is found (see ecu_image_sem_widgets in tests/CMakeLists.txt).
#include <QWidget>

#include "Seams.h"

QWidget *zxNenhumWidget() { return nullptr; }
