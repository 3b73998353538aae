// "Cost Application..." of the junction windows: the cost application window edits the
// junction in the scratch slot, which carries the window's working copy there and back.
#include <cstdint>

#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "optimization/windows/CostApplyMgrForm.h"
#include "windows/junctions/JctWindow.h"

void JctWindow::OpenCostApplication(ui::ListBox& costsInfo) {
  if (!FormJctObj) return;
  if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
  if (CurrentJctIndex > 0 || !GLOBAL::JctList[0]) {
    // A model junction: a fresh junction of its type in the scratch slot.
    std::int16_t type = FormJctObj->JctType, status = 0;
    COMPDATA::CreateJctFromDataString("", 0, type, 0, status);
  }
  if (!GLOBAL::JctList[0]) return;
  constexpr std::int16_t kCostSettings = 9;
  GLOBAL::JctList[0]->CopyMeFrom(*FormJctObj, kCostSettings);
  CostApplyMgrForm::ShowCostApplication(backend(), this, CostApplyMgrForm::kJunctions, 0);
  FormJctObj->CopyMeFrom(*GLOBAL::JctList[0], kCostSettings);
  Junction::BuildCostSettingsText(costsInfo, *FormJctObj);
}
