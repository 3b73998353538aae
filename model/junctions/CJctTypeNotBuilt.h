#pragma once
// CJctTypeNotBuilt: the type object of a junction whose type has no class in this program. It
// answers with its type's fixed settings, keeps the type part of a record as it was read so
// that writing the junction again loses nothing, and reports the junction as not defined with
// a line that says why.
#include <cstdint>
#include <string>

#include "model/junctions/CJctType.h"
#include "model/junctions/JctDefinedItems.h"

class CJctTypeNotBuilt : public CJctType {
 public:
  explicit CJctTypeNotBuilt(std::int16_t typeCode);

  // The check line that reports the missing type.
  static std::string NotBuiltText(std::int16_t typeCode);

  std::int16_t TypeCode() const override { return code_; }
  bool IsBuilt() const override { return false; }
  void InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) override;
  std::string GetCustomHeader() const override;
  bool JctConnectionsOK(CJctCommon& jct) override;
  bool JctPropertiesOK(CJctCommon& jct, bool allowExtendedResults) override;
  void GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t returnStatus, bool definitionOnly,
                                std::string& definedString) override;
  std::int32_t OptimizeFlag() const override { return optimizeFlag_; }
  void SetOptimizeFlag(std::int16_t value) override { optimizeFlag_ = value; }
  // Every change of the global edit is refused: the parameter belongs to no known type.
  std::int32_t ChangeJctSpecificParams(std::int16_t, std::int16_t, float, std::int16_t,
                                       const std::string&) override {
    return 2;
  }

  // The type part as read (from the comma before its first field to the end of the line).
  std::string BuildJctTypeData(bool customJctDataOnly) const override;
  void ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode, bool customJctDataOnly,
                        std::int16_t dataVersion, int& errFlag, std::int16_t fromVersion = 0) override;
  // The scenario's own type part when it has one, else the parent's.
  std::string BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos, const std::string& scenarioString,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPos,
                                       const std::string& parentString, std::int16_t numParentPipes, int sepType,
                                       std::int32_t jctTypeDataSource, const std::string& scenarioName,
                                       std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                       std::int16_t parentAppNum, std::int16_t& parentDataVer) override;
  void CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) override;

  const std::string& StoredTypePart() const { return typePart_; }

 private:
  std::int16_t code_;
  std::int16_t optimizeFlag_ = 0;
  std::string typePart_;
  JctDefinedItems definedItems_;
};
