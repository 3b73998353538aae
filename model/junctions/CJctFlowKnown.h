/*
 * Holds the boundary's user values beside separate run values for the solver. Junction code
 * reaches them through the CJctBasicType overrides, and the time tables come from the
 * CJctTransientData base. The grid and listing methods read the same user fields and use the same
 * numeric ids for flow type, flow, temperature, loss factor and optimization level, so a
 * renumbered id has to change in both. Flow and position are private and read through virtual
 * getters; the other inputs are plain public fields, and whoever writes a number there has to
 * write its unit text as well.
 */
#pragma once
// CJctFlowKnown: the type object of an assigned flow (type code 3), a flow boundary: a known
// mass or volumetric flow enters the system (inflow) or leaves it (outflow) through the
// junction's single pipe, with the loss factor of the connection, the temperature of the
// entering fluid, a slurry flow kind and time tables of the flow for extended-time runs.
#include <cstdint>
#include <string>

#include "model/junctions/CJctBasicType.h"
#include "model/junctions/CJctTransientData.h"

// TransientData is overridden to forward to the CJctTransientData base, so a caller holding the
// basic type still gets the tables. That non-const override hides the const version in this class,
// which is why the grid code casts to CJctTransientData before reading a table of a const object.
class CJctFlowKnown final : public CJctBasicType, public CJctTransientData {
 public:
  CJctFlowKnown();

  // Has to stay equal to the number passed to TypedSlot<CJctFlowKnown>(3) in
  // CopyJctTypeDataFromGrid, or that copy would look in the wrong slot.
  std::int16_t TypeCode() const override { return 3; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Flow List]"; }

  // ---- input -------------------------------------------------------------------------------
  std::int16_t FlowType = 0;  // 0 volumetric, 1 mass
  float Flow() const override { return flow_; }
  void SetFlow(float value) { flow_ = value; }
  // flow_ is a number in these units, so the two are copied together. The grid copy also compares
  // this text with the units of a flow table before it takes the table over.
  std::string FlowUnits = "None";
  std::int16_t Position() const override { return position_; }  // 0 inflow, 1 outflow
  // Takes the value unchecked. For a code other than 0 or 1 the grid and pop-up leave out the flow
  // type and the listing cell stays blank.
  void SetPosition(std::int16_t value) { position_ = value; }
  float Temperature = 0.0f;
  std::string TemperatureUnits = "None";
  float LossValue = 0.0f;
  std::string FluidName = "None";
  // Displayed beside the flow rate when the host's slurry model mode is 2, and copied together
  // with the flow.
  std::int16_t SlurryFlowType = 0;

  // ---- run values --------------------------------------------------------------------------
  float SteadyFlow = 0.0f;  // lbm/s
  float SlurryFlowMultiplier = 1.0f;
  double FlowSolver = 0.0;
  double TemperatureSolver = 0.0;

  // ---- checks and solver interface ---------------------------------------------------------
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  float GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                  float& solverValue) override;
  void TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) override;
  void TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- time tables -----------------------------------------------------------------------------
  CRawDataSet* TransientData(std::int16_t i) override { return CJctTransientData::TransientData(i); }
  std::string GetTransientTextData(const CJctCommon& parent) const override;
  bool SteadyTransientConsistent(const CJctCommon& parent, std::string& message) const override;

  // ---- record, copying ---------------------------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  void CopyOptimizationData(const CJctFlowKnown& other) { optimizeFlag_ = other.optimizeFlag_; }
  // Entry point through the base type. An object of another type makes the cast yield null, and
  // nothing is copied.
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctFlowKnown*>(&other)) CopyOptimizationData(*same);
  }
  std::string RemoveNonCustomData(const std::string& text) const override { return text; }
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const MDItems& MDSelectionItems() const override;
  // These ids have to be among those offered by MDSelectionItems, as 101, 102, 103 and 105 now
  // are.
  std::vector<std::int16_t> MDDefaultIds() const override { return {101, 102, 103, 105}; }
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

 private:
  CJctCommon* Parent() const;
  double Rho() const;
  float flow_ = 0.0f;
  std::int16_t position_ = 0;
  float savedFlow_ = 0.0f, savedElevation_ = 0.0f, savedTemperature_ = 0.0f;
};
