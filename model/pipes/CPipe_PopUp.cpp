// CPipe: the lines of the pipe's workspace pop-up, a summary of its input data (no results).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/fluids/CViscosityModel.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

namespace {

// Counts the lines after the unused entry 0, so the vector holds 41 entries at most.
constexpr std::size_t kPopUpMaxLines = 40;

std::string PopUpNum(float value) { return CommonNumbers::NumberToText(value); }

// A number without a unit is not shown: when the units count as unspecified, the value is replaced
// by "Unspecified", whatever it is.
std::string PopUpValueUnits(float value, const std::string& units) {
  return CommonStrings::IsTextSpecified(units) ? PopUpNum(value) + " " + units : std::string("Unspecified");
}

// The argument is a set of bits tested in the order of the table: 5 holds bits 1 and 4 and gives
// "Number, Size", while 0 gives "No Label Text".
std::string PopUpLabelItems(std::int16_t showNameNum) {
  if (showNameNum == 0) return "No Label Text";
  std::string text;
  const std::pair<std::int16_t, const char*> items[] = {{1, "Number"}, {2, "Name"}, {4, "Size"}, {8, "Schedule"}};
  for (const auto& [bit, name] : items) {
    if ((showNameNum & bit) == 0) continue;
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

// The linked pipe's number and name, or "P" and the link number when no such pipe exists.
std::string PopUpLinkedPipe(std::int16_t linkData) {
  const std::int16_t index = WORKMOD::GetPipeIndex(linkData);
  // PipeList is indexed directly with a pipe index that starts at 1, so the index must lie below
  // size() as well as within NumPipes, and the entry must not be null, before it is used.
  if (index >= 1 && index <= GLOBAL::NumPipes && index < static_cast<std::int16_t>(GLOBAL::PipeList.size()) &&
      GLOBAL::PipeList[index])
    return GLOBAL::PipeList[index]->NumberAndName(true, 1, false);
  return "P" + std::to_string(linkData);
}

}  // namespace

// Adds the lines in display order and returns them from index 1 on. A listingKind below 1 leaves
// out several lines that would just state a default, 1 or more adds them, and 2 also lists the
// cross-section dimensions when a material is set.
std::vector<std::string> CPipe::FillPopUp(std::int16_t listingKind) {
  std::vector<std::string> lines(1);  // 1-based
  const auto add = [&lines](const std::string& line) {
    // The size is 1 at the start and 41 after the fortieth line; later lines are dropped silently,
    // so the order of the add calls decides which ones stay.
    if (lines.size() <= kPopUpMaxLines) lines.push_back(line);
  };
  const bool full = listingKind >= 1;
  const bool heatTransfer = OUTPUT::IsHeatTransferModel();
  const bool variable = COMPDATA::SysProps.PropertyVariation == 1;

  if (!name_.empty()) add("Name: " + name_);
  if (full) add("Show on Workspace: " + PopUpLabelItems(ShowNameNum));
  if (specialCondition_ == 0) {
    if (full) add("Special Condition:  None");
  } else {
    add(std::string("Special Condition: ") + (specialCondition_ == 1 ? " Closed" : ""));
  }
  add("Material: " + (CommonStrings::IsTextSpecified(Material) ? Material.str() : std::string("Unspecified")));
  if (CommonStrings::IsTextSpecified(Size)) add("Nominal Size: " + Size);
  if (CommonStrings::IsTextSpecified(MaterialType)) add("Type: " + MaterialType);
  add("Length= " + PopUpValueUnits(LengthTotal(), lengthUnits_));
  add("Geometry: " + PIPEMod::GetPipeGeometryName(geometry_));
  // With a material set, the material, size and type lines describe the cross-section, so the
  // dimensions follow just for listingKind 2.
  if (!CommonStrings::IsTextSpecified(Material) || Material == "(Unspecified)" || listingKind == 2) {
    // dim1_ and dim2_ change meaning with the geometry: two diameters for 1, area and perimeter
    // for 2, width and height for 4. Geometry 0 reads id_ instead, and 3 uses dim1_ alone.
    switch (geometry_) {
      case 0: add("Inner Diameter= " + PopUpValueUnits(id_, idUnits_)); break;
      case 1:
        add("Outer Pipe ID= " + PopUpValueUnits(dim1_, dim1Units_));
        add("Inner Pipe OD= " + PopUpValueUnits(dim2_, dim2Units_));
        break;
      case 2:
        add("Flow Area= " + PopUpValueUnits(dim1_, dim1Units_));
        add("Wetted Perimeter= " + PopUpValueUnits(dim2_, dim2Units_));
        break;
      case 3: add("Coil Diameter= " + PopUpValueUnits(dim1_, dim1Units_)); break;
      case 4:
        add("Duct Width= " + PopUpValueUnits(dim1_, dim1Units_));
        add("Duct Height= " + PopUpValueUnits(dim2_, dim2Units_));
        break;
      default: break;
    }
  }
  // A single pipe is the usual case and is mentioned in the full listing alone.
  if (full || numParallelPipes_ > 1) add("Number of Parallel Pipes= " + std::to_string(numParallelPipes_));
  add("Friction Data Set= " +
      (CommonStrings::IsTextSpecified(roughnessDB_) ? roughnessDB_.str() : std::string("Unspecified")));
  // roughness_ is one number read according to its type: a value with units for 0 and 10, a ratio
  // for 1, a plain coefficient for 3 and 4. Types 2, 5 and 6 show the friction model's name and no
  // number.
  switch (roughnessType_) {
    case 0: add("Roughness= " + PopUpValueUnits(roughness_, roughnessUnits_)); break;
    case 1: add("Roughness (e/D)= " + PopUpNum(roughness_) + " (Relative)"); break;
    case 2:
    case 5:
    case 6: add("Roughness= " + PIPEMod::GetFrictionModelName(roughnessType_)); break;
    case 3: add("C Hazen Williams= " + PopUpNum(roughness_)); break;
    case 4: add("Friction Factor= " + PopUpNum(roughness_)); break;
    case 7: add("Roughness= Frictionless"); break;
    case 10: add("Resistance= " + PopUpValueUnits(roughness_, roughnessUnits_)); break;
    default: break;
  }
  if (variable) {
    const CViscosityModel& viscosity = std::as_const(*this).ViscosityData();
    const std::int16_t model = viscosity.ViscosityModel();
    // The two constants mean what the model makes of them: K and n for model 3, rigidity and yield
    // stress for model 4, dryness and safety factor for model 1.
    const std::string c1 = PopUpNum(viscosity.ViscosityConstant(1));
    const std::string c2 = PopUpNum(viscosity.ViscosityConstant(2));
    switch (model) {
      case 1:
        add(viscosity.GetViscText(-1));
        add(CViscosityModel::StockTextDuffy(viscosity.PulpType));
        add("Dryness %= " + c1);
        // A safety factor of zero or less counts as not given and gets no line.
        if (viscosity.ViscosityConstant(2) > 0.0f) add("Safety Factor= " + c2);
        break;
      case 2:
        add(viscosity.GetViscText(-1));
        add(CViscosityModel::StockTextBH(viscosity.PulpType));
        add("Dryness %= " + c1);
        break;
      case 3:
        add(viscosity.GetViscText(-1));
        add("K= " + c1 + " " + viscosity.ViscosityConstantUnits(1));
        add("n= " + c2);
        break;
      case 4:
        add(viscosity.GetViscText(-1));
        add("Coefficient of Rigidity= " + c1 + " " + viscosity.ViscosityConstantUnits(1));
        add("Yield Stress= " + c2 + " " + viscosity.ViscosityConstantUnits(2));
        break;
      default:
        // Models outside 1 to 4 have no constants to list here, so their name appears in the full
        // listing alone.
        if (full) add(viscosity.GetViscText(-1));
        break;
    }
  }
  if (full) add(PipeColor == -1 ? "Pipe Color = Workspace default" : "Pipe Color = User defined");
  // -1 stands for the workspace setting, as it does for the colour above; another value is printed
  // as the thickness itself.
  if (full)
    add(PipeThickness == -1 ? std::string("Pipe Thickness = Workspace default")
                            : "Pipe Thickness = " + std::to_string(PipeThickness));
  // Zero is a valid K and is shown; a negative K gets no line.
  if (Losses >= 0.0f) add("Fittings/Losses K= " + PopUpNum(Losses));
  // 1 is the neutral factor, so the short listing shows a design factor just when it changes
  // something.
  if (full || DesignFactor != 1.0f) add("Design Factor= " + PopUpNum(DesignFactor));
  if (full || DesignFactorLosses != 1.0f) add("Design Factor For Losses= " + PopUpNum(DesignFactorLosses));
  if (heatTransfer && (full || DesignFactorHeatTransfer != 1.0f))
    add("Design Factor Heat Transfer= " + PopUpNum(DesignFactorHeatTransfer));
  // This one is a percentage whose neutral value is 0, not 1 as for the design factors.
  if (full || ScalingFactor != 0.0f) add("Scaling Factor= " + PopUpNum(ScalingFactor) + "%");
  if (variable) {
    if (FluidType == 0 && CommonStrings::IsTextSpecified(FluidName))
      add("Fluid Alias= " + FluidName);
    else
      add("Fluid= " + (CommonStrings::IsTextSpecified(FluidName) ? FluidName.str() : std::string("Unspecified")));
    // Unlike PopUpValueUnits, a value without units drops its whole line here and does not read
    // "Unspecified".
    const auto valueLine = [&](const std::string& label, float value, const std::string& units) {
      if (CommonStrings::IsTextSpecified(units)) add(label + PopUpNum(value) + " " + units);
    };
    if (FluidType == 2 || FluidType == 3 || FluidType == 4) valueLine("Pressure = ", FluidPressure, FluidPressureUnits);
    valueLine("Temperature = ", FluidTemperature, FluidTemperatureUnits);
    // Density is left out when the system holds it constant, even though the other properties
    // vary.
    if (!COMPDATA::SysProps.AlwaysUseConstantDensity) valueLine("Density = ", FluidDensity, FluidDensityUnits);
    valueLine("Viscosity = ", FluidViscosity, FluidViscosityUnits);
    valueLine("Vapor Pressure = ", FluidVaporPressure, FluidVaporPressureUnits);
  } else if (heatTransfer) {
    // The position in this array is the HeatTransferModel value, so the order must stay; the range
    // test below keeps values outside 0 to 4 from reading beyond it.
    static const char* const kModels[] = {"Adiabatic", "Isothermal", "Convective Heat Transfer", "Constant Heat Flux",
                                          "Constant Heat Rate"};
    add(std::string("Heat Transfer Model: ") +
        (HeatTransferModel >= 0 && HeatTransferModel <= 4 ? kModels[HeatTransferModel] : ""));
    if ((HeatTransferModel == 1 || HeatTransferModel == 2) &&
        CommonStrings::IsTextSpecified(AmbientTemperatureUnits()))
      add("Ambient Temperature= " + PopUpNum(AmbientTemperature()) + " " + AmbientTemperatureUnits());
    // U() serves two models: it is a flux for model 3 and a rate for model 4, told apart by label
    // and units alone.
    if (HeatTransferModel == 3 && CommonStrings::IsTextSpecified(U_Units()))
      add("Heat Flux= " + PopUpNum(U()) + " " + U_Units());
    if (HeatTransferModel == 4 && CommonStrings::IsTextSpecified(U_Units()))
      add("Heat Rate= " + PopUpNum(U()) + " " + U_Units());
  }
  if (full && heatTransfer) add("Heat Transfer Resistance Data");
  if (full)
    add("Initial Flow= " + (CommonStrings::IsTextSpecified(InitialFlowUnits)
                                ? CommonNumbers::NumberToText(InitialFlow) + " " + InitialFlowUnits
                                : std::string("Unspecified")));
  switch (OptimizeFlag) {
    case 1:
      add("Optimization Level= Dependent Design Case");
      add("Pipe Range= " + pipeSizeRangeName_);
      // For a dependent case linkData_ is 0 for no link, and another value is looked up as a pipe.
      add(linkData_ == 0 ? std::string("Pipe Link= No Link") : "Dependent Link= Pipe " + PopUpLinkedPipe(linkData_));
      break;
    case 2: add("Optimization Level= Cost Report Only"); break;
    case 3: add("Optimization Level= Cost in Objective"); break;
    case 5:
      add("Optimization Level= Optimized");
      add("Pipe Range= " + pipeSizeRangeName_);
      if (linkData_ == 0)
        add("Pipe Link= No Link");
      else if (linkData_ == -1)
        add("Pipe Link= Link Basis Pipe");
      else
        add("Pipe Link= Pipe " + PopUpLinkedPipe(linkData_));
      break;
    default: add("Optimization Level= None"); break;
  }
  // The constraint is named when there is exactly one; with more, the count has to do.
  add("# Constraints= " + std::to_string(NumConstraints()) +
      (NumConstraints() == 1 ? " (" + ConstraintName(1) + ")" : std::string()));
  add(std::string("Zero Cost If Intitial= ") + (ZeroCostIfOptIsInitial ? "Yes" : "No"));
  // Cost lines appear for flags above 1, such as 2, 3 and 5, so a dependent case (1) shows none.
  if (OptimizeFlag > 1 && Optimization::JunctionCostsEnabled()) {
    if (IsAllCostDBsSelected())
      add("Cost Database= All Connected");
    else if (NumCostDBsUsed() > 0)
      add("Cost Database= " + std::to_string(NumCostDBsUsed()) + " Selected");
    else
      add("Cost Database= None");
    const bool percent = costMultUnits_ == "Percent";
    // The neutral multiplier depends on the units: 100 in percent, else 1. In percent, a value of
    // 100 is left out of the short listing, and 120 is shown as "120%".
    const float neutral = percent ? 100.0f : 1.0f;
    for (std::int16_t i = 1; i <= NumCostMults(); ++i) {
      const std::int32_t kind = CostMultKind(i);
      const float value = GetCostMult(kind);
      if (!full && value == neutral) continue;
      // Kind 0 has its own label here; other kinds take theirs from CostKinds.
      const std::string label = kind == 0 ? std::string("Fittings/Losses") : CostKinds::GetCostKindName(kind);
      add(label + " Cost Multiplier= " + PopUpNum(value) + (percent ? "%" : ""));
    }
    // -9999 marks a service time that is not set, for the start and the end alike, and is not
    // printed as a number.
    if (ServiceStart != -9999.0f)
      add("Service Duration Start= " + PopUpNum(ServiceStart) + " " + ServiceUnits);
    else if (full)
      add("Service Duration Start= None");
    if (ServiceEnd != -9999.0f)
      add("Service Duration End= " + PopUpNum(ServiceEnd) + " " + ServiceUnits);
    else if (full)
      add("Service Duration End= None");
  }
  if (full)
    add(NumDesignLimits() > 0 ? "Design Alerts (" + std::to_string(NumDesignLimits()) + " defined)"
                              : std::string("Design Alerts (none)"));
  if (full && CommonStrings::IsTextSpecified(Notes)) add("Notes");
  if (!GLOBAL::ExeMode && !PipeClosedBy.empty()) add(PipeClosedBy);
  // Entry 0 is a placeholder and does not count, so one name line alone would give 1.
  NumPopUpLines = static_cast<std::int16_t>(lines.size() - 1);
  return lines;
}
