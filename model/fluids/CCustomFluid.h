#pragma once
// CCustomFluid: a compact user fluid of a fluid database: five properties (density, viscosity,
// vapor pressure, specific heat, thermal conductivity), each as five polynomial constants or an
// equation text, with their units and the data range. It has a record line of its own, 43
// fields separated by ", ", and can fill itself from the fluid section of its database.
#include <cstdint>
#include <string>

class CCustomFluid {
 public:
  static constexpr int kNumFields = 43;

  std::string CustomName;
  std::int16_t DBSourceNum = 0;  // connection number of the database it comes from
  bool Duplicate = false;
  bool ReadOnly = false;
  std::string TemperatureUnits = "None", DensityUnits = "None", ViscosityUnits = "None",
              VaporPressureUnits = "None", SpecificHeatUnits = "None", ThermalConductivityUnits = "None";
  float MaxTemp = 0.0f;
  float MinTemp = 0.0f;
  std::string DensityEquation = "None", ViscosityEquation = "None", VaporPressureEquation = "None",
              SpecificHeatEquation = "None", ThermalConductivityEquation = "None";
  std::string FileName;
  float RefTemp = -99999.0f;  // -99999: no reference state
  float RefEnthalpy = 0.0f;
  std::string RefEnthalpyUnits = "None";

  // Constants 0 ... 4 of each property; outside that range a read gives 0 and a write is
  // ignored.
  float DensityConstant(int i) const { return Constant(0, i); }
  void SetDensityConstant(int i, float v) { SetConstant(0, i, v); }
  float ViscosityConstant(int i) const { return Constant(1, i); }
  void SetViscosityConstant(int i, float v) { SetConstant(1, i, v); }
  float VaporPressureConstant(int i) const { return Constant(2, i); }
  void SetVaporPressureConstant(int i, float v) { SetConstant(2, i, v); }
  float SpecificHeatConstant(int i) const { return Constant(3, i); }
  void SetSpecificHeatConstant(int i, float v) { SetConstant(3, i, v); }
  float ThermalConductivityConstant(int i) const { return Constant(4, i); }
  void SetThermalConductivityConstant(int i, float v) { SetConstant(4, i, v); }

  // The record line: name, the six units, the range, the 25 constants, the five equations, the
  // file name and the reference state, numbers with "." as the decimal character. A comma
  // inside a text is stored as the field marker (code 21) so that it cannot split the line.
  std::string BuildData() const;
  // Reads the 43 fields of a record line from the first. An empty field leaves its member as it
  // was. A line that ends before its last field or holds a text where a number belongs is
  // refused: the fluid stays as it was, the result is false and 'problem' says why.
  bool ParseData(const std::string& line, std::string* problem = nullptr);
  // Copies only the name, the database number and the read-only flag.
  void CopyMeFrom(const CCustomFluid& other);
  // Fills the fluid from its line (first field equal to CustomName, case counting) in the
  // fluid section of database DBSourceNum. errFlag: the status of the line's last field (0
  // read, -1 empty); 1 no such fluid, or its line ends early; 2 the database cannot be read or
  // the line holds a text where a number belongs; otherwise the status of the section search or
  // of the count line. The fluid changes only when errFlag is 0 or -1.
  void SetUpCustomData(std::int16_t& errFlag);

 private:
  float Constant(int property, int i) const;
  void SetConstant(int property, int i, float v);
  // Reads fields firstField ... 43 from the position on. Returns the status of the last field
  // read (0 read, -1 empty); 1 when the line ends before field 43, 2 when a number field holds
  // no number, with the problem text.
  int ReadFields(const std::string& line, std::int32_t& position, int firstField, std::string& problem);

  float constants_[5][5] = {};
};
