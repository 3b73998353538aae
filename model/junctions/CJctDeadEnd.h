/*
 * Declares two final junction types that plug into CJctBasicType through its overrides and differ
 * mainly in how much data they carry. The dead end has record, scenario, copy and listing methods
 * that all work on its optimization flag or cost description. The volume balance type overrides
 * far less and relies on the base class for the rest. Some methods come as a pair, a plain one and
 * an override with the wider signature that callers reach through the base class.
 */
#pragma once
// CJctDeadEnd (type code 11), the closed end of a single pipe, which carries only an
// optimization level and a junction cost item; and CJctVolBal (type code 19), a point between
// exactly two pipes, one entering and one leaving, with no data of its own.
#include <cstdint>
#include <string>

#include "model/junctions/CJctBasicType.h"

class CJctDeadEnd final : public CJctBasicType {
 public:
  CJctDeadEnd();

  // The same 11 is tested by CopyJctTypeFrom and used there to fetch the typed slot, so the values
  // must stay equal.
  std::int16_t TypeCode() const override { return 11; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "[Dead End List]"; }


  bool JctConnectionsOK(CJctCommon& jct) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;
  // Empty on purpose of the interface: this type has no values of its own to prepare for a solver.
  void SetupInitialSolverData(std::int32_t /*solverType*/) override {}
  // The pop-up line of the optimization level.
  std::vector<std::string> FillJctTypePopUp();
  // Ignores both arguments, so short and full pop-ups look alike.
  std::vector<std::string> FillJctTypePopUp(std::int16_t typeFlag, const CJctCommon& parent) override;
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  bool CopyJctTypeDataFromGrid(CJctCommon& owner, const CJctCommon& source, const ui::FlexGrid& grid) override;

  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  // Must read the fields in the order BuildJctTypeData writes them, and leaves position alone when
  // only custom data is wanted.
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  void SetDataOrigin(std::int16_t slot, const std::string& scenarioName) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;
  // Takes the flag only; the cost description is not part of the optimization data copied here.
  void CopyOptimizationData(const CJctDeadEnd& other) { optimizeFlag_ = other.optimizeFlag_; }
  // Reached through the base class with any junction type. A type other than the dead end fails
  // the cast and is ignored without notice.
  void CopyOptimizationData(const CJctType& other) override {
    if (const auto* same = dynamic_cast<const CJctDeadEnd*>(&other)) CopyOptimizationData(*same);
  }
  std::string RemoveNonCustomData(const std::string& text) const override { return text; }
  const MDItems& MDSelectionItems() const override;
  // Column headers of one listing item (each column's two header lines) and its cells appended
  // to a tab-separated row.
  static std::vector<std::pair<std::string, std::string>> MDHeaderColumns(std::int16_t item);
  using CJctType::FillJctTypeMDGrid;
  // An added overload, not an override. The using declaration above it keeps the base class
  // versions of the name visible, which this declaration would otherwise hide.
  void FillJctTypeMDGrid(std::int16_t item, std::string& row) const;
  std::vector<MDColumn> JctTypeMDColumns(std::int16_t param) const override;
  std::vector<std::string> JctTypeMDCells(const CJctCommon& parent, std::int16_t param) const override;
};

// Has no record, copy or listing overrides of its own, so for those the inherited behaviour
// applies.
class CJctVolBal final : public CJctBasicType {
 public:
  CJctVolBal();

  std::int16_t TypeCode() const override { return 19; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override { return "None"; }


  bool JctConnectionsOK(CJctCommon& jct) override;
  std::int32_t ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                       std::int16_t newInt, const std::string& newText) override;
  void SetupInitialSolverData(std::int32_t /*solverType*/) override {}
  std::vector<std::string> FillJctTypePopUp();
  // Forwards to the overload without arguments, which gives blank lines and a count of 0 for any
  // typeFlag.
  std::vector<std::string> FillJctTypePopUp(std::int16_t, const CJctCommon&) override { return FillJctTypePopUp(); }
  bool FillJctTypeGrid(ui::FlexGrid& grid, const CJctCommon& parent) override;
  // Returns an empty string and at most sets the two data versions, yet keeps the full signature
  // so that it overrides the base method.
  std::string BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNumber, std::int16_t& scenarioDataVersion,
                                       std::int16_t parentAppNumber, std::int16_t& parentDataVersion) override;
  std::string RemoveNonCustomData(const std::string& text) const override { return text; }
};
