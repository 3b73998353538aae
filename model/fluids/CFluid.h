#pragma once
// CFluid: one fluid of the model: an entry of the model's fluid list, a fluid of a connected
// database, or a scratch copy of a window. FluidType names the source of its properties:
// 0 unspecified, 1 curve-fitted library or database fluid, 2 Chempak fluid, 3 Chempak
// mixture, 4 water and steam, 5 Bayer liquor (-1 is read like 0).
//
// The evaluators serve types 1 and 5: they take X in the unit of the fluid's data (the fluid's
// TemperatureUnits, or percent for a concentration) and return the property in its own units
// field, never converting.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/fluids/OwnedCopy.h"

class CRawDataSet;
class CSolids;

// One Chempak mixture component.
class CCPMixture {
 public:
  std::string FluidName;
  std::string FluidNameAlias;
  std::int16_t Fluid_IR = 0;
  float MixtureFraction = 0.0f;
};

class CFluid {
 public:
  // Property indices of the curve-fit windows and of the single-curve fits (5 is the bulk
  // modulus, which the windows never use).
  enum Property : int {
    kDensity = 0, kViscosity = 1, kVaporPressure = 2, kSpecificHeat = 3, kThermalConductivity = 4,
    kBulkModulus = 5, kRigidityCoef = 6, kYieldStress = 7
  };

  CFluid();
  ~CFluid();
  // Fluids are copied through their record line (CopyMeFromFluidData); the member-wise copies
  // below are the record reader's own.
  CFluid& operator=(const CFluid&) = delete;

  // ---- identity and source ----
  std::string FluidName = "None";
  std::string FluidNameAlias = "None";
  std::int16_t FluidType = 1;
  std::int16_t FluidVersion = 5;
  std::int16_t DBSourceNum = 0;
  bool Duplicate = false;
  bool ReadOnly = false;
  std::string FileName;

  // ---- curve-fit data ----
  std::int16_t IndependentVariableType = 0;  // 0 temperature, 1/2 solids concentration
  std::string TemperatureUnits = "None";
  float MaxTemp = 0.0f;
  float MinTemp = 0.0f;
  std::string DensityUnits = "None", ViscosityUnits = "None", VaporPressureUnits = "None",
              SpecificHeatUnits = "None", ThermalConductivityUnits = "None";
  std::string DensityEquation = "None", ViscosityEquation = "None", VaporPressureEquation = "None",
              SpecificHeatEquation = "None", ThermalConductivityEquation = "None";
  std::string RigidityCoefUnits = "None", YieldStressUnits = "None", BulkModulusUnits = "None";
  std::string EnthalpyUnits = "None", Pressure_EnthalpyUnits = "None";
  std::string DensityTableUnits, Pressure_DensityUnits;
  float RefTemp = -99999.0f;  // -99999: no reference state
  float RefEnthalpy = 0.0f;
  std::string RefEnthalpyUnits = "None";
  float MolecularWeight = 0.0f, Z = 0.0f, TC = 0.0f, PC = 0.0f, AcentricFactor = 0.0f;
  std::string TcUnits = "None", PcUnits = "None";
  std::int16_t EnthalpyModel = 1;
  std::int16_t StateModel = 3;

  // Curve-fit type of a single-curve property (0 polynomial, 1 equation in T, 2 table). Setting
  // 0 gives 5 zero constants, 1 no constants; for the five main properties either also resets
  // the equation to "None". Other values are only stored.
  std::int16_t CurveFitType(int property) const;
  void SetCurveFitType(int property, std::int16_t type);
  std::int16_t NumCurveFitConstants(int property) const;
  // Constant i (from 0); outside 0 ... count-1 a read gives 0 and a write is ignored.
  float CurveFitConstant(int property, int index) const;
  void SetCurveFitConstant(int property, int index, float value);
  std::string& PropertyUnits(int property);
  std::string* PropertyEquation(int property);  // null for properties without an equation

#define CFLUID_CURVE(Name, index)                                                                 \
  std::int16_t Name##CurveFitType() const { return CurveFitType(index); }                         \
  void Set##Name##CurveFitType(std::int16_t t) { SetCurveFitType(index, t); }                     \
  std::int16_t Num##Name##CurveFitConstants() const { return NumCurveFitConstants(index); }        \
  float Name##Constant(int i) const { return CurveFitConstant(index, i); }                        \
  void Set##Name##Constant(int i, float v) { SetCurveFitConstant(index, i, v); }
  CFLUID_CURVE(Density, kDensity)
  CFLUID_CURVE(Viscosity, kViscosity)
  CFLUID_CURVE(VaporPressure, kVaporPressure)
  CFLUID_CURVE(SpecificHeat, kSpecificHeat)
  CFLUID_CURVE(ThermalConductivity, kThermalConductivity)
  CFLUID_CURVE(BulkModulus, kBulkModulus)
  CFLUID_CURVE(RigidityCoef, kRigidityCoef)
  CFLUID_CURVE(YieldStress, kYieldStress)
#undef CFLUID_CURVE

  // Enthalpy by pressure: curves 0 ... m-1, each with n constants and its pressure point.
  std::int16_t EnthalpyCurveFitType() const { return enthalpy_.type; }
  void SetEnthalpyCurveFitType(std::int16_t type);
  std::int16_t NumEnthalpyCurveFitConstants() const { return enthalpy_.n; }
  std::int16_t NumPressure_EnthalpyCurves() const { return enthalpy_.m; }
  float EnthalpyConstant(int curve, int index) const { return enthalpy_.Constant(curve, index); }
  void SetEnthalpyConstant(int curve, int index, float v) { enthalpy_.SetConstant(curve, index, v); }
  float EnthalpyPressurePoint(int curve) const { return enthalpy_.Point(curve); }
  void SetEnthalpyPressurePoint(int curve, float v) { enthalpy_.SetPoint(curve, v); }
  void SetEnthalpyCounts(std::int16_t constants, std::int16_t curves) { enthalpy_.Resize(constants, curves); }

  // Density by pressure, built the same way (-3: none).
  std::int16_t DensityTableCurveFitType() const { return densityTable_.type; }
  void SetDensityTableCurveFitType(std::int16_t type);
  std::int16_t NumDensityTableCurveFitConstants() const { return densityTable_.n; }
  std::int16_t NumPressure_DensityCurves() const { return densityTable_.m; }
  float DensityTableConstant(int curve, int index) const { return densityTable_.Constant(curve, index); }
  void SetDensityTableConstant(int curve, int index, float v) { densityTable_.SetConstant(curve, index, v); }
  float DensityTablePressurePoint(int curve) const { return densityTable_.Point(curve); }
  void SetDensityTablePressurePoint(int curve, float v) { densityTable_.SetPoint(curve, v); }
  void SetDensityTableCounts(std::int16_t constants, std::int16_t curves) { densityTable_.Resize(constants, curves); }

  // The X-Y data of tabular properties (one Y column per property).
  CRawDataSet* RawDataSet() const { return rawData_.get(); }
  void SetRawDataSet(std::unique_ptr<CRawDataSet> set);
  std::int16_t NumRawDataSets() const { return rawData_ ? 1 : 0; }
  void CreateRawDataSet(const CRawDataSet& source);
  void DestroyRawDataSet();

  std::int16_t InterpolatedColumn(int property) const;
  bool PhysicalPropertyIsUsed(int property) const;
  static bool PhysicalPropertyIsPolynomial(int property);

  // ---- Chempak ----
  std::int16_t CPFluid_IR = 0;
  std::int16_t CPMixtureNumber = 1;
  std::int16_t CPNumFluidsInMixture() const { return static_cast<std::int16_t>(mixture_.size()); }
  // Items 1 ... count; null outside the list.
  CCPMixture* CPMixture(int index) const;
  void SetCPMixture(int index, std::unique_ptr<CCPMixture> item);
  void AddMixtureItem();
  void RemoveMixtureItem(int index);
  void ClearAllMixtures();

  // ---- Bayer liquor ----
  std::string BayerLiquorUnits = "gram/liter";
  float BayerTA = 0.0f, BayerTC = 0.0f, BayerA = 0.0f, BayerCl = 0.0f, BayerSO4 = 0.0f, BayerTOC = 0.0f;

  // ---- solids of a slurry ----
  std::int16_t NumSolidsAdded = 0;
  CSolids* FluidSolid() const { return solid_.get(); }
  void SetFluidSolid(std::unique_ptr<CSolids> solid);
  std::int32_t FluidSolidSource = 0;
  std::int32_t SolidConcentrationType = 0;
  float SolidConcentration = 0.0f;
  std::string SolidConcentrationUnits = "None";
  bool OverrideViscosity = false;
  float NewViscosity = 0.0f;
  std::string NewViscosityUnits = "None";
  bool OverrideSolidDensity = false;
  float NewSolidDensityValue = 0.0f;
  std::string NewSolidDensityUnits = "None";
  bool OverrideD50 = false;
  float NewD50Value = 0.0f;
  std::string NewD50Units = "None";
  bool OverrideD85 = false;
  float NewD85Value = 0.0f;
  std::string NewD85Units = "None";
  bool OverrideVoVs = false;
  float NewVoVsValue = 0.0f;
  bool OverrideMExponent = false;
  float NewMExponentValue = -1.0f;
  float VsmValue = -1.0f;
  std::string VsmUnits = "None";
  float Mu_s = 0.0f;
  float BedCb = 0.0f;
  std::string BedCbUnits = "None";
  // Computed by the slurry calculation (not part of the record).
  float SolidMassFraction = 0.0f, SolidVolFraction = 0.0f, DensityPureFluid = 0.0f, DensitySolids = 0.0f,
        DensityMixture = 0.0f, ViscosityPureFluid = 0.0f, Vt50 = 0.0f, Vt85 = 0.0f, Cd50 = 0.0f, Cd85 = 0.0f,
        w50 = 0.0f, w85 = 0.0f;

  // The slurry value of a carrier property (kind 0 density, 1 viscosity, 2 specific heat,
  // 3 conductivity). A fluid without solids returns the carrier value; the slurry corrections
  // themselves belong to the slurry calculation and are not made here yet.
  double GetSolidEffect(std::int32_t propertyKind, double noSolidValue, const std::string& propertyUnits,
                        double fluidTemperature, const std::string& temperatureUnits);

  // ---- scale-up data of a non-settling slurry ----
  bool RJBScaleDataUsed = false;
  CRawDataSet& RJBScaleData() const { return *rjbScaleData_; }
  std::string RJBScaleMaterial, RJBScaleSize, RJBScaleMaterialType;
  float RJBScaleID() const { return rjbScaleID_; }
  void SetRJBScaleID(float value);
  const std::string& RJBScaleIDUnits() const { return rjbScaleIDUnits_; }
  void SetRJBScaleIDUnits(const std::string& units);
  float RJBScaleIDFeet() const { return rjbScaleIDFeet_; }
  void UpdateRJBScaleIDFeet();

  // ---- record versions ----
  std::int16_t SteamRecordVersion = 5;
  std::int16_t ChempakRecordVersion = 5;

  // ---- property evaluation (types 1 and 5) ----
  float GetDensityValue(float X, bool includeSolids);
  float GetViscosityValue(float X, bool includeSolids);
  float GetSpecificHeatValue(float X, bool includeSolids);
  float GetThermalConductivityValue(float X, bool includeSolids);
  float GetVaporPressureValue(float X);
  float GetRigidityCoefValue(float solidConc);
  float GetYieldStressValue(float solidConc);

  // ---- the record line ----
  // The fluid's record line; the solids part and the scale-up part can be left out (for
  // comparing a model fluid with its database fluid).
  std::string BuildData(bool excludeSolidData, bool excludeRJBData) const;
  // Reads a record line. A damaged line leaves the fluid as it was and returns false with the
  // reason in 'problem'.
  bool ParseData(const std::string& line, std::string* problem = nullptr);
  // A complete copy of the other fluid's record data through its record line.
  void CopyMeFromFluidData(const CFluid& other);
  // Copies the identity and the scale-up data only.
  void CopyMeFrom(const CFluid& other);
  // Fills the fluid from the fluid section of the connected database it came from.
  void SetUpCustomData(std::int16_t& errFlag);

 private:
  struct CurveFit {
    std::int16_t type = 0;
    std::vector<float> c;  // count = size
  };
  struct PressureCurves {
    std::int16_t type = 0;
    std::int16_t n = 0;
    std::int16_t m = 0;
    std::vector<std::vector<float>> c;  // [curve][constant]
    std::vector<float> points;          // [curve]
    float Constant(int curve, int index) const;
    void SetConstant(int curve, int index, float v);
    float Point(int curve) const;
    void SetPoint(int curve, float v);
    void Resize(std::int16_t constants, std::int16_t curves);
  };

  float Evaluate(int property, float X, bool includeSolids);
  float EvaluateEquation(const std::string& equation, float X);

  // Record parts.
  std::string BuildCurveFitData(bool excludeSolidData) const;
  std::string BuildMixtureData(bool excludeSolidData) const;
  std::string BuildBayerData() const;
  std::string BuildSolidData() const;
  std::string BuildRJBData() const;
  friend class FluidRecordParser;

  // The whole state copied or moved as one: the record reader reads into a copy and keeps it
  // only when the line is sound.
  CFluid(const CFluid&);
  CFluid& operator=(CFluid&&) noexcept;

  CurveFit fits_[8];
  PressureCurves enthalpy_;
  PressureCurves densityTable_;
  OwnedCopy<CRawDataSet> rawData_;
  std::vector<OwnedCopy<CCPMixture>> mixture_;  // 0-based storage of items 1 ... count
  OwnedCopy<CSolids> solid_;
  OwnedCopy<CRawDataSet> rjbScaleData_;
  float rjbScaleID_ = 0.0f;
  std::string rjbScaleIDUnits_ = "None";
  float rjbScaleIDFeet_ = 0.0f;
};
