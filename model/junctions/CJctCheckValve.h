/*
 * Declares a valve that adds an open or closed state and a re-open difference to the common loss
 * valve. The difference is held twice: as entered, with its kind and units, and in psi for the
 * solver. SetupInitialSolverData derives the second from the first, so a later change of the input
 * does not reach the solver until setup runs again. The scenario merge fills a map of origins
 * through SetDataOrigin, and DataOrigin reads it back.
 */
#pragma once
// CJctCheckValve: the junction type object of a check valve (type code 10): a loss element
// that lets flow pass one way and, once closed, re-opens when the pressure difference across it
// exceeds its re-open difference.
#include <cstdint>
#include <map>
#include <string>

#include "model/junctions/CJctLossValve.h"

// Loss model, areas, size and optimization come from the base class; only what is particular to a
// check valve is kept here.
class CJctCheckValve final : public CJctLossValve {
 public:
  CJctCheckValve();

  // The same 10 is passed to TypedSlot wherever this object is fetched from a junction, so the two
  // must stay equal.
  std::int16_t TypeCode() const override { return 10; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Check Valve List]"; }

  std::int16_t ValveState = 0;  // 0 open, 1 closed (the solver's)
  // 0 means a height of fluid in a length unit, another value a pressure; it decides which
  // conversion the solver setup uses.
  std::int16_t DeltaPressureType = 0;
  float DeltaPressure = 0.0f;
  // Left at "None", the difference counts as not entered, whatever number DeltaPressure holds.
  std::string DeltaPressureUnits = "None";
  float DeltaPressureSolver = 0.0f;  // psi
  double OutputVolFlowAcc = 0.0;
  double OutputMassFlowAcc = 0.0;
  // The general state calls work directly on ValveState, so a value set through them is also what
  // the record saves.
  std::int16_t JctState() const override { return ValveState; }
  void SetJctState(std::int16_t state) override { ValveState = state; }

  bool JctConnectionsOK(CJctCommon& parent) override;
  bool JctPropertiesOK(CJctCommon& parent, bool allowExtendedResults) override;
  void SetupInitialSolverData(std::int32_t solverType) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;

  // ---- global edit grid, pop-up and listing --------------------------------------------------------
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  const JctMDParams::JctMDChoice::Items& MDSelectionItems() const override;
  std::vector<std::int16_t> MDDefaultIds() const override;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  // The different parameter list makes this an overload and not an override: a call through the
  // base class arrives at the form below, which passes it on to this one.
  std::string BuildJctTypeScenarioData(int action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int32_t& parentPosition, const std::string& parentLine, int separatorCode,
                                       int& dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t& parentDataVersion);
  // The member-set form of the scenario merge (the type data source is reported through the
  // form above).
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  std::string DataOrigin(std::int16_t item) const;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyLevel) override;

 protected:
  // Loss types above 0 qualify for every target type, while type 0, a Cv, qualifies only for
  // target type 8. So a Cv offered to target type 10 is turned down.
  bool LossDataQualifies(std::int16_t targetType) const override { return LossType > 0 || targetType == 8; }
  // The border lies at 4: base type 3 still gives selector 1, base type 4 gives 3.
  std::int16_t BaseAreaPipeSelector(std::int32_t baseType) const override { return baseType >= 4 ? 3 : 1; }

 private:
  // Keyed by the item numbers of the edit grid, 102 to 112, with the scenario name as value; items
  // never noted have no entry.
  std::map<std::int16_t, std::string> dataOrigin_;
};
