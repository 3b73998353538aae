/*
 * Builds and releases a junction, and keeps its identity, elevations and status consistent with
 * everything that refers to them. The constructor takes defaults from the preferences in COMPDATA
 * and from the model host, so both must be ready before a junction is made. A change of number
 * goes out through the host to scenarios, groups, goal-seek objects and connected pipes, then into
 * the label; the load flag holds back most of that. Elevations are kept twice, as the user's value
 * and in feet, and the setters derive the second from the first.
 */
#include "model/junctions/CJctCommon.h"

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/CIconManager.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataManager.h"
#include "model/junctions/CJctHost.h"
#include "model/optimization/CCostItem.h"

#include <cstdlib>

namespace {

constexpr std::int16_t kJunctionKind = 1;

}  // namespace

// ---- creation and release ------------------------------------------------------------------------

CJctCommon::CJctCommon() {
  CJctHost& host = JunctionModel::Host();
  // Type, product, version, index and temporary flag keep their member defaults; no pipes.
  imageSize_ = -1.0f;
  IconIndex = 1;
  Defined = false;
  SecondElevationUsed = false;
  const InputPrefsData& prefs = COMPDATA::InputPrefs;
  // The units are set before the values because SetElevation and SetElevationOut convert to feet
  // only when a unit is known.
  if (prefs.ElevationSpecified == 1 && CommonStrings::IsTextSpecified(prefs.DefaultElevationUnits)) {
    SetElevationUnits(prefs.DefaultElevationUnits);
    SetElevation(prefs.DefaultElevation);
    SetElevationOut(prefs.DefaultElevation);
  } else {
    elevation_ = 0.0f;
    elevationOut_ = 0.0f;
    elevationUnits_ = "None";
  }
  // Assigned directly, not through SetElevationOut, which would scale this placeholder into
  // elevationOutFeet_ when a unit is set. The outlet's feet value therefore stays equal to the
  // inlet's.
  elevationOut_ = 1.0e31f;
  ActualXYZUnits = "None";
  Locked = false;
  DesignFactor = prefs.JctDesign;
  InitialPressureUnits = "None";
  InitialTemperatureUnits = "None";
  NumInitialConcentrations = 0;
  CustomName = "None";
  IconRotation = 0;
  RawDataFileName = "None";
  ModelStatus = 0;
  // Set directly, so SpecialConditionSolver keeps its own default of 0; SetSpecialCondition would
  // have made it -1 too.
  specialCondition_ = -1;
  JctClosedBy.clear();
  WorkspaceID = 1;
  LabelX = LabelY = VRLabelX = VRLabelY = -999999.0f;
  ShowNameNum = host.ShowNameNumber();
  ShowOnWorkspace = 5;
  ShowInModelData = true;
  ShowInOutput = true;
  SetVisualReportFlags();
  notes_.reset();
  JctEqnNumber = 0;
  WSLabelDefaultLocation = true;
  const WorkspacePrefsData& workspace = COMPDATA::WorkspacePrefs;
  WSLabelFontName = workspace.LabelFontName;
  WSLabelFontSize = workspace.LabelFontSize;
  WSLabelFontBold = workspace.LabelFontBold != 0;
  WSLabelFontItalic = workspace.LabelFontItalic != 0;
  WSLabelColor = workspace.JctLabelColor;
  // Cost defaults.
  NumService = 2;
  ServiceUnits = COMPDATA::InputPrefs.PreferredUnits[Units::kTimeLong];
  ServiceStart = -9999.0f;
  ServiceEnd = -9999.0f;
  // Slot 0 of the list is an unused filler, so this entry lands at [1] and NumCostDBsUsed gives 1.
  costDBs_.push_back("%ALL%");
  costMultUnits_ = COMPDATA::InputPrefs.PreferredUnits[Units::kPercent];
  // Both choices leave a cost unchanged: 100 percent, or a plain factor of 1.
  const float multiplier = costMultUnits_ == "Percent" ? 100.0f : 1.0f;
  // The list is 1-based: [1] reads first_[0], and index 0 would fall outside the array.
  for (std::size_t i = 1; i <= 3; ++i) costMults_[i].value = multiplier;
  // Last the icon offset: the icon is centred in a 480-twip cell.
  iconOffset_ = (480.0f - host.ToolboxImageWidth()) / 2.0f;
}

CJctCommon::~CJctCommon() {
  RemoveAllCostItems();
  // This raw pointer refers to an object owned by held_ or moreHeld_, so it is cleared before they
  // let go. An object shared with a library component outlives the junction.
  specificJunctionType_ = nullptr;
  moreHeld_.reset();
  held_.reset();
}

// ---- identity --------------------------------------------------------------------------------------

void CJctCommon::SetNumber(std::int16_t newTag) {
  if (newTag == number_) return;
  CJctHost& host = JunctionModel::Host();
  const std::int16_t oldTag = number_;
  // While loading, the model-wide renaming is skipped, but the workspace label tag and the pipes
  // below are still updated.
  if (!loadFlag_) {
    const std::string path = host.CurrentPathName();
    host.ChangeTag(oldTag, newTag, path, jctIndex_, JctType);
    host.ChangeScenarioJctPipe(kJunctionKind, oldTag, newTag, name_, JctType);
    host.ChangeChildrenTags(kJunctionKind, path, oldTag, newTag, name_, JctType);
    host.ChangeBookmarkTag(oldTag, newTag, kJunctionKind);
    host.ChangeGroupObjTag(kJunctionKind, oldTag, newTag);
    // A parent scenario that still uses the old number keeps its goal-seek objects under it.
    if (!host.IsTagUsedInAParentScenario(oldTag)) host.ChangeGoalSeekObjTag(kJunctionKind, oldTag, newTag);
    if (CommonStrings::IsTextSpecified(RawDataFileName)) {
      CRawDataManager& register_ = COMPDATA::RawDataManager();
      const std::int16_t scenario = host.CurrentNumber();
      register_.RemoveRawDataReference(RawDataFileName, oldTag, scenario);
      register_.AddRawDataReference(RawDataFileName, newTag, scenario, kJunctionKind);
    }
    if (JctType == 17 && specificJunctionType_) specificJunctionType_->UpdateRawDataLink(oldTag, newTag);
    // This link is stored at both ends by number. The partner's index is looked up afresh, then
    // the partner is given this junction's new number.
    if (JctType == 15 && host.IsHeatTransferModel() && specificJunctionType_ &&
        specificJunctionType_->LinkThermalToHexNumber() > 0) {
      const std::int16_t linkedIndex = host.GetJctIndex(specificJunctionType_->LinkThermalToHexNumber());
      specificJunctionType_->SetLinkThermalToHexIndex(linkedIndex);
      CJctCommon* linked = linkedIndex > 0 ? host.Jct(linkedIndex) : nullptr;
      if (linked && linked->SpecificJunctionType()) {
        linked->SpecificJunctionType()->SetLinkThermalToHexNumber(newTag);
      }
    }
  }
  host.SetWorkspaceLabelTag(WSLabelIndex, std::to_string(newTag));
  if (COMPDATA::WorkspacePrefs.IconSource == 2) COMPDATA::IconManager.ChangeJctTag(oldTag, newTag);
  if (!ThisIsATempObj) GLOBAL::LabelsChanged = true;
  // Types 7 and 27 have three fixed slots that may have gaps, so all three are visited and empty
  // ones (0) skipped; other types fill entries 1 to numberOfPipes_.
  const std::int16_t last = JctType == 7 || JctType == 27 ? 3 : numberOfPipes_;
  for (std::int16_t i = 1; i <= last && static_cast<std::size_t>(i) < pipeNumbers_.size(); ++i) {
    if (pipeNumbers_[i] == 0) continue;
    std::int16_t pipeIndex = static_cast<std::size_t>(i) < pipeIndices_.size() ? pipeIndices_[i] : 0;
    // A stored list index is preferred; without one the pipe is looked up by its signed number,
    // and skipped if not found.
    if (pipeIndex <= 0) pipeIndex = host.GetPipeIndex(pipeNumbers_[i]);
    if (pipeIndex <= 0) continue;
    // The sign tells the host which end of the pipe to update: entry 12 passes 1 (flows in), entry
    // -12 passes -1 (flows out).
    host.UpdatePipeJctTag(pipeIndex, static_cast<std::int16_t>(pipeNumbers_[i] > 0 ? 1 : -1), newTag, jctIndex_,
                          true);
  }
  number_ = newTag;
  if (!loadFlag_) UpdateJctLabel(true);
}

// Passes 0 as the old number and, unlike SetNumber, does not touch pipes, groups, bookmarks or raw
// data references, nor does it check the load flag or whether the number is unchanged.
void CJctCommon::UpdateTagOnly(std::int16_t newTag) {
  CJctHost& host = JunctionModel::Host();
  const std::string path = host.CurrentPathName();
  host.ChangeTag(0, newTag, path, jctIndex_, JctType);
  host.ChangeScenarioJctPipe(kJunctionKind, 0, newTag, name_, JctType);
  host.ChangeChildrenTags(kJunctionKind, path, 0, newTag, name_, JctType);
  GLOBAL::LabelsChanged = true;
  // The number is stored before the label is rebuilt, so the label shows the new number.
  number_ = newTag;
  UpdateJctLabel(true);
}

void CJctCommon::SetName(const std::string& text) {
  const std::string cleaned = CommonStrings::RemoveLineBreaks(text);
  if (cleaned == name_) return;
  if (!ThisIsATempObj) GLOBAL::LabelsChanged = true;
  name_ = cleaned;
  if (!loadFlag_) UpdateJctLabel(true);
}

void CJctCommon::SetJctIndex(std::int16_t value) {
  if (value == jctIndex_) return;
  jctIndex_ = value;
  // Only the active type object is told; others held for this junction keep their earlier parent
  // index.
  if (specificJunctionType_) specificJunctionType_->ParentJctIndex = value;
}

const std::string& CJctCommon::Notes() const {
  // The shared empty string gives callers a valid reference when there are no notes. A reference
  // to real notes ends when SetNotes is given an empty text.
  static const std::string none;
  return notes_ ? *notes_ : none;
}

void CJctCommon::SetNotes(const std::string& text) {
  if (text.empty()) {
    notes_.reset();
  } else if (notes_) {
    *notes_ = text;
  } else {
    notes_ = std::make_unique<std::string>(text);
  }
}

std::string CJctCommon::NumberAndName(bool showJ, std::int16_t numSpaces, bool hideNameIfDefaultName) const {
  std::string text = (showJ ? "J" : "") + std::to_string(number_);
  if (name_.empty()) return text;
  if (hideNameIfDefaultName && name_ == JunctionModel::Host().JctTypeName(JctType)) return text;
  // Number 12 named Inlet, with showJ and one space, gives "J12 (Inlet)". A negative numSpaces
  // counts as 0, since the cast to size_t would otherwise make it huge.
  return text + std::string(static_cast<std::size_t>(std::max<std::int16_t>(numSpaces, 0)), ' ') + "(" +
         name_ + ")";
}

// ---- elevations -----------------------------------------------------------------------------------

void CJctCommon::SetElevation(float value) {
  if (value == elevation_) return;
  elevation_ = value;
  // Without a unit only the user's value is stored; SetElevationUnits works out the feet later.
  // For 10 metres the factor of about 3.28 gives 32.8 feet.
  if (CommonStrings::IsTextSpecified(elevationUnits_)) {
    elevationFeet_ = value * Units::LengthToFeetFactor(elevationUnits_);
    if (!SecondElevationUsed) elevationOutFeet_ = elevationFeet_;
  }
}

void CJctCommon::SetElevationOut(float value) {
  if (value == elevationOut_) return;
  elevationOut_ = value;
  if (CommonStrings::IsTextSpecified(elevationUnits_)) {
    elevationOutFeet_ = value * Units::LengthToFeetFactor(elevationUnits_);
  }
}

void CJctCommon::SetElevationUnits(const std::string& text) {
  if (!CommonStrings::IsTextSpecified(text)) {
    // The user's values are kept, so giving a unit again restores the feet values from them.
    elevationUnits_ = "None";
    elevationFeet_ = 0.0f;
    elevationOutFeet_ = 0.0f;
    return;
  }
  elevationUnits_ = CommonStrings::TrimBlanks(text);
  const float factor = Units::LengthToFeetFactor(elevationUnits_);
  elevationFeet_ = factor * elevation_;
  // elevationOut_ may still hold the 1.0e31 placeholder, so it is converted only when a second
  // elevation is in use.
  elevationOutFeet_ = SecondElevationUsed ? factor * elevationOut_ : elevationFeet_;
}

// Leaves the user's elevation and unit alone, so Elevation() and ElevationFeet() may disagree
// until a setter converts again; SetElevationUnits does so even for the same unit.
void CJctCommon::SetElevationFeet(double newValue) {
  elevationFeet_ = static_cast<float>(newValue);
  elevationOutFeet_ = static_cast<float>(newValue);
  VRKDesignVariableElevation = true;
}

void CJctCommon::SetReservoirElevation() {
  // Applies to reservoirs (type 2) only. The level goes straight into both feet values, and the
  // user's elevation is unchanged.
  if (JctType != 2 || !specificJunctionType_) return;
  if (specificJunctionType_->KnownParametersInitially() == 1) return;
  const float level = specificJunctionType_->LiquidElevationFt(0);
  elevationFeet_ = level;
  elevationOutFeet_ = level;
}

// ---- status ------------------------------------------------------------------------------------------

void CJctCommon::SetSpecialCondition(std::int16_t value) {
  specialCondition_ = value;
  // The solver's copy follows the user's setting here, so a value the solver side held before is
  // overwritten.
  SpecialConditionSolver = value;
}

bool CJctCommon::JctSupportsSpecialConditions() const {
  return specificJunctionType_ ? specificJunctionType_->JctSupportsSpecialCondition : false;
}
