#pragma once
// CFluid as the engineering databases see it: a library fluid is known by its name and type
// and carries its record line of the "[Fluid List]" section, loaded from its database when
// the fluid is used.
#include <cstdint>
#include <string>

class CFluid {
 public:
  std::string FluidName;
  std::int16_t FluidType = 0;
  std::int16_t DBSourceNum = 0;
  bool ReadOnly = false;
  bool Duplicate = false;
  // Units of the fluid's thermal data ("None" when it has none).
  std::string SpecificHeatUnits = "None";
  std::string RefEnthalpyUnits = "None";
  std::string ThermalConductivityUnits = "None";

  // The fluid's record line: first field the name, second the type, then its data.
  std::string BuildData(std::int16_t flag1 = 0, std::int16_t flag2 = 0) const;
  // Takes a record line: name, type and the data that follow.
  void ParseData(const std::string& line);
  void CopyMeFrom(const CFluid& other);
  // Loads the record from the "[Fluid List]" section of connection DBSourceNum, from the line
  // whose first field equals FluidName (case counts): errCode 0, 1 when no line has the name,
  // else the heading or count-line status.
  void SetUpCustomData(std::int16_t& errCode);

 private:
  std::string data_;  // the fields after the type, with their leading comma
};
