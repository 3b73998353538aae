// The global junction edit window and its common data window.
#include <optional>
#include "windows/junctions/GlobalJctForm.h"

#include <cstddef>
#include <memory>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/WORKMOD_Common.h"
#include "common/windows/InfoForm.h"
#include "common/units/Units.h"
#include "files/CBackup.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/OUTPUT_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionEntryChecks.h"
#include "model/junctions/JunctionLists.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "output/windows/SelectSpecialForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "solver/SOLVMOD.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

// Gives many junctions the same data in one go. A template junction at index 0 of GLOBAL::JctList
// is filled through the common data window or through the window of one junction type, its
// parameters are listed in a grid, and the ticked ones are copied to every selected junction.
// mode_ is 0 for common data and 1 for a single type, and it decides which window, list and grid
// are used. The first application saves a backup: Cancel restores it, OK releases it, and both
// reset the template.
CJctCommon* TemplateJct() { return GLOBAL::JctList.empty() ? nullptr : GLOBAL::JctList[0].get(); }

// Trims the text, so a box holding only blanks counts as empty in DataOK.
std::string GlobalText(const ui::TextBox& box) { return CommonStrings::TrimBlanks(box.text()); }

void WarnGlobal(const std::string& text) {
  COMMON::Beep();
  COMMON::ShowMessageBox(text, COMMON::kMsgExclamation);
}

}  // namespace

// ---- common data window -------------------------------------------------------------------------

GlobalJctCommonForm::GlobalJctCommonForm(ui::Backend& backend) : ui::Form(backend, "GlobalJctCommonForm", "Common Junction Data Edit") {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  TXT_DesignFactorJct.setText("1");
  FRM_InitialHead.setLayout(Column({Row({OPT_InitialHead[0], OPT_InitialHead[1]}), Row({TXT_InitialHead, CMB_InitialHeadUnits}),
                                    Row({LBL_InitialTemperature, TXT_InitialTemperature, CMB_InitialTemperatureUnits})}));
  FRM_Display.setLayout(Column({CHK_DisplayNumber, CHK_DisplayName}));
  FRM_Icon.setLayout(Column({CHK_DefaultIconSize, Row({LBL_IconSize, CMB_IconSize, Stretch()})}));
  FRM_Design.setLayout(Row({LBL_DesignFactor, TXT_DesignFactorJct}));
  setLayout(Column({Row({LBL_Elevation, TXT_Elevation, CMB_ElevationUnits, Stretch()}), FRM_InitialHead, Row({FRM_Display, FRM_Icon}),
                    FRM_Design, ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  keyPreview = true;
  Load = [this] {
    CommonControls::CenterFormInMainWindow(*this);
    Units::FillLengthUnitsList(CMB_ElevationUnits);
    Units::FillTemperatureUnitsList(CMB_InitialTemperatureUnits);
    Junction::FillIconSizeCombo(CMB_IconSize);
    // The default size is ticked at the start, so the size list and its label are disabled to
    // match.
    CHK_DefaultIconSize.setValue(1);
    CMB_IconSize.setEnabled(false);
    LBL_IconSize.setEnabled(false);
    CHK_DisplayNumber.setValue(1);
    // The preference picks the starting option, and the option's Click handler fills the unit list
    // that belongs to it.
    OPT_InitialHead[COMPDATA::InputPrefs.HGLPressure == 1 ? 1 : 0].setValue(true);
    if (!OUTPUT::IsHeatTransferModel()) {
      CommonControls::SetTextBoxEnabled(TXT_InitialTemperature, false, false, true);
      CMB_InitialTemperatureUnits.setEnabled(false);
      LBL_InitialTemperature.setEnabled(false);
    }
  };
  OPT_InitialHead.Click = [this](int i) { Junction::FillInitialConditionUnits(static_cast<std::int16_t>(i), CMB_InitialHeadUnits, false); };
  CHK_DefaultIconSize.Click = [this] {
    const bool custom = CHK_DefaultIconSize.value() == 0;
    CMB_IconSize.setEnabled(custom);
    LBL_IconSize.setEnabled(custom);
    // A custom size starts from the workspace's current junction size rather than from an empty
    // list.
    if (custom) CMB_IconSize.setListIndex(Junction::GetIconSizeIndex(COMPDATA::WorkspacePrefs.JunctionSize));
  };
  TXT_InitialHead.LostFocus = [this] { CheckInitialPressure(); };
  TXT_InitialTemperature.LostFocus = [this] { CheckInitialTemperature(); };
  // The window is only hidden, because GlobalJctForm reads Cancelled after the modal call returns
  // and then unloads it. Failed data keeps it open.
  BTN_OK.Click = [this] {
    if (DataOK()) hide();
  };
  BTN_Cancel.Click = [this] {
    Cancelled = true;
    hide();
  };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(520); };
  // Closing from the control menu counts as Cancel. The unload is stopped and replaced by hiding,
  // so that Cancelled can still be read; an unload from code goes through.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode != ui::FromControlMenu) return;
    cancel = true;
    Cancelled = true;
    hide();
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) WORKMOD::RunWindowsCalculator();
    else if (key == ui::Key::F1) {
      // Setting the key to 0 marks it as handled, so F1 is not processed further.
      key = 0;
      DIALOG::ShowHelpContext(520);
    }
  };
}

bool GlobalJctCommonForm::CheckInitialPressure() {
  bool failed = false;
  Junction::ValidateInitialPressureBox(TXT_InitialHead, CMB_InitialHeadUnits, OPT_InitialHead[1].value(), failed);
  return !failed;
}

bool GlobalJctCommonForm::CheckInitialTemperature() {
  bool failed = false;
  Junction::ValidateInitialTemperatureBox(TXT_InitialTemperature, CMB_InitialTemperatureUnits, failed);
  return !failed;
}

// Writes the boxes into the template, not into the selected junctions; those change only when the
// parameters are applied. False means a bad initial pressure or no template, and nothing has been
// written by then.
bool GlobalJctCommonForm::DataOK() {
  if (!CheckInitialPressure()) return false;
  CJctCommon* t = TemplateJct();
  if (!t) return false;
  // The load flag is raised for the writes below and lowered before returning. A new early return
  // between the two calls would leave it raised.
  t->SetLoadFlagForObj(1);
  // The unit tells an empty box from a typed zero: an empty box stores "None" and 0, while "0"
  // stores the chosen unit and 0. Pressure and temperature below follow the same rule.
  const bool elevation = !GlobalText(TXT_Elevation).empty();
  t->SetElevationUnits(elevation ? CMB_ElevationUnits.text() : "None");
  t->SetElevation(elevation ? CommonNumbers::ParseSingleValue(GlobalText(TXT_Elevation)) : 0.0f);
  // With neither option chosen the type is stored as -1.
  t->InitialPressureType = static_cast<std::int16_t>(OPT_InitialHead[0].value() ? 0 : OPT_InitialHead[1].value() ? 1 : -1);
  const bool pressure = !GlobalText(TXT_InitialHead).empty();
  t->InitialPressure = pressure ? CommonNumbers::ParseDoubleValue(GlobalText(TXT_InitialHead)) : 0.0;
  t->InitialPressureUnits = pressure ? CMB_InitialHeadUnits.text() : "None";
  const bool temperature = !GlobalText(TXT_InitialTemperature).empty();
  t->InitialTemperature = temperature ? CommonNumbers::ParseDoubleValue(GlobalText(TXT_InitialTemperature)) : 0.0;
  t->InitialTemperatureUnits = temperature ? CMB_InitialTemperatureUnits.text() : "None";
  // The two boxes are packed into one number: 1 for the number, 2 for the name. Both ticked give
  // 3, neither gives 0.
  t->ShowNameNum = static_cast<std::int16_t>((CHK_DisplayNumber.value() == 1 ? 1 : 0) + (CHK_DisplayName.value() == 1 ? 2 : 0));
  // A size of -1 stands for the default icon size; it is also used when no size is picked in the
  // list. Otherwise the size comes from the list item's data.
  t->SetImageSize(CHK_DefaultIconSize.value() == 1 || CMB_IconSize.listIndex() < 0
                      ? -1.0f
                      : static_cast<float>(CMB_IconSize.itemData(CMB_IconSize.listIndex())));
  // An empty design factor is stored as 1, the value the box starts with.
  t->DesignFactor = GlobalText(TXT_DesignFactorJct).empty() ? 1.0f : CommonNumbers::ParseSingleValue(GlobalText(TXT_DesignFactorJct));
  t->SetLoadFlagForObj(0);
  return true;
}

// ---- global junction edit window ------------------------------------------------------------------

GlobalJctForm::GlobalJctForm(ui::Backend& backend) : ui::Form(backend, "GlobalJctForm", "Global Junction Edit") {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  LST_Junctions.multiSelect = ui::MultiSelect::Extended;
  LST_Junctions.move(0, 0, 3600, 3600);
  GRD_SpecificJctChanges.move(0, 0, 6400, 3600);
  FRM_DisplayJcts.setLayout(Column({OPT_DisplayJcts[0], OPT_DisplayJcts[1]}));
  FRM_DataApplication.setLayout(Column({OPT_JunctionTypes[0], Row({OPT_JunctionTypes[1], CMB_JunctionTypes})}));
  setLayout(Column({Row({Column({FRM_DisplayJcts, LBL_Junctions, ui::Layout(LST_Junctions).grow(), LBL_JctCount,
                                 Row({BTN_Select[0], BTN_Select[1], BTN_Select[2]}), Row({BTN_Select[3], BTN_Select[4]})}),
                         Column({Row({FRM_DataApplication, Column({BTN_OpenSpecWindow, Stretch()})}), LBL_Parameters, LBL_GridHidden,
                                 ui::Layout(GRD_SpecificJctChanges).grow(),
                                 Row({BTN_SelectData[0], BTN_SelectData[1], BTN_SelectData[2], Stretch(), BTN_ApplyChanges}),
                                 Row({OPT_ShowGEParams[0], OPT_ShowGEParams[1], OPT_ShowGEParams[2]})})
                             .grow()})
                        .grow(),
                    ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help})}));
  keyPreview = true;
  Load = [this] { OnLoad(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  OPT_JunctionTypes.Click = [this](int i) {
    CMB_JunctionTypes.setEnabled(i == 1);
    SetupForDataApplication();
  };
  // The type list matters only while the single type option is on. ShowForm relies on this: it
  // sets the type first and lets the option trigger the setup.
  CMB_JunctionTypes.Click = [this] {
    if (OPT_JunctionTypes[1].value()) SetupForDataApplication();
  };
  // The first option lists every junction in scope again and keeps the selection; the second
  // removes the rows that are not selected.
  OPT_DisplayJcts.Click = [this](int i) {
    if (i == 0) RefillJctList();
    else CommonControls::RemoveUnselectedListItems(LST_Junctions);
    LST_Junctions.setListIndex(-1);
    UpdateCount();
  };
  LST_Junctions.Click = [this] { UpdateCount(); };
  // Buttons 0 to 3 work row by row: select all, select none, invert, and take over the selection
  // made in the workspace. Button 4 opens its own window on the list and skips the loop.
  BTN_Select.Click = [this](int i) {
    if (i == 4) {
      SelectSpecialForm::ChooseInList(*this, 1, LST_Junctions);
      UpdateCount();
      return;
    }
    for (int k = 0; k < LST_Junctions.listCount(); ++k) {
      // The row's data holds the junction's index in GLOBAL::JctList, which need not match its
      // place in the list box.
      const std::int16_t index = static_cast<std::int16_t>(LST_Junctions.itemData(k));
      bool on = LST_Junctions.selected(k);
      if (i == 0) on = true;
      else if (i == 1) on = false;
      else if (i == 2) on = !on;
      else if (i == 3) on = index >= 0 && static_cast<std::size_t>(index) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(index)]->Selected;
      else continue;
      LST_Junctions.setSelected(k, on);
    }
    LST_Junctions.setListIndex(-1);
    UpdateCount();
  };
  BTN_OpenSpecWindow.Click = [this] { BTN_OpenSpecWindow_Click(); };
  BTN_SelectData.Click = [this](int i) {
    CommonControls::SetGridCheckCells(i == 0 ? -1 : i == 1 ? 0 : 1, GRD_SpecificJctChanges);
    GRD_SpecificJctChanges.setVisible(true);
  };
  OPT_ShowGEParams.Click = [this](int i) { OnShowParams(i); };
  GRD_SpecificJctChanges.editable = true;
  GRD_SpecificJctChanges.BeforeEdit = [this](int r, int c, bool& cancel) { OnParameterBeforeEdit(r, c, cancel); };
  // Only column 2 holds an action, so only there is the text chosen in the list written to the
  // cell. The recorded cell is cleared in every case, so the next click can open a list again.
  GRD_SpecificJctChanges.ComboCloseUp = [this](int r, int c, bool&) {
    editRow_ = editCol_ = 0;
    const std::string text = GRD_SpecificJctChanges.editText();
    if (c == 2 && !text.empty() && text != GRD_SpecificJctChanges.textMatrix(r, c)) GRD_SpecificJctChanges.setTextMatrix(r, c, text);
    if (c != 1) {
      CommonControls::RefreshGridComboArrows(GRD_SpecificJctChanges);
      SizeParameterColumns();
    }
  };
  GRD_SpecificJctChanges.AfterEdit = [this](int, int) { editRow_ = editCol_ = 0; };
  GRD_SpecificJctChanges.DblClick = [this] {
    const int r = GRD_SpecificJctChanges.row();
    // A double click toggles the row's category between collapsed and expanded.
    GRD_SpecificJctChanges.setIsCollapsed(r, !GRD_SpecificJctChanges.isCollapsed(r));
  };
  BTN_ApplyChanges.Click = [this] { BTN_ApplyChanges_Click(); };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [] { DIALOG::ShowHelpContext(520); };
  // Closing the window by any means other than code goes through OnCancel, which may ask first.
  // The unload itself is always stopped; OnCancel hides the window if the user agrees.
  QueryUnload = [this](int mode, bool& cancel) {
    if (mode == ui::FromCode) return;
    cancel = true;
    OnCancel();
  };
  KeyDown = [](int& key, int shift) {
    if (key == ui::Key::Letter('K') && shift == ui::CtrlMask) WORKMOD::RunWindowsCalculator();
    else if (key == ui::Key::F1) {
      key = 0;
      DIALOG::ShowHelpContext(520);
    }
  };
}

GlobalJctForm::~GlobalJctForm() = default;

// The type list is filled before the options are set, because their handlers may read the type
// chosen in it.
void GlobalJctForm::OnLoad() {
  CommonControls::CenterFormInMainWindow(*this);
  Junction::FillJctTypeCombo(CMB_JunctionTypes, false);
  OPT_DisplayJcts[0].setValue(true);
  OPT_JunctionTypes[0].setValue(true);
  CMB_JunctionTypes.setEnabled(false);
  SetupForDataApplication();
}

// A type below 0 means the scope is taken from the workspace selection. If all selected junctions
// share one type, that type is preset; a mixed or empty selection presets common data. The window
// is loaded first, since OnLoad sets the options back to common data.
void GlobalJctForm::ShowForm(std::int16_t jctType) {
  load();
  if (jctType < 0) {
    jctType = 0;
    for (std::int16_t k = 1; k <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(k) < GLOBAL::SelectedJcts.size(); ++k) {
      const std::int16_t index = GLOBAL::SelectedJcts[static_cast<std::size_t>(k)];
      if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
      const std::int16_t type = GLOBAL::JctList[static_cast<std::size_t>(index)]->JctType;
      // Here 0 means no junction seen yet and -1 means mixed types. Types 5 and 5 give 5; types 5
      // and 7 give -1, and a further 7 leaves it there.
      if (jctType == 0) jctType = type;
      else if (jctType != type) jctType = -1;
    }
  }
  if (jctType > 0) {
    const int at = CommonControls::FindComboIndexByItemData(CMB_JunctionTypes, jctType);
    // A type missing from the list falls back to the first entry. The entry is set before the
    // option, so that the setup started by the option already sees the right type.
    CMB_JunctionTypes.setListIndex(at >= 0 ? at : 0);
    OPT_JunctionTypes[1].setValue(true);
  } else {
    OPT_JunctionTypes[0].setValue(true);
  }
  show(ui::Modal);
}

// Returns 0 for common data or when no type is picked, which UpdateCount takes as all types. It
// reads mode_ and not the option, so it is right only after SetupForDataApplication has updated
// mode_.
std::int16_t GlobalJctForm::ChosenType() const {
  return mode_ == 1 && CMB_JunctionTypes.listIndex() >= 0 ? static_cast<std::int16_t>(CMB_JunctionTypes.itemData(CMB_JunctionTypes.listIndex())) : 0;
}

// Ties the Apply button to the grid, so changes can be applied only while a filled template has
// its parameters on show.
void GlobalJctForm::ShowParameterArea(bool shown) {
  GRD_SpecificJctChanges.setVisible(shown);
  for (int i = 0; i < 3; ++i) {
    BTN_SelectData[i].setVisible(shown);
    OPT_ShowGEParams[i].setVisible(shown);
  }
  LBL_Parameters.setVisible(shown);
  LBL_GridHidden.setVisible(!shown);
  BTN_ApplyChanges.setEnabled(shown);
}

// Starts over for a new scope. The grid rows are dropped because they describe the template of the
// former scope, and the data has to be chosen again.
void GlobalJctForm::SetupForDataApplication() {
  GRD_SpecificJctChanges.setRows(0);
  ShowParameterArea(false);
  BTN_OpenSpecWindow.setEnabled(true);
  // Must be set before the captions and the list are made, as both go through ChosenType.
  mode_ = OPT_JunctionTypes[1].value() ? 1 : 0;
  const std::string name = mode_ == 1 ? COMPDATA::GetJctTypeName(ChosenType()) : "Common Junction";
  BTN_OpenSpecWindow.setCaption(mode_ == 1 ? "Select " + name + " Data..." : "&Select Common Junction Data...");
  LBL_GridHidden.setCaption("Click 'Select " + name + " Data...' to Specify Parameters");
  // Clearing the list first keeps RefillJctList from carrying over the old selection; the loop
  // below selects the junctions chosen in the workspace instead.
  LST_Junctions.clear();
  RefillJctList();
  for (int k = 0; k < LST_Junctions.listCount(); ++k) {
    const std::int16_t index = static_cast<std::int16_t>(LST_Junctions.itemData(k));
    if (index >= 1 && static_cast<std::size_t>(index) < GLOBAL::JctList.size() && GLOBAL::JctList[static_cast<std::size_t>(index)]->Selected)
      LST_Junctions.setSelected(k, true);
  }
  UpdateCount();
  relayout();
}

// Remembers the selected junctions by their index and not by row, since rows move when the list is
// filled again. A remembered junction that is no longer listed drops out.
void GlobalJctForm::RefillJctList() {
  if (GLOBAL::NumJcts <= 0) return;
  std::vector<std::int32_t> kept;
  for (int k = 0; k < LST_Junctions.listCount(); ++k)
    if (LST_Junctions.selected(k)) kept.push_back(LST_Junctions.itemData(k));
  // Every junction of the model carries its type's name.
  Junction::JctListOptions options;
  options.appendTypeName = mode_ == 0;
  Junction::FillJctListBox(LST_Junctions, ChosenType(), options);
  for (int k = 0; k < LST_Junctions.listCount(); ++k)
    for (std::int32_t data : kept)
      if (LST_Junctions.itemData(k) == data) LST_Junctions.setSelected(k, true);
  LST_Junctions.setListIndex(-1);
  UpdateCount();
}

void GlobalJctForm::UpdateCount() {
  int selected = 0;
  for (int k = 0; k < LST_Junctions.listCount(); ++k)
    if (LST_Junctions.selected(k)) ++selected;
  const std::int16_t type = ChosenType();
  // The total covers the whole model, or all junctions of the chosen type, even when the list
  // shows only a part of them.
  const std::int32_t total = type > 0 ? COMPDATA::JctTypeCounts[static_cast<std::size_t>(type)] : GLOBAL::NumJcts;
  LBL_JctCount.setCaption(WORKMOD::GetListCountCaption(selected, LST_Junctions.listCount(), total, "Selected:"));
}

// Makes sure index 0 exists before it is cleared. An entry added by the resize is a null pointer,
// so users of TemplateJct test its result.
void GlobalJctForm::ResetTemplate() {
  if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
  COMPDATA::RemoveJctFromTypeArrays(0, true);
}

// Creates a fresh template, lets the user fill it and lists its parameters in the grid. The grid
// is built from the template, so it can be filled only after the window has closed with OK.
void GlobalJctForm::BTN_OpenSpecWindow_Click() {
  if (LST_Junctions.listCount() == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("There are no " + COMPDATA::GetJctTypeName(ChosenType()) + " junctions in this model. Cannot select data.",
                           COMMON::kMsgInformation);
    return;
  }
  ResetTemplate();
  // Common data still needs a real junction to hold it, so type 1 is created; only the fields
  // shared by all junctions are listed from it.
  std::int16_t type = mode_ == 1 ? ChosenType() : 1;
  std::int16_t status = 0;
  COMPDATA::CreateJctFromDataString("", 0, type, 0, status);
  bool cancelled = false;
  if (mode_ == 1) {
    // Index 0 is the template, so the workspace is pointed at it before the type's own window
    // opens.
    if (WorkspaceForm* ws = WorkspaceForm::Instance()) ws->WorkspaceJctIndex = 0;
    WORKMOD::ShowJctSpecForm(1, cancelled, 1, 0);
  } else {
    GlobalJctCommonForm common(backend());
    common.load();
    common.show(ui::Modal, this);
    // The common window is still loaded here because its buttons only hide it; the flag has to be
    // read before the unload.
    cancelled = common.Cancelled;
    common.unload();
  }
  // Cancelling drops the template and the grid together, including parameters listed by an earlier
  // round, so the two cannot disagree.
  if (cancelled) {
    GRD_SpecificJctChanges.setRows(0);
    ShowParameterArea(false);
    ResetTemplate();
    return;
  }
  ShowParameterArea(true);
  CJctCommon* t = TemplateJct();
  if (!t) return;
  if (mode_ == 1) t->FillEditGrid(GRD_SpecificJctChanges);
  else t->FillEditGridJctCommon(GRD_SpecificJctChanges, *t, true);
  SizeParameterColumns();
  GRD_SpecificJctChanges.select(0, 0);
}

// Decides per cell whether editing may start. Column 1, the tick boxes, is free; column 2 offers a
// list of actions on parameter rows; everything else is refused. A row with data 0, such as a
// category, has no action to choose.
void GlobalJctForm::OnParameterBeforeEdit(int r, int c, bool& cancel) {
  ui::FlexGrid& g = GRD_SpecificJctChanges;
  g.comboList.clear();
  if (c == 1) {
    editRow_ = editCol_ = 0;
    return;
  }
  const int kind = ui::ToInt(g.cell(ui::CellProp::Data, r, 2));
  if (c != 2 || ui::ToInt(g.rowData(r)) == 0 || kind == 0) {
    cancel = true;
    return;
  }
  // Only "Replace With" when the template has nothing to add or remove.
  const CJctCommon* t = TemplateJct();
  const bool nothing = !t || t->IsEditActionRestricted(kind, g, r);
  g.comboList = CommonStrings::GetEditActionComboList(kind, nothing ? 1 : 0);
  // With no action to offer the edit is refused rather than opened on an empty list.
  cancel = g.comboList.empty();
  if (cancel) return;
  // One click opens the action list: the cell is recorded and its edit starts at once. A cell
  // left recorded by a list closed without a choice (Esc) is forgotten.
  if ((editRow_ != 0 || editCol_ != 0) && (editOpening_ || g.editing())) return;
  editRow_ = r;
  editCol_ = c;
  // Covers the case that editCell enters this handler again for the same cell. The nested call
  // then returns at the test above with its list filled, instead of starting another edit.
  editOpening_ = true;
  const bool opened = g.editCell();
  editOpening_ = false;
  // If the cell did not open, the record is cleared; otherwise the next click would be taken for a
  // continuing edit.
  if (!opened) editRow_ = editCol_ = 0;
}

// Fits the columns to their text, with some extra width for the tick column. A grid with fewer
// than five columns is left alone.
void GlobalJctForm::SizeParameterColumns() {
  ui::FlexGrid& g = GRD_SpecificJctChanges;
  if (g.cols() < 5) return;
  g.autoSize(1);
  g.setColWidth(1, g.colWidth(1) + 50);
  g.autoSize(2, g.cols() - 1);
}

// Copies the ticked parameters from the template to each selected junction. Everything that can
// stop the run is tested before the first junction changes, so an early return leaves the model as
// it was.
void GlobalJctForm::BTN_ApplyChanges_Click() {
  bool anyJct = false;
  for (int k = 0; k < LST_Junctions.listCount() && !anyJct; ++k) anyJct = LST_Junctions.selected(k);
  bool anyParam = false;
  // Only parameter rows count, those with row data other than 0; a tick on a category row alone is
  // not enough.
  for (int r = 0; r < GRD_SpecificJctChanges.rows() && !anyParam; ++r)
    anyParam = ui::ToInt(GRD_SpecificJctChanges.rowData(r)) != 0 && GRD_SpecificJctChanges.cellChecked(r, 1) == ui::CheckChecked;
  if (!anyJct) {
    WarnGlobal("No junctions are selected. First select at least one junction before making changes. No changes were made.");
    return;
  }
  if (!anyParam) {
    WarnGlobal("No parameters are selected. First select at least one parameter before making changes. No changes were made.");
    return;
  }
  // A true result ends the run here, before the backup is taken.
  if (GRAPHICS::ConfirmClearResults(false)) return;
  // The backup is taken before the first application only. If a second one saved again, Cancel
  // would bring back the state after the first round and not the one the user started from.
  if (!changesApplied_) {
    if (!GLOBAL::Backup) GLOBAL::Backup = std::make_unique<CBackup>();
    GLOBAL::Backup->SaveObjects(1);
  }
  const CJctCommon* t = TemplateJct();
  if (!t) return;
  // Problems a junction reports when it cannot take a change (specific data only) are listed
  // after every junction had its turn.
  std::vector<std::string> problems{std::string()};
  const std::string scenario = COMPDATA::ScenarioManager ? COMPDATA::ScenarioManager->CurrentPathName() : std::string();
  // The copying runs under the hourglass; the problem list and the closing message show the
  // normal pointer again.
  std::optional<ui::HourglassGuard> hourglass(std::in_place, backend().services());
  for (int k = 0; k < LST_Junctions.listCount(); ++k) {
    if (!LST_Junctions.selected(k)) continue;
    const std::int16_t index = static_cast<std::int16_t>(LST_Junctions.itemData(k));
    // Index 0 is the template itself, which must not be copied onto itself.
    if (index < 1 || index > GLOBAL::NumJcts) continue;
    CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(index)];
    // A custom name stands for a known set of data. For junctions that have one, the data is
    // written out before and after the copy, and the name is dropped only if the two differ.
    const bool custom = mode_ == 1 && CommonStrings::IsTextSpecified(jct.CustomName);
    const std::string before = custom ? jct.BuildData(false) : std::string();
    // Old messages are cleared so that those collected below come from this copy alone.
    jct.ClearErrorArray();
    // A junction's messages count from 1. They are collected only for type-specific data.
    if (jct.CopyDataFromGrid(*t, GRD_SpecificJctChanges) && mode_ == 1)
      for (std::int16_t e = 1; e <= jct.GetNumErrorArray(); ++e) problems.push_back(jct.GetErrorArray(e));
    jct.UpdateJctLabel(true);
    if (custom && jct.BuildData(false) != before) jct.CustomName = "None";
    jct.ScenarioName = scenario;
    jct.IsJctDefined(false, false);
  }
  // The check list follows the defined states the changes left.
  WORKMOD::AreAllObjectsDefined(true);
  hourglass.reset();
  if (problems.size() > 1) {
    // Entry 0 is the blank one the list was created with, so the count is one less than the size:
    // four entries mean three messages.
    int n = static_cast<int>(problems.size()) - 1;
    CommonStrings::RemoveDuplicateStrings(problems, n, false);
    InfoForm info(backend());
    info.load();
    info.setCaption("Junction Data Change Errors");
    info.LBL_Header.setCaption("List of Problem Junctions:");
    if (info.HelpTopic == 0) info.HelpTopic = 520;
    info.ShowDataWithArray(problems, static_cast<std::int16_t>(n), true, true);
    info.unload();
    info.release();
  }
  WORKMOD::UpdateAllObjectLabels(0, 0);
  // From here on OK clears the results, Cancel asks and restores the backup, and a further
  // application keeps the backup already taken.
  changesApplied_ = true;
  COMMON::ShowMessageBox("Changes completed.", COMMON::kMsgInformation);
  BTN_OK.setEnabled(true);
}

// Switches the grid between three views: 0 expands everything, 2 collapses everything and 1 shows
// the ticked parameters only. Just the display changes; the ticks stay as they are.
void GlobalJctForm::OnShowParams(int index) {
  ui::FlexGrid& g = GRD_SpecificJctChanges;
  // The table has no heading row: its first row is the first category.
  const int top = g.fixedRows(), last = g.rows() - 1;
  if (index != 1) {
    for (int r = top; r <= last; ++r) {
      // Rows are shown again in both views, since the ticked-only view may have hidden some of
      // them.
      g.setRowHidden(r, false);
      g.setIsCollapsed(r, index == 2);
    }
    return;
  }
  // The parameters the user ticked, category by category: a category with a ticked parameter
  // shows it and hides its other parameters; one without is collapsed.
  const auto endGroup = [&](int first, int end, bool choice) {
    if (first > end) return;
    for (int r = first; r <= end; ++r) {
      // Only rows with an unticked box are hidden; a row whose cell is neither ticked nor unticked
      // stays visible.
      g.setRowHidden(r, choice && g.cellChecked(r, 1) == ui::CheckUnchecked);
      if (choice) g.setIsCollapsed(r, false);
    }
    // Collapsing the first row, which is the category, folds the whole group.
    if (!choice) g.setIsCollapsed(first, true);
  };
  int first = top;
  bool choice = false;
  for (int r = top; r <= last; ++r) {
    const bool ticked = g.cellChecked(r, 1) == ui::CheckChecked;
    if (ticked) choice = true;
    // The last row has no category after it to end its group, so the group is closed here. With
    // categories in rows 0 and 3 of five rows, row 3 closes 0 to 2 and row 4 closes 3 to 4.
    if (r == last) {
      endGroup(first, r, choice);
    } else if (!ticked && ui::ToInt(g.rowData(r)) == 0 && r > first) {
      endGroup(first, r - 1, choice);
      first = r;
      choice = false;
    }
  }
}

// Keeps the changes. If the user backs out while the results are being cleared, the window stays
// open and the backup is still there for Cancel.
void GlobalJctForm::OnOk() {
  bool cancelled = false;
  if (changesApplied_) GRAPHICS::ClearScenarioResults(0, true, true, cancelled, false);
  if (cancelled) return;
  GLOBAL::DataSaved = false;
  if (PRIMARY::IsToolChecked(1211)) COMPDATA::UpdateAllConnections(true);
  // Junctions closed or opened change which pipes and junctions the network closes off.
  SOLVMOD::SetModelStatus(false, false, true);
  WORKMOD::RedrawWorkspace();
  // The backup is given up only after the model has been updated and redrawn; from then on the
  // changes can no longer be undone from this window.
  if (GLOBAL::Backup) GLOBAL::Backup->ReleaseObjects(1);
  ResetTemplate();
  hide();
}

// Returns false when the user decides to stay, and the window then remains open with its changes.
// Without applied changes there is nothing to restore, so no question is asked.
bool GlobalJctForm::OnCancel() {
  if (changesApplied_) {
    // In Windows message boxes 4 asks for Yes and No buttons, and 6 is the answer Yes.
    if (COMMON::ShowMessageBox("Are you sure you want to cancel all global changes to junctions?", COMMON::kMsgQuestion + 4) != 6)
      return false;
    // The junctions are restored before the redraw, so that the workspace shows the old data
    // again.
    if (GLOBAL::Backup) GLOBAL::Backup->RestoreObjects(1);
    WORKMOD::RedrawWorkspace();
  }
  ResetTemplate();
  hide();
  return true;
}
