/*
 * Holds a fluid's properties during conversion and moves them between memory and delimited text.
 * BuildData and ParseData handle the newer record and must keep the same field order, while
 * ReadInRavot2FluidString fills the same members from an old line. Eight properties keep their
 * constants in one vector each; enthalpy has a matrix with one column per pressure curve and its
 * own accessors. A curve-fit type has to be set before the constants, because SetCurveFitType
 * resets the counts, and for type 0 also the values.
 */
#include "convert/CFluid.h"

#include "convert/CommonNumbers.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"

namespace cvt {

namespace CN = CommonNumbers;

namespace {
// Relies on the enum order: the properties up to ThermalConductivity are the ones for which
// EquationOf returns a string.
bool HasEquation(int p) { return p <= CFluid::ThermalConductivity; }
}  // namespace

CFluid::CFluid() {
  // Type 0 gives every property but enthalpy five zero constants; enthalpy starts with no
  // constants and no curves.
  for (int p = 0; p < kNumProperties; ++p) SetCurveFitType(static_cast<Property>(p), 0);
}

std::string& CFluid::UnitsOf(Property p) {
  // The cast to const selects the other overload; without it this function would call itself
  // forever. Removing const again is valid because this overload runs on a non-const object.
  return const_cast<std::string&>(static_cast<const CFluid&>(*this).UnitsOf(p));
}

const std::string& CFluid::UnitsOf(Property p) const {
  switch (p) {
    case Density: return DensityUnits;
    case Viscosity: return ViscosityUnits;
    case VaporPressure: return VaporPressureUnits;
    case SpecificHeat: return SpecificHeatUnits;
    case ThermalConductivity: return ThermalConductivityUnits;
    case Enthalpy: return EnthalpyUnits;
    case BulkModulus: return BulkModulusUnits;
    case RigidityCoef: return RigidityCoefUnits;
    default: return YieldStressUnits;
  }
}

std::string* CFluid::EquationOf(Property p) {
  return const_cast<std::string*>(static_cast<const CFluid&>(*this).EquationOf(p));
}

const std::string* CFluid::EquationOf(Property p) const {
  switch (p) {
    case Density: return &DensityEquation;
    case Viscosity: return &ViscosityEquation;
    case VaporPressure: return &VaporPressureEquation;
    case SpecificHeat: return &SpecificHeatEquation;
    case ThermalConductivity: return &ThermalConductivityEquation;
    // Enthalpy and the last three properties have no equation text, so callers test for null or
    // ask HasEquation first.
    default: return nullptr;
  }
}

// Changes the type and discards what the old type held. Type 0 restores five zeroed constants,
// type 1 switches to an equation starting as "None", and other types change only the type number.
void CFluid::SetCurveFitType(Property p, std::int16_t type) {
  type_[p] = type;
  if (p == Enthalpy) {
    if (type == 0 || type == 1) {
      // The matrix itself is kept, but with zero counts the accessors no longer reach it.
      // ReDimEnthalpyArrays or direct assignment must follow to hold curves.
      count_[p] = 0;
      curves_ = 0;
    }
    return;
  }
  if (type == 0) {
    count_[p] = 5;
    // One element more than the count is allocated; valid indexes remain 0 to 4.
    constants_[p].assign(6, 0.0f);
    if (std::string* e = EquationOf(p)) *e = "None";
  } else if (type == 1 && HasEquation(p)) {
    count_[p] = 0;
    *EquationOf(p) = "None";
  }
}

float CFluid::Constant(Property p, int i) const {
  // Count and vector size are both tested because they can differ: switching from type 0 to type 1
  // sets the count to 0 while six elements remain.
  if (p == Enthalpy || i < 0 || i >= count_[p] || i >= static_cast<int>(constants_[p].size())) return 0.0f;
  return constants_[p][static_cast<std::size_t>(i)];
}

void CFluid::SetConstant(Property p, int i, float v) {
  if (p == Enthalpy || i < 0 || i >= count_[p] || i >= static_cast<int>(constants_[p].size())) return;
  constants_[p][static_cast<std::size_t>(i)] = v;
}

float CFluid::EnthalpyConstant(int curve, int k) const {
  if (curve < 0 || curve >= curves_ || k < 0 || k >= count_[Enthalpy]) return 0.0f;
  // The matrix may have fewer columns than curves_ says, since SetAllNumConstants resizes it
  // without touching curves_.
  if (static_cast<std::size_t>(k) >= enthalpy_.size() || static_cast<std::size_t>(curve) >= enthalpy_[k].size()) return 0.0f;
  return enthalpy_[static_cast<std::size_t>(k)][static_cast<std::size_t>(curve)];
}

void CFluid::SetEnthalpyConstant(int curve, int k, float v) {
  if (curve < 0 || curve >= curves_ || k < 0 || k >= count_[Enthalpy]) return;
  if (static_cast<std::size_t>(k) >= enthalpy_.size() || static_cast<std::size_t>(curve) >= enthalpy_[k].size()) return;
  enthalpy_[static_cast<std::size_t>(k)][static_cast<std::size_t>(curve)] = v;
}

float CFluid::EnthalpyPressurePoint(int curve) const {
  // The pressure of a curve sits in the row just after its constants: with 5 constants, rows 0 to
  // 4 hold them and row 5 the pressure.
  const int n = count_[Enthalpy];
  if (curve < 0 || curve >= curves_ || n <= 0 || static_cast<std::size_t>(n) >= enthalpy_.size() ||
      static_cast<std::size_t>(curve) >= enthalpy_[n].size())
    return 0.0f;
  return enthalpy_[static_cast<std::size_t>(n)][static_cast<std::size_t>(curve)];
}

void CFluid::SetEnthalpyPressurePoint(int curve, float v) {
  const int n = count_[Enthalpy];
  if (curve < 0 || curve >= curves_ || n <= 0 || static_cast<std::size_t>(n) >= enthalpy_.size() ||
      static_cast<std::size_t>(curve) >= enthalpy_[n].size())
    return;
  enthalpy_[static_cast<std::size_t>(n)][static_cast<std::size_t>(curve)] = v;
}

void CFluid::ReDimEnthalpyArrays(std::int16_t curves, std::int16_t n) {
  // Sizes outside 0..100 are ignored and the old matrix stays. Accepted sizes erase all earlier
  // values, so this comes before filling.
  if (curves < 0 || n < 0 || curves > kMaxCurves || n > kMaxConstants) return;
  enthalpy_.assign(static_cast<std::size_t>(n) + 1, std::vector<float>(static_cast<std::size_t>(curves) + 1, 0.0f));
  curves_ = curves;
  count_[Enthalpy] = n;
}

void CFluid::SetAllNumConstants(std::int16_t n) {
  if (n < 0 || n > kMaxConstants) return;
  // Bulk modulus, rigidity coefficient and yield stress keep their own counts and values.
  for (Property p : {Density, Viscosity, VaporPressure, SpecificHeat, ThermalConductivity}) {
    count_[p] = n;
    constants_[p].assign(static_cast<std::size_t>(n) + 1, 0.0f);
  }
  count_[Enthalpy] = n;
  // Row n is for the pressures. The 11 columns are fixed here, independent of curves_.
  enthalpy_.assign(static_cast<std::size_t>(n) + 1, std::vector<float>(11, 0.0f));
}

void CFluid::CreateRawDataSet(const CRawDataSet& other) {
  // Replaces the pointer instead of overwriting the held set, so a CFluid copied earlier, which
  // shares that set, is unaffected.
  rawData_ = std::make_shared<CRawDataSet>();
  rawData_->CopyMeFrom(other);
}

void CFluid::DestroyRawDataSet() { rawData_.reset(); }

// Copies identification only; properties are carried over by CopyMeFromFluidData.
void CFluid::CopyMeFrom(const CFluid& other) {
  FluidName = other.FluidName;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
}

// Copies by way of the record text, so only what BuildData writes and ParseData reads is carried
// over; DBSourceNum and ReadOnly, for example, are not. Numbers pass through RecordNumber's text
// form.
void CFluid::CopyMeFromFluidData(const CFluid& other) { ParseData(other.BuildData()); }

std::string CFluid::PropertyBlock(Property p) const {
  const std::string& sep = ListSeparator;
  // Type 0 with 2 constants gives five fields: type, units, the count 2 and two numbers. Type 1
  // with an equation gives three, and anything else stops after the units.
  std::string t = std::to_string(type_[p]) + sep + UnitsOf(p);
  if (type_[p] == 0) {
    t += sep + std::to_string(count_[p]);
    for (int i = 0; i < count_[p]; ++i) t += sep + CN::RecordNumber(Constant(p, i));
  } else if (type_[p] == 1 && HasEquation(p)) {
    t += sep + *EquationOf(p);
  }
  return t;
}

std::string CFluid::BuildData() const {
  const std::string& sep = ListSeparator;
  // These types have no property data of their own in the record, just three fields.
  if (FluidType == 0 || FluidType == 4) return FluidName + sep + std::to_string(FluidType) + sep + FluidNameAlias;
  if (FluidType != 1) return std::string();
  // The two literal zeros at the end hold places that ParseData reads and drops; removing them
  // would shift every later field.
  std::string t = FluidName + sep + std::to_string(FluidType) + sep + FluidNameAlias + sep +
                  std::to_string(IndependentVariableType) + sep + TemperatureUnits + sep + CN::RecordNumber(MaxTemp) + sep +
                  CN::RecordNumber(MinTemp) + sep + CN::RecordNumber(MolecularWeight) + sep + CN::RecordNumber(Z) + sep + CN::RecordNumber(TC) + sep + TcUnits +
                  sep + CN::RecordNumber(PC) + sep + PcUnits + sep + CN::RecordNumber(AcentricFactor) + sep + "0" + sep + "0";
  for (Property p : {Density, Viscosity, VaporPressure, SpecificHeat, ThermalConductivity}) t += sep + PropertyBlock(p);
  t += sep + std::to_string(type_[Enthalpy]) + sep + EnthalpyUnits;
  if (type_[Enthalpy] == 0) {
    const int n = count_[Enthalpy];
    t += sep + Pressure_EnthalpyUnits + sep + std::to_string(n) + sep + std::to_string(curves_);
    // Each curve is written as its n constants and then its pressure, so 5 constants and 2 curves
    // give 12 numbers.
    for (int c = 0; c < curves_; ++c) {
      for (int k = 0; k < n; ++k) t += sep + CN::RecordNumber(EnthalpyConstant(c, k));
      t += sep + CN::RecordNumber(EnthalpyPressurePoint(c));
    }
  }
  // The number of data sets, 0 or 1, comes first so that the reader knows whether one follows.
  t += sep + FileName + sep + CN::RecordNumber(RefTemp) + sep + CN::RecordNumber(RefEnthalpy) + sep + RefEnthalpyUnits + sep +
       std::to_string(NumRawDataSets());
  if (rawData_) t += sep + rawData_->BuildDataSetData(true);
  for (Property p : {BulkModulus, RigidityCoef, YieldStress}) t += sep + PropertyBlock(p);
  return t;
}

void CFluid::ParsePropertyBlock(Property p, const std::string& record, std::int32_t& position) {
  using namespace READMOD;
  std::int16_t status = 0, type = type_[p], count = 0;
  ReadIntegerField(record, position, kDelimList, type, status);
  // Must precede the reads below, as it resets the constants and the equation.
  SetCurveFitType(p, type);
  ReadTextField(record, position, kDelimList, UnitsOf(p), status);
  if (type == 0) {
    ReadIntegerField(record, position, kDelimList, count, status);
    // Checked before the count is stored or used to size the vector. A rejected count leaves the
    // five zeros just set.
    if (count < 0 || count > kMaxConstants) return;
    count_[p] = count;
    constants_[p].assign(static_cast<std::size_t>(count) + 1, 0.0f);
    for (int i = 0; i < count; ++i) ReadSingleField(record, position, kDelimList, constants_[p][static_cast<std::size_t>(i)], status);
  } else if (type == 1 && HasEquation(p)) {
    ReadTextField(record, position, kDelimList, *EquationOf(p), status);
  }
}

void CFluid::ParseData(const std::string& record) {
  using namespace READMOD;
  // Positions in the record are counted from 1.
  std::int32_t position = 1;
  std::int16_t status = 0, kind = FluidType;
  std::string name;
  ReadTextField(record, position, kDelimList, name, status);
  ReadIntegerField(record, position, kDelimList, kind, status);
  // The type stands second but decides the layout, so name and type are read ahead and the record
  // is then read again from its start.
  position = 1;
  if (kind == 0 || kind == 4 || kind == -1) {
    ReadTextField(record, position, kDelimList, FluidName, status);
    ReadIntegerField(record, position, kDelimList, FluidType, status);
    ReadTextField(record, position, kDelimList, FluidNameAlias, status);
    return;
  }
  // An unknown type leaves the fluid unchanged, because up to here only locals were filled.
  if (kind != 1) return;
  std::int16_t dropped = 0;
  ReadTextField(record, position, kDelimList, FluidName, status);
  ReadIntegerField(record, position, kDelimList, FluidType, status);
  ReadTextField(record, position, kDelimList, FluidNameAlias, status);
  ReadIntegerField(record, position, kDelimList, IndependentVariableType, status);
  ReadTextField(record, position, kDelimList, TemperatureUnits, status);
  for (float* f : {&MaxTemp, &MinTemp, &MolecularWeight, &Z, &TC}) ReadSingleField(record, position, kDelimList, *f, status);
  ReadTextField(record, position, kDelimList, TcUnits, status);
  ReadSingleField(record, position, kDelimList, PC, status);
  ReadTextField(record, position, kDelimList, PcUnits, status);
  ReadSingleField(record, position, kDelimList, AcentricFactor, status);
  ReadIntegerField(record, position, kDelimList, dropped, status);
  ReadIntegerField(record, position, kDelimList, dropped, status);
  for (Property p : {Density, Viscosity, VaporPressure, SpecificHeat, ThermalConductivity})
    ParsePropertyBlock(p, record, position);
  std::int16_t type = 0, n = 0, curves = 0;
  ReadIntegerField(record, position, kDelimList, type, status);
  SetCurveFitType(Enthalpy, type);
  ReadTextField(record, position, kDelimList, EnthalpyUnits, status);
  ReadTextField(record, position, kDelimList, Pressure_EnthalpyUnits, status);
  ReadIntegerField(record, position, kDelimList, n, status);
  ReadIntegerField(record, position, kDelimList, curves, status);
  if (n >= 0 && n <= kMaxConstants && curves >= 0 && curves <= kMaxCurves) {
    ReDimEnthalpyArrays(curves, n);
    for (int c = 0; c < curves; ++c)
      for (int k = 0; k <= n; ++k)
        ReadSingleField(record, position, kDelimList, enthalpy_[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)], status);
  }
  ReadTextField(record, position, kDelimList, FileName, status);
  ReadSingleField(record, position, kDelimList, RefTemp, status);
  ReadSingleField(record, position, kDelimList, RefEnthalpy, status);
  ReadTextField(record, position, kDelimList, RefEnthalpyUnits, status);
  std::int16_t sets = 0;
  ReadIntegerField(record, position, kDelimList, sets, status);
  // Drops a set left from an earlier parse, so a record without one ends with none.
  rawData_.reset();
  if (sets > 0) {
    rawData_ = std::make_shared<CRawDataSet>();
    rawData_->ParseDataSetData(record, position, true);
  }
  // A record may end before the last three property blocks. With 1-based positions, a record of
  // 400 characters is used up at position 401; the units then become "None" and the counts 0.
  if (position > static_cast<std::int32_t>(record.size())) {
    for (Property p : {BulkModulus, RigidityCoef, YieldStress}) {
      UnitsOf(p) = "None";
      count_[p] = 0;
    }
    return;
  }
  for (Property p : {BulkModulus, RigidityCoef, YieldStress}) ParsePropertyBlock(p, record, position);
}

// The old line has its own order, so every field must be read, even into dropped variables, to
// keep position aligned. Viscosity, conductivity and specific heat come in that sequence, and
// density and vapor pressure are not assigned.
void CFluid::ReadInRavot2FluidString(const std::string& line) {
  using namespace READMOD;
  std::int32_t position = 1;
  std::int16_t status = 0, droppedInt = 0;
  std::string dropped;
  float droppedNumber = 0;
  ReadTextField(line, position, kDelimList, FluidName, status);
  ReadTextField(line, position, kDelimList, TemperatureUnits, status);
  for (float* f : {&MaxTemp, &MinTemp, &MolecularWeight, &Z, &TC}) ReadSingleField(line, position, kDelimList, *f, status);
  ReadTextField(line, position, kDelimList, TcUnits, status);
  ReadSingleField(line, position, kDelimList, PC, status);
  ReadTextField(line, position, kDelimList, PcUnits, status);
  ReadSingleField(line, position, kDelimList, AcentricFactor, status);
  for (int i = 0; i < 3; ++i) ReadIntegerField(line, position, kDelimList, droppedInt, status);
  for (Property p : {Viscosity, ThermalConductivity, SpecificHeat}) {
    // Also sizes the vector to six, which the five direct writes below depend on.
    SetCurveFitType(p, 0);
    ReadTextField(line, position, kDelimList, UnitsOf(p), status);
    for (int i = 0; i < 5; ++i) ReadSingleField(line, position, kDelimList, constants_[p][static_cast<std::size_t>(i)], status);
    ReadTextField(line, position, kDelimList, dropped, status);
  }
  ReadTextField(line, position, kDelimList, dropped, status);
  for (int i = 0; i < 5; ++i) ReadSingleField(line, position, kDelimList, droppedNumber, status);
  ReadTextField(line, position, kDelimList, dropped, status);
  ReadTextField(line, position, kDelimList, EnthalpyUnits, status);
  ReadTextField(line, position, kDelimList, Pressure_EnthalpyUnits, status);
  // The reference enthalpy comes before the temperature here, the reverse of the newer record, and
  // has no unit of its own, so it takes EnthalpyUnits.
  ReadSingleField(line, position, kDelimList, RefEnthalpy, status);
  ReadSingleField(line, position, kDelimList, RefTemp, status);
  RefEnthalpyUnits = EnthalpyUnits;
  SetCurveFitType(Enthalpy, 0);
  // Set after SetCurveFitType, which has just zeroed it. Six rows then hold five constants and the
  // pressure.
  count_[Enthalpy] = 5;
  enthalpy_.assign(6, std::vector<float>(11, 0.0f));
  std::int16_t counted = 0;
  for (std::size_t c = 0; c < 10; ++c) {
    bool any = false;
    for (std::size_t k = 0; k < 6; ++k) {
      ReadSingleField(line, position, kDelimList, enthalpy_[k][c], status);
      // The pressure in row 5 does not count: a curve with a pressure but only zero constants is
      // treated as unused.
      if (k < 5 && enthalpy_[k][c] != 0.0f) any = true;
    }
    if (any) ++counted;
    ReadTextField(line, position, kDelimList, dropped, status);
  }
  // The line has ten curve slots whatever the fluid uses; if three have a nonzero constant,
  // curves_ becomes 3 and the accessors reach columns 0 to 2.
  curves_ = counted;
}

}  // namespace cvt
