// Heat-transfer layers of a pipe and the wall temperature table.
#include "model/pipes/CHTResistance.h"

#include <cstdlib>
#include <string>

#include "app/GLOBAL.h"
#include "common/CommonStrings.h"
#include "model/pipes/CPipe.h"

#include "common/COMMON.h"
#include "common/Units.h"
#include "files/READMOD.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

void CHTResistance::SetConductivitySourceName(const std::string& name) {
  conductivitySourceName_ = name;
  SolverConductivitySourceName = name;
}

void CHTResistance::SetThickness(float value) {
  if (value == thickness_) return;
  thickness_ = value;
  solverThickness_ = value;
  if (PipeText::IsSpecified(thicknessUnits_)) {
    thicknessFeet_ = value * Units::LengthToFeetFactor(thicknessUnits_);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

void CHTResistance::SetThicknessUnits(const std::string& units) {
  if (units == thicknessUnits_) return;
  thicknessUnits_ = units;
  solverThicknessUnits_ = units;
  if (PipeText::IsSpecified(units)) {
    thicknessFeet_ = thickness_ * Units::LengthToFeetFactor(units);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

void CHTResistance::SetSolverThickness(float value) {
  if (value == solverThickness_ || !PipeText::IsSpecified(solverThicknessUnits_)) return;
  solverThickness_ = value;
  solverThicknessFeet_ = value * Units::LengthToFeetFactor(solverThicknessUnits_);
}

void CHTResistance::SetSolverThicknessUnits(const std::string& units) {
  if (units == solverThicknessUnits_ || !PipeText::IsSpecified(solverThicknessUnits_)) return;
  solverThicknessUnits_ = units;
  solverThicknessFeet_ = solverThickness_ * Units::LengthToFeetFactor(units);
}

float CHTResistance::ThicknessFeet(std::int32_t diaChangeType) const {
  if (diaChangeType == 0) return thicknessFeet_;
  if (diaChangeType == 1) return solverThicknessFeet_;
  return 0.0f;
}

std::string CHTResistance::BuildData() const {
  using namespace PipeText;
  std::string s = IntText(ResistanceType) + "," + IntText(recordVersion_) + "," + FlagText(Applied);
  switch (ResistanceType) {
    case 1:
      s += "," + SingleText(HTAreaRatio) + "," + IntText(ConductivitySourceType) + "," +
           SingleText(ConvectionCoeff);
      break;
    case 2: case 3: case 4: case 5: {
      // A negative thickness carries the internal flag; a zero internal thickness travels as
      // the "N/A" special value.
      std::string thickness;
      if (!InternalResistanceFlag)
        thickness = SingleText(thickness_);
      else if (thickness_ != 0.0f)
        thickness = DoubleText(-static_cast<double>(thickness_));
      else
        thickness = DoubleText(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
      s += "," + thickness + "," + SingleText(HTAreaRatio) + "," +
           IntText(ConductivitySourceType) + ",";
      // A comma in the source name travels encoded so that it cannot split the record.
      s += ConductivitySourceType != 0 ? EncodeCommas(Trim(conductivitySourceName_))
                                       : SingleText(Conductivity);
      break;
    }
    case 6:
      s += "," + SingleText(thickness_) + "," + SingleText(HTAreaRatio) + "," +
           SingleText(ConvectionCoeff);
      break;
    default:
      break;
  }
  return s;
}

void CHTResistance::ParseData(const std::string& data, std::int32_t& position) {
  int status = 0;
  READMOD::ReadNextIntegerField(data, position, 0, ResistanceType, status);
  READMOD::ReadNextIntegerField(data, position, 0, recordVersion_, status);
  READMOD::ReadNextBooleanField(data, position, 0, Applied, status);
  switch (ResistanceType) {
    case 1:
      READMOD::ReadNextSingleField(data, position, 0, HTAreaRatio, status);
      READMOD::ReadNextIntegerField(data, position, 0, ConductivitySourceType, status);
      READMOD::ReadNextSingleField(data, position, 0, ConvectionCoeff, status);
      break;
    case 2: case 3: case 4: case 5: {
      float thickness = thickness_;
      READMOD::ReadNextSingleField(data, position, 0, thickness, status);
      SetThickness(thickness);
      READMOD::ReadNextSingleField(data, position, 0, HTAreaRatio, status);
      READMOD::ReadNextIntegerField(data, position, 0, ConductivitySourceType, status);
      if (ConductivitySourceType != 0) {
        std::string name = conductivitySourceName_;
        READMOD::ReadNextTextField(data, position, 0, name, status, true);
        SetConductivitySourceName(PipeText::DecodeCommas(name));
        Conductivity = 0.0f;
      } else {
        READMOD::ReadNextSingleField(data, position, 0, Conductivity, status);
        SetConductivitySourceName("None");
      }
      if (ResistanceType >= 3) {
        if (thickness_ < 0.0f) {
          InternalResistanceFlag = true;
          const float notApplicable =
              static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
          SetThickness(thickness_ == notApplicable ? 0.0f : -thickness_);
        } else {
          InternalResistanceFlag = false;
        }
      }
      break;
    }
    case 6: {
      float thickness = thickness_;
      READMOD::ReadNextSingleField(data, position, 0, thickness, status);
      SetThickness(thickness);
      READMOD::ReadNextSingleField(data, position, 0, HTAreaRatio, status);
      READMOD::ReadNextSingleField(data, position, 0, ConvectionCoeff, status);
      break;
    }
    default:
      break;
  }
}

void CHTResistance::CopyMeFrom(const CHTResistance& other) {
  std::int32_t position = 1;
  ParseData(other.BuildData(), position);
}

bool CHTResistance::IsHTResistanceDefined() const {
  if (!Applied) return true;
  switch (ResistanceType) {
    case 1:
      return !(HTAreaRatio <= 0.0f || (ConvectionCoeff <= 0.0f && ConductivitySourceType == 0));
    case 2: case 3: case 4: case 5: {
      const bool ok = HTAreaRatio > 0.0f && thickness_ > 0.0f;
      if (ConductivitySourceType == 0) return Conductivity > 0.0f && ok;
      const bool insulation = ResistanceType >= 3;
      if (insulation && ConductivitySourceType == 2)
        return PIPEMod::IsInsulationInList(conductivitySourceName_) && ok;
      if (ResistanceType == 2 || ConductivitySourceType != 1) return ok;
      // A material data set names its insulation in the last parentheses.
      const std::string& name = conductivitySourceName_;
      const auto close = name.rfind(')');
      const auto open = close == std::string::npos ? std::string::npos : name.rfind('(', close);
      const std::string inside =
          open == std::string::npos ? "" : name.substr(open + 1, close - open - 1);
      return PIPEMod::IsInsulationInList(inside) && ok;
    }
    case 6:
      return ConvectionCoeff > 0.0f && HTAreaRatio > 0.0f;
    default:
      return true;
  }
}

// ---- scenario data ----

namespace {

// Number of record fields of a layer of a kind.
int FieldsOfKind(const std::string& kindText) {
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
  const std::string kind = ownStatus != 0 ? parentKind : own;
  if (std::atoi(kind.c_str()) != std::atoi(parentKind.c_str())) {
    for (int i = 2; i <= FieldsOfKind(kind); ++i) {
      readOwn();
      out += "," + own;
    }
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

// ---- wall temperature table ----

void CPipeWallHT::CreateSections(std::int16_t count, bool keepOld) {
  if (count <= 0) {
    temps_.clear();
    pointers_.clear();
    numSections_ = 0;
    return;
  }
  std::vector<std::vector<double>> temps(static_cast<std::size_t>(count) + 1,
                                         std::vector<double>(numRadialNodes_ + 1, 0.0));
  std::vector<std::int16_t> pointers(static_cast<std::size_t>(numRadialNodes_) + 1, 0);
  if (keepOld) {
    for (std::size_t s = 0; s < temps_.size() && s < temps.size(); ++s) temps[s] = temps_[s];
    if (!pointers_.empty()) pointers = pointers_;
  }
  temps_ = std::move(temps);
  pointers_ = std::move(pointers);
  numSections_ = count;
}

double CPipeWallHT::TempProfile(std::int16_t radialNode, std::int16_t axialNode) const {
  if (radialNode < 0 || radialNode > numRadialNodes_ || axialNode < 0 ||
      axialNode > numSections_ || temps_.empty())
    return 0.0;
  return temps_[axialNode][radialNode];
}

void CPipeWallHT::SetTempProfile(std::int16_t radialNode, std::int16_t axialNode, double value) {
  if (radialNode < 0 || radialNode > numRadialNodes_ || axialNode < 0 ||
      axialNode > numSections_ || temps_.empty())
    return;
  temps_[axialNode][radialNode] = value;
}

std::int16_t CPipeWallHT::PropertyPointer(std::int16_t radialNode) const {
  if (radialNode < 0 || radialNode > numRadialNodes_ || pointers_.empty()) return 0;
  return pointers_[radialNode];
}

void CPipeWallHT::SetPropertyPointer(std::int16_t radialNode, std::int16_t value) {
  if (radialNode < 0 || radialNode > numRadialNodes_ || pointers_.empty()) return;
  pointers_[radialNode] = value;
}

std::string CPipeWallHT::ArchiveOutput() const {
  std::string s = PipeText::IntText(numSections_);
  if (numSections_ == 0) return s;
  s += "," + PipeText::IntText(numRadialNodes_);
  for (std::int16_t i = 0; i <= numSections_; ++i)
    for (std::int16_t j = 0; j <= numRadialNodes_; ++j)
      s += "," + PipeText::DoubleText(temps_[i][j]);
  return s;
}

void CPipeWallHT::UnarchiveOutput(const std::string& text, std::int32_t& position) {
  int status = 0;
  std::int16_t count = 0;
  READMOD::ReadNextIntegerField(text, position, 0, count, status);
  if (status != 0 || count <= 0) return;
  CreateSections(count, false);
  if (numSections_ != count) return;
  std::int16_t nodes = 0;
  READMOD::ReadNextIntegerField(text, position, 0, nodes, status);  // the table's own count decides
  for (std::int16_t i = 0; i <= numSections_; ++i)
    for (std::int16_t j = 0; j <= numRadialNodes_; ++j)
      READMOD::ReadNextDoubleField(text, position, 0, temps_[i][j], status);
}
