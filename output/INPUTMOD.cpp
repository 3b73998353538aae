/*
 * Switches the visible table behind the general, pipe and junction tab strips of the Output
 * window. Each entry point passes window 2 on to ShowModelDataTab and ignores other windows, or an
 * Output form that does not exist. For window 3 it collects the pane's controls, asks the form
 * which one belongs to the selected tab, by key for the general strip and by numeric tag for the
 * other two, and hides the rest. A strip that is hidden or has no tabs leaves its pane untouched.
 */
#include "output/INPUTMOD.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "output/windows/OutputForm.h"

namespace {

constexpr std::int16_t kInputmodOutputWindow = 3;

// The number a pipe or junction tab carries in its tag; `ok` false when the tag is no number
// (such a tag counts as 0).
int InputmodTabCode(const std::string& tag, bool& ok) {
  // strtol sets errno on overflow but does not clear it, so an earlier error would make a good tag
  // look bad.
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(tag.c_str(), &end, 10);
  // Digits must lead and the value must fit 16 bits: "12a" gives 12, while "", "a12" and "40000"
  // are refused and count as 0.
  ok = end != tag.c_str() && errno == 0 && v >= -32768 && v <= 32767;
  return ok ? static_cast<int>(v) : 0;
}

// Shows one control of a pane and hides the pane's others: the shown control is the one in front.
void InputmodShowOnly(const std::vector<ui::Control*>& pane, ui::Control* shown) {
  // Hiding comes first, and a null shown control leaves the whole pane hidden.
  for (ui::Control* c : pane)
    if (c != shown) c->setVisible(false);
  if (shown) shown->setVisible(true);
}

std::vector<ui::Control*> InputmodPipeGrids(OutputForm& f) {
  return {&f.GRD_PipeOutput,      &f.GRD_PipeConstraints, &f.GRD_PipeOptOutput,        &f.GRD_PipeDBSource,
          &f.GRD_PipeHeatTransfer, &f.GRD_TransientPipeOutput, &f.GRD_PipeSlurry, &f.GRD_PipeSlurryTransient};
}

std::vector<ui::Control*> InputmodJctGrids(OutputForm& f) {
  std::vector<ui::Control*> grids = {&f.GRD_JunctionLoss, &f.GRD_JunctionDBSource, &f.GRD_JunctionTransient};
  // These two are indexed control arrays, so their members are gathered by the indices in use.
  for (int i : f.GRD_JctConstraints.indices()) grids.push_back(&f.GRD_JctConstraints[i]);
  for (int i : f.GRD_JunctionOutput.indices()) grids.push_back(&f.GRD_JunctionOutput[i]);
  return grids;
}

}  // namespace

namespace INPUTMOD {

void ShowSelectedGeneralTab(std::int16_t window) {
  if (window == 2) return ShowModelDataTab(0);
  OutputForm* f = OutputForm::Instance();
  if (window != kInputmodOutputWindow || !f) return;
  std::vector<ui::Control*> pane = {&f->LST_GeneralOutput, &f->LST_GeneralWarnings, &f->LST_EventMessagesByJct,
                                    &f->LST_EventMessagesByTime, &f->GRD_CostReport, &f->GRD_VRKVariables,
                                    &f->GRD_VRKGoals};
  for (int i : f->GRD_Summary.indices()) pane.push_back(&f->GRD_Summary[i]);
  if (!f->TBS_OutputGeneral.visible() || f->TBS_OutputGeneral.count() == 0) return;
  const int selected = f->TBS_OutputGeneral.selectedIndex();
  // Tabs count from 1. With none selected the whole general pane is hidden, whereas the pipe and
  // junction strips then keep what they show.
  ui::Control* shown = selected > 0 ? f->GeneralControlForKey(f->TBS_OutputGeneral.tab(selected).key) : nullptr;
  InputmodShowOnly(pane, shown);
}

void ShowSelectedPipeTab(std::int16_t window) {
  if (window == 2) return ShowModelDataTab(1);
  OutputForm* f = OutputForm::Instance();
  if (window != kInputmodOutputWindow || !f) return;
  ui::TabStrip& strip = f->TBS_OutputPipes;
  if (!strip.visible() || strip.count() == 0 || strip.selectedIndex() < 1) return;
  bool ok = false;
  const int code = InputmodTabCode(strip.tab(strip.selectedIndex()).tag, ok);
  InputmodShowOnly(InputmodPipeGrids(*f), f->PipeGridForTabCode(ok ? code : 0));
}

void ShowSelectedJctTab(std::int16_t window) {
  if (window == 2) return ShowModelDataTab(2);
  OutputForm* f = OutputForm::Instance();
  if (window != kInputmodOutputWindow || !f) return;
  ui::TabStrip& strip = f->TBS_OutputJunctions;
  if (!strip.visible() || strip.count() == 0 || strip.selectedIndex() < 1) return;
  bool ok = false;
  const int code = InputmodTabCode(strip.tab(strip.selectedIndex()).tag, ok);
  InputmodShowOnly(InputmodJctGrids(*f), f->JctGridForTabCode(ok ? code : 0));
}

}  // namespace INPUTMOD
