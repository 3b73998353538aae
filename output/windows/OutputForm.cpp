/*
 * Drives the Output window: it builds the controls, fills the print-format table, shows or hides
 * result areas and runs the time-step bar of transient runs. Other modules reach the window
 * through one file-level pointer, which the constructor sets and the destructor clears. Activation
 * and resizing choose between laying out result panes and showing the directions label, depending
 * on whether results are shown. Slider moves turn a position into a time step, and a change of
 * value then loads that step's results. The lookup methods near the end map tab codes, tab keys
 * and print-format indices to controls, so their numbers must stay in step with the lists built at
 * initialization.
 */
#include "output/windows/OutputForm.h"

#include <cmath>
#include <optional>
#include <string>

#include "common/CLanguage.h"
#include "common/CMainWindow.h"
#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/PRIMARY.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "files/VERSION.h"
#include "model/COMPDATA.h"
#include "model/COMPDATA_JctTypes.h"
#include "model/GRAPHICS_Clear.h"
#include "model/curves/PumpSuggestion.h"
#include "model/optimization/OptControl.h"
#include "output/INPUTMOD.h"
#include "output/OUTPUT.h"
#include "output/values/SOLVMOD_Output.h"
#include "platform/ui/TextCompare.h"
#include "platform/ui/Services.h"

namespace {

// Not an owning pointer. The latest constructed window takes it over, and it is null before the
// first window exists and after that window is destroyed, so callers of Instance must test it.
OutputForm* g_outputForm = nullptr;

// Clearing the results shows the directions of the loaded Output window; when results were
// cleared its tables go too.
[[maybe_unused]] const bool g_clearerInstalled = [] {
  // Runs during static initialization, before a window can exist. The callback therefore looks the
  // window up at each call instead of capturing it, and does nothing until the window is loaded.
  GRAPHICS::SetOutputWindowClearer([](bool tables) {
    OutputForm* window = OutputForm::Instance();
    if (window == nullptr || !window->loaded()) return;
    if (tables) {
      window->ClearOutputFormCtrls(0);
    } else {
      window->ShowLabelDirections(true);
    }
  });
  return true;
}();

// The pump suggestion offers the pump of the selected row of the pump summary as its basis pump.
[[maybe_unused]] const bool g_summaryPumpReaderInstalled = [] {
  // The grid's current row must lie from 1 to rows() - 1. Row 0 or a row left over from a longer
  // table yields no suggestion; otherwise the text of column 0 identifies the pump.
  PumpSuggestion::SetSummaryPumpSelectionReader([]() -> std::optional<std::string> {
    OutputForm* output = OutputForm::Instance();
    if (output == nullptr || !output->GRD_Summary.exists(1)) return std::nullopt;
    ui::FlexGrid& summary = output->GRD_Summary[1];
    if (summary.row() <= 0 || summary.row() >= summary.rows()) return std::nullopt;
    return summary.textMatrix(summary.row(), 0);
  });
  return true;
}();

constexpr ui::Twips kPixel = ui::kTwipsPerPixel;

// The junction type codes that have a table of their own.
bool OutputOffersJctType(int code) { return VERSION::IsJctTypeAvailable(static_cast<std::int16_t>(code)); }

// A step of a handler whose failure must not stop the rest (errors are ignored step by step).
template <class F>
void OutputStep(F&& f) {
  // Swallows exceptions of every type and reports nothing, so use it only where the following
  // steps can run without this one having succeeded.
  try {
    f();
  } catch (...) {
  }
}

void OutputTrace(const std::string& text) {
  if (GLOBAL::DebugLevel == 4) CommonFiles::WriteDebugLog(text);
}

// Before a language object exists the English text is used as it stands, so captions can be built
// early.
std::string OutputLang(int group, const std::string& english) {
  return GLOBAL::Language ? GLOBAL::Language->GetLangString(group, english) : english;
}

}  // namespace

OutputForm* OutputForm::Instance() { return g_outputForm; }

OutputForm::OutputForm(ui::Backend& backend, CMainWindow* main)
    : ui::Form(backend, "OutputForm", "Output"), main_(main) {
  layoutPolicy = ui::LayoutPolicy::Absolute;
  PIC_TimeStep.layoutPolicy = ui::LayoutPolicy::Absolute;
  // The summary grids 1 to 11 are made here and not at load, because GeneralControlForKey and
  // GetOutputControl index them without an existence test.
  for (int i = 1; i <= 11; ++i) GRD_Summary.load(i);
  ABR_QuickGraph.addBand("Output", ui::BandType::Popup);
  ABR_QuickGraph.addTool(1, "&Quick Graph...");
  ABR_QuickGraph.addTool(2, "&Change Units...");
  ABR_QuickGraph.band("Output")->tools = {1, 2};
  ABR_QuickGraph.setVisible(false);
  LBL_Directions.wordWrap = true;
  g_outputForm = this;

  Initialize = [this] { OnInitialize(); };
  Load = [this] { OnLoad(); };
  Activate = [this] { OnActivate(); };
  Resize = [this] { OnResize(); };
  QueryUnload = [this](int mode, bool& cancel) { OnQueryUnload(mode, cancel); };
  KeyDown = [this](int& key, int shift) { OnKeyDown(key, shift); };
  KeyUp = [this](int& key, int shift) { OnKeyUp(key, shift); };
  // With key preview the form's key handlers see a key before the focused control does, which lets
  // OnKeyDown forward menu shortcuts whichever grid or list has the focus.
  keyPreview = true;
  SLD_TimeStep.Change = [this] { OnSliderChange(); };
  SLD_TimeStep.Scroll = [this] { OnSliderScroll(); };
  BTN_TimeStep.Click = [this](int index) { OnTimeStepButton(index); };
  // The three tab handlers pass only this window's number; INPUTMOD finds the selected tab itself.
  // A failure there is dropped, and the click then has no further effect.
  TBS_OutputPipes.Click = [] { OutputStep([] { INPUTMOD::ShowSelectedPipeTab(CMainWindow::kOutputWindow); }); };
  TBS_OutputJunctions.Click = [] { OutputStep([] { INPUTMOD::ShowSelectedJctTab(CMainWindow::kOutputWindow); }); };
  TBS_OutputGeneral.Click = [] { OutputStep([] { INPUTMOD::ShowSelectedGeneralTab(CMainWindow::kOutputWindow); }); };
  // A list that loses the focus gives up its current item and selection.
  for (ui::ListBox* list : {&LST_GeneralOutput, &LST_EventMessagesByJct, &LST_EventMessagesByTime}) {
    // The lambda copies the pointer, not the loop variable, so each handler keeps its own list.
    // Selected items and the current index are separate state: the items are deselected first,
    // then the index is set to -1.
    list->LostFocus = [list] {
      for (int i = 0; i < list->listCount(); ++i)
        if (list->selected(i)) list->setSelected(i, false);
      list->setListIndex(-1);
    };
  }
  LST_GeneralWarnings.KeyDown = [this](int& key, int) {
    if (key == ui::Key::F1) this->backend().services().showHelp(LST_GeneralWarnings.helpContextId);
  };
}

OutputForm::~OutputForm() {
  // The test matters when a second window was constructed later: destroying the older one must not
  // clear the pointer to the newer one.
  if (g_outputForm == this) g_outputForm = nullptr;
}

// ---- print-format lists and identifying names ----

std::vector<PrintFormatEntry>& OutputForm::PrintFormatList(int section) {
  static std::vector<PrintFormatEntry> none;
  if (section < 0 || section > 3) {
    // The method returns a modifiable reference, so a caller may have added entries to this shared
    // vector. Emptying it on each bad section number ensures the caller gets an empty list.
    none.clear();
    return none;
  }
  return printFormat_[static_cast<std::size_t>(section)];
}

const PrintFormatEntry& OutputForm::Entry(int section, int i) const {
  static const PrintFormatEntry kNone{};
  if (section < 0 || section > 3) return kNone;
  const auto& list = printFormat_[static_cast<std::size_t>(section)];
  // A bad section or index yields a default entry rather than an error, so loops over the print
  // formats may read past the end without harm. SetUse likewise ignores such indices.
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return kNone;
  return list[static_cast<std::size_t>(i)];
}

void OutputForm::SetUse(int section, int i, bool use) {
  if (section < 0 || section > 3) return;
  auto& list = printFormat_[static_cast<std::size_t>(section)];
  if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return;
  list[static_cast<std::size_t>(i)].Use = use;
}

std::string OutputForm::GridTagJctAll(int i) const {
  if (i < 1 || i > 27 || !OutputOffersJctType(i)) return {};
  return COMPDATA::GetJctTypeName(static_cast<std::int16_t>(i)) + " Output";
}

std::string OutputForm::GridTagSummary(int i) const {
  // The blank at position 0 lets the tag index equal the GRD_Summary element. GeneralControlForKey
  // relies on this: tag 3, "Valve Summary", belongs to grid 3.
  static const char* const kTags[] = {"",
                                      "Pump Summary",
                                      "Pump Transient",
                                      "Valve Summary",
                                      "Valve Transient",
                                      "Heat Exchanger Summary",
                                      "Heat Exchanger Transient",
                                      "Reservoir Summary",
                                      "Reservoir Transient"};
  return i >= 1 && i <= 8 ? kTags[i] : std::string();
}

void OutputForm::SetWarningLevel(std::int16_t level) {
  // The level only rises here: after a 2, a later call with 1 leaves it at 2, so the order in
  // which warnings arrive doesn't matter.
  if (level > warningLevel_) warningLevel_ = level;
}

// ---- life cycle ----

void OutputForm::OnInitialize() {
  PrintSectionNewPage = PrintIgnoreEmpty = PrintModelDataExtra = false;
  auto& general = printFormat_[0];
  general.clear();
  // The position of an entry is its index in GetOutputControl, so inserting or reordering names
  // here needs the same change there. "Pump Summary" is entry 4 and maps to summary grid 4 - 3 =
  // 1. The number beside the name is the control type: 0 no control, 1 a list, 2 a grid.
  const std::pair<const char*, int> generalEntries[] = {
      {"Model Reference Information", 0}, {"General", 1},
      {"Warnings", 1},                    {"Sonic Points", 1},
      {"Pump Summary", 2},                {"Pump Transient", 2},
      {"Valve Summary", 2},               {"Valve Transient", 2},
      {"Heat Exchanger Summary", 2},      {"Heat Exchanger Transient", 2},
      {"Reservoir Summary", 2},           {"Reservoir Transient", 2},
      {"Junction Deltas", 2},             {"Junction Deltas Transient", 2},
      {"Solution Balance Summary", 2},    {"Cost Report", 2},
      {"Event Messages By Jct", 1},       {"Event Messages By Time", 1},
      {"VRK Variables", 2},               {"VRK Goals", 2}};
  for (const auto& [name, type] : generalEntries) general.push_back({name, true, type});
  // Entry 3 is "Sonic Points", for which GetOutputControl gives the strip but neither a list nor a
  // grid.
  general[3].Use = false;

  auto& pipe = printFormat_[1];
  pipe.clear();
  const char* const pipeNames[] = {"Pipe Output Table",
                                   "Internal Pipe Results Table (Currently Displayed Only)",
                                   "Internal Pipe Results Table (All Pipes)",
                                   "Pipe Transient Results",
                                   "Pipe Optimized Output Table",
                                   "Pipe Constraints",
                                   "Database Sources",
                                   "Composition",
                                   "Pipe Heat Transfer Table",
                                   "Slurry Output Table",
                                   "Slurry Transient Output"};
  for (const char* name : pipeNames) pipe.push_back({name, true, 2});
  // Switched off at the start are the two internal results tables, composition, heat transfer and
  // both slurry tables. Entries 1, 2 and 7 of these have no grid in GetOutputControl.
  for (int i : {1, 2, 7, 8, 9, 10}) pipe[static_cast<std::size_t>(i)].Use = false;

  auto& jct = printFormat_[2];
  jct.clear();
  const char* const jctNames[] = {"All Junction Table", "Junction Loss Table", "Junction Transient Data",
                                  "Pump Constraints",   "CV Constraints",      "Jct Constraints",
                                  "Database Sources",   "Composition"};
  for (const char* name : jctNames) jct.push_back({name, true, 2});
  jct[7].Use = false;
  // Eight fixed entries come first, so type code c lands at index c + 7: code 1 at 8, code 27 at
  // 34. All codes are added, even types that aren't offered, because skipping one would shift the
  // later indices.
  for (int code = 1; code <= 27; ++code)
    jct.push_back({COMPDATA::GetJctTypeName(static_cast<std::int16_t>(code)) + " Table", false, 2});

  auto& special = printFormat_[3];
  special.clear();
  for (const char* name : {"Constraint Set Summary", "Range Set Summary", "Linking Summary", "Cost Database Summary"})
    special.push_back({name, false, 1});

  MarginLeft = MarginRight = MarginTop = MarginBottom = -1;
  VRKWarning = false;
}

void OutputForm::OnLoad() {
  tag = std::to_string(CMainWindow::kOutputWindow);
  // Leaves 120 twips free on the left and right. With the top at 120 and the height cut by 1200,
  // 1080 twips remain free below.
  if (main_) move(120, 120, main_->scaleWidth() - 240, main_->scaleHeight() - 1200);
  std::vector<int> stops;
  // Ten evenly spaced stops: 10, 65, 120 and so on up to 505.
  for (int i = 0; i < 10; ++i) stops.push_back(10 + 55 * i);
  LST_GeneralOutput.tabStops = stops;
  for (ui::ListBox* list : {&LST_GeneralOutput, &LST_GeneralWarnings, &LST_EventMessagesByJct, &LST_EventMessagesByTime})
    list->horizontalExtent = 1200;
  LST_EventMessagesByTime.tabStops = {50};
  GRD_JunctionLoss.setVisible(false);
  // Only offered types get a grid, so code that reaches a type's element must test exists() first
  // or keep to offered codes.
  for (int code = 1; code <= 27; ++code)
    if (OutputOffersJctType(code)) GRD_JunctionOutput.load(code).setVisible(false);
  // Elements 17 and 9 serve the pump and CV constraint entries. GetOutputControl indexes them
  // directly, so it must not be asked for those entries before the window has loaded.
  GRD_JctConstraints.load(17).setVisible(false);
  GRD_JctConstraints.load(9).setVisible(false);
  LST_GeneralWarnings.helpContextId = 588;
  WireGridCommands();
  // Comes after the grids have been made so that they are cleared too. It also leaves the
  // directions label showing, which is the window's state until results arrive.
  ClearOutputFormCtrls(0);
}

bool OutputForm::MainMinimized() const {
  return main_ && main_->windowState() == ui::WindowState::Minimized;
}

void OutputForm::HideAllControls() {
  // Limited to direct children of the form. Controls inside the time-step box keep their own
  // visible flag, so showing the box again brings them back.
  for (ui::Control* c : allControls())
    if (&c->parent() == static_cast<ui::Container*>(this)) c->setVisible(false);
}

void OutputForm::OnActivate() {
  OutputStep([this] {
    // Must come first: the last step updates the toolbar only if this window is recorded as the
    // active one.
    if (main_) main_->PrimaryWindowActive = CMainWindow::kOutputWindow;
  });
  OutputStep([this] {
    // Order matters in both branches. OnResize reapplies the label's present state, so the label
    // is hidden after it; HideAllControls also hides the label, so it is shown again afterwards.
    if (COMPDATA::OutputControl.ResultsShown) {
      OnResize();
      ShowLabelDirections(false);
    } else {
      HideAllControls();
      ShowLabelDirections(true);
    }
  });
  // Its tools and its band replace those of the window active before (the Model Data window's
  // band would otherwise stay shown with its tools hidden: an empty row under the toolbar).
  OutputStep([this] {
    if (main_ && main_->PrimaryWindowActive == CMainWindow::kOutputWindow) {
      main_->UpdateToolStates(CMainWindow::kOutputWindow);
      const ui::Band* band = main_->ABR_Main.band(PRIMARY::GetBandName(CMainWindow::kOutputWindow));
      if (band && !band->visible) PRIMARY::ShowPrimaryWindowBands();
    }
  });
}

void OutputForm::OnResize() {
  // Passing the label's own visibility changes nothing about whether it shows, but recomputes its
  // width and height for the new window size.
  if (windowState() != ui::WindowState::Minimized) ShowLabelDirections(LBL_Directions.visible());
  bool showData = true;
  // Without a main window, or without tool 1208, data counts as shown. If the tool exists but is
  // disabled, the panes are not laid out.
  if (main_)
    if (const ui::Tool* t = main_->ABR_Main.tool(1208)) showData = t->enabled;
  if (COMPDATA::OutputControl.ResultsShown && showData && windowState() != ui::WindowState::Minimized)
    ArrangePanes();
}

void OutputForm::ArrangePanes() { OUTPUT::ArrangeOutputWindow(); }

void OutputForm::OnQueryUnload(int mode, bool& cancel) {
  // Closing from the window's own control menu only minimizes it, so its contents and the shared
  // pointer survive. Other unload reasons go through.
  if (mode == ui::FromControlMenu) {
    setWindowState(ui::WindowState::Minimized);
    cancel = true;
  }
}

// ---- clearing and the directions ----

void OutputForm::ClearOutputFormCtrls(int area) {
  // Area 0 clears everything, 1 the general area, 2 the pipes and 3 the junctions. Whatever the
  // value, the time-step bar is hidden and its state reset at the end.
  if (area == 0 || area == 1) {
    OutputStep([this] { TBS_OutputGeneral.setVisible(false); });
    for (ui::ListBox* list : {&LST_GeneralOutput, &LST_GeneralWarnings, &LST_EventMessagesByJct, &LST_EventMessagesByTime}) {
      list->clear();
      list->setVisible(false);
    }
    for (int i : GRD_Summary.indices()) GRD_Summary[i].setVisible(false);
    for (ui::FlexGrid* g : {&GRD_VRKVariables, &GRD_VRKGoals, &GRD_CostReport}) g->setVisible(false);
    ShowLabelDirections(true);
  }
  if (area == 0 || area == 2) {
    TBS_OutputPipes.clear();
    TBS_OutputPipes.setVisible(false);
    GRD_PipeOutput.setVisible(false);
    // Cutting the table to one row drops the rows below the first. Grids that are merely hidden
    // keep their contents.
    GRD_PipeOutput.setRows(1);
    for (ui::FlexGrid* g : {&GRD_TransientPipeOutput, &GRD_PipeComposition, &GRD_PipeHeatTransfer, &GRD_PipeConstraints,
                            &GRD_PipeOptOutput, &GRD_PipeDBSource, &GRD_PipeSlurry, &GRD_PipeSlurryTransient})
      g->setVisible(false);
    GRD_PipeOptOutput.setRows(1);
  }
  if (area == 0 || area == 3) {
    TBS_OutputJunctions.clear();
    TBS_OutputJunctions.setVisible(false);
    for (int i : GRD_JunctionOutput.indices()) {
      // Element 0 is the table of all junctions, not a type code, so it is exempt from the test
      // for offered types.
      if (i != 0 && !OutputOffersJctType(i)) continue;
      GRD_JunctionOutput[i].setVisible(false);
      GRD_JunctionOutput[i].setRows(1);
    }
    for (ui::FlexGrid* g : {&GRD_JunctionTransient, &GRD_JunctionLoss, &GRD_JctComposition, &GRD_JunctionDBSource})
      g->setVisible(false);
    // The existence test is needed because elements 17 and 9 are made only in OnLoad.
    for (int i : {0, 17, 9})
      if (GRD_JctConstraints.exists(i)) GRD_JctConstraints[i].setVisible(false);
  }
  PIC_TimeStep.setVisible(false);
  TimeStepBar = {};
}

void OutputForm::ShowLabelDirections(bool state) {
  OutputTrace(std::string("In ShowLabelDirections: state = ") + (state ? "True" : "False"));
  if (state) {
    const std::string first =
        "To see output first complete the Checklist then choose Run Model from the Analysis Menu or toolbar.";
    ui::Twips top = 120;
    if (COMPDATA::OutputControl.MultiScenOutput == 1) {
      LBL_Directions.setCaption(first + "\r\n\r\n" +
                                "When multiple scenarios are displayed the current scenario must be run and have valid output." +
                                "\r\n" +
                                "Please run the current scenario or switch to one of the scenarios for which output is available.");
      top = scaleHeight() / 4;
      OutputTrace("In ShowLabelDirections: setting multi-scenario caption");
    } else {
      LBL_Directions.setCaption(first);
      OutputTrace("In ShowLabelDirections: setting single-scenario caption");
    }
    // The label's height holds its wrapped lines (the left stays where the window put it).
    const ui::Twips width = 0.8 * scaleWidth();
    const ui::Twips lineHeight = textHeight("Ag");
    int lines = 0;
    {
      std::string caption = LBL_Directions.caption();
      std::size_t start = 0;
      // Measures the caption one part at a time, split at each line break. The blank line in the
      // multi-scenario text becomes an empty part and still counts as one line.
      while (start <= caption.size()) {
        std::size_t end = caption.find("\r\n", start);
        const std::string part = caption.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const ui::Twips w = textWidth(part);
        // A part 18000 twips wide in a label of 8000 gives 2.25, rounded up to 3 lines. A width of
        // zero or less would make the division meaningless, so the part then counts as one line.
        lines += width > 0 ? std::max(1, static_cast<int>(std::ceil(w / width))) : 1;
        if (end == std::string::npos) break;
        start = end + 2;
      }
    }
    // The count divides plain text width and ignores that wrapping happens at word ends, which can
    // need more room; one extra line height allows for that. A left edge of zero or less is
    // replaced by 120.
    LBL_Directions.move(LBL_Directions.left() > 0 ? LBL_Directions.left() : 120, top, width, (lines + 1) * lineHeight);
    OutputTrace("In ShowLabelDirections: setting visible");
    LBL_Directions.setVisible(true);
  } else {
    OutputTrace("In ShowLabelDirections: setting visible false");
    LBL_Directions.setVisible(false);
    // Besides being hidden, the label is parked above the window's top edge. The next call with
    // true sets its top again.
    LBL_Directions.move(LBL_Directions.left(), -500);
  }
  OutputTrace("Leaving ShowLabelDirections");
}

// ---- the time-step bar ----

namespace {

std::int32_t OutputFrequency() {
  const std::int32_t f = COMPDATA::TransientControl.Frequency;
  // Callers divide and multiply by this value, so zero or a negative frequency is replaced by 1.
  // One slider position stands for this many time steps.
  return f > 0 ? f : 1;
}

}  // namespace

void OutputForm::SetupSlider(std::int32_t timeStep) {
  // While this is set, a Change event raised by the assignments below updates the caption but
  // doesn't load results.
  settingUpSlider_ = true;
  // -1 means keep the current step. It is read before the slider is touched, because a Change
  // event would overwrite CurrentStep.
  if (timeStep == -1) timeStep = CurrentStep;
  const std::int32_t frequency = OutputFrequency();
  const double total = std::max<std::int32_t>(0, COMPDATA::TransientControl.TotalSteps);
  // Finds the smallest tick spacing that gives at most 50 intervals. For 2000 steps at a frequency
  // of 10 there are 200 positions, so the tick ends at 4.
  int tick = 1;
  while (total / frequency / tick > 50.0) ++tick;
  SLD_TimeStep.tickFrequency = tick;
  SLD_TimeStep.min = 0;
  const double rounded = std::round(total / frequency);
  // A run that rounds to no positions, or to more than an int can hold, gets a maximum of 1 so
  // that the slider still has a range.
  SLD_TimeStep.max = rounded > 0 && rounded < 2147483647.0 ? static_cast<int>(rounded) : 1;
  // Integer division rounds down to a stored position: step 37 at a frequency of 10 becomes
  // position 3, which stands for step 30.
  SLD_TimeStep.setValue(static_cast<int>(timeStep / frequency));
  OnSliderScroll();
  settingUpSlider_ = false;
}

void OutputForm::OnSliderChange() {
  ui::HourglassGuard hourglass(backend().services());
  CurrentStep = SLD_TimeStep.value() * OutputFrequency();
  if (!settingUpSlider_) {
    // The results of the chosen step, without a full refresh.
    bool scenarioSwitch = false, newRunResults = false, fullRefresh = false;
    std::int32_t step = CurrentStep;
    // Loading may fail without stopping the handler, so the caption and layout below are still
    // brought up to date.
    OutputStep([&] { SOLVMOD::ViewResults(scenarioSwitch, newRunResults, fullRefresh, step); });
  }
  OnSliderScroll();
}

void OutputForm::OnSliderScroll() {
  // Dragging only previews the time in the caption; results are loaded by OnSliderChange. The
  // value is computed locally and CurrentStep stays as it is.
  const std::int32_t step = SLD_TimeStep.value() * OutputFrequency();
  LBL_TimeStep.setCaption(OutputLang(2, "Time") + ": " + CurrentTimeText(step, true));
  const ui::Twips labelWidth = textWidth(LBL_TimeStep.caption()) + 2 * kPixel;
  LBL_TimeStep.move(LBL_TimeStep.left(), LBL_TimeStep.top(), labelWidth);
  // Everything right of the label is placed from its new width: a gap of four pixels, the four
  // buttons side by side, another gap, then the slider with the remaining width. A longer time
  // text therefore pushes the buttons along and shortens the slider.
  ui::Twips left = LBL_TimeStep.left() + LBL_TimeStep.width() + 4 * kPixel;
  for (int i = 0; i <= 3; ++i) {
    BTN_TimeStep[i].move(left, BTN_TimeStep[i].top());
    left += BTN_TimeStep[i].width();
  }
  const ui::Twips sliderLeft = left + 4 * kPixel;
  SLD_TimeStep.move(sliderLeft, SLD_TimeStep.top(), std::max<ui::Twips>(0, PIC_TimeStep.width() - sliderLeft));
}

void OutputForm::OnTimeStepButton(int index) {
  // Buttons 0 and 3 jump to the ends, 1 and 2 move one slider position, which is one output
  // interval and not one time step. The value is set on the slider and loading is left to its
  // Change handler.
  switch (index) {
    case 0: SLD_TimeStep.setValue(SLD_TimeStep.min); break;
    case 1:
      if (SLD_TimeStep.value() > SLD_TimeStep.min) SLD_TimeStep.setValue(SLD_TimeStep.value() - 1);
      OnSliderScroll();
      break;
    case 2:
      if (SLD_TimeStep.value() < SLD_TimeStep.max) SLD_TimeStep.setValue(SLD_TimeStep.value() + 1);
      OnSliderScroll();
      break;
    case 3: SLD_TimeStep.setValue(SLD_TimeStep.max); break;
    default: break;
  }
}

void OutputForm::OnTimeStepBarResize() {
  const ui::Twips w = PIC_TimeStep.width() - SLD_TimeStep.left();
  // Only the width follows the bar here. If the bar ends left of the slider's start, the old width
  // is kept.
  if (w > 0) SLD_TimeStep.move(SLD_TimeStep.left(), SLD_TimeStep.top(), w);
}

std::string OutputForm::CurrentTimeText(std::int32_t timeStep, bool withUnits) {
  const TransientControlData& run = COMPDATA::TransientControl;
  // Time counts from the run's start: step 50 of 0.1 s in a run starting at 10 s gives 15 s. The
  // multiplication is done in double, so a large step number can't overflow.
  const double time = static_cast<double>(timeStep) * run.TimeStepSec + run.StartTimeSec;
  const std::string& format = COMPDATA::OutputControl.TimeUnits;
  if (format == "1" || format == "2" || format == "3") {
    // The digit selects two flags: "1" sets neither, "2" the first, "3" both. This branch returns
    // the formatted time as it is, so withUnits has no effect on it.
    const int code = format[0] - '0';
    return COMMON::FormatElapsedTime(time, code >= 2, code == 3, -10, run.StopTimeSec);
  }
  const double value = time * Units::SecondsToTimeFactor(format);
  // The run's time format (from its time step's decimals); before one is made, six decimals.
  const std::string pattern = run.TimeNumberFormat.empty() ? std::string("###########0.######") : run.TimeNumberFormat;
  std::string text = CommonNumbers::FormatPattern(value, pattern);
  CommonStrings::TrimTrailingZeros(text, true);
  if (withUnits) text += " " + format;
  return text;
}

// ---- the controls of the areas ----

ui::FlexGrid* OutputForm::PipeGridForTabCode(int code) {
  // Special tables have negative codes and 0 is the main pipe table. Unknown codes give null, so
  // callers must test the result.
  switch (code) {
    case -9: return &GRD_PipeSlurryTransient;
    case -8: return &GRD_PipeSlurry;
    case -7: return &GRD_TransientPipeOutput;
    case -6: return &GRD_PipeHeatTransfer;
    case -5: return &GRD_PipeDBSource;
    case -4: return &GRD_PipeOptOutput;
    case -3: return &GRD_PipeConstraints;
    case 0: return &GRD_PipeOutput;
    default: return nullptr;
  }
}

ui::FlexGrid* OutputForm::JctGridForTabCode(int code) {
  switch (code) {
    case -1: return &GRD_JunctionLoss;
    case -2: return nullptr;
    case -5: return &GRD_JunctionDBSource;
    case -7: return &GRD_JunctionTransient;
    default: break;
  }
  if (code <= -300) {
    // Constraint tables are coded as -300 minus their element: -317 gives element 17, -309 gives 9
    // and -300 gives 0.
    const int element = -code - 300;
    return GRD_JctConstraints.exists(element) ? &GRD_JctConstraints[element] : nullptr;
  }
  // What remains is 0 for the table of all junctions or a junction type code. A type whose grid
  // was never made gives null.
  return GRD_JunctionOutput.exists(code) ? &GRD_JunctionOutput[code] : nullptr;
}

ui::Control* OutputForm::GeneralControlForKey(const std::string& key) {
  // The keys are compared without regard to case.
  const auto same = [&key](const std::string& name) { return ui::EqualNoCase(key, name); };
  // These texts match entry names of the general print-format list, so renaming a tab key means
  // changing it in both places.
  if (same("General")) return &LST_GeneralOutput;
  if (same("Warnings")) return &LST_GeneralWarnings;
  if (same("Event Messages By Jct")) return &LST_EventMessagesByJct;
  if (same("Event Messages By Time")) return &LST_EventMessagesByTime;
  if (same("Cost Report")) return &GRD_CostReport;
  if (same("VRK Variables")) return &GRD_VRKVariables;
  if (same("VRK Goals")) return &GRD_VRKGoals;
  if (same("Junction Deltas")) return &GRD_Summary[9];
  if (same("Solution Balance Summary")) return &GRD_Summary[11];
  for (int i = 1; i <= 8; ++i)
    if (same(GridTagSummary(i))) return &GRD_Summary[i];
  return nullptr;
}

void OutputForm::GetOutputControl(int section, int index, ui::ListBox*& list, ui::FlexGrid*& grid,
                                  ui::TabStrip*& strip, bool& special) {
  // The outputs are reset first so that nothing from an earlier call remains. For sections 0 to 2
  // the strip is set even if the entry has no control, so a strip alone doesn't mean there is
  // something to print.
  list = nullptr;
  grid = nullptr;
  strip = nullptr;
  special = false;
  switch (section) {
    case 0:
      strip = &TBS_OutputGeneral;
      if (index == 0) special = true;
      else if (index == 1) list = &LST_GeneralOutput;
      else if (index == 2) list = &LST_GeneralWarnings;
      else if (index >= 4 && index <= 14) grid = &GRD_Summary[index - 3];
      else if (index == 15) grid = &GRD_CostReport;
      else if (index == 16) list = &LST_EventMessagesByJct;
      else if (index == 17) list = &LST_EventMessagesByTime;
      else if (index == 18) grid = &GRD_VRKVariables;
      else if (index == 19) grid = &GRD_VRKGoals;
      break;
    case 1: {
      strip = &TBS_OutputPipes;
      // Indexed by the pipe entry's position: entry 3, the transient results, gives code -7. The
      // 1s at positions 1, 2 and 7 only fill the gaps, as the condition below leaves those entries
      // without a grid.
      static const int kCodes[] = {0, 1, 1, -7, -4, -3, -5, 1, -6, -8, -9};
      if (index >= 0 && index <= 10 && index != 1 && index != 2 && index != 7) grid = PipeGridForTabCode(kCodes[index]);
      break;
    }
    case 2:
      strip = &TBS_OutputJunctions;
      // Entries 3, 4 and 5 go to constraint elements 17, 9 and 0. From 8 on, the type code is the
      // index less 7, so entry 13 is type 6, given only if its grid exists. Entry 7 has no grid.
      if (index == 0) grid = &GRD_JunctionOutput[0];
      else if (index == 1) grid = &GRD_JunctionLoss;
      else if (index == 2) grid = &GRD_JunctionTransient;
      else if (index >= 3 && index <= 5) grid = &GRD_JctConstraints[index == 3 ? 17 : index == 4 ? 9 : 0];
      else if (index == 6) grid = &GRD_JunctionDBSource;
      else if (index >= 8 && GRD_JunctionOutput.exists(index - 7)) grid = &GRD_JunctionOutput[index - 7];
      break;
    default:
      // Section 3 is the optimization summary window's lists.
      break;
  }
}

// ---- keyboard ----

void OutputForm::OnKeyDown(int& key, int shift) {
  if (main_ && key != 0 && main_->ABR_Main.forwardShortcut(key, shift)) {
    // A key taken by the main window's shortcuts is set to zero so that the focused control
    // doesn't act on it as well.
    key = 0;
    return;
  }
  if (key == ui::Key::F10 && GLOBAL::ExeMode) {
    OutputStep([this] {
      const std::string path = CommonFiles::BuildFilePath("DEVELOPER.TB", CommonFiles::kProgramFolder);
      // Without a main window or the layout file in the program folder, the key does nothing and
      // the toolbar keeps its present layout.
      if (!main_ || !CommonFiles::FileExists(path)) return;
      main_->ABR_Main.setToolVisible(2000, true);
      main_->ABR_Main.loadLayout(path);
      backend().services().setMousePointer(ui::MousePointer::Default);
    });
  }
  // F2 after a goal-seek warning offers tighter tolerances and a smaller gradient step.
  if (key == ui::Key::F2 && main_ && main_->vrkAccess == 1 && VRKWarning &&
      Optimization::VrkSearchControl.GradientInfo.size() > 9) {
    // The size test above guards element 9. The offer is made only after a warning has set
    // VRKWarning, which OnInitialize resets.
    OUTPUT::OfferVrkParameterAdjustment(1, Optimization::VrkSearchControl.GradientInfo[9].Value);
  }
}

void OutputForm::OnKeyUp(int& /*key*/, int /*shift*/) {
  // The menu bar acts on key down; a key up carries no command of its own here.
}
