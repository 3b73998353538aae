// CJctCommon: the type object: binding and release, the template junction's slots, dispatch by
// type code and the scenario data origin.
#include "model/junctions/CJctCommon.h"

#include "common/CommonNumbers.h"
#include "model/COMPDATA.h"
#include "model/junctions/CCustomJct.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctTypes.h"
#include "model/optimization/CConstraintManager.h"

namespace {

using JctTypes::kPumpType;

// The template junction fills its slots in this order.
constexpr std::int16_t kAllTypesInOrder[22] = {5, 1, 10, 9, 11, 6, 3, 20, 15, 18, 12,
                                               4, 17, 21, 2, 14, 16, 7, 27, 8, 13, 19};

// Listing parameter that records the origin of a common record slot; 0 for other slots.
std::int16_t CommonOriginEntry(std::int16_t slot) {
  // Several slots share one listing entry, for instance 4 and 5 both give 10, so the origin of
  // either lands in the same place. An entry of 0 makes SetDataOrigin record nothing.
  switch (slot) {
    case 3: return 2;
    case 4:
    case 5: return 10;
    case 13:
    case 15: return 5;
    case 14: return 16;
    case 16: return 17;
    case 21: return 14;
    case 22:
    case 23:
    case 24: return 6;
    case 25:
    case 26: return 7;
    case 29: return 3;
    case 31: return 101;
    case 44:
    case 45: return 8;
    default: return 0;
  }
}

}  // namespace

// Walks the overflow list and returns a plain pointer that owns nothing, or null when the code is
// not filed. moreHeld_ is dereferenced without a test, so the caller must know that the list
// exists.
CJctType* CJctCommon::MoreHeldSlot(std::int16_t typeCode) const {
  for (const auto& [code, type] : *moreHeld_) {
    if (code == typeCode) return type.get();
  }
  return nullptr;
}

// Finds the slot of a code or files an empty one. The first code goes into heldCode_ and held_, so
// a junction of one type needs no list; later codes go into moreHeld_. The reference should be
// used at once: a further new code may move the vector's elements, and DropHeldType moves them
// too.
std::shared_ptr<CJctType>& CJctCommon::HeldType(std::int16_t typeCode) {
  if (heldCode_ == typeCode) return held_;
  if (heldCode_ == 0) {
    heldCode_ = typeCode;
    return held_;
  }
  if (!moreHeld_) moreHeld_ = std::make_unique<std::vector<std::pair<std::int16_t, std::shared_ptr<CJctType>>>>();
  for (auto& [code, type] : *moreHeld_) {
    if (code == typeCode) return type;
  }
  moreHeld_->emplace_back(typeCode, nullptr);
  return moreHeld_->back().second;
}

// Keeps the rule that heldCode_ is 0 just when nothing is held, which HeldType relies on when it
// takes the first place for a new code. With 5 in the first place and 1 and 10 in the list,
// dropping 5 moves 1 forward and leaves 10 in the list.
void CJctCommon::DropHeldType(std::int16_t typeCode) {
  if (heldCode_ == typeCode) {
    if (moreHeld_ && !moreHeld_->empty()) {
      heldCode_ = moreHeld_->front().first;
      held_ = std::move(moreHeld_->front().second);
      moreHeld_->erase(moreHeld_->begin());
    } else {
      heldCode_ = 0;
      held_.reset();
    }
    return;
  }
  if (!moreHeld_) return;
  for (auto it = moreHeld_->begin(); it != moreHeld_->end(); ++it) {
    if (it->first == typeCode) {
      moreHeld_->erase(it);
      return;
    }
  }
}

// The plain pointer is cleared before its owner may go, so it does not dangle. One slot is
// dropped, that of the current JctType; other filed types stay. The object itself lives on if a
// custom junction still shares it.
void CJctCommon::ReleaseJctTypeObject() {
  specificJunctionType_ = nullptr;
  if (JunctionTypes::IsTypeCode(JctType)) DropHeldType(JctType);
  JctType = 0;
}

// The release comes first because it finds the old object by the old JctType. A code that is not a
// type code is still stored in JctType, but the junction then has no type object.
void CJctCommon::InitializeJctType(std::int16_t typeCode) {
  ReleaseJctTypeObject();
  JctType = typeCode;
  if (!JunctionTypes::IsTypeCode(typeCode)) return;
  HeldType(typeCode) = JunctionTypes::CreateOrStandIn(typeCode);
  if (typeCode == kPumpType) {
    // Pumps also carry energy costs: every energy cost database, and an operation and energy
    // multiplier after the first three.
    ClearAllCostDBs(-1);
    AddCostDB("%ALL%", -1);
    // Cutting to four entries before adding keeps repeated set-ups from piling up multipliers: a
    // list of five from an earlier pump goes to four and back to five. The added value, 100 in
    // percent or 1 otherwise, leaves a cost unchanged.
    if (costMults_.size() > 4) costMults_.resize(4);
    costMults_.push_back(CostMult{9, costMultUnits_ == "Percent" ? 100.0f : 1.0f});
  }
  // Needs the slot filled above, since it looks the object up by its code. It also fetches the
  // type's initial special condition and resets the pipe count, so the lines after it must not
  // move in front of it.
  SetInteralToJctType(typeCode, true);
  if (specificJunctionType_) {
    SetSpecialCondition(initialSpecialCondition_);
    specificJunctionType_->ParentJctIndex = jctIndex_;
    specificJunctionType_->NumJctTypePipes = numberOfPipes_;
  }
}

// With initJctType false this just points specificJunctionType_ at the slot of the given code and
// leaves JctType alone, so the two can differ afterwards. With true it also resets name, pipe
// limit, version and pipe lists. True is returned even if the slot is empty, so callers still test
// the pointer.
bool CJctCommon::SetInteralToJctType(std::int16_t localJctType, bool initJctType) {
  specificJunctionType_ = nullptr;
  if (!JunctionTypes::IsTypeCode(localJctType)) return false;
  specificJunctionType_ = TypeSlot(localJctType);
  if (!initJctType) return true;
  JctType = localJctType;
  if (specificJunctionType_) {
    std::string name;
    std::int16_t maxPipes = 0;
    std::int16_t condition = -1;
    // The type answers through the three references. The values set above, no pipes and condition
    // -1, stand for whatever a type does not fill in.
    specificJunctionType_->InitializeJctType(name, maxPipes, condition);
    maxNumPipes_ = maxPipes;
    initialSpecialCondition_ = condition;
    JctDataVersion = specificJunctionType_->JctTypeVerNum;
    SetName(name);
  }
  // Setting up a type drops the junction's connections. Whoever needs them must add the pipes
  // again afterwards, as CopyMeFrom does below copy level 2.
  pipeNumbers_.assign(EmptyPipeListSize(), 0);
  pipeIndices_.assign(EmptyPipeListSize(), 0);
  SetNumberOfPipes(0);
  if (localJctType == kPumpType) DesignFactor = COMPDATA::InputPrefs.PumpDesign;
  return true;
}

// After the release JctType is 0 and no type is current, so the methods here reach the 22 objects
// by code through TypeSlot. On an empty junction code 5 takes the first place and the other 21 go
// into the list.
void CJctCommon::SetObjWithAllJctTypes() {
  ReleaseJctTypeObject();
  for (std::int16_t code : kAllTypesInOrder) {
    HeldType(code) = JunctionTypes::CreateOrStandIn(code);
  }
}

// Code 0 asks for the current type; any other code asks for its slot, which is how the template
// junction is queried. Without an object the version is 0.
std::int16_t CJctCommon::GetJctTypeVerNum(std::int16_t localJctType) const {
  const CJctType* type = localJctType == 0 ? specificJunctionType_ : TypeSlot(localJctType);
  return type ? type->JctTypeVerNum : 0;
}

void CJctCommon::UpdateRawDataRefs() {
  if (specificJunctionType_) specificJunctionType_->UpdateRawDataRefs(RawDataFileName, number_);
}

std::int16_t CJctCommon::GetRawDataConfigIndex(const std::string& rawDataRef) const {
  if (JctType != kPumpType || !specificJunctionType_) return 0;
  return specificJunctionType_->GetRawDataConfigIndex(rawDataRef);
}

// Four valve-like codes and the pump carry a state; other types report 0 even when they have an
// object. PutJctState tests the same codes, so a type added to one list must be added to the
// other.
std::int16_t CJctCommon::GetJctState() const {
  switch (JctType) {
    case 8:
    case 9:
    case 10:
    case 21:
    case kPumpType:
      return specificJunctionType_ ? specificJunctionType_->JctState() : 0;
    default:
      return 0;
  }
}

// A state for a type outside the list, or for a junction without an object, is dropped silently.
void CJctCommon::PutJctState(std::int16_t stateValue) {
  switch (JctType) {
    case 8:
    case 9:
    case 10:
    case 21:
    case kPumpType:
      if (specificJunctionType_) specificJunctionType_->SetJctState(stateValue);
      break;
    default:
      break;
  }
}

// ---- listing settings and custom headings (template junction) ----------------------------------

std::string CJctCommon::GetCustomHeader(std::int16_t localJctType) const {
  const CJctType* type = TypeSlot(localJctType);
  return type ? type->GetCustomHeader() : std::string();
}

void CJctCommon::ClearAllMDParams(std::int16_t localJctType) {
  if (CJctType* type = TypeSlot(localJctType)) type->ClearAllJctTypeMDParams();
}

// Code 0 stands for all types. The call then repeats itself with each code of the list, none of
// which is 0, so it goes one level deep. ResetMDToTempSettings works the same way.
void CJctCommon::MakeTempMDSettings(std::int16_t localJctType) {
  if (localJctType == 0) {
    for (std::int16_t code : kAllTypesInOrder) MakeTempMDSettings(code);
    return;
  }
  if (CJctType* type = TypeSlot(localJctType)) type->MakeTempJctTypeMDSettings();
}

void CJctCommon::ResetMDToTempSettings(std::int16_t localJctType, bool clearTempOnly) {
  if (localJctType == 0) {
    for (std::int16_t code : kAllTypesInOrder) ResetMDToTempSettings(code, clearTempOnly);
    return;
  }
  if (CJctType* type = TypeSlot(localJctType)) type->ResetJctTypeMDToTempSettings(clearTempOnly);
}

void CJctCommon::SetMDParam(std::int16_t localJctType, std::int16_t param, bool selected) {
  if (CJctType* type = TypeSlot(localJctType)) type->SetJctTypeMDParam(param, selected);
}

void CJctCommon::SetMDDefaults() {
  // Name, Defined Object, Inlet Elevation, Initial Pressure, Source Database.
  const std::vector<std::int16_t> common{0, 2, 9, 5, 6, 3};
  // The leading 0 of the list is not one of the five parameters, which matches the count of 5
  // passed here. Codes without a filed object are passed over.
  for (std::int16_t code : kAllTypesInOrder) {
    if (CJctType* type = TypeSlot(code)) type->SetMDDefaults(common, 5, 0);
  }
}

// Gives the count followed by the parameters, so three parameters make a text of four fields. As a
// side effect specificJunctionType_ is left pointing at the type asked for, while JctType keeps
// its value.
std::string CJctCommon::BuildMDParams(std::int16_t localJctType) {
  if (!SetInteralToJctType(localJctType, false) || !specificJunctionType_) return "0";
  const std::int16_t count = specificJunctionType_->NumMDParams();
  std::string text = std::to_string(count);
  for (std::int16_t i = 1; i <= count; ++i) {
    // std::to_string follows the C locale, and a decimal comma would read as one more field of
    // this comma-separated text.
    text += "," + CommonNumbers::NormalizeDecimalPoint(std::to_string(specificJunctionType_->MDParam(i)));
  }
  return text;
}

// ---- scenario data origin ---------------------------------------------------------------------

void CJctCommon::SetDataOrigin(std::int16_t slotNumber, const std::string& scenarioName) {
  // From 100 up the number holds a type code and that type's own slot: 912 is slot 12 of type 9.
  // Smaller numbers are slots of the common record. If the type is not filed, the origin is
  // dropped.
  if (slotNumber >= 100) {
    const auto typeCode = static_cast<std::int16_t>(slotNumber / 100);
    if (CJctType* type = TypeSlot(typeCode)) {
      type->SetDataOrigin(static_cast<std::int16_t>(slotNumber % 100), scenarioName);
    }
    return;
  }
  const std::int16_t entry = CommonOriginEntry(slotNumber);
  if (entry == 0) return;
  dataOrigin_.Set(entry, scenarioName);
}

std::string CJctCommon::DataOrigin(std::int16_t listingParam) const {
  return dataOrigin_.Get(listingParam);
}

// Covers the common slots. A slot without an entry asks for entry 0, which SetDataOrigin does not
// write.
std::string CJctCommon::GetDataOrigin(std::int16_t slotNumber) const {
  return DataOrigin(CommonOriginEntry(slotNumber));
}

// ---- copying ---------------------------------------------------------------------------------------

void CJctCommon::CopyMeFrom(const CJctCommon& other, std::int16_t copyLevel) {
  // The level decides how much is taken. Pipes come below 2, the number below 3, the model status
  // below 4 and the workspace layout below 5. Level 4 keeps this junction's type, 6 and 8 copy
  // type data alone, and 9 takes type, number, name and costs. Copying onto itself must stop here,
  // since the pipe lists are cleared before the source's are read.
  if (&other == this) return;
  if (copyLevel == 6 || copyLevel == 8) {
    // Level 6 lets the type copy only the part it shares through a curve data set.
    if (specificJunctionType_)
      specificJunctionType_->CopyJctTypeFrom(other, copyLevel == 6 ? copyLevel : std::int16_t{0});
    return;
  }
  const bool savedLoad = loadFlag_;
  // The flag is raised while the setters run and put back to its former value, not to false, so a
  // copy made within a load leaves the load's flag up. An early return added below has to restore
  // it too.
  loadFlag_ = true;
  if (copyLevel == 9) {
    // InitializeJctType writes the type's default name, so the number and name are copied after
    // it.
    if (other.JctType != JctType) InitializeJctType(other.JctType);
    SetNumber(other.number_);
    SetName(other.name_);
    CopyCostDataFrom(other);
    loadFlag_ = savedLoad;
    return;
  }
  const bool typeChange = copyLevel == 4;
  if (!typeChange) {
    // The type object must be of the code it is filed under.
    if (other.JctType != JctType) InitializeJctType(other.JctType);
    JctDataAppNum = other.JctDataAppNum;
    JctDataVersion = other.JctDataVersion;
  }
  if (copyLevel < 3) SetNumber(other.number_);
  SetName(other.name_);
  if (copyLevel < 2) {
    pipeNumbers_.assign(EmptyPipeListSize(), 0);
    pipeIndices_.assign(EmptyPipeListSize(), 0);
    SetNumberOfPipes(0);
    // In the slot layout a connection may be missing between two others, so the pipe count cannot
    // bound the loop; all three slots are visited and those holding 0 are skipped.
    const std::int16_t last = other.IsSlotLayout() ? 3 : other.numberOfPipes_;
    for (std::int16_t i = 1; i <= last; ++i) {
      if (other.PipeNumber(i) != 0) AddPipe(other.PipeNumber(i), copyLevel == 0, false);
    }
  }
  if (copyLevel < 5) {
    SetImageLeft(other.ImageLeft());
    SetImageTop(other.ImageTop());
  }
  SetImageSize(other.imageSize_);
  IconRotation = other.IconRotation;
  IconIndex = other.IconIndex;
  if (!typeChange) Defined = other.Defined;
  Locked = other.Locked;
  SecondElevationUsed = other.SecondElevationUsed;
  SetElevation(other.elevation_);
  SetElevationOut(other.elevationOut_);
  SetElevationUnits(other.elevationUnits_);
  // Overrides the outlet elevation copied just above, so it has to follow those lines. It is done
  // when a junction changes to a type that has values for each pipe.
  if (typeChange && specificJunctionType_ && specificJunctionType_->JctHasPipeValues) {
    SecondElevationUsed = false;
    SetElevationOut(1.0e31f);
  }
  XActual = other.XActual;
  YActual = other.YActual;
  ZActual = other.ZActual;
  ActualXYZUnits = other.ActualXYZUnits;
  DesignFactor = other.DesignFactor;
  InitialPressureType = other.InitialPressureType;
  InitialPressure = other.InitialPressure;
  InitialPressureUnits = other.InitialPressureUnits;
  InitialTemperature = other.InitialTemperature;
  InitialTemperatureUnits = other.InitialTemperatureUnits;
  NumInitialConcentrations = other.NumInitialConcentrations;
  CustomName = other.CustomName;
  RawDataFileName = other.RawDataFileName;
  if (!typeChange) SetSpecialCondition(other.specialCondition_);
  ShowNameNum = other.ShowNameNum;
  if (copyLevel < 4) {
    ModelStatus = other.ModelStatus;
    JctClosedBy = other.JctClosedBy;
  }
  if (copyLevel < 5) {
    WorkspaceID = other.WorkspaceID;
    LabelX = other.LabelX;
    LabelY = other.LabelY;
    VRLabelX = other.VRLabelX;
    VRLabelY = other.VRLabelY;
    ShowOnWorkspace = other.ShowOnWorkspace;
    ShowInModelData = other.ShowInModelData;
    ShowInOutput = other.ShowInOutput;
    ShowOnVR = other.ShowOnVR;
  }
  SetNotes(other.Notes());
  if (copyLevel < 5) {
    WSLabelDefaultLocation = other.WSLabelDefaultLocation;
    WSLabelFontName = other.WSLabelFontName;
    WSLabelFontSize = other.WSLabelFontSize;
    WSLabelFontBold = other.WSLabelFontBold;
    WSLabelFontItalic = other.WSLabelFontItalic;
    WSLabelColor = other.WSLabelColor;
  }
  CopyCostDataFrom(other);
  if (copyLevel < 5) ImageIndex = other.ImageIndex;
  CJctType* mine = specificJunctionType_;
  const CJctType* theirs = other.specificJunctionType_;
  // Two different types share just some data on a type change. Loss, restricted area, optimisation
  // flag and constraints are carried over where both sides have them.
  if (typeChange && mine && theirs) {
    CopyPressureDropData(other);
    if (mine->JctHasRestrictedArea && theirs->JctHasRestrictedArea) {
      float area = 0.0f;
      std::string units;
      if (theirs->GetRestrictedAreaForCopy(area, units)) mine->SetRestrictedAreaFromCopy(area, units);
    }
    if (JctOptimizationLevel() >= 0 && other.JctOptimizationLevel() >= 0) {
      mine->SetOptimizeFlag(static_cast<std::int16_t>(theirs->OptimizeFlag()));
    }
    if (mine->JctHasConstraints && theirs->JctHasConstraints) {
      for (std::int16_t i = 1; i <= theirs->NumConstraints(); ++i) {
        const std::string name = theirs->ConstraintName(i);
        // A constraint of the old type may have no meaning for the new one, so each name is tested
        // against this junction's type code first.
        if (Optimization::IsRelevantJctConstraintSet(JctType, name)) mine->AddConstraint(name);
      }
    }
  }
  // The scenario is the one now current in the host, not the one the source came from.
  ScenarioName = JunctionModel::Host().CurrentPathName();
  if (copyLevel == 0) UpdateJctLabel(true);
  loadFlag_ = savedLoad;
  // Runs after the load flag is restored. After a type change the codes usually differ, and the
  // type's full copy is then left out in favour of the shared data above.
  if (specificJunctionType_ && other.JctType == JctType) specificJunctionType_->CopyJctTypeFrom(other, 0);
  Selected = other.Selected;
}

// The source is asked for its loss in a form that suits this junction's type code, and the target
// then stores it. A refusal or a negative loss type leaves the target's loss as it was.
void CJctCommon::CopyPressureDropData(const CJctCommon& other) {
  if (!specificJunctionType_ || !other.specificJunctionType_) return;
  JctLossData data;
  if (!other.specificJunctionType_->GetLossDataForCopy(JctType, RawDataFileName, data)) return;
  if (data.lossType < 0) return;
  specificJunctionType_->SetLossDataFromCopy(data, RawDataFileName, number_);
}

void CJctCommon::TransferNonCustomInfo(CCustomJct& customJct) const {
  if (specificJunctionType_ && customJct.JctType == JctType && customJct.InternalJctObj())
    specificJunctionType_->TransferNonCustomJctType(customJct);
}

// The component is shared with the custom junction, not copied, so a later change on one side
// shows on the other. The local pointer keeps it alive through the release below, even if this
// junction already held it.
std::int16_t CJctCommon::SetInternalToCustomJct(CCustomJct& customJct) {
  std::shared_ptr<CJctType> component = customJct.SharedInternalJctObj();
  if (JctOptimizationLevel() >= 0 && customJct.JctType == JctType && component && specificJunctionType_) {
    // Must come before the release, which may destroy the current type object and its optimisation
    // data with it.
    component->CopyOptimizationData(*specificJunctionType_);
  }
  ReleaseJctTypeObject();
  JctType = customJct.JctType;
  if (JunctionTypes::IsTypeCode(JctType) && component) {
    HeldType(JctType) = component;
    specificJunctionType_ = component.get();
    // The component has a single parent index. When several junctions share one component, it
    // names the junction bound last.
    component->ParentJctIndex = jctIndex_;
    component->NumJctTypePipes = numberOfPipes_;
  }
  return 0;
}
