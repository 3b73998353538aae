// Checks of the model before a run: the fluid data a heat-transfer model needs, the steady and
// initial extended-time input of junctions, and the pipe materials in the connected databases.
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <memory>

#include "common/COMMON.h"
#include "common/CommonControls.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/windows/InfoForm.h"
#include "model/CGroup.h"
#include "model/CGroupManager.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctType.h"
#include "model/optimization/OptControl.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"
#include "solver/COptimizerHost.h"
#include "solver/PUMPMod.h"

namespace SOLVMOD {

namespace {

bool PreRunHasSpecificHeat(const CFluid& fluid) { return CommonStrings::IsTextSpecified(fluid.SpecificHeatUnits); }
bool PreRunHasConductivity(const CFluid& fluid) {
  return CommonStrings::IsTextSpecified(fluid.ThermalConductivityUnits);
}

const CPipe* PreRunPipeByNumber(std::int16_t number) {
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe* pipe = GLOBAL::PipeList[static_cast<std::size_t>(p)].get();
    if (pipe && pipe->Number() == number) return pipe;
  }
  return nullptr;
}

// Shows lines in the information window with OK (in batch mode they go to the batch log).
void PreRunShowInfo(const std::vector<std::string>& lines, const std::string& caption, const std::string& heading) {
  ui::Backend* backend = ui::CurrentBackend();
  if (!backend) return;
  InfoForm form(*backend);
  form.load();
  if (!caption.empty()) form.setCaption(caption);
  if (!heading.empty()) form.LBL_Header.setCaption(heading);
  for (const std::string& line : lines) CommonControls::FillListWithLines(form.LST_Info, line, true);
  form.ShowData();
  form.unload();
}

}  // namespace

bool CheckHeatTransferFluidData() {
  const SysPropsData& sys = COMPDATA::SysProps;
  if (sys.PropertyVariation != 2 && sys.PropertyVariation != 3) return true;
  std::vector<std::string> problems;
  bool anyConvective = false;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    anyConvective = anyConvective || GLOBAL::PipeList[static_cast<std::size_t>(p)]->HeatTransferModel == 2;
  }
  if (sys.PropertyVariation == 2) {
    const CFluid* fluid = sys.Fluid(1);
    if (fluid && fluid->FluidType == 0) {
      problems.push_back("Cannot use unspecified fluid with Heat Transfer model.");
    } else if (fluid && fluid->FluidType == 1) {
      if (!PreRunHasSpecificHeat(*fluid)) {
        problems.push_back("Fluid '" + fluid->FluidName + "' does not have specific heat data. Cannot model Heat Transfer.");
      } else if (!PreRunHasConductivity(*fluid) && anyConvective) {
        problems.push_back("Fluid '" + fluid->FluidName +
                           "' does not have thermal conductivity data. Cannot model convective heat transfer" +
                           " on pipes.");
      }
    }
  } else {
    CGroupManager& groups = COMPDATA::GroupManager;
    bool lacksConductivity = false;
    for (std::int16_t g = 1; g <= groups.NumGroups(); ++g) {
      const CGroup* group = groups.Group(g);
      if (!group || !group->Apply || group->FluidType != 1) continue;
      const std::int16_t index = FLUID::FindFluidIndex(sys, group->FluidName, group->FluidType, 0);
      const CFluid* fluid = index > 0 ? sys.Fluid(index) : nullptr;
      if (!fluid) {
        problems.push_back("Fluid '" + group->FluidName + "' could not be found. Please remove it from the fluid group.");
        problems.push_back(" ");
        break;
      }
      if (!PreRunHasSpecificHeat(*fluid)) {
        problems.push_back("Fluid '" + fluid->FluidName + "' does not have specific heat data. Cannot model Heat Transfer.");
        problems.push_back(" ");
        break;
      }
      lacksConductivity = lacksConductivity || !PreRunHasConductivity(*fluid);
    }
    if (problems.empty() && lacksConductivity && anyConvective) {
      for (std::int16_t g = 1; g <= groups.NumGroups(); ++g) {
        const CGroup* group = groups.Group(g);
        if (!group || !group->Apply || group->FluidType != 1) continue;
        const std::int16_t index = FLUID::FindFluidIndex(sys, group->FluidName, group->FluidType, 0);
        const CFluid* fluid = index > 0 ? sys.Fluid(index) : nullptr;
        if (!fluid || PreRunHasConductivity(*fluid)) continue;
        bool first = true;
        for (std::int16_t i = 1; i <= group->NumPipes(); ++i) {
          const CPipe* pipe = PreRunPipeByNumber(group->PipeTag(i));
          if (!pipe || pipe->HeatTransferModel != 2) continue;
          if (first) {
            problems.push_back("Fluid '" + fluid->FluidName +
                               "' does not have thermal conductivity data. Cannot model convective heat transfer.");
            problems.push_back("The following pipes have convective heat transfer:");
            first = false;
          }
          problems.push_back("\tPipe " + pipe->NumberAndName(false, 0, false));
        }
      }
    }
  }
  if (problems.empty()) return true;
  PreRunShowInfo(problems, std::string(), std::string());
  return false;
}

void CheckSteadyTransientConsistency() {
  std::vector<std::string> lines;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (!jct.TransientDataExists() && jct.JctType != 2) continue;
    const CJctType* type = jct.SpecificJunctionType();
    std::string message;
    if (!type || type->SteadyTransientConsistent(jct, message) || jct.SystemCurveIsFixedFlow) continue;
    if (!lines.empty()) lines.push_back("");
    lines.push_back("Junction " + jct.NumberAndName(false, 0, false) + " - " + message);
  }
  if (lines.empty()) return;
  const std::string caption = "Inconsistent Input";
  const std::string heading = "Inconsistencies exist between steady-state and initial transient input:";
  if (GLOBAL::BatchMode) {
    AddMessageLine("  - Error: See information below");
    AddMessageLine("\t" + caption);
    AddMessageLine("\t" + heading);
    for (const std::string& line : lines) AddMessageLine("\t" + line);
  } else {
    PreRunShowInfo(lines, caption, heading);
  }
  RunStatus = -22;
}

std::int16_t CheckPipeMaterialsInDatabases() {
  if (GLOBAL::BatchMode) return 0;
  std::vector<std::pair<std::int16_t, std::string>> listed;
  for (std::int16_t p = 1; p <= GLOBAL::NumPipes; ++p) {
    const CPipe& pipe = *GLOBAL::PipeList[static_cast<std::size_t>(p)];
    if (!CommonStrings::IsTextSpecified(pipe.Material)) continue;
    std::int16_t material = 0, size = 0, type = 0;
    PIPEMod::FindPipeSizeIndexes(pipe.Material, pipe.Size, pipe.MaterialType, material, size, type);
    if (material != 0 && size != 0 && type != 0) continue;
    listed.emplace_back(pipe.Number(), pipe.NumberAndName(false, 0, false) + " -- " + pipe.Material + ", " +
                                           pipe.Size + ", " + pipe.MaterialType);
  }
  if (listed.empty()) return 0;
  std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> lines;
  for (const auto& entry : listed) lines.push_back(entry.second);
  ui::Backend* backend = ui::CurrentBackend();
  const ui::MousePointer saved = backend ? backend->services().mousePointer() : ui::MousePointer::Default;
  if (backend) backend->services().setMousePointer(ui::MousePointer::Default);
  PreRunShowInfo(lines, std::string(), "The material was not found in the databases for the following pipes.");
  if (backend) backend->services().setMousePointer(saved);
  return -35;
}

bool CheckPumpCurveFits() {
  std::string text;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(j)];
    if (jct.JctType != 17 || PUMPMod::CheckPumpCurveFit(j, {}, 0, false)) continue;
    text += "Junction " + jct.NumberAndName(false, 0, false);
    const CJctPump* pump = jct.TypedSlot<CJctPump>(17);
    if (pump && pump->NumConfigs() > 1) {
      if (const CPumpConfiguration* config = pump->PumpConfig(pump->CurrentConfig)) {
        text += " - Configuration: RPM= " + CommonStrings::VariantToText(config->RPM) +
                ", Impeller= " + CommonStrings::VariantToText(config->ImpellerDia) + " " + config->ImpellerDiaUnits;
      }
    }
    text += "\n";
  }
  if (text.empty()) return true;
  COMMON::ShowMessage(text + "\n" +
                          "The above pump(s) appears to have an invalid curve fit. The curve fit constants do not "
                          "close off the first quandrant." +
                          " Please consult the User Guide or Help System for more information.",
                      COMMON::kMsgCritical, 583);
  if (GLOBAL::BatchMode) return false;
  return COMMON::ShowMessageBox("Do you still want to run this model?", 1) == ui::MsgOK;
}

bool CheckOptimizationRunSetup() {
  const Optimization::OptControlData& control = Optimization::OptControl;
  if (control.OptimizationLevel < 1) return true;
  if (control.NumberOfObjectiveCostTypes <= 0) {
    COMMON::Beep();
    COMMON::ShowMessage("No objective has been set for the optimization. Please choose an objective from the "
                        "Optimization Control on the Analysis Menu.",
                        COMMON::kMsgCritical);
    RunStatus = -32;
    return false;
  }
  AddProgressMessage("Checking Optimization Setup...");
  const std::int16_t status = CheckPipeMaterialsInDatabases();
  if (status != 0) {
    RunStatus = status;
    return false;
  }
  // The cost data of the objective and the model diagnostics, for a run that only prices the
  // model as for one that optimizes it.
  if (!OptimizerHost().CheckCostsBeforeRun()) {
    if (RunStatus == 0) RunStatus = -30;
    return false;
  }
  return true;
}

}  // namespace SOLVMOD
