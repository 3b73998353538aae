// The field names of the cost-estimating program's component models, in the program's own
// spelling, by component kind and model index; a field's index is its place in its list.
#include "links/KbaseTables.h"

#include <string>
#include <vector>

namespace Kbase {

namespace {

using FieldList = std::vector<const char*>;

// Builds the pipe table: an outer list with one entry for each component model, 0 to 6, and an
// inner list of that model's field names. All seven entries open with the same six names, so
// fields 0 to 5 mean the same for each of them: CpRemarks1 at 0, CpComponentWBS at 4,
// CpNumberItems at 5. From field 6 on they part. This opening is shorter than that of the other
// three tables, because pipes have no CpStructureTag and no CpQuotedCost; CpNumberItems is field 5
// here but usually field 7 there, so an index can't be carried over from one kind to another.
const std::vector<FieldList>& PipeFields() {
  // A function-local static is built when control first reaches it and then kept until the program
  // ends, so the nested lists are assembled once and later calls only hand out a reference. Since
  // C++11 the language also guarantees a single initialisation when several threads arrive
  // together. The vectors hold only pointers; the string literals they point to live for the whole
  // run. The place of an inner list is its model number: the numbered comments merely help the
  // reader count, and a list inserted in the middle would renumber each one after it.
  static const std::vector<FieldList> lists{
      // 0
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpPipeMaterial", "CpCustomPipeSpec", "CpPipeLength", "CpPipeDiameter", "CpFluidPhase", "CpLiquidFlowrate", "CpGasFlowrate", "CpFluidDensity", "CpFluidViscosity", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpPipeScheduleGage", "CpPipeThickness", "CpValveFittingsAType", "CpValveFittingsAQuantity", "CpValveFittingsBType", "CpValveFittingsBQuantity", "CpValveFittingsCType", "CpValveFittingsCQuantity", "CpValveFittingsDType", "CpValveFittingsDQuantity", "CpValveFittingsEType", "CpValveFittingsEQuantity", "CpValveFittingsFType", "CpValveFittingsFQuantity", "CpValveFittingsGType", "CpValveFittingsGQuantity", "CpValveFittingsHType", "CpValveFittingsHQuantity", "CpValveFittingsIType", "CpValveFittingsIQuantity", "CpValveFittingsJType", "CpValveFittingsJQuantity", "CpPipeType", "CpPipeFlangeType", "CpPipeFlangeClass", "CpPipeBendForElbow", "CpPipeBranchForTee", "CpPipeConnectionType", "CpNumberWelds", "CpControlValveReduction", "CpControlValveMinimumClass", "CpWeldXrayPercent", "CpStressRelief", "CpSpecialPipeDescription", "CpETraceMaintenanceTemperature", "CpETraceCableType", "CpHeatTraceFluid", "CpValvePackingSeal", "CpPipeNumberPrimeCoats", "CpPipeNumberFinishCoats", "CpPipeSandblastAreaPercent", "CpPipeInsulationThickness", "CpPipeInsulationJacketType", "CpPipeInsulationType", "CpPersonnelProtectionPercent", "CpPipeInstallationOption", "CpDepthBuriedPipe", "CpSteamGaugePressure", "CpPipeRoutingType", "CpFittingRulesYN", "CpValveRulesYN", "CpHorizontalAllowancePercent", "CpVerticalAllowancePercent", "CpPrimaryEquipmentUserTag", "CpPrimaryEquipmentConnection", "CpSecondaryEquipmentUserTag", "CpSecondaryEquipmentConnection"},
      // 1
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpPipeLength", "CpConcretePipeDiameter", "CpNumberManholes", "CpNumberElbows", "CpNumberTees"},
      // 2
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpPipeMaterial", "CpOutletArrangement", "CpDiameterLength", "CpWidth", "CpHeight", "CpNumberLevels", "CpNumberSprinklers", "CpSprinklerLocation", "CpHazardType", "CpSystemType", "CpPipeSystemType", "CpDetectorType", "CpApplicationDensity", "CpCoverageAreaPerSprinkler", "CpNumberHoseStations", "CpNumberHydrants", "CpFoamConcentrationPercent", "CpFoamTankOption", "CpTankDiameter", "CpTankLength", "CpTankDesignGaugePressure", "CpTankTemperature", "CpPipeSizingMethod"},
      // 3
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpPipeMaterial", "CpOutletArrangement", "CpDiameterLength", "CpWidth", "CpHeight", "CpNumberLevels", "CpNumberFoamOutlets", "CpSystemType", "CpPipeSystemType", "CpFoamDeliveryOption", "CpApplicationDensity", "CpNumberHoseStations", "CpNumberHydrants", "CpFoamConcentrationPercent", "CpFoamTankOption", "CpTankDiameter", "CpTankLength", "CpTankDesignGaugePressure", "CpTankTemperature"},
      // 4
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpPipeLength", "CpPipeDiameter", "CpStandardDiameterRatio", "CpDesignGaugePressure", "CpDesignTemperature", "CpConfiguration", "CpDepthBuriedPipe", "CpNumberElbows", "CpNumberReducers", "CpNumberTees", "CpNumberWyes", "CpNumberBlinds"},
      // 5
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpDuctMaterial", "CpDuctLength", "CpDuctDiameter", "CpDuctDesignPressure", "CpDuctGage", "CpDuctWallThickness", "CpDuctClass", "CpConfiguration", "CpDuctInsulationThickness", "CpGasFlowrate", "CpGasVelocity", "CpParticleDensity", "CpDuctStiffenerSize", "CpDuctStiffenerSpacing", "CpSupportWeightPerItem", "CpSupportSpacing", "CpNumberElbows", "CpNumberTees", "CpNumberReducers", "CpNumberDampers", "CpNumberAccessDoors", "CpNumberFlexibleConnections"},
      // 6
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpComponentWBS", "CpNumberItems", "CpDuctMaterial", "CpDuctLength", "CpDuctWidth", "CpDuctDesignPressure", "CpDuctGage", "CpDuctWallThickness", "CpDuctClass", "CpDuctInsulationThickness", "CpGasFlowrate", "CpGasVelocity", "CpParticleDensity", "CpDuctStiffenerSize", "CpDuctStiffenerSpacing", "CpSupportWeight", "CpSupportSpacing", "CpNumberElbows", "CpNumberTees", "CpNumberReducers", "CpNumberDampers", "CpNumberAccessDoors", "CpNumberFlexibleConnections"},
  };
  // The result is a reference to the static table, not a copy, and it is const, so callers can
  // read but not reorder it. Similar models still have their own numbering. CpPipeLength is field
  // 8 in model 0 but field 6 in models 1 and 4. Models 5 and 6 agree on most duct names, yet model
  // 5 has an extra CpConfiguration at field 13, which puts CpDuctInsulationThickness at 14 there
  // and at 13 in model 6. After any edit to one list, recount that list alone.
  return lists;
}

// Builds the pump table, models 0 to 26. All of its lists open with the same eight names, from
// CpRemarks1 at field 0 to CpNumberItems at field 7, and the ones particular to the model start at
// field 8. What stands there varies: CpCasingMaterial in model 0, CpLiquidFlowrate in model 1,
// CpMaterial in model 4, CpPumpSizeSelection in model 12 and CpInletOutletDiameter in model 26.
const std::vector<FieldList>& PumpFields() {
  // The commas between the names matter. C++ joins two adjacent string literals into one, so a
  // lost comma still compiles: "CpSpeed" "CpDriverPower" would become the single name
  // CpSpeedCpDriverPower, and each later field of that model would move down by one. The same care
  // applies to the other tables. Model 1 shows what one missing entry does to the numbering: it
  // matches model 7 except that it has no CpCasingMaterial, so each field from CpLiquidFlowrate to
  // CpSteamGaugePressure stands one place lower than in model 7.
  static const std::vector<FieldList> lists{
      // 0
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent", "CpSteamGaugePressure", "CpSealPipePlanTypePrimary", "CpSealPipePlanTypeSecondary", "CpCoolingWaterPipingPlan", "CpSealPipePlanType", "CpSealPipePlanMaterial"},
      // 1
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent", "CpSteamGaugePressure"},
      // 2
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent", "CpSteamGaugePressure", "CpSealPipePlanTypePrimary", "CpSealPipePlanTypeSecondary", "CpCoolingWaterPipingPlan", "CpSealPipePlanType", "CpSealPipePlanMaterial"},
      // 3
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent", "CpSealPipePlanTypePrimary", "CpSealPipePlanTypeSecondary", "CpCoolingWaterPipingPlan", "CpSealPipePlanType", "CpSealPipePlanMaterial"},
      // 4
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpTemperature", "CpFluidSpecificGravity", "CpDriverPower"},
      // 5
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpFluidSpecificGravity", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent"},
      // 6
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent", "CpSteamGaugePressure", "CpSealPipePlanTypePrimary", "CpSealPipePlanTypeSecondary", "CpCoolingWaterPipingPlan", "CpSealPipePlanType", "CpSealPipePlanMaterial"},
      // 7
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent", "CpSteamGaugePressure"},
      // 8
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpSealType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent"},
      // 9
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpTemperature", "CpFluidSpecificGravity", "CpDriverPower"},
      // 10
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpDesignTemperature", "CpConsistencyADPercent", "CpPumpEfficiencyPercent", "CpSteamGaugePressure"},
      // 11
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpSpeed", "CpFluidSpecificGravity", "CpDriverPower", "CpDriverType", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidViscosity", "CpPumpEfficiencyPercent"},
      // 12
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpPumpSizeSelection", "CpFluidHead", "CpLiquidFlowrate", "CpSpeed", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidSpecificGravity", "CpDriverPower", "CpPumpEfficiencyPercent", "CpDriverType", "CpSealType"},
      // 13
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpLiquidFlowrate", "CpProductRate", "CpInletOutletDiameter", "CpFluidHead", "CpWaterProductWeightRatio", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidSpecificGravity", "CpDriverPower", "CpPumpEfficiencyPercent", "CpHopperLength"},
      // 14
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpSpeed", "CpDriverPower", "CpViscosityCS"},
      // 15
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpViscosityCS", "CpSpeed", "CpDriverPower"},
      // 16
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpSpeed", "CpDriverPower"},
      // 17
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpTemperature", "CpFluidSpecificGravity", "CpFluidHead", "CpDriverPower"},
      // 18
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpTemperature", "CpFluidSpecificGravity", "CpDriverPower"},
      // 19
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpTemperature", "CpFluidSpecificGravity", "CpDriverPower"},
      // 20
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpTemperature", "CpFluidSpecificGravity", "CpDriverPower"},
      // 21
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidHead", "CpTemperature", "CpFluidSpecificGravity", "CpDriverPower"},
      // 22
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidSpecificGravity", "CpFluidHead", "CpTemperature", "CpDriverPower"},
      // 23
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidFlowrate", "CpFluidSpecificGravity", "CpFluidHead", "CpTemperature", "CpDriverPower"},
      // 24
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpCasingMaterial", "CpStockFlowrateAD", "CpDesignGaugePressureOutlet", "CpDesignTemperature", "CpConsistencyADPercent", "CpFluidSpecificGravity", "CpPumpEfficiencyPercent", "CpDriverPower", "CpDriverType", "CpSpeed", "CpSteamGaugePressure"},
      // 25
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpPumpSizeSelection", "CpLiquidFlowrate", "CpDesignGaugePressureOutlet", "CpImpellerSpeed", "CpFluidSpecificGravity", "CpFluidViscosity", "CpDriverPower", "CpDesignTemperature", "CpSealType", "CpReliefCoverType"},
      // 26
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpInletOutletDiameter", "CpLiquidFlowrate", "CpFluidHead", "CpDesignGaugePressure", "CpDesignTemperature", "CpFluidSpecificGravity"},
  };
  // Several pump models have the same fields in the same order: 0, 2 and 6 are alike, and so are
  // 4, 9, 18, 19, 20 and 21, and again 22 and 23. They are still written out one by one, because
  // the outer position is the model number and dropping a repeat would shift the models behind it.
  // Near repeats differ in order only: CpFluidHead is field 10 in model 4, field 12 in model 17
  // and field 11 in model 22, although the three hold the same set of names.
  return lists;
}

// Builds the exchanger table, models 0 to 29, with the same eight opening names as the pumps at
// fields 0 to 7. Model 0 repeats a block of seven names for three services: the first at fields 8
// to 14, the second at 30 to 36 and the third at 37 to 43, with the shared names at 15 to 29
// between the first and the second. The distance is therefore 22 from first to second but only 7
// from second to third, and no single step leads through all three.
const std::vector<FieldList>& ExchangerFields() {
  // The names must be kept letter for letter and not built from a pattern or evened out. In model
  // 0 the second service has CpDesignTemperatureInletSecondServ, while the first and third end in
  // the full word, as in CpDesignTemperatureInletThirdService. The TEMA names vary as well: models
  // 1 to 3 have one CpTEMAType near the end, whereas model 4 has CpFrontEndTEMAType,
  // CpShellTEMAType and CpRearEndTEMAType at fields 10 to 12 and no CpTEMAType.
  static const std::vector<FieldList> lists{
      // 0
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpBareTubeAreaFirstService", "CpTubeMaterialFirstService", "CpDesignGaugePressureFirstService", "CpDesignTemperatureInletFirstService", "CpTubeOutsideDiameterFirstService", "CpTubeWallThicknessFirstService", "CpCorrosionAllowanceFirstService", "CpTubeLength", "CpBayWidth", "CpNumberBays", "CpHeight", "CpNumberWalkways", "CpPlenumType", "CpLouverType", "CpFinType", "CpFinPitch", "CpFinMaterial", "CpTubeFinHeight", "CpNumberTubeRows", "CpTubePitch", "CpNumberFansPerBay", "CpPowerPerFan", "CpBareTubeAreaSecondService", "CpTubeMaterialSecondService", "CpDesignGaugePressureSecondService", "CpDesignTemperatureInletSecondServ", "CpTubeOutsideDiameterSecondService", "CpTubeWallThicknessSecondService", "CpCorrosionAllowanceSecondService", "CpBareTubeAreaThirdService", "CpTubeMaterialThirdService", "CpDesignGaugePressureThirdService", "CpDesignTemperatureInletThirdService", "CpTubeOutsideDiameterThirdService", "CpTubeWallThicknessThirdService", "CpCorrosionAllowanceThirdService"},
      // 1
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpNumberShells", "CpTubeMaterial", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubeSealType", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpExpansionJointYN", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpChannelMaterial", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpNumberShellPasses", "CpStressRelief", "CpWeldXrayPercent", "CpTEMAType", "CpVendorGrade", "CpRegulationType"},
      // 2
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpNumberShells", "CpTubeMaterial", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubeSealType", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpExpansionJointYN", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpChannelMaterial", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpNumberShellPasses", "CpStressRelief", "CpWeldXrayPercent", "CpTEMAType", "CpVendorGrade", "CpRegulationType"},
      // 3
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpNumberShells", "CpTubeMaterial", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubeSealType", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpExpansionJointYN", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpChannelMaterial", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpNumberShellPasses", "CpStressRelief", "CpWeldXrayPercent", "CpTEMAType", "CpVendorGrade", "CpRegulationType"},
      // 4
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpNumberShells", "CpFrontEndTEMAType", "CpShellTEMAType", "CpRearEndTEMAType", "CpHeatExchangerOption", "CpTubeMaterial", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubeSealType", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpExpansionJointYN", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpChannelMaterial", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpNumberShellPasses", "CpStressRelief", "CpWeldXrayPercent", "CpVendorGrade", "CpRegulationType"},
      // 5
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpTubeMaterial", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpNumberTubes", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpShellThickness", "CpShellCorrosionAllowance"},
      // 6
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeaterPower"},
      // 7
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea", "CpPipeDiameter", "CpFlowrate"},
      // 8
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea", "CpTubeLength", "CpNumberTubesPerShell", "CpDesignGaugePressure", "CpDesignTemperature"},
      // 9
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea", "CpTubeLength", "CpNumberFins", "CpDesignGaugePressure", "CpNumberTubesPerShell"},
      // 10
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea", "CpFlowrate"},
      // 11
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea"},
      // 12
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea"},
      // 13
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpTubeLength", "CpFlowrate"},
      // 14
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea", "CpTubeDesignGaugePressure"},
      // 15
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpHeatTransferArea"},
      // 16
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpFlowrate", "CpHeatTransferArea"},
      // 17
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpPlateMaterial", "CpHeatTransferArea", "CpNumberPlates", "CpDesignGaugePressure", "CpDesignTemperature"},
      // 18
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpTubeMaterial", "CpDoublePipeSize", "CpTotalTubeArea", "CpTubeLengthPerPass", "CpNumberTubePasses", "CpFrameOption"},
      // 19
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpWaterFlowrate", "CpTemperatureRise", "CpSSSkidWaterPipeRequired", "CpExpansionTank", "CpCondensateReturnPump"},
      // 20
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpPlateMaterial", "CpFrameMaterial", "CpAreaPerPlate", "CpTotalPlateAreaZone1", "CpNumberPlatesZone1", "CpTotalPlateAreaZone2", "CpNumberPlatesZone2", "CpTotalPlateAreaZone3", "CpNumberPlatesZone3"},
      // 21
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpLiquidFlowrate", "CpTemperatureRise", "CpSpecificHeat"},
      // 22
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpNumberShells", "CpTubeMaterial", "CpHeatExchangerOption", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpTubePortDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpDuty", "CpVaporizationPercent", "CpSpecificGravityBottoms", "CpMolecularWeightBottoms", "CpHeatOfVaporization", "CpStressRelief", "CpTEMAType"},
      // 23
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpThermosiphonType", "CpHeatTransferArea", "CpNumberShells", "CpTubeMaterial", "CpHeatExchangerOption", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpDuty", "CpVaporizationPercent", "CpSpecificGravityBottoms", "CpMolecularWeightBottoms", "CpHeatOfVaporization", "CpStressRelief", "CpTEMAType"},
      // 24
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpHeatTransferArea", "CpNumberShells", "CpTubeMaterial", "CpHeatExchangerOption", "CpTubeDesignGaugePressure", "CpDesignTemperatureTube", "CpOperatingTemperatureTube", "CpTubeOutsideDiameter", "CpShellMaterial", "CpDesignGaugePressureShell", "CpDesignTemperatureShell", "CpOperatingTemperatureShell", "CpTubeSidePipeMaterial", "CpShellSidePipeMaterial", "CpNumberTubesPerShell", "CpTubeLengthExtended", "CpTubeGage", "CpTubeWallThickness", "CpTubeCorrosionAllowance", "CpTubePitch", "CpTubePitchSymbol", "CpShellDiameter", "CpTubePortDiameter", "CpShellThickness", "CpShellCorrosionAllowance", "CpTubeSheetMaterial", "CpTubeSheetThickness", "CpTubeSheetCorrosionAllowance", "CpCladdingThickness", "CpCladdingMaterial", "CpCladdingLocation", "CpNumberTubePasses", "CpDuty", "CpVaporizationPercent", "CpSpecificGravityBottoms", "CpMolecularWeightBottoms", "CpHeatOfVaporization", "CpStressRelief", "CpTEMAType"},
      // 25
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpDuty", "CpStandardGasFlowrate", "CpProcessType", "CpDesignGaugePressure", "CpDesignTemperature"},
      // 26
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpDuty", "CpStandardGasFlowrate", "CpProcessType", "CpDesignGaugePressure", "CpDesignTemperature"},
      // 27
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpDuty", "CpStandardGasFlowrate", "CpProcessType", "CpDesignGaugePressure", "CpDesignTemperature"},
      // 28
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpDuty", "CpStandardGasFlowrate", "CpProcessType", "CpDesignGaugePressure", "CpDesignTemperature"},
      // 29
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpDuty", "CpStandardGasFlowrate", "CpProcessType", "CpDesignGaugePressure", "CpDesignTemperature"},
  };
  // Models 1, 2 and 3 share one field order, as do 11, 12 and 15, then 22 and 24, and 25 to 29.
  // Model 23 is close to 22 but begins with CpThermosiphonType at field 8 and lacks
  // CpTubePortDiameter. So CpShellDiameter is field 29 in model 22 and field 30 in model 23, while
  // CpShellThickness is field 31 in both. A spot check of one late field can thus agree although
  // the earlier ones are offset; compare the lists from the start.
  return lists;
}

// Builds the vessel table, models 0 to 22. The usual eight opening names hold for all of them but
// model 19, which has CpReferenceNumber at field 2. There CpItemDescription moves from 2 to 3,
// CpUserTag from 3 to 4 and CpNumberItems from 7 to 8. Code that takes a fixed index for one of
// these common fields would therefore hit its neighbour in model 19: field 7 is CpQuotedCost there
// and CpNumberItems in the other vessel models.
const std::vector<FieldList>& VesselFields() {
  // Optional groups sit inside the lists and not at their ends, so they displace what follows.
  // Model 2 has the names of model 0 plus four jacket names at fields 18 to 21, which moves
  // CpManholeDiameter from 18 to 22. Model 6 relates to model 4 in the same way: the jacket names
  // take fields 17 to 20, and CpSkirtHeight moves from 17 to 21. Model 11 has only three jacket
  // names, without CpJacketType, and starts its own part with CpShellMaterial because it has no
  // CpApplication.
  static const std::vector<FieldList> lists{
      // 0
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpApplication", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentLength", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpCladdingMaterial", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpDripLegDiameter", "CpDripLegLength", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpWeldEfficiencyPercent", "CpStressRelief", "CpCladdingThickness", "CpStiffeningRingSpacing", "CpHeadType", "CpNumberBodyFlangeSets", "CpDiameterType"},
      // 1
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpApplication", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentLength", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpCladdingMaterial", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpDripLegDiameter", "CpDripLegLength", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpWeldEfficiencyPercent", "CpStressRelief", "CpCladdingThickness", "CpStiffeningRingSpacing", "CpHeadType", "CpNumberBodyFlangeSets", "CpDiameterType"},
      // 2
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpApplication", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentLength", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpCladdingMaterial", "CpJacketGaugePressure", "CpJacketType", "CpJacketThickness", "CpJacketMaterial", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpDripLegDiameter", "CpDripLegLength", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpWeldEfficiencyPercent", "CpStressRelief", "CpCladdingThickness", "CpStiffeningRingSpacing", "CpHeadType", "CpNumberBodyFlangeSets", "CpDiameterType"},
      // 3
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpVesselLength", "CpOperatingTemperature", "CpHeadType", "CpJacketType"},
      // 4
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpApplication", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentHeight", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpSkirtHeight", "CpVesselLegHeight", "CpWindSeismicDesign", "CpFluidVolumePercent", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpDemisterThickness", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpNumberBodyFlangeSets", "CpWeldEfficiencyPercent", "CpStressRelief", "CpCladdingMaterial", "CpCladdingThickness", "CpStiffeningRingSpacing", "CpHeadType", "CpHeadThicknessBottom", "CpHeadThicknessTop", "CpDiameterType", "CpASMEDesignBasis", "CpStartStopCycles", "CpPressureCycles", "CpPressureAmplitudePercent", "CpNumberHydrostaticTests", "CpTemperatureCycles", "CpTemperatureAmplitudePercent"},
      // 5
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpApplication", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentHeight", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpSkirtHeight", "CpVesselLegHeight", "CpWindSeismicDesign", "CpFluidVolumePercent", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpDemisterThickness", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpNumberBodyFlangeSets", "CpWeldEfficiencyPercent", "CpStressRelief", "CpCladdingMaterial", "CpCladdingThickness", "CpStiffeningRingSpacing", "CpHeadType", "CpHeadThicknessBottom", "CpHeadThicknessTop", "CpDiameterType", "CpASMEDesignBasis", "CpStartStopCycles", "CpPressureCycles", "CpPressureAmplitudePercent", "CpNumberHydrostaticTests", "CpTemperatureCycles", "CpTemperatureAmplitudePercent"},
      // 6
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpApplication", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentHeight", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpJacketGaugePressure", "CpJacketType", "CpJacketThickness", "CpJacketMaterial", "CpSkirtHeight", "CpVesselLegHeight", "CpWindSeismicDesign", "CpFluidVolumePercent", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpDemisterThickness", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpNumberBodyFlangeSets", "CpWeldEfficiencyPercent", "CpStressRelief", "CpCladdingMaterial", "CpCladdingThickness", "CpStiffeningRingSpacing", "CpHeadType", "CpHeadThicknessBottom", "CpHeadThicknessTop", "CpDiameterType", "CpASMEDesignBasis", "CpStartStopCycles", "CpPressureCycles", "CpPressureAmplitudePercent", "CpNumberHydrostaticTests", "CpTemperatureCycles", "CpTemperatureAmplitudePercent"},
      // 7
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpVolumeUnits", "CpLiquidVolumeGallonsBarrels", "CpVesselDiameter", "CpVesselHeight", "CpRoofType", "CpBottomType", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpCladdingMaterial", "CpCladdingThickness", "CpFluidSpecificGravity", "CpDiameterType", "CpFlameArrestorDiameter", "CpConservationVentDiameter"},
      // 8
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpGasVolume", "CpVesselDiameter", "CpVesselHeight", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpCladdingMaterial", "CpCladdingThickness", "CpDiameterType"},
      // 9
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpCladdingMaterial", "CpCladdingThickness", "CpDiameterType", "CpASMEDesignBasis", "CpStartStopCycles", "CpPressureCycles", "CpPressureAmplitudePercent", "CpNumberHydrostaticTests", "CpTemperatureCycles", "CpTemperatureAmplitudePercent"},
      // 10
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpCladdingMaterial", "CpCladdingThickness", "CpDiameterType"},
      // 11
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpTangentTangentHeight", "CpDesignGaugePressure", "CpVacuumDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpJacketGaugePressure", "CpJacketThickness", "CpJacketMaterial", "CpSkirtHeight", "CpVesselLegHeight", "CpWindSeismicDesign", "CpFluidVolumePercent", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpWeldEfficiencyPercent", "CpStressRelief", "CpStiffeningRingSpacing", "CpHeadType", "CpDiameterType"},
      // 12
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight", "CpDesignGaugePressure", "CpTemperature"},
      // 13
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight", "CpDesignGaugePressure", "CpTemperature"},
      // 14
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpVesselLegHeight", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpNumberBodyFlangeSets", "CpStressRelief", "CpCladdingMaterial", "CpCladdingThickness", "CpHeadThicknessBottom", "CpHeadThicknessTop", "CpDiameterType", "CpASMEDesignBasis", "CpStartStopCycles", "CpPressureCycles", "CpPressureAmplitudePercent", "CpNumberHydrostaticTests", "CpTemperatureCycles", "CpTemperatureAmplitudePercent", "CpFluidSpecificGravity"},
      // 15
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpSolidVolume", "CpVesselDiameter", "CpVesselHeight", "CpDesignTemperature", "CpOperatingTemperature", "CpVesselLegHeight", "CpDriverPower", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpNumberBodyFlangeSets", "CpStressRelief", "CpCladdingMaterial", "CpCladdingThickness", "CpDiameterType"},
      // 16
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShapeSymbol", "CpDiameterInside", "CpVesselHeight", "CpChestVolume", "CpTileLiningType", "CpTileLiningPercent", "CpConfiguration", "CpInstallationOption", "CpThicknessBottom", "CpWallThicknessBottom", "CpWallThicknessTop", "CpRoofThickness", "CpSoilLoadCapacity", "CpSoilType", "CpProductDensity", "CpExcavationExclusionPercent", "CpFootingsExclusionPercent", "CpFloorExclusionPercent"},
      // 17
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpGroupType", "CpInsideLength", "CpVesselHeight", "CpInsideWidth", "CpChestVolume", "CpTileLiningType", "CpTileLiningPercent", "CpConfiguration", "CpInstallationOption", "CpGroupVolume", "CpNumberChestsInGroup", "CpNumberPartitionsLengthwise", "CpNumberPartitionsWidthwise", "CpThicknessBottom", "CpWallThicknessBottom", "CpWallThicknessTop", "CpRoofThickness", "CpSoilLoadCapacity", "CpSoilType", "CpProductDensity", "CpExcavationExclusionPercent", "CpFootingsExclusionPercent", "CpFloorExclusionPercent", "CpWallLengthExclusionPercent", "CpWallWidthExclusionPercent"},
      // 18
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight", "CpTileLiningType", "CpTileLiningPercent", "CpRoofType", "CpDesignGaugePressure", "CpDesignTemperature", "CpOperatingTemperature", "CpManholeDiameter", "CpNumberManholes", "CpInternalsWeightPercent", "CpBaseMaterialThickness", "CpCorrosionAllowance", "CpCladdingMaterial", "CpCladdingThickness", "CpFluidSpecificGravity", "CpDiameterType", "CpBottomType"},
      // 19
      {"CpRemarks1", "CpRemarks2", "CpReferenceNumber", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpShellMaterial", "CpApplication", "CpLiquidVolume", "CpVesselDiameter", "CpVesselHeight", "CpOperatingTemperature", "CpCoverType", "CpBottomType", "CpJacketType"},
      // 20
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpWaterFlowrate", "CpTemperatureRange", "CpApproachGradient", "CpWetBulbTemperature", "CpLengthEachHeader"},
      // 21
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpWaterFlowrate", "CpTemperatureRange", "CpApproachGradient", "CpWetBulbTemperature", "CpLengthEachHeader"},
      // 22
      {"CpRemarks1", "CpRemarks2", "CpItemDescription", "CpUserTag", "CpStructureTag", "CpComponentWBS", "CpQuotedCost", "CpNumberItems", "CpWaterFlowrate", "CpTemperatureRange", "CpApproachGradient", "CpWetBulbTemperature", "CpNumberCells"},
  };
  // A quantity may go by another name in another model, so a search by name needs the model too.
  // The volume is CpLiquidVolume in many lists, but CpLiquidVolumeGallonsBarrels in model 7,
  // CpGasVolume in 8, CpSolidVolume in 15 and CpChestVolume in 16 and 17, and models 20 to 22 have
  // no volume field. Equal lists occur here as well: 0 and 1, 4 and 5, 12 and 13, 20 and 21. Model
  // 22 differs from 21 only in its last name, CpNumberCells in place of CpLengthEachHeader.
  return lists;
}

// Shared lookup behind the four public functions: they differ only in the table they pass in, so
// the range checks and the handling of the prefix are kept in this one place. It picks the model's
// list, then the field within it, and returns the name as a new string. An index outside the table
// is not an error here; it gives an empty string and throws nothing for it. Both indexes count
// from 0.
std::string FieldName(const std::vector<FieldList>& lists, std::int16_t model, std::int16_t field,
                      std::int16_t dropPrefix) {
  // A model of -1, which the edit form uses for "none chosen", ends here with an empty result, as
  // does a number past the last list, such as pipe model 7 when the table has 0 to 6. The sign is
  // tested before the cast, so the cast sees only values from 0 up; converted to the unsigned size
  // type, -1 would turn into a huge number. The test has to come before the next line, because
  // operator[] on a vector does no range check of its own.
  if (model < 0 || static_cast<std::size_t>(model) >= lists.size()) return std::string();
  // Binds a reference, so the model's list is not copied for each lookup. It stays valid because
  // the tables passed in are statics that nothing changes after they are built.
  const FieldList& list = lists[static_cast<std::size_t>(model)];
  // The limit is the length of this model's own list, not a common maximum. Pipe model 1 has
  // eleven names, so field 10 gives CpNumberTees and field 11 gives an empty string, while field
  // 11 of pipe model 0 is CpLiquidFlowrate. As no list contains an empty name, a caller can count
  // field up from 0 and stop at the first empty result to visit all the fields of a model without
  // knowing how many there are.
  if (field < 0 || static_cast<std::size_t>(field) >= list.size()) return std::string();
  // Makes a string of its own from the literal. The cut below then changes only this copy, and the
  // table gives the full name again on the next call.
  std::string name = list[static_cast<std::size_t>(field)];
  // Any value but 0 asks for the short form, so 1 and -1 act alike. The cut goes by position: it
  // removes the first two characters without looking at them, which fits because each name in the
  // tables begins with Cp. CpPipeLength becomes PipeLength. A table name with another prefix, or
  // with none, would lose two letters of its real text. The size test leaves a name of fewer than
  // two characters as it is.
  if (dropPrefix != 0 && name.size() >= 2) name.erase(0, 2);
  // Each name in the tables is longer than its two-letter prefix, so the result is not empty for a
  // valid pair of indexes, with or without the prefix. An empty string therefore means just one
  // thing, an index out of range. Adding a blank entry as a placeholder, or one that is only Cp,
  // would blur this and would end a loop that stops at the first empty name.
  return name;
}

}  // namespace

// Looks up a name in the pipe table. For example, model 4, field 7 and dropPrefix 0 give
// CpPipeDiameter, and with dropPrefix 1 the result is PipeDiameter. The same field number in model
// 0 gives CpCustomPipeSpec, since the diameter is field 9 there. Valid models are 0 to 6.
std::string GetKbasePipeFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix) {
  // PipeFields() is evaluated before the helper checks the indexes, so the first call builds the
  // pipe table even when the model is -1. Each kind has a table of its own, and a run that asks
  // only for pipes doesn't build the other three.
  return FieldName(PipeFields(), model, field, dropPrefix);
}

// Looks up a name in the pump table, whose models run from 0 to 26. Model 13 with field 10 and a
// nonzero dropPrefix gives InletOutletDiameter; model 27 gives an empty string whatever the field
// is.
std::string GetKbasePumpFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix) {
  // Model comes before field, and both have the same type, so the compiler accepts them the wrong
  // way round. Often both readings are in range, and the mistake yields a plausible name instead
  // of an empty one: model 10, field 12 is CpFluidSpecificGravity, but model 12, field 10 is
  // CpLiquidFlowrate. Keep the order the same here, in the helper and at each call.
  return FieldName(PumpFields(), model, field, dropPrefix);
}

// Looks up a name in the exchanger table, models 0 to 29. Model 20 with field 14 gives
// CpNumberPlatesZone2: fields 0 to 7 are the common opening, 8 to 10 describe the plates and the
// frame, and from 11 on the total area and the number of plates alternate for zones 1, 2 and 3.
std::string GetKbaseExchangerFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix) {
  // The lengths differ widely within this table, so a field index kept from one model must be
  // looked up afresh when the model changes. Field 10 is CpDesignGaugePressureFirstService in
  // model 0, but model 6 ends with CpHeaterPower at field 9 and returns an empty string for 10.
  return FieldName(ExchangerFields(), model, field, dropPrefix);
}

// Looks up a name in the vessel table, models 0 to 22. Model 18 with field 2 and dropPrefix 1
// gives ItemDescription, while the same call for model 19 gives ReferenceNumber, because that list
// has one more name near its start.
std::string GetKbaseVesselFieldName(std::int16_t model, std::int16_t field, std::int16_t dropPrefix) {
  // A further kind of component would follow this pattern: a table function with its own static
  // lists and a thin public function that passes it to the shared lookup. The limits come from the
  // size of the lists, so a model or a name appended at the end is found without a change here. At
  // the end of this table, model 22 with field 12 gives CpNumberCells, and field 13 gives an empty
  // string.
  return FieldName(VesselFields(), model, field, dropPrefix);
}

}  // namespace Kbase
