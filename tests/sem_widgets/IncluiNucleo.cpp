// The control of IncluiWidget.cpp: the same library builds with the platform's core.
#include "ClientDataSet.h"
#include "SeamsTempo.h"
#include "SysUtils.h"

#include <QString>

QString zxSoNucleo() { return FloatToStr(1.5); }
