// Output Control window: the Jct Deltas tab, which edits a working copy of the junction deltas.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLists.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Layout.h"

namespace {

// Adds, removes and reorders junction deltas in deltas_, leaving the model's list alone apart from
// its slot 0, which serves as scratch space for building a line's text. Slot 0 of deltas_ is
// unused, so row r of LST_Deltas always belongs to deltas_[r + 1], and each handler must change
// list and vector alike. The reorder bar's range follows the number of lines, and deltaReorderOn_
// is lowered while code sets the bar, so that only the user's own movement reorders anything.
struct DeltaParameter {
  const char* name;
  std::int16_t id;
};
// The id becomes the combo's item data and then the delta's ParamId. OnDeltaParameterChosen tests
// for ids 1 and 3 to offer pressure difference units, so another pressure added here needs that
// test extended.
constexpr DeltaParameter kDeltaParameters[] = {
    {"Static Pressure", 1}, {"Stag. Pressure", 3},     {"HGL", 7},        {"EGL", 9},
    {"Static Temperature", 12}, {"Stag. Temperature", 14}, {"Elevation", 36},
};

// The number of the junction chosen in a list; 0 when none is chosen.
std::int16_t DeltaChosenNumber(const ui::ListBox& list) {
  const int at = list.listIndex();
  if (at < 0) return 0;
  // The item data is an index into GLOBAL::JctList, counted from 1, not the junction number the
  // user sees; the number is read from the junction itself. An index out of range or an empty slot
  // gives 0, the same as no choice.
  const std::int32_t index = list.itemData(at);
  if (index < 1 || index > GLOBAL::NumJcts || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return 0;
  const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
  return j ? j->Number() : 0;
}

// The line of a delta, as the general output names it.
std::string DeltaLineText(const JctDeltaData& delta) {
  // GetJunctionDeltaText takes a position in COMPDATA::JctDeltas, so the delta is placed in slot
  // 0, which holds no real delta. The vector must have that slot before it is written.
  if (COMPDATA::JctDeltas.empty()) COMPDATA::JctDeltas.resize(1);
  COMPDATA::JctDeltas[0] = delta;
  return OUTPUT::GetJunctionDeltaText(0);
}

}  // namespace

void OutputPreferenceForm::WireDeltaTab() {
  for (const DeltaParameter& p : kDeltaParameters) {
    const int at = CMB_Parameters.addItem(p.name);
    CMB_Parameters.setItemData(at, p.id);
  }
  CMB_Parameters.Click = [this] { OnDeltaParameterChosen(); };
  OPT_UpstreamValue[0].setValue(true);
  OPT_DownstreamValue[0].setValue(true);
  BTN_AddDelta.Click = [this] { OnAddDelta(); };
  BTN_RemoveDelta.Click = [this] { OnRemoveDelta(); };
  BTN_ClearAllDeltas.Click = [this] { OnClearAllDeltas(); };
  LST_Deltas.Click = [this] {
    deltaReorderOn_ = false;
    // The bar follows the chosen row, so the next step of the bar starts from there; no selection
    // (-1) becomes 0.
    VSC_DeltaList.setValue(std::max(0, LST_Deltas.listIndex()));
    deltaReorderOn_ = true;
  };
  VSC_DeltaList.Change = [this] { OnDeltaBarChange(); };
  VSC_DeltaList.min = 0;
  VSC_DeltaList.max = 0;
  FRA_UpstreamJct.setLayout(ui::lay::Column(
      {ui::Layout(LST_JctListUp).minWidth(2400).grow(), ui::lay::Row({OPT_UpstreamValue[0], OPT_UpstreamValue[1]})}));
  FRA_DownstreamJct.setLayout(ui::lay::Column({ui::Layout(LST_JctListDown).minWidth(2400).grow(),
                                               ui::lay::Row({OPT_DownstreamValue[0], OPT_DownstreamValue[1]})}));
  TAB_Output.page(4).setLayout(ui::lay::Column({
      ui::lay::Row({LBL_Parameters, ui::Layout(CMB_Parameters).minWidth(2400), LBL_Units,
                    ui::Layout(CMB_Units).minWidth(1800), ui::lay::Stretch()}),
      ui::lay::Row({
          ui::Layout(FRA_UpstreamJct).grow(),
          ui::Layout(FRA_DownstreamJct).grow(),
          ui::lay::Column({ui::lay::Stretch(), BTN_AddDelta, ui::lay::Stretch()}),
          ui::lay::Column({LBL_Deltas,
                           ui::lay::Row({ui::Layout(LST_Deltas).minWidth(3600).grow(), VSC_DeltaList}).grow(),
                           ui::lay::Row({BTN_RemoveDelta, BTN_ClearAllDeltas})})
              .grow(),
      }).grow(),
  }));
}

void OutputPreferenceForm::OnDeltaParameterChosen() {
  const int at = CMB_Parameters.listIndex();
  if (at < 0) return;
  const std::int32_t id = CMB_Parameters.itemData(at);
  if (id == 1 || id == 3) {
    Units::FillUnitsList(CMB_Units, Units::kPressureDiff);
    // The family's index is checked against the preference list first, as a shorter list would be
    // read past its end.
    const std::string preferred =
        static_cast<std::size_t>(Units::kPressureDiff) < COMPDATA::InputPrefs.PreferredUnits.size()
            ? COMPDATA::InputPrefs.PreferredUnits[static_cast<std::size_t>(Units::kPressureDiff)]
            : std::string();
    // If the preferred unit is not in the list, the first one is chosen, provided the list has
    // any.
    if (!CommonControls::SelectComboItemByText(CMB_Units, preferred) && CMB_Units.listCount() > 0)
      CMB_Units.setListIndex(0);
  } else {
    OUTPUT::FillJctParamUnitsCombo(CMB_Units, id, "None");
  }
}

void OutputPreferenceForm::ShowDeltaLines() {
  LST_Deltas.clear();
  for (int i = 1; i <= DeltaCount(); ++i) {
    const int at = LST_Deltas.addItem(DeltaLineText(deltas_[static_cast<std::size_t>(i)]));
    LST_Deltas.setItemData(at, deltas_[static_cast<std::size_t>(i)].ParamId);
  }
  deltaReorderOn_ = false;
  // The bar counts rows from 0: four deltas give a maximum of 3, while none or one gives 0.
  VSC_DeltaList.max = std::max(0, DeltaCount() - 1);
  VSC_DeltaList.setValue(0);
  deltaReorderOn_ = true;
}

void OutputPreferenceForm::OnAddDelta() {
  const std::int16_t up = DeltaChosenNumber(LST_JctListUp), down = DeltaChosenNumber(LST_JctListDown);
  // Equal numbers are refused even when one side is the inlet and the other the outlet, so a delta
  // always spans two junctions. The click is then ignored without a message.
  if (up == 0 || down == 0 || up == down || CMB_Parameters.listIndex() < 0) return;
  JctDeltaData delta;
  delta.ParamId = static_cast<std::int16_t>(CMB_Parameters.itemData(CMB_Parameters.listIndex()));
  delta.Units = CMB_Units.text();
  // The sign carries the side: junction 12 is stored as 12 for its inlet value and as -12 for its
  // outlet value.
  delta.Jct1 = OPT_UpstreamValue[0].value() ? up : static_cast<std::int16_t>(-up);
  delta.Jct2 = OPT_DownstreamValue[0].value() ? down : static_cast<std::int16_t>(-down);
  deltas_.push_back(delta);
  const int at = LST_Deltas.addItem(DeltaLineText(delta));
  LST_Deltas.setItemData(at, delta.ParamId);
  deltaReorderOn_ = false;
  VSC_DeltaList.max = std::max(0, DeltaCount() - 1);
  deltaReorderOn_ = true;
}

void OutputPreferenceForm::OnRemoveDelta() {
  const int at = LST_Deltas.listIndex();
  if (at < 0 || at >= DeltaCount()) {
    COMMON::ShowMessageBox("No deltas are selected for removing.", COMMON::kMsgInformation);
    return;
  }
  // One is added to skip slot 0: removing row 2 erases deltas_[3].
  deltas_.erase(deltas_.begin() + at + 1);
  LST_Deltas.removeItem(at);
  deltaReorderOn_ = false;
  VSC_DeltaList.max = std::max(0, LST_Deltas.listCount() - 1);
  deltaReorderOn_ = true;
}

void OutputPreferenceForm::OnClearAllDeltas() {
  // Slot 0 must remain, because DeltaCount() is the size less one and would be -1 for an empty
  // vector.
  deltas_.assign(1, JctDeltaData{});
  LST_Deltas.clear();
  deltaReorderOn_ = false;
  VSC_DeltaList.max = 0;
  deltaReorderOn_ = true;
}

void OutputPreferenceForm::OnDeltaBarChange() {
  const int from = LST_Deltas.listIndex();
  // Ignores bar changes made by code, and movement while no line is chosen.
  if (!deltaReorderOn_ || from < 0 || from >= DeltaCount()) return;
  const int to = std::clamp(VSC_DeltaList.value(), 0, DeltaCount() - 1);
  if (to == from) return;
  const JctDeltaData moved = deltas_[static_cast<std::size_t>(from + 1)];
  deltas_.erase(deltas_.begin() + from + 1);
  // The target needs no correction for the erased element, in either direction. With A B C D and A
  // moved from row 0 to row 2, erasing leaves B C D and inserting at index 3 gives B C A D.
  deltas_.insert(deltas_.begin() + to + 1, moved);
  // Text and item data are read before the row goes, then the list repeats the same move as the
  // vector.
  const std::string text = LST_Deltas.list(from);
  const std::int32_t data = LST_Deltas.itemData(from);
  LST_Deltas.removeItem(from);
  LST_Deltas.addItem(text, to);
  LST_Deltas.setItemData(to, data);
  deltaReorderOn_ = false;
  // The moved line is selected again, so that further steps of the bar carry the same delta along.
  LST_Deltas.setListIndex(to);
  deltaReorderOn_ = true;
}
