// Pump curve fit check: the test that a fitted head curve closes off the first quadrant.
#include "model/PUMPMod_Model.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/GLOBAL.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "platform/ui/Form.h"
#include "platform/ui/Services.h"

#include <algorithm>
#include <vector>

namespace PUMPMod {

CJctPump* CheckedPump(std::int16_t jctIndex) {
  if (jctIndex < 1 || jctIndex > GLOBAL::NumJcts || static_cast<std::size_t>(jctIndex) >= GLOBAL::JctList.size()) {
    return nullptr;
  }
  CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
  return jct.JctType == 17 ? jct.TypedSlot<CJctPump>(17) : nullptr;
}

bool CheckPumpCurveFit(std::int16_t jctIndex, const std::vector<float>& constants, std::int16_t order, bool showMessage) {
  std::vector<float> c;
  const CPumpConfiguration* config = nullptr;
  const CJctPump* pump = nullptr;
  if (jctIndex >= 1) {
    pump = CheckedPump(jctIndex);
    if (!pump || pump->PumpType() != 0) return true;
    config = pump->PumpConfig(pump->CurrentConfig);
    if (!config || config->CurveFitType != 1) return true;
    for (std::int16_t i = 0; i < config->NumCurveFitConsts; ++i) c.push_back(config->CurveFitConstant(i));
  } else {
    for (std::int16_t i = 0; i <= order && static_cast<std::size_t>(i) < constants.size(); ++i) {
      c.push_back(constants[static_cast<std::size_t>(i)]);
    }
  }
  if (std::all_of(c.begin(), c.end(), [](float v) { return v == 0.0f; })) return true;
  const int n = static_cast<int>(c.size()) - 1;
  bool ok = false;
  if (n <= 0) {
    ok = true;
  } else if (n == 1) {
    ok = c[1] == 0.0f || (c[1] < 0.0f && -c[0] / c[1] >= 0.0f);
  } else {
    float x = 0.0f;
    std::int16_t result = CommonNumbers::SolvePolynomial(c, n, x, 0.0f, true, 1e-5f);
    if (n == 2) {
      if (result == CommonNumbers::kPolyRootFound && c[2] != 0.0f) {
        x = std::max(x, -c[1] / c[2] - x);  // the larger of the two roots
      }
      ok = (result == CommonNumbers::kPolyRootFound || result == CommonNumbers::kPolySingleRoot ||
            (result == CommonNumbers::kPolyNoRootComputed && c[2] == 0.0f)) &&
           CommonNumbers::PolynomialDerivative(x, c, n) <= 0.0f;
    } else if (result == CommonNumbers::kPolyNoRootComputed) {
      ok = true;
    } else if (result == CommonNumbers::kPolyNoAcceptableRoot) {
      ok = CommonNumbers::FindPolynomialRoot(c, n + 1, COMPDATA::SolutionControl.FlowTolType) >= 0.0f;
    } else {
      if (result == CommonNumbers::kPolyNegativeRoot) {
        float beyond = 0.0f;
        result = CommonNumbers::FindPolynomialRootBeyond(c, n, beyond, 0.0f, 1) == CommonNumbers::kPolyRootFound
                     ? CommonNumbers::kPolyRootFound
                     : std::int16_t{0};
        x = beyond;
      }
      ok = (result == CommonNumbers::kPolyRootFound || result == CommonNumbers::kPolySingleRoot) &&
           CommonNumbers::PolynomialDerivative(x, c, n) <= 0.0f;
    }
  }
  if (ok || !showMessage) return ok;
  const std::string sentence =
      "appears to have an invalid curve fit. The curve fit constants do not close off the first quandrant.";
  std::string text;
  if (jctIndex < 1) {
    text = "This pump " + sentence + " Please consult the User Guide or Help System for more information.";
  } else {
    const CJctCommon& jct = *GLOBAL::JctList[static_cast<std::size_t>(jctIndex)];
    text = "Junction " + jct.NumberAndName(false, 1, false);
    if (pump->NumConfigs() > 1) text += "\r\nConfiguration: " + config->ConfigName;
    text += "\r\n\r\nThe above pump " + sentence + " Please consult the User Guide or Help Syetm for more information.";
  }
  if (ui::Backend* backend = ui::CurrentBackend()) backend->services().setMousePointer(ui::MousePointer::Default);
  COMMON::ShowMessage(text, 16);
  return false;
}

}  // namespace PUMPMod
