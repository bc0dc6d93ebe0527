#pragma once
// The in-house input controls: typed edits with caption labels and the rest of the family.

#include "EuComboEdit.h"
#include "EuMemo.h"
#include "EuPassEdit.h"
#include "EuStdCtrlsBase.h"
#include "EuStdCtrlsEdit.h"
