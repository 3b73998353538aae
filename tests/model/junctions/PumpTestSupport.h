#pragma once
// A fixture with pump junctions in the junction list and a host that gives pipe flows, the
// solver's fluid power and the reliability setting.
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctPump.h"
#include "tests/model/junctions/JctTestSupport.h"

class PumpHost : public RecordingHost {
 public:
  double Flow = 0.0;
  double FluidPower = 0.0;
  bool Reliability = false;
  std::int16_t Slurry = 0;
  bool HeatTransfer = false;
  float Density = 0.0f;  // lbm/ft3; 0 the system properties' density
  double PipeOutputFlow(std::int16_t) const override { return Flow; }
  double PumpFluidPower(std::int16_t, bool) const override { return FluidPower; }
  bool EnableReliabilityFactor() const override { return Reliability; }
  std::int16_t SlurryModelMode() const override { return Slurry; }
  bool IsHeatTransferModel() const override { return HeatTransfer; }
  float SystemDensity() const override { return Density > 0.0f ? Density : RecordingHost::SystemDensity(); }
};

class PumpFixture : public JunctionFixture {
 protected:
  void SetUp() override {
    JunctionFixture::SetUp();
    JunctionModel::SetHost(&pumpHost);
    JunctionTypes::Register(17, [] { return std::make_unique<CJctPump>(); });
    JunctionTypes::Register(18, [] { return std::make_unique<CJctJetPump>(); });
    savedAtm = COMPDATA::SysProps.AtmPressurePsia;
  }
  void TearDown() override {
    COMPDATA::SysProps.AtmPressurePsia = savedAtm;
    JunctionFixture::TearDown();
  }
  // A junction of the type added to the model's junction list.
  CJctCommon& AddTyped(std::int16_t type, std::int16_t number) {
    auto jct = std::make_unique<CJctCommon>();
    jct->SetLoadFlagForObj(1);
    jct->SetNumber(number);
    jct->SetLoadFlagForObj(0);
    jct->InitializeJctType(type);
    GLOBAL::JctList.push_back(std::move(jct));
    GLOBAL::NumJcts = static_cast<std::int16_t>(GLOBAL::JctList.size() - 1);
    GLOBAL::JctList.back()->SetJctIndex(GLOBAL::NumJcts);
    return *GLOBAL::JctList.back();
  }
  CJctPump& AddPump(std::int16_t number) { return *AddTyped(17, number).TypedSlot<CJctPump>(17); }

  // A curve with constants in the solver's own units (mass flow in lbm/s, pressure in psid),
  // so working-curve values can be checked by hand.
  static CPumpConfiguration& AddConfig(CJctPump& pump, float rpm, float dia, std::vector<float> head,
                                       std::vector<float> eff = {}) {
    pump.FlowType = 1;
    pump.FlowUnits = "lbm/sec";
    pump.PressureType = 1;
    pump.PressureUnits = "psid";
    pump.PowerType = 0;
    pump.PowerUnits = "Decimal";
    pump.AddPumpConfig();
    CPumpConfiguration& c = *pump.PumpConfig(pump.NumConfigs());
    c.RPM = rpm;
    c.ImpellerDia = dia;
    c.ImpellerDiaUnits = "inches";
    c.NumCurveFitConsts = static_cast<std::int16_t>(head.size());
    for (std::size_t i = 0; i < head.size(); ++i) c.SetCurveFitConstant(static_cast<std::int16_t>(i), head[i]);
    c.NumEffCurveFitConsts = static_cast<std::int16_t>(eff.size());
    for (std::size_t i = 0; i < eff.size(); ++i) c.SetEffCurveFitConstant(static_cast<std::int16_t>(i), eff[i]);
    c.UpdateCheckForDataExist();
    return c;
  }

  PumpHost pumpHost;
  float savedAtm = 0.0f;
};
