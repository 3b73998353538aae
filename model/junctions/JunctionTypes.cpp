#include "model/junctions/CJctType.h"

#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctDeadEnd.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctHeatExch.h"
#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctOrifice.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctScreen.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/CJctThreeWayValve.h"
#include "model/junctions/CJctTypeNotBuilt.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/CJctVenturi.h"

#include <array>

namespace JunctionTypes {

namespace {

std::array<Factory, 28>& Factories() {
  static std::array<Factory, 28> factories;
  return factories;
}

}  // namespace

bool IsTypeCode(std::int16_t code) { return (code >= 1 && code <= 21) || code == 27; }

bool Register(std::int16_t code, Factory factory) {
  if (!IsTypeCode(code)) return false;
  Factories()[static_cast<std::size_t>(code)] = std::move(factory);
  return true;
}

void Unregister(std::int16_t code) {
  if (IsTypeCode(code)) Factories()[static_cast<std::size_t>(code)] = nullptr;
}

std::unique_ptr<CJctType> Create(std::int16_t code) {
  if (!IsTypeCode(code)) return nullptr;
  const Factory& factory = Factories()[static_cast<std::size_t>(code)];
  return factory ? factory() : nullptr;
}

std::unique_ptr<CJctType> CreateOrStandIn(std::int16_t code) {
  if (!IsTypeCode(code)) return nullptr;
  std::unique_ptr<CJctType> type = Create(code);
  if (!type) type = std::make_unique<CJctTypeNotBuilt>(code);
  return type;
}

void RegisterBuiltInTypes() {
  // One line per type class, as the classes are added.
  Register(1, [] { return std::make_unique<CJctBranch>(); });
  Register(2, [] { return std::make_unique<CJctReservoir>(); });
  Register(3, [] { return std::make_unique<CJctFlowKnown>(); });
  Register(4, [] { return std::make_unique<CJctPressureKnown>(); });
  Register(7, [] { return std::make_unique<CJctTeeWye>(); });
  Register(11, [] { return std::make_unique<CJctDeadEnd>(); });
  Register(16, [] { return std::make_unique<CJctSpray>(); });
  Register(17, [] { return std::make_unique<CJctPump>(); });
  Register(18, [] { return std::make_unique<CJctJetPump>(); });
  Register(8, [] { return std::make_unique<CJctValve>(); });
  Register(9, [] { return std::make_unique<CJctControlValve>(); });
  Register(10, [] { return std::make_unique<CJctCheckValve>(); });
  Register(21, [] { return std::make_unique<CJctReliefValve>(); });
  Register(27, [] { return std::make_unique<CJctThreeWayValve>(); });
  Register(19, [] { return std::make_unique<CJctVolBal>(); });
  // Loss components.
  Register(5, [] { return std::make_unique<CJctAreaChange>(); });
  Register(6, [] { return std::make_unique<CJctElbow>(); });
  Register(12, [] { return std::make_unique<CJctOrifice>(); });
  Register(13, [] { return std::make_unique<CJctVenturi>(); });
  Register(14, [] { return std::make_unique<CJctScreen>(); });
  Register(15, [] { return std::make_unique<CJctHeatExch>(); });
  Register(20, [] { return std::make_unique<CJctGenComp>(); });
}

}  // namespace JunctionTypes
