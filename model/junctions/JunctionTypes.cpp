#include "model/junctions/CJctType.h"

#include "model/junctions/CJctJetPump.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctTypeNotBuilt.h"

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
  Register(17, [] { return std::make_unique<CJctPump>(); });
  Register(18, [] { return std::make_unique<CJctJetPump>(); });
}

}  // namespace JunctionTypes
