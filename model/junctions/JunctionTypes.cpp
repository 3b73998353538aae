/*
 * Keeps a table that maps junction type codes to factories and creates type objects from it.
 * RegisterBuiltInTypes fills the table and has to run before Create can return the built-in types;
 * Register and Unregister change single entries later. CreateOrStandIn builds on Create and fills
 * the gap when a valid code has no factory. The table has no lock, so callers must not change it
 * while another thread uses it.
 */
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

#include "platform/memory/ObjectPool.h"

namespace JunctionTypes {

namespace {

// The factory of a built-in type: its objects, with their reference counts, come from the object
// pool, beside the other junctions' type objects.
template <class Type>
std::shared_ptr<CJctType> Made() {
  return std::allocate_shared<Type>(ObjectPool::Allocator<Type>());
}

// A local static is constructed on first use, so a registration made during static initialization
// still finds a ready table. IsTypeCode must accept only 0 to 27, since its answer is the only
// bound on the index.
std::array<Factory, 28>& Factories() {
  static std::array<Factory, 28> factories;
  return factories;
}

}  // namespace

// A second registration for the same code replaces the first without notice; false means only that
// the code was refused.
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

// Null comes back for an invalid code, while a valid code without a factory yields a
// CJctTypeNotBuilt that is given the code.
std::shared_ptr<CJctType> CreateOrStandIn(std::int16_t code) {
  if (!IsTypeCode(code)) return nullptr;
  std::shared_ptr<CJctType> type = Create(code);
  if (!type) type = std::allocate_shared<CJctTypeNotBuilt>(ObjectPool::Allocator<CJctTypeNotBuilt>(), code);
  return type;
}

// Each code appears once, so the order of the lines is free. Calling this again puts the built-in
// factories back over replacements made under these codes.
void RegisterBuiltInTypes() {
  // One line per type class, as the classes are added.
  Register(1, Made<CJctBranch>);
  Register(2, Made<CJctReservoir>);
  Register(3, Made<CJctFlowKnown>);
  Register(4, Made<CJctPressureKnown>);
  Register(7, Made<CJctTeeWye>);
  Register(11, Made<CJctDeadEnd>);
  Register(16, Made<CJctSpray>);
  Register(17, Made<CJctPump>);
  Register(18, Made<CJctJetPump>);
  Register(8, Made<CJctValve>);
  Register(9, Made<CJctControlValve>);
  Register(10, Made<CJctCheckValve>);
  Register(21, Made<CJctReliefValve>);
  Register(27, Made<CJctThreeWayValve>);
  Register(19, Made<CJctVolBal>);
  // Loss components.
  Register(5, Made<CJctAreaChange>);
  Register(6, Made<CJctElbow>);
  Register(12, Made<CJctOrifice>);
  Register(13, Made<CJctVenturi>);
  Register(14, Made<CJctScreen>);
  Register(15, Made<CJctHeatExch>);
  Register(20, Made<CJctGenComp>);
}

}  // namespace JunctionTypes
