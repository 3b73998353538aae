/*
 * Holds one cost entry and works out what it adds to the cost of an object. SetCostID derives the
 * kind and the unit basis from the identifier; the basis, CostPer, then picks the formula in
 * CalcCostItemValue, which multiplies a base amount by a size factor, a time factor and the
 * multipliers. ActiveFraction supplies the share of time an energy price applies and needs the
 * span of the item's group to be set first. CalcKBaseCost is a shorter route with a fixed value or
 * the item's own curve. Scale tables, connections and energy groups are read from shared COMPDATA
 * state.
 */
#include "model/optimization/CCostItem.h"

#include <algorithm>
#include <cmath>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/optimization/CCostGroup.h"
#include "model/optimization/CCostManager.h"
#include "model/optimization/CostKinds.h"
#include "model/optimization/CostLoading.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"

namespace {

constexpr float kNotGiven = -9999.0f;

// The sentinel -9999 has an exact float representation, so comparing for equality is reliable
// here.
bool Given(float time) { return time != kNotGiven; }

// Hours per unit of a time unit; the rate periods are also named in the singular ("year").
// A time that is not given ("None") has no hours: 0, and no unit conversion is asked for.
double LookUpHoursPer(const std::string& unit) {
  const std::string name = CommonStrings::TrimBlanks(unit);
  if (!CommonStrings::IsTextSpecified(name)) return 0.0;
  // The plural is tried when neither time family knows the name as written: "year" is then
  // converted as "years", while a name already known goes through unchanged.
  if (!Units::IsUnitInFamily(Units::kTimeLong, name) && !Units::IsUnitInFamily(Units::kTime, name) &&
      Units::IsUnitInFamily(Units::kTimeLong, name + "s")) {
    return Units::TimeToHoursFactor(name + "s");
  }
  return Units::TimeToHoursFactor(name);
}

// Hours per unit of time. A search prices every object at every design with the same few
// units: the last ones looked up are remembered.
double HoursPer(const std::string& unit) {
  struct Known {
    std::string unit;
    double hours = 0.0;
  };
  // The four slots belong to the thread, so no lock is needed. They are filled as a ring: a fifth
  // unit overwrites the one stored first, even if that one is in frequent use.
  static thread_local Known known[4];
  static thread_local std::size_t next = 0;
  static thread_local std::size_t used = 0;
  for (std::size_t k = 0; k < used; ++k)
    if (known[k].unit == unit) return known[k].hours;
  const double hours = LookUpHoursPer(unit);
  known[next] = Known{unit, hours};
  next = (next + 1) % 4;
  // After the fourth entry next wraps to 0, which stands for four filled slots, not none. From
  // then on used stays at 4 and the search covers the whole ring.
  used = std::max(used, next == 0 ? std::size_t{4} : next);
  return hours;
}

// An amount per unit of a basis; nothing when the basis has no size (its unit was not given).
double PerUnit(double amount, double unitsPerBase) { return unitsPerBase > 0.0 ? amount / unitsPerBase : 0.0; }

bool TableNamed(const std::string& name) { return CommonStrings::IsTextSpecified(name); }

// The scale table of the item's database by name in the model's scale tables, null when none.
std::shared_ptr<CRawDataSet> FindTable(const std::string& fileName, const std::string& name,
                                       std::int32_t& type) {
  // Cleared before the early returns, so a caller that gets null also gets type 0.
  // CalcCostItemValue tests the type of a time table without checking the pointer first.
  type = 0;
  const CCostManager* tables = COMPDATA::CostScaleTables.get();
  if (tables == nullptr || !TableNamed(name)) return nullptr;
  const std::int16_t index = tables->GetScaleTableIndex(fileName, name);
  if (index == 0) return nullptr;
  type = tables->GetScaleTableType(index);
  return tables->ScaleTableData(index);
}

// The base units per X unit of a scale table of the type.
double TableXFactor(std::int32_t type, const std::string& xUnits) {
  switch (type) {
    case 1: return Units::LengthToFeetFactor(xUnits);
    case 2: return HoursPer(xUnits);
    case 3: return Units::PowerToBtuPerSecFactor(xUnits);
    default: return 1.0;
  }
}

}  // namespace

CCostItem::CCostItem() : kBaseCost_(std::make_shared<CRawDataSet>()) {}
CCostItem::~CCostItem() = default;

CCostItem::CCostItem(const CCostItem& other) : kBaseCost_(std::make_shared<CRawDataSet>()) { *this = other; }

// The fields are copied one by one, so a new member has to be added here too; the copy constructor
// relies on this operator and would miss it as well.
CCostItem& CCostItem::operator=(const CCostItem& other) {
  if (this == &other) return *this;
  Index = other.Index;
  GroupIndex = other.GroupIndex;
  DataVersion = other.DataVersion;
  FormatType = other.FormatType;
  RefersToType = other.RefersToType;
  RefersToName = other.RefersToName;
  JctType = other.JctType;
  CostFileName = other.CostFileName;
  CostDBDesc = other.CostDBDesc;
  CostDBIndex = other.CostDBIndex;
  Name = other.Name;
  CostID = other.CostID;
  CostType = other.CostType;
  CostPer = other.CostPer;
  UsedByPipe = other.UsedByPipe;
  UsedByJct = other.UsedByJct;
  IndependentUnits = other.IndependentUnits;
  DependentUnits = other.DependentUnits;
  Dependent2Units = other.Dependent2Units;
  CostValue = other.CostValue;
  MaterialName = other.MaterialName;
  MaterialSize = other.MaterialSize;
  MaterialType = other.MaterialType;
  TableUsage = other.TableUsage;
  StartTime = other.StartTime;
  StopTime = other.StopTime;
  IsKBaseCost = other.IsKBaseCost;
  ObjTag = other.ObjTag;
  KBaseObjIndex = other.KBaseObjIndex;
  SizeScaleTable = other.SizeScaleTable;
  TimeScaleTable = other.TimeScaleTable;
  ScaleXValueUsed = other.ScaleXValueUsed;
  KBaseFormat = other.KBaseFormat;
  qualifierIDs_ = other.qualifierIDs_;
  qualifierValues_ = other.qualifierValues_;
  qualifierTexts_ = other.qualifierTexts_;
  // The curve is copied into a new set instead of sharing the pointer, so that a later change to
  // one item's curve does not show in the other.
  kBaseCost_ = std::make_shared<CRawDataSet>();
  kBaseCost_->CopyMeFrom(*other.kBaseCost_);
  return *this;
}

// CostType, CostPer and the two usage flags follow the identifier through this call. Writing
// CostID directly would leave them behind, and pricing would go on using the formula of the former
// basis.
void CCostItem::SetCostID(std::int32_t costID) {
  CostID = costID;
  CostType = CostKinds::GetCostKindFromCostID(costID);
  CostPer = CostKinds::GetCostUnitBasisFromCostID(costID);
  UsedByJct = CostKinds::CostIDUsedByJct(costID);
  UsedByPipe = CostKinds::CostIDUsedByPipe(costID);
}

// The three vectors run in parallel and must keep the same length. A repeated identifier
// overwrites its entry in place: adding 0, 1 and 0 again leaves two entries, and the third call
// returns position 1.
std::int16_t CCostItem::AddQualifier(std::int32_t id, float value, const std::string& text) {
  for (std::size_t i = 0; i < qualifierIDs_.size(); ++i) {
    if (qualifierIDs_[i] == id) {
      qualifierValues_[i] = value;
      qualifierTexts_[i] = text;
      return static_cast<std::int16_t>(i + 1);
    }
  }
  qualifierIDs_.push_back(id);
  qualifierValues_.push_back(value);
  qualifierTexts_.push_back(text);
  return NumQualifiers();
}

void CCostItem::ClearAllQualifiers() {
  qualifierIDs_.clear();
  qualifierValues_.clear();
  qualifierTexts_.clear();
}

// Positions run from 1. Outside the range the result is 0, which is also the identifier of the
// length qualifier in CheckQualifiers, so callers have to bound their loop by NumQualifiers and
// not wait for a 0.
std::int32_t CCostItem::QualifierID(std::int16_t i) const {
  return i >= 1 && i <= NumQualifiers() ? qualifierIDs_[static_cast<std::size_t>(i - 1)] : 0;
}
float CCostItem::QualifierValue(std::int16_t i) const {
  return i >= 1 && i <= NumQualifiers() ? qualifierValues_[static_cast<std::size_t>(i - 1)] : 0.0f;
}
std::string CCostItem::QualifierText(std::int16_t i) const {
  return i >= 1 && i <= NumQualifiers() ? qualifierTexts_[static_cast<std::size_t>(i - 1)] : std::string();
}

std::string CCostItem::BuildCostItemData() const {
  using CommonNumbers::FileNumberText;
  const std::string marker(1, CommonStrings::kFieldMarker);
  // The comma separates the fields of a line, so commas within a name are replaced by the marker
  // character; otherwise one name would be read as several fields.
  auto encoded = [&marker](const std::string& text) { return CommonStrings::ReplaceChars(text, ",", marker, false); };
  std::string line;
  if (IsKBaseCost) {
    line = "0," + std::to_string(RefersToType) + "," + std::to_string(KBaseFormat);
    if (RefersToType == 1) line += "," + std::to_string(JctType);
    line += "," + std::to_string(ObjTag) + "," + std::to_string(CostID) + "," +
            CommonStrings::TrimBlanks(RefersToName) + "," + std::to_string(NumQualifiers());
    for (std::int16_t q = 1; q <= NumQualifiers(); ++q) {
      line += "," + std::to_string(QualifierID(q)) + "," + FileNumberText(QualifierValue(q)) + "," +
              CommonStrings::TrimBlanks(QualifierText(q));
    }
    // A value above the sentinel is written as a single number; at the sentinel the points of the
    // curve take its place at the end of the line.
    line += "," + (CostValue > kNotGiven ? FileNumberText(CostValue) : kBaseCost_->BuildDataSetData(true));
    return line;
  }
  // This form starts with a comma, because PrintGroupCostItems writes the type and the key
  // directly in front of it. The form above carries its own type and key instead.
  if (RefersToType == 8) line += "," + std::to_string(DataVersion) + "," + std::to_string(FormatType);
  if (RefersToType == 1 || RefersToType == 5) line += "," + MaterialName + "," + MaterialSize + "," + MaterialType;
  line += "," + encoded(Name) + "," + std::to_string(CostID) + "," + IndependentUnits + "," + DependentUnits + "," +
          Dependent2Units + "," + std::to_string(TableUsage) + "," + FileNumberText(CostValue) + "," +
          encoded(SizeScaleTable) + "," + encoded(TimeScaleTable);
  if (RefersToType == 8) line += "," + FileNumberText(StartTime) + "," + FileNumberText(StopTime);
  return line;
}

void CCostItem::CheckQualifiers(std::int16_t pipeIndex, std::string& message) const {
  const CPipe* pipe = PIPEMod::PipeAt(pipeIndex);
  if (pipe == nullptr) return;
  // Reasons are appended to whatever the caller's message already holds, separated by commas, so
  // one string can collect the results of several checks.
  auto fail = [this, &message](const std::string& text) {
    if (!message.empty()) message += ", ";
    message += text + CostKinds::GetCostKindName(CostType);
  };
  for (std::int16_t q = 1; q <= NumQualifiers(); ++q) {
    if (QualifierID(q) == 0) {
      // The qualifier's text is the length unit its value was recorded in, so the pipe's length is
      // brought to that unit first. The tolerance is 0.1 percent: with 100 recorded, lengths from
      // 99.9 to 100.1 pass.
      const double length = pipe->LengthTotalFeet() * static_cast<double>(Units::FeetToLengthFactor(QualifierText(q)));
      const double made = QualifierValue(q);
      if (length < 0.999 * made || length > 1.001 * made) fail("Pipe length has changed from Kbase Cost Data - ");
    } else if (QualifierID(q) == 1) {
      const std::int16_t set = Optimization::GetPipeSizeRangeIndex(pipe->PipeSizeRangeName());
      if (set <= 0) continue;
      for (const Optimization::PipeSizeEntry& size : Optimization::PipeSizeSets[static_cast<std::size_t>(set)].Sizes) {
        std::int16_t matches = 0;
        for (std::int16_t p = 1; p <= kBaseCost_->NumDataPoints(); ++p) {
          if (kBaseCost_->XValue(p) == size.IDFeet) ++matches;
        }
        // Each size of the pipe's present range has to occur exactly once among the curve's X
        // values, compared without tolerance. A size that is absent or doubled fails, and the
        // break keeps it to one message per qualifier.
        if (matches != 1) {
          fail("Pipe size range set used changed from Kbase Cost Data - ");
          break;
        }
      }
    }
  }
}

std::int16_t CCostItem::GetMSTPartIndex(std::int16_t part, std::int16_t sizeIndexToUse) const {
  std::string material = MaterialName;
  std::string size = MaterialSize;
  std::string type = MaterialType;
  // For this type the names come out of the key, from its second to fourth fields; the first is
  // passed over. A key with too few fields gives empty names.
  if (RefersToType == 2) {
    const std::vector<std::string> parts = SplitRecordFields(RefersToName);
    material = parts.size() > 1 ? parts[1] : std::string();
    size = parts.size() > 2 ? parts[2] : std::string();
    type = parts.size() > 3 ? parts[3] : std::string();
  }
  std::int16_t materialIndex = 0;
  for (std::int16_t m = 1; m <= COMPDATA::NumPipeMaterials; ++m) {
    const auto& entry = COMPDATA::PipeMaterials[static_cast<std::size_t>(m)];
    if (entry && CommonStrings::ToUpper(entry->Name()) == CommonStrings::ToUpper(material)) {
      materialIndex = m;
      break;
    }
  }
  if (part == 1) return materialIndex;
  const CPipeMaterial* pipeMaterial =
      materialIndex > 0 ? COMPDATA::PipeMaterials[static_cast<std::size_t>(materialIndex)].get() : nullptr;
  std::int16_t sizeIndex = pipeMaterial != nullptr ? pipeMaterial->GetSizeIndex(size) : std::int16_t{0};
  if (part == 2) return sizeIndex;
  // The substitute size serves the type lookup alone. Part 2 has returned by now, so it reports 0
  // for an unmatched size and does not pass the substitute off as a match.
  if (sizeIndex == 0) sizeIndex = sizeIndexToUse;
  if (sizeIndex <= 0 || pipeMaterial == nullptr) return 0;
  const CPipeSize* pipeSize = pipeMaterial->PipeSize(sizeIndex);
  return pipeSize != nullptr ? pipeSize->GetTypeIndex(type) : std::int16_t{0};
}

std::int16_t CCostItem::MultiplierIndex() const {
  if (CostType < 1 || CostType > 3) return 0;
  std::int16_t base = 0;
  switch (RefersToType) {
    case 2: base = 1; break;
    case 1: base = 4; break;
    case 5: base = 8; break;
    default: return 0;
  }
  // The bases 1, 4 and 8 give the index ranges 1 to 3, 4 to 6 and 8 to 10, so 7 does not occur.
  // Type 5 with kind 2 gives 8 + 2 - 1 = 9.
  return static_cast<std::int16_t>(base + CostType - 1);
}

// Remembers one unit per item, the last whose factor was not 1. Alternating between two units
// therefore converts at every call, and so does feet, whose factor is 1.
float CCostItem::LengthFactor(const std::string& units) const {
  if (lengthFactorKnown_ && units == lengthUnitsSeen_) return lengthFactorSeen_;
  const float factor = Units::LengthToFeetFactor(units);
  // A factor of 1 may be an unknown unit, which the conversion warns of at every call: such a
  // unit is asked for every time.
  lengthFactorKnown_ = factor != 1.0f;
  if (lengthFactorKnown_) {
    lengthFactorSeen_ = factor;
    lengthUnitsSeen_ = units;
  }
  return factor;
}

namespace {
// The number of the hold in force (0: none); each hold has a number of its own.
std::uint32_t multiplierHoldNow = 0;
std::uint32_t multiplierHoldsMade = 0;
}  // namespace

// While a hold is in force an item works out its multiplier once and reuses it, so changes to the
// global or user multipliers go unnoticed until the next hold. Hold, release and hold again give
// the numbers 1, 0 and 2: a value stamped with 1 no longer matches and is computed anew.
void CCostItem::HoldMultipliers(bool hold) {
  if (!hold) {
    multiplierHoldNow = 0;
    return;
  }
  // When the counter wraps round it skips 0, since that number means no hold.
  if (++multiplierHoldsMade == 0) multiplierHoldsMade = 1;
  multiplierHoldNow = multiplierHoldsMade;
}

double CCostItem::GlobalAndUserMultiplier() const {
  if (multiplierHoldNow != 0 && multiplierHold_ == multiplierHoldNow) return multiplierHeld_;
  const std::int16_t k = MultiplierIndex();
  // Both multipliers start at 1, so a database without a row in the tables or without a connection
  // leaves the cost unchanged.
  double global = 1.0;
  if (const CCostManager* tables = COMPDATA::CostScaleTables.get()) {
    const std::int16_t row = tables->GetGlobalMultiplierIndex(CostFileName);
    if (row > 0) global = tables->GetGlobalMultiplierValue(k, row);
  }
  double user = 1.0;
  if (const CDatabaseObject* connection = COMPDATA::Connection(CostDBIndex)) {
    if (k >= 1 && k <= CDatabaseObject::NumUserCostMultipliers) user = connection->UserCostMultiplier(k);
  }
  multiplierHold_ = multiplierHoldNow;
  multiplierHeld_ = global * user;
  return global * user;
}

// Gives the part of the time, from the item's window repeated over the group's span, in which the
// price applies. A negative timeStep asks for the whole life, any other for that one step of the
// run. Items with another basis or type, or outside a group, get 1, as does a group whose span has
// not been set.
double CCostItem::ActiveFraction(std::int32_t timeStep, double lifeHours, const CostTimeSettings& times) const {
  if (CostPer != 7 || RefersToType != 8 || GroupIndex <= 0) return 1.0;
  const CCostManager* energy = COMPDATA::EnergyCosts.get();
  const CCostGroup* group = energy != nullptr ? energy->CostGroup(GroupIndex) : nullptr;
  if (group == nullptr || group->GroupEndHrs == 0.0f) return 1.0;
  // A price without its own window applies all the time.
  if (!Given(StartTime) || !Given(StopTime)) return 1.0;
  const double hours = HoursPer(Dependent2Units);
  const double b = StartTime * hours;
  const double c = StopTime * hours;
  const double w = c - b;
  // The group's span is the length of the cycle. A window from 8 to 18 in a group from 0 to 24
  // gives w = 10 and d = 24.
  const double d = static_cast<double>(group->GroupEndHrs) - static_cast<double>(group->GroupStartHrs);
  if (d <= 0.0) return 1.0;
  // Times read from a file bound the window loops below: windows more than a million cycles away
  // are taken at their share of the cycle.
  constexpr double kMostCycles = 1e6;
  if (!std::isfinite(b) || !std::isfinite(c) || std::abs(b) / d > kMostCycles || std::abs(c) / d > kMostCycles) {
    return std::clamp(w / d, 0.0, 1.0);
  }
  if (timeStep < 0) {
    if (b > lifeHours) return 0.0;
    // Beyond ten cycles the plain share of the cycle is used, which also keeps the loop below
    // short. With the window 8 to 18, a cycle of 24 and a life of 30 hours the loop finds 10
    // active hours, a third of the life.
    if (lifeHours / d > 10.0) return w / d;
    double active = 0.0;
    for (double t = b; t < lifeHours; t += d) active += std::min(w, lifeHours - t);
    return lifeHours > 0.0 ? active / lifeHours : 0.0;
  }
  const double h = times.RunStepHours;
  if (b > times.RunStopHours) return 0.0;
  if (h <= 0.0) return 1.0;
  if (h / d > 10.0) return w / d;
  const double from = static_cast<double>(timeStep) * h;
  const double to = from + h;
  double active = 0.0;
  // Windows b + m d to c + m d, from the first that can end after the step's start.
  double m = std::max(0.0, std::floor((from - c) / d));
  // The first window tried may already have ended, so overlaps of zero or less are dropped. With
  // the window 8 to 18, a cycle of 24 and step 1 of 12 hours, the step runs from 12 to 24, the
  // overlap is 6 hours and the result 0.5.
  for (double start = b + m * d; start < to; m += 1.0, start = b + m * d) {
    const double overlap = std::min(to, start + w) - std::max(from, start);
    if (overlap > 0.0) active += overlap;
  }
  return active / h;
}

double CCostItem::CalcCostItemValue(double quantity, float size, float serviceStart, float serviceEnd,
                                    const std::string& serviceTimeUnit, bool nextHigher, std::int32_t timeStep,
                                    const CostTimeSettings& times) {
  const bool overTime = CostPer == 2 || CostPer == 7 || CostPer == 10 || CostPer == 11 || CostPer == 12;
  const double life = static_cast<double>(times.SystemLife) * HoursPer(times.SystemLifeUnits);
  // Costs over time accrue over the life of the system: without one they come to nothing. A
  // one-time cost needs no life.
  if (overTime && !(life > 0.0)) return 0.0;
  // Interest of 5 and inflation of 3 percent give r = 1.02. With equal rates r is 1 and the life
  // itself serves as the period, so that the divisions by period below give shares of the life.
  double r = 1.0 + (static_cast<double>(times.InterestRate) - static_cast<double>(times.InflationRate)) / 100.0;
  double period = r != 1.0 ? HoursPer(times.RatePeriodUnits) : life;
  if (!(period > 0.0)) {  // rates without a period they apply to: nothing is discounted
    r = 1.0;
    period = life;
  }
  const double q = quantity;
  const double value = CostValue;

  // Base amount by the unit basis.
  double base = 0.0;
  // The quantity arrives in base units (hours, feet, pounds mass, Btu per second or kilowatt
  // hours), and dividing by the factor turns it into the unit of the price: 32.81 feet at a price
  // per meter count as 10. An unlisted basis costs nothing.
  switch (CostPer) {
    case 1: base = value; break;
    case 2:
    case 10: base = PerUnit(q * value, HoursPer(DependentUnits)); break;
    case 3:
    case 4: base = q * value / LengthFactor(DependentUnits); break;
    case 5: base = q * value / Units::MassToLbmFactor(DependentUnits); break;
    case 6:
      // With a size table named the quantity is left out of the base amount, because the scaling
      // then comes from the size factor.
      base = TableNamed(SizeScaleTable) ? value : q * value / Units::PowerToBtuPerSecFactor(DependentUnits);
      break;
    case 7:
      base = q * value / Units::EnergyToKwHrFactor(DependentUnits) * ActiveFraction(timeStep, life, times);
      break;
    case 11: base = PerUnit(q * value, HoursPer(DependentUnits)) / LengthFactor(Dependent2Units); break;
    case 12: base = PerUnit(q * value, HoursPer(DependentUnits)) / Units::MassToLbmFactor(Dependent2Units); break;
    default: base = 0.0; break;
  }

  // Size factor from the size scale table.
  double sizeFactor = 1.0;
  std::int32_t sizeType = 0;
  if (std::shared_ptr<CRawDataSet> table = FindTable(CostFileName, SizeScaleTable, sizeType)) {
    // The size is brought to the table's X unit: 0.5 feet in a table in inches is looked up at 6.
    const double x = size / TableXFactor(sizeType, table->XUnits);
    const float y = table->GetInterpolatedValue(static_cast<float>(x), 1, true, nextHigher);
    // The table's ActualXValueUsed is read after the lookup, so these two lines must keep their
    // order.
    ScaleXValueUsed = nextHigher ? table->ActualXValueUsed : x;
    sizeFactor = CRawDataSet::IsUsable(y) ? y : 1.0;
  }

  // Time factor: costs over time are discounted period by period over the service.
  double timeFactor = 1.0;
  const double startHours = Given(serviceStart) ? serviceStart * HoursPer(serviceTimeUnit) : 0.0;
  if (overTime) {
    std::int32_t timeType = 0;
    std::shared_ptr<CRawDataSet> timeTable = FindTable(CostFileName, TimeScaleTable, timeType);
    if (timeType != 2) timeTable.reset();
    const double x0 = timeTable ? HoursPer(timeTable->XUnits) : period;
    double t0 = 0.0;
    double n = 0.0;
    double a = 0.0;
    if (Given(serviceStart)) {
      t0 = startHours;
      const double e = t0 / period;
      n = std::floor(e);
      // The part of a period left when service starts between two boundaries: a start at 2.25
      // periods gives n = 2 and a = 0.75. Zero means the start lies on a boundary and whole
      // periods can follow at once.
      a = e - n == 0.0 ? 0.0 : 1.0 - (e - n);
    }
    const double end = Given(serviceEnd) ? std::min(life, serviceEnd * HoursPer(serviceTimeUnit)) : life;
    if (timeTable || r != 1.0) {
      double sum = 0.0;
      double t1 = t0;
      do {
        // Whole periods without a time table are summed at once: each adds (1 + r) / (2 r^n).
        if (!timeTable && a == 0.0 && t0 + 2.0 * period <= end) {
          // One whole period is held back so that the steps below still reach the end. With a
          // period of 1, a start at 0 and an end at 5.5, four periods are summed here; the fifth
          // and the last half are stepped. The divisor r - 1 cannot be zero, as without a table
          // the loop is entered only when r differs from 1.
          const double whole = std::floor((end - t0) / period) - 1.0;
          sum += (1.0 + r) / 2.0 * std::pow(r, -n) * (1.0 - std::pow(r, -whole)) / (r - 1.0);
          n += whole;
          t0 += whole * period;
        }
        n += 1.0;
        t1 = a != 0.0 ? t0 + a * period : t0 + period;
        double portion = 1.0;
        if (t1 > end) {
          // The last period is cut at the end of service. Taking n back makes n + portion the end
          // in periods, 5 + 0.5 for an end at 5.5, which is the exponent used for its discount.
          portion = (end - t0) / period;
          n -= 1.0;
          t1 = end;
        }
        double y = 1.0;
        if (timeTable) {
          const float integral = timeTable->GetIntegratedValue(static_cast<float>(t0 / x0), static_cast<float>(t1 / x0), 1);
          if (!CRawDataSet::IsUsable(integral)) {
            y = 1.0;
          } else {
            // The integral covers just the part of the period in service, while the sum below
            // applies that part as a weight. Dividing first keeps it from counting twice: 0.5 over
            // half a period becomes 1 and is added as 0.5.
            y = integral;
            if (portion < 1.0) {
              y /= portion;
            } else if (a > 0.0) {
              y /= a;
            }
          }
        }
        if (a > 0.0) {
          sum += a * y / std::pow(r, n + 1.0 - a);
        } else if (portion != 1.0) {
          sum += portion * y / std::pow(r, n + portion);
        } else {
          // A whole period is weighted with the mean of the discounts at its start and end. For r
          // = 1.02 the first one gives 2.02 / 2.04, about 0.990.
          sum += y * (1.0 + r) / (2.0 * std::pow(r, n));
        }
        t0 = t1;
        a = 0.0;
      } while (t1 < end);
      // The sum is in units of x0: table X units with a time table, else rate periods. Multiplying
      // by x0 gives hours, and dividing by the life gives the factor for an amount that stands for
      // the entire life.
      timeFactor = sum * x0 / life;
    } else {
      timeFactor = a > 0.0 ? a - (life - end) / life : 1.0;
    }
  } else if (Given(serviceStart)) {
    if (startHours > life) {
      timeFactor = 0.0;
    } else if (r != 1.0) {
      // A one-time cost is discounted as a lump from its start: 10 periods at r = 1.02 give about
      // 0.820. A start beyond the life has already been set to nothing.
      timeFactor = 1.0 / std::pow(r, startHours / period);
    }
  }

  const double amount = base * sizeFactor * timeFactor * GlobalAndUserMultiplier();
  // The comparison also fails for a value that is not a number, so such a result is returned as 0
  // just as a negative one is.
  return amount > 0.0 ? amount : 0.0;
}

// Prices without discounting or scale tables: the fixed value when TableUsage is 0, else the
// item's own curve. The size goes into the curve as it is, so it has to be in the unit of the
// curve's X values; CheckQualifiers compares those with sizes in feet. Object types other than 1
// and 2 cost nothing.
float CCostItem::CalcKBaseCost(std::int16_t, std::int16_t objectType, float size) {
  if (objectType != 1 && objectType != 2) return 0.0f;
  const double amount = TableUsage == 0 ? static_cast<double>(CostValue)
                                        : static_cast<double>(kBaseCost_->GetInterpolatedValue(size, 1, true, false));
  const double total = amount * GlobalAndUserMultiplier();
  return total > 0.0 ? static_cast<float>(total) : 0.0f;
}
