#pragma once
// The junction types that keep, for each connected pipe, an entering and a leaving loss factor
// and an elevation change (branch, spray discharge, assigned pressure).
#include <cstdint>
#include <string>

#include "model/junctions/CJctBasicType.h"
#include "model/junctions/JctPipeValues.h"

class CJctPipeLossType : public CJctBasicType {
 public:
  std::string ElevationDeltaUnits() const override { return elevationDeltaUnits_; }
  void SetElevationDeltaUnits(const std::string& units) { elevationDeltaUnits_ = units; }

  // ---- per-pipe values ---------------------------------------------------------------------
  float K_In(std::int16_t i) const { return pipes_.Get(0, i, JctPipeValues::SlotsFor(NumJctTypePipes)); }
  void SetK_In(std::int16_t i, float v) { pipes_.Set(0, i, JctPipeValues::SlotsFor(NumJctTypePipes), v); }
  float K_Out(std::int16_t i) const { return pipes_.Get(1, i, JctPipeValues::SlotsFor(NumJctTypePipes)); }
  void SetK_Out(std::int16_t i, float v) { pipes_.Set(1, i, JctPipeValues::SlotsFor(NumJctTypePipes), v); }
  float ElevationDelta(std::int16_t i) const override { return pipes_.Get(2, i, JctPipeValues::SlotsFor(NumJctTypePipes)); }
  void SetElevationDelta(std::int16_t i, float v) { pipes_.Set(2, i, JctPipeValues::SlotsFor(NumJctTypePipes), v); }
  // False while every per-pipe value (loss factors and elevation changes) is 0.
  bool HoldsPipeValues() const { return pipes_.HoldsValues(); }
  bool MayHaveElevationDeltas() const override { return HoldsPipeValues(); }

 protected:
  explicit CJctPipeLossType(std::int16_t maxPipes) : pipes_{3, maxPipes} {}

  std::string elevationDeltaUnits_ = "None";
  JctPipeValues pipes_;
};
