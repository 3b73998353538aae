// The Arrange menu's label, bend and parent-position commands, and the annotation window of the
// one selected annotation.
#include "workspace/WORKMOD_ArrangeMenu.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/windows/GeneralOptionsForm.h"
#include "model/CAnnotateMgr.h"
#include "model/CAnnotation.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CPipe.h"
#include "output/windows/VisualForm.h"
#include "platform/ui/Services.h"
#include "scenarios/CScenarioManager.h"
#include "workspace/AnnotationForm.h"
#include "workspace/WORKMOD_Edit.h"
#include "workspace/WORKMOD_EditSupport.h"
#include "workspace/WORKMOD_Workspace.h"
#include "workspace/WorkspaceForm.h"
#include "workspace/WorkspaceObjects.h"

namespace WORKMOD {

namespace {

// The two-way question of the label and parent commands: 0 all objects, 1 the selected ones,
// -1 cancelled.
int AskAllOrSelected(const std::string& caption, const std::string& text, const std::string& all,
                     const std::string& selected) {
  // Without a window layer there is nobody to ask, so the question counts as cancelled and the
  // commands change nothing.
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return -1;
  GeneralOptionsForm box(*backend);
  box.load();
  box.setCaption(caption);
  box.LBL_GeneralOptions.setCaption(text);
  box.SetShowRemember(0);
  box.NumOptions = 2;
  box.OPT_GeneralOptions[0].setCaption(all);
  box.OPT_GeneralOptions[1].setCaption(selected);
  box.OPT_GeneralOptions[0].setValue(true);
  box.SetHelpID(564);
  box.ArrangeForm(true);
  COMMON::Beep();
  box.show(ui::Modal);
  // Cancel is looked at before the option, because the first option is preset and would otherwise
  // pass for an answer. The result is read before the box is unloaded.
  const int chosen = box.CancelProp != 0 ? -1 : box.OptChosen;
  box.unload();
  return chosen < 0 ? -1 : chosen;
}

// The index carries the kind: a negative value is a pipe and a positive one a junction. Objects
// with no label lines are left out of both commands, including the one that sets positions.
bool HasWorkspaceLabel(std::int16_t signedIndex) { return !ObjectLabelLines(signedIndex).empty(); }

}  // namespace

bool ResetLabelLocations() {
  const int choice = AskAllOrSelected("Reset Label Locations", "Reset pipe and junction labels to default locations",
                                      "Reset All Labels", "Reset Labels For Currently Selected Pipes and Junctions");
  if (choice < 0) return false;
  const bool onlySelected = choice == 1;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    CPipe* pipe = PipeAt(p);
    if (!pipe || (onlySelected && !pipe->Selected) || !HasWorkspaceLabel(static_cast<std::int16_t>(-p))) continue;
    // The flag is set first, so that the label update after it places the label by default instead
    // of by its stored offset.
    pipe->WSLabelDefaultLocation = true;
    pipe->UpdateLabel(true);
  }
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    CJctCommon* jct = JctAt(j);
    if (!jct || (onlySelected && !jct->Selected) || !HasWorkspaceLabel(j)) continue;
    jct->WSLabelDefaultLocation = true;
    jct->UpdateJctLabel(true);
  }
  UpdateAllObjectLabels(0, onlySelected ? 2 : 0);
  RedrawWorkspace();
  return true;
}

bool SetLocationsToParent() {
  const int choice = AskAllOrSelected("Set Pipe and Junction Locations To Parent",
                                      "Reset pipe and junctions to locations in parent scenario",
                                      "Reset All Pipes and Junctions", "Reset Currently Selected Pipes and Junctions");
  if (choice < 0) return false;
  const bool onlySelected = choice == 1;
  if (COMPDATA::ScenarioManager) {
    const CScenarioManager& manager = *COMPDATA::ScenarioManager;
    // The parent's line is read into a scratch pipe and only the places are copied over, so the
    // pipe's other data stay as they are. The same object serves every pass and is filled again
    // each time.
    CPipe scratchPipe;
    for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
      CPipe* pipe = PipeAt(p);
      if (!pipe || (onlySelected && !pipe->Selected) || !HasWorkspaceLabel(static_cast<std::int16_t>(-p))) continue;
      // The first argument is the kind, 2 for pipes and 1 for junctions. An index of 0 means that
      // the parent has no such object, and the pipe keeps its place.
      const std::int16_t at = manager.FindParentArrayIndex(2, static_cast<std::int16_t>(pipe->Number()));
      if (at == 0) continue;
      std::int16_t tag = 0;
      std::string line;
      manager.GetParentPipeInfo(at, tag, line);
      // A line that cannot be read, or one with fewer than two points, is skipped before the pipe
      // is touched.
      if (!scratchPipe.ParseData(line) || scratchPipe.NumVerticies() < 2) continue;
      pipe->LabelX = scratchPipe.LabelX;
      pipe->LabelY = scratchPipe.LabelY;
      pipe->WSLabelDefaultLocation = scratchPipe.WSLabelDefaultLocation;
      // The pipe keeps two points through the change; the parent's inner points come between.
      while (pipe->NumVerticies() > 2) pipe->RemoveVertex(2);
      // Inner points go in one after another behind the last one added. A parent pipe of four
      // points adds point 2 behind 1 and point 3 behind 2, which leaves the pipe with four as
      // well.
      for (std::int16_t v = 2; v < scratchPipe.NumVerticies(); ++v)
        pipe->AddVertex(static_cast<std::int16_t>(v - 1), scratchPipe.Xwksp(v), scratchPipe.Ywksp(v), 0.0f);
      // The two points that were kept still have their old places, so every point is written
      // again, the ends included.
      for (std::int16_t v = 1; v <= scratchPipe.NumVerticies() && v <= pipe->NumVerticies(); ++v) {
        pipe->SetXwksp(v, scratchPipe.Xwksp(v));
        pipe->SetYwksp(v, scratchPipe.Ywksp(v));
      }
    }
    // A junction of every type, into which a parent's junction line is read.
    CJctCommon scratchJct;
    scratchJct.SetObjWithAllJctTypes();
    scratchJct.ThisIsATempObj = true;
    for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
      CJctCommon* jct = JctAt(j);
      if (!jct || (onlySelected && !jct->Selected) || !HasWorkspaceLabel(j)) continue;
      const std::int16_t at = manager.FindParentArrayIndex(1, static_cast<std::int16_t>(jct->Number()));
      if (at == 0) continue;
      std::int16_t tag = 0;
      std::string line;
      manager.GetParentJctInfo(at, tag, line);
      // The scratch junction takes the type of the junction at hand before it reads the line,
      // since one object is used for junctions of different types.
      scratchJct.SetInteralToJctType(jct->JctType, true);
      if (!scratchJct.ParseData(line, false, 0.0f, nullptr)) continue;
      jct->LabelX = scratchJct.LabelX;
      jct->LabelY = scratchJct.LabelY;
      jct->WSLabelDefaultLocation = scratchJct.WSLabelDefaultLocation;
      jct->SetImageSize(scratchJct.ImageSize());
      jct->SetImageLeft(scratchJct.ImageLeft());
      jct->SetImageTop(scratchJct.ImageTop());
    }
  }
  UpdateAllObjectLabels(0, 0);
  ArrangeWorkspace();
  RedrawWorkspace();
  return true;
}

bool FlipSelectedPipeBends() {
  bool flipped = false;
  for (std::int16_t k = 1; k <= GLOBAL::NumSelectedPipes && static_cast<std::size_t>(k) < GLOBAL::SelectedPipes.size(); ++k) {
    CPipe* pipe = PipeAt(GLOBAL::SelectedPipes[static_cast<std::size_t>(k)]);
    if (!pipe || !pipe->IsPipeOrthogonal()) continue;
    // Bends are the points between the two ends, so a pipe of two points has none. The model is
    // marked unsaved and redrawn only when at least one bend was flipped.
    for (std::int16_t v = 2; v < pipe->NumVerticies(); ++v) {
      pipe->FlipVertex(v);
      flipped = true;
    }
    pipe->UpdateLabel(true);
  }
  if (flipped) {
    GLOBAL::DataSaved = false;
    UpdateAllObjectLabels(0, 2);
    RedrawWorkspace();
  }
  return flipped;
}

std::int16_t SingleSelectedAnnotation() {
  // Any selected pipe or junction rules the single annotation out, even if just one annotation is
  // selected beside it.
  if (GLOBAL::NumSelectedPipes > 0 || GLOBAL::NumSelectedJcts > 0) return 0;
  const std::vector<std::int16_t> notes = SelectedAnnotationList();
  return notes.size() == 1 ? notes.front() : static_cast<std::int16_t>(0);
}

void EditAnnotation(std::int16_t parentType, std::int16_t index) {
  const CAnnotation* a = index > 0 ? COMPDATA::AnnotateMgr.Annotation(index) : nullptr;
  ui::Backend* backend = ui::CurrentBackend();
  if (!a || !backend) return;
  AnnotationForm form(*backend);
  form.load();
  form.ParentFormType = parentType;
  form.ObjIndex = index;
  // The window starts from the annotation's stored coordinates, with the first corner as the
  // anchor and the second as the stretch point.
  form.AnchorX = a->X1;
  form.AnchorY = a->Y1;
  form.StretchX = a->X2;
  form.StretchY = a->Y2;
  if (parentType == 2) form.ShowVisualReportAnnotation();
  else form.ShowWorkspaceAnnotation();
  // The answer is taken before the window is unloaded.
  const bool cancelled = form.Cancelled;
  form.unload();
  if (cancelled) return;
  if (parentType == 2) {
    // The report is repainted only if its window exists and has something to show.
    if (VisualForm* report = VisualForm::Instance(); report && report->ContentExists()) report->Repaint();
  } else {
    RedrawWorkspace();
  }
}

}  // namespace WORKMOD
