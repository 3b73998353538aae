// CPipe: the parameter grid of the global pipe edit and same-as windows. Each row names one
// parameter by its code (the row data); rows that offer a choice of action carry their action
// slot (the cell data of column 2) and show the slot's action text.
#include <cstdint>
#include <string>
#include <utility>

#include "common/CommonControls.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/WORKMOD_Model.h"
#include "model/fluids/CViscosityModel.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Grid.h"

namespace {

constexpr const char* kEditGridUnspecified = "Unspecified";

std::string EditGridNum(float value) { return CommonNumbers::NumberToText(value); }

// The units decide, not the number: without specified units even a nonzero value reads as
// unspecified, while 0 with units is shown as a value.
std::string EditGridValueUnits(float value, const std::string& units) {
  if (!CommonStrings::IsTextSpecified(units)) return kEditGridUnspecified;
  return EditGridNum(value) + " " + units;
}

std::string EditGridTextOrUnspecified(const std::string& text) {
  return CommonStrings::IsTextSpecified(text) ? text : std::string(kEditGridUnspecified);
}

// A heading row carries 0 as both slot and code, so it names no parameter.
void EditGridSection(ui::FlexGrid& grid, const std::string& title) {
  CommonControls::AddGridSectionRow(grid, title, ui::Value(0), ui::Value(0));
}

// The 0 in front of the code means that the row has no action slot.
void EditGridRow(ui::FlexGrid& grid, std::int16_t code, const std::string& label, const std::string& value) {
  CommonControls::AddGridDataRow(grid, label, value, ui::Value(0), ui::Value(static_cast<std::int32_t>(code)));
}

// A row with an action slot: the slot starts at its initial action, which the row also shows.
void EditGridActionRow(ui::FlexGrid& grid, std::int16_t code, const std::string& label, const std::string& value,
                       std::int16_t slot) {
  // Slots 7 to 12, used by the heat transfer layer rows, start at action 1 and the others at
  // action 0.
  const int initial = slot >= 7 && slot <= 12 ? 1 : 0;
  // The text goes into the shared global list as well as into the row, so filling the grid again
  // resets the action text of each slot it shows.
  GLOBAL::PipeEditActionText[static_cast<std::size_t>(slot)] = CommonStrings::GetPipeEditActionName(initial);
  CommonControls::AddGridDataRow(grid, label, value, ui::Value(static_cast<std::int32_t>(slot)),
                                 ui::Value(static_cast<std::int32_t>(code)),
                                 GLOBAL::PipeEditActionText[static_cast<std::size_t>(slot)]);
}

// Each bit of showNameNum adds one item: 5 is 1 + 4 and gives "Number, Size". A nonzero value with
// none of the four bits gives an empty text, not "No Label Text".
std::string EditGridLabelItems(std::int16_t showNameNum) {
  if (showNameNum == 0) return "No Label Text";
  std::string text;
  const struct {
    std::int16_t bit;
    const char* name;
  } items[] = {{1, "Number"}, {2, "Name"}, {4, "Size"}, {8, "Schedule"}};
  for (const auto& item : items) {
    if ((showNameNum & item.bit) == 0) continue;
    if (!text.empty()) text += ", ";
    text += item.name;
  }
  return text;
}

// Null when the list is empty or its slot 0 holds no pipe, so callers have to test the result.
const CPipe* EditGridSlotZeroPipe() {
  return GLOBAL::PipeList.empty() ? nullptr : GLOBAL::PipeList[0].get();
}

// An unknown model gives an empty name, on which the caller leaves out the row.
std::string EditGridHeatModelName(std::int16_t model) {
  switch (model) {
    case 0: return "Adiabatic";
    case 1: return "Isothermal";
    case 2: return "Convective Heat Transfer";
    case 3: return "Constant Heat Flux";
    case 4: return "Constant Heat Rate";
    default: return std::string();
  }
}

}  // namespace

// errorFlag is set on failure but never cleared, so a caller can collect errors over several calls
// and must start it at false. A failed calculation returns 0; a result of 0 or less without an
// error is flagged but returned as it is.
float CPipe::InsulatedInternalDimension(std::int16_t selector, bool& errorFlag) const {
  bool error = false;
  const float result = EffectiveIDFeet(selector, error);
  if (error || result <= 0.0f) errorFlag = true;
  return error ? 0.0f : result;
}

// Rebuilds the whole grid from this pipe's values, section by section; which rows appear depends
// on the pipe and on the system settings. Two rows, the workspace label and the notes, read the
// pipe in slot 0 of the global list instead. The return value is 0 in every case.
std::int16_t CPipe::FillEditGrid(ui::FlexGrid& grid) const {
  // Old rows are dropped first, since the rows below are added and not replaced.
  grid.setRows(0);
  grid.setFixedRows(0);
  grid.setFixedCols(0);
  grid.setCols(5);

  // ---- general data and pipe model ----
  EditGridSection(grid, "General Data");
  EditGridRow(grid, 1, "Name", name_);
  EditGridSection(grid, "Pipe Model");
  const bool materialSpecified = CommonStrings::IsTextSpecified(Material);
  EditGridRow(grid, 4, "Material", EditGridTextOrUnspecified(Material));
  if (materialSpecified) {
    EditGridRow(grid, 5, "Nominal Size", Size);
    EditGridRow(grid, 6, "Type", MaterialType);
  }
  EditGridRow(grid, 8, "Geometry", PIPEMod::GetPipeGeometryName(geometry_));
  EditGridRow(grid, 7, "Length", EditGridValueUnits(LengthTotal(), lengthUnits_));
  // The literal "(Unspecified)" is tested on its own, so such a pipe gets the dimension rows even
  // if its material passes as specified text.
  if (!materialSpecified || Material == "(Unspecified)") {
    // dim1_ and dim2_ change meaning with the geometry: for 1 they are two diameters, for 2 an
    // area and a perimeter, for 4 a width and a height. The rows of geometries 0 to 3 share code
    // 9, so the code alone does not tell two dimensions apart; the duct has codes 66 and 67.
    switch (geometry_) {
      case 0: EditGridRow(grid, 9, "Inner Diameter", EditGridValueUnits(id_, idUnits_)); break;
      case 1:
        EditGridRow(grid, 9, "Outer Pipe ID", EditGridValueUnits(dim1_, dim1Units_));
        EditGridRow(grid, 9, "Inner Pipe OD", EditGridValueUnits(dim2_, dim2Units_));
        break;
      case 2:
        EditGridRow(grid, 9, "Flow Area", EditGridValueUnits(dim1_, dim1Units_));
        EditGridRow(grid, 9, "Wetted Perimeter", EditGridValueUnits(dim2_, dim2Units_));
        break;
      case 3:
        EditGridRow(grid, 9, "Hydraulic Diameter", EditGridValueUnits(id_, idUnits_));
        EditGridRow(grid, 9, "Coil Diameter", EditGridValueUnits(dim1_, dim1Units_));
        break;
      case 4:
        EditGridRow(grid, 66, "Duct Width", EditGridValueUnits(dim1_, dim1Units_));
        EditGridRow(grid, 67, "Duct Height", EditGridValueUnits(dim2_, dim2Units_));
        break;
      default: break;
    }
  }
  EditGridRow(grid, 104, "Scaling (ID Reduction)", ScalingFactor == 0.0f ? "None" : EditGridNum(ScalingFactor) + "%");
  EditGridRow(grid, 11, "Friction Data Set", EditGridTextOrUnspecified(roughnessDB_));
  // The label and format follow the type, but every row here keeps code 11, the same as the
  // friction data set. A type not listed adds no row.
  switch (roughnessType_) {
    case 0: EditGridRow(grid, 11, "Roughness", EditGridValueUnits(roughness_, roughnessUnits_)); break;
    case 1: EditGridRow(grid, 11, "Roughness", EditGridNum(roughness_) + " (Relative)"); break;
    // These types show the name of the friction model in place of a number.
    case 2:
    case 5:
    case 6: EditGridRow(grid, 11, "Roughness", PIPEMod::GetFrictionModelName(roughnessType_)); break;
    case 3: EditGridRow(grid, 11, "C Hazen Williams", EditGridNum(roughness_)); break;
    case 4: EditGridRow(grid, 11, "Friction Factor", EditGridNum(roughness_)); break;
    case 7: EditGridRow(grid, 11, "Roughness", "Frictionless"); break;
    case 10: EditGridRow(grid, 11, "Resistance", EditGridValueUnits(roughness_, roughnessUnits_)); break;
    default: break;
  }

  // ---- fittings, fluid properties, heat transfer or insulation ----
  EditGridSection(grid, "Fittings & Losses");
  // A negative loss value adds no row, which leaves the section with its heading alone.
  if (Losses >= 0.0f) EditGridRow(grid, 13, "Fittings & Losses", EditGridNum(Losses));
  const bool heatTransfer = OUTPUT::IsHeatTransferModel();
  // Shared by the heat transfer and insulation branches below. A layer that is not applied gives
  // the single row "None"; otherwise the source type decides which rows follow.
  const auto insulationRows = [&]() {
    const CHTResistance& layer = Layer(3);
    if (!layer.Applied) {
      EditGridRow(grid, 106, "Insulation Type", "None");
      return;
    }
    EditGridRow(grid, 106, "Insulation Type", layer.InternalResistanceFlag ? "Internal" : "External");
    const std::string thickness = EditGridNum(layer.Thickness()) + " " + ThicknessUnits();
    if (layer.ConductivitySourceType == 0) {
      EditGridRow(grid, 107, "Data Source", "User Specified");
      EditGridRow(grid, 108, "Thickness", thickness);
    } else if (layer.ConductivitySourceType == 2) {
      EditGridRow(grid, 107, "Data Source", "Insulation Database (" + layer.ConductivitySourceName() + ")");
      EditGridRow(grid, 108, "Thickness", thickness);
    } else {
      // Unlike the two sources above, this one shows no thickness row.
      EditGridRow(grid, 107, "Data Source", "Material Database (" + layer.ConductivitySourceName() + ")");
    }
  };
  // Only one of the three sections is shown, and varying fluid properties take precedence: a heat
  // transfer model then gets neither its own rows nor the insulation rows here.
  if (COMPDATA::SysProps.PropertyVariation == 1) {
    EditGridSection(grid, "Fluid Properties");
    if (FluidType == 0 && CommonStrings::IsTextSpecified(FluidName))
      EditGridRow(grid, 14, "Fluid Alias", FluidName);
    else
      EditGridRow(grid, 14, "Fluid", EditGridTextOrUnspecified(FluidName));
    // Pressure needs both one of these fluid types and specified units; the rows below each test
    // their own units, so a partly defined fluid shows just the values it has.
    if ((FluidType == 2 || FluidType == 3 || FluidType == 4) && CommonStrings::IsTextSpecified(FluidPressureUnits))
      EditGridRow(grid, 15, "Pressure", EditGridValueUnits(FluidPressure, FluidPressureUnits));
    if (CommonStrings::IsTextSpecified(FluidTemperatureUnits))
      EditGridRow(grid, 14, "Temperature", EditGridValueUnits(FluidTemperature, FluidTemperatureUnits));
    // The density is also left out when the system is set to use a constant density throughout.
    if (CommonStrings::IsTextSpecified(FluidDensityUnits) && !COMPDATA::SysProps.AlwaysUseConstantDensity)
      EditGridRow(grid, 17, "Density", EditGridValueUnits(FluidDensity, FluidDensityUnits));
    if (CommonStrings::IsTextSpecified(FluidVaporPressureUnits))
      EditGridRow(grid, 19, "Vapor Pressure", EditGridValueUnits(FluidVaporPressure, FluidVaporPressureUnits));
    if (CommonStrings::IsTextSpecified(FluidViscosityUnits))
      EditGridRow(grid, 18, "Viscosity", EditGridValueUnits(FluidViscosity, FluidViscosityUnits));
    const CViscosityModel& viscosity = std::as_const(*this).ViscosityData();
    const std::int16_t model = viscosity.ViscosityModel();
    EditGridRow(grid, 60, "Viscosity Model", viscosity.GetViscText(-1));
    // The model gives the two constants their meaning: 0.5 and 0.8 are K and n under model 3, but
    // a coefficient of rigidity and a yield stress under model 4. Codes 62 and 63 stay the same,
    // so a reader of the code also needs the model.
    const std::string c1 = EditGridNum(viscosity.ViscosityConstant(1));
    const std::string c2 = EditGridNum(viscosity.ViscosityConstant(2));
    switch (model) {
      case 1:
        EditGridRow(grid, 61, "Stock Type", CViscosityModel::StockTextDuffy(viscosity.PulpType));
        EditGridRow(grid, 62, "Dryness %", c1);
        EditGridRow(grid, 63, "Safety Factor", c2);
        break;
      case 2:
        EditGridRow(grid, 61, "Stock Type", CViscosityModel::StockTextBH(viscosity.PulpType));
        EditGridRow(grid, 62, "Dryness %", c1);
        break;
      case 3:
        EditGridRow(grid, 62, "K", c1);
        EditGridRow(grid, 63, "n", c2);
        break;
      case 4:
        EditGridRow(grid, 62, "Coefficient of Rigidity", c1);
        EditGridRow(grid, 63, "Yield Stress", c2);
        break;
      default: break;
    }
  } else if (heatTransfer) {
    EditGridSection(grid, "Heat Transfer");
    const std::string modelName = EditGridHeatModelName(HeatTransferModel);
    if (!modelName.empty()) EditGridRow(grid, 25, "Heat Transfer Model", modelName);
    const std::string ambient = EditGridValueUnits(AmbientTemperature(), AmbientTemperatureUnits());
    switch (HeatTransferModel) {
      case 0: insulationRows(); break;
      case 1:
        EditGridRow(grid, 26, "Ambient Temperature", ambient);
        insulationRows();
        break;
      case 2: {
        EditGridRow(grid, 26, "Ambient Temperature", ambient);
        // All six rows share code 70, so the slot is what tells the layers apart. The rows are not
        // in slot order: External, slot 9, comes last, after insulation slots 10 to 12.
        const struct {
          const char* label;
          std::int16_t slot;
          const char* value;
        } layerRows[] = {{"     Fluid Internal", 7, "Replace Existing Fluid Internal Data"},
                         {"     Pipe Wall", 8, "Replace Existing Pipe Wall Data"},
                         {"     Insulation #1", 10, "Replace Existing Insulation #1 Data"},
                         {"     Insulation #2", 11, "Replace Existing Insulation #2 Data"},
                         {"     Insulation #3", 12, "Replace Existing Insulation #3 Data"},
                         {"     External", 9, "Replace Existing External Data"}};
        for (const auto& row : layerRows) EditGridActionRow(grid, 70, row.label, row.value, row.slot);
        break;
      }
      case 3:
        // Flux and rate both come from U() and share code 21; the heat transfer model decides
        // which of the two the number is.
        EditGridRow(grid, 21, "Heat Flux", EditGridValueUnits(U(), U_Units()));
        insulationRows();
        break;
      case 4:
        EditGridRow(grid, 21, "Heat Rate", EditGridValueUnits(U(), U_Units()));
        insulationRows();
        break;
      default: break;
    }
  } else {
    EditGridSection(grid, "Insulation");
    insulationRows();
  }

  // ---- design alerts and optional data ----
  const CPipe* slotZero = EditGridSlotZeroPipe();
  EditGridSection(grid, "Design Alerts");
  // Shows how many limits exist, not what they are: 3 limits read "( 3 defined )".
  EditGridActionRow(grid, 52, "Design Alerts",
                    NumDesignLimits() > 0 ? "( " + std::to_string(NumDesignLimits()) + " defined )" : "(none)", 4);
  EditGridSection(grid, "Optional");
  EditGridActionRow(grid, 2, "Show on Workspace",
                    slotZero != nullptr ? EditGridLabelItems(slotZero->ShowNameNum) : "No Label Text", 2);
  // Any other condition value adds no row.
  if (specialCondition_ == 0 || specialCondition_ == 1)
    EditGridRow(grid, 3, "Special Condition", specialCondition_ == 0 ? "None" : "Closed");
  // The units tell whether a flow was given, so an initial flow of 0 with units is shown as a
  // value.
  EditGridActionRow(grid, 28, "Initial Flow",
                    CommonStrings::IsTextSpecified(InitialFlowUnits)
                        ? CommonNumbers::NumberToText(InitialFlow) + " " + InitialFlowUnits
                        : std::string(kEditGridUnspecified),
                    1);
  EditGridRow(grid, 53, "Design Factor", EditGridNum(DesignFactor));
  EditGridRow(grid, 54, "Design Factor For Losses", EditGridNum(DesignFactorLosses));
  // Follows the heat transfer test alone, so it also appears when the fluid section took the place
  // of the heat transfer section above.
  if (heatTransfer) EditGridRow(grid, 51, "Design Factor Heat Transfer", EditGridNum(DesignFactorHeatTransfer));
  EditGridRow(grid, 12, "Number of Parallel Pipes", std::to_string(numParallelPipes_));
  EditGridRow(grid, 75, "Pipe Color", PipeColor == -1 ? "Workspace default" : "User defined");
  // A thickness of -1 stands for the workspace setting; other numbers are shown as they are.
  EditGridRow(grid, 77, "Pipe Thickness", PipeThickness == -1 ? "Workspace default" : std::to_string(PipeThickness));

  // ---- optimization and costs ----
  EditGridSection(grid, "Optimization");
  // Stays "None" for a flag that the switch does not list.
  std::string level = "None";
  switch (OptimizeFlag) {
    case 5: level = "Optimized"; break;
    case 1: level = "Dependent Design Case"; break;
    case 3: level = "Cost in Objective"; break;
    case 2: level = "Cost Report Only"; break;
    default: break;
  }
  EditGridRow(grid, 30, "Optimization Level", level);
  // The size range and the link are shown for levels 5 and 1 alone.
  if (OptimizeFlag == 5 || OptimizeFlag == 1) {
    EditGridRow(grid, 31, "Pipe Range", pipeSizeRangeName_);
    // linkData_ holds 0 for no link, -1 for the basis pipe of a link at level 5, and otherwise the
    // number of the linked pipe.
    if (linkData_ == 0) {
      EditGridRow(grid, 33, "Pipe Link", "No Link");
    } else if (OptimizeFlag == 5 && linkData_ == -1) {
      EditGridRow(grid, 33, "Pipe Link", "Link Basis Pipe");
    } else {
      // The link stores a pipe number, which has to be turned into a list index first. If that
      // index is out of range or its slot is empty, the bare number is shown, such as "Pipe P12"
      // for 12.
      const std::int16_t index = WORKMOD::GetPipeIndex(linkData_);
      const std::string label = OptimizeFlag == 5 ? "Pipe Link" : "Dependent Link";
      const bool found = index >= 1 && index <= GLOBAL::NumPipes &&
                         index < static_cast<std::int16_t>(GLOBAL::PipeList.size()) && GLOBAL::PipeList[index];
      EditGridRow(grid, 33, label,
                  found ? "Pipe " + GLOBAL::PipeList[index]->NumberAndName(true, 1, false)
                        : "Pipe P" + std::to_string(linkData_));
    }
  }
  // One constraint is named, any other count is just the number: "0", "1 (name)", "3".
  std::string constraints = std::to_string(NumConstraints());
  if (NumConstraints() == 1) constraints = "1 (" + ConstraintName(1) + ")";
  EditGridActionRow(grid, 32, "# Constraints", constraints, 5);
  EditGridRow(grid, 110, "Zero Cost If Intitial", ZeroCostIfOptIsInitial ? "Yes" : "No");
  if (Optimization::JunctionCostsEnabled()) {
    std::string databases = "None";
    // Tested before the count, so a pipe using all databases reads "All Connected" and not a
    // number.
    if (IsAllCostDBsSelected())
      databases = "All Connected";
    else if (NumCostDBsUsed() > 0)
      databases = std::to_string(NumCostDBsUsed()) + " Selected";
    EditGridActionRow(grid, 34, "Cost Database", databases, 13);
    const std::string percent = costMultUnits_ == "Percent" ? "%" : "";
    for (std::int16_t i = 1; i <= NumCostMults(); ++i) {
      // Multipliers are listed from 1, and their kind picks label and code. Codes do not rise with
      // the kinds: kind 0 has code 36 and kind 1 has 35. Other kinds add no row.
      const std::int32_t kind = CostMultKind(i);
      const std::string value = EditGridNum(GetCostMult(kind)) + percent;
      switch (kind) {
        case 0: EditGridRow(grid, 36, "Fittings/Losses Cost Multiplier", value); break;
        case 1: EditGridRow(grid, 35, CostKinds::GetCostKindName(1) + " Cost Multiplier", value); break;
        case 2: EditGridRow(grid, 37, CostKinds::GetCostKindName(2) + " Cost Multiplier", value); break;
        case 3: EditGridRow(grid, 38, CostKinds::GetCostKindName(3) + " Cost Multiplier", value); break;
        default: break;
      }
    }
    // -9999 marks a service time that was not set. The comparison is exact, so the marker has to
    // be stored unchanged.
    EditGridRow(grid, 101, "Service Duration Start",
                ServiceStart == -9999.0f ? std::string("None") : EditGridNum(ServiceStart) + " " + ServiceUnits);
    EditGridRow(grid, 102, "Service Duration End",
                ServiceEnd == -9999.0f ? std::string("None") : EditGridNum(ServiceEnd) + " " + ServiceUnits);
  }

  // ---- notes ----
  EditGridSection(grid, "Notes");
  // The row tells whether notes exist but does not show their text.
  EditGridActionRow(grid, 98, "Notes",
                    slotZero != nullptr && CommonStrings::IsTextSpecified(slotZero->Notes) ? "New Notes" : "No Notes",
                    3);

  const ui::Twips widths[] = {100, 100, 1700, 2500, 2000};
  // Five widths match the five columns set at the start; a change to one needs a change to the
  // other.
  for (int c = 0; c < 5; ++c) grid.setColWidth(c, widths[c]);
  // Fitting comes after the fixed widths and replaces them for columns 1, 3 and 4, so the fixed
  // values last for columns 0 and 2. The extra 50 has to be added after the fit, or the fit would
  // discard it.
  grid.autoSize(1);
  grid.setColWidth(1, grid.colWidth(1) + 50);
  grid.autoSize(3, grid.cols() - 1);
  CommonControls::ShowGridComboArrows(grid);
  return 0;
}
