#pragma once
// CInsulation: one insulation material of an engineering database, a name and its physical
// properties (density, thermal conductivity, specific heat). CMatInsThermalProps collects the
// conductivity data of the pipe materials and insulations a run uses and evaluates them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/database/CPhysicalProperties.h"

class CRawDataSet;

class CInsulation {
 public:
  CInsulation() : Properties(3) {}

  std::string Name;
  std::int16_t DBSourceNum = 0;
  bool ReadOnly = false;
  bool Duplicate = false;
  static constexpr std::int16_t VERSION = 1;
  CPhysicalProperties Properties;

  // The record line of the "[INSULATION DATA]" section.
  std::string BuildData() const;
  // Reads a record line into the insulation (the line replaces the properties).
  void ParseData(const std::string& line);
  // Loads the insulation's data from its own database by its name: errFlag 0 on success, the
  // heading or count status, or 1 when no line carries the name. Keeps its data on failure.
  void SetUpCustomData(std::int16_t& errFlag);
  // Name, DBSourceNum and ReadOnly (not the properties).
  void CopyMeFrom(const CInsulation& other);
};

class CMatInsThermalProps {
 public:
  struct Entry {
    std::int16_t Kind = 0;  // 0 pipe material, 1 insulation
    std::string Name;
    std::int16_t FitType = 0;
    std::int16_t NumConstants = 0;
    float Constants[5] = {0, 0, 0, 0, 0};  // in Btu/hr-ft-R
    std::int16_t TemperatureCode = 4;
    std::shared_ptr<CRawDataSet> Table;
  };

  void Clear() { entries_.clear(); }
  // Rebuilds the entries from the model's pipes with the convective heat transfer model and
  // sets each of their wall and insulation layers to a constant conductivity or an entry.
  void SetupObj();
  std::int16_t NumEntries() const { return static_cast<std::int16_t>(entries_.size()); }
  const Entry* GetEntry(std::int16_t index) const;
  // The entry of (kind, name), added from the material library or the insulation list when
  // it is not there yet; returns its index.
  std::int16_t FindOrAddEntry(std::int16_t kind, const std::string& name);
  // Conductivity of an entry at a temperature in degrees Rankine, Btu/hr-ft-R; 0 when not
  // positive.
  float Conductivity(std::int16_t index, float temperatureRankine) const;

  // Temperature unit code: "deg. C" 1, "deg. F" 2, "deg. K" 3, any other 4 (Rankine).
  static std::int16_t GetTemperatureUnitCode(const std::string& units);
  static double ConvertRankineTo(double temperature, std::int16_t code);

 private:
  std::vector<Entry> entries_;
};

// The conductivity data of the run in progress (rebuilt when a run sets up its input).
extern CMatInsThermalProps MatInsThermalProps;
