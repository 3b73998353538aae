#pragma once
// JctWindow: the frame every junction property window shares. A window edits a private temporary
// junction (FormJctObj) and copies it into the model junction only when OK passes its checks;
// Cancel leaves the model untouched. The frame holds the header (number, name, jump, copy source,
// database list, connected pipes, elevations), the common frames of the optional page (initial
// guesses, workspace display, icon, design factor, special condition), the Notes and Status
// pages and the command buttons, and carries the common behaviour: loading from the junction,
// moving the common fields to and from FormJctObj, the number and initial-guess checks, OK,
// Cancel, the close box, Help, the function keys, Jump and the input highlighting. A junction
// type's window derives from it and adds its own pages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"

class CConstraintManager;
class JctTransientPage;
class CCustomJct;
class CJctCommon;

class JctWindow : public ui::Form {
 public:
  // The pages of TAB_Specs in order; the common frames go on page optionalPage, the notes on
  // notesPage and the status list on statusPage. specialConditions: the captions of the
  // special-condition options, "&None" first.
  struct Frame {
    std::string name, caption;
    std::int16_t jctType = 0;
    std::vector<std::string> pages;
    int optionalPage = 0, notesPage = 0, statusPage = 0;
    std::vector<std::string> specialConditions;
    int helpContext = 0;
    // False for a window whose checks, acceptance, transfer call and unloading write nothing to
    // the trace log (the common transfer still traces its steps).
    bool traceSteps = true;
    // False for a window whose OK writes nothing to the trace log either.
    bool traceOk = true;
    // False for a window that writes nothing to the trace log at all.
    bool traceAny = true;
    // False for a window whose Help leaves the focus where it was.
    bool helpFocusesOk = true;
    // True for a window that asks whether to show a junction's new name on the Workspace in
    // every usage, not only on a model junction.
    bool asksNameDisplayAlways = false;
    // False for a window whose accepted change of a special condition keeps the results.
    bool conditionsClearResults = true;
    // True for windows with a per-pipe table: their global-edit template gets one pipe entry
    // (pipe number 0), shown as the table's single "All" row.
    bool templatePipeEntry = false;
    // False for a window whose database link is dropped only where its controls reset the
    // database list, never by comparing its data with the component's.
    bool checksCustomLink = true;
  };
  JctWindow(ui::Backend& backend, const Frame& frame);
  ~JctWindow() override;

  // ---- results and settings read and written by the opener --------------------------------------
  std::unique_ptr<CJctCommon> FormJctObj;
  bool Cancelled = false;
  std::int16_t JumpToJctIndex = 0;
  std::int16_t JumpToPipeIndex = 0;
  std::int16_t CurrentJctIndex = 0;
  std::string RawDataFileName = "None";
  // What OK does with the window's temporary curve data: 0 nothing, 1 save as a new set, 2
  // overwrite the set it came from, 3 update every user of that set, 4 the junction's reference
  // changed to another set or none.
  std::int16_t TempRawDataOverwrite = 0;
  std::int32_t FormUsage() const { return formUsage_; }
  // Usage 0 model junction, 1 global-edit template (no Status page), 2 database component, 3 and
  // 4 read-only, 5 no Jump.
  void SetFormUsage(std::int32_t usage);
  // "Cost Application...": the cost application window for the junction shown; its cost
  // settings then stand in the list given.
  void OpenCostApplication(ui::ListBox& costsInfo);
  // "Opt. Parameters...": the optimization parameter window of the family (17 pumps, 9 control
  // valves, any other the general junctions), modal over this window, with the set named
  // `current` (when it has one of that name) shown.
  void ShowOptimizationParameters(std::int16_t family, const std::string& current);
  // "Opt. Summary...": the optimization summary, modal.
  void ShowOptimizationSummary();
  // Refills a constraint-set list from the manager with the sets of the object kind (-2 every
  // set); the sets that were selected and are still there stay selected, the others are dropped,
  // and the select buttons are enabled exactly when the list has entries.
  static void ReloadConstraintList(ui::ListBox& list, ui::ControlArray<ui::CommandButton>& select, const CConstraintManager& manager,
                                   std::int16_t kind);
  // The optimization candidate lists of a family (pump or control valve lists, 1-based) into a
  // list, each with its index as item data; the entry of that text stays selected when it is
  // still there. False when `selected` was specified and is no longer among them.
  static bool FillOptimizationLists(ui::ListBox& list, const std::vector<std::string>& names, const std::string& selected);
  // True while the database list is being refilled from an optimization list: showing the
  // junction again then keeps the page shown and the refilled database list.
  bool KeepSpecTab() const { return keepSpecTab_; }
  // Centred on the main window when either is negative.
  void PositionForm(float left, float top);
  std::int16_t JctType() const { return jctType_; }
  int HelpContext() const { return helpContext_; }
  bool HighlightOn() const { return highlightOn_; }

  // ---- header -------------------------------------------------------------------------------
  ui::Label LBL_JctNumber{*this, "LBL_JctNumber", "Num&ber:"};
  ui::TextBox TXT_JctNumber{*this, "TXT_JctNumber"};
  ui::Label LBL_Name{*this, "LBL_Name", "Na&me:"};
  ui::ComboBox CMB_Name{*this, "CMB_Name", ui::ComboStyle::DropDown};
  ui::CommandButton BTN_Jump{*this, "BTN_Jump", "&Jump..."};
  ui::Label LBL_SameAs{*this, "LBL_SameAs", "Copy Data From J&ct..."};
  ui::ComboBox CMB_SameAs{*this, "CMB_SameAs"};
  ui::Label LBL_CustomList{*this, "LBL_CustomList", "D&atabase List:"};
  ui::ComboBox CMB_CustomList{*this, "CMB_CustomList"};
  ui::Label LBL_ReadOnly{*this, "LBL_ReadOnly", "READ-ONLY INFORMATION"};
  ui::Frame FRM_Pipes{*this, "FRM_Pipes", "Connected Pipes"};
  ui::Label LBL_UpstreamPipe{FRM_Pipes, "LBL_UpstreamPipe", "Upstream Pipe:"};
  ui::Label LBL_DownstreamPipe{FRM_Pipes, "LBL_DownstreamPipe", "Downstream Pipe:"};
  ui::ControlArray<ui::Label> LBL_ConnectedPipe{FRM_Pipes, "LBL_ConnectedPipe", {"None", "None"}};
  ui::Frame FRM_Elevation{*this, "FRM_Elevation", "Ele&vation"};
  ui::Label LBL_ElevationIn{FRM_Elevation, "LBL_ElevationIn", "Inlet:"};
  ui::TextBox TXT_Elevation{FRM_Elevation, "TXT_Elevation"};
  ui::Label LBL_ElevationOut{FRM_Elevation, "LBL_ElevationOut", "Outlet:"};
  ui::TextBox TXT_ElevationOut{FRM_Elevation, "TXT_ElevationOut"};
  ui::CheckBox CHK_ElevationSame{FRM_Elevation, "CHK_ElevationSame", "Same as Inlet"};
  ui::ComboBox CMB_ElevationUnits{FRM_Elevation, "CMB_ElevationUnits"};
  ui::TabbedDialog TAB_Specs;

  // ---- common frames of the optional page ------------------------------------------------------
  ui::Frame FRM_InitialHead;
  ui::ControlArray<ui::OptionButton> OPT_InitialHead{FRM_InitialHead, "OPT_InitialHead", {"Hea&d (HGL)", "Pressu&re"}};
  ui::TextBox TXT_InitialHead{FRM_InitialHead, "TXT_InitialHead"};
  ui::ComboBox CMB_InitialHeadUnits{FRM_InitialHead, "CMB_InitialHeadUnits"};
  ui::Label LBL_InitialTemperature{FRM_InitialHead, "LBL_InitialTemperature", "Initial Temperatu&re:"};
  ui::TextBox TXT_InitialTemperature{FRM_InitialHead, "TXT_InitialTemperature"};
  ui::ComboBox CMB_InitialTemperatureUnits{FRM_InitialHead, "CMB_InitialTemperatureUnits"};
  ui::Frame FRM_Display;
  ui::CheckBox CHK_DisplayNumber{FRM_Display, "CHK_DisplayNumber", "Junction Numb&er"};
  ui::CheckBox CHK_DisplayName{FRM_Display, "CHK_DisplayName", "J&unction Name"};
  ui::Frame FRM_Icon;
  ui::CheckBox CHK_DefaultIconSize{FRM_Icon, "CHK_DefaultIconSize", "Use &Workspace Default for Size"};
  ui::Label LBL_IconSize{FRM_Icon, "LBL_IconSize", "Custom Icon Si&ze:"};
  ui::ComboBox CMB_IconSize{FRM_Icon, "CMB_IconSize"};
  ui::Image IMG_Icon{FRM_Icon, "IMG_Icon"};
  ui::CommandButton BTN_ChangeIcon{FRM_Icon, "BTN_ChangeIcon", "Change &Icon..."};
  ui::Frame FRM_Design;
  ui::Label LBL_DesignFactor{FRM_Design, "LBL_DesignFactor"};
  ui::TextBox TXT_DesignFactorJct{FRM_Design, "TXT_DesignFactorJct"};
  ui::Frame FRM_SpecialCondition;
  ui::ControlArray<ui::OptionButton> OPT_SpecialCondition;

  // ---- notes and status ------------------------------------------------------------------------
  ui::TextBox TXT_Notes;
  ui::CommandButton BTN_ClearText;
  ui::Label LBL_Undefined;
  ui::ListBox LST_Undefined;

  ui::CommandButton BTN_OK{*this, "BTN_OK", "&OK", ui::IsDefault};
  ui::CommandButton BTN_Cancel{*this, "BTN_Cancel", "Cancel", ui::IsCancel};
  ui::CommandButton BTN_Help{*this, "BTN_Help", "&Help"};

  // ---- the common behaviour ------------------------------------------------------------------------
  // Fills the window from CurrentJctIndex (or the scratch junction): copy, lists, data, usage.
  void LoadFormFromJct();
  // The OK path: checks, transfer, copy into the model junction, the workspace brought up to
  // date. False leaves the model junction untouched.
  bool DataOK();
  // Jump (also F5 with JumpToJctIndex set).
  void BTN_Jump_Click();
  // The pop-up data of a pipe shown at the point (x, y + below) of a control of the window, until
  // the right button is released or the pop-up closes itself; nothing for pipe number 0.
  void ShowPipePopup(int pipeNumber, ui::Control& over, ui::Twips x, ui::Twips y, ui::Twips below = 0);
  // Hides the pipe pop-up when it shows (the right button released).
  void HidePipePopup();
  bool PipePopupShown() const { return pipePopup_ != nullptr; }
  // The function keys F1, F2, F5 and Ctrl+K.
  void HandleKey(int& key, int shift);
  // Redraws the highlighting for the present contents (F2 twice); nothing while loading.
  void RefreshHighlight();
  // Shows the common fields of FormJctObj.
  void InitJctWindowCommon();
  // Moves the common fields into FormJctObj; sets GLOBAL::LabelsChanged where the workspace
  // labels must be redrawn.
  void TransferCommonJctWindowData();
  // The checks of the number and initial guesses; failed is only ever set.
  void ValidateJctNumberEntry(bool& failed);
  void ValidateInitialPressureEntry(bool& failed);
  void ValidateInitialTemperatureEntry(bool& failed);
  // Brings the workspace up to date after the model junction took the window's data.
  void UpdateJctAfterEdit();

  // ---- database components ----------------------------------------------------------------------
  // Database component `index` (of COMPDATA::CustomJcts) applied to FormJctObj: its data become
  // the junction's and its name the junction's link; the window's own choices that a component
  // does not carry stay (XferTypeDataFromForm). False, with a message, when it cannot be read.
  bool ApplyCustomData(std::int16_t index);
  // The database component editor's use: applies the component, then shows the window modal.
  virtual void ShowCustomJctEdit(ui::Form* parent, std::int16_t index);
  // The database list from an optimization list: with optimize set and an entry of `lists`
  // selected, the database list offers only the members of that list (named in `names`, 1-based
  // member lists by list index), the component shown kept when it is a member, else (with the
  // warning when one was shown) the first member chosen. Otherwise every database component of
  // the junction's type, the junction's own selected.
  void ApplyOptimizationList(bool optimize, const ui::ListBox& lists, const std::vector<std::vector<std::string>>& members,
                             const std::string& warning);

 protected:
  // The junction the window edits as the model holds it (null for the scratch junction or a
  // slot holding another type).
  const CJctCommon* StoredJct() const;
  // Writes a line to the trace log when the trace level is the one given.
  void Trace(int level, const std::string& text) const;
  // The window's own word in its trace lines: the type's name without blanks ("DeadEnd").
  std::string TraceWord() const;

  // ---- what a junction type's window supplies ---------------------------------------------------
  // Shows FormJctObj in the type's pages and then the common fields (InitJctWindowCommon).
  virtual void ShowDataOnForm() = 0;
  // Moves the controls into FormJctObj (TransferCommonJctWindowData first).
  virtual void XferDataFromForm() = 0;
  // The field checks; true when the entries may be stored.
  virtual bool CheckFormData() = 0;
  // The lists of the type's pages filled at load (before the data are shown).
  virtual void FillTypeLists() {}
  // The page the curve area opens on, chosen once the data are shown.
  virtual void ShowOpeningCurvePage() {}
  // True when the junction has no loss multipliers and the curve area's graph page (page 1) is
  // shown: a window then opens on the graph.
  bool OpensOnGraph(const ui::TabbedDialog& curve) const;
  // Paints the type's fields by the highlight rules (on) or restores their colours.
  virtual void ApplyHighlight(bool on) { (void)on; }
  // False for a window whose highlighting leaves the elevation and connected-pipe rows to itself.
  virtual bool HasCommonHighlightRows() const { return true; }
  // Ends cell edits in progress in the type's tables before the entries are checked.
  virtual void EndTableEdits() {}
  // Drops the window's temporary curve data before another junction is shown.
  virtual void DiscardTempData() {}
  // Moves into FormJctObj the window's choices that a database component does not carry (the
  // include-cost choice, transient data); run after a component was applied.
  virtual void XferTypeDataFromForm() {}
  // After a database component's data were shown: the window's own follow-up (the orifice's
  // flow-area handling).
  virtual void AfterComponentShown() {}
  // Before a database component replaces FormJctObj's data: the window's own preparation (the
  // pump's working copies of the curve data the component replaces).
  virtual void BeforeComponentTaken() {}
  // The window takes a component's curve data as its own temporary data (curve windows only).
  virtual void TakeComponentRawData(const CCustomJct& component) { (void)component; }
  // After the model junction took FormJctObj (usage 0): the type's own bookkeeping.
  virtual void AfterStore(CJctCommon& modelJct) { (void)modelJct; }
  // The transient special-condition options of the window ("&None", "I&gnore Transient Data").
  virtual ui::ControlArray<ui::OptionButton>* TransientOptions() { return nullptr; }
  // The level at which Same As hands the window's data to the Same As window: 5 (without the pipe
  // list), or 1 for a window whose per-pipe values the copy must match to the pipes.
  virtual std::int16_t SameAsHandOverLevel() const { return 5; }
  // True for windows whose Shift+F5 and Ctrl+Shift+F5 go to the next junction of any type.
  virtual bool NextOfAnyTypeOnShift() const { return false; }
  // Selects the junction's database component in the database list. A component no longer in
  // the user's data is reported, and the junction and the list then name none.
  bool LoadCustomComponentIntoWindow();
  // A text box coloured by the highlight rules: required and empty (highlight colour),
  // inapplicable (button face) or normal.
  void Paint(ui::Control& field, bool on, bool required, bool applicable = true);
  // A label painted in the highlight colour, or back in the button face.
  static void PaintLabel(ui::Label& label, bool highlight);
  // The transient event values: the first required from a single event on, the second from two
  // events on.
  void PaintEventValues(JctTransientPage& transient, bool on);
  // The header, the pages and the command row as the window's arrangement, with the type's
  // elevation block.
  ui::Layout HeaderLayout(ui::Layout elevation);
  ui::Layout CommandRow();
  ui::Layout CommonOptionalFrames();
  // The message of Help and F1.
  void ShowHelp();
  // True while the window is being filled by code.
  bool Loading = false;
  bool highlightOn_ = false;
  // The connected-pipe labels from the window's junction.
  void ShowConnectedPipes();

 private:
  void OnOk();
  void OnCancel();
  void OnQueryUnload(int mode, bool& cancel);
  void OnTabClick(int previous);
  void OnSameAsClick();
  // Copies the items the user checks in the Same As window from junction otherIndex (numbered
  // otherNumber), or with parent set from the junction as the parent scenario holds it (parent
  // entry otherIndex), into the window's data. The window's number, pipes and place stay.
  void CopySameAsData(std::int16_t otherIndex, std::int16_t otherNumber, bool parent);
  void OnCustomListClick();
  // Selects the junction's database component in the list and remembers the component's data
  // as shown; after the window's transfer, data that differ from them drop the link.
  void ShowCustomLink();
  void CheckCustomLink();
  void OnElevationSameClick();
  void OnElevationSameClickForLoad();
  void OnDefaultIconSizeClick();
  void OnInitialHeadClick(int index);
  void OnConnectedPipeDblClick(int index);
  // The right button on a pipe label shows the pipe's pop-up until it is released.
  void OnConnectedPipeMouseDown(int index, int button, ui::Twips x, ui::Twips y);
  void SetReadOnly();
  void DisableJctNumber();
  void UpdateStatusList();
  void InitFormJctObj();
  void ApplyCommonHighlight(bool on);
  // A trace line of the window's own steps (checks, acceptance, unloading).
  void TraceStep(int level, const std::string& text) const;

  std::int16_t jctType_ = 0;
  std::int32_t formUsage_ = 0;
  // True while DataOK moves the window into FormJctObj: only that transfer takes a new number
  // (the ones made for the Status page and for Same As leave it, so Cancel loses nothing).
  bool accepting_ = false;
  bool traceSteps_ = true, traceOk_ = true, traceAny_ = true, helpFocusesOk_ = true;
  bool asksNameDisplayAlways_ = false, conditionsClearResults_ = true;
  std::string customRecordAtShow_;
  bool keepSpecTab_ = false;
  ui::Form* pipePopup_ = nullptr;
  int optionalPage_ = 0, notesPage_ = 0, statusPage_ = 0, helpContext_ = 0;
  bool templatePipeEntry_ = false;
  bool checksCustomLink_ = true;
};
