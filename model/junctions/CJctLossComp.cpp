/*
 * Carries the base area, loss value, loss multiplier table, curve constants, optimization data and
 * record helpers that loss junction types share. The base-area setters store one field and call
 * UpdateBaseArea, which works out square feet from type, value and units; a changed area goes to
 * SetBaseAreaSqFt, which runs UpdateLossFactor. A raised loading flag holds this recomputation
 * back until EndLoading does it once. Fields of a record are known by position alone, so each
 * Write and Read pair must keep one order, and the merge helpers walk the scenario's line and its
 * parent's in step.
 */
#include "model/junctions/CJctLossComp.h"

#include <cmath>
#include <cstdlib>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "model/COMPDATA.h"
#include "model/ScenarioRawData.h"
#include "model/curves/CRawDataManager.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctMDParams.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JunctionLosses.h"
#include "model/junctions/LossCompRecord.h"
#include "model/junctions/OlderJctRecords.h"

namespace {

using Junction::kPi;

// Group 1 holds the multipliers and group 2 the actual losses, both against diameter, as
// AddLossMultiplier fills them. With units of None the diameter factor stays 1.
std::shared_ptr<CRawDataSet> NewMultiplierTable() {
  auto set = std::make_shared<CRawDataSet>();
  set->ResetNumYGroups(2);
  set->XUnits = "None";
  set->SetYUnits(1, "None");
  set->SetYUnits(2, "None");
  return set;
}

}  // namespace

CJctLossComp::CJctLossComp() : lossMultipliers_(NewMultiplierTable()) {}

CJctLossComp::~CJctLossComp() = default;

// Looks the owner up in the global list on each call instead of keeping a pointer. Entry 0 is
// refused, so a list of size 10 allows 1 to 9. An index of -7 finds entry 7 if ParentByMagnitude
// holds and gives null otherwise, so callers have to test the result.
CJctCommon* CJctLossComp::ParentJct() const {
  std::int32_t index = ParentJctIndex;
  if (ParentByMagnitude()) index = std::abs(index);
  if (index < 1 || static_cast<std::size_t>(index) >= GLOBAL::JctList.size()) return nullptr;
  return GLOBAL::JctList[static_cast<std::size_t>(index)].get();
}

// ---- base area -------------------------------------------------------------------------------------

std::string CJctLossComp::BaseAreaTypeName(std::int32_t type) {
  switch (type) {
    case 0: return "Upstream Pipe";
    case 1: return "Downstream Pipe";
    case 2: return "User Specified Area";
    case 3: return "User Specified Diameter";
    case 4: return "Upstream Pipe Reduced";
    case 5: return "Downstream Pipe Reduced";
    default: return std::string();
  }
}

// If BaseAreaWritesCompare holds, writing the stored value again stops before the recomputation.
// Set the type before value and units: while a pipe type is still in force, the recomputation puts
// those two back to 0 and None.
void CJctLossComp::SetBaseAreaType(std::int32_t type) {
  if (BaseAreaWritesCompare() && type == baseAreaType_) return;
  baseAreaType_ = type;
  UpdateBaseArea();
}

// For the pipe types 0, 1, 4 and 5 the value lasts only while loading, because UpdateBaseArea
// otherwise clears it within this call.
void CJctLossComp::SetBaseAreaValue(float value) {
  if (BaseAreaWritesCompare() && value == baseAreaValue_) return;
  baseAreaValue_ = value;
  UpdateBaseArea();
}

void CJctLossComp::SetBaseAreaUnits(const std::string& units) {
  if (BaseAreaWritesCompare() && units == baseAreaUnits_) return;
  baseAreaUnits_ = units;
  UpdateBaseArea();
}

// A base area of a pipe kind is worked out from the pipe alone, and the recomputation puts the
// value and units back to none: setting the value and then the units "feet" recomputes twice to
// the same area, one recomputation does it once.
void CJctLossComp::SetBaseAreaFromPipe(float value) {
  const std::int32_t type = baseAreaType_;
  // While loading, UpdateBaseArea would return at once, and for the user-specified types it would
  // not look at a pipe. The base class takes the value in these cases.
  if (loadingFlag_ || (type != 0 && type != 1 && type != 4 && type != 5)) {
    CJctType::SetBaseAreaFromPipe(value);
    return;
  }
  UpdateBaseArea();
}

// The junction's own look-up of the pipe is that of UpdateBaseArea: the same entry of the same
// junction, as the base-area type picks it, gives the same pipe; its area of the kind read here is
// the one given when the kinds agree.
void CJctLossComp::SetBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex, std::int16_t areaKind,
                                         float area) {
  const std::int32_t type = baseAreaType_;
  // The short way needs jct to be the owner that ParentJct finds and a pipe index above 0.
  // Anything else goes through the full look-up.
  if (loadingFlag_ || (type != 0 && type != 1 && type != 4 && type != 5) || ParentJct() != &jct ||
      pipeIndex <= 0) {
    SetBaseAreaFromPipe(area);
    return;
  }
  const std::int16_t kind = BasePipeAreaKind(type);
  // The area passed in was read for areaKind. If the base-area type calls for another kind, the
  // host is asked for that one.
  TakePipeBaseArea(kind == areaKind ? area : JunctionModel::Host().PipeArea(pipeIndex, kind));
}

// Flattened: the owner's look-up and the area's steps go inline.
[[gnu::flatten]] void CJctLossComp::TakeBaseAreaFromPipeAt(const CJctCommon& jct, std::int16_t pipeIndex,
                                                           std::int16_t areaKind, float area) {
  CJctLossComp::SetBaseAreaFromPipeAt(jct, pipeIndex, areaKind, area);
  // This update runs even if the area has not changed, a case in which SetBaseAreaSqFt returns
  // without one.
  UpdateLossFactor(areaKind);
}

// A pipe type has no user value, so value and units are cleared along with taking the area. An
// infinite or NaN area becomes -1, the mark for an area that could not be found; a NaN would also
// differ from itself and force an update on each call.
void CJctLossComp::TakePipeBaseArea(float area) {
  baseAreaValue_ = 0.0f;
  if (!UnitsAreNone(baseAreaUnits_)) baseAreaUnits_ = "None";
  if (!std::isfinite(area)) area = -1.0f;
  if (area != baseAreaSqFt_) SetBaseAreaSqFt(area);
}

void CJctLossComp::SetBaseAreaSqFt(float value) {
  // An unchanged area ends the chain here and spares the loss factor update. The new area is
  // stored first so that the update can read it.
  if (value == baseAreaSqFt_) return;
  baseAreaSqFt_ = value;
  UpdateLossFactor(0);
}

// Writes the members directly rather than through the setters, so a reset looks up no pipe and
// updates no loss factor.
void CJctLossComp::ResetBaseAreaFields() {
  baseAreaType_ = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  baseAreaSqFt_ = 0.0f;
}

// The area stays at -1 when the data do not suffice: no parent, no pipe, units not specified or an
// unknown type. While loading nothing is done, since fields arriving one by one would give passing
// wrong areas.
void CJctLossComp::UpdateBaseArea() {
  if (loadingFlag_) return;
  const float old = baseAreaSqFt_;
  float area = -1.0f;
  switch (baseAreaType_) {
    case 0:
    case 1:
    case 4:
    case 5: {
      const CJctCommon* jct = ParentJct();
      if (jct != nullptr) {
        // The downstream types use the second pipe, but fall back on the first when the junction
        // has fewer than two.
        const bool downstream = (baseAreaType_ == 1 || baseAreaType_ == 5) && jct->NumberOfPipes() >= 2;
        const std::int16_t number = jct->PipeNumber(downstream ? 2 : 1);
        const CJctHost& host = JunctionModel::Host();
        // Pipe numbers can be negative, so the look-up goes by magnitude: 12 and -12 lead to the
        // same pipe.
        const std::int16_t pipe = host.GetPipeIndex(static_cast<std::int16_t>(std::abs(number)));
        if (pipe > 0) area = host.PipeArea(pipe, BasePipeAreaKind(baseAreaType_));
      }
      TakePipeBaseArea(area);
      return;
    }
    case 2:
      if (CommonStrings::IsTextSpecified(baseAreaUnits_)) area = baseAreaValue_ * Units::AreaToSqFeetFactor(baseAreaUnits_);
      break;
    case 3:
      if (CommonStrings::IsTextSpecified(baseAreaUnits_)) {
        // The diameter is converted to feet before it is squared: 6 inches become 0.5 ft, and pi /
        // 4 * 0.25 gives about 0.196 square feet.
        const float diameter = baseAreaValue_ * Units::LengthToFeetFactor(baseAreaUnits_);
        area = kPi / 4.0f * diameter * diameter;
      }
      break;
    default:
      break;
  }
  if (!std::isfinite(area)) area = -1.0f;
  if (area != old) SetBaseAreaSqFt(area);
}

// Returns the earlier state, which the caller passes to EndLoading when done. A load inside
// another load then leaves the flag raised for the outer one.
bool CJctLossComp::RaiseLoadingFlag() {
  const bool saved = loadingFlag_;
  loadingFlag_ = true;
  return saved;
}

// ---- loss values -----------------------------------------------------------------------------------

void CJctLossComp::SetLossValueUser(float value) {
  // Both values are set, so a user entry replaces the solver's loss until SetSolverLossValue
  // writes a new one.
  lossValueUser_ = value;
  solverLossValue_ = value;
}

// Types 0 and 2 read the user's loss, 1 and 3 the solver's. Any other type gives 0 and no error.
float CJctLossComp::LossValue(std::int32_t diaChangeType) const {
  switch (diaChangeType) {
    case 0:
    case 2: return lossValueUser_;
    case 1:
    case 3: return solverLossValue_;
    default: return 0.0f;
  }
}

void CJctLossComp::SetSolverLossValue(double value) {
  // If the solver's value does not apply to this type, the call is dropped without notice and the
  // earlier loss stays.
  if (SolverLossValueApplies()) solverLossValue_ = static_cast<float>(value);
}

// ---- loss multipliers ------------------------------------------------------------------------------

void CJctLossComp::SetLossMultipliers(std::shared_ptr<CRawDataSet> set) {
  // Takes the table itself and not a copy, so it may be shared with the junction it came from. The
  // unit factor depends on the table's X units and has to follow.
  lossMultipliers_ = std::move(set);
  SetLossMultDiamUnitFactor();
}

// Terminating only lets go of the table. Otherwise it is emptied in place, which a junction
// sharing the same table would see too; CopyLossMultipliersFrom takes care of that beforehand. The
// multiplier returns to 1, which leaves a loss as it is.
void CJctLossComp::ClearAllLossMultipliers(bool terminateObject) {
  if (terminateObject) {
    lossMultipliers_.reset();
  } else if (lossMultipliers_) {
    lossMultipliers_->ClearAllXYData();
    lossMultipliers_->ResetNumYGroups(2);
    lossMultipliers_->XUnits = "None";
    lossMultipliers_->SetYUnits(1, "None");
    lossMultipliers_->SetYUnits(2, "None");
  }
  lossMultiplierValue_ = 1.0f;
}

void CJctLossComp::AddLossMultiplier(float diam, float multiplier, float lossActual) {
  if (!lossMultipliers_) lossMultipliers_ = NewMultiplierTable();
  // The row given to the multiplier is passed on for the actual loss, so both stand at the same
  // diameter. Without a row above 0 the actual loss is not added either.
  const std::int16_t row = lossMultipliers_->AddXYData(diam, multiplier, 1, -2);
  if (row > 0) lossMultipliers_->AddXYData(diam, lossActual, 2, row);
}

// Converts feet to the table's X units and has to be refreshed when the table or its units change.
// For a table in inches the factor is 12, and a diameter of 0.5 ft is looked up as 6.
void CJctLossComp::SetLossMultDiamUnitFactor() {
  const std::string units = lossMultipliers_ ? lossMultipliers_->XUnits : std::string();
  lossMultDiamUnitFactor_ = CommonStrings::IsTextSpecified(units) ? Units::FeetToLengthFactor(units) : 1.0f;
}

float CJctLossComp::GetLossMultiplierFromDiameter(float localDiamFt) {
  const float notApplicable = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  if (!lossMultipliers_) return notApplicable;
  const float diameter = lossMultDiamUnitFactor_ * localDiamFt;
  float value = lossMultipliers_->GetInterpolatedValue(diameter, 1, true, false);
  // Infinite or NaN results become 0 first, as a NaN would pass both comparisons below. A value
  // under the missing-data mark then means not applicable, and other negative values are raised to
  // 0.
  if (!std::isfinite(value)) value = 0.0f;
  if (value < static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true))) return notApplicable;
  return value < 0.0f ? 0.0f : value;
}

void CJctLossComp::UpdateLossMultiplierValue() {
  const CJctCommon* jct = ParentJct();
  const float ratio = jct != nullptr ? jct->BaseAreaRatio() : 1.0f;
  float diameter = 0.0f;
  if (ratio != 0.0f && baseAreaSqFt_ > 0.0f) {
    // Base area over ratio is the local area A, and sqrt(4 A / pi) its diameter in feet. A base
    // area of 1.5708 with a ratio of 2 gives 0.7854 square feet and so 1 ft. A ratio of 0 or an
    // area of -1 leaves the diameter at 0, and the test on d2 catches a negative ratio.
    const double d2 = 4.0 * baseAreaSqFt_ / ratio / kPi;
    diameter = d2 > 0.0 ? static_cast<float>(std::sqrt(d2)) : 0.0f;
  }
  const float multiplier = GetLossMultiplierFromDiameter(diameter);
  // A multiplier of 0 or less would remove or reverse the loss, so 1 is used in its place.
  lossMultiplierValue_ = multiplier > 0.0f ? multiplier : 1.0f;
}

void CJctLossComp::CopyLossMultipliersFrom(const CJctLossComp& other) {
  // A table handed over from the other junction is still that junction's: this one takes a
  // table of its own rather than emptying the shared one.
  if (other.lossMultipliers_ && other.lossMultipliers_ == lossMultipliers_) lossMultipliers_ = NewMultiplierTable();
  // The old rows go even if the other junction has no table, so none of them outlast the copy.
  ClearAllLossMultipliers(false);
  if (other.lossMultipliers_) {
    if (!lossMultipliers_) lossMultipliers_ = NewMultiplierTable();
    lossMultipliers_->CopyMeFrom(*other.lossMultipliers_);
  }
  SetLossMultDiamUnitFactor();
}

void CJctLossComp::ParseLossMultipliers(const std::string& line, std::int32_t& position) {
  // Rows of the former table must not mix with those read. The unit factor comes last, because the
  // X units are known only once the table has been read.
  ClearAllLossMultipliers(false);
  if (!lossMultipliers_) lossMultipliers_ = NewMultiplierTable();
  JctRecordFields::ReadTypeDataSet(*lossMultipliers_, line, position, "loss multiplier table");
  SetLossMultDiamUnitFactor();
}

std::string CJctLossComp::LossMultipliersText() const {
  // The text starts with its own comma, which is why WriteLossTail adds it raw. A missing table is
  // written as a fresh empty one, since leaving its fields out would shift the optimization data
  // after them.
  if (lossMultipliers_) return "," + lossMultipliers_->BuildDataSetData(true);
  return "," + NewMultiplierTable()->BuildDataSetData(true);
}

// ---- optimization ----------------------------------------------------------------------------------

std::string CJctLossComp::OptimizationLevelText(std::int32_t level) {
  // A level without a name, such as 1 or -1, gives an empty text and not None.
  switch (level) {
    case 0: return "Optimization Level= None";
    case 2: return "Optimization Level= Cost Report Only";
    case 3: return "Optimization Level= Cost in Objective";
    case 5: return "Optimization Level= Optimized";
    default: return std::string();
  }
}

std::string CJctLossComp::ConstraintName(std::int16_t index) const {
  // Constraints are numbered from 1 to NumConstraints and the number is used directly as the
  // vector index, so entry 0 holds no constraint.
  if (index <= 0 || index > NumConstraints()) return std::string();
  return constraints_[static_cast<std::size_t>(index)];
}

void CJctLossComp::AddConstraint(const std::string& name) {
  // An empty name is ignored, so the list can stay shorter than the number of calls. Names are
  // stored trimmed, and the search compares exactly, so a name with outer blanks is not found.
  if (name.empty()) return;
  constraints_.push_back(CommonStrings::TrimBlanks(name));
}

void CJctLossComp::RenameConstraint(std::int16_t index, const std::string& newName) {
  if (index >= 1 && index <= NumConstraints()) constraints_[static_cast<std::size_t>(index)] = newName;
}

// Returns the first match if a name occurs twice. 0 is no constraint's number and means not found.
std::int16_t CJctLossComp::GetConstraintIndexForJunction(const std::string& name) const {
  for (std::int16_t i = 1; i <= NumConstraints(); ++i) {
    if (constraints_[static_cast<std::size_t>(i)] == name) return i;
  }
  return 0;
}

bool CJctLossComp::FindConstraint(const std::string& name, std::int16_t& index) const {
  const std::int16_t found = GetConstraintIndexForJunction(name);
  if (found == 0) return false;
  // Written only on success, so the caller's index survives a failed search.
  index = found;
  return true;
}

bool CJctLossComp::RemoveConstraint(const std::string& /*name*/, std::int16_t index) {
  // A slot outside the list removes nothing.
  if (index >= 1 && index <= NumConstraints()) {
    // Later constraints move up by one: after removing 2 of 4, the former 3 and 4 are 2 and 3.
    // Numbers held elsewhere then no longer fit.
    constraints_.erase(constraints_.begin() + index);
  }
  return false;
}

void CJctLossComp::CopyOptimizationData(const CJctType& other) {
  const auto* same = dynamic_cast<const CJctLossComp*>(&other);
  // The loss types share this base class, so the cast alone would let one type copy from another;
  // the type codes must agree as well.
  if (same != nullptr && same->TypeCode() == TypeCode()) CopyOptimizationData(*same);
}

void CJctLossComp::FillLossDataForCopy(JctLossData& data) const {
  data.hasBaseArea = true;
  data.baseAreaType = baseAreaType_;
  data.baseAreaValue = baseAreaValue_;
  data.baseAreaUnits = baseAreaUnits_;
  data.curveFitConsts.clear();
  for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) data.curveFitConsts.push_back(CurveFitConstant(i));
  data.hasLossValue = true;
  data.lossValueUser = lossValueUser_;
  // The table is passed on as a shared pointer, without copying its rows.
  data.lossMultipliers = lossMultipliers_;
}

// Parts that the source did not supply keep their present values. Base area and loss value have
// flags for this, and a null table leaves the current one in place.
void CJctLossComp::TakeLossDataFromCopy(const JctLossData& data, const std::string& rawDataKey, std::int16_t jctNumber) {
  if (data.hasBaseArea) {
    SetBaseAreaType(data.baseAreaType);
    SetBaseAreaValue(data.baseAreaValue);
    SetBaseAreaUnits(data.baseAreaUnits);
  }
  if (data.curveFitType == 1) {
    const std::size_t count = data.curveFitConsts.size() < 5 ? data.curveFitConsts.size() : 5;
    // The count goes first, because SetCurveFitConstant ignores an index at or beyond it. With an
    // old count of 2 and four incoming constants, the last two would be lost. More than five are
    // cut to five.
    NumCurveFitConsts = static_cast<std::int16_t>(count);
    for (std::size_t i = 0; i < count; ++i) {
      SetCurveFitConstant(static_cast<std::int16_t>(i), static_cast<float>(data.curveFitConsts[i]));
    }
  } else if (data.curveFitType == 2 && CommonStrings::IsTextSpecified(rawDataKey)) {
    // A curve of type 2 lives in the raw data manager, so the junction is registered there as a
    // user of the data set and no points are copied.
    COMPDATA::RawDataManager().AddRawDataReference(rawDataKey, jctNumber, JunctionModel::Host().CurrentNumber(), 1);
  }
  if (data.hasLossValue) SetLossValueUser(data.lossValueUser);
  if (data.lossMultipliers) SetLossMultipliers(data.lossMultipliers);
}

void CJctLossComp::CopyOptimizationData(const CJctLossComp& other) {
  // A type without a constraint list takes over the flag alone. For the others the list is emptied
  // before the names are read from other, so other has to be a different object.
  if (!HasConstraintList()) {
    optimizeFlag_ = other.optimizeFlag_;
    return;
  }
  ClearConstraints();
  optimizeFlag_ = other.optimizeFlag_;
  for (std::int16_t i = 1; i <= other.NumConstraints(); ++i) AddConstraint(other.ConstraintName(i));
}

// ---- model-data columns ------------------------------------------------------------------------------

std::int16_t CJctLossComp::MDParam(std::int16_t index) const { return JctMDParams::At(mdParams_, index); }

std::int16_t CJctLossComp::MDParamIndex(std::int16_t id) const { return JctMDParams::IndexOf(mdParams_, id); }

void CJctLossComp::SetJctTypeMDParam(std::int16_t id, bool selected) { JctMDParams::Select(mdParams_, id, selected); }

void CJctLossComp::TransferMDSettings() {
  if (!GLOBAL::TemplateJct) return;
  // The template's slot for the same type code is used, so a column choice passes only between
  // junctions of one type.
  const auto* source = dynamic_cast<const CJctLossComp*>(GLOBAL::TemplateJct->TypeSlot(TypeCode()));
  if (source == nullptr || source == this) return;
  mdParams_ = source->mdParams_;
}

void CJctLossComp::MakeTempJctTypeMDSettings() {
  // A new snapshot replaces the last one. It keeps the identifiers in their present order, which
  // the restore follows.
  tempMDParams_ = std::make_unique<std::vector<std::int16_t>>();
  for (std::int16_t i = 1; i <= NumMDParams(); ++i) tempMDParams_->push_back(MDParam(i));
}

void CJctLossComp::ResetJctTypeMDToTempSettings(bool clearTempOnly) {
  if (clearTempOnly) {
    tempMDParams_.reset();
    return;
  }
  // The choice is emptied and rebuilt in the snapshot's order, passing over an identifier already
  // in. Without a snapshot it stays empty.
  ClearAllJctTypeMDParams();
  if (!tempMDParams_) return;
  for (std::int16_t id : *tempMDParams_) {
    if (MDParamIndex(id) == 0) SetJctTypeMDParam(id, true);
  }
}

void CJctLossComp::SetLossCompMDDefaults(const std::vector<std::int16_t>& commonIds, std::int16_t numBefore,
                                         std::int16_t numAfter, std::initializer_list<std::int16_t> typeIds) {
  JctMDParams::SetDefaults(mdParams_, commonIds, numBefore, numAfter, typeIds);
}

// ---- small shared members ----------------------------------------------------------------------------

float CJctLossComp::CurveFitConstant(std::int16_t index) const {
  // The count limits the index as well as the array's size does, so a constant beyond the count
  // reads as 0 even if an old number is still stored there.
  if (index < 0 || index >= NumCurveFitConsts || index >= static_cast<std::int16_t>(curveFitConstants_.size())) {
    return 0.0f;
  }
  return curveFitConstants_[static_cast<std::size_t>(index)];
}

void CJctLossComp::SetCurveFitConstant(std::int16_t index, float value) {
  if (index < 0 || index >= NumCurveFitConsts || index >= static_cast<std::int16_t>(curveFitConstants_.size())) {
    return;
  }
  curveFitConstants_[static_cast<std::size_t>(index)] = value;
}

void CJctLossComp::ResetCurveFitConstants() {
  NumCurveFitConsts = 5;
  curveFitConstants_.fill(0.0f);
}

void CJctLossComp::UpdateRawDataRefs(std::string& rawDataKey, std::int16_t jctNumber) {
  if (rawDataKey == "None") return;
  CRawDataManager& manager = COMPDATA::RawDataManager();
  const std::int16_t scenario = JunctionModel::Host().CurrentNumber();
  const std::int16_t loss = LossType();
  // Only loss types 2 and 3 keep a raw data reference; others give it up and their key becomes
  // None. A registration that returns 0 clears the key too, so it does not name a data set the
  // junction could not be registered for.
  if (loss == 2 || loss == 3) {
    if (manager.AddRawDataReference(rawDataKey, jctNumber, scenario, 1) == 0) rawDataKey = "None";
  } else {
    manager.RemoveRawDataReference(rawDataKey, jctNumber, scenario);
    rawDataKey = "None";
  }
}

void CJctLossComp::UpdateRawDataRefs(const std::string& rawDataKey, std::int16_t jctNumber) {
  std::string key = rawDataKey;
  UpdateRawDataRefs(key, jctNumber);
  if (key == rawDataKey) return;
  CJctCommon* jct = ParentJct();
  // The parent's name is changed only if it still holds the key passed in. A name that already
  // points to another data set is left alone.
  if (jct != nullptr && jct->RawDataFileName == rawDataKey) jct->RawDataFileName = key;
}

// ---- property checks -----------------------------------------------------------------------------------

void CJctLossComp::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                            std::string& text) {
  // Line -2 goes through as it is, while other negative values are folded into -1, so -5 arrives
  // as -1.
  if (line < 0 && line != -2) line = -1;
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

// ---- steps the types share -------------------------------------------------------------------------

bool CJctLossComp::CheckTwoOpposedPipes(CJctCommon& jct) {
  const std::int16_t n = jct.NumberOfPipes();
  if (NumJctTypePipes != n) NumJctTypePipes = n;
  const std::int32_t p1 = jct.PipeNumber(1);
  const std::int32_t p2 = jct.PipeNumber(2);
  // The numbers must have opposite signs: 4 and -9 pass, but 4 and 9 or 4 and 0 fail.
  const bool ok = n == 2 && p1 != 0 && ((p1 > 0 && p2 < 0) || (p1 < 0 && p2 > 0));
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctLossComp::CurveDefined(std::int16_t curveFitType, const std::string& rawDataKey) const {
  // Raw data make a curve from two points up, and an index of 0 or less means the key was not
  // found. With other curve types a single nonzero constant is enough, so constants that are all 0
  // count as no curve.
  if (curveFitType == 2) {
    CRawDataManager& manager = COMPDATA::RawDataManager();
    const std::int16_t index = manager.GetDataSetIndex(rawDataKey);
    const CRawDataSet* set = index > 0 ? manager.RawDataSet(index) : nullptr;
    return set != nullptr && set->NumDataPoints() > 1;
  }
  for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) {
    if (CurveFitConstant(i) != 0.0f) return true;
  }
  return false;
}

bool CJctLossComp::CheckUserBaseArea() {
  // Only types 2 and 3 need the user's value. The others pass without adding an item, so Base Area
  // is missing from their check list.
  if (baseAreaType_ != 2 && baseAreaType_ != 3) return true;
  const bool ok = baseAreaValue_ > 0.0f && CommonStrings::IsTextSpecified(baseAreaUnits_);
  AddDefinedItem("Base Area", ok);
  return ok;
}

std::int32_t CJctLossComp::ChangeOptimizeFlag(std::int16_t changeCode, std::int16_t newInt) {
  if (optimizeFlag_ == -1) return 4;
  int error = 0;
  // The change is made on a copy, so an error or a level other than 0, 2 or 3 leaves the stored
  // flag alone. A result of 5 returns 4.
  std::int16_t flag = optimizeFlag_;
  CommonNumbers::ApplyGlobalEditChange(changeCode, newInt, flag, error);
  if (error != 0) return error;
  if (flag != 0 && flag != 2 && flag != 3) return 4;
  SetOptimizeFlag(flag);
  return 0;
}

std::int32_t CJctLossComp::ChangeLossValue(std::int16_t lossType, std::int16_t changeCode, float newSingle) {
  if (lossType != 0 && lossType != 1) return 3;
  int error = 0;
  float value = lossValueUser_;
  CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, value, error);
  if (error != 0) return error;
  // Loss type 1 accepts 0 while type 0 needs a positive loss: an edit ending at 0 is stored for
  // type 1 and returns 4 for type 0. A negative result returns 4 for both.
  if (value > 0.0f || (value == 0.0f && lossType == 1)) {
    SetLossValueUser(value);
    return 0;
  }
  return 4;
}

void CJctLossComp::WriteConstants(LossCompRecord::Writer& w) const {
  w.Int(NumCurveFitConsts);
  for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) w.Single(CurveFitConstant(i));
}

void CJctLossComp::ReadConstants(LossCompRecord::Reader& r) {
  // Only five constants exist; further fields of a longer run are read past.
  std::int16_t count = NumCurveFitConsts;
  r.Count(count, 32767);
  // The count is stored before the loop, as SetCurveFitConstant checks against it. A count of 7
  // keeps five constants but reads seven fields, so that what follows stays in place. In an older
  // record a count of 3 still takes five fields and drops the last two.
  NumCurveFitConsts = count > 5 ? 5 : count;
  // An older record carries all five constants; those beyond the count are read past.
  const std::int16_t fields = OlderJctRecords::CurveConstantsFixedAtFive() && count < 5 ? std::int16_t{5} : count;
  for (std::int16_t i = 0; i < fields; ++i) {
    float value = i < count ? CurveFitConstant(i) : 0.0f;
    r.Single(value);
    if (i < count) SetCurveFitConstant(i, value);
  }
}

void CJctLossComp::WriteLossAndBaseArea(LossCompRecord::Writer& w) const {
  w.Single(lossValueUser_);
  WriteBaseArea(w);
}

void CJctLossComp::ReadLossAndBaseArea(LossCompRecord::Reader& r, bool lossThroughProperty) {
  float loss = lossValueUser_;
  r.Single(loss);
  // The setter also passes the loss on to the solver's value; the plain assignment leaves that
  // value untouched.
  if (lossThroughProperty) SetLossValueUser(loss);
  else lossValueUser_ = loss;
  ReadBaseArea(r);
}

void CJctLossComp::WriteBaseArea(LossCompRecord::Writer& w) const {
  w.Int(baseAreaType_);
  w.Single(baseAreaValue_);
  w.Text(baseAreaUnits_);
}

void CJctLossComp::ReadBaseArea(LossCompRecord::Reader& r) {
  // The fields go through the setters with the type first. Unless the loading flag is raised, each
  // of the three may recompute the area, the first two from a half-read set.
  std::int16_t type = static_cast<std::int16_t>(baseAreaType_);
  r.Int(type);
  SetBaseAreaType(type);
  float value = baseAreaValue_;
  r.Single(value);
  SetBaseAreaValue(value);
  std::string units = baseAreaUnits_;
  r.Text(units);
  SetBaseAreaUnits(units);
}

void CJctLossComp::WriteOptimization(LossCompRecord::Writer& w, const std::string& costDBDesc) const {
  w.Int(optimizeFlag_);
  // The layout depends on the type: level and cost description, or level, count, names and
  // description. HasConstraintList must give the same answer when the record is read back.
  if (!HasConstraintList()) {
    w.Encoded(costDBDesc);
    return;
  }
  w.Int(NumConstraints());
  for (std::int16_t i = 1; i <= NumConstraints(); ++i) w.Encoded(ConstraintName(i));
  w.Encoded(costDBDesc);
}

void CJctLossComp::ReadOptimization(LossCompRecord::Reader& r, SharedText& costDBDesc) {
  r.Int(optimizeFlag_);
  std::string description = costDBDesc;
  if (!HasConstraintList()) {
    r.Decoded(description);
    costDBDesc = description;
    return;
  }
  std::int16_t names = 0;
  r.Count(names, 32767);
  // The old names go before the new ones are added. One field is read for each counted name even
  // if AddConstraint drops it for being empty, so the cost description is still found after them.
  ClearConstraints();
  for (std::int16_t i = 1; i <= names; ++i) {
    std::string name;
    r.Decoded(name);
    AddConstraint(name);
  }
  r.Decoded(description);
  costDBDesc = description;
}

void CJctLossComp::WriteRestrictedArea(LossCompRecord::Writer& w) const {
  w.Single(RestrictedArea);
  w.Text(RestrictedAreaUnits);
}

void CJctLossComp::ReadRestrictedArea(LossCompRecord::Reader& r) {
  r.Single(RestrictedArea);
  r.Text(RestrictedAreaUnits);
}

void CJctLossComp::WriteLossCurve(LossCompRecord::Writer& w) const {
  // ReadLossCurve takes the fields in this same order. The constants stand last, since their
  // number varies.
  w.Int(PressureType);
  w.Text(PressureUnits);
  w.Int(FlowType);
  w.Text(FlowUnits);
  w.Single(MaxGraphX);
  w.Int(CurveFitType);
  WriteConstants(w);
}

void CJctLossComp::ReadLossCurve(LossCompRecord::Reader& r) {
  r.Int(PressureType);
  r.Text(PressureUnits);
  r.Int(FlowType);
  r.Text(FlowUnits);
  r.Single(MaxGraphX);
  r.Int(CurveFitType);
  ReadConstants(r);
}

void CJctLossComp::WriteLossTail(LossCompRecord::Writer& w, bool customJctDataOnly) const {
  WriteLossAndBaseArea(w);
  w.Raw(LossMultipliersText());
  // The optimization part closes the record and is left out for custom data, so reading needs the
  // same customJctDataOnly as writing did.
  if (!customJctDataOnly) WriteOptimization(w, JctCostDBDesc);
}

void CJctLossComp::ReadLossTail(LossCompRecord::Reader& r, bool customJctDataOnly) {
  ReadLossAndBaseArea(r, true);
  // The data set code reads the table itself and works on the reader's own line and position, so
  // that the reader can go on behind the table.
  ParseLossMultipliers(r.Line(), r.Position());
  if (!customJctDataOnly) ReadOptimization(r, JctCostDBDesc);
}

void CJctLossComp::EndLoading(bool saved) {
  // UpdateBaseArea does nothing under a raised flag, so the flag is lowered for this one call even
  // inside an outer load and then put back as it was.
  SetLoadingFlag(false);
  UpdateBaseArea();
  SetLoadingFlag(saved);
}

// ---- set-up and copies the types share -----------------------------------------------------------------

void CJctLossComp::ResetLossCurve() {
  // Units of None mark pressure and flow as not given, while their types start from the input
  // preferences. Curve type 1 is the fit by constants, which start at 0.
  PressureType = COMPDATA::InputPrefs.HGLPressure;
  PressureUnits = "None";
  FlowType = COMPDATA::InputPrefs.FlowRateType;
  FlowUnits = "None";
  MaxGraphX = -1.0f;
  CurveFitType = 1;
  ResetCurveFitConstants();
}

// The loss value and the curve are not touched here; ResetLossCurve puts the curve back.
void CJctLossComp::ResetLossCompFields() {
  RestrictedArea = 0.0f;
  RestrictedAreaUnits = "None";
  ResetBaseAreaFields();
  ClearAllLossMultipliers(false);
  SetOptimizeFlag(0);
  if (HasConstraintList()) ClearConstraints();
  JctCostDBDesc = "NA";
}

void CJctLossComp::SetLossCompTypeFlags(bool supportsSpecialCondition) {
  JctHasPipeValues = false;
  // This flag and the constraint flag follow the type's own answers, so they cannot disagree with
  // the code that asks HasRestrictedArea or HasConstraintList. Only the special condition is left
  // to the caller.
  JctHasRestrictedArea = HasRestrictedArea();
  JctHasCostData = true;
  JctHasConstraints = HasConstraintList();
  JctSupportsSpecialCondition = supportsSpecialCondition;
  JctHasEvents = false;
  JctSupportsTransientData = false;
  JctDirectionalType = true;
  JctSupportsReferencePressure = false;
  TransientSpecialCondition = -1;
}

void CJctLossComp::CopyLossCurveFrom(const CJctLossComp& other) {
  PressureType = other.PressureType;
  PressureUnits = other.PressureUnits;
  FlowType = other.FlowType;
  FlowUnits = other.FlowUnits;
  MaxGraphX = other.MaxGraphX;
  CurveFitType = other.CurveFitType;
  // The count must be in place before the constants. Old numbers beyond a shorter count stay
  // stored but read as 0.
  NumCurveFitConsts = other.NumCurveFitConsts;
  for (std::int16_t i = 0; i < NumCurveFitConsts; ++i) SetCurveFitConstant(i, other.CurveFitConstant(i));
}

// The area in square feet is not copied. The setters work it out anew, for a pipe type from this
// junction's own pipe.
void CJctLossComp::CopyBaseAreaFrom(const CJctLossComp& other) {
  SetBaseAreaType(other.BaseAreaType());
  SetBaseAreaValue(other.BaseAreaValue());
  SetBaseAreaUnits(other.BaseAreaUnits());
}

void CJctLossComp::CopyLossCompDataFrom(const CJctLossComp& other) {
  RestrictedArea = other.RestrictedArea;
  RestrictedAreaUnits = other.RestrictedAreaUnits;
  SetLossValueUser(other.LossValueUser());
  CopyBaseAreaFrom(other);
  // This copies the rows into a table of this object's own, unlike SetLossMultipliers, which
  // shares the table.
  CopyLossMultipliersFrom(other);
  CopyOptimizationData(other);
}

void CJctLossComp::FillLossCurveForCopy(JctLossData& data, std::int16_t lossType) const {
  FillLossDataForCopy(data);
  data.lossType = lossType;
  data.pressureType = PressureType;
  data.pressureUnits = PressureUnits;
  data.flowType = FlowType;
  data.flowUnits = FlowUnits;
  data.maxGraphX = MaxGraphX;
  data.curveFitType = CurveFitType;
  // FillLossDataForCopy adds the constants whatever the curve type. They describe a curve of type
  // 1 only and are taken out again for the others.
  if (CurveFitType != 1) data.curveFitConsts.clear();
}

void CJctLossComp::TakeLossCurveFromCopy(const JctLossData& data, const std::string& rawDataKey,
                                         std::int16_t jctNumber) {
  PressureType = data.pressureType;
  PressureUnits = data.pressureUnits;
  FlowType = data.flowType;
  FlowUnits = data.flowUnits;
  MaxGraphX = data.maxGraphX;
  CurveFitType = data.curveFitType;
  TakeLossDataFromCopy(data, rawDataKey, jctNumber);
}

bool CJctLossComp::GetRestrictedAreaForCopy(float& area, std::string& units) const {
  // A type without a restricted area returns false and leaves the caller's area and units as they
  // were.
  if (!HasRestrictedArea()) return false;
  area = RestrictedArea;
  units = RestrictedAreaUnits;
  return true;
}

void CJctLossComp::SetRestrictedAreaFromCopy(float area, const std::string& units) {
  if (!HasRestrictedArea()) return;
  RestrictedArea = area;
  RestrictedAreaUnits = units;
}

void CJctLossComp::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  const std::span<const std::int16_t> groups = DataOriginGroups();
  // Slots count from 1 and a slot past the table's end is ignored. The table maps slots to groups,
  // and a slot whose group is 0 has no origin recorded.
  if (slot < 1 || static_cast<std::size_t>(slot) >= groups.size()) return;
  const std::int16_t group = groups[static_cast<std::size_t>(slot)];
  if (group == 0) return;
  dataOrigin_.Set(group, scenarioName);
}

std::string CJctLossComp::DataOrigin(std::int16_t group) const {
  return dataOrigin_.Get(group);
}

// ---- scenario merge ------------------------------------------------------------------------------------

std::string CJctLossComp::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos,
                                                   const std::string& scenarioString, std::int16_t /*numScenarioPipes*/,
                                                   std::int32_t& parentPos, const std::string& parentString,
                                                   std::int16_t /*numParentPipes*/, int sepType,
                                                   std::int32_t /*jctTypeDataSource*/, const std::string& scenarioName,
                                                   std::int16_t scenarioAppNum, std::int16_t& scenarioDataVer,
                                                   std::int16_t /*parentAppNum*/, std::int16_t& parentDataVer) {
  // With a negative scenario number both data versions go back to the caller as this type's
  // current one.
  if (scenarioAppNum < 0) scenarioDataVer = parentDataVer = JctTypeVerNum;
  ScenarioMerge m{actionType, iPos, scenarioString, parentPos, parentString, sepType, scenarioName, {}, false};
  MergeTypeSlots(m);
  return m.output;
}

// Takes a field from both lines even though one is used, which keeps their positions on the same
// slot. The chosen text is returned, so a caller can let it decide how the next slots are merged.
std::string CJctLossComp::MergeSlot(ScenarioMerge& m, std::int16_t slot) {
  std::string own, parent;
  int ownStatus = 1, parentStatus = 1;
  READMOD::ReadNextTextField(m.ownLine, m.ownPosition, m.separatorCode, own, ownStatus, true);
  READMOD::ReadNextTextField(m.parentLine, m.parentPosition, m.separatorCode, parent, parentStatus, true);
  int result = 0;
  int changed = 0;
  CommonStrings::MergeScenarioFieldValue(m.action, m.output, own, parent, result, changed, ownStatus, parentStatus, 0);
  if (result == 1) {
    m.fromOwn = true;
    if (m.action == 4) SetDataOrigin(slot, m.scenarioName);
    return own;
  }
  return parent;
}

// Fits plain fields only. A counted run or a data set covers a varying number of fields and has
// helpers of its own.
void CJctLossComp::MergeSlots(ScenarioMerge& m, std::int16_t first, std::int16_t last) {
  for (std::int16_t slot = first; slot <= last; ++slot) MergeSlot(m, slot);
}

void CJctLossComp::MergeCountedSlot(ScenarioMerge& m, std::int16_t countSlot, std::int16_t arraySlot) {
  std::string own, parent;
  int ownStatus = 1, parentStatus = 1;
  READMOD::ReadNextTextField(m.ownLine, m.ownPosition, m.separatorCode, own, ownStatus, true);
  READMOD::ReadNextTextField(m.parentLine, m.parentPosition, m.separatorCode, parent, parentStatus, true);
  int ownCount = 0, parentCount = 0, mode = 1;
  // The counts are worked out before anything is merged, as the array merge below needs them to
  // know how many values belong to each line.
  CommonStrings::MergeScenarioField(m.action, 1, ownCount, m.ownPosition, m.ownLine, parentCount, m.parentPosition,
                                    m.parentLine, m.separatorCode, own, parent, ownStatus, mode, 0);
  // A count read from a line is trusted no further than the fields that line still holds.
  const auto ownLeft = static_cast<int>(LossCompRecord::Reader::FieldsLeft(m.ownLine, m.ownPosition, m.separatorCode));
  const auto parentLeft =
      static_cast<int>(LossCompRecord::Reader::FieldsLeft(m.parentLine, m.parentPosition, m.separatorCode));
  // With 4 fields left, a count of 12 becomes 4 and -12 becomes -4, while -9999 is passed on
  // unchanged. The parent's count is not allowed below 0.
  if (ownCount > ownLeft) ownCount = ownLeft;
  if (ownCount < 0 && ownCount != -9999 && -ownCount > ownLeft) ownCount = -ownLeft;
  if (parentCount > parentLeft) parentCount = parentLeft;
  if (parentCount < 0) parentCount = 0;
  int result = 0;
  int changed = 0;
  CommonStrings::MergeScenarioFieldValue(m.action, m.output, own, parent, result, changed, ownStatus, parentStatus,
                                         mode);
  if (result == 1) {
    m.fromOwn = true;
    if (m.action == 4) SetDataOrigin(countSlot, m.scenarioName);
  }
  // Reset so that it speaks for the array alone. Values of the scenario's own then mark the merge
  // as its own even if the count came from the parent.
  changed = 0;
  CommonStrings::MergeScenarioFieldArray(m.action, 1, arraySlot, 1, m.output, ownCount, m.ownPosition, m.ownLine,
                                         parentCount, m.parentPosition, m.parentLine, m.separatorCode, changed,
                                         m.scenarioName, mode, 0, -1);
  if (changed != 0) m.fromOwn = true;
}

void CJctLossComp::MergeDataSetSlot(ScenarioMerge& m, std::int16_t slot) {
  // Starts at a value other than 1, so only a merge that reports the scenario's own data set
  // records an origin.
  int origin = 2;
  std::int32_t source = 0;
  m.output += ScenarioRawData::BuildRawDataScenarioData(m.action, m.ownPosition, m.ownLine, m.parentPosition,
                                                        m.parentLine, m.separatorCode, origin, source, m.scenarioName);
  if (origin == 1) {
    m.fromOwn = true;
    if (m.action == 4) SetDataOrigin(slot, m.scenarioName);
  }
}

void CJctLossComp::MergeOptimizationSlots(ScenarioMerge& m, std::int16_t first, std::int16_t constraintArraySlot) {
  // Action 3 covers the custom data, which carry no optimization part.
  if (m.action == 3) return;
  if (!HasConstraintList()) {
    MergeSlots(m, first, first + 1);
    return;
  }
  MergeSlot(m, first);
  MergeCountedSlot(m, first + 1, constraintArraySlot);
  // With a list and first = 20, the level is slot 20, the count 21 and the cost description 23,
  // while the names go under constraintArraySlot. Without a list the description is slot 21.
  MergeSlot(m, first + 3);
}
