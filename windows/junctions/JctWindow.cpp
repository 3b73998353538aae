// The frame shared by the junction property windows: construction, loading from the junction,
// page switching, read-only and template forms of the window, OK, Cancel, the close box and Help.
#include "windows/junctions/JctWindow.h"

#include <cstddef>
#include <memory>
#include <string>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/COMPDATA_Prefs.h"
#include "common/CommonControls.h"
#include "common/CommonFiles_Paths.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/DIALOG_Help.h"
#include "common/GLOBAL.h"
#include "common/WORKMOD_Common.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctLossComp.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/CJctType.h"
#include "model/junctions/JunctionLists.h"
#include "model/junctions/JunctionWindowCommon.h"
#include "platform/ui/TextCompare.h"
#include "scenarios/CScenarioManager.h"
#include "windows/pipe/PipeSameAsForm.h"
#include "workspace/IconForm.h"
#include "workspace/PopupDisplayForm.h"

namespace {

// Used both to add the parent item in LoadFormFromJct and to recognise it in OnSameAsClick, so the
// two always match.
constexpr const char* kParentJctData = "Parent Junction Data";

// Returns null for an index outside the list and for an empty slot, so callers test the pointer
// instead of the range. GLOBAL::JctList keeps ownership. Slot 0 is the scratch junction, not a
// model junction.
CJctCommon* FrameJct(std::int16_t i) {
  return i >= 0 && static_cast<std::size_t>(i) < GLOBAL::JctList.size() ? GLOBAL::JctList[static_cast<std::size_t>(i)].get()
                                                                       : nullptr;
}

}  // namespace

// The Frame argument carries what differs between the junction windows: the type, the page numbers
// for the shared frames, the special conditions and the behaviour flags. The body then creates the
// window's junction object and connects the shared handlers.
JctWindow::JctWindow(ui::Backend& backend, const Frame& frame)
    : ui::Form(backend, frame.name, frame.caption),
      TAB_Specs(*this, "TAB_Specs", frame.pages),
      FRM_InitialHead(TAB_Specs.page(frame.optionalPage), "FRM_InitialHead", "Initial Guesses"),
      FRM_Display(TAB_Specs.page(frame.optionalPage), "FRM_Display", "Display on Workspace"),
      FRM_Icon(TAB_Specs.page(frame.optionalPage), "FRM_Icon", "Workspace Icon"),
      FRM_Design(TAB_Specs.page(frame.optionalPage), "FRM_Design", "Design Factor"),
      FRM_SpecialCondition(TAB_Specs.page(frame.optionalPage), "FRM_SpecialCondition", "Special Condition"),
      OPT_SpecialCondition(FRM_SpecialCondition, "OPT_SpecialCondition", frame.specialConditions),
      TXT_Notes(TAB_Specs.page(frame.notesPage), "TXT_Notes"),
      BTN_ClearText(TAB_Specs.page(frame.notesPage), "BTN_ClearText", "Clear Te&xt"),
      LBL_Undefined(TAB_Specs.page(frame.statusPage), "LBL_Undefined", "Undefined &Items:"),
      LST_Undefined(TAB_Specs.page(frame.statusPage), "LST_Undefined"),
      jctType_(frame.jctType),
      optionalPage_(frame.optionalPage),
      notesPage_(frame.notesPage),
      statusPage_(frame.statusPage),
      helpContext_(frame.helpContext) {
  traceSteps_ = frame.traceSteps;
  traceOk_ = frame.traceOk;
  traceAny_ = frame.traceAny;
  asksNameDisplayAlways_ = frame.asksNameDisplayAlways;
  conditionsClearResults_ = frame.conditionsClearResults;
  helpFocusesOk_ = frame.helpFocusesOk;
  templatePipeEntry_ = frame.templatePipeEntry;
  checksCustomLink_ = frame.checksCustomLink;
  TXT_Notes.multiLine = true;
  LBL_ReadOnly.setVisible(false);
  LBL_ReadOnly.setForeColor(ui::kRed);
  TXT_DesignFactorJct.setText("1");
  // Comes before the handlers are connected, since several of them use FormJctObj without testing
  // it.
  InitFormJctObj();

  keyPreview = true;
  KeyDown = [this](int& key, int shift) { HandleKey(key, shift); };
  DblClick = [this] {
    int key = ui::Key::F2;
    HandleKey(key, 0);
  };
  QueryUnload = [this](int mode, bool& cancel) { OnQueryUnload(mode, cancel); };
  Unload = [this](bool&) {
    TraceStep(2, "  Beginning " + TraceWord() + " Form_Unload");
    TraceStep(3, "  Skipping " + TraceWord() + " Form_Unload");
    COMMON::BringMainWindowToFront();
    TraceStep(2, "  Leaving " + TraceWord() + " Form_Unload");
  };
  BTN_OK.Click = [this] { OnOk(); };
  BTN_Cancel.Click = [this] { OnCancel(); };
  BTN_Help.Click = [this] { ShowHelp(); };
  BTN_Jump.Click = [this] { BTN_Jump_Click(); };
  TAB_Specs.Click = [this](int previous) { OnTabClick(previous); };
  CMB_SameAs.Click = [this] { OnSameAsClick(); };
  // The box starts a copy and holds no setting, so its selection is dropped on leaving.
  // OnSameAsClick ignores the index -1.
  CMB_SameAs.LostFocus = [this] { CMB_SameAs.setListIndex(-1); };
  CMB_CustomList.Click = [this] { OnCustomListClick(); };
  CHK_ElevationSame.Click = [this] { OnElevationSameClick(); };
  CHK_DefaultIconSize.Click = [this] { OnDefaultIconSizeClick(); };
  BTN_ChangeIcon.Click = [this] { Junction::ChooseJctIcon(*this, IMG_Icon, *FormJctObj); };
  OPT_InitialHead.Click = [this](int index) { OnInitialHeadClick(index); };
  TXT_Notes.LostFocus = [this] { Junction::SetNotesTabIcon(TAB_Specs, TXT_Notes.text()); };
  BTN_ClearText.Click = [this] {
    TXT_Notes.setText("");
    Junction::SetNotesTabIcon(TAB_Specs, "");
  };
  // The list only reports, so a selection made by a click is taken back at once.
  LST_Undefined.Click = [this] {
    if (LST_Undefined.listCount() > 0) LST_Undefined.setListIndex(-1);
  };
  LBL_ConnectedPipe.DblClick = [this](int index) { OnConnectedPipeDblClick(index); };
  // The pipe popup lasts as long as the right button is held: pressing opens it and releasing
  // hides it.
  LBL_ConnectedPipe.MouseDown = [this](int index, int button, int, ui::Twips x, ui::Twips y) { OnConnectedPipeMouseDown(index, button, x, y); };
  LBL_ConnectedPipe.MouseUp = [this](int, int button, int, ui::Twips, ui::Twips) {
    if (button == ui::RightButton) HidePipePopup();
  };
  TXT_InitialHead.LostFocus = [this] {
    bool failed = false;
    ValidateInitialPressureEntry(failed);
  };
  for (int page = 0; page < TAB_Specs.tabs(); ++page) TAB_Specs.page(page);
}

// The junction object is released explicitly here so that it is gone before the closing trace line
// is written, rather than after the body with the other members.
JctWindow::~JctWindow() {
  const std::string word = TraceWord();
  TraceStep(2, "  Setting " + word + " FormJctObj = Nothing");
  TraceStep(3, "  Skipping " + word + " Terminate");
  FormJctObj.reset();
  TraceStep(2, "  Leaving " + word + " Terminate");
}

// The level has to match exactly; it is not a threshold. At debug level 2 the "Beginning" and
// "Leaving" lines are written, and at level 3 only the "Skipping" ones.
void JctWindow::Trace(int level, const std::string& text) const {
  if (traceAny_ && GLOBAL::DebugLevel == level) CommonFiles::WriteDebugLog(text);
}

void JctWindow::TraceStep(int level, const std::string& text) const {
  if (traceSteps_) Trace(level, text);
}

// The type name without its blanks, as the trace lines use it: a name like "Dead End" becomes
// "DeadEnd".
std::string JctWindow::TraceWord() const {
  std::string word;
  for (char c : COMPDATA::GetJctTypeName(jctType_))
    if (c != ' ') word += c;
  return word;
}

// Makes the junction object that belongs to the window. Entries are collected in it, apart from
// the model junction in GLOBAL::JctList. The load flag is raised only while the type is
// initialised and lowered again right after.
void JctWindow::InitFormJctObj() {
  FormJctObj = std::make_unique<CJctCommon>();
  FormJctObj->ThisIsATempObj = true;
  FormJctObj->SetLoadFlagForObj(1);
  FormJctObj->InitializeJctType(jctType_);
  FormJctObj->SetLoadFlagForObj(0);
}

// The usage has to be set before LoadFormFromJct, which reads it. Here 1 is a template, 3 and 4
// open read-only, 4 also takes its data from slot 0, and 5 turns off Jump. A template has no
// status page.
void JctWindow::SetFormUsage(std::int32_t usage) {
  formUsage_ = usage;
  if (usage == 1 && statusPage_ >= 0 && statusPage_ < TAB_Specs.tabs()) TAB_Specs.setTabVisible(statusPage_, false);
}

void JctWindow::PositionForm(float left, float top) {
  if (left < 0 || top < 0) CommonControls::CenterForm(*this);
  else move(left, top);
}

// Index 0 of LBL_ConnectedPipe is the upstream pipe and 1 the downstream one, the order
// ShowConnectedPipes fills them in. The caller supplies the layout of the elevation frame.
ui::Layout JctWindow::HeaderLayout(ui::Layout elevation) {
  using ui::lay::Column;
  using ui::lay::Grid;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FRM_Pipes.setLayout(Grid({{LBL_UpstreamPipe, LBL_ConnectedPipe[0]}, {LBL_DownstreamPipe, LBL_ConnectedPipe[1]}}));
  FRM_Elevation.setLayout(elevation);
  return Row({Column({Row({LBL_JctNumber, TXT_JctNumber, BTN_Jump, Stretch()}),
                      Row({LBL_Name, ui::Layout(CMB_Name).grow()}),
                      Row({LBL_SameAs, CMB_SameAs, Stretch()}),
                      Row({LBL_CustomList, ui::Layout(CMB_CustomList).grow()})})
                  .grow(),
              FRM_Pipes, FRM_Elevation});
}

// Also lays out the notes and status pages. The returned column holds only the initial guesses,
// display and icon frames; the design factor and special condition frames are arranged inside, but
// the caller has to place them.
ui::Layout JctWindow::CommonOptionalFrames() {
  using ui::lay::Column;
  using ui::lay::Row;
  using ui::lay::Stretch;
  FRM_InitialHead.setLayout(Column({Row({OPT_InitialHead[0], OPT_InitialHead[1]}), Row({TXT_InitialHead, CMB_InitialHeadUnits}),
                                    Row({LBL_InitialTemperature, TXT_InitialTemperature, CMB_InitialTemperatureUnits})}));
  FRM_Display.setLayout(Column({CHK_DisplayNumber, CHK_DisplayName}));
  FRM_Icon.setLayout(
      Row({Column({CHK_DefaultIconSize, Row({LBL_IconSize, CMB_IconSize, Stretch()})}), Column({IMG_Icon, BTN_ChangeIcon})}));
  FRM_Design.setLayout(Row({LBL_DesignFactor, TXT_DesignFactorJct}));
  std::vector<ui::Layout> options;
  ui::Layout special = Column({});
  // The column is built up one button at a time, since the number of special conditions comes from
  // the window's Frame.
  for (int i : OPT_SpecialCondition.indices()) special = Column({special, OPT_SpecialCondition[i]});
  FRM_SpecialCondition.setLayout(special);
  TAB_Specs.page(notesPage_).setLayout(Column({ui::Layout(TXT_Notes).grow(), Row({BTN_ClearText, Stretch()})}));
  TAB_Specs.page(statusPage_).setLayout(Column({LBL_Undefined, ui::Layout(LST_Undefined).grow()}));
  return Column({FRM_InitialHead, FRM_Display, FRM_Icon});
}

ui::Layout JctWindow::CommandRow() {
  return ui::lay::Row({LBL_ReadOnly, ui::lay::Buttons({BTN_OK, BTN_Cancel, BTN_Help})});
}

// The model junction this window was opened on, or null for slot 0, an empty slot or a junction of
// another type.
const CJctCommon* JctWindow::StoredJct() const {
  const CJctCommon* own = CurrentJctIndex > 0 ? FrameJct(CurrentJctIndex) : nullptr;
  return own && own->JctType == jctType_ ? own : nullptr;
}

// Loads in a fixed order: the junction's data into FormJctObj, then the combo lists, then the
// controls, and last the usage restrictions and highlighting. Loading is true meanwhile, so
// handlers can tell filling from user input; OnElevationSameClick, for one, does not move the
// focus then.
void JctWindow::LoadFormFromJct() {
  BTN_Cancel.setEnabled(true);
  // A flag left from before this junction's visit is not this visit's change.
  GLOBAL::LabelsChanged = false;
  Loading = true;
  if (CurrentJctIndex != 0) {
    CJctCommon* model = FrameJct(CurrentJctIndex);
    if (model) {
      // The pipe connections are brought up to date on the model junction first, so that the copy
      // carries the current ones.
      model->SetConnectedPipes(true);
      FormJctObj->CopyMeFrom(*model, 1);
    }
    TXT_JctNumber.setText(std::to_string(FormJctObj->Number()));
    FormJctObj->SetJctIndex(CurrentJctIndex);
    // Junction 7 gets -7 here; the sign sets the window's copy apart from a plain index into the
    // list.
    if (FormJctObj->SpecificJunctionType())
      FormJctObj->SpecificJunctionType()->ParentJctIndex = static_cast<std::int16_t>(-CurrentJctIndex);
  } else {
    DisableJctNumber();
    if (CJctCommon* scratch = FrameJct(0)) {
      // Usage 4 shows the whole scratch junction. Other windows without a model junction take only
      // its icon and rotation and keep the defaults for the rest.
      if (formUsage_ == 4) {
        FormJctObj->CopyMeFrom(*scratch, 1);
      } else {
        FormJctObj->IconIndex = scratch->IconIndex;
        FormJctObj->IconRotation = scratch->IconRotation;
      }
      // The template's per-pipe values are kept in one pipe entry that stands for all pipes.
      if (templatePipeEntry_ && formUsage_ == 1) {
        if (scratch->NumberOfPipes() == 0) scratch->AddPipe(0, false, false);
        if (FormJctObj->NumberOfPipes() == 0) FormJctObj->AddPipe(0, false, false);
      }
    }
  }
  FillTypeLists();
  Junction::FillCustomComponentCombo(CMB_CustomList, jctType_);
  Junction::JctListOptions sameAs;
  // The junction itself is left out of its own "Same As" list.
  sameAs.leaveOut = FormJctObj->Number();
  Junction::FillJctListBox(CMB_SameAs, jctType_, sameAs);
  // The junction as the parent scenario holds it comes first; a dead end and a volume balance
  // have nothing of their own to take from it.
  const CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  if (const CJctCommon* own = FrameJct(CurrentJctIndex); own && manager && jctType_ != 11 && jctType_ != 19) {
    // The parent item is inserted at position 0, and its item data holds the parent's array index.
    // OnSameAsClick relies on both the position and the text.
    if (const std::int16_t parent = manager->FindParentArrayIndex(1, own->Number()); parent > 0)
      CMB_SameAs.setItemData(CMB_SameAs.addItem(kParentJctData, 0), parent);
  }
  CMB_SameAs.setListIndex(-1);
  ShowDataOnForm();
  if (formUsage_ == 3 || formUsage_ == 4) SetReadOnly();
  else if (formUsage_ == 5) BTN_Jump.setEnabled(false);
  ShowOpeningCurvePage();
  highlightOn_ = Junction::GetHighlightState();
  int key = ui::Key::F2;
  HandleKey(key, 0);
  Loading = false;
  // A reservoir has no junction elevation of its own to preset (its level takes that place).
  if (jctType_ != 2 && TXT_Elevation.text().empty()) Junction::SetDefaultElevationUnits(CMB_ElevationUnits, TXT_Elevation);
}

// True when the curve should open on its second tab: there are no loss multiplier points and that
// tab exists and is visible. Types other than a loss component or loss valve have no multipliers
// to find, so for them only the tab decides. A table with three points gives false.
bool JctWindow::OpensOnGraph(const ui::TabbedDialog& curve) const {
  const CJctType* type = FormJctObj ? FormJctObj->SpecificJunctionType() : nullptr;
  const CRawDataSet* multipliers = nullptr;
  if (const auto* loss = dynamic_cast<const CJctLossComp*>(type)) multipliers = loss->LossMultipliers();
  else if (const auto* valve = dynamic_cast<const CJctLossValve*>(type)) multipliers = valve->LossMultipliers();
  return (!multipliers || multipliers->NumDataPoints() <= 0) && curve.tabs() > 1 && curve.tabVisible(1);
}

void JctWindow::ShowHelp() {
  DIALOG::ShowHelpContext(helpContext_);
  // OK may be hidden, as in the read-only form, so it is tested before it is given the focus.
  if (helpFocusesOk_ && BTN_OK.visible() && BTN_OK.enabled()) BTN_OK.setFocus();
}

void JctWindow::OnOk() {
  if (traceOk_) {
    Trace(1, "File Created: " + CommonFiles::NowText());
    Trace(1, "===== Closing " + COMPDATA::GetJctTypeName(jctType_) + " Property Window =====");
    Trace(1, "  Calling DataOK");
  }
  // The window closes only if DataOK accepts the entries. It is hidden and not unloaded, so its
  // fields can still be read afterwards.
  if (DataOK()) hide();
}

void JctWindow::OnCancel() {
  // Set before hiding, so that code waiting for the window to disappear already finds the flag.
  Cancelled = true;
  hide();
}

// The close box never unloads the window directly. The unload is cancelled and turned into Cancel,
// or into OK when Cancel is disabled, both of which hide the window. Any other unload mode goes
// ahead.
void JctWindow::OnQueryUnload(int mode, bool& cancel) {
  const std::string word = TraceWord();
  TraceStep(2, "  Beginning " + word + " QueryUnload, mode =" + std::to_string(mode));
  TraceStep(3, "  Skipping " + word + " QueryUnload");
  if (mode == ui::FromControlMenu) {
    cancel = true;
    if (BTN_Cancel.enabled()) {
      TraceStep(2, "  Calling BTN_Cancel_Click");
      OnCancel();
    } else {
      TraceStep(2, "  Calling BTN_OK_Click");
      OnOk();
      // The close is not stopped: what the jump applied stays in the model even when these
      // entries fail their checks.
      if (visible()) hide();
    }
  }
  TraceStep(2, "  Leaving " + word + " QueryUnload");
}

// With OK hidden and Cancel left enabled, the Close button and the close box both end in OnCancel,
// so DataOK is not run from either.
void JctWindow::SetReadOnly() {
  BTN_OK.setVisible(false);
  BTN_Cancel.setCaption("Close");
  BTN_Jump.setEnabled(false);
  CMB_SameAs.setEnabled(false);
  LBL_SameAs.setEnabled(false);
  CMB_CustomList.setEnabled(false);
  LBL_CustomList.setEnabled(false);
  LBL_ReadOnly.setVisible(true);
}

// For a window without a model junction, which has neither a number nor pipes. The caption "None"
// is also what the double-click and right-click handlers test before they look for a pipe.
void JctWindow::DisableJctNumber() {
  TXT_JctNumber.setText("");
  TXT_JctNumber.setEnabled(false);
  LBL_JctNumber.setEnabled(false);
  BTN_Jump.setEnabled(false);
  LBL_UpstreamPipe.setEnabled(false);
  LBL_DownstreamPipe.setEnabled(false);
  for (int i = 0; i <= 1; ++i) {
    LBL_ConnectedPipe[i].setCaption("None");
    LBL_ConnectedPipe[i].setEnabled(false);
  }
}

void JctWindow::ShowConnectedPipes() {
  const auto texts = Junction::ConnectedPipeTexts(*FormJctObj);
  LBL_ConnectedPipe[0].setCaption(texts.first);
  LBL_ConnectedPipe[1].setCaption(texts.second);
}

// The entries are moved into FormJctObj first, so the list reports what is on the form now and not
// what was loaded.
void JctWindow::UpdateStatusList() {
  XferDataFromForm();
  CheckCustomLink();
  LST_Undefined.clear();
  for (const std::string& line : FormJctObj->ShowSpecWindowStatus()) LST_Undefined.addItem(line);
}

// The status list is worked out anew at each visit to its page, since entries on other pages may
// have changed in between.
void JctWindow::OnTabClick(int previous) {
  (void)previous;
  const int page = TAB_Specs.tab();
  if (page == statusPage_) UpdateStatusList();
  else if (page == optionalPage_) RefreshHighlight();
}

void JctWindow::OnSameAsClick() {
  const int at = CMB_SameAs.listIndex();
  if (at < 0 || CMB_SameAs.text().empty()) return;
  const std::int16_t other = static_cast<std::int16_t>(CMB_SameAs.itemData(at));
  // Position alone is not enough: without a parent item an ordinary junction stands first. The
  // item data is a parent index in one case and an index into JctList in the other, so the two
  // must not be confused.
  if (at == 0 && ui::EqualNoCase(CMB_SameAs.text(), kParentJctData)) {
    CopySameAsData(other, 0, true);
  } else {
    const CJctCommon* source = FrameJct(other);
    // The source may have gone since the list was filled, and copying a junction onto itself has
    // no effect, so both cases end here.
    if (!source || other == CurrentJctIndex) return;
    CopySameAsData(other, source->Number(), false);
  }
  if (highlightOn_) RefreshHighlight();
}

// Hands the window's data to the Same As window through slot 0 and takes the result back unless
// the user cancelled. A parent copy needs a model junction, since index 0 has no counterpart in
// the parent scenario.
void JctWindow::CopySameAsData(std::int16_t otherIndex, std::int16_t otherNumber, bool parent) {
  if (otherIndex == 0 || (parent && CurrentJctIndex <= 0)) return;
  // The Same As window copies the checked items of the source into the scratch junction in slot
  // 0, which holds the window's data; a window on a model junction uses a fresh one each time,
  // a window without one keeps what slot 0 holds.
  const bool modelJct = CurrentJctIndex > 0;
  if (GLOBAL::JctList.empty()) GLOBAL::JctList.resize(1);
  if (modelJct || !GLOBAL::JctList[0]) {
    auto scratch = std::make_unique<CJctCommon>();
    scratch->ThisIsATempObj = true;
    scratch->InitializeJctType(jctType_);
    GLOBAL::JctList[0] = std::move(scratch);
  }
  // Unsaved entries go into FormJctObj before the copy, so items the user does not check keep what
  // is on the form.
  XferDataFromForm();
  // The curve data entered in this window stay unless the copy brought other type data.
  const auto curveData = [this] {
    const CJctType* type = FormJctObj->SpecificJunctionType();
    return FormJctObj->RawDataFileName + '\n' + (type ? type->BuildJctTypeData(false) : std::string());
  };
  // Taken after the transfer and before the copy. The file name and the type data are joined into
  // one text, and a difference later shows that the copy replaced them.
  const std::string dataBefore = curveData();
  // Bound only after slot 0 has received its object, because the assignment above destroys the
  // previous one.
  CJctCommon& slot = *GLOBAL::JctList[0];
  slot.CopyMeFrom(*FormJctObj, SameAsHandOverLevel());
  PipeSameAsForm window(backend());
  window.load();
  window.OtherObjTag = otherNumber;
  window.OtherObjIndex = otherIndex;
  if (parent) {
    window.OtherJctType = FormJctObj->JctType;
    window.ShowJctSameAsParent(*this);
  } else {
    window.ShowJctSameAs(*this);
  }
  // Read before the window is unloaded and released.
  const bool cancelled = window.Cancelled;
  window.unload();
  window.release();
  if (!cancelled) {
    FormJctObj->CopyMeFrom(slot, 5);
    Loading = true;
    // The comparison needs the copied data, so it follows CopyMeFrom; it precedes ShowDataOnForm
    // so that discarded data is not in place when the form is filled.
    if (curveData() != dataBefore) DiscardTempData();
    ShowDataOnForm();
    Loading = false;
  }
  // A window on a model junction clears the slot again, also after a cancel. Otherwise slot 0 is
  // this window's own junction and has to stay.
  if (modelJct) GLOBAL::JctList[0].reset();
}

// Checking the box empties and disables the outlet elevation. Unchecking it starts the outlet from
// the inlet's text, so an inlet of 100 gives an outlet of 100 to edit.
void JctWindow::OnElevationSameClick() {
  const bool same = CHK_ElevationSame.value() == 1;
  if (same) TXT_ElevationOut.setText("");
  CommonControls::SetTextBoxEnabled(TXT_ElevationOut, !same);
  if (!same) {
    // The outlet box looks as the inlet box does, highlighted while highlighting is on.
    TXT_ElevationOut.setBackColor(TXT_Elevation.backColor());
    TXT_ElevationOut.setText(TXT_Elevation.text());
    if (!Loading && TXT_ElevationOut.visible() && TXT_ElevationOut.enabled()) TXT_ElevationOut.setFocus();
  }
}

void JctWindow::OnDefaultIconSizeClick() {
  const bool useDefault = CHK_DefaultIconSize.value() == 1;
  CMB_IconSize.setEnabled(!useDefault);
  LBL_IconSize.setEnabled(!useDefault);
  // The size list starts from the workspace's junction size when the default is switched off.
  if (!useDefault) CMB_IconSize.setListIndex(Junction::GetIconSizeIndex(COMPDATA::WorkspacePrefs.JunctionSize));
}

void JctWindow::OnInitialHeadClick(int index) { Junction::FillInitialConditionUnits(static_cast<std::int16_t>(index), CMB_InitialHeadUnits, false); }

void JctWindow::OnConnectedPipeDblClick(int index) {
  const std::string text = LBL_ConnectedPipe[index].caption();
  if (text == "None" || !LBL_ConnectedPipe[index].enabled()) return;
  // The caption holds the pipe's number, while the jump needs its index, so it is looked up first.
  // A result of 0 or less means no such pipe, and no jump follows.
  JumpToPipeIndex = WORKMOD::GetPipeIndex(CommonNumbers::ParseIntegerValue(text));
  if (JumpToPipeIndex > 0) BTN_Jump_Click();
}

void JctWindow::OnConnectedPipeMouseDown(int index, int button, ui::Twips x, ui::Twips y) {
  const std::string text = LBL_ConnectedPipe[index].caption();
  if (button != ui::RightButton || text == "None" || !LBL_ConnectedPipe[index].enabled()) return;
  ShowPipePopup(CommonNumbers::ParseIntegerValue(text), LBL_ConnectedPipe[index], x, y);
}

void JctWindow::ShowPipePopup(int pipeNumber, ui::Control& over, ui::Twips x, ui::Twips y, ui::Twips below) {
  // pipePopup_ is set while a popup is open. The modal show below still handles events, so a
  // second press could otherwise open another one on top.
  if (pipeNumber == 0 || pipePopup_) return;
  PopupDisplayForm popup(backend());
  if (!WORKMOD::FillPipePopup(popup, pipeNumber)) return;
  // The point in the window's client area.
  const ui::Point screen = backend().services().clientToScreen(over, {x, y + below});
  // The side border is half the difference between outer and client width, and the caption is what
  // remains of the height after one border. Sizes of 6000 by 4500 outside and 5880 by 4140 inside
  // give a border of 60 and a caption of 300.
  const ui::Twips border = (width() - scaleWidth()) / 2;
  const ui::Twips caption = height() - scaleHeight() - border;
  WORKMOD::PositionFormNearObject(popup, *this, screen.x - left() - border, screen.y - top() - caption);
  // Set before the modal show, which returns only once the popup is hidden; HidePipePopup reaches
  // it through this pointer. It is cleared right after, because the popup is a local object that
  // ends with this method.
  pipePopup_ = &popup;
  popup.show(ui::Modal, this);
  pipePopup_ = nullptr;
  popup.unload();
}

// Does nothing when no popup is open, so releasing the right button over a label without a pipe is
// harmless.
void JctWindow::HidePipePopup() {
  if (pipePopup_ && pipePopup_->visible()) pipePopup_->hide();
}
