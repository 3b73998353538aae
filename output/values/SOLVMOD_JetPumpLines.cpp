// The jet pump lines of the general output after a steady run: each jet pump's added pressure or
// head (with "Detailed Pump Information" on) and a warning for every jet pump whose suction flow
// reached the drop-off point of its characteristic.
#include "output/values/SOLVMOD_Results.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctJetPump.h"
#include "output/OUTPUT.h"
#include "output/values/ResultsAccess.h"
#include "output/windows/OutputForm.h"
#include "solver/SOLVMOD.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace SOLVMOD {

namespace {

constexpr std::int16_t kJetPumpType = 18;
constexpr int kJetPumpInfoGroup = 11;

// The jet pumps in the order of their numbers.
std::vector<std::int16_t> JetPumpLinesPumpsByNumber() {
  std::vector<std::int16_t> pumps;
  for (std::int16_t j = 1; j <= GLOBAL::NumJcts; ++j) {
    const CJctCommon* jct = ResultsAccess::JctOf(j);
    if (jct && jct->JctType == kJetPumpType) pumps.push_back(j);
  }
  std::stable_sort(pumps.begin(), pumps.end(), [](std::int16_t a, std::int16_t b) {
    return ResultsAccess::JctOf(a)->Number() < ResultsAccess::JctOf(b)->Number();
  });
  return pumps;
}

// The unit the pipe table shows a parameter in, or the fallback when the table does not show it.
std::string JetPumpLinesTableUnit(std::int16_t id, const std::string& fallback) {
  return OUTPUT::FindOutputParamIndex(2, id) > 0 ? OUTPUT::GetOutputParamUnits(2, id) : fallback;
}

// "Jet Pump Added Pressure at Junction n= value unit" (or head).
std::string JetPumpLinesAddedRise(std::int16_t jctIndex, const CJctCommon& jct) {
  const double rise = CalcJetPumpPressureRise(jctIndex);
  const std::string number = std::to_string(jct.Number());
  if (COMPDATA::InputPrefs.HGLPressure == 1) {
    const std::string fallback = JetPumpLinesTableUnit(18, COMPDATA::InputPrefs.PreferredUnits[6]);
    const std::string unit = CommonStrings::TrimBlanks(JetPumpLinesTableUnit(22, fallback));
    const double value = Units::ConvertPressure(static_cast<float>(rise), "psi", unit);
    return OutputText(kJetPumpInfoGroup, "Jet Pump Added Pressure at Junction xxxx",
                      number + "= " + COMPDATA::FormatNumberForOutput(value, value, value, -1) + " " + unit);
  }
  const std::string unit =
      CommonStrings::TrimBlanks(JetPumpLinesTableUnit(31, COMPDATA::InputPrefs.PreferredUnits[0]));
  const double value =
      rise * PressureToHeadFactor(jct.PipeIndex(1), Gravity) * Units::FeetToLengthFactor(unit);
  return OutputText(kJetPumpInfoGroup, "Jet Pump Added Head at Junction xxxx",
                    number + "= " + COMPDATA::FormatNumberForOutput(value, value, value, -1) + " " + unit);
}

}  // namespace

void WriteJetPumpLines() {
  if (IsExtendedTimeRun()) return;
  OutputForm* form = OutputForm::Instance();
  if (!form) return;
  form->LST_GeneralOutput.addItem(" ");
  const std::vector<std::int16_t> pumps = JetPumpLinesPumpsByNumber();
  if (COMPDATA::OutputControl.ShowPumpSection) {
    for (std::int16_t j : pumps) form->LST_GeneralOutput.addItem(JetPumpLinesAddedRise(j, *ResultsAccess::JctOf(j)));
  }
  for (std::int16_t j : pumps) {
    const CJctCommon& jct = *ResultsAccess::JctOf(j);
    if (!(jct.FlowJct > 0.0) || jct.SpecialCondition() != 0) continue;
    const CJctJetPump* jet = jct.TypedSlot<CJctJetPump>(kJetPumpType);
    const CPipe* suction = ResultsAccess::PipeOf(jct.PipeIndex(1));
    if (!jet || !suction) continue;
    if (suction->OutputFlowPipe / jct.FlowJct >= jet->MaxFlowRatio) {
      AddWarning(WarningWord::Warning,
                 OutputText(kJetPumpInfoGroup, "Flow rate at drop off point at Junction xxxx", WarningJctName(j, true)));
    }
  }
}

}  // namespace SOLVMOD
