// The user's default solution control ("[Solution Preferences]" of the settings file) and the
// keyword lines of the time simulation control.
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "files/IOFILES.h"
#include "files/READMOD.h"
#include "model/COMPDATA.h"

namespace COMPDATA {

TransientControlData TransientControl;

void SetSolutionControlDefaults(SolutionControlData& record) {
  record.PresTolType = 1;
  record.PresAbsTolType = InputPrefs.HGLPressure;
  record.PresAbsTolUnits = "None";
  record.PresRelTol = 0.0001f;
  record.TempTolType = 1;
  record.TempAbsTolUnits = "None";
  record.TempRelTol = 0.0001f;
  record.FlowTolType = 1;
  record.FlowAbsTolType = InputPrefs.FlowRateType;
  record.FlowAbsTolUnits = "None";
  record.FlowRelTol = 0.0001f;
  record.RelaxationType = 0;
  record.FlowRelaxation = 1.0f;
  record.PresRelaxation = 1.0f;
  record.TempLimitUpper = -10000.0f;
  record.TempLimitLower = -10000.0f;
  record.TempLimitUnits = "None";
  record.FlowBalance = true;
  record.EnergyBalance = true;
  record.MaxIterations = 1000000;
  record.KeepHistory = 0;
  record.MatrixMethod = 0;
  record.AutoDetect = 100;
  record.VsmMultiplier = 2.0f;
}

void SetDefaultTransientControl(TransientControlData& record) {
  record = TransientControlData{};
  record.TimeUnits = CommonStrings::TrimBlanks(InputPrefs.PreferredUnits[Units::kTime]);
  record.TimeStepUnits = record.TimeUnits;
}

}  // namespace COMPDATA

namespace IOFILES {

namespace {

constexpr const char* kSolutionHeading = "[Solution Preferences]";

bool Lookup(const std::string& key, std::string& value) {
  int position = 0;
  std::string message;
  READMOD::GetSectionValue(key, position, value, message);
  return position >= 1;
}

template <typename T>
void Whole(const std::string& key, T& field) {
  std::string value;
  if (Lookup(key, value)) field = static_cast<T>(CommonNumbers::ParseIntegerValue(value));
}

template <typename T>
void Long(const std::string& key, T& field) {
  std::string value;
  if (Lookup(key, value)) field = CommonNumbers::ParseLongValue(value);
}

void Real(const std::string& key, float& field) {
  std::string value;
  if (Lookup(key, value)) field = CommonNumbers::ParseSingleValue(value, true);
}

void Text(const std::string& key, std::string& field) {
  std::string value;
  if (Lookup(key, value)) field = CommonStrings::TrimBlanks(value);
}

void Flag(const std::string& key, bool& field) {
  std::string value;
  if (Lookup(key, value)) field = CommonNumbers::ParseBooleanText(value);
}

// A "value,units" key; false (message set) when it is present but cannot be read.
bool ValueAndUnits(const std::string& key, const std::string& name, float& value,
                   std::string& units, std::string& message) {
  std::string record;
  if (!Lookup(key, record)) return true;
  std::string label = name;
  READMOD::ReadValueAndUnits(record, value, units, label);
  if (label.empty()) return true;
  message = label;
  return false;
}

std::string Number(float value) { return CommonNumbers::FileNumberText(value); }

void WarnSolutionDefaults(const std::string& detail) {
  COMMON::Beep();
  std::string text;
  if (!detail.empty()) text = detail + "\r\n";
  text += "Error reading " + GLOBAL::SettingsFilePath + " custom solution control preferences. " +
          GLOBAL::AppTitle + " default solution control preferences were used.";
  COMMON::ShowMessage(text, COMMON::kMsgExclamation);
}

}  // namespace

std::string WriteSolutionPreferences(const SolutionControlData& r) {
  std::ostringstream out;
  out << "PresTolType= " << r.PresTolType << "\r\n";
  out << "PresAbsTolType= " << r.PresAbsTolType << "\r\n";
  out << "PresAbsTol= " << Number(r.PresAbsTol) << "," << r.PresAbsTolUnits << "\r\n";
  out << "PresRelTol= " << Number(r.PresRelTol) << "\r\n";
  out << "TempTolType= " << r.TempTolType << "\r\n";
  out << "TempAbsTol= " << Number(r.TempAbsTol) << "," << r.TempAbsTolUnits << "\r\n";
  out << "TempRelTol= " << Number(r.TempRelTol) << "\r\n";
  out << "FlowTolType= " << r.FlowTolType << "\r\n";
  out << "FlowAbsTolType= " << r.FlowAbsTolType << "\r\n";
  out << "FlowAbsTol= " << Number(r.FlowAbsTol) << "," << r.FlowAbsTolUnits << "\r\n";
  out << "FlowRelTol= " << Number(r.FlowRelTol) << "\r\n";
  out << "RelaxationType= " << r.RelaxationType << "\r\n";
  out << "FlowRelaxation= " << Number(r.FlowRelaxation) << "\r\n";
  out << "PresRelaxation= " << Number(r.PresRelaxation) << "\r\n";
  out << "TempLimitUpper= " << Number(r.TempLimitUpper) << "," << r.TempLimitUnits << "\r\n";
  out << "TempLimitLower= " << Number(r.TempLimitLower) << "," << r.TempLimitUnits << "\r\n";
  out << "FlowBalance= " << (r.FlowBalance ? "True" : "False") << "\r\n";
  out << "EnergyBalance= " << (r.EnergyBalance ? "True" : "False") << "\r\n";
  out << "Maximum Iterations= " << r.MaxIterations << "\r\n";
  out << "Keep Iteration History= " << r.KeepHistory << "\r\n";
  out << "Matrix Method= " << r.MatrixMethod << "\r\n";
  out << "GS Relax= " << Number(r.GSRelax) << "\r\n";
  out << "AutoDetect= " << r.AutoDetect << "\r\n";
  out << "AutoRelax= " << r.AutoRelax << "\r\n";
  out << "VsmMultiplier= " << Number(r.VsmMultiplier) << "\r\n";
  return out.str();
}

bool SolutionPreferencesData(SolutionControlData& r, std::string& message) {
  message.clear();
  Whole("PresTolType", r.PresTolType);
  Whole("PresAbsTolType", r.PresAbsTolType);
  if (!ValueAndUnits("PresAbsTol", "Absolute Pressure Tolerance", r.PresAbsTol, r.PresAbsTolUnits,
                     message)) {
    return false;
  }
  Real("PresRelTol", r.PresRelTol);
  Whole("TempTolType", r.TempTolType);
  if (!ValueAndUnits("TempAbsTol", "Absolute Temperature Tolerance", r.TempAbsTol,
                     r.TempAbsTolUnits, message)) {
    return false;
  }
  Real("TempRelTol", r.TempRelTol);
  Whole("FlowTolType", r.FlowTolType);
  Whole("FlowAbsTolType", r.FlowAbsTolType);
  if (!ValueAndUnits("FlowAbsTol", "Absolute Flow Tolerance", r.FlowAbsTol, r.FlowAbsTolUnits,
                     message)) {
    return false;
  }
  Real("FlowRelTol", r.FlowRelTol);
  Whole("RelaxationType", r.RelaxationType);
  Real("FlowRelaxation", r.FlowRelaxation);
  Real("PresRelaxation", r.PresRelaxation);
  if (!ValueAndUnits("TempLimitUpper", "Upper Temperature Limit", r.TempLimitUpper,
                     r.TempLimitUnits, message) ||
      !ValueAndUnits("TempLimitLower", "Lower Temperature Limit", r.TempLimitLower,
                     r.TempLimitUnits, message)) {
    return false;
  }
  Flag("FlowBalance", r.FlowBalance);
  Flag("EnergyBalance", r.EnergyBalance);
  Long("Maximum Iterations", r.MaxIterations);
  Whole("Keep Iteration History", r.KeepHistory);
  Whole("Matrix Method", r.MatrixMethod);
  Real("GS Relax", r.GSRelax);
  Long("AutoDetect", r.AutoDetect);
  Whole("AutoRelax", r.AutoRelax);
  Real("VsmMultiplier", r.VsmMultiplier);
  return true;
}

bool ReadSolutionPreferences(SolutionControlData& record) {
  const std::string path = GLOBAL::SettingsFilePath;
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return false;
  READMOD::KeywordFile file;
  if (!OpenSettingsFile(file)) {
    WarnSolutionDefaults(SettingsFileOpeningText());
    COMPDATA::SetSolutionControlDefaults(record);
    return false;
  }
  if (READMOD::LoadSection(file, kSolutionHeading) > 0) {
    std::string message;
    SolutionPreferencesData(record, message);  // keeps the values read before a bad one
  }
  file.Close();
  return true;
}

bool UpdateIniSolutionPreferences() {
  std::string errorText;
  const int error = RewriteIniSection(kSolutionHeading,
                                      WriteSolutionPreferences(COMPDATA::SolutionControl), errorText);
  if (error == 0) return true;
  COMMON::ShowMessage(
      "Error updating initialization file solution control preferences. User updates not made. Error #" +
          std::to_string(error) + ": " + errorText,
      COMMON::kMsgInformation);
  return false;
}

std::string WriteTransientPreferences(const TransientControlData& r) {
  std::ostringstream out;
  out << "Start Time= " << Number(r.StartTime) << "\r\n";
  out << "Stop Time= " << Number(r.StopTime) << "\r\n";
  out << "Time Step= " << Number(r.TimeStep) << "\r\n";
  out << "TimeUnits= " << r.TimeUnits << "\r\n";
  out << "TimeStepUnits= " << r.TimeStepUnits << "\r\n";
  out << "Frequency= " << r.Frequency << "\r\n";
  out << "TotalSteps= " << r.TotalSteps << "\r\n";
  out << "DifferenceMethod= " << r.DifferenceMethod << "\r\n";
  out << "RelativeTolerance= " << Number(r.RelativeTolerance) << "\r\n";
  out << "AbsoluteTolerance= " << Number(r.AbsoluteTolerance) << "\r\n";
  out << "AbsoluteToleranceUnits= " << r.AbsoluteToleranceUnits << "\r\n";
  out << "MaxIterations= " << r.MaxIterations << "\r\n";
  out << "Relaxation= " << Number(r.Relaxation) << "\r\n";
  return out.str();
}

void TransientPreferencesData(TransientControlData& r, std::string& message) {
  message.clear();
  Real("Start Time", r.StartTime);
  Real("Stop Time", r.StopTime);
  Real("Time Step", r.TimeStep);
  Text("TimeUnits", r.TimeUnits);
  Text("TimeStepUnits", r.TimeStepUnits);
  const float timeFactor = Units::TimeToSecondsFactor(r.TimeUnits);
  r.StartTimeSec = r.StartTime * timeFactor;
  r.StopTimeSec = r.StopTime * timeFactor;
  r.TimeStepSec = r.TimeStep * Units::TimeToSecondsFactor(r.TimeStepUnits);
  Long("Frequency", r.Frequency);
  Long("TotalSteps", r.TotalSteps);
  Whole("DifferenceMethod", r.DifferenceMethod);
  Real("RelativeTolerance", r.RelativeTolerance);
  Real("AbsoluteTolerance", r.AbsoluteTolerance);
  Text("AbsoluteToleranceUnits", r.AbsoluteToleranceUnits);
  Long("MaxIterations", r.MaxIterations);
  Real("Relaxation", r.Relaxation);
}

}  // namespace IOFILES
