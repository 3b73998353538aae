#pragma once
// CJctBranch: the type object of a branch (type code 1), a junction where up to 25 pipes meet.
// Per connected pipe it keeps two loss factors and the elevation of the connection above the
// junction; the junction may impose a flow on the network (a source or a sink), which may follow
// a time table in extended-time runs and may be adjusted by goal seek and control.
#include <cstdint>
#include <string>

#include "common/CommonStrings.h"
#include "common/SharedText.h"
#include "model/junctions/CJctPipeLossType.h"
#include "model/junctions/JctPipeValues.h"
#include "model/junctions/CJctTransientData.h"

class CJctBranch final : public CJctPipeLossType, public CJctTransientData {
 public:
  static constexpr std::int16_t kMaxPipes = 25;
  CJctBranch();

  std::int16_t TypeCode() const override { return 1; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Branch List]"; }

  // ---- input -------------------------------------------------------------------------------
  std::int16_t BoundaryFlowType = 0;  // 0 volumetric, 1 mass
  float BoundaryFlow() const override { return boundaryFlow_; }
  void SetBoundaryFlow(float value) { boundaryFlow_ = value; }
  std::int16_t BoundaryTempEnthFlag = 0;
  float BoundaryTemperature = 0.0f;
  SharedText BoundaryFlowUnits = "None";
  SharedText BoundaryTemperatureUnits = "None";
  SharedText FluidName = "None";

  // ---- per-pipe values ---------------------------------------------------------------------
  void ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex = -1) override;

  // ---- run values --------------------------------------------------------------------------
  float SteadyFlow = 0.0f;          // lbm/s
  double BoundaryFlowSolver = 0.0;  // lbm/s
  // A flow is imposed: a value other than 0 in a unit. Inline: the walk reading asks it of every
  // branch it meets.
  bool IsThereBoundaryFlow() const {
    return boundaryFlow_ != 0.0f && CommonStrings::IsTextSpecified(BoundaryFlowUnits);
  }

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

  // ---- record, copying, custom components, listing -------------------------------------------------
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  void CopyOptimizationData(const CJctBranch& other) { optimizeFlag_ = other.optimizeFlag_; }
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctBranch*>(&other)) CopyOptimizationData(*same);
  }
  void TransferNonCustomJctType(CCustomJct& component) const override;
  std::string RemoveNonCustomData(const std::string& text) const override;
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  const MDItems& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override { return {101, 102, 104}; }

  // ---- global edit grid, pop-up and listing columns --------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;

 private:
  CJctCommon* Parent() const;
  float boundaryFlow_ = 0.0f;
  float savedFlow_ = 0.0f;
};
