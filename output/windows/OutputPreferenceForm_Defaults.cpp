// Output Control window: application and user defaults, output control format files and the
// parent scenario's settings.
#include <fstream>
#include <string>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "files/DIALOG.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"
#include "model/database/CDatabaseObject.h"
#include "output/OUTPUT.h"
#include "output/windows/OutputPreferenceForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD.h"

namespace {

// Replaces the working record COMPDATA::OutputControl from the application defaults, the user
// defaults, a format file or the parent scenario, and writes it out as user defaults or as a
// format file. Anything that saves the record, or changes only part of it, first calls
// StoreControls(false), because edits live in the controls until then. User defaults, file and
// parent settings end in AfterRecordReload, which refills the window from the record; the
// application defaults set most controls directly. loading_ is raised during refills so that
// handlers can tell them from clicks by the user.
struct DefaultsParentTool {
  int id;
  const char* caption;
};
// The ids go unchanged to CopyFromParent, which refuses anything outside 1 to 14 and turns 14 into
// level 0, all settings. A new entry needs that range check changed too.
constexpr DefaultsParentTool kDefaultsParentTools[] = {
    {1, "Pipe Parameters"},
    {2, "Junction Parameters"},
    {3, "Pipe Transient Parameters"},
    {4, "Jct Transient Parameters"},
    {5, "Pump Summary Parameters"},
    {6, "Valve Summary Parameters"},
    {7, "Heat Exchanger Summary Parameters"},
    {8, "Reservoir Summary Parameters"},
    {9, "Pipe Optimization Parameters"},
    {10, "Cost Report Parameters"},
    {11, "General Parameters"},
    {12, "Format and Action"},
    {13, "Junction Deltas"},
    {14, "All Parameters"},
};

void DefaultsFileError(const std::string& lead, const std::string& path) {
  COMMON::Beep();
  COMMON::ShowMessageBox(lead + "\r\n\r\n      " + path, COMMON::kMsgExclamation);
}

}  // namespace

void OutputPreferenceForm::WireDefaultButtons() {
  ui::Band& band = ABR_Local.addBand("Same As Parent", ui::BandType::Popup);
  for (const DefaultsParentTool& t : kDefaultsParentTools) {
    ABR_Local.addTool(t.id, t.caption);
    band.tools.push_back(t.id);
  }
  // The bar stays hidden; it only holds the popup band that OnSameAsParent opens.
  ABR_Local.setVisible(false);
  ABR_Local.Click = [this](ui::Tool& tool) { CopyFromParent(tool.id); };
  BTN_AppDefaults.Click = [this] { ApplyAppDefaults(); };
  BTN_SaveAsDefaults.Click = [this](int i) {
    if (i == 0) {
      OnSetAsDefault();
    } else {
      OnSaveControlFormat();
    }
  };
  BTN_UserDefault.Click = [this](int i) { OnUserDefault(i == 1); };
  CHK_DB.Click = [this] {
    // Only a click by the user counts as a choice about the database link, not a value set during
    // a refill.
    if (!loading_) dbClicked_ = true;
  };
  BTN_SameAsParent.Click = [this] { OnSameAsParent(); };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  // The arrow picture runs the button's handler directly, so it works even when the button is
  // disabled; OnSameAsParent therefore checks the button itself.
  PIC_ButtonImage.Click = [this] { BTN_SameAsParent.Click(); };
}

// Expects the record to hold its new settings already; only title and reference are still set
// here. The caller decides whether they are the typed texts or the record's own, and passing the
// record's own fields is harmless because a string may be assigned to itself.
void OutputPreferenceForm::AfterRecordReload(const std::string& title, const std::string& reference) {
  COMPDATA::OutputControl.AnalysisTitle = title;
  COMPDATA::OutputControl.AnalysisReference = reference;
  loading_ = true;
  // With false the Database box is not set from the link, so the state a caller gave it stays.
  LoadControls(false);
  FillTableLists(kind_);
  loading_ = false;
  backend().services().setMousePointer(ui::MousePointer::Default);
  if (BTN_OK.effectivelyVisible() && BTN_OK.effectivelyEnabled()) BTN_OK.setFocus();
}

void OutputPreferenceForm::ApplyAppDefaults() {
  ui::HourglassGuard hourglass(backend().services());
  CHK_DB.setValue(0);
  OutputControlData& oc = COMPDATA::OutputControl;
  // The record gets its defaults here and the table lists are refilled from it, but the controls
  // below take theirs from the literals in this method. A changed default may have to be changed
  // in both places.
  COMPDATA::SetOutputPrefDefaults(oc, 0, false);
  loading_ = true;
  FillTableLists(kind_);
  loading_ = false;

  CHK_ShowOptOnly.setValue(0);
  CHK_HighlightOpt.setValue(1);
  CHK_DontShowOptZero.setValue(1);
  CHK_GroupPipeCosts.setValue(0);
  CHK_ShowSubtotals.setValue(0);
  // The style is looked up by item data, so its place in the list may change; if it is not found
  // (a negative index), the first entry is chosen.
  const int whole = CommonControls::FindComboIndexByItemData(CMB_UnitStyle, 0);
  CMB_UnitStyle.setListIndex(whole >= 0 ? whole : 0);
  CMB_NumDecPlaces[0].setListIndex(0);
  CMB_NumDecPlaces[1].setListIndex(0);

  ui::FlexGrid& g = GRD_GeneralOutput;
  // Rows 0 to 11 are ticked and rows from 12 on are not: a grid of 15 rows gets 12 ticks.
  // Inserting a row above 12 shifts which sections are on by default.
  for (int row = 0; row < g.rows(); ++row)
    g.setCell(ui::CellProp::Checked, row, 0, row >= 12 ? ui::CheckUnchecked : ui::CheckChecked);

  // These are list positions counted from 0, so reordering the entries of a combo changes the
  // default it gets.
  CMB_Digits.setListIndex(3);
  CHK_OutputToPrinter.setValue(0);
  CHK_WrapHeaders.setValue(1);
  CHK_OutputToFile.setValue(0);
  CHK_TransferToInitial.setValue(0);
  CHK_SaveModel.setValue(0);
  CHK_UseExponent.setValue(0);
  CMB_AlignmentOptions.setListIndex(0);
  CMB_Limit.setListIndex(2);
  // A title already typed survives the defaults; only a blank one is replaced by the model's title
  // text.
  if (CommonStrings::TrimBlanks(TXT_Title.text()).empty()) TXT_Title.setText(OUTPUT::GetModelTitleText());
  OPT_DisplayType[0].setValue(true);
  OnDisplayTypeChosen();
  if (BTN_OK.effectivelyVisible() && BTN_OK.effectivelyEnabled()) BTN_OK.setFocus();
}

void OutputPreferenceForm::OnSetAsDefault() {
  const int answer = COMMON::ShowMessageBox(
      "Setting current window output selections as the default will erase all previous user default settings."
      " Are you sure you want to change the user defaults?",
      COMMON::kMsgQuestion | 4);
  // Any answer but 6 leaves both the record and the stored defaults as they were.
  if (answer != 6) return;
  ui::HourglassGuard hourglass(backend().services());
  StoreControls(false);
  IOFILES::UpdateIniOutputPreferences();
  if (BTN_OK.effectivelyVisible() && BTN_OK.effectivelyEnabled()) BTN_OK.setFocus();
}

void OutputPreferenceForm::OnUserDefault(bool fromFile) {
  // Read before anything is reloaded, because both routes below put these texts back over whatever
  // title and reference the defaults or the file bring.
  const std::string title = CommonStrings::TrimBlanks(TXT_Title.text());
  const std::string reference = CommonStrings::TrimBlanks(TXT_ReferenceInfo.text());
  if (!fromFile) {
    bool cancel = false;
    WORKMOD::RecallUserDefaults(cancel);
    if (cancel) return;
    ui::HourglassGuard hourglass(backend().services());
    CHK_DB.setValue(0);
    IOFILES::ReadOutputPreferences(0, COMPDATA::OutputControl);
    AfterRecordReload(title, reference);
    return;
  }
  const ui::FileDialogRequest request =
      FileDialogRequests::Open("Recall Output Preferences", "Data (*.dat)|*.dat|All (*.*)|*.*", "dat");
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  ui::HourglassGuard hourglass(backend().services());
  // The reader has already told the user what failed, and the record is unchanged, so the controls
  // need no refill.
  if (!ReadControlFormatFile(chosen.fileName)) return;
  AfterRecordReload(title, reference);
}

void OutputPreferenceForm::OnSaveControlFormat() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Save Output Preferences As";
  request.filter = "Data (*.dat)|*.dat";
  request.filterIndex = 1;
  request.defaultExt = "dat";
  request.fileName = "*.dat";
  request.overwritePrompt = true;
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  ui::HourglassGuard hourglass(backend().services());
  // Stored only after a file is chosen, so cancelling the dialog leaves the record alone. A failed
  // write does not undo this step.
  StoreControls(false);
  if (!WriteControlFormatFile(chosen.fileName)) {
    DefaultsFileError("The following error occurred while saving to file:", chosen.fileName);
    return;
  }
  if (BTN_OK.effectivelyVisible() && BTN_OK.effectivelyEnabled()) BTN_OK.setFocus();
}

bool OutputPreferenceForm::WriteControlFormatFile(const std::string& path) {
  // Binary mode keeps the written \r\n as it is; text mode on Windows would turn it into \r\r\n.
  // An existing file is emptied first.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file << GLOBAL::ProductNameVersion << " Output Preferences\r\n";
  // ReadControlFormatFile finds the section by this same header, so the two calls must keep the
  // same argument.
  file << CDatabaseObject::GetDBSectionHeader(4) << "\r\n";
  DIALOG::WriteOutputPreferences(file);
  // Closing flushes the buffer, so a write that fails only now, for instance on a full disk, still
  // shows in the stream state returned below.
  file.close();
  return static_cast<bool>(file);
}

bool OutputPreferenceForm::ReadControlFormatFile(const std::string& path) {
  READMOD::KeywordFile file;
  // The section is looked for only once the file is open; a count of 0 or less is treated like a
  // file that cannot be opened, before the record is touched.
  if (!file.Open(path) || READMOD::LoadSection(file, CDatabaseObject::GetDBSectionHeader(4)) <= 0) {
    backend().services().setMousePointer(ui::MousePointer::Default);
    COMMON::ShowMessageBox("Cannot open old format output preferences", COMMON::kMsgExclamation);
    file.Close();
    return false;
  }
  // The title and reference typed in the window stay.
  OutputControlData& oc = COMPDATA::OutputControl;
  // Copies, not references, since the reader is handed the record itself and can overwrite both
  // fields.
  const std::string title = oc.AnalysisTitle, reference = oc.AnalysisReference;
  std::string message;
  IOFILES::OutputPreferencesData(true, oc, message);
  oc.AnalysisTitle = title;
  oc.AnalysisReference = reference;
  file.Close();
  return true;
}

void OutputPreferenceForm::OnSameAsParent() {
  if (!BTN_SameAsParent.enabled()) return;
  // The menu opens at the button's lower left corner.
  CommonControls::ShowPopupMenuAtPoint(*this, ABR_Local, BTN_SameAsParent.left(),
                                       BTN_SameAsParent.top() + BTN_SameAsParent.height(), 0);
}

void OutputPreferenceForm::CopyFromParent(int toolId) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* scenario = manager ? manager->Scenario(manager->CurrentNumber()) : nullptr;
  // Without a scenario manager or a current scenario there is nothing to copy from, and the call
  // does nothing.
  if (scenario == nullptr || toolId < 1 || toolId > 14) return;
  ui::HourglassGuard hourglass(backend().services());
  // Edits in the window go into the record first; otherwise copying one level, say 12, would lose
  // unsaved edits on the other levels when the controls are refilled.
  StoreControls(false);
  // The copy from the parent works on the working record and its junction deltas: the deltas
  // being edited go there first and come back with the controls.
  const std::vector<JctDeltaData> savedDeltas = COMPDATA::JctDeltas;
  const std::int16_t savedCount = COMPDATA::NumJctDeltas;
  COMPDATA::JctDeltas = deltas_;
  // The count leaves out the unused slot 0: with three deltas the vector holds four elements and
  // the count is 3.
  COMPDATA::NumJctDeltas = static_cast<std::int16_t>(DeltaCount());
  scenario->SetOutputDataSameAsParent(toolId == 14 ? 0 : toolId);
  const OutputControlData& oc = COMPDATA::OutputControl;
  AfterRecordReload(oc.AnalysisTitle, oc.AnalysisReference);
  // Put back only after the refill, which takes the working deltas from these globals. The model's
  // own deltas thus stay as they were until OK writes the edited ones.
  COMPDATA::JctDeltas = savedDeltas;
  COMPDATA::NumJctDeltas = savedCount;
}
