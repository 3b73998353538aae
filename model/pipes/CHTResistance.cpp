/*
 * Holds the data of one resistance layer, turns it into a comma-separated record and back, and
 * keeps the grid of wall temperatures. BuildData and ParseData must agree on field order, because
 * CopyMeFrom and the scenario merge both depend on it. Input setters also overwrite the solver's
 * copy of a value, so a solver value has to be set after the input one. BuildConfigScenarioData
 * works on record text alone and does not touch the layer's members.
 */
#include "model/pipes/CHTResistance.h"

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMMON_Model.h"
#include "model/pipes/PIPEMod.h"

namespace {

float Feet(float value, const std::string& units) { return value * Units::LengthToFeetFactor(units); }

// ParseData hands this text to ParseBooleanText when the record is read back.
std::string Flag(bool value) { return value ? "-1" : "0"; }

}  // namespace

// The solver's name follows the input name, so a different solver source must be assigned after
// this call.
void CHTResistance::SetConductivitySourceName(const std::string& name) {
  sourceName_ = name;
  SolverConductivitySourceName = name;
}

// An unchanged input value returns early and leaves a differing solver thickness in place. A
// changed one replaces it: 6 with units of inches sets both feet values to 0.5. Without specified
// units the feet values keep what they had.
void CHTResistance::SetThickness(float value) {
  if (value == thickness_) return;
  thickness_ = value;
  solverThickness_ = value;
  if (CommonStrings::IsTextSpecified(thicknessUnits_)) {
    thicknessFeet_ = Feet(value, thicknessUnits_);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

// Changing units reinterprets the stored number and does not convert it: 0.5 going from inches to
// feet moves the feet value from about 0.042 to 0.5.
void CHTResistance::SetThicknessUnits(const std::string& units) {
  if (units == thicknessUnits_) return;
  thicknessUnits_ = units;
  solverThicknessUnits_ = units;
  if (CommonStrings::IsTextSpecified(units)) {
    thicknessFeet_ = Feet(thickness_, units);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

// Ignored until the solver has specified units, which it first receives through SetThicknessUnits.
// The input thickness is not changed.
void CHTResistance::SetSolverThickness(float value) {
  if (value == solverThickness_ || CommonStrings::IsTextUnspecified(solverThicknessUnits_)) return;
  solverThickness_ = value;
  solverThicknessFeet_ = Feet(value, solverThicknessUnits_);
}

// The test looks at the units already held, so this can replace specified solver units but cannot
// supply the first ones.
void CHTResistance::SetSolverThicknessUnits(const std::string& units) {
  if (units == solverThicknessUnits_ || CommonStrings::IsTextUnspecified(solverThicknessUnits_)) return;
  solverThicknessUnits_ = units;
  solverThicknessFeet_ = Feet(solverThickness_, units);
}

float CHTResistance::ThicknessFeet(std::int16_t diaChangeType) const {
  if (diaChangeType == 0) return thicknessFeet_;
  if (diaChangeType == 1) return solverThicknessFeet_;
  return 0.0f;
}

std::string CHTResistance::BuildData() const {
  auto num = [](float value) { return CommonNumbers::FileNumberText(value); };
  std::string text = std::to_string(ResistanceType) + "," + std::to_string(recordVersion_) + "," + Flag(Applied);
  if (ResistanceType == 1) {
    text += "," + num(HTAreaRatio) + "," + std::to_string(ConductivitySourceType) + "," + num(ConvectionCoeff);
  } else if (ResistanceType >= 2 && ResistanceType <= 5) {
    std::string thickness = num(thickness_);
    // The record has no field for the internal flag, so the sign of the thickness carries it: an
    // internal layer of 0.25 is written as -0.25. Zero cannot show a sign, so the special
    // not-applicable number is written in its place.
    if (InternalResistanceFlag) {
      thickness = thickness_ != 0 ? CommonNumbers::FileNumberText(-static_cast<double>(thickness_))
                                  : CommonNumbers::FileNumberText(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
    }
    // One field holds either the source name or the typed conductivity, and the source type before
    // it tells the reader which. Encoding the commas keeps a name within one field.
    text += "," + thickness + "," + num(HTAreaRatio) + "," + std::to_string(ConductivitySourceType) + "," +
            (ConductivitySourceType != 0 ? CommonStrings::EncodeCommas(sourceName_, "", true) : num(Conductivity));
  } else if (ResistanceType == 6) {
    text += "," + num(thickness_) + "," + num(HTAreaRatio) + "," + num(ConvectionCoeff);
  }
  return text;
}

// The kind is read first because it decides which fields follow. The position moves on with each
// field read, so a caller can continue behind the layer.
void CHTResistance::ParseData(const std::string& record, std::int32_t& position) {
  int status = 0;
  std::string text;
  READMOD::ReadNextIntegerField(record, position, 0, ResistanceType, status);
  READMOD::ReadNextIntegerField(record, position, 0, recordVersion_, status);
  READMOD::ReadNextTextField(record, position, 0, text, status, true);
  if (status == 0) Applied = CommonNumbers::ParseBooleanText(text);
  if (ResistanceType == 1) {
    READMOD::ReadNextSingleField(record, position, 0, HTAreaRatio, status);
    READMOD::ReadNextIntegerField(record, position, 0, ConductivitySourceType, status);
    READMOD::ReadNextSingleField(record, position, 0, ConvectionCoeff, status);
  } else if (ResistanceType >= 2 && ResistanceType <= 5) {
    // The value goes through SetThickness so that the solver copy and the feet values follow it.
    float thickness = thickness_;
    READMOD::ReadNextSingleField(record, position, 0, thickness, status);
    SetThickness(thickness);
    READMOD::ReadNextSingleField(record, position, 0, HTAreaRatio, status);
    READMOD::ReadNextIntegerField(record, position, 0, ConductivitySourceType, status);
    // The record holds a name or a number, so the one it lacks is reset: conductivity to 0 here,
    // the name to "None" in the other branch.
    if (ConductivitySourceType != 0) {
      READMOD::ReadNextTextField(record, position, 0, text, status, true);
      if (status == 0) SetConductivitySourceName(CommonStrings::DecodeCommas(text, true));
      Conductivity = 0.0f;
    } else {
      READMOD::ReadNextSingleField(record, position, 0, Conductivity, status);
      SetConductivitySourceName("None");
    }
    if (ResistanceType >= 3) {
      // Undoes the sign coding for insulation: -0.25 becomes 0.25 with the internal flag set, and
      // the special number becomes 0 with the flag set.
      if (thickness_ < 0) {
        InternalResistanceFlag = true;
        const auto special = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
        SetThickness(thickness_ == special ? 0.0f : -thickness_);
      } else {
        InternalResistanceFlag = false;
      }
    }
  } else if (ResistanceType == 6) {
    float thickness = thickness_;
    READMOD::ReadNextSingleField(record, position, 0, thickness, status);
    SetThickness(thickness);
    READMOD::ReadNextSingleField(record, position, 0, HTAreaRatio, status);
    READMOD::ReadNextSingleField(record, position, 0, ConvectionCoeff, status);
  }
}

// Copies through the record, so only what the record carries arrives. Thickness units are not in
// it: this layer keeps its own and converts the copied number with them.
void CHTResistance::CopyMeFrom(const CHTResistance& other) {
  std::int32_t position = 1;
  ParseData(other.BuildData(), position);
}

// A layer that is not applied counts as defined, so it does not hold up a check of the whole pipe.
bool CHTResistance::IsHTResistanceDefined() const {
  if (!Applied) return true;
  switch (ResistanceType) {
    case 1:
      // The convection coefficient has to be positive only when the source type is 0.
      return !(HTAreaRatio <= 0 || (ConvectionCoeff <= 0 && ConductivitySourceType == 0));
    case 2:
    case 3:
    case 4:
    case 5: {
      const bool ok = HTAreaRatio > 0 && thickness_ > 0;
      if (ConductivitySourceType == 0) return Conductivity > 0 && ok;
      const bool insulation = ResistanceType >= 3;
      // Insulation of source type 2 must have its name in the insulation list. With type 1 the
      // list is searched for the text that GetParenthesisText takes from the name.
      if (insulation && ConductivitySourceType == 2) return PIPEMod::IsInsulationInList(sourceName_) && ok;
      if (!insulation || ConductivitySourceType != 1) return ok;
      return PIPEMod::IsInsulationInList(CommonStrings::GetParenthesisText(sourceName_)) && ok;
    }
    case 6:
      return ConvectionCoeff > 0 && HTAreaRatio > 0;
    default:
      return true;
  }
}

// ---- wall temperatures -------------------------------------------------------------------------

void CPipeWallHT::CreateSections(std::int16_t count, bool keepOld) {
  if (count <= 0) {
    temperatures_.clear();
    pointers_.clear();
    numSections_ = 0;
    return;
  }
  // Rows run from section 0 to count and nodes from 0 to 6, so 10 sections give 11 rows of 7
  // values. With keepOld the rows that still fit keep their values and added rows start at 0.
  const std::vector<double> fresh(static_cast<std::size_t>(kNumRadialNodes) + 1, 0.0);
  if (!keepOld) temperatures_.clear();
  temperatures_.resize(static_cast<std::size_t>(count) + 1, fresh);
  // Pointers belong to radial nodes, so a change in the number of sections does not resize them.
  if (!keepOld || pointers_.empty()) pointers_.assign(static_cast<std::size_t>(kNumRadialNodes) + 1, 0);
  numSections_ = count;
}

// A wall without sections holds no profile: asked for its inlet (section 0) it gives 0.
double CPipeWallHT::TempProfile(std::int16_t radialNode, std::int16_t axialNode) const {
  // Without sections, axial node 0 still passes the test against numSections_; the size test is
  // what stops a read from the empty vector.
  if (radialNode < 0 || radialNode > kNumRadialNodes || axialNode < 0 || axialNode > numSections_ ||
      static_cast<std::size_t>(axialNode) >= temperatures_.size()) {
    return 0.0;
  }
  return temperatures_[static_cast<std::size_t>(axialNode)][static_cast<std::size_t>(radialNode)];
}

// Indices outside the grid are ignored, so CreateSections must come first or the value is lost.
void CPipeWallHT::SetTempProfile(std::int16_t radialNode, std::int16_t axialNode, double value) {
  if (radialNode < 0 || radialNode > kNumRadialNodes || axialNode < 0 || axialNode > numSections_ ||
      static_cast<std::size_t>(axialNode) >= temperatures_.size()) {
    return;
  }
  temperatures_[static_cast<std::size_t>(axialNode)][static_cast<std::size_t>(radialNode)] = value;
}

std::int16_t CPipeWallHT::PropertyPointer(std::int16_t radialNode) const {
  if (radialNode < 0 || radialNode > kNumRadialNodes || pointers_.empty()) return 0;
  return pointers_[static_cast<std::size_t>(radialNode)];
}

void CPipeWallHT::SetPropertyPointer(std::int16_t radialNode, std::int16_t value) {
  if (radialNode < 0 || radialNode > kNumRadialNodes || pointers_.empty()) return;
  pointers_[static_cast<std::size_t>(radialNode)] = value;
}

// Writes the section count, the highest node number and then the values section by section: 2
// sections give "2,6" and 21 temperatures. Property pointers are not included.
std::string CPipeWallHT::ArchiveOutput() const {
  std::string text = std::to_string(numSections_);
  if (numSections_ == 0) return text;
  text += "," + std::to_string(kNumRadialNodes);
  for (std::int16_t s = 0; s <= numSections_; ++s) {
    for (std::int16_t n = 0; n <= kNumRadialNodes; ++n) text += "," + CommonNumbers::FileNumberText(TempProfile(n, s));
  }
  return text;
}

void CPipeWallHT::UnarchiveOutput(const std::string& text, std::int32_t& position) {
  int status = 0;
  std::int16_t count = 0;
  READMOD::ReadNextIntegerField(text, position, 0, count, status);
  // A count of 0 or a failed read leaves the present grid as it is.
  if (status != 0 || count == 0) return;
  CreateSections(count, false);
  // A negative count makes CreateSections empty the grid, and this test then ends the read.
  if (numSections_ != count) return;
  std::int16_t nodes = 0;
  // Read to move the position past the field; the loops below use kNumRadialNodes.
  READMOD::ReadNextIntegerField(text, position, 0, nodes, status);
  for (std::int16_t s = 0; s <= numSections_; ++s) {
    for (std::int16_t n = 0; n <= kNumRadialNodes; ++n) {
      double value = 0.0;
      READMOD::ReadNextDoubleField(text, position, 0, value, status);
      if (status == 0) SetTempProfile(n, s, value);
    }
  }
}

// ---- scenario data ----
#include <cstdlib>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "model/pipes/CPipe.h"


namespace {

// Number of record fields of a layer of a kind.
int FieldsOfKind(const std::string& kindText) {
  // Counts the kind field itself and must stay in step with BuildData. Kind 2 has seven: kind,
  // version, applied, thickness, area ratio, source type, and name or conductivity.
  const int kind = std::atoi(kindText.c_str());
  if (kind == 1 || kind == 6) return 6;
  if (kind >= 2 && kind <= 5) return 7;
  return 1;
}

// The heat-transfer data of the scratch pipe came from this scenario.
void RecordOrigin(const std::string& scenarioName) {
  if (!GLOBAL::PipeList.empty() && GLOBAL::PipeList[0])
    GLOBAL::PipeList[0]->SetDataOrigin(94, scenarioName);
}

}  // namespace

// Returns the layer's fields, each with a comma in front. dataSource becomes 1 when the scenario
// supplied something and is otherwise left alone, so the caller must give it a starting value.
std::string CHTResistance::BuildConfigScenarioData(
    std::int16_t actionType, std::int32_t& scenarioPosition, const std::string& scenarioLine,
    std::int32_t& parentPosition, const std::string& parentLine, std::int16_t separatorCode,
    std::int16_t& dataSource, const std::string& scenarioName, std::int16_t onlyExamine) {
  std::string out;
  std::string own, parent;
  int ownStatus = 0, parentStatus = 0;
  const auto readOwn = [&] {
    own.clear();
    READMOD::ReadNextTextField(scenarioLine, scenarioPosition, separatorCode, own, ownStatus, true);
  };
  const auto readParent = [&] {
    parent.clear();
    READMOD::ReadNextTextField(parentLine, parentPosition, separatorCode, parent, parentStatus, true);
  };
  // Examining reads the scenario line alone; the parent's position does not move.
  if (onlyExamine == 1) {
    readOwn();
    out += "," + own;
    const int n = FieldsOfKind(own);
    for (int i = 2; i <= n; ++i) {
      readOwn();
      out += "," + own;
    }
    if (actionType == 4) RecordOrigin(scenarioName);
    dataSource = 1;
    return out;
  }
  bool scenarioSupplied = false;
  const auto merge = [&] {
    int fieldResult = 0, changed = 0;
    CommonStrings::MergeScenarioFieldValue(actionType, out, own, parent, fieldResult, changed,
                                           ownStatus, parentStatus, 0);
    if (fieldResult == 1) {
      scenarioSupplied = true;
      if (actionType == 4) RecordOrigin(scenarioName);
    }
  };
  readOwn();
  readParent();
  merge();
  const std::string parentKind = parent;
  // If the scenario's kind cannot be read, the parent's kind decides how many fields follow.
  const std::string kind = ownStatus != 0 ? parentKind : own;
  // Fields of different kinds do not correspond, so the scenario's layer is taken whole. With kind
  // 1 over a parent of kind 2, five more scenario fields are copied and six parent fields are
  // skipped.
  if (std::atoi(kind.c_str()) != std::atoi(parentKind.c_str())) {
    for (int i = 2; i <= FieldsOfKind(kind); ++i) {
      readOwn();
      out += "," + own;
    }
    // The skipped reads leave the parent's position behind this layer, ready for what follows it.
    for (int i = 2; i <= FieldsOfKind(parentKind); ++i) readParent();
    if (actionType == 4) RecordOrigin(scenarioName);
    dataSource = 1;
    return out;
  }
  for (int i = 2; i <= FieldsOfKind(kind); ++i) {
    readOwn();
    readParent();
    merge();
  }
  if (scenarioSupplied) dataSource = 1;
  return out;
}

