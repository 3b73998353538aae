// Commands of the View, Optimization and Options menus: bookmarks of the selection, the flow total
// of the selected flow junctions, the guards of the windows that need pipes, junctions or
// annotations to show, the linking of selected pipes, and the preference switches.
#include <algorithm>
#include <string>
#include <vector>

#include "app/MDI_Form.h"
#include "app/PRIMARY.h"
#include "common/CBookmark.h"
#include "common/CLanguage.h"
#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "common/windows/GeneralOptionsForm.h"
#include "common/windows/InfoForm.h"
#include "files/IOFILES.h"
#include "model/CAnnotateMgr.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/pipes/CPipe.h"
#include "optimization/VrkParameterNames.h"
#include "output/windows/VisualOptionsForm.h"
#include "platform/ui/BarCustomizeForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenario.h"
#include "scenarios/CScenarioManager.h"
#include "windows/GeneralPreferenceForm.h"
#include "windows/ParameterPreferenceForm.h"
#include "windows/optimization/VRKForm.h"
#include "workspace/AnnotationManagerForm.h"
#include "workspace/DupSpecialForm.h"
#include "workspace/FindForm.h"
#include "workspace/LinkPipesForm.h"
#include "workspace/RenumberForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"

namespace {

// The selected junctions' and pipes' numbers with their bookmark kinds, junctions first.
template <class F>
void ViewEachSelectedObject(F&& f) {
  // The selection and object lists count from 1, so entry 0 is not read. The loop ends at the
  // counter or at the end of the vector, whichever comes first: with NumSelectedJcts at 5 and a
  // vector of 4 entries, places 1 to 3 are visited. Indexes outside the object list and empty
  // slots are passed over without a call of f.
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    const std::int16_t index = GLOBAL::SelectedJcts[static_cast<std::size_t>(i)];
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    if (const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get())
      f(jct->Number(), CBookmark::kJunction);
  }
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size();
       ++i) {
    const std::int16_t index = GLOBAL::SelectedPipes[static_cast<std::size_t>(i)];
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) continue;
    if (const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(index)].get()) f(pipe->Number(), CBookmark::kPipe);
  }
}

}  // namespace

// Bookmarks are handed the object's number, not its index in the list. MNU_ViewCycleBookmark turns
// the number back into an index when it goes to the bookmark.
void MDI_Form::MNU_ViewSetBookmark() {
  ViewEachSelectedObject([](std::int16_t number, std::int16_t kind) { COMPDATA::Bookmarks.AddBookmark(number, kind); });
}

void MDI_Form::MNU_ViewDeleteBookmark() {
  ViewEachSelectedObject(
      [](std::int16_t number, std::int16_t kind) { COMPDATA::Bookmarks.RemoveBookmark(number, kind); });
}

void MDI_Form::MNU_ViewCycleBookmark(std::int16_t direction) {
  const std::int16_t at = COMPDATA::Bookmarks.CycleBookmark(direction);
  // Place 0 means there is no bookmark to go to; selection and view stay as they are.
  if (at == 0) return;
  const std::int16_t tag = COMPDATA::Bookmarks.BookmarkTag(at);
  const bool junction = COMPDATA::Bookmarks.BookmarkObjType(at) == CBookmark::kJunction;
  const std::int16_t index = junction ? WORKMOD::GetJctIndex(tag) : WORKMOD::GetPipeIndex(tag);
  // The index is looked up afresh at each visit. When the lookup finds no object with that number,
  // the command ends before it touches the selection or the view.
  if (index <= 0) return;
  // One signed number carries both kinds: index 12 goes in as 12 for a junction and as -12 for a
  // pipe. This works only because the index is known to be above 0 here.
  WORKMOD::SelectSingleObject(junction ? index : static_cast<std::int16_t>(-index));
  // The view is saved before ZoomToObjects changes it; saved later, it would be the bookmark's
  // view and not the one the user came from.
  if (workspaceForm_) workspaceForm_->SaveLastWorkspaceView(false);
  WORKMOD::ZoomToObjects(1);
  WORKMOD::RedrawWorkspace();
}

// Serves two tools with one form. Tool 1118 duplicates whatever IsAnythingSelected accepts and
// ends silently without a selection; any other id renumbers by increment, needs a selected pipe or
// junction and says so when there is none. Only the renumbering has to pass
// ConfirmChildScenarioRenumber.
void MDI_Form::MNU_EditDuplicateSpecial(int toolId) {
  if (toolId == 1118) {
    if (!WORKMOD::IsAnythingSelected()) return;
    DupSpecialForm window(backend());
    window.load();
    window.ShowDupSpecial(this);
    window.unload();
    return;
  }
  if (GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts == 0) {
    COMMON::ShowMessageBox("No pipes or junctions are selected. Cannot renumber.", COMMON::kMsgInformation);
    return;
  }
  if (!ConfirmChildScenarioRenumber()) return;
  DupSpecialForm window(backend());
  window.load();
  window.ShowIncrPipeJct(this);
  window.unload();
}

// Returns true when renumbering may go on: at once if there is no manager, no active scenario or
// no parent of the active one, otherwise by the user's choice. A cancelled box or a failed switch
// gives false. A true answer can come with another scenario loaded than before, so a caller must
// not keep object pointers or indexes across the call.
bool MDI_Form::ConfirmChildScenarioRenumber() {
  CScenarioManager* manager = COMPDATA::ScenarioManager.get();
  const CScenario* active = manager ? manager->ActiveScenario() : nullptr;
  if (!active || active->Parent.empty()) return true;
  GeneralOptionsForm box(backend());
  box.load();
  box.setCaption("Renumber Options");
  box.LBL_GeneralOptions.setCaption(
      "It is strongly recommended that pipe or junction renumbering be done only in the Base Scenario. You are "
      "currently working in a child scenario.\r\n\r\nIf you renumber a pipe or junction object in this scenario, which "
      "also exists in a parent scenario, the object will become permanently disconnected from its parent. This means "
      "any changes to the parent will no longer affect the object in the child scenario.\r\n\r\nOne exception to this "
      "recommendation is if a pipe or junction is new in the current scenario and, therefore, has no parent.\r\n\r\n"
      "What do you want to do?");
  box.SetHelpID(540);
  box.SetShowCancel(0);
  box.SetShowRemember(0);
  box.NumOptions = 3;
  box.OPT_GeneralOptions[0].setCaption("Cancel");
  box.OPT_GeneralOptions[1].setCaption("Switch to Base Scenario");
  box.OPT_GeneralOptions[2].setCaption("Continue Renumbering (not recommended)");
  // Choices count from 0: 0 cancels, 1 switches to the base scenario, 2 goes on in the child. With
  // 0 preset, a user who accepts the box untouched renumbers nothing.
  box.OPT_GeneralOptions[0].setValue(true);
  box.ArrangeForm(true);
  COMMON::Beep();
  backend().services().setMousePointer(ui::MousePointer::Default);
  box.show(ui::Modal, this);
  const bool cancelled = box.CancelProp != 0;
  const std::int16_t option = box.OptChosen;
  box.unload();
  // A value of 0 is the Cancel choice and a negative one is no valid choice; both are treated like
  // the cancelled box.
  if (cancelled || option <= 0) {
    backend().services().setMousePointer(ui::MousePointer::Default);
    return false;
  }
  if (option == 2) return true;
  // The working objects are stored into the child scenario before the base scenario loads.
  const CScenario* base = manager->Scenario(1);
  // Only the switch to the base scenario gets this far. An empty text stands for success, so a
  // missing base is given a text of its own and then takes the same way out as a failed load:
  // message, then false.
  std::string problem = base ? std::string() : std::string("no base scenario");
  if (base) {
    ui::HourglassGuard hourglass(backend().services());
    problem = manager->LoadNewScenario(base->FullPath());
  }
  if (!problem.empty()) {
    COMMON::ShowMessageBox(problem, COMMON::kMsgExclamation);
    return false;
  }
  // The main window is brought in line with the base scenario before the caller opens its renumber
  // window on it.
  ModelDataChanged();
  UpdateToolStates(PrimaryWindowActive);
  COMMON::Beep();
  COMMON::ShowMessageBox("The Base Scenario is now shown on the Workspace.", COMMON::kMsgInformation);
  return true;
}

void MDI_Form::MNU_EditRenumber() {
  if (GLOBAL::NumSelectedPipes + GLOBAL::NumSelectedJcts == 0) {
    COMMON::ShowMessageBox("No pipes or junctions are selected. Cannot renumber.", COMMON::kMsgInformation);
    return;
  }
  // The question comes after the selection test, so an empty selection is turned down without it,
  // and before the form is built, because the answer may load another scenario.
  if (!ConfirmChildScenarioRenumber()) return;
  RenumberForm window(backend());
  window.show(ui::Modal, this);
  window.unload();
}

void MDI_Form::MNU_ViewDeleteAllBookmarks() {
  // Answer 2 leaves the bookmarks alone; any other answer clears them all.
  if (COMMON::ShowMessageBox("Delete all bookmarks?", COMMON::kMsgQuestion + 1) == 2) return;
  COMPDATA::Bookmarks.ClearAllBookmarks();
}

void MDI_Form::MNU_ViewVisualReport() { ShowVisualReportControl(backend(), this); }

void MDI_Form::MNU_ViewAnnotationManager() {
  if (COMPDATA::AnnotateMgr.NumAnnotations() == 0) {
    COMMON::Beep();
    COMMON::ShowMessageBox("There are no annotations defined.", COMMON::kMsgExclamation);
    return;
  }
  AnnotationManagerForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  WORKMOD::RedrawWorkspace();
}

void MDI_Form::MNU_ViewGoalSeekManager() {
  // One count at 0 is enough to refuse: a model with 4 junctions and no pipe does not get as far
  // as the test of the junction types.
  if (GLOBAL::NumJcts == 0 || GLOBAL::NumPipes == 0) {
    COMMON::ShowMessageBox("Must have at least one pipe and one junction to open Goal Seek & Control Manager ",
                           COMMON::kMsgInformation);
    return;
  }
  // Only junctions of a kind whose parameters goal seek and control can vary make it usable.
  if (!Optimization::ModelHasGoalSeekObjects()) {
    COMMON::ShowMessageBox("No valid junction types. Cannot use goal seek and control with current model.",
                           COMMON::kMsgInformation);
    return;
  }
  VRKForm::ShowManager(backend(), this);
}

// Adds up the flow that the selected junctions bring in, all in lbm/s with outflow negative, and
// converts the sum once at the end to the user's default units. Junctions with different units,
// and mass beside volumetric input, can therefore be added together. For example, assigned flows
// of 10 lbm/s in and 4 lbm/s out give 6 lbm/s.
void MDI_Form::MNU_ViewFlowTotal() {
  const SysPropsData& sys = COMPDATA::SysProps;
  // The system density in lbm/ft3, when the system properties give one.
  double density = 0.0;
  // Without density units the value stays at 0, which is the sign for "no density" tested before
  // the division at the end.
  if (CommonStrings::IsTextSpecified(sys.FluidDensityUnits))
    density = static_cast<double>(sys.FluidDensity) * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
  double total = 0.0;  // lbm/s
  bool volumetric = false;
  int counted = 0;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedJcts && static_cast<std::size_t>(i) < GLOBAL::SelectedJcts.size(); ++i) {
    const std::int16_t index = GLOBAL::SelectedJcts[static_cast<std::size_t>(i)];
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) continue;
    const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
    // Any text other than blanks in JctClosedBy keeps the junction out of both the total and the
    // count.
    if (!jct || !CommonStrings::TrimBlanks(jct->JctClosedBy).empty()) continue;
    // The cast finds the data class and JctType must agree with it: 1 for a branch, 3 for an
    // assigned flow. A branch counts only with a boundary flow other than 0 and with units, since
    // a plain branch is no flow junction. Junctions of other classes fail both casts and are
    // passed over.
    if (const auto* branch = dynamic_cast<const CJctBranch*>(jct->SpecificJunctionType())) {
      if (jct->JctType != 1 || branch->BoundaryFlow() == 0.0f || !CommonStrings::IsTextSpecified(branch->BoundaryFlowUnits))
        continue;
      // The boundary flow goes in with the sign it carries, unlike the assigned flow below, whose
      // sign is taken from Position.
      const double flow = branch->BoundaryFlow();
      if (branch->BoundaryFlowType == 1) {
        total += flow * Units::MassFlowToLbmPerSecFactor(branch->BoundaryFlowUnits);
      } else {
        // Volume flow in ft3/s times density in lbm/ft3 gives lbm/s: 2 ft3/s at 62.4 lbm/ft3 adds
        // 124.8. The flag is kept for the warning about variable density.
        total += flow * density * Units::VolFlowToCfsFactor(branch->BoundaryFlowUnits);
        volumetric = true;
      }
      ++counted;
    } else if (const auto* assigned = dynamic_cast<const CJctFlowKnown*>(jct->SpecificJunctionType())) {
      // An assigned flow needs units but may be 0; it then adds nothing to the total and still
      // counts as a flow junction.
      if (jct->JctType != 3 || !CommonStrings::IsTextSpecified(assigned->FlowUnits)) continue;
      // Position 0 is inflow and any other position is outflow: a flow of 5 lbm/s adds 5 in the
      // first case and takes 5 off in the second.
      const double sign = assigned->Position() == 0 ? 1.0 : -1.0;
      if (assigned->FlowType == 1) {
        total += sign * assigned->Flow() * Units::MassFlowToLbmPerSecFactor(assigned->FlowUnits);
      } else {
        volumetric = true;
        total += sign * assigned->Flow() * density * Units::VolFlowToCfsFactor(assigned->FlowUnits);
      }
      ++counted;
    }
  }
  // The count decides here and not the total, because inflow and outflow that cancel out give a
  // total of 0 that is still worth showing.
  if (counted == 0) {
    COMMON::ShowMessageBox("No flow junctions are currently selected. A flow junction is either an Assigned Flow "
                           "or a Branch with a flow source or sink specified.",
                           COMMON::kMsgInformation);
    return;
  }
  // The preference picks the default units as well as the conversion below, so the number and the
  // units shown with it belong to the same kind of flow.
  const bool mass = COMPDATA::InputPrefs.FlowRateType == 1;
  const std::string units = COMPDATA::GetDefaultFlowUnits(mass ? 1 : 0);
  double shown = 0.0;
  if (mass) {
    shown = total * Units::LbmPerSecToMassFlowFactor(units);
  } else {
    // A volumetric total needs the density; without one there is nothing sound to show.
    if (density <= 0.0) return;
    // Dividing by the density undoes the earlier step: 124.8 lbm/s at 62.4 lbm/ft3 is 2 ft3/s
    // again, which is then turned into the default units.
    shown = total / density * Units::CfsToVolFlowFactor(units);
  }
  std::string text = "Total inflow for " + std::to_string(counted) +
                     (counted == 1 ? " currently selected flow junction is:" : " currently selected flow junctions is:") +
                     "\r\n\r\n" + CommonNumbers::NumberToText(static_cast<float>(shown)) + " " + units;
  // The warning needs all three: a volumetric flow in the sum, properties that vary and no forced
  // constant density. Only then can the one system density used above differ from the density at a
  // junction.
  if (volumetric && sys.PropertyVariation > 0 && !sys.AlwaysUseConstantDensity) {
    text += "\r\n\r\nWARNING! This model assumes variable fluid density exists. Some of the selected flow junctions "
            "have volumetric flow rate input. The total flow shown above may be in error.";
  }
  COMMON::ShowMessageBox(text, COMMON::kMsgInformation);
}

// Linking is all or nothing: a single selected pipe with OptimizeFlag 0 brings up the list of such
// pipes instead of the link window. An empty selection ends silently.
void MDI_Form::MNU_OptimizationLinkPipes() {
  // The selected pipes in number order; those not optimized cannot be linked.
  std::vector<const CPipe*> selected;
  for (std::int32_t i = 1; i <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(i) < GLOBAL::SelectedPipes.size();
       ++i) {
    const std::int16_t index = GLOBAL::SelectedPipes[static_cast<std::size_t>(i)];
    if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::PipeList.size()) continue;
    if (const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(index)].get()) selected.push_back(pipe);
  }
  // The order matters only for the list of refused pipes, which otherwise would follow the order
  // of selection; the link window is not handed this vector.
  std::stable_sort(selected.begin(), selected.end(),
                   [](const CPipe* a, const CPipe* b) { return a->Number() < b->Number(); });
  std::vector<std::string> lines(1);  // entry 0 unused
  for (const CPipe* pipe : selected)
    if (pipe->OptimizeFlag == 0) lines.push_back(pipe->NumberAndName(false, 3, false));
  // A size of 1 is just the unused entry, so no pipe was refused. That is also so when nothing is
  // selected, hence the second test.
  if (lines.size() == 1) {
    if (selected.empty()) return;
    LinkPipesForm window(backend());
    window.load();
    window.show(ui::Modal, this);
    window.unload();
    WORKMOD::RedrawWorkspace();
    return;
  }
  lines.push_back(" ");
  lines.push_back("Global Pipe Edit can be used to change these pipes to be optimized then they can be linked.");
  InfoForm info(backend());
  info.load();
  info.setCaption("Non-Optimized Pipes Selected");
  info.HelpTopic = 2516;
  info.LBL_Header.setCaption("The following pipes are not currently being optimized and cannot be linked:");
  // The count leaves out the unused entry 0. Three refused pipes make 1 + 3 entries, the blank
  // line and the hint bring them to 6, and 5 is passed.
  info.ShowDataWithArray(lines, static_cast<std::int16_t>(lines.size() - 1), true, true);
  info.unload();
  info.release();
}

// ---- Options ----

void MDI_Form::MNU_OptionsParameters() {
  ParameterPreferenceForm window(backend());
  {
    ui::HourglassGuard hourglass(backend().services());
    window.load();
  }
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

void MDI_Form::MNU_OptionsGeneral() {
  GeneralPreferenceForm window(backend());
  window.load();
  window.show(ui::Modal, this);
  window.unload();
  window.release();
}

void MDI_Form::MNU_OptionsHighlight() {
  InputPrefsData& prefs = COMPDATA::InputPrefs;
  // The switch is stored as 0 or -1, and any value other than 0 counts as on: -1 and 1 both turn
  // to 0, and 0 turns to -1.
  prefs.Highlight = prefs.Highlight != 0 ? 0 : -1;
  PRIMARY::SetToolCheck(1711, prefs.Highlight != 0);
}

void MDI_Form::PrepareBarCustomization() {
  // The active window's bar is offered with the others.
  const ui::Band* own = ABR_Main.band(PRIMARY::GetBandName(PrimaryWindowActive));
  // The bands are shown only if the active window has a band of its own and that band is hidden; a
  // name the bar does not know gives null and is passed over.
  if (own && !own->visible) PRIMARY::ShowPrimaryWindowBands();
  ReadyBandsForCustomization();
}

void MDI_Form::ReadyBandsForCustomization() {
  // The changed layout is saved at exit.
  for (const char* name : {"Primary", "Nudge", "Align"})
    if (ui::Band* band = ABR_Main.band(name)) band->setting = 2;
  // The flag is raised before any customizing window opens, so closing that window without a
  // change also counts as a changed layout.
  PRIMARY::ToolbarLayoutChanged = true;
}

void MDI_Form::MNU_OptionsCustomizeToolbars() {
  ReadyBandsForCustomization();
  ui::CustomizeBar(backend(), ABR_Main, this);
}

void MDI_Form::MNU_OptionsOutputLanguage(int toolId) {
  if (!GLOBAL::Language) return;
  CLanguage& language = *GLOBAL::Language;
  // The language is the distance of the tool id from 1730: tool 1733 gives 3. Distances above 6
  // share one value, so tool 1737 gives 7 and ends as 99.
  language.OutputLanguage = static_cast<std::int16_t>(toolId - 1730);
  if (language.OutputLanguage > 6) language.OutputLanguage = 99;
  std::string errorText;
  const int error =
      IOFILES::RewriteIniSection("[Language Preferences]", IOFILES::WriteLanguagePreferences(), errorText, false);
  if (error != 0) {
    COMMON::ShowMessage("Error updating initialization file language preferences. User updates not made. Error #" +
                            std::to_string(error) + ": " + errorText,
                        COMMON::kMsgInformation);
  }
  // Runs after a failed write too: the error is only reported, and OutputLanguage already holds
  // the new choice.
  language.UpdateLanguage();
}
