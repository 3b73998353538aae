/*
 * Puts suggested pumps into the model's pump junctions, into a component database, or both,
 * depending on two check boxes. Loading the form fills its lists from the suggestion form it
 * refers to, and each list entry carries a row number or junction index as item data. Apply and OK
 * both lead to RunApply, which turns that data back into pumps and junctions. It checks the model
 * choices first, then writes the database, and changes the junctions last. The suggestion form
 * must outlive this one, because only a reference to it is held.
 */
#include "model/curves/ApplySuggestedPumpDataForm.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/GLOBAL.h"
#include "model/COMMON_Model.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/PumpSuggestForm.h"
#include "model/curves/PumpSuggestion.h"
#include "model/database/CUSTOM.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctType.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

const char* const kApplyQuestion =
    "The selected junction(s) on the Workspace will be changed to the suggested pump. Do you want to continue?";
const char* const kApplyNoJunction = "No pump in the model was selected. Please select at least one pump junction.";
const char* const kApplyNoPump = "No pumps were selected. Please select at least one pump to add.";
const char* const kApplyDone = "Workspace pump changes complete.";

// The item data of the selected entries of a list, in list order.
std::vector<std::int32_t> ApplySelectedData(const ui::ListBox& list) {
  // What the numbers mean depends on the list: suggestion rows for the suggested pumps, indexes in
  // GLOBAL::JctList for the pumps in the model.
  std::vector<std::int32_t> data;
  for (int i = 0; i < list.listCount(); ++i)
    if (list.selected(i)) data.push_back(list.itemData(i));
  return data;
}

}  // namespace

// The enabled state of BTN_Apply doubles as the mark for work still to be done. Loading and
// applying clear it, while a click in a list or switching on a check box sets it. OK relies on
// this to decide whether to apply.
ApplySuggestedPumpDataForm::ApplySuggestedPumpDataForm(ui::Backend& backend, PumpSuggestForm& suggestions)
    : Form(backend, "ApplySuggestedPumpDataForm", "Apply Pump Data"), suggestions_(suggestions) {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Row;
  LST_SuggestedPumps.multiSelect = ui::MultiSelect::Extended;
  LST_PumpsInModel.multiSelect = ui::MultiSelect::Extended;
  LST_SuggestedPumpsForDatabase.multiSelect = ui::MultiSelect::Extended;
  Label4.wordWrap = true;
  FRM_Model.setLayout(Column({Row({Column({LBL_SuggestedPumps, ui::Layout(LST_SuggestedPumps).minWidth(3600).grow()}).grow(),
                                   Column({LBL_PumpsInModel, ui::Layout(LST_PumpsInModel).minWidth(3600).grow(),
                                           Row({BTN_SelectAllModel, BTN_NoneModel})})
                                       .grow()}),
                              ui::Layout(Label4).minWidth(7200)}));
  FRM_Database.setLayout(Column({Row({LBL_Database, ui::Layout(CMB_Database).minWidth(4200)}),
                                 LBL_SuggestedPumpsForDatabase,
                                 ui::Layout(LST_SuggestedPumpsForDatabase).minWidth(7200).grow(),
                                 Row({BTN_SelectAllDatabase, BTN_NoneDatabase})}));
  setLayout(Column({CHK_Model, FRM_Model, CHK_Database, FRM_Database, Buttons({BTN_Apply, BTN_OK, BTN_Cancel})}));

  // Both frames start disabled and are opened by their check boxes. Apply is disabled after the
  // lists are filled, so the form opens with nothing pending.
  Load = [this] {
    FillLists();
    SetFrameEnabled(FRM_Model, false);
    SetFrameEnabled(FRM_Database, false);
    BTN_Apply.setEnabled(false);
  };
  CHK_Model.Click = [this] { OnModelCheck(); };
  CHK_Database.Click = [this] { OnDatabaseCheck(); };
  // A click enables Apply even if it leaves the list with no selection, so RunApply has to cope
  // with empty selections itself.
  for (ui::ListBox* list : {&LST_SuggestedPumps, &LST_PumpsInModel, &LST_SuggestedPumpsForDatabase})
    list->Click = [this] { BTN_Apply.setEnabled(true); };
  BTN_SelectAllModel.Click = [this] { CommonControls::SetListSelection(-1, LST_PumpsInModel, true); };
  BTN_NoneModel.Click = [this] { CommonControls::SetListSelection(0, LST_PumpsInModel, true); };
  BTN_SelectAllDatabase.Click = [this] {
    CommonControls::SetListSelection(-1, LST_SuggestedPumpsForDatabase, true);
  };
  BTN_NoneDatabase.Click = [this] { CommonControls::SetListSelection(0, LST_SuggestedPumpsForDatabase, true); };
  // Apply is disabled even when RunApply stopped at a question or an empty selection; another list
  // click or check enables it again.
  BTN_Apply.Click = [this] {
    RunApply();
    BTN_Apply.setEnabled(false);
  };
  BTN_OK.Click = [this] {
    // After Apply with no further change the button is disabled, so OK does not apply the same
    // choices twice. The form closes whatever the outcome of RunApply.
    if (BTN_Apply.enabled()) RunApply();
    unload();
  };
  BTN_Cancel.Click = [this] { unload(); };
}

void ApplySuggestedPumpDataForm::FillLists() {
  LST_SuggestedPumps.clear();
  LST_SuggestedPumpsForDatabase.clear();
  LST_PumpsInModel.clear();
  CMB_Database.clear();
  // Without valid suggestions the pumps of the model and the databases are not listed either.
  if (suggestions_.NumValidDBPumps <= 0) return;
  for (std::int32_t row = 1; row <= suggestions_.NumValidDBPumps; ++row) {
    const std::string name = suggestions_.RowPumpName(row);
    // The row is attached at the position addItem returns. Rows count from 1 while list positions
    // count from 0, so later code must use the item data and not the position.
    LST_SuggestedPumps.setItemData(LST_SuggestedPumps.addItem(name), row);
    LST_SuggestedPumpsForDatabase.setItemData(LST_SuggestedPumpsForDatabase.addItem(name), row);
  }
  for (const CUSTOM::ListEntry& entry : CUSTOM::FillDatabaseCombo(2, true))
    CMB_Database.setItemData(CMB_Database.addItem(entry.Text), entry.ItemData);
  // Preselecting the first database gives RunApply a target without any action by the user.
  if (CMB_Database.listCount() > 0) CMB_Database.setListIndex(0);
  // Every pump junction of the model, in number order.
  std::vector<std::pair<std::int16_t, std::int16_t>> pumps;  // number, index
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts && i < static_cast<std::int16_t>(GLOBAL::JctList.size()); ++i) {
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    // Type 17 is the pump junction; RunApply tests the same type before it renames a junction and
    // passes it on when adding a component.
    if (jct != nullptr && jct->JctType == 17) pumps.emplace_back(jct->Number(), i);
  }
  // Pairs compare by number and then by index, so (12, 4), (5, 9), (5, 2) become (5, 2), (5, 9),
  // (12, 4).
  std::stable_sort(pumps.begin(), pumps.end());
  for (const auto& [number, index] : pumps)
    LST_PumpsInModel.setItemData(
        LST_PumpsInModel.addItem(GLOBAL::JctList[static_cast<std::size_t>(index)]->NumberAndName(true, 3, false)), index);
  // All selections are cleared, so a pump is applied only after it has been picked in the form.
  for (ui::ListBox* list : {&LST_SuggestedPumps, &LST_PumpsInModel, &LST_SuggestedPumpsForDatabase})
    for (int i = 0; i < list->listCount(); ++i) list->setSelected(i, false);
}

// Switches the frame's children one by one and leaves the frame's own state alone.
void ApplySuggestedPumpDataForm::SetFrameEnabled(ui::Frame& frame, bool enabled) {
  for (ui::Control* c : frame.children()) c->setEnabled(enabled);
}

void ApplySuggestedPumpDataForm::OnModelCheck() {
  const bool on = CHK_Model.value() == 1;
  SetFrameEnabled(FRM_Model, on);
  // Switching off leaves Apply as it is, since choices for the database may still be waiting.
  if (!on) return;
  BTN_Apply.setEnabled(true);
  // The first suggestion is preselected. RunApply takes the first selected row in list order, so
  // this pump is the one used until its row is deselected.
  if (LST_SuggestedPumps.listCount() > 0) {
    LST_SuggestedPumps.setListIndex(0);
    LST_SuggestedPumps.setSelected(0, true);
  }
}

// No pump is preselected here, unlike in the model part, because each selected row would be added
// to the database.
void ApplySuggestedPumpDataForm::OnDatabaseCheck() {
  const bool on = CHK_Database.value() == 1;
  SetFrameEnabled(FRM_Database, on);
  if (on) BTN_Apply.setEnabled(true);
}

// Builds the comma-separated text stored for a component: version code, type version, number of
// data sets, the sets, then the type's own data. An item with type version 3 and two sets, the
// second empty, gives a comma, the version code, ",3,2,", the first set and ",None", followed by
// the type data.
std::string ApplySuggestedPumpDataForm::ItemComponentData(CCustomJct& item) {
  const CJctType* type = item.InternalJctObj();
  // An item without a type object gets version 0 and no type data at the end.
  const std::int16_t version = type != nullptr ? type->JctTypeVerNum : std::int16_t{0};
  std::string data = "," + GLOBAL::VersionCode + "," + std::to_string(version) + "," +
                     std::to_string(item.NumRawDataSets());
  for (std::int16_t i = 1; i <= item.NumRawDataSets(); ++i) {
    const CRawDataSet* set = item.RawDataSet(i);
    // An empty or absent set still takes its place as None, so the entries match the count written
    // before them.
    data += set != nullptr && set->NumDataPoints() > 0 ? "," + set->BuildDataSetData(true) : std::string(",None");
  }
  if (type != nullptr) data += type->BuildJctTypeData(true);
  return data;
}

void ApplySuggestedPumpDataForm::RunApply() {
  const bool model = CHK_Model.value() == 1;
  const bool database = CHK_Database.value() == 1;
  std::vector<std::int16_t> junctions;
  std::vector<std::int32_t> modelRows;
  // All checks of the model part come before the first write, so a return here leaves both the
  // database and the junctions unchanged.
  if (model) {
    // Any answer other than 1 ends the whole run, including the database part.
    if (COMMON::ShowMessageBox(kApplyQuestion, 1 + COMMON::kMsgQuestion) != 1) return;
    // Narrowing loses nothing, as FillLists stored these indexes from 16-bit values.
    for (std::int32_t index : ApplySelectedData(LST_PumpsInModel)) junctions.push_back(static_cast<std::int16_t>(index));
    if (junctions.empty()) {
      COMMON::ShowMessageBox(kApplyNoJunction, COMMON::kMsgExclamation);
      return;
    }
    modelRows = ApplySelectedData(LST_SuggestedPumps);
    if (modelRows.empty()) {
      COMMON::ShowMessageBox(kApplyNoPump, COMMON::kMsgExclamation);
      return;
    }
  }
  ui::HourglassGuard hourglass(backend().services());
  int added = 0;
  if (database) {
    const int chosen = CMB_Database.listIndex();
    // With no database chosen the target is 0, and every new pump below is then reported as not
    // added.
    const std::int16_t target = chosen >= 0 ? static_cast<std::int16_t>(CMB_Database.itemData(chosen)) : std::int16_t{0};
    for (int i = 0; i < LST_SuggestedPumpsForDatabase.listCount(); ++i) {
      if (!LST_SuggestedPumpsForDatabase.selected(i)) continue;
      std::string name = LST_SuggestedPumpsForDatabase.list(i);
      // A name that is already known is reported and skipped, and the loop goes on with the next
      // pump.
      if (CUSTOM::FindCustomComponentIndex(name) != 0) {
        COMMON::ShowMessageBox("The pump (" + name + ") is already in the database.", COMMON::kMsgExclamation);
        continue;
      }
      // The list entry leads to the item in two steps: its item data is the suggestion row, and
      // the suggestion form turns that row into the index of its item.
      CCustomJct* item =
          suggestions_.CustomPumpItem(suggestions_.GetTempIndexFromValidRow(LST_SuggestedPumpsForDatabase.itemData(i)));
      // Starting at 1 makes a skipped call count as a failure; only an add that sets err to 0 is
      // counted.
      std::int16_t err = 1;
      if (item != nullptr && target > 0) CUSTOM::AddCustomComponentToDatabase(target, 17, name, ItemComponentData(*item), false, err);
      if (err == 0)
        ++added;
      else
        COMMON::ShowMessageBox("The pump (" + name + ") could not be added to the database.", COMMON::kMsgExclamation);
    }
  }
  if (model) {
    // One pump is applied to all chosen junctions: with rows 2 and 5 selected, row 2 is used.
    const std::int32_t row = modelRows.front();
    const std::string name = suggestions_.RowPumpName(row);
    // The look-up runs after the database part, so it sees the databases as they are after any
    // additions.
    const std::int16_t component = CUSTOM::FindCustomComponentIndex(name);
    bool done = false;
    if (component == 0) {
      // Not a component of the model's databases: the junctions take the pump's data unlinked.
      if (CCustomJct* item = suggestions_.CustomPumpItem(suggestions_.GetTempIndexFromValidRow(row)))
        done = PumpSuggestion::ApplyPumpItem(*item, junctions, "None") > 0;
    } else {
      // The junctions name the component; when it cannot be read they keep their old names too.
      std::vector<std::pair<CJctCommon*, std::string>> oldNames;
      for (std::int16_t index : junctions)
        if (index >= 1 && index <= GLOBAL::NumJcts && static_cast<std::size_t>(index) < GLOBAL::JctList.size() &&
            GLOBAL::JctList[static_cast<std::size_t>(index)] != nullptr &&
            GLOBAL::JctList[static_cast<std::size_t>(index)]->JctType == 17) {
          CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
          // The old name is copied before it is overwritten in the next step. The junction
          // pointers are borrowed from GLOBAL::JctList, so the list must not be rebuilt before the
          // names are restored.
          oldNames.emplace_back(jct, jct->CustomName);
          jct->CustomName = name;
        }
      // The names must already be set at this call, and a false result puts them back below.
      done = CUSTOM::ApplyCustomComponent(component, junctions);
      if (!done)
        for (auto& [jct, oldName] : oldNames) jct->CustomName = oldName;
    }
    // Scenario results are cleared only when junctions were changed; adding pumps to a database
    // alone leaves them.
    if (done) {
      COMMON::ShowMessageBox(kApplyDone, COMMON::kMsgInformation);
      bool cancelled = false;
      GRAPHICS::ClearScenarioResults(0, false, false, cancelled, true);
    } else {
      COMMON::ShowMessageBox("The pump (" + name + ") could not be applied to the selected junctions.",
                             COMMON::kMsgExclamation);
    }
  }
  // The total comes last and is shown even if the junctions could not be changed. When nothing was
  // added there is no total, as refused pumps have each had their own message.
  if (added > 0) COMMON::ShowMessageBox(std::to_string(added) + " pump(s) were added to the database.", COMMON::kMsgInformation);
}
