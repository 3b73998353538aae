// The pump's data model: defaults, configurations, impeller, number of pumps, constraint sets
// and data set references.
#include "model/junctions/CJctPump.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"

namespace {

// Makes an empty table with a single Y group. Y groups are numbered from 1, hence the index 1 for
// its units.
std::unique_ptr<CRawDataSet> NewTable(const std::string& xUnits) {
  auto set = std::make_unique<CRawDataSet>();
  set->ResetNumYGroups(1);
  set->XUnits = xUnits;
  set->SetYUnits(1, "None");
  return set;
}


}  // namespace

CJctPump::CJctPump() {
  JctTypeName = JunctionModel::Host().JctTypeName(17);
  JctTypeVerNum = 3;
  // Slot 0 is an empty placeholder, so configurations are addressed from 1 and index 0 can mean
  // none.
  configs_.resize(1);
  motorEff_ = NewTable("None");
  vfdEff_ = NewTable("None");
}

// Defined here because the includes above make the types held by unique_ptr complete, which their
// deletion requires.
CJctPump::~CJctPump() = default;

// Returns the object to its defaults and hands the name, pipe limit and special condition back
// through the references. It can be run on a pump already in use, since ClearConfigs also gives up
// the data set references.
void CJctPump::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JunctionModel::Host().JctTypeName(17);
  JctTypeName = name;
  maxNumPipes = 2;
  specialCondition = 0;
  PumpState = 0;
  SetPumpType(0);
  DesignFlowHeadUnits = "None";
  SlurryFlowType = 0;
  SlurryDerateMethod = 0;
  SlurryDeratePercentFines = 0.0f;
  SlurryDerateImpellerSize = 0.0f;
  SlurryDerateImpellerSizeUnits = "None";
  SlurryDerateImpellerLink = 1;
  SlurryEffDeratingType = 0;
  SlurryEffDeratingValue = 1.0f;
  PressureType = 0;
  PressureUnits = COMPDATA::GetDefaultPressureUnits(0, true);
  FlowType = 0;
  FlowUnits = COMPDATA::GetDefaultFlowUnits(0);
  PowerType = 0;
  PowerUnits = "None";
  ClearConfigs();
  Speed = 1.0f;
  // Needed in addition to SetPumpType(0), which leaves the impeller data alone. Any value from
  // 1000 up selects variation type 0, so no trim applies.
  SetImpellerData(1001.0f);
  ClearSealDrags();
  CurrentSealDrag = -1;
  ShaftSizeUnits = "None";
  MaxMinImpellerDiaUnits = "None";
  SetControlType(0);
  ControlValue = 0.0f;
  ControlUnits = "None";
  ControlPressureStagnation = 1;
  SetControlIfExceeded(0);
  RemoteJct = 0;
  RemoteJctInOut = 1;
  ThermalEffType = 0;
  ThermalPercentage = 0.0f;
  ThermalPercentageUnits = "Percent";
  NumPumps = 0;
  AdjustCurveForDensity = 0;
  BaseFanDensityUnits = "None";
  optimizeFlag_ = 0;
  pumpListName_ = "None";
  LinkDataValue = 0;
  ClearConstraints();
  NominalEfficiencyUnits = "None";
  NominalNPSHUnits = "None";
  JctCostDBDesc = "NA";
  motorEff_ = NewTable("None");
  vfdEff_ = NewTable("None");
  PumpCQ = PumpCH = PumpCE = 1.0f;
  RatedPumpSpeedRPM = 0.0f;
  HeatRateFixed = 0.0f;
  IntegralCheckValve = false;
  ResetTransientData(0);
  TransientSpecialCondition = 0;
  JctHasPipeValues = false;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = true;
  JctSupportsSpecialCondition = true;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
}

// Looks the junction up on each call instead of storing a pointer. Indexes below 1 or past the
// list give nullptr, and a list entry may itself be empty, so callers test the result.
CJctCommon* CJctPump::ParentJct() const {
  if (ParentJctIndex < 1 || static_cast<std::size_t>(ParentJctIndex) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(ParentJctIndex)].get();
}

std::int16_t CJctPump::CurrentScenario() const { return JunctionModel::Host().CurrentNumber(); }

// ---- pump model and impeller -------------------------------------------------------------------

void CJctPump::SetPumpType(std::int16_t value) {
  pumpType_ = value;
  isFixedFlowPump_ = value == 1 || value == 2;
  // Impeller variation applies to type 0 only. Leaving that type discards the setting, and going
  // back to it does not bring the old value back.
  if (value != 0) SetImpellerData(1001.0f);
}

// One number encodes three cases: 0.9 is a ratio (type 1), -10 is a size of 10 (type 2), and 0 or
// 1001 means no variation (type 0). Setting it through here keeps the derived type in step with
// the number.
void CJctPump::SetImpellerData(float value) {
  impellerData_ = value;
  if (value >= 1000.0f) {
    impellerVariationType_ = 0;
  } else if (value > 0.0f) {
    impellerVariationType_ = 1;
  } else if (value < 0.0f) {
    impellerVariationType_ = 2;
  } else {
    impellerVariationType_ = 0;
  }
}

// Yields 1 when no ratio is set, so multiplying by it changes nothing.
float CJctPump::ImpellerRatio() const { return impellerVariationType_ == 1 ? impellerData_ : 1.0f; }

// The sign only marks the value as a size, so it is removed here; -1 tells the caller that no size
// is set.
float CJctPump::ImpellerSize() const { return impellerVariationType_ == 2 ? std::fabs(impellerData_) : -1.0f; }

// Requires pump type 0 and a current configuration with a positive speed. Every other
// configuration at that speed must then share its curve fit type and diameter units; those at
// other speeds do not matter.
bool CJctPump::ImpellerTrimOkToUse() const {
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  if (pumpType_ != 0 || current == nullptr || current->RPM <= 0.0f) return false;
  // Speeds are compared as text, so values that print alike count as the same speed despite small
  // float differences.
  const std::string rpmText = CommonNumbers::NumberToText(current->RPM);
  for (std::int16_t i = 1; i <= numConfigs_; ++i) {
    const CPumpConfiguration* other = PumpConfig(i);
    if (other == nullptr || other == current) continue;
    if (CommonNumbers::NumberToText(other->RPM) != rpmText) continue;
    if (other->CurveFitType != current->CurveFitType || other->ImpellerDiaUnits != current->ImpellerDiaUnits) {
      return false;
    }
  }
  return true;
}

// The value is in the elevation units of the parent junction. The figure in feet is refreshed only
// when that junction is found and has units; otherwise it keeps its earlier value. An entry of 2
// in meters becomes about 6.56 ft.
void CJctPump::SetNPSHRefElevation(float value) {
  npshRefElevation_ = value;
  if (ParentJctIndex < 1) return;
  const CJctCommon* jct = ParentJct();
  if (jct != nullptr && CommonStrings::IsTextSpecified(jct->ElevationUnits())) {
    NPSHRefElevationFt = value * Units::LengthToFeetFactor(jct->ElevationUnits());
  }
}

// ---- configurations ------------------------------------------------------------------------------

void CJctPump::AddPumpConfig() {
  // Cuts or grows the vector to the placeholder plus the counted entries, so the new one lands at
  // the next index. With two configurations the size becomes 3 and the new object takes slot 3.
  configs_.resize(static_cast<std::size_t>(numConfigs_) + 1);
  configs_.push_back(std::make_unique<CPumpConfiguration>());
  ++numConfigs_;
}

// The pointer is borrowed; the vector keeps ownership, so it must not be used after ClearConfigs.
// Null comes back for index 0, for one past the count and for an empty slot.
CPumpConfiguration* CJctPump::PumpConfig(std::int16_t i) const {
  if (i <= 0 || i > numConfigs_ || static_cast<std::size_t>(i) >= configs_.size()) return nullptr;
  return configs_[static_cast<std::size_t>(i)].get();
}

// Takes ownership. With an index out of range the passed object is destroyed on return, and data
// set references are not adjusted in either case.
void CJctPump::SetPumpConfig(std::int16_t i, std::unique_ptr<CPumpConfiguration> config) {
  if (i <= 0 || i > numConfigs_ || static_cast<std::size_t>(i) >= configs_.size()) return;
  configs_[static_cast<std::size_t>(i)] = std::move(config);
}

// Drops all configurations together with their entries in the data set manager.
void CJctPump::ClearConfigs() {
  const CJctCommon* jct = ParentJct();
  for (std::int16_t i = numConfigs_; i >= 1; --i) {
    auto& config = configs_[static_cast<std::size_t>(i)];
    // The reference has to go before the reset, because the file name needed to find it is lost
    // with the object. Without a parent junction there is no number to remove it under.
    if (config && ParentJctIndex > 0 && jct != nullptr && CommonStrings::IsTextSpecified(config->RawDataFileName)) {
      COMPDATA::RawDataManager().RemoveRawDataReference(config->RawDataFileName, jct->Number(), CurrentScenario());
    }
    config.reset();
  }
  CurrentConfig = 0;
  numConfigs_ = 0;
  configs_.clear();
  // Restores the placeholder at slot 0 that the 1-based indexing depends on.
  configs_.resize(1);
  impellers_.clear();
}

// Puts the configurations in order of speed, and by diameter within one speed, then finds the
// current one again. With fewer than two, or no current one, nothing changes.
void CJctPump::SortConfigsByImpeller() {
  if (numConfigs_ < 2 || PumpConfig(CurrentConfig) == nullptr) return;
  const CPumpConfiguration* current = PumpConfig(CurrentConfig);
  // Rounded to the text form, as the comparison after the sort sees them.
  const float currentRPM = CommonNumbers::ParseSingleValue(CommonNumbers::NumberToText(current->RPM));
  // Values are taken now because CurrentConfig is only an index and loses its meaning once the
  // order changes.
  const float currentDia = CommonNumbers::ParseSingleValue(CommonNumbers::NumberToText(current->ImpellerDia));

  const std::int16_t n = numConfigs_;
  std::vector<float> rpm(static_cast<std::size_t>(n) + 1, 0.0f);
  std::vector<float> dia(static_cast<std::size_t>(n) + 1, 0.0f);
  std::vector<std::int16_t> index(static_cast<std::size_t>(n) + 1, 0);
  for (std::int16_t i = 1; i <= n; ++i) {
    CPumpConfiguration& c = *configs_[static_cast<std::size_t>(i)];
    // Converting to feet makes diameters in different units comparable, such as 12 inches and 1
    // foot. The result is stored in the configuration, so the sort also refreshes
    // ImpellerDiaSolver.
    c.ImpellerDiaSolver = CommonStrings::IsTextSpecified(c.ImpellerDiaUnits)
                              ? c.ImpellerDia * Units::LengthToFeetFactor(c.ImpellerDiaUnits)
                              : c.ImpellerDia;
    dia[static_cast<std::size_t>(i)] = c.ImpellerDiaSolver;
    index[static_cast<std::size_t>(i)] = i;
  }
  // Diameters ascending (stable), then by speed with neighbour exchanges.
  std::stable_sort(index.begin() + 1, index.end(), [&](std::int16_t a, std::int16_t b) {
    return dia[static_cast<std::size_t>(a)] < dia[static_cast<std::size_t>(b)];
  });
  // Filled through index after the diameter sort, so that rpm and index describe the same
  // configuration at each position.
  for (std::int16_t i = 1; i <= n; ++i) rpm[static_cast<std::size_t>(i)] = configs_[static_cast<std::size_t>(index[static_cast<std::size_t>(i)])]->RPM;
  bool exchanged = true;
  while (exchanged) {
    exchanged = false;
    for (std::int16_t i = 1; i < n; ++i) {
      const auto a = static_cast<std::size_t>(i);
      // The strict comparison leaves equal speeds in their diameter order. Diameter order 3600/8,
      // 1800/8, 1800/10 becomes 1800/8, 1800/10, 3600/8.
      if (rpm[a] > rpm[a + 1]) {
        std::swap(rpm[a], rpm[a + 1]);
        std::swap(index[a], index[a + 1]);
        exchanged = true;
      }
    }
  }
  std::vector<std::unique_ptr<CPumpConfiguration>> ordered(static_cast<std::size_t>(n) + 1);
  for (std::int16_t i = 1; i <= n; ++i) {
    ordered[static_cast<std::size_t>(i)] = std::move(configs_[static_cast<std::size_t>(index[static_cast<std::size_t>(i)])]);
  }
  // Put the moved objects back so ClearConfigs removes their references, then rebuild.
  for (std::int16_t i = 1; i <= n; ++i) configs_[static_cast<std::size_t>(i)] = std::make_unique<CPumpConfiguration>();
  for (std::int16_t i = 1; i <= n; ++i) configs_[static_cast<std::size_t>(i)]->RawDataFileName = ordered[static_cast<std::size_t>(i)]->RawDataFileName;
  // Sets numConfigs_ to 0, which is why the loops below run on the saved n.
  ClearConfigs();
  const std::int16_t jctNumber = [this] {
    // Only the magnitude of the index is used to find the number. A result of 0 means no junction
    // was found, and no references are then added.
    const std::int16_t idx = static_cast<std::int16_t>(std::abs(ParentJctIndex));
    if (idx < 1 || static_cast<std::size_t>(idx) >= GLOBAL::JctList.size() || !GLOBAL::JctList[static_cast<std::size_t>(idx)]) {
      return std::int16_t{0};
    }
    return GLOBAL::JctList[static_cast<std::size_t>(idx)]->Number();
  }();
  for (std::int16_t i = 1; i <= n; ++i) {
    AddPumpConfig();
    // The blank object made by AddPumpConfig is replaced; that call is needed for the slot and the
    // count.
    configs_[static_cast<std::size_t>(i)] = std::move(ordered[static_cast<std::size_t>(i)]);
    const std::string& key = configs_[static_cast<std::size_t>(i)]->RawDataFileName;
    if (CommonStrings::IsTextSpecified(key) && jctNumber >= 1) {
      // Adds back a reference for each named data set, since clearing released them.
      COMPDATA::RawDataManager().AddRawDataReference(key, jctNumber, CurrentScenario(), 1);
    }
  }
  // The first configuration with the saved diameter and speed becomes current, also among
  // duplicates; 0 remains when none matches.
  CurrentConfig = 0;
  for (std::int16_t i = 1; i <= n; ++i) {
    const CPumpConfiguration& c = *configs_[static_cast<std::size_t>(i)];
    if (c.ImpellerDia == currentDia && c.RPM == currentRPM) {
      CurrentConfig = i;
      break;
    }
  }
}

// ---- constraint sets -----------------------------------------------------------------------------

void CJctPump::AddConstraint(const std::string& name) {
  // An empty name is ignored, other names are stored without surrounding blanks, and a name
  // already in the list is added again.
  if (name.empty()) return;
  constraints_.push_back(CommonStrings::TrimBlanks(name));
}

// Names are numbered from 1; an index outside the list gives an empty string.
std::string CJctPump::ConstraintName(std::int16_t i) const {
  if (i < 1 || i > NumConstraints()) return std::string();
  return constraints_[static_cast<std::size_t>(i)];
}

// Compares the whole text exactly, case included, and returns the first match or 0, which is never
// a valid position.
std::int16_t CJctPump::GetConstraintIndexForJunction(const std::string& name) const {
  for (std::int16_t i = 1; i <= NumConstraints(); ++i) {
    if (constraints_[static_cast<std::size_t>(i)] == name) return i;
  }
  return 0;
}

// Leaves index untouched when the name is not found, so the caller must look at the result first.
bool CJctPump::FindConstraint(const std::string& name, std::int16_t& index) const {
  const std::int16_t found = GetConstraintIndexForJunction(name);
  if (found == 0) return false;
  index = found;
  return true;
}

void CJctPump::RenameConstraint(std::int16_t i, const std::string& newName) {
  if (i >= 1 && i <= NumConstraints()) constraints_[static_cast<std::size_t>(i)] = newName;
}

// Fills the gap with the last name instead of shifting the rest, so positions can change: deleting
// 2 from A, B, C, D leaves A, D, C.
void CJctPump::DeleteConstraint(std::int16_t i) {
  if (i < 1 || i > NumConstraints()) return;
  constraints_[static_cast<std::size_t>(i)] = constraints_.back();
  constraints_.pop_back();
}

// Keeps the order of the remaining names, unlike DeleteConstraint. Because of the placeholder,
// begin() + i is exactly entry i. The position alone decides; the name is not used and the result
// is 0 in every case.
std::int16_t CJctPump::RemoveConstraint(const std::string& /*name*/, std::int16_t i) {
  if (i >= 1 && i <= NumConstraints()) constraints_.erase(constraints_.begin() + i);
  return 0;
}

void CJctPump::CopyOptimizationData(const CJctPump& other) {
  optimizeFlag_ = other.optimizeFlag_;
  pumpListName_ = other.pumpListName_;
  LinkDataValue = other.LinkDataValue;
  // The own list is emptied before the other is read, so other must be a different pump.
  ClearConstraints();
  for (std::int16_t i = 1; i <= other.NumConstraints(); ++i) constraints_.push_back(other.ConstraintName(i));
}

// A source that is not a pump is ignored.
void CJctPump::CopyOptimizationData(const CJctType& other) {
  if (const auto* pump = dynamic_cast<const CJctPump*>(&other)) CopyOptimizationData(*pump);
}

// ---- data set references --------------------------------------------------------------------------

void CJctPump::UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) {
  // Works on a local copy, which selects the overload below; its reset to "None" therefore does
  // not reach the caller's key.
  std::string key = rawDataKey;
  UpdateRawDataRefs(key, jctNumber);
}

// Registers the junction under the key. If the manager returns 0 the key becomes "None", so no
// name is kept for a data set that could not be referenced.
void CJctPump::UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber) {
  if (!CommonStrings::IsTextSpecified(rawDataKey)) return;
  if (COMPDATA::RawDataManager().AddRawDataReference(rawDataKey, jctNumber, CurrentScenario(), 1) == 0) {
    rawDataKey = "None";
  }
}

// Moves the references from one junction number to another after renumbering. Configurations are
// handled one at a time, so a data set used by two of them is removed and added twice.
void CJctPump::UpdateRawDataLink(std::int16_t oldNumber, std::int16_t newNumber) {
  CRawDataManager& manager = COMPDATA::RawDataManager();
  for (std::int16_t i = 1; i <= numConfigs_; ++i) {
    const CPumpConfiguration* c = PumpConfig(i);
    if (c == nullptr || !CommonStrings::IsTextSpecified(c->RawDataFileName)) continue;
    manager.RemoveRawDataReference(c->RawDataFileName, oldNumber, CurrentScenario());
    manager.AddRawDataReference(c->RawDataFileName, newNumber, CurrentScenario(), 1);
  }
}

// Returns the first configuration that uses the key, or 0 for none, which PumpConfig in turn
// answers with nullptr.
std::int16_t CJctPump::GetRawDataConfigIndex(const std::string& key) const {
  for (std::int16_t i = 1; i <= numConfigs_; ++i) {
    const CPumpConfiguration* c = PumpConfig(i);
    if (c != nullptr && c->RawDataFileName == key) return i;
  }
  return 0;
}

// Changes the stored name only; references in the data set manager are left to the caller. An
// invalid index does nothing.
void CJctPump::SetConfigRawDataFileName(std::int16_t config, const std::string& key) {
  if (CPumpConfiguration* c = PumpConfig(config)) c->RawDataFileName = key;
}
