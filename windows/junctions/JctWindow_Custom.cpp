// The database list of a junction window: the junction's component shown when the window opens,
// a component chosen in the list applied to the window's junction, and the link dropped when the
// junction's data no longer are the component's.
#include <cstddef>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/TextCompare.h"
#include "windows/junctions/JctWindow.h"

namespace {

const char* const kComponentMissing = "Could not find specified custom junction type in user database.";

}  // namespace

void JctWindow::OnCustomListClick() {
  const std::string text = CMB_CustomList.text();
  if (Loading || CMB_CustomList.listIndex() < 0 || text.empty() || ui::EqualNoCase(text, "(None)")) return;
  Loading = true;
  const std::int16_t index = CUSTOM::FindCustomComponentIndex(text);
  if (index > 0) {
    ApplyCustomData(index);
    return;
  }
  COMMON::ShowMessageBox(kComponentMissing, COMMON::kMsgInformation);
  Loading = false;
}

bool JctWindow::ApplyCustomData(std::int16_t index) {
  CCustomJct* component = index >= 1 && static_cast<std::size_t>(index) < COMPDATA::CustomJcts.size()
                              ? COMPDATA::CustomJcts[static_cast<std::size_t>(index)].get()
                              : nullptr;
  if (!component || component->JctType != jctType_) {
    Loading = false;
    return false;
  }
  Loading = true;
  std::int16_t error = 0;
  component->SetUpCustomData(error);
  if (error != 0 || !component->InternalJctObj()) {
    component->UnloadCustomData();
    COMMON::ShowMessageBox(kComponentMissing, COMMON::kMsgInformation);
    Loading = false;
    return false;
  }
  BeforeComponentTaken();
  FormJctObj->TransferNonCustomInfo(*component);
  FormJctObj->SetInternalToCustomJct(*component);
  FormJctObj->CustomName = component->CustomName;
  if (CJctType* type = FormJctObj->SpecificJunctionType(); type && CurrentJctIndex > 0)
    type->ParentJctIndex = static_cast<std::int16_t>(-CurrentJctIndex);
  // The cost choice and the transient data are the window's, not the component's.
  XferTypeDataFromForm();
  TakeComponentRawData(*component);
  const std::string name = component->CustomName;
  component->UnloadCustomData();
  // The elevations are the junction's, not the component's: what the window shows of them stays
  // (also the default elevation it offered and the user has not yet confirmed).
  const std::string elevation = TXT_Elevation.text(), elevationOut = TXT_ElevationOut.text();
  const std::string elevationUnits = CMB_ElevationUnits.text();
  const int sameAsInlet = CHK_ElevationSame.value();
  ShowDataOnForm();
  CHK_ElevationSame.setValue(sameAsInlet);
  if (!elevationUnits.empty()) CommonControls::SelectComboItemByText(CMB_ElevationUnits, elevationUnits);
  TXT_Elevation.setText(elevation);
  TXT_ElevationOut.setText(elevationOut);
  CommonControls::SelectComboItemByText(CMB_CustomList, name);
  AfterComponentShown();
  Loading = false;
  if (highlightOn_) RefreshHighlight();
  return true;
}

void JctWindow::ShowCustomJctEdit(ui::Form* parent, std::int16_t index) {
  ApplyCustomData(index);
  show(ui::Modal, parent);
}

void JctWindow::ApplyOptimizationList(bool optimize, const ui::ListBox& lists, const std::vector<std::vector<std::string>>& members,
                                      const std::string& warning) {
  const int page = TAB_Specs.tab();
  const int chosen = lists.listIndex();
  if (!optimize || chosen < 0) {
    Junction::FillCustomComponentCombo(CMB_CustomList, jctType_);
    if (FormJctObj && CommonStrings::IsTextSpecified(FormJctObj->CustomName)) {
      const bool wasLoading = Loading;
      Loading = true;
      CommonControls::SelectComboItemByText(CMB_CustomList, FormJctObj->CustomName);
      Loading = wasLoading;
    }
    return;
  }
  keepSpecTab_ = true;
  const std::string shown = CMB_CustomList.text();
  CMB_CustomList.clear();
  const std::int32_t listIndex = lists.itemData(chosen);
  if (listIndex >= 1 && static_cast<std::size_t>(listIndex) < members.size()) {
    for (const std::string& name : members[static_cast<std::size_t>(listIndex)]) {
      const int at = CMB_CustomList.addItem(name);
      CMB_CustomList.setItemData(at, CUSTOM::FindCustomComponentIndex(name));
    }
  }
  if (CMB_CustomList.listCount() > 0) {
    const int at = CommonStrings::IsTextSpecified(shown) ? CMB_CustomList.findItem(shown) : 0;
    if (at < 0) COMMON::ShowMessageBox(warning + "\r\n  " + shown, COMMON::kMsgExclamation);
    // The junction's own component shown again in the refilled list is not applied again.
    const int pick = at < 0 ? 0 : at;
    const bool own = FormJctObj && ui::EqualNoCase(CMB_CustomList.list(pick), FormJctObj->CustomName);
    const bool wasLoading = Loading;
    if (own) Loading = true;
    CMB_CustomList.setListIndex(pick);
    Loading = wasLoading;
  }
  TAB_Specs.setTab(page);
  keepSpecTab_ = false;
}

bool JctWindow::LoadCustomComponentIntoWindow() {
  CJctCommon& j = *FormJctObj;
  if (!CommonStrings::IsTextSpecified(j.CustomName)) return false;
  std::string customName = j.CustomName;
  const std::int16_t found = CUSTOM::CheckCustomComponentName(customName);
  j.CustomName = customName;
  if (found <= 0 || !CommonControls::SelectComboItemByText(CMB_CustomList, j.CustomName)) {
    j.CustomName = "None";
    CMB_CustomList.setListIndex(-1);
    return false;
  }
  return true;
}

void JctWindow::ShowCustomLink() {
  customRecordAtShow_.clear();
  if (!LoadCustomComponentIntoWindow()) return;
  if (const CJctType* type = FormJctObj->SpecificJunctionType()) customRecordAtShow_ = type->BuildJctTypeData(true);
}

void JctWindow::CheckCustomLink() {
  CJctCommon& j = *FormJctObj;
  const CJctType* type = j.SpecificJunctionType();
  if (!checksCustomLink_ || !type || !CommonStrings::IsTextSpecified(j.CustomName) || customRecordAtShow_.empty()) return;
  const std::string now = type->BuildJctTypeData(true);
  if (now == customRecordAtShow_) return;
  // Outside the component editor, data a component does not carry may differ.
  if (formUsage_ == 2 || type->RemoveNonCustomData(now) != type->RemoveNonCustomData(customRecordAtShow_)) j.CustomName = "None";
}
