#include <ostream>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "files/DIALOG.h"
#include "model/COMPDATA.h"

namespace DIALOG {

namespace {

// A single in its file form: seven significant digits, "." as decimal character.
std::string FileNumber(float value) {
  return CommonNumbers::NormalizeDecimalPoint(CommonNumbers::NumberToText(value));
}

}  // namespace

std::string PrintFormInteger(std::int32_t value) {
  const std::string digits = std::to_string(value);
  return value < 0 ? digits + " " : " " + digits + " ";
}

void WriteParameterPreferences(std::ostream& file) {
  const InputPrefsData& p = COMPDATA::InputPrefs;
  file << "HGL/Pressure= " << PrintFormInteger(p.HGLPressure) << "\r\n";
  file << "Flow Rate= " << PrintFormInteger(p.FlowRateType) << "\r\n";
  file << "Loss Model= " << PrintFormInteger(p.LossModel) << "\r\n";
  file << "Elevation Specified= " << PrintFormInteger(p.ElevationSpecified) << "\r\n";
  file << "Default Elevation= " << FileNumber(p.DefaultElevation) << ", "
       << CommonStrings::TrimBlanks(p.DefaultElevationUnits) << "\r\n";
  file << "PipeDesign= " << FileNumber(p.PipeDesign) << "\r\n";
  file << "PipeDesignLosses= " << FileNumber(p.PipeDesignLosses) << "\r\n";
  file << "PipeDesignHeatTransfer= " << FileNumber(p.PipeDesignHeatTransfer) << "\r\n";
  file << "JctDesign= " << FileNumber(p.JctDesign) << "\r\n";
  file << "PumpDesign= " << FileNumber(p.PumpDesign) << "\r\n";
  file << "UseLastPipe= " << p.UseLastPipe << "\r\n";
  file << "LastMaterial= " << p.LastMaterial << "\r\n";
  file << "LastSize= " << p.LastSize << "\r\n";
  file << "LastType= " << p.LastType << "\r\n";
  file << "DefaultMaterial= " << p.DefaultMaterial << "\r\n";
}

void WriteUnitPreferences(std::ostream& file) {
  Units::WriteCustomUnits(file);
  file << "Unit System= " << PrintFormInteger(COMPDATA::InputPrefs.UnitSystem) << "\r\n";
  file << "Preferred Units= ";
  for (std::size_t f = 0; f < COMPDATA::InputPrefs.PreferredUnits.size(); ++f) {
    if (f > 0) file << ',';
    file << COMPDATA::InputPrefs.PreferredUnits[f];
  }
  file << " \r\n";
  Units::WriteUnitsUsed(file);
}

}  // namespace DIALOG
