/*
 * Finds pumps that suit the operating point of a chosen model pump and lists them for viewing,
 * applying or exporting. The basis pump sets the operating values in feet and cubic feet per
 * second, and the source option decides what is loaded into items_. A database search fills
 * values_, parallel to items_.Candidates, and accepted_, which holds indexes into both; catalogue
 * imports are appended to accepted_ without filtering. FillList sorts the accepted candidates and
 * stores the candidate index as row data, by which the row actions find their pump again. While
 * loading_ is set, the grid is left alone, so control handlers can run during opening.
 */
#include "model/curves/PumpSuggestForm.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/FileDialogRequests.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/ApplySuggestedPumpDataForm.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/PumpCatalogueSearchForm.h"
#include "model/curves/PumpGraphForm.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/database/windows/DatabaseSelectionForm.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"

namespace {

constexpr int kSuggestHelp = 2526;
// Counts the fixed column 0 too. The loops that fill cells stop at this number or at the number of
// cells supplied, whichever is smaller.
constexpr int kSuggestCols = 9;
const char* const kSuggestNoPumps = "Could not find any pumps that meet the criteria.";
const char* const kSuggestNotValid =
    "This is not a valid engineering database. It does not contain any database sections.";
const char* const kSuggestLeaveInternet =
    "All displayed Internet pumps will be erased if you change databases. Continue to change databases?";

// A value and its unit as the basis pump labels show them.
std::string SuggestValueText(float value, const std::string& units) {
  return COMPDATA::FormatNumberForOutput(value, value, value, -1) + " " + units;
}

// The connection text of a database object made for the source.
std::string SuggestConnectionText(const std::string& title, std::int32_t level) {
  // Title "Pumps" with level 3 gives "0,Pumps,1,3,None", which ParseDBInfo receives together with
  // the file path.
  return "0," + title + ",1," + std::to_string(level) + ",None";
}

}  // namespace

PumpSuggestForm::PumpSuggestForm(ui::Backend& backend) : Form(backend, "PumpSuggestForm", "Suggested Pumps") {
  using ui::lay::Buttons;
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  LBL_SourceDBFileName.elideMiddle = true;
  FRM_BasisPump.setLayout(Column({ui::Layout(CMB_BasisPump).minWidth(3600),
                                  Grid({{LBL_OperatingHeadCaption, ui::Layout(LBL_OperatingHead).minWidth(1800)},
                                        {LBL_OperatingFlowCaption, ui::Layout(LBL_OperatingFlow).minWidth(1800)},
                                        {LBL_OperatingNPSHACaption, ui::Layout(LBL_OperatingNPSHA).minWidth(1800)}})}));
  // Option indexes run down the columns, 0 to 2 at the left and 3 to 5 at the right.
  // OnSourceOption, LoadCandidates and RowDatabase switch on these numbers, so moving a button
  // must not renumber it.
  FRM_Source.setLayout(Column({Grid({{OPT_SourceDBType[0], OPT_SourceDBType[3]},
                                     {OPT_SourceDBType[1], OPT_SourceDBType[4]},
                                     {OPT_SourceDBType[2], Row({OPT_SourceDBType[5], ui::Layout(CMB_InternetDatabase).minWidth(1800)})}}),
                               Row({BTN_SelectSourceDB}),
                               Grid({{LBL_SourceDBTitleHeader, ui::Layout(LBL_SourceDBTitle).minWidth(4200)},
                                     {LBL_SourceDBFileNameHeader, ui::Layout(LBL_SourceDBFileName).minWidth(4200)}})}));
  FRM_Head.setLayout(Grid({{LBL_HeadHigh, ui::Layout(TXT_HeadHigh).minWidth(700)},
                           {LBL_HeadLow, ui::Layout(TXT_HeadLow).minWidth(700)}}));
  FRM_BEP.setLayout(Column({CHK_BEP, Grid({{LBL_BEPHigh, ui::Layout(TXT_BEPHigh).minWidth(700)},
                                           {LBL_BEPLow, ui::Layout(TXT_BEPLow).minWidth(700)}})}));
  FRM_NPSH.setLayout(Column({CHK_NPSH, Grid({{LBL_NPSHLow, ui::Layout(TXT_NPSHLow).minWidth(700)}})}));
  FRM_Criteria.setLayout(Row({FRM_Head, FRM_BEP, FRM_NPSH, Column({BTN_Default})}));
  FRM_Sort.setLayout(Row({OPT_Sort[0], OPT_Sort[1], OPT_Sort[2]}));
  setLayout(Column({Row({FRM_BasisPump, ui::Layout(FRM_Source).grow()}), Row({ui::Layout(FRM_Criteria).grow(), Column({BTN_Search})}),
                    ui::Layout(GRD_Pumps).minWidth(12600).grow(), Row({FRM_Sort}), LBL_Database, LBL_DatabaseFile,
                    Buttons({BTN_ShowCurve, BTN_Apply, BTN_CopyAll, BTN_SendToFile, BTN_Help, BTN_Close})}));

  // The header is row 0, so an empty list has one row and a row count above 1 means that pumps are
  // shown.
  GRD_Pumps.setCols(kSuggestCols);
  GRD_Pumps.setRows(1);
  GRD_Pumps.setFixedRows(1);
  GRD_Pumps.setFixedCols(1);
  CMB_BasisPump.style = ui::ComboStyle::DropDownList;
  CMB_InternetDatabase.style = ui::ComboStyle::DropDownList;
  // The tag keeps the item data of the catalogue last chosen, as text; "-1" stands for none chosen
  // yet.
  CMB_InternetDatabase.tag = "-1";

  Load = [this] { OnLoad(); };
  Activate = [this] {
    if (GRD_Pumps.enabled() && GRD_Pumps.visible()) GRD_Pumps.setFocus();
  };
  // Closing from the window frame does not pass through BTN_Close, so the working folder is
  // restored here. Calls to unload() arrive as FromCode and are skipped, since the Close button
  // has already called OnClose by then.
  QueryUnload = [this](int mode, bool&) {
    if (mode != ui::FromCode) OnClose();
  };
  Unload = [this](bool&) {
    ClearCandidates();
    COMMON::BringMainWindowToFront();
  };
  CMB_BasisPump.Click = [this] { OnBasisPump(); };
  OPT_SourceDBType.Click = [this](int option) { OnSourceOption(option); };
  CMB_InternetDatabase.Click = [this] { OnInternetDatabase(); };
  BTN_SelectSourceDB.Click = [this] { OnSelectSourceDB(); };
  BTN_Default.Click = [this] { OnDefault(); };
  CHK_BEP.Click = [this] { OnCriterionCheck(CHK_BEP, true); };
  CHK_NPSH.Click = [this] { OnCriterionCheck(CHK_NPSH, false); };
  // An edited limit empties the grid at once and enables Search again, instead of leaving pumps on
  // show beside limits that did not select them.
  for (ui::TextBox* box : {&TXT_HeadLow, &TXT_HeadHigh, &TXT_BEPLow, &TXT_BEPHigh, &TXT_NPSHLow})
    box->Change = [this] { ResetList(true, false); };
  BTN_Search.Click = [this] { OnSearch(); };
  // Sorting needs no new search: FillList orders the accepted candidates again. It is held back
  // while loading because OnDefault sets the first sort option.
  OPT_Sort.Click = [this](int) {
    if (!loading_) FillList();
  };
  GRD_Pumps.MouseUp = [this](int, int, ui::Twips, ui::Twips) { SelectRow(); };
  BTN_ShowCurve.Click = [this] { OnShowCurve(); };
  BTN_Apply.Click = [this] { OnApply(); };
  BTN_CopyAll.Click = [this] { OnCopyAll(); };
  BTN_SendToFile.Click = [this] { OnSendToFile(); };
  BTN_Help.Click = [this] { this->backend().services().showHelp(kSuggestHelp); };
  BTN_Close.Click = [this] {
    OnClose();
    unload();
  };
  DblClick = [this] {
    if (!GLOBAL::ExeMode) OPT_SourceDBType[5].setValue(true);
  };
}

// Defined in this file, where the types owned through smart pointers are complete, as deleting
// them requires.
PumpSuggestForm::~PumpSuggestForm() = default;

// The form is a local object, so it has to be shown modally: show() returns once the user is done,
// and the object can then be unloaded and destroyed.
void PumpSuggestForm::ShowSuggestions(ui::Backend& backend) {
  PumpSuggestForm form(backend);
  form.load();
  form.show(ui::Modal);
  form.unload();
}

// ---- opening and the basis pump ----

void PumpSuggestForm::OnLoad() {
  ui::HourglassGuard hourglass(backend().services());
  // The steps below set controls whose handlers would otherwise reset the grid repeatedly. The
  // flag also keeps a first search without results from raising a message before the window is
  // visible.
  loading_ = true;
  std::error_code ec;
  // OnClose goes back to this folder, since a file dialog can change the current one. If reading
  // it fails, the text is empty and OnClose does nothing.
  savedFolder_ = std::filesystem::current_path(ec).string();
  CommonControls::CenterFormInMainWindow(*this);
  std::int16_t count = 0;
  std::vector<std::string> paths, titles;
  std::vector<std::int16_t> levels;
  CUSTOM::ListDatabaseFiles(1, count, paths, titles, levels);
  available_.clear();
  // The three lists are parallel; stopping at the shortest keeps the index valid in all of them.
  for (std::size_t i = 0; i < paths.size() && i < titles.size() && i < levels.size(); ++i)
    available_.push_back({paths[i], titles[i], levels[i]});
  FillBasisPumps();
  OPT_Sort[0].setValue(true);
  OnDefault();
  // The order matters from here on: choosing the pump sets the operating point, choosing source 1
  // loads the candidates, and the search needs both as well as the default limits set above.
  PreselectBasisPump();
  OPT_SourceDBType[1].setValue(true);
  // With loading_ still set, this search works out accepted_ but leaves the grid alone; the
  // FillList at the end, after the flag is cleared, shows the result.
  if (CMB_BasisPump.listIndex() >= 0) OnSearch();
  loading_ = false;
  ResetList(true, true);
  FillList();
}

void PumpSuggestForm::FillBasisPumps() {
  CMB_BasisPump.clear();
  for (const PumpSuggestion::BasisPumpEntry& entry : PumpSuggestion::BasisPumpEntries()) {
    const int i = CMB_BasisPump.addItem(entry.Text);
    // The junction index travels as item data, so later code identifies the pump without parsing
    // the displayed text.
    CMB_BasisPump.setItemData(i, entry.JctIndex);
  }
}

void PumpSuggestForm::PreselectBasisPump() {
  const int count = CMB_BasisPump.listCount();
  if (count == 0) return;
  // The first entry is the fallback. With several pumps, the one selected in the summary is
  // preferred: text "12" is parsed to junction number 12, turned into a list index, and matched
  // against the item data. Numbers outside 1 to 32767 and pumps not in the list leave the first
  // entry chosen.
  int choice = 0;
  if (count > 1) {
    const std::optional<std::string> numberText = PumpSuggestion::SelectedSummaryPumpText();
    if (numberText) {
      const float number = CommonNumbers::ParseSingleValue(*numberText);
      if (number >= 1.0f && number <= 32767.0f) {
        const std::int16_t jct = WORKMOD::GetJctIndex(static_cast<std::int32_t>(number));
        for (int i = 0; i < count; ++i)
          if (jct > 0 && CMB_BasisPump.itemData(i) == jct) choice = i;
      }
    }
  }
  CMB_BasisPump.setListIndex(choice);
}

std::int16_t PumpSuggestForm::BasisPumpJctIndex() const {
  const int i = CMB_BasisPump.listIndex();
  // Returns 0 if nothing is chosen, which callers treat as no pump; usable junction indexes start
  // at 1.
  return i < 0 ? std::int16_t{0} : static_cast<std::int16_t>(CMB_BasisPump.itemData(i));
}

void PumpSuggestForm::OnBasisPump() {
  // These values remain if no pump is chosen. They are set before reading so that nothing of the
  // previous pump's operating point survives.
  OperatingHeadFeet = -1.0f;
  OperatingNPSHAFeet = 0.0f;
  OperatingFlowCFS = 0.0f;
  OperatingDensity = 0.0f;
  const std::int16_t jct = BasisPumpJctIndex();
  if (jct > 0) {
    const PumpSuggestion::OperatingPoint op = PumpSuggestion::ReadOperatingPoint(jct);
    OperatingHeadFeet = op.HeadFeet;
    OperatingNPSHAFeet = op.NPSHAFeet;
    OperatingFlowCFS = op.FlowCFS;
    OperatingDensity = op.Density;
  }
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  const std::string& length = preferred[Units::kLength];
  const std::string& flow = preferred[Units::kVolFlow];
  // The fields stay in feet and cubic feet per second for the search, and just the captions are
  // converted: with metres preferred, 100 feet is multiplied by 0.3048 and formatted as 30.48.
  LBL_OperatingHead.setCaption(SuggestValueText(OperatingHeadFeet * Units::FeetToLengthFactor(length), length));
  LBL_OperatingFlow.setCaption(SuggestValueText(OperatingFlowCFS * Units::CfsToVolFlowFactor(flow), flow));
  LBL_OperatingNPSHA.setCaption(COMMON::IsValuePresent(OperatingNPSHAFeet)
                                    ? SuggestValueText(OperatingNPSHAFeet * Units::FeetToLengthFactor(length), length)
                                    : COMMON::GetNotApplicableText());
  ResetList(true, false);
  if (BTN_Search.enabled()) BTN_Search.setFocus();
}

PumpSuggestion::OperatingPoint PumpSuggestForm::Operating() const {
  PumpSuggestion::OperatingPoint op;
  op.HeadFeet = OperatingHeadFeet;
  op.FlowCFS = OperatingFlowCFS;
  op.NPSHAFeet = OperatingNPSHAFeet;
  op.Density = OperatingDensity;
  return op;
}

// ---- the source of candidates ----

int PumpSuggestForm::SelectedSource() const { return sourceOption_; }

void PumpSuggestForm::OnSourceOption(int option) {
  // Besides skipping needless reloads, this ends the nested call made when a refused change sets
  // option 5 again below: sourceOption_ is still 5 at that moment.
  if (option == sourceOption_) return;
  if (sourceOption_ == 5 && NumValidDBPumps > 0 && !loading_) {
    if (COMMON::ShowMessageBox(kSuggestLeaveInternet, 1 + COMMON::kMsgQuestion) != 1) {
      OPT_SourceDBType[5].setValue(true);
      return;
    }
  }
  // Set before anything is loaded, because LoadCandidates reads this field and not the parameter.
  sourceOption_ = option;
  BTN_SelectSourceDB.setEnabled(false);
  LBL_SourceDBTitleHeader.setEnabled(true);
  LBL_SourceDBFileNameHeader.setEnabled(true);
  CMB_InternetDatabase.setEnabled(false);
  CMB_InternetDatabase.clear();
  // Forgetting the earlier choice makes OnInternetDatabase treat the entry selected under option 5
  // as new, and lets it do so without asking.
  CMB_InternetDatabase.tag = "-1";
  ResetList(true, false);
  // Handles pending events so that the emptied grid can be repainted before a possibly slow load.
  backend().doEvents();
  auto clearLabels = [this](bool disableHeaders) {
    LBL_SourceDBTitle.setCaption("");
    LBL_SourceDBFileName.setCaption("");
    if (disableHeaders) {
      LBL_SourceDBTitleHeader.setEnabled(false);
      LBL_SourceDBFileNameHeader.setEnabled(false);
    }
  };
  switch (option) {
    case 0:
    case 3:
      ClearCandidates();
      SetCriteriaEnabled(true);
      BTN_SelectSourceDB.setEnabled(true);
      clearLabels(false);
      // Must come after ResetList, which enables Search. There is nothing to search until
      // OnSelectSourceDB has a database and enables the button again.
      BTN_Search.setEnabled(false);
      BTN_SelectSourceDB.setFocus();
      break;
    case 1:
    case 4:
      // These sources can draw on several databases at once, so no single title or file applies;
      // SelectRow shows the database of the selected row instead.
      clearLabels(true);
      LoadCandidates();
      SetCriteriaEnabled(true);
      BTN_Search.setFocus();
      break;
    case 2:
      // sourceDBNum_ counts from 1, so number 2 is available_[1]. The block needs a list of at
      // least two databases.
      if (available_.size() >= 2) {
        LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(available_[1].Path, 100));
        LBL_SourceDBTitle.setCaption(available_[1].Title);
        sourceDBNum_ = 2;
        MakeSourceDatabase(2);
      }
      LoadCandidates();
      SetCriteriaEnabled(true);
      BTN_Search.setFocus();
      break;
    case 5:
      // Nothing is loaded ahead for the catalogue: the list starts empty and grows with each
      // import. The criteria are disabled because SearchCatalogue accepts imported pumps without
      // applying them.
      ClearCandidates();
      accepted_.clear();
      NumValidDBPumps = 0;
      SetCriteriaEnabled(false);
      clearLabels(true);
      CMB_InternetDatabase.setEnabled(true);
      CMB_InternetDatabase.addItem("Intelliquip");
      CMB_InternetDatabase.setItemData(0, 1);
      CMB_InternetDatabase.setListIndex(0);
      BTN_Search.setEnabled(true);
      BTN_Search.setFocus();
      break;
    default:
      break;
  }
}

void PumpSuggestForm::OnInternetDatabase() {
  const int i = CMB_InternetDatabase.listIndex();
  const std::string chosen = i < 0 ? std::string("-1") : std::to_string(CMB_InternetDatabase.itemData(i));
  // Also ends the nested call when a refused change puts the old entry back below, as the tag has
  // not changed by then.
  if (chosen == CMB_InternetDatabase.tag) return;
  // The question is asked if there are pumps to lose and a catalogue had been chosen before; the
  // first choice after switching to this source goes through silently.
  if (!items_.Candidates.empty() && CMB_InternetDatabase.tag != "-1") {
    std::string remembered;
    for (int k = 0; k < CMB_InternetDatabase.listCount(); ++k)
      if (std::to_string(CMB_InternetDatabase.itemData(k)) == CMB_InternetDatabase.tag)
        remembered = CMB_InternetDatabase.list(k);
    if (COMMON::ShowMessageBox("All displayed pumps will from " + remembered +
                                   " be erased if you change databases. Continue to change databases?",
                               1 + COMMON::kMsgQuestion) != 1) {
      for (int k = 0; k < CMB_InternetDatabase.listCount(); ++k)
        if (std::to_string(CMB_InternetDatabase.itemData(k)) == CMB_InternetDatabase.tag)
          CMB_InternetDatabase.setListIndex(k);
      return;
    }
  }
  ClearCandidates();
  accepted_.clear();
  NumValidDBPumps = 0;
  ResetList(true, false);
  // Stored after the question is settled, so a refusal still finds the old choice here and can
  // restore it.
  CMB_InternetDatabase.tag = chosen;
}

void PumpSuggestForm::MakeSourceDatabase(std::int32_t entry) {
  // Entries count from 1. Anything outside the list, such as the 0 left by a title without a
  // match, drops the current database, and LoadCandidates then finds no pumps for it.
  if (entry < 1 || static_cast<std::size_t>(entry) > available_.size()) {
    sourceDB_.reset();
    return;
  }
  const AvailableDatabase& db = available_[static_cast<std::size_t>(entry - 1)];
  sourceDB_ = std::make_unique<CDatabaseObject>();
  sourceDB_->ParseDBInfo(SuggestConnectionText(db.Title, db.Level), db.Path);
}

// Source 0 picks from the known databases and source 3 opens an external file; other sources
// return without change. Cancelling leaves the labels, the database and the loaded candidates as
// they were.
void PumpSuggestForm::OnSelectSourceDB() {
  std::string file;
  if (sourceOption_ == 0) {
    DatabaseSelectionForm select(backend());
    select.load();
    select.DBLoadType = 1;
    select.ShowStaticDBLevel = 3;
    std::vector<std::string> files, titles;
    std::vector<std::int16_t> levels;
    for (const AvailableDatabase& db : available_) {
      files.push_back(db.Path);
      titles.push_back(db.Title);
      levels.push_back(db.Level);
    }
    select.LoadBDListFromExisting(static_cast<std::int16_t>(files.size()), files, titles, levels);
    select.BTN_Browse.setVisible(false);
    select.show(ui::Modal, this);
    // The answers are copied out before the dialog is unloaded, and the text "None" counts as no
    // choice.
    const bool cancelled = select.Cancelled;
    file = select.SelectedDBFilename;
    select.unload();
    if (cancelled || file.empty() || file == "None") return;
    LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(file, 100));
    LBL_SourceDBTitle.setCaption(CUSTOM::GetDatabaseTitle(file, false));
    // The chosen file is traced back to the list by its title, and the first match wins: a match
    // at index 2 gives number 3. Without a match the number stays 0 and MakeSourceDatabase drops
    // the database.
    sourceDBNum_ = 0;
    for (std::size_t i = 0; i < available_.size(); ++i)
      if (available_[i].Title == LBL_SourceDBTitle.caption()) {
        sourceDBNum_ = static_cast<std::int32_t>(i + 1);
        break;
      }
    MakeSourceDatabase(sourceDBNum_);
  } else if (sourceOption_ == 3) {
    const ui::FileDialogRequest request =
        FileDialogRequests::Open("Select External Database", "Database (*.dat)|*.dat|All (*.*)|*.*", "dat");
    const ui::FileDialogResult chosen = backend().services().fileDialog(request);
    if (chosen.cancelled || chosen.fileName.empty()) return;
    file = chosen.fileName;
    LBL_SourceDBFileName.setCaption(CommonFiles::ShortenPathForDisplay(file, 100));
    LBL_SourceDBTitle.setCaption(CUSTOM::GetDatabaseTitle(file, false));
    // Marks a file outside available_. RowDatabase therefore reads name and path from sourceDB_
    // itself for source 3.
    sourceDBNum_ = -1;
    sourceDB_ = std::make_unique<CDatabaseObject>();
    sourceDB_->ParseDBInfo(SuggestConnectionText(LBL_SourceDBTitle.caption(), 1), file);
    // The check needs the path set by ParseDBInfo, so the object is made first and discarded if
    // the file is rejected. This path returns before the candidates are reloaded.
    if (!sourceDB_->IsValidDBFile()) {
      COMMON::ShowMessageBox(kSuggestNotValid, COMMON::kMsgExclamation);
      LBL_SourceDBTitle.setCaption("");
      LBL_SourceDBFileName.setCaption("");
      sourceDB_.reset();
      return;
    }
  } else {
    return;
  }
  ResetList(true, false);
  LoadCandidates();
  BTN_Search.setEnabled(true);
  BTN_Search.setFocus();
}

// Candidates refer to Items by index and values_ runs parallel to Candidates, so all three are
// emptied together. Pointers obtained from CustomPumpItem are no longer valid afterwards.
void PumpSuggestForm::ClearCandidates() {
  items_ = PumpSuggestion::PumpItems{};
  values_.clear();
}

void PumpSuggestForm::LoadCandidates() {
  ui::HourglassGuard hourglass(backend().services());
  // Loading replaces the candidates of the former source; the calls below then append to items_,
  // which is how several databases end up in one list.
  ClearCandidates();
  switch (sourceOption_) {
    case 0:
    case 3:
      if (sourceDB_) PumpSuggestion::LoadPumpItems(sourceDB_->FileName, 3, items_);
      break;
    case 1:
      for (std::int16_t c = 1; c <= COMPDATA::NumDatabaseConnections; ++c) {
        const CDatabaseObject* db = COMPDATA::Connection(c);
        // Takes part only if the connection exists, has category 1 and is connected for field 2.
        // The connection number c goes along with the file, and RowDatabase later looks up an
        // item's DBSourceNum as a connection number for this source.
        if (db == nullptr || db->DBCategory != 1 || !db->IsDBFieldConnected(2)) continue;
        PumpSuggestion::LoadPumpItems(db->FileName, c, items_);
      }
      break;
    case 2:
      if (sourceDB_) PumpSuggestion::LoadPumpItems(sourceDB_->FileName, 2, items_);
      break;
    case 4:
      // Here the number passed along is the position in available_ counted from 1, so the first
      // database is 1; RowDatabase subtracts 1 again.
      for (std::size_t i = 0; i < available_.size(); ++i)
        PumpSuggestion::LoadPumpItems(available_[i].Path, static_cast<std::int16_t>(i + 1), items_);
      break;
    default:
      break;
  }
}

// ---- criteria ----

void PumpSuggestForm::OnDefault() {
  // The flag is restored to its former state rather than cleared, because OnLoad calls this while
  // it is loading itself. Setting it lets the fields change without a grid reset for each; one
  // reset follows at the end.
  const bool wasLoading = loading_;
  loading_ = true;
  CHK_BEP.setValue(1);
  CHK_NPSH.setValue(1);
  TXT_HeadHigh.setText("125");
  TXT_HeadLow.setText("100");
  TXT_BEPHigh.setText("110");
  TXT_BEPLow.setText("70");
  TXT_NPSHLow.setText("100");
  OPT_Sort[0].setValue(true);
  loading_ = wasLoading;
  ResetList(true, false);
  if (BTN_Search.enabled()) BTN_Search.setFocus();
}

void PumpSuggestForm::OnCriterionCheck(ui::CheckBox& box, bool bep) {
  const bool on = box.value() == 1;
  if (bep) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LBL_BEPLow, &TXT_BEPLow, &LBL_BEPHigh, &TXT_BEPHigh})
      c->setEnabled(on);
    // Ticking the box brings back the default limits: an upper limit edited to 120, then unticked
    // and ticked again, returns as 110. Unticking leaves the texts in place but disabled.
    if (on) {
      TXT_BEPHigh.setText("110");
      TXT_BEPLow.setText("70");
    }
  } else {
    LBL_NPSHLow.setEnabled(on);
    TXT_NPSHLow.setEnabled(on);
    if (on) TXT_NPSHLow.setText("100");
  }
  ResetList(true, false);
  if (BTN_Search.enabled()) BTN_Search.setFocus();
}

void PumpSuggestForm::SetCriteriaEnabled(bool enabled) { FRM_Criteria.setEnabled(enabled); }

PumpSuggestion::Criteria PumpSuggestForm::CurrentCriteria() const {
  PumpSuggestion::Criteria c;
  // Limits are passed on as typed, unparsed. An unticked criterion still carries its texts, and
  // the two flags tell the search whether to use them.
  c.HeadHigh = TXT_HeadHigh.text();
  c.HeadLow = TXT_HeadLow.text();
  c.BEPHigh = TXT_BEPHigh.text();
  c.BEPLow = TXT_BEPLow.text();
  c.NPSHLow = TXT_NPSHLow.text();
  c.UseBEP = CHK_BEP.value() == 1;
  c.UseNPSH = CHK_NPSH.value() == 1;
  return c;
}

// ---- the search and the list ----

void PumpSuggestForm::ResetList(bool cutRows, bool autoSize) {
  // Empties the grid and sets the labels and buttons to match; items_, values_ and accepted_ are
  // not touched. During loading it does nothing, so OnLoad calls it once more after clearing the
  // flag.
  if (loading_) return;
  GRD_Pumps.clear();
  if (cutRows) GRD_Pumps.setRows(1);
  // Clearing takes the header text away too, so row 0 is written anew each time.
  const std::vector<std::string> header = PumpSuggestion::ListHeaderCells();
  for (int c = 0; c < kSuggestCols && c < static_cast<int>(header.size()); ++c)
    GRD_Pumps.setTextMatrix(0, c, header[static_cast<std::size_t>(c)]);
  GRD_Pumps.setRowHeight(0, 450);
  if (autoSize) GRD_Pumps.autoSize(1, kSuggestCols - 1);
  GRD_Pumps.setColWidth(0, 250);
  LBL_Database.setCaption("Database:");
  LBL_DatabaseFile.setCaption("Database Filename:");
  // A list without pumps offers no row to act on, so a new search is what remains possible.
  // FillList reverses these states once it has rows.
  BTN_Search.setEnabled(true);
  BTN_ShowCurve.setEnabled(false);
  BTN_Apply.setEnabled(false);
}

void PumpSuggestForm::OnSearch() {
  if (sourceOption_ == 5) {
    SearchCatalogue();
    return;
  }
  {
    ui::HourglassGuard hourglass(backend().services());
    // The former result goes first, so a search that stops early does not keep it.
    accepted_.clear();
    NumValidDBPumps = 0;
    // Without loaded candidates the method returns from here, so neither FillList nor the message
    // below is reached.
    if (items_.Candidates.empty()) {
      values_.clear();
      return;
    }
    // Values are worked out for all candidates, not just suitable ones, so that the indexes
    // returned by Search fit both values_ and items_.Candidates.
    values_ = PumpSuggestion::EvaluateCandidates(items_, Operating());
    accepted_ = PumpSuggestion::Search(values_, Operating(), CurrentCriteria());
    NumValidDBPumps = static_cast<std::int32_t>(accepted_.size());
    FillList();
  }
  // Placed outside the inner block so that the hourglass is gone while the message waits for an
  // answer.
  if (accepted_.empty() && !loading_) COMMON::ShowMessageBox(kSuggestNoPumps, COMMON::kMsgInformation);
}

void PumpSuggestForm::SearchCatalogue() {
  const int i = CMB_InternetDatabase.listIndex();
  // The catalogue window belongs to the entry with item data 1; for anything else the existing
  // list is just shown again.
  if (i < 0 || CMB_InternetDatabase.itemData(i) != 1) {
    FillList();
    return;
  }
  PumpCatalogueSearchForm catalogue(backend(), *this);
  catalogue.load();
  catalogue.show(ui::Modal, this);
  // Cancelling returns without refilling, so the pumps imported so far stay on show.
  if (catalogue.Cancelled) {
    catalogue.unload();
    return;
  }
  // Copied before unloading, because the text box belongs to the catalogue window.
  const std::string text = catalogue.TXT_SearchText.text();
  catalogue.unload();
  PumpSuggestion::TransferPump pump;
  std::string message;
  // Text that cannot be read adds nothing: the message explains why, and earlier imports are
  // listed again.
  if (!PumpSuggestion::ReadTransferText(text, pump, message)) {
    COMMON::ShowMessageBox(message, COMMON::kMsgExclamation);
    FillList();
    return;
  }
  // The number passed is one above the count of successful imports, and the count rises after the
  // item has been made. A failed attempt thus uses up no number, and the first pump gets 1.
  auto item = PumpSuggestion::MakeTransferPumpItem(pump, catalogueImports_ + 1);
  if (!item) {
    FillList();
    return;
  }
  ++catalogueImports_;
  // Remembers where the new candidates begin, since one item can bring several. With 4 present and
  // 2 added, indexes 4 and 5 are accepted below, without a test against the criteria.
  const std::size_t before = items_.Candidates.size();
  PumpSuggestion::AddPumpItem(std::move(item), items_);
  // Earlier imports are evaluated again along with the new one, as the basis pump may have changed
  // since they were read.
  const std::vector<PumpSuggestion::CandidateValues> all = PumpSuggestion::EvaluateCandidates(items_, Operating());
  values_ = all;
  for (std::size_t c = before; c < items_.Candidates.size(); ++c) accepted_.push_back(c);
  NumValidDBPumps = static_cast<std::int32_t>(accepted_.size());
  FillList();
}

void PumpSuggestForm::FillList() {
  ui::HourglassGuard hourglass(backend().services());
  // Resetting first also covers the case without results: the return below then leaves just the
  // header.
  ResetList(true, false);
  if (loading_ || accepted_.empty()) return;
  std::vector<PumpSuggestion::CandidateValues> kept;
  // kept runs parallel to accepted_, not to items_.Candidates. An index beyond values_ gets blank
  // values, which keeps the positions aligned.
  for (std::size_t c : accepted_) kept.push_back(c < values_.size() ? values_[c] : PumpSuggestion::CandidateValues{});
  int sort = 0;
  for (int k = 0; k < 3; ++k)
    if (OPT_Sort[k].value()) sort = k;
  const std::vector<std::size_t> order = PumpSuggestion::DisplayOrder(kept, Operating(), sort);
  GRD_Pumps.setRows(static_cast<int>(order.size()) + 1);
  for (std::size_t r = 0; r < order.size(); ++r) {
    // order holds positions in kept, so two steps lead to the candidate. With accepted_ 2, 5, 9
    // and order 1, 0, 2, the first row shows candidate 5 and the second candidate 2.
    const std::size_t candidate = accepted_[order[r]];
    const PumpSuggestion::PumpItems::Candidate& c = items_.Candidates[candidate];
    const auto* pump = dynamic_cast<const CJctPump*>(items_.Items[c.Item]->InternalJctObj());
    const CPumpConfiguration* config = pump != nullptr ? pump->PumpConfig(c.Config) : nullptr;
    const int row = static_cast<int>(r) + 1;
    const std::vector<std::string> cells = PumpSuggestion::ListRowCells(row, kept[order[r]], config, Operating());
    for (int col = 0; col < kSuggestCols && col < static_cast<int>(cells.size()); ++col)
      GRD_Pumps.setTextMatrix(row, col, cells[static_cast<std::size_t>(col)]);
    // This index links the row to its pump. RowDatabase, GetTempIndexFromValidRow and OnShowCurve
    // rely on it, so it must be a position in items_.Candidates and not in the sorted order.
    GRD_Pumps.setRowData(row, static_cast<std::int32_t>(candidate));
  }
  // Padding is added after sizing to the contents; done the other way round, autoSize would
  // overwrite it.
  GRD_Pumps.autoSize(1, kSuggestCols - 1);
  for (int col = 1; col < kSuggestCols; ++col) GRD_Pumps.setColWidth(col, GRD_Pumps.colWidth(col) + 300);
  GRD_Pumps.autoSize(0);
  GRD_Pumps.setColWidth(0, GRD_Pumps.colWidth(0) + 100);
  GRD_Pumps.select(1, 1);
  // Called directly so that the database labels and the buttons disabled by ResetList match the
  // row just selected.
  SelectRow();
  // The same search would give the same list, so the button stays off until something changes. For
  // the catalogue it stays on, as a further search imports another pump.
  if (sourceOption_ != 5) BTN_Search.setEnabled(false);
}

void PumpSuggestForm::RowDatabase(std::int32_t row, std::string& name, std::string& file) const {
  // Cleared first, so the header, a row out of range or a source without a match gives two empty
  // texts.
  name.clear();
  file.clear();
  if (row < 1 || row >= GRD_Pumps.rows()) return;
  const std::int32_t candidate = ui::ToInt(GRD_Pumps.rowData(row));
  if (candidate < 0 || static_cast<std::size_t>(candidate) >= items_.Candidates.size()) return;
  const CCustomJct& item = *items_.Items[items_.Candidates[static_cast<std::size_t>(candidate)].Item];
  switch (sourceOption_) {
    case 0:
    case 2:
      // Rejects 0 and -1, the marks for a database that is not in the list.
      if (sourceDBNum_ >= 1 && static_cast<std::size_t>(sourceDBNum_) <= available_.size()) {
        name = available_[static_cast<std::size_t>(sourceDBNum_ - 1)].Title;
        file = available_[static_cast<std::size_t>(sourceDBNum_ - 1)].Path;
      }
      break;
    case 1:
      if (const CDatabaseObject* db = COMPDATA::Connection(item.DBSourceNum)) {
        name = db->Description;
        file = db->FileName;
      }
      break;
    case 3:
      if (sourceDB_) {
        name = sourceDB_->Description;
        file = sourceDB_->FileName;
      }
      break;
    case 4:
      if (item.DBSourceNum >= 1 && static_cast<std::size_t>(item.DBSourceNum) <= available_.size()) {
        name = available_[static_cast<std::size_t>(item.DBSourceNum - 1)].Title;
        file = available_[static_cast<std::size_t>(item.DBSourceNum - 1)].Path;
      }
      break;
    // Imported pumps have no database file, so the name of the catalogue takes its place.
    case 5:
      name = "Internet";
      file = CMB_InternetDatabase.listIndex() >= 0 ? CMB_InternetDatabase.list(CMB_InternetDatabase.listIndex()) : "";
      break;
    default:
      break;
  }
}

void PumpSuggestForm::SelectRow() {
  const int row = GRD_Pumps.row();
  if (row <= 0) {
    GRD_Pumps.setRow(0);
  } else {
    GRD_Pumps.selectRange(row, 0, row, kSuggestCols - 1);
    std::string name, file;
    RowDatabase(row, name, file);
    LBL_Database.setCaption("Database: " + name);
    LBL_DatabaseFile.setCaption("Database Filename: " + CommonFiles::ShortenPathForDisplay(file, 120));
  }
  // Depends on the list having pumps, not on the clicked row: a click on the header leaves the
  // buttons enabled, and OnShowCurve checks the row for itself.
  const bool any = GRD_Pumps.rows() > 1 && NumValidDBPumps > 0;
  BTN_ShowCurve.setEnabled(any);
  BTN_Apply.setEnabled(any);
}

// Takes the index that GetTempIndexFromValidRow returns, counted from 1 with 0 for none, which
// gives null. The pump still belongs to items_, so the caller must not delete it or keep it beyond
// the next change of source.
CCustomJct* PumpSuggestForm::CustomPumpItem(std::int32_t index) {
  if (index < 1 || static_cast<std::size_t>(index) > items_.Items.size()) return nullptr;
  return items_.Items[static_cast<std::size_t>(index - 1)].get();
}

std::int32_t PumpSuggestForm::GetTempIndexFromValidRow(std::int32_t row) const {
  if (row < 1 || row >= GRD_Pumps.rows()) return 0;
  const std::int32_t candidate = ui::ToInt(GRD_Pumps.rowData(row));
  if (candidate < 0 || static_cast<std::size_t>(candidate) >= items_.Candidates.size()) return 0;
  // Several candidates can share one item, one per configuration. Row data 5 whose candidate has
  // Item 2 returns 3, and CustomPumpItem turns that back into Items[2].
  return static_cast<std::int32_t>(items_.Candidates[static_cast<std::size_t>(candidate)].Item) + 1;
}

std::string PumpSuggestForm::RowPumpName(std::int32_t row) const {
  if (row < 1 || row >= GRD_Pumps.rows()) return std::string();
  // Reads the displayed text of column 1, so it depends on the column order that ListRowCells
  // produces.
  return GRD_Pumps.textMatrix(row, 1);
}

// ---- actions on the list ----

void PumpSuggestForm::OnShowCurve() {
  const int row = GRD_Pumps.row();
  const std::int32_t itemIndex = GetTempIndexFromValidRow(row);
  CCustomJct* item = CustomPumpItem(itemIndex);
  // A null item also covers a bad row or bad row data, so the candidate index taken next is within
  // range.
  if (item == nullptr) return;
  const std::size_t candidate = static_cast<std::size_t>(ui::ToInt(GRD_Pumps.rowData(row)));
  // A temporary junction is set up from the item for the graph to read. It is declared before the
  // graph window and so outlives it.
  CJctCommon shown;
  shown.SetInternalToCustomJct(*item);
  if (auto* pump = dynamic_cast<CJctPump*>(shown.SpecificJunctionType()))
    pump->CurrentConfig = items_.Candidates[candidate].Config;
  const auto& preferred = COMPDATA::InputPrefs.PreferredUnits;
  PumpGraphForm graph(backend());
  graph.load();
  graph.FormJctObj = &shown;
  graph.LocalCustomJctObj = item;
  graph.BasisPumpJctIndex = BasisPumpJctIndex();
  // The graph window expects its operating point in preferred units, whereas this form keeps feet
  // and cubic feet per second. All its fields must be set before ShowForm, which draws at once.
  graph.OperatingHead = OperatingHeadFeet * Units::FeetToLengthFactor(preferred[Units::kLength]);
  graph.OperatingFlow = OperatingFlowCFS * Units::CfsToVolFlowFactor(preferred[Units::kVolFlow]);
  graph.ShowForm();
  graph.unload();
}

void PumpSuggestForm::OnApply() {
  // The window works on this form through a reference, so it is shown modally and unloaded before
  // control returns here.
  ApplySuggestedPumpDataForm apply(backend(), *this);
  apply.load();
  apply.show(ui::Modal, this);
  apply.unload();
}

std::string PumpSuggestForm::ListReport(const std::string& separator) const {
  PumpSuggestion::ReportHeading heading;
  heading.BasisPump = CMB_BasisPump.listIndex() >= 0 ? CMB_BasisPump.list(CMB_BasisPump.listIndex()) : std::string();
  heading.HeadLabel = LBL_OperatingHead.caption();
  heading.FlowLabel = LBL_OperatingFlow.caption();
  heading.NPSHALabel = LBL_OperatingNPSHA.caption();
  heading.criteria = CurrentCriteria();
  std::vector<PumpSuggestion::ReportRow> rows;
  // Starts at 0 so that the column headings become the report's first row; that row has no
  // database, hence the test on r. Cells are taken as displayed, in the current sort order.
  for (int r = 0; r < GRD_Pumps.rows(); ++r) {
    PumpSuggestion::ReportRow row;
    for (int c = 0; c < kSuggestCols; ++c) row.Cells.push_back(GRD_Pumps.textMatrix(r, c));
    if (r > 0) RowDatabase(r, row.DatabaseName, row.DatabaseFile);
    rows.push_back(std::move(row));
  }
  return PumpSuggestion::TextReport(heading, rows, separator);
}

void PumpSuggestForm::OnCopyAll() {
  const std::string text = ListReport("\t");
  backend().services().setClipboardText(text);
  // Reading the clipboard back is how a failed copy is noticed.
  if (backend().services().clipboardText() != text)
    COMMON::ShowMessageBox("The list could not be copied to the clipboard.", COMMON::kMsgExclamation);
}

void PumpSuggestForm::OnSendToFile() {
  ui::FileDialogRequest request;
  request.kind = ui::FileDialogKind::Save;
  request.title = "Save Suggestions As";
  request.filter = "Text (*.txt)|*.txt|Data (*.dat)|*.dat";
  request.filterIndex = 1;
  request.defaultExt = "txt";
  request.fileName = "*.txt";
  const ui::FileDialogResult chosen = backend().services().fileDialog(request);
  if (chosen.cancelled || chosen.fileName.empty()) return;
  ui::HourglassGuard hourglass(backend().services());
  // Binary mode keeps the "\r\n" written below from being changed into "\r\r\n" on Windows; trunc
  // replaces a file of the same name.
  std::ofstream out(chosen.fileName, std::ios::binary | std::ios::trunc);
  if (out) out << ListReport(",") << "\r\n";
  // One test covers both a file that did not open and a write that left the stream in a failed
  // state.
  if (!out) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      The file " +
                               chosen.fileName + " could not be written.",
                           COMMON::kMsgExclamation);
  }
}

void PumpSuggestForm::OnClose() {
  if (savedFolder_.empty()) return;
  std::error_code ec;
  // The overload with an error code does not throw, so a folder that has since disappeared does
  // not stop the window from closing.
  std::filesystem::current_path(savedFolder_, ec);
}
