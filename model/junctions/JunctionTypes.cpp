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

bool Register(std::int16_t code, Factory factory) {
  if (!IsTypeCode(code)) return false;
  Factories()[static_cast<std::size_t>(code)] = std::move(factory);
  return true;
}

void Unregister(std::int16_t code) {
  if (IsTypeCode(code)) Factories()[static_cast<std::size_t>(code)] = nullptr;
}

std::shared_ptr<CJctType> Create(std::int16_t code) {
  if (!IsTypeCode(code)) return nullptr;
  const Factory& factory = Factories()[static_cast<std::size_t>(code)];
  return factory ? factory() : nullptr;
}

std::shared_ptr<CJctType> CreateOrStandIn(std::int16_t code) {
  if (!IsTypeCode(code)) return nullptr;
  std::shared_ptr<CJctType> type = Create(code);
  if (!type) type = std::make_shared<CJctTypeNotBuilt>(code);
  return type;
}

void RegisterBuiltInTypes() {
  // One line per type class, as the classes are added.
  Register(1, [] { return std::make_shared<CJctBranch>(); });
  Register(2, [] { return std::make_shared<CJctReservoir>(); });
  Register(3, [] { return std::make_shared<CJctFlowKnown>(); });
  Register(4, [] { return std::make_shared<CJctPressureKnown>(); });
  Register(7, [] { return std::make_shared<CJctTeeWye>(); });
  Register(11, [] { return std::make_shared<CJctDeadEnd>(); });
  Register(16, [] { return std::make_shared<CJctSpray>(); });
  Register(17, [] { return std::make_shared<CJctPump>(); });
  Register(18, [] { return std::make_shared<CJctJetPump>(); });
  Register(8, [] { return std::make_shared<CJctValve>(); });
  Register(9, [] { return std::make_shared<CJctControlValve>(); });
  Register(10, [] { return std::make_shared<CJctCheckValve>(); });
  Register(21, [] { return std::make_shared<CJctReliefValve>(); });
  Register(27, [] { return std::make_shared<CJctThreeWayValve>(); });
  Register(19, [] { return std::make_shared<CJctVolBal>(); });
  // Loss components.
  Register(5, [] { return std::make_shared<CJctAreaChange>(); });
  Register(6, [] { return std::make_shared<CJctElbow>(); });
  Register(12, [] { return std::make_shared<CJctOrifice>(); });
  Register(13, [] { return std::make_shared<CJctVenturi>(); });
  Register(14, [] { return std::make_shared<CJctScreen>(); });
  Register(15, [] { return std::make_shared<CJctHeatExch>(); });
  Register(20, [] { return std::make_shared<CJctGenComp>(); });
}

}  // namespace JunctionTypes
