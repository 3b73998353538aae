#pragma once
// One additional-loss item of the converter (a fitting or other loss) as the newer
// additional-loss files store it, one record line per item.
#include <cstdint>
#include <memory>
#include <string>

#include "convert/CRawDataSet.h"

namespace cvt {

class CAddLoss {
 public:
  std::int16_t DBSourceNum = 0;
  bool ReadOnly = false;
  std::int32_t ID = -1;
  std::int32_t Source = 0;
  std::int32_t Category = 0;
  std::string AddLossType;
  std::string AddLossSubType;
  std::int32_t AddLossGeometry = 0;
  float AddLossGeometryValue = 0.0f;
  std::string Name;
  std::string Reference;
  std::int32_t LossModelType = 0;
  float LossValue = 0.0f;
  std::shared_ptr<CRawDataSet> AddLossRawData;
  std::int32_t CurveFitType = 0;
  std::int16_t NumCurveFitConsts = 0;
  std::int16_t PressureType = 0;
  std::string PressureUnits;
  std::int16_t FlowType = 0;
  std::string FlowUnits;
  float R_D = 0.0f;
  bool IsDynamicK = false;
  std::int16_t OrigFromModelFile = 0;

  // The record line: version, ID, Source, Category, type, subtype, geometry and its value, name,
  // reference, loss model, then the loss value (models 1, -3, -6) or the data set (-4, -5).
  // Commas inside the texts are written as the character with code 21 (the readers turn them
  // back), so a comma in a name cannot split the record.
  std::string BuildData() const;
  void ParseData(const std::string& dataString, std::int32_t& position);
  // 1 when the loss data differ, 0 when they agree (name and reference are not compared).
  std::int16_t CompareLossData(const CAddLoss& other) const;
  std::string GetDisplayName(bool, bool) const { return std::string(); }
  void CalcLossForItem(std::int16_t, float, float) const {}

 private:
  std::int16_t recordVersion_ = 1;
};

}  // namespace cvt
