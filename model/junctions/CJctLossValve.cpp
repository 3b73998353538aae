/*
 * Holds the loss data of a valve junction: the loss value or curve, the base area, the loss
 * multiplier that follows from that area, and the record fields that carry them. A change to the
 * base-area type, value or units runs through UpdateBaseArea to an area in square feet, and a
 * changed area goes on to a diameter and the current multiplier. While loadFlag_ is set this chain
 * stops at its first step, so loading code stores the fields first and has the area computed once
 * at the end. Field writers and readers must keep the same order, since records hold values by
 * position.
 */
#include "model/junctions/CJctLossValve.h"

#include <algorithm>
#include <cmath>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/OlderJctRecords.h"

std::unique_ptr<CRawDataSet> NewValveDataSet(std::int16_t yColumns) {
  auto set = std::make_unique<CRawDataSet>();
  set->ResetNumYGroups(yColumns);
  set->XUnits = "None";
  // The Y groups count from 1, unlike the curve constants below, which count from 0.
  for (std::int16_t g = 1; g <= yColumns; ++g) set->SetYUnits(g, "None");
  return set;
}

// A null set is written as a new, empty one, so the caller gets text in the data-set form in both
// cases.
std::string ValveDataSetText(const CRawDataSet* set) {
  if (set != nullptr) return set->BuildDataSetData(true);
  CRawDataSet empty;
  return empty.BuildDataSetData(true);
}

CJctLossValve::CJctLossValve() = default;

CJctLossValve::~CJctLossValve() = default;

void CJctLossValve::StartValveSetup(std::int16_t typeNumber, std::string& name, std::int16_t& maxNumPipes,
                                    std::int16_t& specialCondition) {
  loadFlag_ = false;
  name = JunctionModel::Host().JctTypeName(typeNumber);
  JctTypeName = name;
  maxNumPipes = 2;
  specialCondition = 0;
  ResetLossMembers();
  JctHasPipeValues = false;
  JctHasRestrictedArea = true;
  JctHasCostData = true;
  JctHasConstraints = true;
  JctSupportsSpecialCondition = true;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
}

void CJctLossValve::ResetLossMembers() {
  LossType = 0;
  PressureType = COMPDATA::InputPrefs.HGLPressure;
  PressureUnits = "None";
  FlowType = COMPDATA::InputPrefs.FlowRateType;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  constants_.assign(5, 0.0f);
  RestrictedArea = 0.0f;
  RestrictedAreaUnits = "None";
  SetLossValueUser(0.0f);
  // The base-area members are written directly and not through their setters, so a reset does not
  // look up the parent junction. The area stays at 0, for which UpdateLossMultiplierOf does no
  // work, until the next update.
  baseAreaType_ = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  baseAreaSqFt_ = 0.0f;
  id_ = 0.0f;
  idUnits_ = "None";
  FD = 0.0f;
  FL = 0.0f;
  multipliers_.Reset();
  OptimizeLevel = 0;
  Constraints.ClearConstraints();
  JctCostDBDesc = "NA";
  definedItems_.Clear();
}

// ---- curve of a variable loss ---------------------------------------------------------------------

void CJctLossValve::SetNumCurveFitConsts(std::int16_t count) {
  // A count outside 0 to kMaxCurveFitConsts is brought to the nearer limit. Shrinking drops the
  // last constants for good: going from 5 to 3 and back to 5 leaves zeros in the last two places.
  if (count < 0) count = 0;
  if (count > kMaxCurveFitConsts) count = kMaxCurveFitConsts;
  constants_.resize(static_cast<std::size_t>(count), 0.0f);
}

float CJctLossValve::CurveFitConstant(std::int16_t index) const {
  // Indexes run from 0 to the count less 1. A read outside that range gives 0, and the setter
  // below ignores a write outside it.
  if (index < 0 || index >= NumCurveFitConsts()) return 0.0f;
  return constants_[static_cast<std::size_t>(index)];
}

void CJctLossValve::SetCurveFitConstant(std::int16_t index, float value) {
  if (index < 0 || index >= NumCurveFitConsts()) return;
  constants_[static_cast<std::size_t>(index)] = value;
}

void CJctLossValve::CopyCurveFrom(const CJctLossValve& other) {
  PressureType = other.PressureType;
  PressureUnits = other.PressureUnits;
  FlowType = other.FlowType;
  FlowUnits = other.FlowUnits;
  MaxGraphX = other.MaxGraphX;
  CurveFitType = other.CurveFitType;
  constants_ = other.constants_;
}

// ---- loss values --------------------------------------------------------------------------------------

void CJctLossValve::SetLossValueUser(float value) {
  lossValueUser_ = value;
  solverLossValue_ = value;
}

float CJctLossValve::LossValue(std::int32_t diaChangeType) const {
  // Codes 0 and 2 read the user's value, 1 and 3 the solver's; another code gives 0.
  if (diaChangeType == 0 || diaChangeType == 2) return lossValueUser_;
  if (diaChangeType == 1 || diaChangeType == 3) return solverLossValue_;
  return 0.0f;
}

void CJctLossValve::SetSolverLossValue(double newValue) {
  if (LossType == 0 || LossType == 1) solverLossValue_ = static_cast<float>(newValue);
}

// ---- base area ------------------------------------------------------------------------------------------

CJctCommon* CJctLossValve::ParentJct() const {
  // Indexes count from 1, so a smaller one means there is no owner yet. Code that uses the result
  // must allow for null.
  if (ParentJctIndex < 1) return nullptr;
  return JunctionModel::Host().Jct(ParentJctIndex);
}

void CJctLossValve::SetBaseAreaType(std::int32_t type) {
  baseAreaType_ = type;
  UpdateBaseArea();
}

void CJctLossValve::SetBaseAreaUnits(const std::string& units) {
  baseAreaUnits_ = units;
  UpdateBaseArea();
}

// For the pipe-based types 0, 1, 4 and 5 the value stored here lasts only during a load; otherwise
// UpdateBaseArea sets it back to 0 at once and takes the area from the pipe.
void CJctLossValve::SetBaseAreaValue(float value) {
  baseAreaValue_ = value;
  UpdateBaseArea();
}

// A base area of a pipe is recomputed from the pipe without reading the value or units: a second
// recomputation, after the units, would find the same area and set the same value and units. The
// recomputation puts the value and units back to none, so they are written only while loading.
void CJctLossValve::SetBaseAreaFromPipe(float value) {
  const std::int32_t type = baseAreaType_;
  if (type != 0 && type != 1 && type != 4 && type != 5) {
    CJctType::SetBaseAreaFromPipe(value);
    return;
  }
  if (loadFlag_) {
    baseAreaValue_ = value;
    baseAreaUnits_ = "feet";
    return;
  }
  UpdateBaseArea();
}

// The base area from the pipe the owning junction found, where the junction asking is the owner
// (own), else as SetBaseAreaFromPipe. Inline in both of its callers below.
[[gnu::always_inline]] inline void CJctLossValve::TakeBaseAreaOfPipe(bool own, std::int16_t pipeIndex,
                                                                     std::int16_t areaKind, float area) {
  if (!own) {
    SetBaseAreaFromPipe(area);
    return;
  }
  const std::int16_t selector = BaseAreaPipeSelector(baseAreaType_);
  // The area passed in is used only if it is of the kind that the base-area type selects;
  // otherwise the host is asked for the right kind of the same pipe, which saves a look-up when
  // the kinds agree.
  TakePipeBaseArea(selector == areaKind ? area : JunctionModel::Host().PipeArea(pipeIndex, selector));
}

// The junction's own look-up of the pipe is that of UpdateBaseArea: the same entry of the same
// junction, as the base-area type picks it, gives the same pipe; its area of the kind read here is
// the one given when the kinds agree. The junction passes only a pipe it found (index above 0,
// so the entry's pipe number is not 0), which UpdateBaseArea would find too.
void CJctLossValve::SetBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex,
                                          std::int16_t areaKind, float area) {
  TakeBaseAreaOfPipe(PipeBasedArea() && ParentJct() == &jct, pipeIndex, areaKind, area);
}

void CJctLossValve::TakeBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex,
                                           std::int16_t areaKind, float area) {
  const CJctCommon* owner = ParentJct();
  TakeBaseAreaOfPipe(PipeBasedArea() && owner == &jct, pipeIndex, areaKind, area);
  // A new area has already refreshed the multiplier through SetBaseAreaSqFt. This call also
  // refreshes it when the area is unchanged, since the multiplier depends on the owner's area
  // ratio too.
  UpdateLossFactorOf(owner, areaKind);
}

// Inline in the pipe-based set-up path, the only callers being in this file.
inline void CJctLossValve::TakePipeBaseArea(float area) {
  baseAreaValue_ = 0.0f;
  if (!UnitsAreNone(baseAreaUnits_)) baseAreaUnits_ = "None";
  // A result that is not finite becomes -1, the mark for an unknown area. A NaN kept here would
  // differ from itself in each later comparison and so never count as unchanged.
  if (!std::isfinite(area)) area = -1.0f;
  if (area != baseAreaSqFt_) SetBaseAreaSqFt(area);
}

void CJctLossValve::SetBaseAreaSqFt(float value) {
  // An equal area ends the chain here, so the multiplier is recomputed only after a real change.
  if (value == baseAreaSqFt_) return;
  baseAreaSqFt_ = value;
  UpdateLossFactor(0);
}

void CJctLossValve::UpdateBaseArea() {
  // During a load the type, value and units may not belong together yet, so nothing is computed;
  // EndLoad lowers the flag and calls this again.
  if (loadFlag_) return;
  float area = -1.0f;
  const std::int32_t type = baseAreaType_;
  if (type == 0 || type == 1 || type == 4 || type == 5) {
    const CJctCommon* jct = ParentJct();
    if (jct != nullptr) {
      // Types 1 and 5 take the junction's second pipe, the others its first. With a single pipe
      // connected, types 1 and 5 fall back to entry 1.
      const std::int16_t entry = (type == 1 || type == 5) && jct->NumberOfPipes() >= 2 ? 2 : 1;
      const std::int16_t number = jct->PipeNumber(entry);
      const CJctHost& host = JunctionModel::Host();
      // The pipe number can carry a sign, which is dropped before the look-up. A number of 0 gives
      // index 0, and the area then stays at -1.
      const std::int16_t pipeIndex = number != 0 ? host.GetPipeIndex(static_cast<std::int16_t>(std::abs(number))) : 0;
      if (pipeIndex > 0) area = host.PipeArea(pipeIndex, BaseAreaPipeSelector(type));
    }
    TakePipeBaseArea(area);
    return;
  } else if (type == 2) {
    // Without units the value cannot be converted, so the area stays at -1 and the multiplier is
    // left as it was.
    if (CommonStrings::IsTextSpecified(baseAreaUnits_)) {
      area = baseAreaValue_ * Units::AreaToSqFeetFactor(baseAreaUnits_);
    }
  } else if (type == 3) {
    if (CommonStrings::IsTextSpecified(baseAreaUnits_)) {
      // For type 3 the value is a diameter, not an area: 24 inches become 2 feet, and 3.1416 * 2 *
      // 2 / 4 gives about 3.14 square feet.
      const float d = baseAreaValue_ * Units::LengthToFeetFactor(baseAreaUnits_);
      area = 3.1415927f * d * d / 4.0f;
    }
  }
  if (!std::isfinite(area)) area = -1.0f;
  if (area != baseAreaSqFt_) SetBaseAreaSqFt(area);
}

void CJctLossValve::UpdateLossFactor(std::int16_t diaChangeType) {
  UpdateLossFactorOf(ParentJct(), diaChangeType);
}

void CJctLossValve::UpdateLossFactorOf(const CJctCommon* owner, std::int16_t /*diaChangeType*/) {
  UpdateLossMultiplierOf(owner);
}

bool CJctLossValve::BaseAreaIsInletOf(const CJctCommon& jct) const {
  // Both parts must hold: the type is 0 or 4, and this object is the one the junction currently
  // uses as its specific type. The multiplier then takes an area ratio of 1 without asking the
  // junction.
  return (baseAreaType_ == 0 || baseAreaType_ == 4) && jct.SpecificJunctionType() == this;
}

void CJctLossValve::UpdateLossMultiplierOf(const CJctCommon* owner) {
  // An unknown area (-1) or a zero one leaves the previous multiplier in place.
  if (baseAreaSqFt_ <= 0.0f) return;
  const CJctCommon* jct = owner;
  float r = jct != nullptr && !BaseAreaIsInletOf(*jct) ? jct->BaseAreaRatio() : 1.0f;
  // Written as a negation so that a NaN ratio is also replaced by 1, along with zero and negative
  // ones; the ratio is a divisor below.
  if (!(r > 0.0f)) r = 1.0f;
  // The area is divided by the ratio and turned into the diameter of a circle. An area of 0.7854
  // square feet gives 1 foot with a ratio of 1, and 0.5 foot with a ratio of 4.
  const float d = std::sqrt(4.0f * baseAreaSqFt_ / r / 3.1415927f);
  const float multiplier = GetLossMultiplierFromDiameter(d);
  // A result that is not positive is replaced by 1, so the loss is never multiplied by zero or a
  // negative number.
  multipliers_.SetCurrent(multiplier > 0.0f ? multiplier : 1.0f);
}

void CJctLossValve::ParseLossMultipliers(const std::string& line, std::int32_t& position) {
  multipliers_.ParseFrom(line, position);
}

void CJctLossValve::CopyLossMultipliersFrom(const CJctLossValve& other) { multipliers_.CopyFrom(other.multipliers_); }

// ---- record pieces -------------------------------------------------------------------------------------

std::string CJctLossValve::BuildCurveFields() const {
  // Each field brings its own leading comma, so the pieces can be joined end to end. The count
  // goes before the constants because ParseCurveFields needs it to know how many to read.
  std::string t;
  t += "," + std::to_string(PressureType);
  t += "," + CommonStrings::TrimBlanks(PressureUnits);
  t += "," + std::to_string(FlowType);
  t += "," + CommonStrings::TrimBlanks(FlowUnits);
  t += "," + JctRecordText::Number(MaxGraphX);
  t += "," + std::to_string(CurveFitType);
  t += "," + std::to_string(NumCurveFitConsts());
  for (float c : constants_) t += "," + JctRecordText::Number(c);
  return t;
}

void CJctLossValve::ParseCurveFields(const std::string& line, std::int32_t& position, int separatorCode,
                                     int& errFlag) {
  int status = 0;
  std::int32_t start = position;
  // Reports a status of 2 against the place where the field began, then moves start on to the next
  // field. Text fields are read without this step, so start has to be moved by hand after each of
  // them, or a later fault would be placed too early.
  auto note = [&] {
    if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
    start = position;
  };
  READMOD::ReadCheckedIntegerField(line, position, separatorCode, PressureType, status);
  note();
  READMOD::ReadNextTextField(line, position, separatorCode, PressureUnits, status, true);
  start = position;
  READMOD::ReadCheckedIntegerField(line, position, separatorCode, FlowType, status);
  note();
  READMOD::ReadNextTextField(line, position, separatorCode, FlowUnits, status, true);
  start = position;
  READMOD::ReadCheckedSingleField(line, position, separatorCode, MaxGraphX, status);
  note();
  READMOD::ReadCheckedIntegerField(line, position, separatorCode, CurveFitType, status);
  const std::int32_t countStart = position;
  note();
  std::int16_t count = NumCurveFitConsts();
  READMOD::ReadCheckedIntegerField(line, position, separatorCode, count, status);
  note();
  if (count < 0 || count > kMaxCurveFitConsts) {
    // A count outside the limit cannot be followed: the constants keep their values.
    JctRecordFields::NoteTypeFault(errFlag, countStart,
                                   "the curve constant count " + std::to_string(count) +
                                       " is out of range; the constants kept their values");
    return;
  }
  SetNumCurveFitConsts(count);
  // An older record carries all five constants; those beyond the count are read past.
  const std::size_t fields = OlderJctRecords::CurveConstantsFixedAtFive() ? std::size_t{5} : constants_.size();
  // With a count of 3 in an older record the loop runs five times: three values are stored and two
  // are only read, which leaves position at the field after the curve. In a newer record it runs
  // three times.
  for (std::size_t i = 0; i < std::max(fields, constants_.size()); ++i) {
    float value = i < constants_.size() ? constants_[i] : 0.0f;
    READMOD::ReadCheckedSingleField(line, position, separatorCode, value, status);
    note();
    if (i < constants_.size()) constants_[i] = value;
  }
}

// ReadAreaAndLossFields reads these six fields back in this order, so a field added or moved here
// must be changed there too.
std::string CJctLossValve::AreaAndLossFields() const {
  using JctRecordText::Number;
  std::string t;
  t += "," + Number(RestrictedArea);
  t += "," + CommonStrings::TrimBlanks(RestrictedAreaUnits);
  t += "," + Number(lossValueUser_);
  t += "," + std::to_string(baseAreaType_);
  t += "," + Number(baseAreaValue_);
  t += "," + CommonStrings::TrimBlanks(baseAreaUnits_);
  return t;
}

void CJctLossValve::ReadAreaAndLossFields(FieldReader& r) {
  r.Single(RestrictedArea);
  r.Text(RestrictedAreaUnits);
  float loss = LossValueUser();
  r.Single(loss);
  SetLossValueUser(loss);
  std::int16_t baseType = static_cast<std::int16_t>(BaseAreaType());
  r.Int(baseType);
  // With loadFlag_ set the three base-area setters only store. With it clear each one would
  // compute at once, and the new type would first be paired with the old value and units.
  SetBaseAreaType(baseType);
  float baseValue = BaseAreaValue();
  r.Single(baseValue);
  SetBaseAreaValue(baseValue);
  std::string baseUnits = BaseAreaUnits();
  r.Text(baseUnits);
  SetBaseAreaUnits(baseUnits);
}

std::string CJctLossValve::OptimizationFields() const {
  // No comma is put before the constraint names, so BuildNames has to supply its own. Commas
  // inside the cost description are encoded, as a plain one would split the field; the reader
  // decodes them.
  return "," + std::to_string(OptimizeLevel) + Constraints.BuildNames() + "," +
         CommonStrings::EncodeCommas(JctCostDBDesc, "", true);
}

void CJctLossValve::ReadOptimizationFields(FieldReader& r, const std::string& line, std::int32_t& position,
                                           int separatorCode, int& errFlag) {
  r.Int(OptimizeLevel);
  const std::int32_t start = position;
  // The names are parsed from the line directly and not through r. This relies on r advancing the
  // same position variable, or the description after them would be read from the wrong place.
  if (!Constraints.ParseNames(line, position, separatorCode)) {
    JctRecordFields::NoteTypeFault(errFlag, start, "the constraint count is out of range; read as 0");
  }
  r.Decoded(JctCostDBDesc);
}

std::string CJctLossValve::SizeFields() const {
  using JctRecordText::Number;
  return "," + Number(FD) + "," + Number(FL) + "," + Number(id_) + "," + CommonStrings::TrimBlanks(idUnits_);
}

void CJctLossValve::ReadSizeFields(FieldReader& r) {
  r.Single(FD);
  r.Single(FL);
  r.Single(id_);
  std::string units = "None";
  r.Text(units);
  // A status of 1 gives units of None whatever text came back, so the units held before the read
  // do not survive it.
  idUnits_ = r.status == 1 ? std::string("None") : units;
}

// The flag is lowered because UpdateBaseArea does nothing while it is set, then put back to the
// caller's saved state. A load nested in a larger one therefore leaves the outer load still marked
// as running.
void CJctLossValve::EndLoad(bool savedLoad) {
  loadFlag_ = false;
  UpdateBaseArea();
  loadFlag_ = savedLoad;
}

// ---- checks ---------------------------------------------------------------------------------------------

void CJctLossValve::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                             std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

bool CJctLossValve::VariableLossDefined() const {
  // Curve type 2 gets its loss from a data set named by the owning junction and needs at least two
  // points. Other types need one constant that is not zero: 0, 0, 2 counts as defined, all zeros
  // do not.
  if (CurveFitType == 2) {
    const CJctCommon* jct = ParentJct();
    if (jct == nullptr) return false;
    CRawDataManager& manager = COMPDATA::RawDataManager();
    const std::int16_t index = manager.GetDataSetIndex(jct->RawDataFileName);
    const CRawDataSet* set = index > 0 ? manager.RawDataSet(index) : nullptr;
    return set != nullptr && set->NumDataPoints() > 1;
  }
  for (float c : constants_) {
    if (c != 0.0f) return true;
  }
  return false;
}

bool CJctLossValve::AddBaseAreaLine() {
  // Only types 2 and 3 rest on a value the user enters. The others pass without adding a line to
  // the list.
  if (baseAreaType_ != 2 && baseAreaType_ != 3) return true;
  const bool defined = baseAreaValue_ > 0.0f && CommonStrings::IsTextSpecified(baseAreaUnits_);
  AddDefinedItem("Base Area", defined);
  return defined;
}

// ---- curve data references -----------------------------------------------------------------------------

void CJctLossValve::UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) {
  std::string key = rawDataKey;
  // The copy is not const, so this picks the overload below, which may change the key. Passing
  // rawDataKey itself would call this same method again without end.
  UpdateRawDataRefs(key, jctNumber);
  // The owning junction keeps the key; a dropped reference leaves it "None".
  CJctCommon* jct = ParentJct();
  if (key != rawDataKey && jct != nullptr && jct->RawDataFileName == rawDataKey) jct->RawDataFileName = key;
}

void CJctLossValve::UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber) {
  if (rawDataKey == "None") return;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  if (UsesCurveData()) {
    // A return of 0 means no reference was made, and the key becomes None. A valve that does not
    // use curve data gives up its reference in the other branch and ends with the same key.
    if (manager.AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0) rawDataKey = "None";
  } else {
    manager.RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

// ---- shared members of the check and relief valves -------------------------------------------------

void CJctLossValve::CopyLossMembersFrom(const CJctLossValve& other) {
  LossType = other.LossType;
  CopyCurveFrom(other);
  RestrictedArea = other.RestrictedArea;
  RestrictedAreaUnits = other.RestrictedAreaUnits;
  FD = other.FD;
  FL = other.FL;
  SetID(other.ID());
  SetIDUnits(other.IDUnits());
  SetLossValueUser(other.LossValueUser());
  SetBaseAreaType(other.BaseAreaType());
  SetBaseAreaValue(other.BaseAreaValue());
  // The units go in last, so outside a load the final recomputation sees all three base-area
  // values of the other valve. For a pipe-based type the area still comes from this valve's own
  // junction.
  SetBaseAreaUnits(other.BaseAreaUnits());
  CopyLossMultipliersFrom(other);
  OptimizeLevel = other.OptimizeLevel;
  Constraints = other.Constraints;
}

void CJctLossValve::CopyOptimizationData(const CJctType& other) {
  // The cast alone would accept any valve built on this class, so the type codes must match as
  // well; for another type nothing is copied.
  if (const auto* same = dynamic_cast<const CJctLossValve*>(&other); same != nullptr && same->TypeCode() == TypeCode()) {
    OptimizeLevel = same->OptimizeLevel;
    Constraints = same->Constraints;
  }
}

std::int32_t CJctLossValve::ChangeLossValue(std::int16_t changeCode, float value) {
  // Returns 0 on success, 3 when the loss type has no single value to edit, 4 when the result is
  // not allowed, or else the code from the edit itself. On failure the old value stays.
  if (LossType != 0 && LossType != 1) return 3;
  float result = lossValueUser_;
  int error = 0;
  CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, value, result, error);
  if (error != 0) return error;
  // Type 1 accepts a loss of exactly 0 but type 0 does not. If an edit turns 5 into 0, type 1
  // stores 0, while type 0 returns 4 and keeps 5.
  if (result > 0.0f || (result == 0.0f && LossType == 1)) {
    SetLossValueUser(result);
    return 0;
  }
  return 4;
}

void CJctLossValve::TransferLossToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) {
  // Only the solver's value changes here, and unlike SetSolverLossValue this does not look at
  // LossType.
  if ((valueType == 0 || valueType == 2) && parameter == 0) solverLossValue_ = valueToSet;
}

void CJctLossValve::TransferLossToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  if (resetFlag) {
    SetLossValueUser(savedLossValue_);
    return;
  }
  // The user value must be saved before it is overwritten. With user 5 and solver 7, the transfer
  // saves 5 and sets both to 7, and a later reset sets both back to 5. A second transfer before
  // the reset would save 7 instead.
  savedLossValue_ = lossValueUser_;
  std::string units;
  float solver = 0.0f;
  // The value type is passed as a fixed 2, because LossInUserUnits gives 0 for the type 0 that is
  // also accepted here.
  SetLossValueUser(LossInUserUnits(2, 0, units, solver));
}

float CJctLossValve::LossInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                     float& solverValue) const {
  returnUnits.clear();
  // For other arguments the result is 0, the units are empty and solverValue keeps what the caller
  // put in it.
  if (valueType != 2 || parameter != 0) return 0.0f;
  solverValue = solverLossValue_;
  returnUnits = "None";
  return solverLossValue_;
}

// ---- loss data carried over when a junction changes type -------------------------------------------

void CJctLossValve::FillLossData(JctLossData& data) const {
  data.hasBaseArea = true;
  data.baseAreaType = BaseAreaType();
  data.baseAreaValue = BaseAreaValue();
  data.baseAreaUnits = BaseAreaUnits();
  data.lossType = LossType;
  data.pressureType = PressureType;
  data.pressureUnits = PressureUnits;
  data.flowType = FlowType;
  data.flowUnits = FlowUnits;
  data.maxGraphX = MaxGraphX;
  data.curveFitType = CurveFitType;
  data.curveFitConsts.clear();
  // Constants are handed over for curve type 1 only; for another type the list is left empty, and
  // SetLossDataFromCopy does not read it.
  if (CurveFitType == 1) {
    for (float c : constants_) data.curveFitConsts.push_back(c);
  }
  data.hasLossValue = true;
  data.lossValueUser = lossValueUser_;
  // The set is created even when this valve has no multipliers, so the receiver then replaces its
  // own with an empty set.
  data.lossMultipliers = NewValveDataSet(2);
  if (LossMultipliers() != nullptr) data.lossMultipliers->CopyMeFrom(*LossMultipliers());
}

bool CJctLossValve::GetLossDataForCopy(std::int16_t targetType, const std::string& /*rawDataKey*/,
                                       JctLossData& data) const {
  // On false, data is left untouched, so the caller must check the result before using it.
  if (!LossDataQualifies(targetType)) return false;
  FillLossData(data);
  return true;
}

void CJctLossValve::SetLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey,
                                        std::int16_t jctNumber) {
  const bool savedLoad = loadFlag_;
  // With the flag raised, the base-area setters below only store their values, and the area is
  // worked out once when everything is in place.
  loadFlag_ = true;
  if (data.hasBaseArea) {
    SetBaseAreaType(data.baseAreaType);
    SetBaseAreaValue(data.baseAreaValue);
    SetBaseAreaUnits(data.baseAreaUnits);
  }
  LossType = data.lossType;
  PressureType = data.pressureType;
  PressureUnits = data.pressureUnits;
  FlowType = data.flowType;
  FlowUnits = data.flowUnits;
  MaxGraphX = data.maxGraphX;
  CurveFitType = data.curveFitType;
  if (CurveFitType == 1) {
    const std::size_t count = std::min<std::size_t>(data.curveFitConsts.size(), kMaxCurveFitConsts);
    // The constants are resized first so that each index written below exists. The count is
    // limited beforehand, so surplus constants in the data are dropped.
    SetNumCurveFitConsts(static_cast<std::int16_t>(count));
    for (std::size_t i = 0; i < count; ++i) constants_[i] = static_cast<float>(data.curveFitConsts[i]);
  } else if (CurveFitType == 2 && CommonStrings::IsTextSpecified(rawDataKey)) {
    COMPDATA::RawDataManager().AddRawDataReference(rawDataKey, jctNumber, JunctionModel::Host().CurrentNumber(), 1);
  }
  if (data.hasLossValue) SetLossValueUser(data.lossValueUser);
  if (data.lossMultipliers) {
    multipliers_.Clear(false);
    multipliers_.Set()->CopyMeFrom(*data.lossMultipliers);
    multipliers_.SetDiamUnitFactor();
  }
  // The flag must be down for the recomputation, which uses this valve's own junction and the
  // multipliers just copied; the caller's state is then restored.
  loadFlag_ = false;
  UpdateBaseArea();
  loadFlag_ = savedLoad;
}
