/*
 * Lists the insulations of the database, prints the selected one's data as text, and adds, edits,
 * renames, deletes or graphs it. The member current_ is a working copy that ShowSelectedInsulation
 * loads by name; commands take the read-only flag and the source database from it. Adding,
 * renaming and deleting follow one order: change the database, read the names again, refill the
 * list and, where an entry remains to show, select it.
 */
#include "model/database/windows/InsulationEditListForm.h"

#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/NameForm.h"
#include "model/curves/CRawDataSet.h"
#include "model/curves/CurveFitConfigurationForm.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/PropertiesFromCurveFit.h"
#include "model/database/windows/PropertyGraph.h"
#include "model/pipes/PIPEMod.h"
#include "model/windows/QuickGraphForm.h"
#include "platform/ui/Layout.h"

namespace {

constexpr int kInsulationHelpTopic = 526;
const char* const kNoInsulationSelected = "No Insulation is currently selected.";

std::string InsulationNumber(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

// The working copy is created with the window, so handlers can read it before something is
// selected.
InsulationEditListForm::InsulationEditListForm(ui::Backend& backend)
    : Form(backend, "InsulationEditListForm", "Insulation Database"), current_(std::make_unique<CInsulation>()) {
  // The window edits the database lists in place: they are not taken for what the files hold.
  CUSTOM::NoteDatabaseListsChanged();
  keyPreview = true;
  helpContextId = kInsulationHelpTopic;
  Arrange();
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    current_ = std::make_unique<CInsulation>();
    // Item data 1 is the property index that OnShowGraph reads back; the same index stands for
    // conductivity in ShowSelectedInsulation.
    CMB_GraphPropertyTypes.clear();
    CMB_GraphPropertyTypes.setItemData(CMB_GraphPropertyTypes.addItem(PIPEMod::GetThermalPropertyName(1, 0)), 1);
    CMB_GraphPropertyTypes.setListIndex(0);
    LBL_ReadOnly.setVisible(false);
    FillInsulationList();
  };
  LST_Insulation.Click = [this] { ShowSelectedInsulation(); };
  BTN_Graph.Click = [this] { OnShowGraph(); };
  BTN_AddInsulation.Click = [this] { OnAdd(); };
  BTN_DeleteInsulation.Click = [this] { OnDelete(); };
  BTN_ChangeInsulationName.Click = [this] { OnRename(); };
  BTN_ChangeInsulationConstants.Click = [this] { OnChangeData(); };
  BTN_Close.Click = [this] { unload(); };
  BTN_Help.Click = [this] {
    DIALOG::ShowHelpContext(kInsulationHelpTopic);
    BTN_Close.setFocus();
  };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // With keyPreview the form sees keys before its controls do, and setting key to 0 keeps the key
  // from going on to them. F1 runs the Help button's handler, so the focus moves to Close in the
  // same way.
  KeyDown = [this](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) {
      WORKMOD::RunWindowsCalculator();
      key = 0;
    } else if (key == ui::Key::F1) {
      BTN_Help.Click();
      key = 0;
    }
  };
}

// Defined here, where CInsulation is a complete type, because std::unique_ptr needs the full type
// to delete what current_ holds.
InsulationEditListForm::~InsulationEditListForm() = default;

void InsulationEditListForm::Arrange() {
  FRA_Graph.setLayout(ui::lay::Column({ui::Layout(CMB_GraphPropertyTypes).minWidth(2600), BTN_Graph}));
  setLayout(ui::lay::Column({
      ui::lay::Row({
          ui::lay::Column({LBL_Fluid, ui::Layout(LST_Insulation).minWidth(3000).grow()}),
          ui::lay::Column({ui::lay::Row({LBL_Properties, ui::lay::Stretch(), LBL_ReadOnly}),
                           ui::Layout(LST_Properties).minWidth(5200).grow()})
              .grow(),
          ui::lay::Column({BTN_AddInsulation, BTN_DeleteInsulation, BTN_ChangeInsulationConstants,
                           BTN_ChangeInsulationName, FRA_Graph, ui::lay::Stretch()}),
      }).grow(),
      ui::lay::Buttons({BTN_Close, BTN_Help}),
  }));
}

void InsulationEditListForm::FillInsulationList() {
  LST_Insulation.clear();
  // Slot 0 is not listed and empty slots are passed over, so row and index can differ: with slots
  // 1 and 3 filled, the two rows carry 1 and 3.
  for (std::size_t i = 1; i < COMPDATA::InsulationNames.size(); ++i) {
    if (!COMPDATA::InsulationNames[i]) continue;
    LST_Insulation.setItemData(LST_Insulation.addItem(COMPDATA::InsulationNames[i]->Name), static_cast<std::int32_t>(i));
  }
}

std::string InsulationEditListForm::SelectedName() const {
  const int i = LST_Insulation.listIndex();
  return i >= 0 ? LST_Insulation.list(i) : std::string();
}

// The working copy and the printed lines are thrown away first, so a failed load leaves no data of
// the previous insulation on show. Unsaved changes in current_ are lost by this call.
bool InsulationEditListForm::ShowSelectedInsulation() {
  current_ = std::make_unique<CInsulation>();
  LST_Properties.clear();
  const std::string name = SelectedName();
  std::int16_t err = 0;
  CUSTOM::LoadCustomInsulation(name, *current_, 0, err);
  // An empty name counts as not found, whatever the load reported.
  if (name.empty() || err != 0) {
    COMMON::ShowMessage("Could not find Insulation in database.", COMMON::kMsgExclamation);
    return false;
  }
  LBL_ReadOnly.setVisible(current_->ReadOnly);
  // These three commands change the stored entry, so a read-only source disables them; adding and
  // graphing stay available.
  for (ui::CommandButton* b : {&BTN_DeleteInsulation, &BTN_ChangeInsulationConstants, &BTN_ChangeInsulationName}) {
    b->setEnabled(!current_->ReadOnly);
  }
  // This refers into the object held by current_ and is valid until current_ is replaced.
  const CPhysicalProperties& p = current_->Properties;
  const std::string temperature = " (" + p.TemperatureUnits + ")";
  LST_Properties.addItem("Max Temperature= " + InsulationNumber(p.MaxTemp) + temperature);
  LST_Properties.addItem("Min Temperature= " + InsulationNumber(p.MinTemp) + temperature);
  const std::string separator(32, '=');
  for (std::int16_t index = 0; index <= 1; ++index) {  // density, then the curve-fitted conductivity
    // The argument -1 asks for the symbol used in formulas, 0 for the name used as the heading.
    const std::string symbol = PIPEMod::GetThermalPropertyName(index, -1);
    const std::string units = p.PropertyUnits(index);
    LST_Properties.addItem(separator);
    LST_Properties.addItem(PIPEMod::GetThermalPropertyName(index, 0) + ":");
    if (index == 0) {
      LST_Properties.addItem(symbol + " = " + InsulationNumber(p.CurveFitConstant(0, 0)) + " (" + units + ")");
      continue;
    }
    const std::string versus = symbol + " (" + units + ") vs. Temperature" + temperature;
    // Type 1 is a polynomial and type 2 a table of points; another type prints its heading and
    // nothing more.
    if (p.CurveFitType(index) == 1) {
      LST_Properties.addItem("Polynomial");
      LST_Properties.addItem(versus);
      LST_Properties.addItem(symbol + "(T) = a + bT + cT^2 + dT^3 + eT^4");
      // Stops at five because the formula above names the constants a to e; the constant at index
      // 2 is printed as c.
      for (int i = 0; i < p.NumCurveFitConsts(index) && i < 5; ++i) {
        LST_Properties.addItem(std::string(1, static_cast<char>('a' + i)) + "= \t" +
                               InsulationNumber(p.CurveFitConstant(index, i)));
      }
    } else if (p.CurveFitType(index) == 2) {
      LST_Properties.addItem("X-Y Interpolated Data");
      LST_Properties.addItem(versus);
      LST_Properties.addItem("Num\tX Data\tY Data");
      if (const CRawDataSet* table = p.RawDataSet()) {
        const std::string list = table->DataList(static_cast<std::int16_t>(index), true, 2, true, false, false);
        CommonControls::FillListWithLines(LST_Properties, list);
      }
    }
  }
  return true;
}

void InsulationEditListForm::OnAdd() {
  current_ = std::make_unique<CInsulation>();
  CurveFitConfigurationForm window(backend());
  window.ShowInsulationPropertyData(this, *current_, false);
  if (window.Cancelled) {
    window.unload();
    return;
  }
  // Breaks are removed before trimming, so a blank that stood in front of a closing line break is
  // trimmed too. The name and the properties are read before the window is unloaded, since its
  // controls hold them.
  current_->Name = CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(window.TXT_Name.text()));
  PropertiesFromCurveFit::Read(window, current_->Properties);
  window.unload();
  CUSTOM::AddCustomInsulationToDatabase(*current_);
  // The list is filled from COMPDATA::InsulationNames, so the names must be read again first or
  // the new entry would be missing.
  CUSTOM::ReadInsulationNames();
  const std::string name = current_->Name;
  FillInsulationList();
  const int at = LST_Insulation.findItem(name);
  if (at >= 0) LST_Insulation.setListIndex(at);
}

void InsulationEditListForm::OnChangeData() {
  if (SelectedName().empty()) {
    COMMON::ShowMessage(kNoInsulationSelected, COMMON::kMsgInformation);
    return;
  }
  if (current_->ReadOnly) {
    COMMON::ShowMessage("Data for this Insulation cannot be changed because it is in a read-only file.",
                        COMMON::kMsgInformation);
    return;
  }
  // Loads the entry afresh so that the window starts from the stored data; if it cannot be found,
  // the message has been shown and no window opens.
  if (!ShowSelectedInsulation()) return;
  CurveFitConfigurationForm window(backend());
  window.ShowInsulationPropertyData(this, *current_, true);
  const std::string oldName = SelectedName();
  if (!window.Cancelled) {
    current_->Name = CommonStrings::TrimBlanks(CommonStrings::RemoveLineBreaks(window.TXT_Name.text()));
    PropertiesFromCurveFit::Read(window, current_->Properties);
    // The entry is found by its old name, because current_ may carry a new one by now.
    CUSTOM::ChangeCustomInsulationInDatabase(current_->DBSourceNum, *current_, oldName);
  }
  window.unload();
  // Reloads the stored entry, so values that a cancelled window may have left in current_ are
  // dropped.
  ShowSelectedInsulation();
  BTN_Close.setFocus();
}

void InsulationEditListForm::OnDelete() {
  const std::string name = SelectedName();
  if (name.empty()) {
    COMMON::ShowMessage(kNoInsulationSelected, COMMON::kMsgInformation);
  } else if (current_->ReadOnly) {
    COMMON::ShowMessage("This Insulation cannot be deleted because it is in a read-only file.", COMMON::kMsgInformation);
  } else {
    const int answer = COMMON::ShowMessageBox("Deleting Insulation '" + name + "' will remove from the user data file" +
                                                  " all data on this Insulation. Are sure you want to delete this Insulation?",
                                              1 + COMMON::kMsgQuestion);
    // Answer 1 is OK; any other answer leaves the entry and its printed lines in place.
    if (answer != 1) {
      BTN_Close.setFocus();
      return;
    }
    // The source number comes from current_, so the delete must run before current_ is replaced by
    // a blank one below.
    CUSTOM::DeleteCustomInsulationFromDatabase(current_->DBSourceNum, name);
    CUSTOM::ReadInsulationNames();
    current_ = std::make_unique<CInsulation>();
    FillInsulationList();
  }
  LST_Properties.clear();
}

void InsulationEditListForm::OnRename() {
  const std::string oldName = SelectedName();
  if (oldName.empty()) {
    COMMON::ShowMessage(kNoInsulationSelected, COMMON::kMsgInformation);
    return;
  }
  if (current_->ReadOnly) {
    COMMON::ShowMessage("Data for this Insulation cannot be changed because it is in a read-only file.",
                        COMMON::kMsgInformation);
    return;
  }
  if (!ShowSelectedInsulation()) return;
  NameForm f(backend());
  f.load();
  f.setCaption("Custom Insulation Name");
  f.LBL_Header.setCaption("&Insulation Name:");
  f.TXT_Name.setText(oldName);
  f.show(ui::Modal, this);
  const std::string newName = f.TXT_Name.text();
  // Tested first, because the old name is itself among the names and would be reported as already
  // used.
  if (newName == oldName) {
    // unchanged
  } else if (CUSTOM::FindInsulationIndex(newName) > 0) {
    COMMON::ShowMessage("That name is already being used for a Insulation.", COMMON::kMsgExclamation);
  } else if (!newName.empty() && !f.Cancelled) {
    std::int16_t err = 0;
    CUSTOM::RenameCustomInsulationInDatabase(current_->DBSourceNum, oldName, newName, err);
    CUSTOM::ReadInsulationNames();
    current_->Name = newName;
    FillInsulationList();
    const int at = LST_Insulation.findItem(newName);
    if (at >= 0) LST_Insulation.setListIndex(at);
  }
  f.unload();
  f.release();
}

void InsulationEditListForm::OnShowGraph() {
  if (LST_Insulation.listIndex() < 0) {
    COMMON::ShowMessage("No Insulation is currently selected.", COMMON::kMsgInformation);
    return;
  }
  const int entry = CMB_GraphPropertyTypes.listIndex();
  if (entry < 0) return;
  const int property = CMB_GraphPropertyTypes.itemData(entry);
  // The insulation as its file holds it now.
  auto insulation = std::make_unique<CInsulation>();
  std::int16_t err = 0;
  CUSTOM::LoadCustomInsulation(SelectedName(), *insulation, 0, err);
  // The index is checked against the number of properties before it is used, so no graph of a
  // missing property is tried.
  if (err != 0 || property < 0 || property >= insulation->Properties.NumProperties()) return;
  QuickGraphForm graph(backend());
  graph.load();
  // The graph window is loaded before it is filled, shown only if there was something to draw, and
  // unloaded in both cases.
  const bool drawn = PropertyGraph::Fill(graph, insulation->Name, insulation->Properties, property,
                                         PIPEMod::GetThermalPropertyName(static_cast<std::int16_t>(property), -1));
  if (drawn) {
    graph.GRA_Curve.drawGraph();
    graph.show(ui::Modal, this);
  }
  graph.unload();
}
