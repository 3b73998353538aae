#pragma once
// Routes the program's message routine (COMMON::ShowMessage / ShowMessageBox) to the window
// layer's message box. The program's start-up calls RouteCommonMessageBoxes() once after creating
// its backend; under the headless harness the scripted answers then reply to COMMON's boxes.
#include "common/COMMON.h"
#include "platform/ui/Services.h"

namespace ui {

inline void RouteCommonMessageBoxes() { COMMON::SetMessageBoxHandler(&CommonMessageBoxHandler); }

}  // namespace ui
