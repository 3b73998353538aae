/*
 * Lets the user edit the visual report's settings in a modal window. Loading takes a snapshot of
 * the shared preferences record and fills the controls from it. Edits then stay in controls and
 * members until WriteToRecord copies them back, after which Show rebuilds an open report window,
 * while Cancel restores the snapshot. Parameter lists and colour map are kept per mode, 0 for
 * input and 1 for output, so a switch stores the old mode before it fills the new. Saving, loading
 * and copying from the parent scenario borrow the shared record for a moment and then put it back.
 * Two flags, suppress_ and suppressRows_, tell handlers that code, not the user, is changing
 * controls.
 */
#include "output/windows/VisualOptionsForm.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/windows/WindowKeys.h"
#include "model/COMPDATA.h"
#include "model/COutputParam.h"
#include "model/OUTPUT_Model.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/OUTPUT.h"
#include "output/VisualReport.h"
#include "output/windows/ParamDescriptionBox.h"
#include "output/windows/SelectSpecialForm.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceObjects.h"

namespace {

// A reference to the one shared record, not a copy: a write through it is seen at once by
// everything else that reads the record, hence the copies taken before it is borrowed.
VisualReportPrefsData& Prefs() { return GRAPHICS::VisualReportPrefs; }

// False as well when there is no main window. The answer decides whether the time option is listed
// and whether OnShow sets up the report's time label.
bool ExtendedTime() {
  const CMainWindow* main = CMainWindow::Current();
  return main && main->AnalysisType() == 0;
}

// The colour-map parameters of each mode, by pipe parameter id.
const std::int16_t kOutputColorParams[] = {104, 81, 103, 70, 69, 102, 23, 22, 11, 12, 8, 14, 15, 9, 89, 153, 35, 38, 36, 7, 3};
// These four ids also stand in the output list. The order here does not matter, as SetColorMapTab
// sorts the combo after filling it.
const std::int16_t kInputColorParams[] = {104, 103, 102, 153};

// Parameter ids count from 1, so 0 and negative ids give null, as does an id at or past the
// catalogue's size. With a catalogue of 150 elements, id 149 is the last one found and 153 is left
// out of the combo.
const COutputParam* PipeParam(std::int32_t id) {
  return id >= 1 && static_cast<std::size_t>(id) < COMPDATA::PipeOutputParams.size()
             ? &COMPDATA::PipeOutputParams[static_cast<std::size_t>(id)]
             : nullptr;
}

// A show-list row: four marks, then the number and name.
std::string RowText(std::int16_t flags, std::int16_t number, const std::string& name) {
  // An unset mark still writes its tab, so the columns stay aligned and RowFlags can read them by
  // position. Flags 9 (8 + 1) with number 12 and name Inlet give: tab, x, tab, tab, x, tab, 12,
  // tab, Inlet.
  const auto mark = [&](int bit) { return std::string((flags & bit) != 0 ? "x" : "") + "\t"; };
  return mark(16) + mark(1) + mark(2) + mark(8) + std::to_string(number) + "\t" + name;
}

// The switches of a row's marks.
std::int16_t RowFlags(const std::string& row) {
  std::int16_t flags = 0;
  std::size_t at = 0;
  // Column order, not numeric order: object, number, name, data. RowText, UpdateColumnBoxes and
  // ColumnBoxClicked use the same order, and a change in one must be made in all four.
  const int bits[] = {16, 1, 2, 8};
  for (int bit : bits) {
    const std::size_t tab = row.find('\t', at);
    const std::string mark = row.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
    if (CommonStrings::ToUpper(mark) == "X") flags = static_cast<std::int16_t>(flags | bit);
    // A row with fewer tabs ends the scan early. FillShowList first adds rows holding just a
    // number, such as 12; that text is not an x, so the flags come out as 0.
    if (tab == std::string::npos) break;
    at = tab + 1;
  }
  return flags;
}

}  // namespace

// Builds the layout and connects the handlers without reading any settings; these come in with
// OnLoad, through the Load handler.
VisualOptionsForm::VisualOptionsForm(ui::Backend& backend) : ui::Form(backend, "VisualOptionsForm", "Visual Report Control") {
  // The layout below places element 1 of this array, so it is loaded, captioned and shown before
  // the layout is built.
  BTN_RecallOptions.load(1).setCaption("Load Options...");
  BTN_RecallOptions[1].setVisible(true);
  // In the two parameter lists the selection is itself the setting that gets stored. In the two
  // show lists it just picks the rows that the check boxes above them will change.
  for (ui::ListBox* list : {&LST_PipeResults, &LST_JctResults, &LST_ShowPipes, &LST_ShowJcts})
    list->multiSelect = ui::MultiSelect::Extended;
  LST_TextOptions.style = ui::ListStyle::CheckBoxes;
  // The fonts are numbered 1 to 3; the arrays' element 0 is only their template.
  BTN_Fonts[0].setVisible(false);
  LBL_Font[0].setVisible(false);
  LBL_FontCaption[0].setVisible(false);
  // Five stops for the five tabs in a row: the first four place the later marks and the number,
  // the fifth the name.
  LST_ShowPipes.tabStops = LST_ShowJcts.tabStops = {9, 18, 27, 36, 56};
  PIC_ParamDescription.canvas.autoRedraw = true;
  PIC_ParamDescription.move(0, 0, 7400, 900);
  for (ui::Label* l : {&LBL_InOutDescription0, &LBL_InOutDescription3}) l->wordWrap = true;
  SHP_ColorForMap.fillStyle = 0;
  SHP_ColorForMap.fillColor = ui::kWhite;
  GRD_ColorMap.setCols(2);
  GRD_ColorMap.setRows(1);
  GRD_ColorMap.setFixedRows(1);
  GRD_ColorMap.setFixedCols(0);

  FRM_InputOutputMode.setLayout(ui::lay::Row({OPT_InputOutput[0], OPT_InputOutput[1]}));
  FRM_PipeResults.setLayout(ui::lay::Column({ui::Layout(LST_PipeResults).minWidth(3600).grow(),
                                             ui::lay::Row({BTN_SelectPipeParameters[0], BTN_SelectPipeParameters[1],
                                                           BTN_SelectPipeParameters[2]})}));
  FRM_JctResults.setLayout(ui::lay::Column({ui::Layout(LST_JctResults).minWidth(3600).grow(),
                                            ui::lay::Row({BTN_SelectJctParameters[0], BTN_SelectJctParameters[1],
                                                          BTN_SelectJctParameters[2]})}));
  FRM_FilterParams.setLayout(ui::lay::Row({OPT_FilterParams[0], OPT_FilterParams[1]}));
  TAB_Output.page(0).setLayout(ui::lay::Column({
      ui::Layout(LBL_InOutDescription0).minWidth(7400),
      ui::lay::Row({ui::Layout(FRM_PipeResults).grow(), ui::Layout(FRM_JctResults).grow()}).grow(),
      FRM_FilterParams,
      ui::Layout(PIC_ParamDescription).minWidth(7400),
  }));
  FRM_TextOptions.setLayout(ui::lay::Column({ui::Layout(LST_TextOptions).minWidth(3200).grow()}));
  FRM_Font.setLayout(ui::lay::Grid({{LBL_FontCaption[1], ui::Layout(LBL_Font[1]).minWidth(2400), BTN_Fonts[1]},
                                    {LBL_FontCaption[2], ui::Layout(LBL_Font[2]).minWidth(2400), BTN_Fonts[2]},
                                    {LBL_FontCaption[3], ui::Layout(LBL_Font[3]).minWidth(2400), BTN_Fonts[3]}}));
  FRM_NumberFormat.setLayout(ui::lay::Row({LBL_Digits, ui::Layout(CMB_Digits).minWidth(700)}));
  TAB_Output.page(1).setLayout(ui::lay::Column({
      LBL_InOutDescription1,
      ui::lay::Row({ui::Layout(FRM_TextOptions).grow(), ui::lay::Column({FRM_Font, FRM_NumberFormat, ui::lay::Stretch()})}).grow(),
  }));
  FRA_ShowPipes.setLayout(ui::lay::Column({
      ui::lay::Row({CHK_Object0, CHK_Number0, CHK_Name0, CHK_Data0}),
      ui::Layout(LST_ShowPipes).minWidth(3600).grow(),
      ui::lay::Row({BTN_SelectPipes[0], BTN_SelectPipes[1], BTN_SelectPipes[2], BTN_SelectPipes[3], BTN_SelectSpecialPipes}),
      BTN_WorkSpcPipe,
  }));
  FRA_ShowJcts.setLayout(ui::lay::Column({
      ui::lay::Row({CHK_Object1, CHK_Number1, CHK_Name1, CHK_Data1}),
      ui::Layout(LST_ShowJcts).minWidth(3600).grow(),
      ui::lay::Row({BTN_SelectJcts[0], BTN_SelectJcts[1], BTN_SelectJcts[2], BTN_SelectJcts[3], BTN_SelectSpecialJcts}),
      BTN_WorkSpcJct,
  }));
  TAB_Output.page(2).setLayout(ui::lay::Column({
      LBL_InOutDescription2,
      ui::lay::Row({ui::Layout(FRA_ShowPipes).grow(), ui::Layout(FRA_ShowJcts).grow()}).grow(),
  }));
  FRM_Parameters.setLayout(ui::lay::Column({
      ui::lay::Grid({{LBL_Parameter, ui::Layout(CMB_Parameter).minWidth(3000)}, {LBL_Units, ui::Layout(CMB_Units).minWidth(1800)}}),
      CHK_Absolute,
  }));
  FRM_ColorValue.setLayout(ui::lay::Column({
      ui::lay::Row({OPT_Operation[0], OPT_Operation[1], OPT_Operation[2], OPT_Operation[3], OPT_Operation[4]}),
      ui::lay::Row({LBL_Operation, ui::Layout(TXT_Value).minWidth(1200), LBL_ColorMapUnits, ui::lay::Stretch()}),
      ui::lay::Row({BTN_SetColors, ui::Layout(SHP_ColorForMap).minWidth(600), BTN_AddColor}),
  }));
  FRM_MapOptions.setLayout(ui::lay::Column({CHK_MapOptions[0], CHK_MapOptions[1], CHK_MapOptions[2], CHK_MapOptions[3]}));
  TAB_Output.page(3).setLayout(ui::lay::Column({
      ui::Layout(LBL_InOutDescription3).minWidth(7400),
      ui::lay::Row({
          ui::lay::Column({FRM_Parameters, FRM_ColorValue, FRM_MapOptions}),
          ui::lay::Column({ui::Layout(GRD_ColorMap).minWidth(3000).grow(), ui::lay::Row({BTN_RemoveColor[0], BTN_RemoveColor[1]})})
              .grow(),
      }).grow(),
  }));
  setLayout(ui::lay::Column({
      ui::lay::Row({CHK_AutoRefresh, ui::lay::Stretch(), FRM_InputOutputMode}),
      ui::Layout(TAB_Output).grow(),
      ui::lay::Row({BTN_SaveOptions, BTN_RecallOptions[1], BTN_DefaultLocation, CHK_DB, BTN_SameAsParent, PIC_ButtonImage,
                    ui::lay::Stretch()}),
      ui::lay::Buttons({BTN_Show, BTN_Cancel, BTN_Help}),
  }));

  keyPreview = true;
  Load = [this] { OnLoad(); };
  // The grid's width is known only once the window is arranged: its columns follow every size.
  Resize = [this] { SizeColorGridColumns(); };
  Unload = [](bool&) { COMMON::BringMainWindowToFront(); };
  // Closing from the title bar acts as Cancel; the window's own Show and Cancel have decided.
  QueryUnload = [this](int mode, bool& cancel) {
    // Show and Cancel set closing_ before they hide the window. Without this test the unload that
    // follows could run OnCancel and put the snapshot back over the settings just accepted.
    if (mode == ui::FromCode || closing_) return;
    cancel = true;
    OnCancel();
  };
  KeyDown = WindowKeys::CalculatorAndHelp(557);
  BTN_Show.Click = [this] { OnShow(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] {
    DIALOG::ShowHelpContext(557);
    if (BTN_Show.enabled() && BTN_Show.visible()) BTN_Show.setFocus();
  };
  OPT_InputOutput.Click = [this](int index) {
    // A switch by the user stores the old mode's lists and colours. While suppress_ is set the
    // button is being set by code, which calls SetMode itself and chooses whether to write back.
    if (!suppress_) SetMode(static_cast<std::int16_t>(index), true);
  };
  TAB_Output.Click = [](int) {};
  OPT_FilterParams.Click = [this](int) {
    if (suppress_) return;
    // Unticking the database box marks the settings as edited by hand: ApplyDatabaseBox then sets
    // the connection's field to 2 and loads nothing over the edits. The other editing handlers do
    // the same.
    CHK_DB.setValue(0);
    // Choices made by table entry are stored with the table's units, the others with None, so the
    // output mode's stored choice is emptied before the lists are refilled under the new filter.
    // Cancel brings the counts back from the snapshot.
    if (mode_ == 1) Prefs().NumPipeParams[1] = Prefs().NumJctParams[1] = 0;
    FillParamLists();
  };
  const auto selectAll = [this](ui::ListBox& list, int how) {
    CHK_DB.setValue(0);
    // 0 selects all rows, 1 clears them and 2 inverts: with rows 0 and 2 of four selected,
    // inverting leaves rows 1 and 3.
    for (int i = 0; i < list.listCount(); ++i) list.setSelected(i, how == 0 ? true : how == 1 ? false : !list.selected(i));
  };
  BTN_SelectPipeParameters.Click = [this, selectAll](int i) { selectAll(LST_PipeResults, i); };
  BTN_SelectJctParameters.Click = [this, selectAll](int i) { selectAll(LST_JctResults, i); };
  const auto describe = [this](ui::ListBox& list, bool pipes) {
    CHK_DB.setValue(0);
    // Cleared before the checks below, so a missing row or unknown parameter leaves an empty box
    // and not the previous description.
    PIC_ParamDescription.canvas.cls();
    const int at = list.listIndex();
    if (at < 0) return;
    std::int32_t id = list.itemData(at);
    // Under this filter the item data is an entry number in the output table and must be turned
    // into a parameter id. If entry 3 holds parameter 11, catalogue element 11 is described. An
    // entry outside the table becomes 0, which the range check then drops.
    if (mode_ == 1 && OPT_FilterParams[0].value()) {
      const auto& table = COMPDATA::OutputControl.Tables[pipes ? OutputControlData::Pipes : OutputControlData::Junctions];
      id = id >= 1 && id <= table.Count() ? table.Params[static_cast<std::size_t>(id)] : 0;
    }
    const auto& catalogue = pipes ? COMPDATA::PipeOutputParams : COMPDATA::JctOutputParams;
    if (id < 1 || static_cast<std::size_t>(id) >= catalogue.size()) return;
    const COutputParam& p = catalogue[static_cast<std::size_t>(id)];
    std::string header = p.HeaderNoUnits();
    // Makes a one-line heading of a header broken for a grid: the carriage return becomes a space
    // and the line feed goes, so Head, CR, LF, Loss turns into Head Loss.
    std::replace(header.begin(), header.end(), '\r', ' ');
    header.erase(std::remove(header.begin(), header.end(), '\n'), header.end());
    ParamDescriptionBox::Print(PIC_ParamDescription, header, p.VRText, p.Description);
  };
  LST_PipeResults.Click = [this, describe] { describe(LST_PipeResults, true); };
  LST_JctResults.Click = [this, describe] { describe(LST_JctResults, false); };
  BTN_Fonts.Click = [this](int index) {
    ui::FontChoice font{fontName_[static_cast<std::size_t>(index)], fontSize_[static_cast<std::size_t>(index)],
                        fontBold_[static_cast<std::size_t>(index)], fontItalic_[static_cast<std::size_t>(index)]};
    // The dialog starts from the current font, and a cancelled one leaves all four values as they
    // were. A chosen font stays in the members until WriteGeneralControls stores it.
    if (!this->backend().services().chooseFont(font)) return;
    fontName_[static_cast<std::size_t>(index)] = font.name;
    fontSize_[static_cast<std::size_t>(index)] = font.size;
    fontBold_[static_cast<std::size_t>(index)] = font.bold;
    fontItalic_[static_cast<std::size_t>(index)] = font.italic;
    RefreshFontLabel(index);
    CHK_DB.setValue(0);
  };
  // Show lists.
  LST_ShowPipes.Click = [this] { if (!suppressRows_) UpdateColumnBoxes(true); };
  LST_ShowJcts.Click = [this] { if (!suppressRows_) UpdateColumnBoxes(false); };
  // Counts 0 to 3 in the order of the bits arrays. The handlers capture it by value, so each box
  // keeps its own number while the variable counts on.
  int column = 0;
  for (ui::CheckBox* box : {&CHK_Object0, &CHK_Number0, &CHK_Name0, &CHK_Data0}) {
    box->Click = [this, column] { ColumnBoxClicked(true, column); };
    ++column;
  }
  column = 0;
  for (ui::CheckBox* box : {&CHK_Object1, &CHK_Number1, &CHK_Name1, &CHK_Data1}) {
    box->Click = [this, column] { ColumnBoxClicked(false, column); };
    ++column;
  }
  const auto selectRows = [this](bool pipes, int how) {
    ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
    // Holds back the list's Click handler during the loop. UpdateColumnBoxes reads the whole list,
    // so it runs once at the end and not after every changed row.
    suppressRows_ = true;
    for (int i = 0; i < list.listCount(); ++i) {
      bool on = how == 0 ? true : how == 1 ? false : !list.selected(i);
      // 3 replaces the inverted value worked out above with the object's selection in the
      // workspace; a row whose object is not found is deselected.
      if (how == 3) {
        const std::int32_t index = list.itemData(i);
        if (pipes) {
          const CPipe* p = WORKMOD::PipeAt(index);
          on = p && p->Selected;
        } else {
          const CJctCommon* j = WORKMOD::JctAt(index);
          on = j && j->Selected;
        }
      }
      list.setSelected(i, on);
    }
    suppressRows_ = false;
    UpdateColumnBoxes(pipes);
  };
  BTN_SelectPipes.Click = [selectRows](int i) { selectRows(true, i); };
  BTN_SelectJcts.Click = [selectRows](int i) { selectRows(false, i); };
  // Special: the rows the Select Special window chooses; nothing changes when it is cancelled.
  const auto selectSpecial = [this](bool pipes) {
    suppressRows_ = true;
    const bool taken = SelectSpecialForm::ChooseInList(*this, pipes ? 2 : 1, pipes ? LST_ShowPipes : LST_ShowJcts);
    suppressRows_ = false;
    if (taken) UpdateColumnBoxes(pipes);
  };
  BTN_SelectSpecialPipes.Click = [selectSpecial] { selectSpecial(true); };
  BTN_SelectSpecialJcts.Click = [selectSpecial] { selectSpecial(false); };
  BTN_WorkSpcPipe.Click = [this] { BuildShowRows(true, true); };
  BTN_WorkSpcJct.Click = [this] { BuildShowRows(false, true); };
  // Colour map.
  CMB_Parameter.Click = [this] { if (!suppress_) ChooseColorParameter(); };
  CMB_Units.Click = [this] {
    CHK_DB.setValue(0);
    LBL_ColorMapUnits.setCaption(CMB_Units.text());
    FillColorGrid();
  };
  OPT_Operation.Click = [this](int index) { LBL_Operation.setCaption(GRAPHICS::ColorMapOperatorText(static_cast<std::int16_t>(index))); };
  BTN_SetColors.Click = [this] {
    // A negative currentColor_ means that no colour has been chosen yet, and the dialog then
    // starts from white.
    ui::Color colour = currentColor_ >= 0 ? static_cast<ui::Color>(currentColor_) : ui::kWhite;
    // The mask keeps the low 24 bits, so a chosen colour can never be negative and be taken for
    // none. A cancelled dialog keeps the earlier colour.
    if (this->backend().services().chooseColor(colour)) SetCurrentColor(static_cast<std::int32_t>(colour & 0xFFFFFFu));
  };
  BTN_AddColor.Click = [this] { AddBand(); };
  GRD_ColorMap.Click = [this] {
    const int row = GRD_ColorMap.row();
    // Row 0 is the header, so grid row 3 stands for bands_[2]; a click on the header leaves no
    // band selected.
    selectedBand_ = row > 0 ? row - 1 : -1;
  };
  BTN_RemoveColor.Click = [this](int index) {
    CHK_DB.setValue(0);
    if (index == 1) {
      // Only the answer 6 clears the map; any other leaves the bands and the selected band
      // untouched.
      if (COMMON::ShowMessageBox("Are you sure that you want to clear the entire Color Map?",
                                 4 + COMMON::kMsgQuestion + 256) != 6)
        return;
      bands_.clear();
    } else {
      // The index is checked against the current size as well as for -1, since erasing with an
      // index outside the vector is undefined behaviour.
      if (selectedBand_ < 0 || static_cast<std::size_t>(selectedBand_) >= bands_.size()) {
        COMMON::Beep();
        COMMON::ShowMessageBox("No map color/value selected yet. Please click on a color or value to select it.",
                               COMMON::kMsgExclamation);
        return;
      }
      bands_.erase(bands_.begin() + selectedBand_);
    }
    // The user clicks the next band to remove: none is chosen until then.
    selectedBand_ = -1;
    FillColorGrid();
    GRD_ColorMap.setRow(0);
  };
  for (ui::CheckBox* box : {&CHK_Absolute}) box->Click = [this] { CHK_DB.setValue(0); };
  CHK_MapOptions.Click = [this](int) { CHK_DB.setValue(0); };
  CHK_DB.Click = [this] {
    // Remembers a change made outside a suppressed update, so that ApplyDatabaseBox reads the
    // database's options again even if its field already stands at 1.
    if (!suppress_) dbClicked_ = true;
  };
  // Options files and locations.
  BTN_SaveOptions.Click = [this] {
    ui::FileDialogRequest request;
    request.kind = ui::SaveDialog;
    request.title = "Save Options As";
    request.filter = "VUD Rurevuv Visual (*.qvs)|*.qvs";
    request.defaultExt = "qvs";
    request.fileName = "*.qvs";
    const ui::FileDialogResult result = this->backend().services().fileDialog(request);
    if (!result.cancelled) SaveOptionsTo(result.fileName);
  };
  BTN_RecallOptions.Click = [this](int) {
    ui::FileDialogRequest request;
    request.kind = ui::OpenDialog;
    request.title = "Recall Options";
    request.filter = "VUD Rurevuv Visual (*.qvs)|*.qvs|VUD Vozidi Visual (*.tvs)|*.tvs|All (*.*)|*.*";
    request.defaultExt = "qvs";
    request.fileName = "*.qvs";
    request.fileMustExist = true;
    const ui::FileDialogResult result = this->backend().services().fileDialog(request);
    if (!result.cancelled) LoadOptionsFrom(result.fileName);
  };
  // A caption's position here is its tool id less one, and SameAsParent acts on that id. Moving a
  // caption would therefore change which data its menu line copies, not just the order of the
  // menu.
  const char* const sameAs[] = {"&Pipe Parameters",          "&Junction Parameters", "&General Display",
                                "P&ipe Display Options",      "J&unction Display Options", "&Color Map",
                                "&Label Locations",           "&All Data"};
  for (int id = 1; id <= 8; ++id) ABR_Local.addTool(id, sameAs[id - 1]);
  ABR_Local.addBand(kSameAsParentMenu, ui::BandType::Popup).tools = {1, 2, 3, 4, 5, 6, 7, 8};
  ABR_Local.setVisible(false);
  ABR_Local.Click = [this](ui::Tool& tool) { SameAsParent(tool.id); };
  BTN_SameAsParent.Click = [this] {
    // The menu opens at the button's lower left corner; popupMenu is given screen coordinates, so
    // the corner is converted from the button's own.
    const ui::Point below = this->backend().services().clientToScreen(BTN_SameAsParent, {0, BTN_SameAsParent.height()});
    ABR_Local.popupMenu(kSameAsParentMenu, below.x, below.y);
  };
  PIC_ButtonImage.picture = "dropdown";
  PIC_ButtonImage.move(0, 0, 180, 180);
  PIC_ButtonImage.Click = [this] { BTN_SameAsParent.Click(); };
  BTN_DefaultLocation.Click = [this] {
    COMMON::Beep();
    if (COMMON::ShowMessageBox("All current text locations will be reset to " + GLOBAL::AppTitle +
                                   " default values.\r\nDo you want to continue?",
                               1 + COMMON::kMsgExclamation) != 1)
      return;
    CHK_DB.setValue(0);
    // Takes effect at once and does not wait for Show, which is why the user is asked first.
    GRAPHICS::ResetVRTextLocations();
  };
}

// ---- loading ----

void VisualOptionsForm::OnLoad() {
  closing_ = false;
  // Must come before the steps below, because several write to the shared record: the default text
  // font, for example, or a stored colour parameter that is no longer offered. Cancel can undo
  // just what this copy holds.
  saved_ = Prefs();
  suppress_ = true;
  FillTextOptions();
  CMB_Digits.clear();
  for (int d = 1; d <= 8; ++d) CMB_Digits.addItem(std::to_string(d));
  GRAPHICS::SyncVisualReportParams();
  FillShowList(true);
  FillShowList(false);
  // With no text font stored, the workspace's label font is taken over whole, with its size, bold
  // and italic, so that the four values stay together. It has to happen before SetGeneralControls
  // copies the fonts into the members.
  if (Prefs().TextFontName.empty()) {
    const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
    Prefs().TextFontName = ws.LabelFontName;
    Prefs().TextFontSize = ws.LabelFontSize;
    Prefs().TextFontBold = ws.LabelFontBold;
    Prefs().TextFontItalic = ws.LabelFontItalic;
  }
  SetGeneralControls();
  const bool results = COMPDATA::OutputControl.ResultsLoaded;
  std::int16_t mode = Prefs().DisplayMode;
  // A negative stored mode means none was chosen yet: output when results are loaded, otherwise
  // input. A stored output mode is also turned to input further down when there are no results,
  // and the output button is disabled then.
  if (mode < 0) mode = results ? 1 : 0;
  OPT_InputOutput[1].setEnabled(results);
  if (!results) mode = 0;
  OPT_InputOutput[mode].setValue(true);
  // Without write-back, because the lists and bands are still empty here and storing them would
  // wipe out the choices in the record.
  SetMode(mode, false);
  TAB_Output.setTab(0);
  // Has to follow SetMode: filling the colour map calls ChooseColorParameter, which unticks the
  // database box.
  SetDatabaseBox();
  // The base scenario has no parent to take settings from.
  const bool hasParent = COMPDATA::ScenarioManager && COMPDATA::ScenarioManager->CurrentNumber() > 1;
  BTN_SameAsParent.setEnabled(hasParent);
  PIC_ButtonImage.setVisible(hasParent);
  CommonControls::CenterFormInMainWindow(*this);
  suppress_ = false;
}

// Some options appear only when the workspace or analysis has a use for them, so a row's position
// says nothing about its option; the item data does. With neither grid nor picture, Show Closed
// Symbols is row 4 but carries 7.
void VisualOptionsForm::FillTextOptions() {
  LST_TextOptions.clear();
  textOptionData_.clear();
  const auto add = [this](const std::string& text, std::int16_t data) {
    const int at = LST_TextOptions.addItem(text);
    LST_TextOptions.setItemData(at, data);
    textOptionData_.push_back(data);
  };
  add("Show Analysis Title", 0);
  add("Show Input Filename", 1);
  add("Show Scenario Name", 4);
  add("Show Units in Legend", 3);
  if (COMPDATA::WorkspacePrefs.ShowGrid) add("Show Grid", 5);
  float pictureWidth = 0, pictureHeight = 0;
  // The measured size is not used; the call just tells whether there is a background picture to
  // offer.
  if (WORKMOD::BackgroundPictureSize(pictureWidth, pictureHeight)) add("Show Background Picture", 6);
  add("Show Closed Symbols", 7);
  add("Use Closed Object Style", 8);
  if (ExtendedTime()) add("Show Time for Displayed Results", 9);
}

namespace {
// Maps an option's item data to its field in the record, for both reading and writing. Number 2
// has no field, and unknown numbers give null, which callers must test for.
std::int16_t* TextOptionField(VisualReportPrefsData& r, std::int16_t data) {
  switch (data) {
    case 0: return &r.ShowTitle;
    case 1: return &r.ShowFileName;
    case 3: return &r.ShowLegendUnits;
    case 4: return &r.ShowScenarioName;
    case 5: return &r.ShowGrid;
    case 6: return &r.ShowBackground;
    case 7: return &r.ShowClosedSymbols;
    case 8: return &r.UseClosedStyle;
    case 9: return &r.ShowTime;
    default: return nullptr;
  }
}
}  // namespace

void VisualOptionsForm::SetGeneralControls() {
  VisualReportPrefsData& r = Prefs();
  for (int i = 0; i < LST_TextOptions.listCount(); ++i) {
    const std::int16_t* field = TextOptionField(r, static_cast<std::int16_t>(LST_TextOptions.itemData(i)));
    LST_TextOptions.setSelected(i, field && *field != 0);
  }
  // The combo holds 1 to 8 in rows 0 to 7, so the stored number is brought into that range first:
  // 0 becomes 1 in row 0, and 12 becomes 8 in row 7.
  const int digits = std::clamp<int>(r.NumDigits, 1, 8);
  CMB_Digits.setListIndex(digits - 1);
  CHK_AutoRefresh.setValue(r.AutoRefresh != 0 ? 1 : 0);
  // Slots 1 to 3 are the text, title and legend fonts, matching the numbers of the buttons and
  // labels. Slot 0 is a filler that keeps the indexes equal.
  fontName_ = {"", r.TextFontName, r.TitleFontName, r.LegendFontName};
  fontSize_ = {0, r.TextFontSize, r.TitleFontSize, r.LegendFontSize};
  fontBold_ = {false, r.TextFontBold != 0, r.TitleFontBold != 0, r.LegendFontBold != 0};
  fontItalic_ = {false, r.TextFontItalic != 0, r.TitleFontItalic != 0, r.LegendFontItalic != 0};
  for (int i = 1; i <= 3; ++i) RefreshFontLabel(i);
}

void VisualOptionsForm::RefreshFontLabel(int index) {
  const auto at = static_cast<std::size_t>(index);
  LBL_Font[index].setCaption(CommonControls::GetFontDescription(ui::Font{fontName_[at], fontSize_[at], fontBold_[at], fontItalic_[at]}));
}

void VisualOptionsForm::WriteGeneralControls() {
  VisualReportPrefsData& r = Prefs();
  // Goes by the listed rows, so the field of an option that was not offered, such as the grid
  // while it is switched off, keeps its stored value.
  for (int i = 0; i < LST_TextOptions.listCount(); ++i) {
    if (std::int16_t* field = TextOptionField(r, static_cast<std::int16_t>(LST_TextOptions.itemData(i))))
      *field = LST_TextOptions.selected(i) ? -1 : 0;
  }
  if (CMB_Digits.listIndex() >= 0) r.NumDigits = static_cast<std::int16_t>(CMB_Digits.listIndex() + 1);
  r.AutoRefresh = CHK_AutoRefresh.value() == 1 ? -1 : 0;
  // Switches in the record are -1 for on and 0 for off; on reading, any value but 0 counts as on.
  const auto flag = [](bool b) { return static_cast<std::int16_t>(b ? -1 : 0); };
  r.TextFontName = fontName_[1];
  r.TextFontSize = fontSize_[1];
  r.TextFontBold = flag(fontBold_[1]);
  r.TextFontItalic = flag(fontItalic_[1]);
  r.TitleFontName = fontName_[2];
  r.TitleFontSize = fontSize_[2];
  r.TitleFontBold = flag(fontBold_[2]);
  r.TitleFontItalic = flag(fontItalic_[2]);
  r.LegendFontName = fontName_[3];
  r.LegendFontSize = fontSize_[3];
  r.LegendFontBold = flag(fontBold_[3]);
  r.LegendFontItalic = flag(fontItalic_[3]);
}

// ---- mode and parameter lists ----

void VisualOptionsForm::SetMode(std::int16_t mode, bool writeBack) {
  // Has to run while mode_ still names the old mode, since both writers store under mode_. Callers
  // that have just loaded new settings pass false, or the old controls would overwrite them.
  if (writeBack) {
    WriteParamLists();
    WriteColorMap();
  }
  // The earlier value is put back at the end, not simply false, so a caller that had suppression
  // on, such as OnLoad, still has it afterwards.
  const bool keep = suppress_;
  suppress_ = true;
  mode_ = mode == 1 ? 1 : 0;
  OPT_FilterParams[0].setEnabled(mode_ == 1);
  // Filter 0 lists the entries of the output table and exists in output mode alone; input mode is
  // fixed to 1, the whole catalogue.
  const std::int16_t filter = mode_ == 0 ? 1 : (Prefs().ParamFilter[1] == 0 ? 0 : 1);
  OPT_FilterParams[filter].setValue(true);
  FillParamLists();
  SetColorMapTab();
  const std::string text = mode_ == 1 ? "The features on this tab folder are specified for the output mode only."
                                      : "The features on this tab folder are specified for the input mode only.";
  LBL_InOutDescription0.setCaption(text);
  LBL_InOutDescription3.setCaption(text);
  setCaption(mode_ == 1 ? "Visual Report Control - Output Mode" : "Visual Report Control - Input Mode");
  suppress_ = keep;
}

void VisualOptionsForm::FillParamLists() {
  // This decides what a row's item data means: an entry number in the output table, or a parameter
  // id. The description box and WriteParamLists read the data back under the same rule, so the
  // three have to agree.
  const bool byEntry = mode_ == 1 && OPT_FilterParams[0].value();
  const auto fill = [&](ui::ListBox& list, bool pipes) {
    list.clear();
    const auto& catalogue = pipes ? COMPDATA::PipeOutputParams : COMPDATA::JctOutputParams;
    // These ids are left out under both filters, even if the output table contains them.
    const std::vector<std::int16_t> skipped = pipes ? std::vector<std::int16_t>{56, 57, 114} : std::vector<std::int16_t>{31, 32, 40};
    const auto skip = [&](std::int32_t id) { return std::find(skipped.begin(), skipped.end(), id) != skipped.end(); };
    if (byEntry) {
      const auto& table = COMPDATA::OutputControl.Tables[pipes ? OutputControlData::Pipes : OutputControlData::Junctions];
      for (std::int16_t e = 1; e <= table.Count(); ++e) {
        const std::int16_t id = table.Params[static_cast<std::size_t>(e)];
        if (skip(id) || id < 1 || static_cast<std::size_t>(id) >= catalogue.size()) continue;
        const COutputParam& p = catalogue[static_cast<std::size_t>(id)];
        // Units are taken from the table entry, not the catalogue, and are shown only when the
        // parameter uses units and the entry names some: Pressure with psia reads Pressure (psia).
        const std::string& units = table.Units[static_cast<std::size_t>(e)];
        const int at = list.addItem(p.UsesUnits && CommonStrings::IsTextSpecified(units) ? p.OutputCtrlName + " (" + units + ")"
                                                                                          : p.OutputCtrlName);
        list.setItemData(at, e);
      }
    } else {
      for (std::size_t id = 1; id < catalogue.size(); ++id) {
        const COutputParam& p = catalogue[id];
        // Leaves out parameters with a negative display status and, in input mode, those not
        // marked as input parameters. Rows kept here are sorted afterwards, whereas table entries
        // stay in the table's order.
        if (p.DisplayStatus < 0 || skip(static_cast<std::int32_t>(id)) || (mode_ == 0 && !p.InputType)) continue;
        const int at = list.addItem(p.OutputCtrlName);
        list.setItemData(at, static_cast<std::int32_t>(id));
      }
      CommonControls::SortListBoxItems(list);
    }
    // Selecting comes after the sort, when the rows have their final places; what is stored is
    // matched by item data, not by row.
    for (int i = 0; i < list.listCount(); ++i)
      list.setSelected(i, OUTPUT::IsVisualReportParamSelected(pipes ? 2 : 1, mode_, !byEntry, list.itemData(i)) != 0);
    list.setListIndex(-1);
  };
  fill(LST_PipeResults, true);
  fill(LST_JctResults, false);
}

void VisualOptionsForm::WriteParamLists() {
  VisualReportPrefsData& r = Prefs();
  const auto m = static_cast<std::size_t>(mode_);
  r.ParamFilter[m] = OPT_FilterParams[0].value() && mode_ == 1 ? 0 : 1;
  const bool byEntry = mode_ == 1 && r.ParamFilter[1] == 0;
  const auto write = [&](ui::ListBox& list, bool pipes) {
    auto& ids = pipes ? r.PipeParams[m] : r.JctParams[m];
    auto& units = pipes ? r.PipeParamUnits[m] : r.JctParamUnits[m];
    std::int16_t& count = pipes ? r.NumPipeParams[m] : r.NumJctParams[m];
    const auto& table = COMPDATA::OutputControl.Tables[pipes ? OutputControlData::Pipes : OutputControlData::Junctions];
    // Element 0 of the arrays is unused, so the shorter one's size less one is the limit: with 51
    // elements, 50 parameters fit and further selected rows are not stored.
    const std::size_t room = std::min(ids.size(), units.size()) - 1;
    std::size_t n = 0;
    for (int i = 0; i < list.listCount() && n < room; ++i) {
      if (!list.selected(i)) continue;
      const std::int32_t data = list.itemData(i);
      ++n;
      // An entry is stored as its parameter id together with its units, so two entries for one
      // parameter in different units stay apart. A catalogue row has no units of its own and is
      // stored with None.
      if (byEntry && data >= 1 && data <= table.Count()) {
        ids[n] = table.Params[static_cast<std::size_t>(data)];
        units[n] = table.Units[static_cast<std::size_t>(data)];
      } else {
        ids[n] = static_cast<std::int16_t>(data);
        units[n] = "None";
      }
    }
    // Slots past the count may still hold earlier values; the count tells how many, from 1
    // upwards, are valid.
    count = static_cast<std::int16_t>(n);
  };
  write(LST_PipeResults, true);
  write(LST_JctResults, false);
}

// ---- show lists ----

void VisualOptionsForm::FillShowList(bool pipes) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  list.clear();
  // The objects in number order, each row carrying its object's index.
  std::vector<std::pair<std::int16_t, std::int16_t>> rows;  // number, index
  if (pipes) {
    for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
      if (const CPipe* p = WORKMOD::PipeAt(i)) rows.emplace_back(p->Number(), i);
  } else {
    for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
      if (const CJctCommon* j = WORKMOD::JctAt(i)) rows.emplace_back(j->Number(), i);
  }
  // Pairs compare by number first and index second, so objects sharing a number keep a fixed
  // order.
  std::sort(rows.begin(), rows.end());
  // The number alone is a placeholder text; BuildShowRows writes the full row and finds the object
  // through the index stored here.
  for (const auto& [number, index] : rows) list.setItemData(list.addItem(std::to_string(number)), index);
  BuildShowRows(pipes, false);
}

// Rewrites the row texts either from the switches stored on the objects or, with workspace set,
// from how they are displayed in the workspace now. The objects themselves are not changed; that
// is left to WriteShowLists.
void VisualOptionsForm::BuildShowRows(bool pipes, bool workspace) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  for (int row = 0; row < list.listCount(); ++row) {
    const std::int32_t index = list.itemData(row);
    std::int16_t showOnVR = 0, showOnWorkspace = 0, showNameNum = 0, number = 0;
    std::string name;
    if (pipes) {
      const CPipe* p = WORKMOD::PipeAt(index);
      if (!p) continue;
      showOnVR = p->ShowOnVR;
      showOnWorkspace = p->ShowOnWorkspace;
      showNameNum = p->ShowNameNum;
      number = p->Number();
      name = p->Name();
    } else {
      const CJctCommon* j = WORKMOD::JctAt(index);
      if (!j) continue;
      showOnVR = j->ShowOnVR;
      showOnWorkspace = j->ShowOnWorkspace;
      showNameNum = j->ShowNameNum;
      number = j->Number();
      name = j->Name();
    }
    std::int16_t flags = 0;
    // A ShowOnVR of -1 means no marks have been stored yet, so the object starts from its
    // workspace display with the data mark on. With ShowOnWorkspace 5 and ShowNameNum 3 the flags
    // become 8 + 16 + 1 + 2 = 27, all four marks.
    if (workspace || showOnVR == -1) {
      if (showOnVR == -1) flags = 8;
      else flags = static_cast<std::int16_t>(RowFlags(list.list(row)) & 8);
      if (showOnWorkspace == 5) flags = static_cast<std::int16_t>(flags | 16);
      // ShowNameNum is 1 for the number, 2 for the name and 3 for both, so 3 has to set both bits.
      if (showNameNum == 1 || showNameNum == 3) flags = static_cast<std::int16_t>(flags | 1);
      if (showNameNum == 2 || showNameNum == 3) flags = static_cast<std::int16_t>(flags | 2);
    } else {
      // Negative values count as no marks, and bits outside the four columns are dropped: a stored
      // 13 (8 + 4 + 1) becomes 9.
      flags = static_cast<std::int16_t>(std::max<int>(0, showOnVR) & (16 | 1 | 2 | 8));
    }
    list.setList(row, RowText(flags, number, name));
  }
  UpdateColumnBoxes(pipes);
}

// Makes the four boxes sum up the selected rows: 1 if all have the mark, 0 if none has, and 2 if
// they differ. With no row selected the boxes are cleared.
void VisualOptionsForm::UpdateColumnBoxes(bool pipes) {
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  ui::CheckBox* boxes[] = {pipes ? &CHK_Object0 : &CHK_Object1, pipes ? &CHK_Number0 : &CHK_Number1,
                           pipes ? &CHK_Name0 : &CHK_Name1, pipes ? &CHK_Data0 : &CHK_Data1};
  const int bits[] = {16, 1, 2, 8};
  const bool keep = suppressRows_;
  // Setting a box from code must not count as a click, or ColumnBoxClicked would write the summary
  // back into the selected rows.
  suppressRows_ = true;
  for (int c = 0; c < 4; ++c) {
    int value = 0;
    bool first = true;
    for (int row = 0; row < list.listCount(); ++row) {
      if (!list.selected(row)) continue;
      const int mark = (RowFlags(list.list(row)) & bits[c]) != 0 ? 1 : 0;
      // The first selected row sets the value, and a later different one turns it to 2. Marks 1,
      // 0, 1 give 1, 2, 2: once at 2 it stays there, as no mark equals 2.
      if (first) value = mark;
      else if (value != mark) value = 2;
      first = false;
    }
    boxes[c]->setValue(value);
  }
  suppressRows_ = keep;
}

void VisualOptionsForm::ColumnBoxClicked(bool pipes, int column) {
  if (suppressRows_) return;
  ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
  ui::CheckBox* boxes[] = {pipes ? &CHK_Object0 : &CHK_Object1, pipes ? &CHK_Number0 : &CHK_Number1,
                           pipes ? &CHK_Name0 : &CHK_Name1, pipes ? &CHK_Data0 : &CHK_Data1};
  const int bits[] = {16, 1, 2, 8};
  // Only a full tick sets the mark; both 0 and the mixed value 2 clear it in the selected rows.
  const bool on = boxes[column]->value() == 1;
  for (int row = 0; row < list.listCount(); ++row) {
    if (!list.selected(row)) continue;
    std::int16_t flags = RowFlags(list.list(row));
    flags = static_cast<std::int16_t>(on ? (flags | bits[column]) : (flags & ~bits[column]));
    const std::string text = list.list(row);
    // Keep the number and name after the four marks.
    std::size_t at = 0;
    // Steps past four tabs, so at ends on the number: of the row tab, x, tab, tab, x, tab, 12,
    // tab, Inlet the part from 12 onwards is kept. With fewer than four tabs nothing is kept.
    for (int t = 0; t < 4 && at != std::string::npos; ++t) at = text.find('\t', at) == std::string::npos ? std::string::npos : text.find('\t', at) + 1;
    const std::string rest = at == std::string::npos ? std::string() : text.substr(at);
    const auto mark = [&](int bit) { return std::string((flags & bit) != 0 ? "x" : "") + "\t"; };
    list.setList(row, mark(16) + mark(1) + mark(2) + mark(8) + rest);
  }
}

// The marks go onto the pipes and junctions themselves, which a copy of the preferences record
// does not cover; SameAsParent therefore keeps copies of its own. Once written, ShowOnVR is no
// longer -1, so the next load takes the stored marks and not the workspace display.
void VisualOptionsForm::WriteShowLists() {
  for (bool pipes : {true, false}) {
    ui::ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
    for (int row = 0; row < list.listCount(); ++row) {
      const std::int16_t flags = RowFlags(list.list(row));
      if (pipes) {
        if (CPipe* p = WORKMOD::PipeAt(list.itemData(row))) p->ShowOnVR = flags;
      } else if (CJctCommon* j = WORKMOD::JctAt(list.itemData(row))) {
        j->ShowOnVR = flags;
      }
    }
  }
}

// ---- colour map ----

void VisualOptionsForm::SetColorMapTab() {
  VisualReportPrefsData& r = Prefs();
  const auto m = static_cast<std::size_t>(mode_);
  const bool keep = suppress_;
  suppress_ = true;
  CMB_Parameter.clear();
  if (mode_ == 1) {
    for (std::int16_t id : kOutputColorParams)
      if (const COutputParam* p = PipeParam(id)) CMB_Parameter.setItemData(CMB_Parameter.addItem(p->OutputCtrlName), id);
  } else {
    for (std::int16_t id : kInputColorParams)
      if (const COutputParam* p = PipeParam(id)) CMB_Parameter.setItemData(CMB_Parameter.addItem(p->OutputCtrlName), id);
  }
  CommonControls::SortListBoxItems(CMB_Parameter);
  // The sort has moved the rows, so the stored parameter is looked up by item data. A stored 0
  // means no parameter and leaves nothing selected.
  CMB_Parameter.setListIndex(-1);
  for (int i = 0; i < CMB_Parameter.listCount(); ++i)
    if (r.ColorMapParam[m] != 0 && CMB_Parameter.itemData(i) == r.ColorMapParam[m]) CMB_Parameter.setListIndex(i);
  if (CMB_Parameter.listIndex() >= 0) ChooseColorParameter();
  else {
    // A stored parameter that this mode does not offer is forgotten, and without a parameter there
    // are no units to choose.
    r.ColorMapParam[m] = 0;
    CMB_Units.clear();
    CMB_Units.setEnabled(false);
  }
  CHK_Absolute.setValue(r.ColorMapAbsolute[m] != 0 ? 1 : 0);
  TXT_Value.setText("");
  bands_.clear();
  // Bands start at element 1 in three parallel arrays, so the shortest one less one is the limit.
  // With sizes 6, 6 and 5, four bands are read even if the stored count is 5.
  const std::int32_t rows = static_cast<std::int32_t>(std::min({r.ColorMapValue[m].size(), r.ColorMapOperation[m].size(),
                                                                r.ColorMapColor[m].size()})) - 1;
  for (std::int32_t b = 1; b <= std::min<std::int32_t>(r.NumColorMaps[m], rows); ++b)
    bands_.push_back({r.ColorMapValue[m][static_cast<std::size_t>(b)], r.ColorMapOperation[m][static_cast<std::size_t>(b)],
                      r.ColorMapColor[m][static_cast<std::size_t>(b)]});
  FillColorGrid();
  // The low four bits belong to the four boxes, and one value serves both modes: 5 (4 + 1) ticks
  // boxes 0 and 2.
  for (int bit = 0; bit < 4; ++bit) CHK_MapOptions[bit].setValue((r.ColorMapOptions & (1 << bit)) != 0 ? 1 : 0);
  // The input fields for a new band start afresh: no colour chosen, no band selected, and operator
  // 4, which is also what AddBand falls back on.
  currentColor_ = -1;
  selectedBand_ = -1;
  SHP_ColorForMap.fillColor = ui::kWhite;
  OPT_Operation[4].setValue(true);
  LBL_Operation.setCaption(">");
  suppress_ = keep;
}

void VisualOptionsForm::ChooseColorParameter() {
  CHK_DB.setValue(0);
  const int at = CMB_Parameter.listIndex();
  if (at < 0) return;
  const std::int32_t id = CMB_Parameter.itemData(at);
  const COutputParam* p = PipeParam(id);
  const auto m = static_cast<std::size_t>(mode_);
  if (p && p->UsesUnits) {
    CMB_Units.setEnabled(true);
    // The stored units belong to the stored parameter, so they are offered again just for that
    // one; another parameter starts from None.
    OUTPUT::FillPipeParamUnitsCombo(CMB_Units, id, id == Prefs().ColorMapParam[m] ? Prefs().ColorMapUnits[m] : "None");
    LBL_ColorMapUnits.setCaption(CMB_Units.text());
    LBL_ColorMapUnits.setVisible(true);
  } else {
    // An empty, disabled combo stands for a parameter without units: FillColorGrid then leaves
    // them out of the header and WriteColorMap stores None.
    CMB_Units.clear();
    CMB_Units.setEnabled(false);
    LBL_ColorMapUnits.setVisible(false);
  }
  FillColorGrid();
}

void VisualOptionsForm::FillColorGrid() {
  const int at = CMB_Parameter.listIndex();
  std::string header = at >= 0 ? CMB_Parameter.list(at) : "Parameter";
  if (CMB_Units.enabled() && !CMB_Units.text().empty()) header += "\r\n(" + CMB_Units.text() + ")";
  // One row per band under the header, so the grid always follows bands_ and its rows never need
  // to be read back.
  GRD_ColorMap.setRows(1 + static_cast<int>(bands_.size()));
  GRD_ColorMap.setRowHeight(0, 425);
  GRD_ColorMap.setTextMatrix(0, 0, header);
  GRD_ColorMap.setTextMatrix(0, 1, "Pipe\r\nColor");
  for (std::size_t b = 0; b < bands_.size(); ++b) {
    const int row = static_cast<int>(b) + 1;
    GRD_ColorMap.setTextMatrix(row, 0, GRAPHICS::ColorMapOperatorText(bands_[b].operation) + " " +
                                           CommonNumbers::FormatPattern(bands_[b].value, "General Number"));
    GRD_ColorMap.setTextMatrix(row, 1, "");
    // Black, which is 0, is handed to the grid as 1, a shade that looks the same; the band keeps
    // its own value.
    GRD_ColorMap.setCell(ui::CellProp::BackColor, row, 1, std::max<std::int32_t>(1, bands_[b].color));
  }
  SizeColorGridColumns();
}

void VisualOptionsForm::SizeColorGridColumns() {
  // The values' column is at least half the grid, wider when its texts need it; the colours take
  // the rest.
  const double half = GRD_ColorMap.width() / 2;
  const double first = std::max<double>(half, OUTPUT::MeasureGridColumnWidth(GRD_ColorMap, 0, false));
  GRD_ColorMap.setColWidth(0, static_cast<int>(first));
  // Seven pixels of the width stay unassigned, and the colour column never falls below 300. In a
  // grid 6000 wide with a first column of 3000 and 15 twips to the pixel, it gets 6000 - 3000 -
  // 105 = 2895.
  GRD_ColorMap.setColWidth(1, std::max(300, static_cast<int>(GRD_ColorMap.width() - first - 7 * ui::kTwipsPerPixel)));
}

void VisualOptionsForm::SetCurrentColor(std::int32_t color) {
  currentColor_ = color;
  SHP_ColorForMap.fillColor = static_cast<ui::Color>(color);
}

void VisualOptionsForm::AddBand() {
  CHK_DB.setValue(0);
  if (currentColor_ < 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("No color selected yet. Please click Set Color...", COMMON::kMsgExclamation);
    return;
  }
  // A colour may stand for one band only, so that a pipe's colour on the report points to a single
  // line of the map.
  for (const Band& b : bands_) {
    if (b.color == currentColor_) {
      COMMON::Beep();
      COMMON::ShowMessageBox("The color selected has already been added.  Please select a different color.", COMMON::kMsgExclamation);
      return;
    }
  }
  std::int16_t operation = 4;
  for (int i = 0; i < 5; ++i)
    if (OPT_Operation[i].value()) operation = static_cast<std::int16_t>(i);
  const float value = CommonNumbers::ParseSingleValue(TXT_Value.text());
  // Value and operator are compared as a pair: 10 with operator 4 may stand beside 10 with
  // operator 2, but not twice with the same one.
  for (const Band& b : bands_) {
    if (b.value == value && b.operation == operation) {
      COMMON::Beep();
      COMMON::ShowMessageBox("The value entered has already been added.  Please enter a different value.", COMMON::kMsgExclamation);
      return;
    }
  }
  // Largest value first; for equal values the larger operator first.
  const Band band{value, operation, currentColor_};
  // Finds the first band that belongs after the new one; if there is none, the band goes to the
  // end. With 20 (operator 4), 10 (4) and 10 (1), a new 10 with operator 3 lands between the two
  // tens.
  auto at = std::find_if(bands_.begin(), bands_.end(), [&](const Band& b) {
    return b.value < value || (b.value == value && b.operation < operation);
  });
  bands_.insert(at, band);
  FillColorGrid();
}

void VisualOptionsForm::WriteColorMap() {
  VisualReportPrefsData& r = Prefs();
  const auto m = static_cast<std::size_t>(mode_);
  const std::int16_t count = static_cast<std::int16_t>(std::min<std::size_t>(bands_.size(), 1000));
  r.NumColorMaps[m] = count;
  r.SizeColorMaps();
  const int at = CMB_Parameter.listIndex();
  // Bands and parameter are useless without each other: if either is lacking, the stored map is
  // emptied, and bands without a parameter are not kept.
  if (count == 0 || at < 0) {
    r.ColorMapParam[m] = 0;
    r.NumColorMaps[m] = 0;
    r.ColorMapAbsolute[m] = 0;
  } else {
    r.ColorMapParam[m] = static_cast<std::int16_t>(CMB_Parameter.itemData(at));
    if (CMB_Units.listIndex() >= 0) r.ColorMapUnits[m] = CMB_Units.text();
    // A disabled combo means that the parameter has no units, so text left from an earlier
    // parameter is replaced by None.
    if (r.ColorMapUnits[m].empty() || !CMB_Units.enabled()) r.ColorMapUnits[m] = "None";
    r.ColorMapAbsolute[m] = CHK_Absolute.value() == 1 ? -1 : 0;
    for (std::size_t b = 0; b < bands_.size(); ++b) {
      r.ColorMapValue[m][b + 1] = bands_[b].value;
      r.ColorMapOperation[m][b + 1] = bands_[b].operation;
      r.ColorMapColor[m][b + 1] = bands_[b].color;
    }
  }
  // Replaces the low four bits and keeps the higher ones: 21 (16 + 4 + 1) with only box 1 ticked
  // becomes 16 + 2 = 18.
  std::int16_t options = static_cast<std::int16_t>(r.ColorMapOptions & ~15);
  for (int bit = 0; bit < 4; ++bit)
    if (CHK_MapOptions[bit].value() == 1) options = static_cast<std::int16_t>(options | (1 << bit));
  r.ColorMapOptions = options;
}

// ---- commands ----

// The database field of the visual report options.
constexpr std::int16_t kVisualOptionsField = 10;

void VisualOptionsForm::SetDatabaseBox() {
  std::int16_t state = 0, connection = 0;
  OUTPUT::FindDatabaseForField(kVisualOptionsField, state, connection);
  // Both states name a connection that has these options: in state 1 they are in use and the box
  // is ticked, in state 2 they are on offer and it is not. Any other state disables the box.
  const CDatabaseObject* db = state == 1 || state == 2 ? COMPDATA::Connection(connection) : nullptr;
  const bool keep = suppress_;
  suppress_ = true;
  if (!db) {
    CHK_DB.setCaption("Data&base");
    CHK_DB.setValue(0);
    CHK_DB.setEnabled(false);
  } else {
    CHK_DB.setEnabled(true);
    CHK_DB.setCaption("&Database: " + db->Description);
    // The tag carries the connection number to ApplyDatabaseBox, which parses it back.
    CHK_DB.tag = std::to_string(connection);
    CHK_DB.setValue(state == 1 ? 1 : 0);
  }
  suppress_ = keep;
  // The opening state is not a choice of the user, so no reload is due because of it.
  dbClicked_ = false;
}

void VisualOptionsForm::ApplyDatabaseBox() {
  // A disabled box means that no connection was found, and the tag then need not hold a number
  // that fits.
  if (!CHK_DB.enabled()) return;
  CDatabaseObject* db = COMPDATA::Connection(static_cast<std::int16_t>(CommonNumbers::ParseIntegerValue(CHK_DB.tag)));
  if (!db) return;
  if (CHK_DB.value() != 1) {
    db->SetDBField(kVisualOptionsField, 2);
    return;
  }
  // The options are read just when the box has been newly switched on or clicked. Otherwise they
  // are left alone, because the window was filled from the record at load and has been kept in
  // step since.
  if (db->DBField(kVisualOptionsField) == 2 || dbClicked_) {
    CDatabaseObject copy = *db;
    // Loading goes into a copy, so a failed read leaves the shared record as it was.
    VisualReportPrefsData loaded = Prefs();
    std::string error;
    if (GRAPHICS::LoadVisualReportOptions(copy.CheckDBFileName(), loaded, error)) {
      // The database's options are the report's now; the window shows them.
      Prefs() = loaded;
      const bool keep = suppress_;
      suppress_ = true;
      SetGeneralControls();
      SetMode(mode_, false);
      // SetMode may have unticked the box through ChooseColorParameter, so the tick is put back
      // while suppress_ still keeps it from counting as a click.
      CHK_DB.setValue(1);
      suppress_ = keep;
    }
    dbClicked_ = false;
  }
  db->SetDBField(kVisualOptionsField, 1);
}

void VisualOptionsForm::WriteToRecord() {
  // Must be first: it may replace the whole record and refill the controls. Run after the writers,
  // it would throw away what they had just stored.
  ApplyDatabaseBox();
  WriteGeneralControls();
  WriteShowLists();
  WriteParamLists();
  WriteColorMap();
}

void VisualOptionsForm::OnShow() {
  ui::HourglassGuard hourglass(backend().services());
  WriteToRecord();
  Prefs().DisplayMode = mode_;
  cancelled_ = false;
  // Set before either hide below, so that closing the window afterwards is not turned into a
  // Cancel.
  closing_ = true;
  // With no report window open there is nothing to redraw; the settings are already in the record.
  if (VisualForm::Instance() == nullptr) {
    hide();
    return;
  }
  GRAPHICS::ClearVisualReport();
  // Set once more so that the build uses this mode whatever ClearVisualReport leaves in the field.
  Prefs().DisplayMode = mode_;
  if (ExtendedTime()) {
    // The report's time label follows the output's time format.
    OUTPUT::SetTimeDisplayFormat();
    OUTPUT::SetTimeStepToolTip(CMainWindow::kVisualReportWindow);
    OUTPUT::SetTimeFormatString();
    OUTPUT::ShowCurrentTimeLabel(CMainWindow::kVisualReportWindow);
  }
  GRAPHICS::BuildVisualReport(true, ExtendedTime() ? 0 : -1);
  if (CMainWindow* main = CMainWindow::Current()) main->UpdateToolStates(main->PrimaryWindowActive);
  hide();
}

void VisualOptionsForm::OnCancel() {
  closing_ = true;
  // Takes back what reached the record while the window was open, such as the lists and colours
  // stored by a mode switch or the counts emptied by a filter change.
  Prefs() = saved_;
  cancelled_ = true;
  hide();
}

void VisualOptionsForm::SaveOptionsTo(const std::string& path) {
  ui::HourglassGuard hourglass(backend().services());
  // SaveVisualReportOptions is given no settings, just the path, so the window's state is put into
  // the shared record for the call and the record is restored afterwards.
  const VisualReportPrefsData kept = Prefs();
  WriteToRecord();
  std::string error;
  const bool ok = GRAPHICS::SaveVisualReportOptions(path, error);
  // Restored whether or not the save worked, and before the message, so that saving a file does
  // not act as Show on the record.
  Prefs() = kept;
  if (!ok) {
    COMMON::Beep();
    COMMON::ShowMessageBox("The following error occurred while saving to file:\r\n\r\n      " + error, COMMON::kMsgExclamation);
  }
}

void VisualOptionsForm::LoadOptionsFrom(const std::string& path) {
  ui::HourglassGuard hourglass(backend().services());
  // The controls are filled from the shared record, so the file is loaded into it for as long as
  // that takes.
  const VisualReportPrefsData kept = Prefs();
  std::string error;
  // A file without the options changes nothing.
  if (!GRAPHICS::LoadVisualReportOptions(path, Prefs(), error)) return;
  CHK_DB.setValue(0);
  const bool keep = suppress_;
  suppress_ = true;
  SetGeneralControls();
  // No write-back, as the controls still show the old settings and would overwrite those just
  // loaded. The window stays in its present mode, whatever mode the file was saved in.
  SetMode(mode_, false);
  suppress_ = keep;
  // The loaded options live in the window until Show.
  Prefs() = kept;
}

void VisualOptionsForm::SameAsParent(int id) {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* scenario = manager ? manager->ActiveScenario() : nullptr;
  // Without a manager the scenario is null too, so the first test also protects the manager call
  // after it. Scenario 1 is the base and has nothing to copy from.
  if (!scenario || manager->CurrentNumber() <= 1 || id < 1 || id > 8) return;
  // The last menu line, All Data, becomes level 0; the other ids are passed on unchanged.
  const int level = id == 8 ? 0 : id;
  if (level == 7) {
    COMMON::Beep();
    if (COMMON::ShowMessageBox("All current text locations will be reset to the parent locations.\r\nDo you want to continue?",
                               1 + COMMON::kMsgExclamation) != 1)
      return;
  }
  ui::HourglassGuard hourglass(backend().services());
  // The parent's values reach the report only through Show: the record and the display switches
  // are put back afterwards; the label locations stay copied.
  std::vector<std::int16_t> pipeFlags, jctFlags;
  // Saved in index order, skipping indexes with no object, so the lists may be shorter than the
  // object counts. This must happen before WriteToRecord, which overwrites the switches.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (const CPipe* p = WORKMOD::PipeAt(i)) pipeFlags.push_back(p->ShowOnVR);
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (const CJctCommon* j = WORKMOD::JctAt(i)) jctFlags.push_back(j->ShowOnVR);
  const VisualReportPrefsData kept = Prefs();
  // Brings the window's unsaved edits into the record first, so that the parent's values replace
  // just the chosen level and the rest of the edits return to the controls.
  WriteToRecord();
  scenario->SetVRDataSameAsParent(level, mode_);
  const bool keep = suppress_;
  suppress_ = true;
  SetGeneralControls();
  // The rows have to be rebuilt while the objects still carry the parent's switches; once these
  // are put back below, the window alone holds the parent's marks.
  BuildShowRows(true, false);
  BuildShowRows(false, false);
  SetMode(mode_, false);
  suppress_ = keep;
  Prefs() = kept;
  std::size_t k = 0;
  // Walks the pipes exactly as the saving loop did, because k counts pipes found, not indexes: if
  // index 2 has no pipe, index 3 takes pipeFlags[1]. Only levels 0 and 4 restore pipe switches.
  for (std::int16_t i = 1; i <= GLOBAL::NumPipes; ++i)
    if (CPipe* p = WORKMOD::PipeAt(i); p && (level == 0 || level == 4) && k < pipeFlags.size()) p->ShowOnVR = pipeFlags[k++];
  // Starts again at 0 for the junctions' own list, which levels 0 and 5 restore.
  k = 0;
  for (std::int16_t i = 1; i <= GLOBAL::NumJcts; ++i)
    if (CJctCommon* j = WORKMOD::JctAt(i); j && (level == 0 || level == 5) && k < jctFlags.size()) j->ShowOnVR = jctFlags[k++];
}

void ShowVisualReportControl(ui::Backend& backend, ui::Form* owner) {
  // Checked before the window is created, since with neither pipes nor junctions its show lists
  // would be empty; one of the two kinds is enough to open it.
  if (GLOBAL::NumPipes == 0 && GLOBAL::NumJcts == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("There are no pipes or junctions to show.", COMMON::kMsgExclamation);
    return;
  }
  VisualOptionsForm window(backend);
  window.load();
  window.show(ui::Modal, owner);
  // The modal show ends when OnShow or OnCancel hides the window. Unloading it then brings the
  // main window to the front through the Unload handler.
  window.unload();
  window.release();
}
