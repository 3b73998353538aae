/*
 * Keeps one resistance's thickness in its entered units and in feet, judges whether its data is
 * complete, and turns it into record text and back. Each thickness and its units have a solver
 * twin: the plain setters write both, while the solver setters change the twin alone. BuildData
 * and ParseData follow one field order chosen by ResistanceType, so a change to one needs the same
 * change in the other. CopyMeFrom runs one into the other and so carries over just what the record
 * holds.
 */
#include "convert/CHTResistance.h"

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

// A resistance that is not applied needs no data and counts as defined. For types 2 to 5 the
// conductivity matters only when it is given as a value: thickness 0.5, ratio 1 and conductivity 0
// fail with source type 0 but pass with source type 1.
bool CHTResistance::IsHTResistanceDefined() const {
  if (Applied != -1) return true;
  if (ResistanceType == 1) return HTAreaRatio > 0;
  if (ResistanceType >= 2 && ResistanceType <= 5)
    return thickness_ > 0 && HTAreaRatio > 0 && !(ConductivitySourceType == 0 && Conductivity <= 0);
  if (ResistanceType == 6) return HTAreaRatio > 0 && ConvectionCoeff > 0;
  return true;
}

// An unchanged value returns early, so a separate solver thickness survives. Without units the
// feet values stay as they are until SetThicknessUnits works them out.
void CHTResistance::SetThickness(float value) {
  if (value == thickness_) return;
  thickness_ = value;
  solverThickness_ = value;
  if (CS::IsTextSpecified(thicknessUnits_)) {
    thicknessFeet_ = value * Units::LengthToFeetFactor(thicknessUnits_);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

void CHTResistance::SetThicknessUnits(const std::string& units) {
  if (units == thicknessUnits_) return;
  thicknessUnits_ = units;
  solverThicknessUnits_ = units;
  if (CS::IsTextSpecified(units)) {
    thicknessFeet_ = thickness_ * Units::LengthToFeetFactor(units);
    solverThicknessFeet_ = thicknessFeet_;
  }
}

void CHTResistance::SetSolverThickness(float value) {
  // The solver units must already be set, which SetThicknessUnits does.
  if (value == solverThickness_ || !CS::IsTextSpecified(solverThicknessUnits_)) return;
  solverThickness_ = value;
  solverThicknessFeet_ = value * Units::LengthToFeetFactor(solverThicknessUnits_);
}

void CHTResistance::SetSolverThicknessUnits(const std::string& units) {
  if (units == solverThicknessUnits_ || !CS::IsTextSpecified(solverThicknessUnits_)) return;
  solverThicknessUnits_ = units;
  solverThicknessFeet_ = solverThickness_ * Units::LengthToFeetFactor(units);
}

void CHTResistance::SetConductivitySourceName(const std::string& name) {
  mvarConductivitySourceName = name;
  SolverConductivitySourceName = name;
}

std::string CHTResistance::BuildData() const {
  const std::string& sep = ListSeparator;
  std::string t = std::to_string(ResistanceType) + sep + std::to_string(secondValue_) + sep + std::to_string(Applied);
  if (ResistanceType == 1) {
    t += sep + CN::RecordNumber(HTAreaRatio) + sep + std::to_string(ConductivitySourceType) + sep + CN::RecordNumber(ConvectionCoeff);
  } else if (ResistanceType >= 2 && ResistanceType <= 5) {
    // The last field is a source name or a number, as the source type before it says.
    t += sep + CN::RecordNumber(thickness_) + sep + CN::RecordNumber(HTAreaRatio) + sep + std::to_string(ConductivitySourceType) + sep +
         (ConductivitySourceType != 0 ? CS::Trim(mvarConductivitySourceName) : CN::RecordNumber(Conductivity));
  } else if (ResistanceType == 6) {
    t += sep + CN::RecordNumber(thickness_) + sep + CN::RecordNumber(HTAreaRatio) + sep + CN::RecordNumber(ConvectionCoeff);
  }
  return t;
}

void CHTResistance::ParseData(const std::string& data, std::int32_t& position) {
  using namespace READMOD;
  std::int16_t status = 0, type = 0;
  ReadIntegerField(data, position, kDelimList, type, status);
  // A failed read gives type 0, for which no further fields are read.
  ResistanceType = status == 0 ? type : 0;
  ReadIntegerField(data, position, kDelimList, secondValue_, status);
  ReadIntegerField(data, position, kDelimList, Applied, status);
  float thickness = thickness_;
  if (ResistanceType == 1) {
    ReadSingleField(data, position, kDelimList, HTAreaRatio, status);
    ReadIntegerField(data, position, kDelimList, ConductivitySourceType, status);
    ReadSingleField(data, position, kDelimList, ConvectionCoeff, status);
  } else if (ResistanceType >= 2 && ResistanceType <= 5) {
    ReadSingleField(data, position, kDelimList, thickness, status);
    // The setter also brings the solver thickness and the feet values up to date.
    SetThickness(thickness);
    ReadSingleField(data, position, kDelimList, HTAreaRatio, status);
    ReadIntegerField(data, position, kDelimList, ConductivitySourceType, status);
    if (ConductivitySourceType != 0) {
      ReadTextField(data, position, kDelimList, mvarConductivitySourceName, status);
      Conductivity = 0;
    } else {
      ReadSingleField(data, position, kDelimList, Conductivity, status);
      mvarConductivitySourceName = "None";
    }
  } else if (ResistanceType == 6) {
    ReadSingleField(data, position, kDelimList, thickness, status);
    SetThickness(thickness);
    ReadSingleField(data, position, kDelimList, HTAreaRatio, status);
    ReadSingleField(data, position, kDelimList, ConvectionCoeff, status);
  }
}

// The position starts at 1 because record positions are 1-based. Units are not in the record, so
// this resistance keeps its own.
void CHTResistance::CopyMeFrom(const CHTResistance& other) {
  std::int32_t position = 1;
  ParseData(other.BuildData(), position);
}

}  // namespace cvt
