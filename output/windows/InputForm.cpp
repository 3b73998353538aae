/*
 * Shows the model's data in up to three areas, general, pipes and junctions, each a tab strip over
 * lists or tables that share one rectangle. Activation rebuilds the listing when
 * GLOBAL::InputChanged is set and then lays out the areas of the selected view; a resize repeats
 * the layout alone. The layout first places and shows the controls, then ShowSelectedTab leaves
 * the one of the chosen tab visible. A double-click on a table row opens the object's window and
 * afterwards refills as much of the tables as the change calls for. The print-format table and
 * GetInputControl use the same group and index numbers to name these controls.
 */
#include "output/windows/InputForm.h"

#include <algorithm>

#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "files/VERSION.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/INPUTMOD.h"
#include "platform/ui/Services.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

// Points to the window constructed last and does not own it; null when there is none.
InputForm* g_inputForm = nullptr;

constexpr ui::Twips kInputPixel = ui::kTwipsPerPixel;
constexpr ui::Twips kInputTabHeight = 360;

// A step of a handler whose failure must not stop the rest.
template <class F>
void InputStep(F&& f) {
  // Whatever f did before it threw stays done, and the exception is neither reported nor passed
  // on.
  try {
    f();
  } catch (...) {
  }
}

// The tag of a tab as a number; ok false when it is none.
int InputTabCode(const std::string& tag, bool& ok) {
  // std::stol throws on empty or non-numeric text and on overflow, and accepts trailing
  // characters, which the test of used rejects. "303" gives 303, while "3x" uses one of two
  // characters and fails. A failed tag also returns 0, so callers must look at ok.
  try {
    std::size_t used = 0;
    const long v = std::stol(tag, &used);
    ok = used == tag.size() && v >= -32768 && v <= 32767;
    return ok ? static_cast<int>(v) : 0;
  } catch (...) {
    ok = false;
    return 0;
  }
}

// Places a strip at the top of its area; returns the rectangle below it for the strip's controls.
ui::Rect InputPlaceStrip(ui::TabStrip& strip, const ui::Rect& pane) {
  // The limits keep sizes from going negative in a small window: in an area 200 high the strip
  // takes all 200 and the rectangle below it has height 0.
  strip.move(pane.left, pane.top, pane.width, std::min(kInputTabHeight, pane.height));
  return {pane.left + kInputPixel, pane.top + kInputTabHeight, std::max<ui::Twips>(0, pane.width - 2 * kInputPixel),
          std::max<ui::Twips>(0, pane.height - kInputTabHeight - kInputPixel)};
}

}  // namespace

InputForm* InputForm::Instance() { return g_inputForm; }

// The tables by junction type are created here, so the later loops over GRD_JctInputGrid.indices()
// meet just the offered types.
InputForm::InputForm(ui::Backend& backend, CMainWindow* main)
    : ui::Form(backend, "InputForm", "Model Data"), main_(main) {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  keyPreview = true;
  g_inputForm = this;
  SetupPrintFormats();
  // The general strip's three tabs are fixed.
  for (const char* name : {"General", "Notes", "Goal Seek and Control"}) TBS_MDGeneral.add(name, name);
  TBS_MDGeneral.select(1);
  // One table per offered junction type, there before the window is first shown.
  for (std::int16_t type = 1; type <= 27; ++type)
    if (VERSION::IsJctTypeAvailable(type)) GRD_JctInputGrid.load(type);

  Load = [this] { OnLoad(); };
  Activate = [this] { OnActivate(); };
  Resize = [this] { OnResize(); };
  QueryUnload = [this](int mode, bool& cancel) { OnQueryUnload(mode, cancel); };
  KeyDown = [this](int& key, int shift) { OnKeyDown(key, shift); };
  KeyUp = [this](int& key, int shift) { OnKeyUp(key, shift); };
  TBS_MDGeneral.Click = [this] { InputStep([this] { ShowSelectedTab(0); }); };
  TBS_MDPipes.Click = [this] { InputStep([this] { ShowSelectedTab(1); }); };
  TBS_MDJunctions.Click = [this] { InputStep([this] { ShowSelectedTab(2); }); };
  GRD_PipeInput.DblClick = [this] { OnTableDblClick(0, 0); };
  GRD_PipeLossInput.DblClick = [this] { OnTableDblClick(1, 0); };
  GRD_JctInputGrid.DblClick = [this](int type) { OnTableDblClick(2, type); };
  // A click in a general list leaves nothing on the Workspace to undo (the redo flag stays).
  for (ui::ListBox* list : {&LST_GeneralInput, &LST_GeneralNotes, &LST_GeneralVRK})
    list->Click = [this] {
      // A click that arrives while the window is hidden must not clear the undo state.
      if (!visible()) return;
      WORKMOD::UndoFlag() = 0;
      WORKMOD::UpdateEditMenus();
    };
  // The general input list gives up its current entry and selection when it loses the focus.
  LST_GeneralInput.LostFocus = [this] {
    // The selection is kept when another primary window has become the active one; it is given up
    // when the focus moves while Model Data is still active.
    if (main_ && main_->PrimaryWindowActive != CMainWindow::kModelDataWindow) return;
    for (int i = 0; i < LST_GeneralInput.listCount(); ++i)
      if (LST_GeneralInput.selected(i)) LST_GeneralInput.setSelected(i, false);
    // Clearing the selected entries does not clear the current one, so the index is reset as well.
    LST_GeneralInput.setListIndex(-1);
  };
}

InputForm::~InputForm() {
  // If a newer window has already taken the pointer, the end of an older one must not clear it.
  if (g_inputForm == this) g_inputForm = nullptr;
}

// ---- the print-format table ----

void InputForm::SetupPrintFormats() {
  // An entry's position is its index in GetInputControl: in group 0, entry 1 belongs to the
  // general list and entry 3 to the goal-seek list. Inserting or reordering entries needs the same
  // change there.
  printFormat_[0] = {{"Model Reference Information", true, 0},
                     {"General", true, 1},
                     {"Notes", false, 1},
                     {"Goal Seek and Control", true, 1}};
  printFormat_[1] = {{"Pipe Input Table", true, 2},
                     {"Pipe Fittings & Losses", true, 2},
                     {"Pipe Detail Summary", false, 1},
                     {"Pipe Elevations", false, 2}};
  printFormat_[2] = {{"Junction Transient Data", true, 1}, {"Curve Data", false, 1}};
  // Table i belongs to junction type i - 1. The entries are appended, so they stand at position i
  // only as long as JctTableStartIndex equals the number of entries set before the loop. A type
  // that is not offered still gets an entry, with no name and not in use, to keep the later
  // positions right.
  for (std::int16_t i = JctTableStartIndex; i < NumPrintFormatJunction; ++i) {
    const auto code = static_cast<std::int16_t>(i - 1);
    const bool offered = VERSION::IsJctTypeAvailable(code);
    printFormat_[2].push_back({offered ? COMPDATA::GetJctTypeName(code) + " Table" : std::string(), offered, 2});
  }
  printFormat_[3] = {{"Constraint Set Summary", true, 1},
                     {"Range Set Summary", true, 1},
                     {"Linking Summary", true, 1},
                     {"Cost Database Summary", true, 1}};
}

// An unknown group or index gives a shared empty entry that is not in use, so the returned
// reference is valid in either case. A reference into the table does not outlive a new
// SetupPrintFormats.
const PrintFormatEntry& InputForm::Entry(int group, int i) const {
  static const PrintFormatEntry kNone{"", false, 0};
  if (group < 0 || group > 3) return kNone;
  const auto& list = printFormat_[static_cast<std::size_t>(group)];
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return kNone;
  return list[static_cast<std::size_t>(i)];
}

// An unknown group or index is ignored.
void InputForm::SetUse(int group, int i, bool use) {
  if (group < 0 || group > 3) return;
  auto& list = printFormat_[static_cast<std::size_t>(group)];
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  list[static_cast<std::size_t>(i)].Use = use;
}

// All four results are reset first, so the caller gets at most one of list and grid. special is
// set for the first general entry, which has no control. The strip is returned even when the index
// names nothing, so it does not prove that a control was found.
void InputForm::GetInputControl(int group, int index, ui::ListBox*& list, ui::FlexGrid*& grid, ui::TabStrip*& strip,
                                bool& special) {
  list = nullptr;
  grid = nullptr;
  strip = nullptr;
  special = false;
  switch (group) {
    case 0:
      strip = &TBS_MDGeneral;
      if (index == 0) special = true;
      else if (index == 1) list = &LST_GeneralInput;
      else if (index == 2) list = &LST_GeneralNotes;
      else if (index == 3) list = &LST_GeneralVRK;
      break;
    case 1:
      strip = &TBS_MDPipes;
      if (index == 0) grid = &GRD_PipeInput;
      else if (index == 1) grid = &GRD_PipeLossInput;
      else if (index == 2) list = &LST_PipeDetail;
      else if (index == 3) grid = &GRD_PipeElevation;
      break;
    case 2:
      strip = &TBS_MDJunctions;
      // Index and junction type differ by one: index 5 asks for the table of type 4, and a type
      // without a table leaves grid null.
      if (index == 0) list = &LST_JunctionTransientInput;
      else if (index == 1) list = &LST_JctRawData;
      else if (index >= JctTableStartIndex && GRD_JctInputGrid.exists(index - 1)) grid = &GRD_JctInputGrid[index - 1];
      break;
    default:
      break;
  }
}

// ---- loading, activation, layout ----

void InputForm::OnLoad() {
  // The move below can raise a resize; loading_ keeps OnResize from laying out a window that is
  // still being set up.
  loading_ = true;
  // Makes the first activation build the listing.
  GLOBAL::InputChanged = true;
  tag = "2";
  // Nothing shows before LayoutView has given the controls their places.
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &TBS_MDGeneral, &TBS_MDPipes, &TBS_MDJunctions, &LST_GeneralInput, &LST_GeneralNotes, &LST_GeneralVRK,
           &GRD_PipeInput, &GRD_PipeLossInput, &LST_PipeDetail, &GRD_PipeElevation, &LST_JunctionTransientInput,
           &LST_JctRawData})
    c->setVisible(false);
  if (main_) {
    move(120, 120, std::max<ui::Twips>(3000, main_->scaleWidth() - 240),
         std::max<ui::Twips>(2000, main_->scaleHeight() - 1200));
  }
  for (int type : GRD_JctInputGrid.indices()) {
    GRD_JctInputGrid[type].tag = std::to_string(type + 300);
    GRD_JctInputGrid[type].setVisible(false);
  }
  LST_JunctionTransientInput.tabStops = {15, 75};
  LST_JctRawData.tabStops = {10, 60, 110, 160};
  loading_ = false;
}

void InputForm::OnActivate() {
  // Set before the listing is built, and tested again after it, so that the tools are not updated
  // for this window if another one has become active meanwhile.
  if (main_) main_->PrimaryWindowActive = CMainWindow::kModelDataWindow;
  {
    ui::HourglassGuard hourglass(backend().services());
    if (GLOBAL::InputChanged) {
      // The listing comes before the layout, which reads the tabs to decide which tables come up.
      // Each has its own step, so a failed listing still leads to a layout, and the flag is
      // cleared in either case, so the next activation does not try again by itself.
      InputStep([] { INPUTMOD::BuildModelDataListing(); });
      InputStep([this] { ArrangePanes(); });
      GLOBAL::InputChanged = false;
    }
  }
  if (main_ && main_->PrimaryWindowActive == CMainWindow::kModelDataWindow) {
    main_->UpdateToolStates(CMainWindow::kModelDataWindow);
    PRIMARY::ShowPrimaryWindowBands();
  }
}

void InputForm::OnResize() {
  if (loading_) return;
  if (windowState() == ui::WindowState::Minimized) {
    // Minimized (its close box only minimizes it) the window in front has nothing to copy.
    if (main_ && main_->PrimaryWindowActive == CMainWindow::kModelDataWindow)
      main_->UpdateToolStates(CMainWindow::kModelDataWindow);
    return;
  }
  const ui::Tool* showData = main_ ? main_->ABR_Main.tool(1208) : nullptr;
  // While the tool is disabled the areas keep their layout; without a main window there is no tool
  // to ask and the layout goes ahead.
  if (showData && !showData->enabled) return;
  InputStep([this] { ArrangePanes(); });
}

// Returns the view number of the selector, 0 without a main window, or -2 when the selector cannot
// be read, which ArrangePanes takes as a sign to do nothing.
int InputForm::SelectedView() const {
  bool ok = false;
  const int view =
      PRIMARY::GetBandToolState(CMainWindow::kModelDataViewChoiceTool, CMainWindow::kModelDataWindow, &ok);
  if (ok) return view;
  // A window opened without a main window shows every area; with a main window whose selector
  // cannot be read nothing is laid out.
  return main_ ? -2 : 0;
}

void InputForm::ArrangePanes() {
  const int view = SelectedView();
  if (view != -2) LayoutView(view);
}

// View 0 shows all three areas, 1 pipes and junctions, 2 pipes, 3 junctions and 4 the general
// area. Other numbers are treated as 0.
void InputForm::LayoutView(int view) {
  if (view < 0 || view > 4) view = 0;
  if (main_ && main_->windowState() == ui::WindowState::Minimized) return;
  if (windowState() == ui::WindowState::Minimized) return;
  const ui::Twips gap = 2 * kInputPixel, left = 3 * kInputPixel;
  const ui::Twips width = std::max<ui::Twips>(0, scaleWidth() - 6 * kInputPixel);
  const ui::Twips height = std::max<ui::Twips>(0, scaleHeight() - gap);
  const bool general = view == 0 || view == 4, pipes = view <= 2, jcts = view <= 1 || view == 3;
  // Areas that the view leaves out keep an empty rectangle and not the one of the previous view.
  GeneralPane = PipePane = JunctionPane = {};
  switch (view) {
    case 0: {
      // With a client height of 3030 and a gap of 30, height is 3000 and a third 1000. The areas
      // start at 0, 1030 and 2060, and the last takes what is left, 3030 - 2060 - 60 = 910, so
      // rounding in the division falls to it.
      const ui::Twips third = height / 3;
      GeneralPane = {left, 0, width, third};
      PipePane = {left, third + gap, width, third};
      const ui::Twips top = 2 * (third + gap);
      JunctionPane = {left, top, width, std::max<ui::Twips>(0, scaleHeight() - top - 2 * gap)};
      break;
    }
    case 1: {
      const ui::Twips half = height / 2;
      PipePane = {left, 0, width, half};
      JunctionPane = {left, half + gap, width, std::max<ui::Twips>(0, scaleHeight() - half - 2 * gap)};
      break;
    }
    case 2: PipePane = {left, 0, width, height}; break;
    case 3: JunctionPane = {left, 0, width, height}; break;
    default: GeneralPane = {left, 0, width, height}; break;
  }
  auto place = [](ui::Control& c, const ui::Rect& r) { c.move(r.left, r.top, r.width, r.height); };
  const std::vector<ui::Control*> generalControls = {&LST_GeneralInput, &LST_GeneralNotes, &LST_GeneralVRK};
  const std::vector<ui::Control*> pipeControls = {&GRD_PipeInput, &GRD_PipeLossInput, &LST_PipeDetail,
                                                  &GRD_PipeElevation};
  std::vector<ui::Control*> jctGrids;
  for (int i : GRD_JctInputGrid.indices()) jctGrids.push_back(&GRD_JctInputGrid[i]);
  // Shows or hides a strip together with all its controls. Showing them all is an interim state
  // that ShowSelectedTab narrows to one further down.
  auto showAll = [](ui::TabStrip& strip, const std::vector<ui::Control*>& controls, bool shown) {
    strip.setVisible(shown);
    for (ui::Control* c : controls) c->setVisible(shown);
  };
  if (general) {
    const ui::Rect r = InputPlaceStrip(TBS_MDGeneral, GeneralPane);
    for (ui::Control* c : generalControls) place(*c, r);
  }
  showAll(TBS_MDGeneral, generalControls, general);
  if (pipes) {
    const ui::Rect r = InputPlaceStrip(TBS_MDPipes, PipePane);
    for (ui::Control* c : pipeControls) place(*c, r);
  }
  showAll(TBS_MDPipes, pipeControls, pipes);
  // The elevation table comes up through its own tab only.
  GRD_PipeElevation.setVisible(false);
  if (jcts) {
    const ui::Rect r = InputPlaceStrip(TBS_MDJunctions, JunctionPane);
    place(LST_JunctionTransientInput, r);
    place(LST_JctRawData, r);
    for (ui::Control* c : jctGrids) place(*c, r);
  }
  TBS_MDJunctions.setVisible(jcts);
  LST_JunctionTransientInput.setVisible(jcts);
  LST_JctRawData.setVisible(jcts);
  // Among the type tables only those whose type has a tab come up.
  for (int i : GRD_JctInputGrid.indices()) {
    bool hasTab = false;
    // A type's tab carries the type number as its tag, while the two junction lists use negative
    // ones. When the view has no junction area the loop does not run and the table is hidden.
    for (int t = 1; jcts && t <= TBS_MDJunctions.count(); ++t) {
      bool ok = false;
      hasTab = hasTab || (InputTabCode(TBS_MDJunctions.tab(t).tag, ok) == i && ok && i > 0);
    }
    GRD_JctInputGrid[i].setVisible(hasTab);
  }

  // This has to follow the showing of the strips, because ShowSelectedTab leaves a hidden strip's
  // controls untouched.
  if (general) ShowSelectedTab(0);
  if (pipes) {
    // Without pipes there is nothing to choose from, so the strip and its tables, shown above, are
    // hidden again.
    if (GLOBAL::NumPipes > 0) ShowSelectedTab(1);
    else showAll(TBS_MDPipes, pipeControls, false);
  }
  if (jcts) {
    if (GLOBAL::NumJcts > 0) {
      ShowSelectedTab(2);
    } else {
      TBS_MDJunctions.setVisible(false);
      for (ui::Control* c : jctGrids) c->setVisible(false);
    }
  }
  ui::Control* focus = view == 0 || view == 4 ? static_cast<ui::Control*>(&LST_GeneralInput)
                       : view == 1 || view == 2 ? static_cast<ui::Control*>(&GRD_PipeInput)
                                                : nullptr;
  // The control may be hidden because another tab is selected; the focus then stays where it is.
  // The junction view sets none.
  if (focus && focus->enabled() && focus->visible() && visible()) focus->setFocus();
}

// Finds the control that belongs to the selected tab of strip 0 (general), 1 (pipes) or 2
// (junctions), then hides the others of that area. General tabs go by position, the others by the
// number in their tag.
void InputForm::ShowSelectedTab(int strip) {
  std::vector<ui::Control*> pane;
  ui::TabStrip* tabs = nullptr;
  ui::Control* shown = nullptr;
  bool ok = false;
  switch (strip) {
    case 0: {
      tabs = &TBS_MDGeneral;
      pane = {&LST_GeneralInput, &LST_GeneralNotes, &LST_GeneralVRK};
      // The general tabs are fixed: the selected position (none counts as the first) names the list.
      const int at = std::max(1, tabs->selectedIndex());
      if (tabs->count() > 0 && at <= 3) shown = pane[static_cast<std::size_t>(at - 1)];
      break;
    }
    case 1: {
      tabs = &TBS_MDPipes;
      pane = {&GRD_PipeInput, &GRD_PipeLossInput, &LST_PipeDetail, &GRD_PipeElevation};
      // Without a selected tab the code is 0 as well, which would be the pipe table; ok stays
      // false and tells the two apart.
      const int code = tabs->selectedIndex() > 0 ? InputTabCode(tabs->tab(tabs->selectedIndex()).tag, ok) : 0;
      if (ok && code >= 0 && code <= 3) shown = pane[static_cast<std::size_t>(code)];
      break;
    }
    case 2: {
      tabs = &TBS_MDJunctions;
      pane = {&LST_JunctionTransientInput, &LST_JctRawData};
      for (int i : GRD_JctInputGrid.indices()) pane.push_back(&GRD_JctInputGrid[i]);
      // Tag -1 is the transient list, -2 the curve data, and another number the junction type
      // whose table is shown if it exists.
      const int code = tabs->selectedIndex() > 0 ? InputTabCode(tabs->tab(tabs->selectedIndex()).tag, ok) : 0;
      if (ok && code == -1) shown = &LST_JunctionTransientInput;
      else if (ok && code == -2) shown = &LST_JctRawData;
      else if (ok && GRD_JctInputGrid.exists(code)) shown = &GRD_JctInputGrid[code];
      break;
    }
    default:
      return;
  }
  // A strip that its view hides, or that has no tabs, keeps its controls as they are; so does
  // the junction strip for a tab that names no table.
  if (!tabs->visible() || tabs->count() == 0) return;
  if (strip == 2 && !shown) return;
  // For the general and pipe strips, a tab that names no control hides the whole area's controls.
  for (ui::Control* c : pane)
    if (c != shown) c->setVisible(false);
  if (shown) shown->setVisible(true);
}

void InputForm::OnQueryUnload(int mode, bool& cancel) {
  // Closing from the window's own menu minimizes it and keeps its contents. Other ways of
  // unloading leave cancel as it was and go through.
  if (mode == ui::FromControlMenu) {
    setWindowState(ui::WindowState::Minimized);
    cancel = true;
    if (main_ && main_->PrimaryWindowActive == CMainWindow::kModelDataWindow)
      main_->UpdateToolStates(CMainWindow::kModelDataWindow);
  }
}

void InputForm::OnKeyDown(int& key, int shift) {
  // The bar's shortcuts come first; a key it takes is set to 0 so that nothing further handles it.
  if (main_ && key != 0 && main_->ABR_Main.forwardShortcut(key, shift)) {
    key = 0;
    return;
  }
  // The developer's bar file of the program folder, as over the Workspace.
  if (key == ui::Key::F10 && main_) main_->LoadDevelopersBar();
}

void InputForm::OnKeyUp(int& key, int shift) {
  // The bar ran its command on the key down: the key up of its shortcut goes no further.
  if (main_ && key != 0 && main_->ABR_Main.hasShortcut(key, shift)) key = 0;
}

// ---- double-click on a table row ----

void InputForm::OnTableDblClick(int source, int jctType) {
  // Source 0 is the pipe table, 1 the fittings table and 2 a junction table; jctType matters for 2
  // alone.
  ui::FlexGrid* grid = source == 0   ? &GRD_PipeInput
                       : source == 1 ? &GRD_PipeLossInput
                       : GRD_JctInputGrid.exists(jctType) ? &GRD_JctInputGrid[jctType]
                                                           : nullptr;
  if (!grid) return;
  const int row = grid->row();
  // Row 0 is the heading and opens nothing.
  if (row < 1 || row >= grid->rows()) return;
  const ui::Value data = grid->rowData(row);
  // The row data holds the object's index in the model, which differs from the number shown to the
  // user. Rows without a 32-bit integer of at least 1 stand for no object.
  const std::int32_t* index = std::get_if<std::int32_t>(&data);
  grid->setCol(0);
  if (!index || *index < 1) return;
  // Read before the window opens, as it is the old number with which the new one is compared
  // afterwards.
  const std::string shownNumber = grid->textMatrix(row, 0);
  WorkspaceForm* ws = WorkspaceForm::Instance();
  if (!ws) return;
  const bool pipe = source != 2;
  // One index is set and the other cleared, so an object chosen earlier on the Workspace does not
  // remain beside the new one.
  ws->WorkspacePipeIndex = pipe ? static_cast<std::int16_t>(*index) : 0;
  ws->WorkspaceJctIndex = pipe ? 0 : static_cast<std::int16_t>(*index);
  JumpToPipeIndex = 0;
  JumpToJctIndex = 0;
  WORKMOD::OpenSpecWindow(-1.0f, -1.0f, 0);
  // The object's number may have changed in its window: then its table is rebuilt from the top.
  std::string number;
  // The object is looked up afresh with its bounds, since the window may have changed the model.
  // If it is gone, number stays empty, differs from the number shown before, and the tables are
  // listed from the top.
  if (pipe && *index <= GLOBAL::NumPipes && static_cast<std::size_t>(*index) < GLOBAL::PipeList.size() &&
      GLOBAL::PipeList[static_cast<std::size_t>(*index)])
    number = std::to_string(GLOBAL::PipeList[static_cast<std::size_t>(*index)]->Number());
  if (!pipe && *index <= GLOBAL::NumJcts && static_cast<std::size_t>(*index) < GLOBAL::JctList.size() &&
      GLOBAL::JctList[static_cast<std::size_t>(*index)])
    number = std::to_string(GLOBAL::JctList[static_cast<std::size_t>(*index)]->Number());
  const bool sameNumber = shownNumber == number;
  const WORKMOD::SpecWindowJumps jumps = WORKMOD::LastSpecWindowJumps();
  {
    ui::HourglassGuard hourglass(backend().services());
    if (jumps.toPipe || jumps.toJct) {
      // The user went on from the window to other objects: every table they may stand in is
      // listed anew from the top.
      if (pipe || jumps.toPipe) INPUTMOD::FillPipeInputGrids(0);
      if (!pipe || jumps.toJct) {
        INPUTMOD::FillJctTypeTables(0, 0);
        INPUTMOD::ListJctTransientData();
        INPUTMOD::ListCurveData();
      }
      INPUTMOD::ListGeneralNotes();
      INPUTMOD::RefreshModelDataWindow();
    } else if (sameNumber) {
      // Only the table concerned, at the object's row: from the fittings table, the row the pipe
      // has in the pipe table.
      if (source == 0) {
        // The argument is the row to list at; 0, as used in the other branches, starts from the
        // top.
        INPUTMOD::FillPipeInputGrids(row);
      } else if (source == 1) {
        int pipeRow = 0;
        // The fittings table need not have a row for each pipe, so its row number cannot be
        // reused; the pipe is found by its index in the row data. If no row matches, pipeRow stays
        // 0 and the listing starts from the top.
        for (int r = 1; r < GRD_PipeInput.rows() && pipeRow == 0; ++r) {
          const ui::Value rowIndex = GRD_PipeInput.rowData(r);
          if (const std::int32_t* at = std::get_if<std::int32_t>(&rowIndex); at && *at == *index) pipeRow = r;
        }
        INPUTMOD::FillPipeInputGrids(pipeRow);
      } else {
        INPUTMOD::FillJctTypeTables(static_cast<std::int16_t>(jctType), row);
      }
      INPUTMOD::ListGeneralNotes();
    } else {
      // A new number moves the object in its table's order: the pipe tables, or every junction
      // table, are listed from the top.
      if (pipe) INPUTMOD::FillPipeInputGrids(0);
      else INPUTMOD::FillJctTypeTables(0, 0);
      INPUTMOD::ListGeneralNotes();
    }
  }
  JumpToPipeIndex = 0;
  JumpToJctIndex = 0;
  // The whole Workspace is redrawn only when labels have changed; otherwise it is enough to hide
  // the handles.
  if (GLOBAL::LabelsChanged) WORKMOD::RedrawWorkspace();
  else WORKMOD::HideHandles(true);
}
