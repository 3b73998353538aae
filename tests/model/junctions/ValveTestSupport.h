#pragma once
// A fixture with valve-type junctions in the junction list and a host whose pipes have chosen
// flow areas (full and reduced), a heat-transfer switch and an analysis type.
#include <cmath>
#include <map>

#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctValve.h"
#include "model/pipes/CAddLoss.h"
#include "tests/model/junctions/JctTestSupport.h"
#include "common/COMMON.h"

namespace valvetest {
// The not-applicable special value as the valves store it.
inline const float kNA = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
}  // namespace valvetest

class ValveHost : public RecordingHost {
 public:
  std::map<std::int16_t, float> Reduced;  // pipe index -> reduced area (kind 3); else the full area
  bool HeatTransfer = false;
  std::int16_t Analysis = 1;
  float StartSeconds = 0.0f;
  std::map<std::int16_t, float> Density;
  std::map<std::int16_t, float> EnteredDensity;  // pipe index -> density entered for its fluid
  std::map<std::int16_t, float> HToP;
  bool GoalSeek = false;
  std::int16_t VrkNumber = 0;  // the junction whose parameter 0 is a goal-seek variable
  bool GoalSeekAvailable() const override { return GoalSeek; }
  bool IsVrkVariableUsed(std::int16_t number, std::int16_t parameter) const override {
    return number == VrkNumber && parameter == 0;
  }
  float PipeArea(std::int16_t pipe, std::int16_t kind) const override {
    if (kind == 3 || kind == 2) {
      auto it = Reduced.find(pipe);
      if (it != Reduced.end()) return it->second;
    }
    auto it = Areas.find(pipe);
    return it == Areas.end() ? 0.0f : it->second;
  }
  bool IsHeatTransferModel() const override { return HeatTransfer; }
  std::int16_t AnalysisType() const override { return Analysis; }
  double TransientStartTimeSeconds() const override { return StartSeconds; }
  float PipeDensity(std::int16_t pipe) const override {
    auto it = Density.find(pipe);
    return it == Density.end() ? 0.0f : it->second;
  }
  float PipeEnteredDensity(std::int16_t pipe) const override {
    auto it = EnteredDensity.find(pipe);
    return it == EnteredDensity.end() ? -1.0f : it->second;
  }
  float PipeHToP(std::int16_t pipe) const override {
    auto it = HToP.find(pipe);
    return it == HToP.end() ? 0.0f : it->second;
  }
};

class ValveFixture : public JunctionFixture {
 protected:
  void SetUp() override {
    JunctionFixture::SetUp();
    JunctionModel::SetHost(&valveHost);
    JunctionTypes::RegisterBuiltInTypes();
    savedAtm = COMPDATA::SysProps.AtmPressurePsia;
    COMPDATA::InputPrefs.PreferredUnits[Units::kTime] = "seconds";
  }
  void TearDown() override {
    COMPDATA::SysProps.AtmPressurePsia = savedAtm;
    COMPDATA::AddLossMgr.reset();
    JunctionFixture::TearDown();
  }
  // A junction of the type with the given signed pipes, added to the junction list (force: the
  // pipe numbers are stored as given, without the connection rules).
  CJctCommon& AddTyped(std::int16_t type, std::int16_t number, std::vector<std::int16_t> pipes = {},
                       bool force = false) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    CJctCommon& added = *GLOBAL::JctList.back();
    added.SetJctIndex(GLOBAL::NumJcts);
    for (std::int16_t pipe : pipes) added.AddPipe(pipe, false, force);
    return added;
  }
  template <class T>
  static T& Type(CJctCommon& jct) {
    return *dynamic_cast<T*>(jct.SpecificJunctionType());
  }
  // The flow area in square feet of a pipe of d inches.
  static float AreaOfInches(double d) { return static_cast<float>(3.14159265358979 * d * d / 4.0 / 144.0); }

  ValveHost valveHost;
  float savedAtm = 0.0f;
};

// A type object that is not bound to a junction, with its defaults.
template <class T>
T& Fresh(T& object) {
  std::string name;
  std::int16_t maxPipes = 0, condition = 0;
  object.InitializeJctType(name, maxPipes, condition);
  return object;
}
