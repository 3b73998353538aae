// The optimization windows in their main states, for the check every window passes
// (WindowCheck.h): the optimization control window as optimization control and as cost settings,
// its advanced window on both pages, the goal seek windows, and the set-up windows of pipes (both
// pages) and junctions.
#include <memory>

#include "model/optimization/OptControl.h"
#include "tests/platform/qt/WindowCheck.h"
#include "windows/optimization/AdvancedOptControlForm.h"
#include "windows/optimization/OptSummaryForm.h"
#include "windows/optimization/OptimizationControlForm.h"
#include "windows/optimization/OptimizationSetupForm.h"
#include "windows/optimization/PipeOptimizationForm.h"
#include "windows/optimization/VRKForm.h"
#include "windows/optimization/VRKOptControlForm.h"

namespace {

std::unique_ptr<ui::Form> Control(ui::Backend& b, bool costs) {
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  Optimization::OptControl.OptimizationLevel = 5;
  auto f = std::make_unique<OptimizationControlForm>(b);
  f->ControlMode = costs ? 1 : 0;
  f->load();
  if (costs) {
    f->ShowCostSettings(false);
  } else {
    f->ShowControlData();
  }
  return f;
}

std::unique_ptr<ui::Form> Advanced(ui::Backend& b, std::int16_t method) {
  Optimization::InitOptimizationControl(Optimization::OptControl, false, false);
  auto f = std::make_unique<AdvancedOptControlForm>(b);
  f->MethodChosen = method;
  f->TypeChosen = 3;
  f->load();
  return f;
}

std::unique_ptr<ui::Form> Pipe(ui::Backend& b, int page) {
  auto f = std::make_unique<PipeOptimizationForm>(b);
  f->load();
  f->SSTab.setTab(page);
  return f;
}

const WindowRegistration kOptimizationWindows{{
    {"OptimizationControlForm", [](ui::Backend& b) { return Control(b, false); }},
    {"OptimizationControlForm-CostSettings", [](ui::Backend& b) { return Control(b, true); }},
    {"AdvancedOptControlForm-Gradient", [](ui::Backend& b) { return Advanced(b, 1); }},
    {"AdvancedOptControlForm-Genetic", [](ui::Backend& b) { return Advanced(b, 6); }},
    {"PipeOptimizationForm-RangeSets", [](ui::Backend& b) { return Pipe(b, 0); }},
    {"PipeOptimizationForm-ConstraintSets", [](ui::Backend& b) { return Pipe(b, 1); }},
    {"OptSummaryForm-Linking",
     [](ui::Backend& b) {
       auto f = std::make_unique<OptSummaryForm>(b);
       f->load();
       f->SSTab.setTab(OptSummaryForm::kLinkTab);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VRKForm-Variables",
     [](ui::Backend& b) {
       auto f = std::make_unique<VRKForm>(b);
       f->load();
       f->AddVariableRow();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VRKForm-NumericalControl",
     [](ui::Backend& b) {
       auto f = std::make_unique<VRKForm>(b);
       f->load();
       f->TAB_Specs.setTab(3);
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"VRKOptControlForm",
     [](ui::Backend& b) {
       Optimization::InitOptimizationControl(Optimization::VrkSearchControl, false, true);
       auto f = std::make_unique<VRKOptControlForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"PumpOptimizationForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<PumpOptimizationForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"ControlValveOptimizationForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<ControlValveOptimizationForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
    {"GeneralJunctionOptimizationForm",
     [](ui::Backend& b) {
       auto f = std::make_unique<GeneralJunctionOptimizationForm>(b);
       f->load();
       return std::unique_ptr<ui::Form>(std::move(f));
     }},
}};

}  // namespace
