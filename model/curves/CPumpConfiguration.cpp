/*
 * Keeps a pump configuration's three curves as two sets of tables, the entered constants and the
 * solver-unit constants worked out from them, and moves the configuration in and out of
 * comma-separated record text. SetupSolverConstants rebuilds the solver tables from the entered
 * ones and the pump's units and density, so it has to run again after either changes. BuildData,
 * ParseData and BuildConfigScenarioData walk the same fields in the same order, and a field added
 * to one has to be added to the other two. The data-exist flags are cached: ParseData refreshes
 * them, the constant setters do not.
 */
#include "model/curves/CPumpConfiguration.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/SameBytes.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctRecordText.h"

namespace {

// Places per curve in the entered tables: constants for flow^0 to flow^4, matching the default
// counts of 5.
constexpr std::size_t kUserPlaces = 5;
// Largest constant count a record is read with (the rest of the record follows the constants).
constexpr std::int16_t kMaxConstantsRead = 100;

// Gives null both for an unspecified key and for a key the register does not hold, because index 0
// yields no set. The set stays owned by the register.
const CRawDataSet* FindSet(const std::string& key) {
  if (!CommonStrings::IsTextSpecified(key)) return nullptr;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  return manager.RawDataSet(manager.GetDataSetIndex(key));
}

}  // namespace

// The tables get their places here because the setters ignore writes beyond the table and never
// grow it.
CPumpConfiguration::CPumpConfiguration() {
  for (auto& table : user_) table.assign(kUserPlaces, 0.0f);
  for (auto& table : solver_) table.assign(kUserPlaces, 0.0f);
  RunoutFlowType = COMPDATA::InputPrefs.FlowRateType;
}

// Curve numbers other than 0 and 1 count as efficiency. The counts are public fields and may be
// negative or larger than the table, so callers check the table size as well.
std::int16_t CPumpConfiguration::Count(int curve) const {
  switch (curve) {
    case 0: return NumCurveFitConsts;
    case 1: return NumNPSHCurveFitConsts;
    default: return NumEffCurveFitConsts;
  }
}

// Bounded by the count and by the table. Lowering a count from 5 to 3 makes constants 3 and 4 read
// as 0 while their values stay in the table, and raising it again brings them back.
float CPumpConfiguration::UserConst(int curve, std::int16_t i) const {
  const auto& table = user_[static_cast<std::size_t>(curve)];
  if (i < 0 || i >= Count(curve) || static_cast<std::size_t>(i) >= table.size()) return 0.0f;
  return table[static_cast<std::size_t>(i)];
}

void CPumpConfiguration::SetUserConst(int curve, std::int16_t i, float v) {
  auto& table = user_[static_cast<std::size_t>(curve)];
  if (i < 0 || i >= Count(curve) || static_cast<std::size_t>(i) >= table.size()) return;
  table[static_cast<std::size_t>(i)] = v;
}

// Checks only the table and not the count, unlike UserConst: the solver table has its own length,
// set when the constants are worked out.
float CPumpConfiguration::SolverConst(int curve, std::int16_t i) const {
  const auto& table = solver_[static_cast<std::size_t>(curve)];
  if (i < 0 || static_cast<std::size_t>(i) >= table.size()) return 0.0f;
  return table[static_cast<std::size_t>(i)];
}

// Never grows the table, so SetupSolverConstants sizes it before writing through here.
void CPumpConfiguration::SetSolverConst(int curve, std::int16_t i, float v) {
  auto& table = solver_[static_cast<std::size_t>(curve)];
  if (i < 0 || i >= Count(curve) || static_cast<std::size_t>(i) >= table.size()) return;
  table[static_cast<std::size_t>(i)] = v;
}

// Call this after changing constants, counts, fit types, the key or the points of the data set;
// until then the flags describe the earlier state. A flag holds -1 for true and 0 for false.
void CPumpConfiguration::UpdateCheckForDataExist() {
  auto exists = [this](std::int16_t fitType, int curve, std::int16_t group) -> std::int16_t {
    if (fitType == 1) {
      for (std::int16_t i = 0; i < Count(curve); ++i) {
        // Only a positive constant counts as data: 10, -0.5 gives -1, while 0, -2, 0 gives 0.
        if (UserConst(curve, i) > 0.0f) return -1;
      }
      return 0;
    }
    if (fitType == 2) {
      // The three curves share one key, so the set may exist and still have no points for this
      // curve; the Y group decides.
      const CRawDataSet* set = FindSet(RawDataFileName);
      return set != nullptr && set->YDataExists(group) ? -1 : 0;
    }
    return 0;
  };
  // Y groups are numbered one above the curves: NPSHR is curve 1 and group 2, efficiency is curve
  // 2 and group 3.
  npshDataExists_ = exists(NPSHCurveFitType, 1, 2);
  efficiencyDataExists_ = exists(EffCurveFitType, 2, 3);
}

// Leaves this configuration as it is when the pump has no configuration at configIndex.
void CPumpConfiguration::CopyCurveConstantsFrom(const CJctPump& pump, std::int16_t configIndex) {
  const CPumpConfiguration* source = pump.PumpConfig(configIndex);
  if (source != nullptr) CopyCurveConstantsFrom(*source);
}

void CPumpConfiguration::CopyCurveConstantsFrom(const CPumpConfiguration& source) {
  // Needed for correctness, not only speed: with source and target the same table, the assign in
  // copy would zero the values before they were read.
  if (&source == this) return;
  CurveFitType = source.CurveFitType;
  NumCurveFitConsts = source.NumCurveFitConsts;
  NPSHCurveFitType = source.NPSHCurveFitType;
  NumNPSHCurveFitConsts = source.NumNPSHCurveFitConsts;
  EffCurveFitType = source.EffCurveFitType;
  NumEffCurveFitConsts = source.NumEffCurveFitConsts;
  for (int c = 0; c < 3; ++c) {
    // Count reads this object's counts, so they have to be taken over above before the tables are
    // sized.
    const std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(Count(c), 0));
    auto copy = [n](const std::vector<float>& from, std::vector<float>& to) {
      // The target gets room for the count and for whatever the source holds, with missing places
      // at 0: a count of 5 over a source table of 3 gives three values and two zeros.
      to.assign(std::max(n, from.size()), 0.0f);
      for (std::size_t i = 0; i < from.size(); ++i) to[i] = from[i];
    };
    copy(source.user_[static_cast<std::size_t>(c)], user_[static_cast<std::size_t>(c)]);
    copy(source.solver_[static_cast<std::size_t>(c)], solver_[static_cast<std::size_t>(c)]);
  }
  // Copied and not worked out again: RawDataFileName stays, so UpdateCheckForDataExist would look
  // in this configuration's own set and not in the source's.
  npshDataExists_ = source.npshDataExists_;
  efficiencyDataExists_ = source.efficiencyDataExists_;
}

void CPumpConfiguration::SetupSolverConstants(std::int16_t jctIndex) {
  // A negative index means the same junction as its positive one. -32768 has no positive 16-bit
  // counterpart, wraps back to negative and is refused by the test below.
  const std::int16_t index = static_cast<std::int16_t>(std::abs(jctIndex));
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return;
  const CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get();
  if (jct == nullptr) return;
  const CJctPump* pump = jct->TypedSlot<CJctPump>(17);
  if (pump != nullptr) SetupSolverConstants(*pump);
}

// Fetches density and head factor for one call; a caller setting up several configurations of one
// pump can fetch them once and use the other form.
void CPumpConfiguration::SetupSolverConstants(const CJctPump& pump) {
  double rho = 0.0, h = 0.0;
  pump.GetDensityAndHtoP(rho, h);
  SetupSolverConstants(pump, rho, h);
}

// Turns a polynomial in the pump's flow unit into one in lbm/s. With m = flowScale * Q, the term c
// * Q^i becomes (c / flowScale^i) * m^i, so each constant is converted as a value and then divided
// by a power of the flow factor.
void CPumpConfiguration::SetupSolverConstants(const CJctPump& pump, double rho, double h) {
  const std::int16_t pressureType = pump.PressureType;
  const std::int16_t flowType = pump.FlowType;
  const std::int16_t powerType = pump.PowerType;
  const std::string& pUnits = pump.PressureUnits;
  for (int c = 0; c < 3; ++c) {
    const std::size_t n = static_cast<std::size_t>(std::max<std::int16_t>(Count(c), 0));
    auto& table = solver_[static_cast<std::size_t>(c)];
    // The tables are rebuilt to exactly the count, and the head table starts with the entered
    // constants. If a loop below stops early for want of a density, head keeps the entered values
    // and the other curves keep zeros.
    table.assign(n, 0.0f);
    if (c == 0) {
      for (std::size_t i = 0; i < n; ++i) table[i] = UserConst(0, static_cast<std::int16_t>(i));
    }
  }
  // Everything below is a factor on flow^-i and a conversion of the value.
  const double L = pressureType == 0 ? Units::LengthToFeetFactor(pUnits) : 1.0;
  const double vf = flowType == 0 ? Units::VolFlowToCfsFactor(pump.FlowUnits) : 1.0;
  const double mf = flowType == 1 ? Units::MassFlowToLbmPerSecFactor(pump.FlowUnits) : 1.0;
  // Volume flow needs the density to become mass flow. With 62.4 lbm/ft3 and flow in ft3/s the
  // scale is 62.4, so a flow^2 constant of -0.5 becomes -0.5 / 3893.76, about -0.000128.
  const bool haveRho = rho > 0.0;
  // Divisor per power of flow; 0 when the row needs a density that is not known.
  const double flowScale = flowType == 1 ? mf : (haveRho ? rho * vf : 0.0);
  auto pressure = [&pUnits](float v) { return static_cast<double>(Units::ConvertPressureToPsia(v, pUnits)); };

  for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) {
    if (flowScale == 0.0) break;
    const double c = UserConst(0, i);
    // Head rise ends in psi on both paths: a pressure constant is converted directly, a head
    // constant goes to feet by L and then to psi by h. With h = 0.433 psi per foot, 100 ft gives
    // 43.3 psi.
    const double value = pressureType == 1 ? pressure(static_cast<float>(c)) : h * L * c;
    SetSolverConst(0, i, static_cast<float>(value / std::pow(flowScale, i)));
  }
  for (std::int16_t i = 0; i < NumNPSHCurveFitConsts; ++i) {
    if (flowScale == 0.0) break;
    // Unlike the head curve, NPSHR entered as pressure needs a density even when flow is mass
    // flow, because it has to be turned into a height.
    if (pressureType == 1 && !haveRho) break;
    const double c = UserConst(1, i);
    // NPSHR ends in feet, so here a pressure is divided by h where the head curve multiplies: 4.33
    // psi at 0.433 psi per foot gives 10 ft. A zero h gives 0 instead of a division by zero.
    const double value = pressureType == 1 ? (h != 0.0 ? pressure(static_cast<float>(c)) / h : 0.0) : L * c;
    SetSolverConst(1, i, static_cast<float>(value / std::pow(flowScale, i)));
  }
  // Power type 0 takes the constants as efficiency and type 1 as power. The factor of the type not
  // in use stays 1, so its units are not looked up.
  const double e = powerType == 0 ? Units::PercentToDecimalFactor(pump.PowerUnits) : 1.0;
  const double w = powerType == 1 ? Units::PowerToBtuPerSecFactor(pump.PowerUnits) : 1.0;
  for (std::int16_t i = 0; i < NumEffCurveFitConsts; ++i) {
    if (flowScale == 0.0) break;
    const double c = UserConst(2, i);
    const double value = (powerType == 0 ? e : w) * c;
    SetSolverConst(2, i, static_cast<float>(value / std::pow(flowScale, i)));
  }
}

// Stricter than comparing records: tables of different length differ, constants beyond the count
// are compared too, and so are the cached data flags. Two configurations with equal entries can
// differ here if the flags of only one were refreshed.
bool CPumpConfiguration::SameEntriesAs(const CPumpConfiguration& other) const {
  // Values to the bit: a zero's sign is kept, and a not-a-number equals itself.
  const auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
  // Tables hold the five places as a rule: those are compared by a run of known length.
  const auto sameTable = [](const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    if (a.size() == kUserPlaces) {
      return CommonBytes::SameBytes(a.data(), b.data(), kUserPlaces * sizeof(float));
    }
    return CommonBytes::SameBytes(a.data(), b.data(), a.size() * sizeof(float));
  };
  const auto sameText = CommonBytes::SameText;
  for (std::size_t c = 0; c < user_.size(); ++c) {
    if (!sameTable(user_[c], other.user_[c])) return false;
  }
  return same(RPM, other.RPM) && same(ImpellerDia, other.ImpellerDia) && same(MaxGraphX, other.MaxGraphX) &&
         CurveFitType == other.CurveFitType && NumCurveFitConsts == other.NumCurveFitConsts &&
         NPSHCurveFitType == other.NPSHCurveFitType && NumNPSHCurveFitConsts == other.NumNPSHCurveFitConsts &&
         same(NPSHAffinityExponent, other.NPSHAffinityExponent) && same(NPSHMinAllowable, other.NPSHMinAllowable) &&
         EffCurveFitType == other.EffCurveFitType && NumEffCurveFitConsts == other.NumEffCurveFitConsts &&
         RunoutFlowType == other.RunoutFlowType && same(RunoutFlow, other.RunoutFlow) && same(BEPUser, other.BEPUser) &&
         npshDataExists_ == other.npshDataExists_ && efficiencyDataExists_ == other.efficiencyDataExists_ &&
         sameText(ImpellerDiaUnits, other.ImpellerDiaUnits) && sameText(RawDataFileName, other.RawDataFileName) &&
         sameText(RunoutFlowUnits, other.RunoutFlowUnits) && sameText(BEPUserUnits, other.BEPUserUnits) &&
         sameText(ConfigName, other.ConfigName);
}

// Each field is written with its comma in front, so the text can be appended straight after
// whatever precedes it in the record.
std::string CPumpConfiguration::BuildData(std::int16_t formatVersion) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  std::string text;
  auto add = [&text](const std::string& field) { text += "," + field; };
  auto addInt = [&add](std::int16_t v) { add(std::to_string(v)); };
  auto addConsts = [&](int curve) {
    // Writes as many fields as the count says, with 0 for places the table lacks, so the count and
    // the constants after it agree.
    for (std::int16_t i = 0; i < Count(curve); ++i) add(Number(UserConst(curve, i)));
  };
  // Names and keys may contain commas; encoding them keeps the number of fields fixed for the
  // reader.
  add(CommonStrings::EncodeCommas(ConfigName, "", false));
  add(Number(RPM));
  add(Number(ImpellerDia));
  add(TrimBlanks(ImpellerDiaUnits));
  add(Number(MaxGraphX));
  addInt(CurveFitType);
  addInt(NumCurveFitConsts);
  addConsts(0);
  add(CommonStrings::EncodeCommas(RawDataFileName, "", false));
  addInt(NPSHCurveFitType);
  addInt(NumNPSHCurveFitConsts);
  addConsts(1);
  add(Number(NPSHAffinityExponent));
  add(Number(NPSHMinAllowable));
  addInt(EffCurveFitType);
  addInt(NumEffCurveFitConsts);
  addConsts(2);
  addInt(RunoutFlowType);
  add(Number(RunoutFlow));
  add(TrimBlanks(RunoutFlowUnits));
  if (formatVersion > 0) {
    // One number field serves both best-efficiency flows, and the units after it tell which: with
    // units it is the user's value, without them the calculated one.
    const bool user = CommonStrings::IsTextSpecified(BEPUserUnits);
    add(Number(user ? BEPUser : BEPCalc));
    add(TrimBlanks(BEPUserUnits));
  }
  return text;
}

void CPumpConfiguration::ParseData(const std::string& record, std::int32_t& position, int separatorCode,
                                   std::int16_t formatVersion, int& status, std::int32_t* firstBadStart) {
  using CommonStrings::TrimBlanks;
  std::int32_t badStart = 0;
  // Keeps only the first bad field. 0 stands for none so far, since record positions start at 1.
  auto noteBad = [&](std::int32_t start) {
    if (status == 2 && badStart == 0) badStart = start;
  };
  auto readText = [&](std::string& target) { READMOD::ReadNextTextField(record, position, separatorCode, target, status, true); };
  auto readSingle = [&](float& target) {
    // The start is saved first because the read moves position past the field.
    const std::int32_t start = position;
    READMOD::ReadCheckedSingleField(record, position, separatorCode, target, status);
    noteBad(start);
  };
  auto readInt = [&](std::int16_t& target) {
    const std::int32_t start = position;
    READMOD::ReadCheckedIntegerField(record, position, separatorCode, target, status);
    noteBad(start);
  };
  // Constants beyond the five places are read past and dropped, so that the fields after them
  // stay in step. A negative count, or one no writer could have given, is refused: the record is
  // damaged (status 2 at the end).
  bool badCount = false;
  auto readConsts = [&](int curve, std::int16_t& count) {
    auto& table = user_[static_cast<std::size_t>(curve)];
    // Clears all five places, so parsing into a configuration already in use leaves no old
    // constants behind.
    table.assign(kUserPlaces, 0.0f);
    if (count < 0 || count > kMaxConstantsRead) {
      badCount = true;
      count = 0;
      return;
    }
    for (std::int16_t i = 0; i < count; ++i) {
      float value = 0.0f;
      readSingle(value);
      if (static_cast<std::size_t>(i) < table.size()) table[static_cast<std::size_t>(i)] = value;
    }
    // A count of 7 thus reads seven numbers, stores the first five and is lowered to 5, which
    // matches the table.
    count = static_cast<std::int16_t>(std::min<std::size_t>(static_cast<std::size_t>(count), kUserPlaces));
  };

  std::string text;
  readText(text);
  ConfigName = CommonStrings::DecodeCommas(text, true);
  readSingle(RPM);
  readSingle(ImpellerDia);
  readText(ImpellerDiaUnits);
  readSingle(MaxGraphX);
  readInt(CurveFitType);
  readInt(NumCurveFitConsts);
  // Each count has to be read just before its constants, as it tells how many fields to step over
  // before the next named field.
  readConsts(0, NumCurveFitConsts);
  readText(text);
  RawDataFileName = CommonStrings::DecodeCommas(text, true);
  readInt(NPSHCurveFitType);
  readInt(NumNPSHCurveFitConsts);
  readConsts(1, NumNPSHCurveFitConsts);
  readSingle(NPSHAffinityExponent);
  readSingle(NPSHMinAllowable);
  readInt(EffCurveFitType);
  readInt(NumEffCurveFitConsts);
  readConsts(2, NumEffCurveFitConsts);
  // Efficiency constants that are all zero are treated as none given: the count becomes 0, and a
  // later BuildData writes no constants for this curve.
  if (NumEffCurveFitConsts > 0) {
    bool anyNonZero = false;
    for (std::int16_t i = 0; i < NumEffCurveFitConsts; ++i) anyNonZero = anyNonZero || UserConst(2, i) != 0.0f;
    if (!anyNonZero) NumEffCurveFitConsts = 0;
  }
  readInt(RunoutFlowType);
  readSingle(RunoutFlow);
  readText(RunoutFlowUnits);
  // Records of version 0 end before these fields; both best-efficiency values then keep what they
  // held.
  if (formatVersion > 0) {
    float bep = 0.0f;
    std::string units;
    readSingle(bep);
    readText(units);
    BEPUserUnits = TrimBlanks(units);
    // The reverse of BuildData: 350 with units gpm becomes BEPUser, while 350 with None becomes
    // BEPCalc and sets BEPUser to 0.
    if (CommonStrings::IsTextSpecified(BEPUserUnits)) {
      BEPUser = bep;
    } else {
      BEPCalc = bep;
      BEPUser = 0.0f;
    }
  }
  // Only adds missing places. Solver values already there are not converted again, so
  // SetupSolverConstants still has to run before the curves are used in a run.
  for (auto& table : solver_) {
    if (table.size() < kUserPlaces) table.resize(kUserPlaces, 0.0f);
  }
  // Comes after the counts, constants and key it depends on. For curves on a data set, the
  // register must already hold the set, or the flags come out 0.
  UpdateCheckForDataExist();
  // The findings are kept apart from status and put back here, so what later reads left in status
  // does not matter. firstBadStart is 0 when no number field was bad, even if a count was refused.
  if (badCount || badStart != 0) status = 2;
  if (firstBadStart != nullptr) *firstBadStart = badStart;
}

// Works from the two record texts alone and uses none of this object's fields. Both positions must
// stand at the configuration's first field; they are left after its last one, ready for the next
// configuration.
std::string CPumpConfiguration::BuildConfigScenarioData(int action, std::int32_t& ownPosition,
                                                        const std::string& ownLine, std::int32_t& parentPosition,
                                                        const std::string& parentLine, int separatorCode,
                                                        int& dataSource, const std::string& /*scenarioName*/,
                                                        std::int16_t /*ownAppNumber*/, std::int16_t ownDataVersion,
                                                        std::int16_t /*parentAppNumber*/,
                                                        std::int16_t parentDataVersion) const {
  std::string output;
  int changed = 0;
  struct Pair {
    std::string own, parent;
    int ownStatus = 1, parentStatus = 1;
  };
  // A side that is not readable stays empty with status 1, and its position does not move.
  auto read = [&](bool ownReadable, bool parentReadable) {
    Pair p;
    if (ownReadable) READMOD::ReadNextTextField(ownLine, ownPosition, separatorCode, p.own, p.ownStatus, true);
    if (parentReadable) {
      READMOD::ReadNextTextField(parentLine, parentPosition, separatorCode, p.parent, p.parentStatus, true);
    }
    return p;
  };
  auto merge = [&](Pair p) -> std::string {
    int result = 0;
    const std::size_t before = output.size();
    CommonStrings::MergeScenarioFieldValue(action, output, p.own, p.parent, result, changed, p.ownStatus,
                                           p.parentStatus, 0);
    // The merged value is whatever the call added, less its leading comma: output growing from
    // ",A" to ",A,5" gives "5". If nothing was added the result is empty.
    return output.size() > before ? output.substr(before + 1) : std::string();
  };
  auto field = [&]() { return merge(read(true, true)); };
  // The two records may hold different numbers of constants. The loop runs to the largest count so
  // that both positions pass all their constants, but only the merged number is written: with
  // merged 3, own 5 and parent 3, the last two own constants are read and dropped.
  auto group = [&](const std::string& mergedCount, const std::string& ownCountText, const std::string& parentCountText) {
    const int merged = CommonNumbers::ParseIntegerValue(mergedCount);
    // An empty own count still has constant fields after it, taken to be as many as the merged
    // count.
    const int own = ownCountText.empty() ? merged : CommonNumbers::ParseIntegerValue(ownCountText);
    const int parent = CommonNumbers::ParseIntegerValue(parentCountText);
    for (int i = 0; i < std::max({merged, own, parent}); ++i) {
      Pair p = read(i < own, i < parent);
      if (i < merged) merge(p);
    }
  };
  // Fields 1 to 6 as BuildData writes them: name, speed, impeller diameter, its units, largest
  // graph X and head fit type.
  for (int f = 1; f <= 6; ++f) field();
  {
    Pair count = read(true, true);
    const std::string merged = merge(count);
    // When the merge leaves the count empty, the parent's count tells how many constants follow.
    group(merged.empty() ? count.parent : merged, count.own, count.parent);
  }
  {
    Pair key = read(true, true);
    if (action == 3) {
      key.own.clear();
      // An own key of "-" goes to the merge as an empty text with status -1, so "-" itself is not
      // passed on as a key.
      key.parent.clear();
    } else if (key.own == "-") {
      key.own.clear();
      key.ownStatus = -1;
    }
    merge(key);
  }
  field();
  {
    Pair count = read(true, true);
    const std::string merged = merge(count);
    group(merged.empty() ? count.parent : merged, count.own, count.parent);
  }
  // NPSHR affinity exponent, smallest allowable NPSHR and efficiency fit type.
  for (int f = 13; f <= 15; ++f) field();
  {
    Pair count = read(true, true);
    const std::string merged = merge(count);
    group(merged.empty() ? count.parent : merged, count.own, count.parent);
  }
  for (int f = 18; f <= 20; ++f) field();
  // Read only from lines whose version has these fields; otherwise the read would take the first
  // fields of what follows. Both are read before either is merged, because the units decide how
  // the value is treated.
  Pair bep = read(ownDataVersion > 0, parentDataVersion > 0);
  Pair bepUnits = read(ownDataVersion > 0, parentDataVersion > 0);
  // Without units the own number is a calculated flow and not an entry, so for this action the
  // parent's number stands in and the two sides are equal in the merge.
  if (action == 3 && !CommonStrings::IsTextSpecified(bepUnits.own)) bep.own = bep.parent;
  merge(bep);
  merge(bepUnits);
  // Only ever set to 1 and never back to 0, so a caller can pass the same variable through several
  // configurations.
  if (changed != 0) dataSource = 1;
  return output;
}
