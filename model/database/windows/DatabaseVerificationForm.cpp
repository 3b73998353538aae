/*
 * Compares the junctions that name a custom component with the connected databases, and lets the
 * user settle the differences in a grid. CheckCustomJunctions sets each junction's status flag and
 * opens the window if any differ; loading the window builds the rows from those flags. The text in
 * column 0 is the only store of a row's choice, and the row data links the row to its place in
 * GLOBAL::JctList. PerformAction turns the texts back into codes and works on the junctions in
 * groups that share a component name.
 */
#include "model/database/windows/DatabaseVerificationForm.h"

#include <algorithm>
#include <map>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/database/windows/DatabaseWindowKeys.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctValve.h"
#include "platform/ui/Layout.h"

namespace {

constexpr int kVerificationHelp = 584;
constexpr ui::Color kVerificationHighlight = 0x00C0FFFF;  // light yellow (BGR)
// A text's position is its action code. The grid's drop-down lists and default texts repeat these
// words and must match them exactly, since ActionCode reads an unknown text as "Disconnect".
const char* const kActionTexts[] = {"Disconnect", "Keep Name", "Update Junction", "Add To Database"};

std::string VerificationActionText(std::int16_t code) { return kActionTexts[code < 0 || code > 3 ? 0 : code]; }

}  // namespace

std::int16_t DatabaseVerificationForm::ActionCode(const std::string& text) {
  for (std::int16_t i = 0; i < 4; ++i)
    if (text == kActionTexts[i]) return i;
  return 0;
}

DatabaseVerificationForm::DatabaseVerificationForm(ui::Backend& backend)
    : ui::Form(backend, "DatabaseVerificationForm", "Database Verification") {
  using namespace ui::lay;  // NOLINT: layout vocabulary inside the constructor only
  FRM_Changed.setLayout(Row({LBL_SetAllChanged, ui::Layout(CMB_SetAllChanged).minWidth(2400), BTN_SetAllChanged}));
  FRM_NotFound.setLayout(Row({LBL_SetAllNotFound, ui::Layout(CMB_SetAllNotFound).minWidth(2400), BTN_SetAllNotFound}));
  setLayout(Column({LBL_Header, ui::Layout(GRD_Objects).minWidth(9600).grow(), Row({FRM_Changed, FRM_NotFound}),
                    Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  DatabaseWindowKeys::Install(*this, kVerificationHelp);
  // The close box lets the loading go on without carrying out any action.
  QueryUnload = [this](int mode, bool& cancel) {
    // An unload from code must go through, as CheckCustomJunctions ends with one. Other ways of
    // closing only hide the window, leaving Cancelled false.
    if (mode == ui::FromCode) return;
    cancel = true;
    hide();
  };
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    for (std::int16_t code : {3, 0, 1}) {
      CMB_SetAllNotFound.addItem(VerificationActionText(code));
      CMB_SetAllNotFound.setItemData(CMB_SetAllNotFound.listCount() - 1, code);
    }
    CMB_SetAllNotFound.setText("Keep Name");
    for (std::int16_t code : {2, 0}) {
      CMB_SetAllChanged.addItem(VerificationActionText(code));
      CMB_SetAllChanged.setItemData(CMB_SetAllChanged.listCount() - 1, code);
    }
    CMB_SetAllChanged.setText("Update Junction");
    // Reads the junctions' status flags, so these have to be set before the window is loaded.
    FillGrid();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  GRD_Objects.editable = ui::EditKeyMouse;
  GRD_Objects.BeforeEdit = [this](int r, int c, bool& cancel) {
    // Only the action column can be edited, and row 0 holds the headings.
    if (c != 0 || r < 1) {
      cancel = true;
      return;
    }
    // Removes the highlight while the cell is edited; AfterEdit puts it back.
    GRD_Objects.setCell(ui::CellProp::BackColor, r, 0, static_cast<std::int32_t>(ui::kWindowBackground));
    const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(RowJunction(r))].get();
    // The choices depend on the status: a junction whose component was found can be updated but
    // not added, and one that was not found can be added but not updated.
    GRD_Objects.comboList = j && j->CustomJctStatusFlag == 1 ? "Update Junction|Disconnect"
                                                             : "Add To Database|Disconnect|Keep Name";
  };
  GRD_Objects.Click = [this] {
    if (GRD_Objects.col() == 0 && GRD_Objects.row() >= 1) GRD_Objects.editCell();
  };
  GRD_Objects.AfterEdit = [this](int r, int) {
    GRD_Objects.setCell(ui::CellProp::BackColor, r, 0, static_cast<std::int32_t>(kVerificationHighlight));
  };
  BTN_SetAllChanged.Click = [this] { ApplyToAll(1, CMB_SetAllChanged.text()); };
  BTN_SetAllNotFound.Click = [this] { ApplyToAll(2, CMB_SetAllNotFound.text()); };
  BTN_OK.Click = [this] { PerformAction(); };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kVerificationHelp); };
}

// Gives the JctList index stored by FillGrid, or 0 when the row data holds no 32-bit integer.
// ApplyToAll and PerformAction skip a row with index 0.
std::int16_t DatabaseVerificationForm::RowJunction(int row) const {
  const ui::Value v = GRD_Objects.rowData(row);
  const auto* index = std::get_if<std::int32_t>(&v);
  return index ? static_cast<std::int16_t>(*index) : 0;
}

void DatabaseVerificationForm::FillGrid() {
  ui::FlexGrid& g = GRD_Objects;
  std::vector<std::int16_t> numbers, indexes;
  // Junctions are counted from 1, so slot 0 is passed over; the size test covers a list shorter
  // than NumJcts.
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (!j || (j->CustomJctStatusFlag != 1 && j->CustomJctStatusFlag != 2)) continue;
    numbers.push_back(j->Number());
    indexes.push_back(i);
  }
  std::vector<std::size_t> order(numbers.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  // Sorts positions instead of the two vectors, so numbers and indexes stay paired. Numbers 30,
  // 10, 20 at list indexes 1, 2, 3 give the order 1, 2, 0, and so rows J10, J20, J30 with row data
  // 2, 3, 1. Equal numbers keep their list order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return numbers[a] < numbers[b]; });
  g.setCols(6);
  g.setRows(1 + static_cast<int>(order.size()));
  g.setFixedRows(1);
  g.setFixedCols(0);
  const char* headings[] = {"Action", "Status", "Custom\r\nName", "Jct #", "Jct\r\nType", "Jct\r\nName"};
  for (int c = 0; c < 6; ++c) g.setTextMatrix(0, c, headings[c]);
  // Some headings have two lines, hence twice the single height.
  g.setRowHeight(0, 2 * 285);
  int row = 1;
  for (std::size_t k : order) {
    const CJctCommon& j = *GLOBAL::JctList[static_cast<std::size_t>(indexes[k])];
    const bool changed = j.CustomJctStatusFlag == 1;
    // The default for a missing component changes nothing in the model; the default for changed
    // data updates the junction.
    g.setTextMatrix(row, 0, changed ? "Update Junction" : "Keep Name");
    g.setTextMatrix(row, 1, changed ? "Data Changed" : "Not In Database");
    g.setTextMatrix(row, 2, j.CustomName);
    g.setTextMatrix(row, 3, "J" + std::to_string(j.Number()));
    g.setTextMatrix(row, 4, COMPDATA::GetJctTypeName(j.JctType));
    g.setTextMatrix(row, 5, j.Name());
    g.setRowData(row, static_cast<std::int32_t>(indexes[k]));
    g.setCell(ui::CellProp::BackColor, row, 0, static_cast<std::int32_t>(kVerificationHighlight));
    ++row;
  }
  g.autoSize(0, 5);
  // Keeps room for "Update Junction" even when every row shows a shorter text.
  g.setColWidth(0, std::max(g.colWidth(0), textWidth("Update Junction") + 600));
}

// Overwrites the action text of each row whose junction has the given status, including choices
// made by hand. Nothing is carried out until PerformAction runs.
void DatabaseVerificationForm::ApplyToAll(std::int16_t status, const std::string& action) {
  for (int r = 1; r < GRD_Objects.rows(); ++r) {
    const std::int16_t index = RowJunction(r);
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    const CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
    if (j && j->CustomJctStatusFlag == status) GRD_Objects.setTextMatrix(r, 0, action);
  }
}

// Works in two passes. The first goes through the rows, unties the disconnected junctions and
// gathers those to update or add by component name; the second handles each group with one
// database call.
void DatabaseVerificationForm::PerformAction() {
  ui::Services& s = backend().services();
  std::unique_ptr<ui::HourglassGuard> hourglass = std::make_unique<ui::HourglassGuard>(s);
  bool modelChanged = false, clearResults = false;
  std::vector<std::string> groupNames;
  std::vector<std::vector<std::int16_t>> groups;
  for (int r = 1; r < GRD_Objects.rows(); ++r) {
    const std::int16_t index = RowJunction(r);
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
    if (!j) continue;
    switch (ActionCode(GRD_Objects.textMatrix(r, 0))) {
      case 0:
        j->CustomName = "None";
        j->CustomJctStatusFlag = 0;
        modelChanged = true;
        break;
      case 1:
        // Keep Name leaves both the name and the status flag as they are.
        break;
      default: {
        // Only an update calls for clearing results; adding to the database takes data from the
        // junction without marking the model as changed.
        if (ActionCode(GRD_Objects.textMatrix(r, 0)) == 2) {
          modelChanged = true;
          clearResults = true;
        }
        // Finds the group for this name or starts a new one. Junctions 1, 2, 3 with components A,
        // B, A end up as groups {1, 3} and {2}.
        std::size_t g = 0;
        while (g < groupNames.size() && groupNames[g] != j->CustomName) ++g;
        if (g == groupNames.size()) {
          groupNames.push_back(j->CustomName);
          groups.emplace_back();
        }
        groups[g].push_back(index);
        break;
      }
    }
  }
  if (clearResults) {
    // Ends the busy pointer before the question is asked; a new guard starts once the results are
    // cleared.
    hourglass.reset();
    if (GRAPHICS::ConfirmClearResults(false)) return;  // declined: the window stays for another choice
    bool cancelled = false;
    GRAPHICS::ClearScenarioResults(0, false, false, cancelled, true);
    hourglass = std::make_unique<ui::HourglassGuard>(s);
  }
  hide();
  backend().doEvents();
  if (modelChanged) GLOBAL::DataSaved = false;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // The lookup, not the chosen action, decides between applying and adding: an index above 0
    // means the component exists and is applied to the whole group.
    const std::int16_t component = CUSTOM::FindCustomComponentIndex(groupNames[g]);
    if (component > 0) {
      if (CUSTOM::ApplyCustomComponent(component, groups[g]))
        for (std::int16_t index : groups[g]) GLOBAL::JctList[static_cast<std::size_t>(index)]->CustomJctStatusFlag = 0;
      continue;
    }
    // The group's first junction supplies the type and data of the new component for all junctions
    // sharing the name.
    CJctCommon& first = *GLOBAL::JctList[static_cast<std::size_t>(groups[g].front())];
    std::string name = groupNames[g];
    std::int16_t err = 0;
    CUSTOM::AddCustomComponentToDatabase(2, first.JctType, name, CUSTOM::BuildComponentData(first), false, err);
    // After an error the flags stay set, so the junctions still count as unresolved.
    if (err == 0)
      for (std::int16_t index : groups[g]) GLOBAL::JctList[static_cast<std::size_t>(index)]->CustomJctStatusFlag = 0;
  }
  Cancelled = false;
}

bool DatabaseVerificationForm::CheckCustomJunctions(ui::Backend& backend, ui::Form* owner) {
  // Batch mode returns before any flag is touched and lets the load go on without a window.
  if (GLOBAL::BatchMode) return false;
  std::map<std::string, CCustomJct*> loaded;  // components set up once per name
  int counted = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts && static_cast<std::size_t>(i) < GLOBAL::JctList.size(); ++i) {
    CJctCommon* j = GLOBAL::JctList[static_cast<std::size_t>(i)].get();
    if (!j) continue;
    j->CustomJctStatusFlag = 0;
    if (CommonStrings::IsTextUnspecified(j->CustomName)) continue;
    const std::int16_t index = CUSTOM::FindCustomComponentIndex(j->CustomName);
    if (index > 0) {
      CCustomJct& component = *COMPDATA::CustomJcts[static_cast<std::size_t>(index)];
      // The upper-case key makes junctions that name the same component share one entry, so its
      // data is set up once here and unloaded once at the end.
      const std::string key = DBText::Upper(component.CustomName);
      if (!loaded.count(key)) {
        std::int16_t err = 0;
        component.SetUpCustomData(err);
        loaded[key] = &component;
      }
      // A component whose data did not load counts as changed, because there is nothing to compare
      // with.
      if (component.IsLoaded() && CUSTOM::JunctionMatchesComponent(*j, component)) continue;
      j->CustomJctStatusFlag = 1;
      ++counted;
      continue;
    }
    const auto* valve = dynamic_cast<const CJctValve*>(j->SpecificJunctionType());
    // A type 8 junction whose valve data has ValveSource 0 is not reported when its component is
    // missing; its flag stays 0.
    if (j->JctType == 8 && valve && valve->ValveSource == 0) continue;
    j->CustomJctStatusFlag = 2;
    ++counted;
  }
  bool cancelled = false;
  if (counted > 0) {
    DatabaseVerificationForm f(backend);
    f.load();
    f.show(ui::Modal, owner);
    cancelled = f.Cancelled;
    f.unload();
  }
  // Unloading waits until the window is done, so the components stay set up while PerformAction
  // runs. The map does not own them.
  for (auto& entry : loaded) entry.second->UnloadCustomData();
  return cancelled;
}
