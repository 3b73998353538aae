#pragma once
// A pump junction given one curve configuration whose pressure rise is rise - drop m^2 psid for a
// mass flow m in lbm/s (1750 rpm, 10 in impeller), made the pump's current configuration.

#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctPump.h"

namespace test_support {

inline void SetQuadraticPumpCurve(CJctPump& pump, float rise, float drop) {
  pump.FlowType = 1;
  pump.FlowUnits = "lbm/sec";
  pump.PressureType = 1;
  pump.PressureUnits = "psid";
  pump.AddPumpConfig();
  CPumpConfiguration& config = *pump.PumpConfig(pump.NumConfigs());
  config.RPM = 1750.0f;
  config.ImpellerDia = 10.0f;
  config.ImpellerDiaUnits = "inches";
  config.NumCurveFitConsts = 3;
  config.SetCurveFitConstant(0, rise);
  config.SetCurveFitConstant(1, 0.0f);
  config.SetCurveFitConstant(2, -drop);
  config.UpdateCheckForDataExist();
  pump.CurrentConfig = 1;
}

}  // namespace test_support
