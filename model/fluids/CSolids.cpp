// The solid of a slurry: its particle sizes and its record.
#include "model/fluids/CSolids.h"

#include <cmath>

#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "model/curves/CRawDataSet.h"
#include "model/fluids/FluidRecordFields.h"

// Holds one solid's particle sizes, temperature fits, mesh distribution and data sets, and
// converts them to and from a single text record. Sizes are kept in their own unit together with a
// copy in meters, which the setters refresh through UpdateMeters. The three property getters share
// FitValue, with density also honoring an override. BuildSolidsString and ReadRecord must handle
// the same fields in the same order under the same conditions, and CopyMeFrom relies on that by
// writing one solid's record and reading it into another.
CSolids::CSolids() = default;
CSolids::~CSolids() = default;
CSolids::CSolids(const CSolids&) = default;

// Must run after a change to either size or to their unit, or the meter values used for settling
// go stale. With no unit specified the factor stays 1, so the numbers count as meters; 0.5 in
// millimeters becomes 0.0005.
void CSolids::UpdateMeters() {
  float factor = 1.0f;
  if (CommonStrings::IsTextSpecified(sizeUnits_))
    factor = Units::LengthToFeetFactor(sizeUnits_) * Units::FeetToLengthFactor("meters");
  d50Meters_ = factor * d50_;
  d85Meters_ = factor * d85_;
}

void CSolids::Setd50(float value) {
  if (value == d50_) return;
  d50_ = value;
  if (OverrideD50 != 0 && CommonStrings::IsTextSpecified(OverrideD50Units) &&
      CommonStrings::IsTextSpecified(sizeUnits_))
    d50_ = value * Units::LengthToFeetFactor(OverrideD50Units) * Units::FeetToLengthFactor(sizeUnits_);
  UpdateMeters();
}

// Works as Setd50 does but on its own flag and unit, so one size can be overridden while the other
// is not.
void CSolids::Setd85(float value) {
  if (value == d85_) return;
  d85_ = value;
  if (OverrideD85 != 0 && CommonStrings::IsTextSpecified(OverrideD85Units) &&
      CommonStrings::IsTextSpecified(sizeUnits_))
    d85_ = value * Units::LengthToFeetFactor(OverrideD85Units) * Units::FeetToLengthFactor(sizeUnits_);
  UpdateMeters();
}

// Changes what the stored numbers mean without converting them: a size of 0.5 stays 0.5 and its
// value in meters changes.
void CSolids::Setd50d85Units(const std::string& units) {
  if (units == sizeUnits_) return;
  sizeUnits_ = units;
  UpdateMeters();
}

std::int16_t CSolids::NumCurveFitConsts(int propertyType) const {
  if (propertyType < 0 || propertyType > 2) return 0;
  return static_cast<std::int16_t>(constants_[propertyType].size());
}

// Existing constants survive a resize up to the new count and added ones start at 0. A count of
// zero or less empties the list.
void CSolids::SetNumCurveFitConsts(int propertyType, std::int16_t count) {
  if (propertyType < 0 || propertyType > 2) return;
  constants_[propertyType].resize(count > 0 ? static_cast<std::size_t>(count) : 0, 0.0f);
}

// An unknown property or an index outside the list reads as 0, so callers can probe without
// checking the count.
float CSolids::CurveFitConstant(int propertyType, int index) const {
  if (propertyType < 0 || propertyType > 2) return 0.0f;
  const auto& c = constants_[propertyType];
  return index >= 0 && index < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(index)] : 0.0f;
}

// Does not grow the list; an index beyond it is ignored, so SetNumCurveFitConsts has to come
// first.
void CSolids::SetCurveFitConstant(int propertyType, int index, float value) {
  if (propertyType < 0 || propertyType > 2) return;
  auto& c = constants_[propertyType];
  if (index >= 0 && index < static_cast<int>(c.size())) c[static_cast<std::size_t>(index)] = value;
}

// Evaluates c0 + c1*t + c2*t^2 and so on: constants 2700 and -0.5 at t = 20 give 2690. The
// property type is not checked here, so callers must pass 0 to 2.
float CSolids::FitValue(int propertyType, std::int16_t fitType, float t) const {
  const auto& c = constants_[propertyType];
  // Without a temperature unit, or with a single constant, the property does not depend on
  // temperature. The first constant is then returned before the fit type is looked at, or 0 if
  // there is none.
  if (!CommonStrings::IsTextSpecified(CurveFitTemperatureUnits) || c.size() == 1)
    return c.empty() ? 0.0f : c[0];
  if (fitType != 1) return 0.0f;
  double sum = 0.0;
  for (std::size_t i = 0; i < c.size(); ++i)
    sum += c[i] * std::pow(static_cast<double>(t), static_cast<double>(i));
  return static_cast<float>(sum);
}

float CSolids::GetDensityValue(float celsius) const {
  // An override beats the fit only when its flag, a positive value and a unit are all present;
  // otherwise the fit is used. Either way the result is in DensityUnits.
  if (OverrideDensityFlag != 0 && OverrideDensityValue > 0.0f &&
      CommonStrings::IsTextSpecified(OverrideDensityUnits)) {
    if (OverrideDensityUnits == DensityUnits) return OverrideDensityValue;
    return OverrideDensityValue * Units::DensityToLbmPerFt3Factor(OverrideDensityUnits) *
           Units::LbmPerFt3ToDensityFactor(DensityUnits);
  }
  float t = celsius;
  // The temperature is converted only when FitValue can make use of it, which excludes a missing
  // unit and a single constant.
  if (CommonStrings::IsTextSpecified(CurveFitTemperatureUnits) && constants_[0].size() != 1 &&
      CurveFitTemperatureUnits != "deg. C")
    t = Units::ConvertTemperature(celsius, "deg. C", CurveFitTemperatureUnits);
  return FitValue(0, DensityCurveFitType, t);
}

// No conversion happens here, unlike for density; CFluid::GetSolidEffect brings the temperature to
// the fit's unit before calling.
float CSolids::GetSpecificHeatValue(float temperature) const {
  return FitValue(1, SpecificHeatCurveFitType, temperature);
}

float CSolids::GetThermalConductivityValue(float temperature) const {
  return FitValue(2, ThermalConductivityCurveFitType, temperature);
}

// Mesh points are numbered from 1, so one extra slot is allocated and slot 0 stays unused: n = 3
// makes four entries. All earlier percentages are reset to 0.
void CSolids::SetupMeshData(std::int16_t n) {
  NumMeshPoints = n;
  mesh_.assign(static_cast<std::size_t>(n > 1 ? n : 1) + 1, 0.0f);
}

float CSolids::MeshPct(int index) const {
  // Both limits are tested because NumMeshPoints is a public field and may be raised without the
  // vector growing.
  if (index < 1 || index > NumMeshPoints || index >= static_cast<int>(mesh_.size())) return 0.0f;
  return mesh_[static_cast<std::size_t>(index)];
}

void CSolids::SetMeshPct(int index, float value) {
  if (index < 1 || index > NumMeshPoints || index >= static_cast<int>(mesh_.size())) return;
  mesh_[static_cast<std::size_t>(index)] = value;
}

std::int16_t CSolids::CurveFitType(int propertyType) const {
  switch (propertyType) {
    case 0:
      return DensityCurveFitType;
    case 1:
      return SpecificHeatCurveFitType;
    case 2:
      return ThermalConductivityCurveFitType;
    default:
      return 0;
  }
}

// An unknown property type is ignored, while CurveFitType answers 0 for one.
void CSolids::SetCurveFitType(int propertyType, std::int16_t type) {
  switch (propertyType) {
    case 0:
      DensityCurveFitType = type;
      break;
    case 1:
      SpecificHeatCurveFitType = type;
      break;
    case 2:
      ThermalConductivityCurveFitType = type;
      break;
    default:
      break;
  }
}

std::string CSolids::PropertyUnits(int propertyType) const {
  switch (propertyType) {
    case 0:
      return DensityUnits;
    case 1:
      return SpecificHeatUnits;
    case 2:
      return ThermalConductivityUnits;
    default:
      return {};
  }
}

void CSolids::SetPropertyUnits(int propertyType, const std::string& units) {
  switch (propertyType) {
    case 0:
      DensityUnits = units;
      break;
    case 1:
      SpecificHeatUnits = units;
      break;
    case 2:
      ThermalConductivityUnits = units;
      break;
    default:
      break;
  }
}

// Creates an empty set on first use, so the reference is valid until the set is replaced or
// cleared. It does not touch MRawDataUsed, and the record leaves the set out unless that flag is
// 1.
CRawDataSet& CSolids::MRawData() {
  if (!mRawData_) mRawData_ = std::make_unique<CRawDataSet>();
  return *mRawData_;
}

// Takes ownership and releases the set held before; passing null simply drops it. MRawDataUsed is
// left for the caller to set.
void CSolids::SetMRawData(std::unique_ptr<CRawDataSet> set) { mRawData_ = std::move(set); }

void CSolids::SetRawDataSet(std::unique_ptr<CRawDataSet> set) { rawData_ = std::move(set); }

// Properties 0 to 2 map to columns 1 to 3, and 0 means the property has no column.
std::int16_t CSolids::InterpolatedColumn(int property) {
  return property >= 0 && property <= 2 ? static_cast<std::int16_t>(property + 1) : 0;
}

std::int16_t CSolids::PhysicalPropertyUnitFamily(int property) {
  switch (property) {
    case 0:
      return 8;
    case 1:
      return 16;
    case 2:
      return 15;
    case 5:
      return -1;
    default:
      return 0;
  }
}

// The flag and the set are cleared together so that they keep agreeing.
void CSolids::ClearMRawData() {
  MRawDataUsed = 0;
  mRawData_.reset();
}

// The copy is complete before the old set is released, so the source may be the very set this
// solid holds.
void CSolids::CreateRawDataSet(const CRawDataSet& source) {
  auto set = std::make_unique<CRawDataSet>();
  set->CopyMeFrom(source);
  rawData_ = std::move(set);
}

void CSolids::DestroyRawDataSet() { rawData_.reset(); }

// Overrides, the database origin and Param4 are not written, so they do not survive a round trip
// through the record.
std::string CSolids::BuildSolidsString() const {
  FluidRecord::Writer w;
  w.Text(SolidName);
  w.Integer(SolidsVersion);
  w.Integer(SolidType);
  w.Text(CurveFitTemperatureUnits);
  const std::int16_t types[3] = {DensityCurveFitType, SpecificHeatCurveFitType,
                                 ThermalConductivityCurveFitType};
  const std::string* units[3] = {&DensityUnits, &SpecificHeatUnits, &ThermalConductivityUnits};
  for (int p = 0; p < 3; ++p) {
    w.Integer(types[p]);
    w.Text(*units[p]);
    // Constants and their count are present only for fit type 1. ReadRecord makes the same test,
    // and without it every later field would shift.
    if (types[p] == 1) {
      w.Integer(static_cast<std::int32_t>(constants_[p].size()));
      for (float c : constants_[p]) w.Single(c);
    }
  }
  w.Text(sizeUnits_);
  w.Single(d50_);
  w.Single(d85_);
  w.Single(VoVs);
  w.Single(BETA);
  w.Integer(MeshType);
  if (MeshType == 1) {
    w.Integer(NumMeshPoints);
    // MeshPct gives 0 for a point the vector lacks, so the number of values written matches the
    // count in front of them.
    for (int i = 1; i <= NumMeshPoints; ++i) w.Single(MeshPct(i));
  }
  w.Single(MExponent);
  // The flag alone is not enough: without a set a 0 is written, so the reader does not look for
  // fields that are absent.
  if (MRawDataUsed == 1 && mRawData_) {
    w.Integer(1);
    w.Fields(mRawData_->BuildDataSetData(true));
  } else {
    w.Integer(0);
  }
  // This count is 0 or 1 and tells the reader whether a data set follows.
  w.Integer(NumRawDataSets());
  if (rawData_) w.Fields(rawData_->BuildDataSetData(true));
  w.Single(Param5);
  return w.Line();
}

// The position is advanced even when the record is damaged. The reason is passed back only if the
// caller supplies a string for it.
bool CSolids::ParseSolidsString(const std::string& text, std::int32_t& position, std::string* problem) {
  std::string reason;
  const bool sound = ReadRecord(text, position, reason);
  if (problem) *problem = reason;
  return sound;
}

// Fields go straight into this object as they are read, so a false result can leave the earlier
// ones already replaced.
bool CSolids::ReadRecord(const std::string& text, std::int32_t& position, std::string& problem) {
  // The name, version, type, unit and the three fits are in every version of the record.
  FluidRecord::Reader r(text, position);
  std::int16_t version = 0;
  if (r.Text(SolidName) == 1) r.MarkDamaged("the solid's record is missing");
  r.Integer(version, true);
  r.Integer(SolidType, true);
  if (r.Text(CurveFitTemperatureUnits) == 1) r.MarkDamaged("the solid's record ends early");
  std::int16_t* types[3] = {&DensityCurveFitType, &SpecificHeatCurveFitType,
                            &ThermalConductivityCurveFitType};
  std::string* units[3] = {&DensityUnits, &SpecificHeatUnits, &ThermalConductivityUnits};
  for (int p = 0; p < 3 && !r.Damaged(); ++p) {
    r.Integer(*types[p], true);
    if (r.Text(*units[p]) == 1) r.MarkDamaged("the solid's record ends early");
    if (*types[p] == 1) {
      std::int16_t n = 0;
      r.Integer(n, true);
      if (n > 0 && n > static_cast<std::int16_t>(text.size()))
        r.MarkDamaged("a solid's constant count is too large");
      // Leaving before the resize keeps this property's previous constants when its count is
      // damaged.
      if (r.Damaged()) break;
      constants_[p].assign(n > 0 ? static_cast<std::size_t>(n) : 0, 0.0f);
      for (auto& c : constants_[p]) r.Single(c, true);
    }
  }
  // A version 1 record ends with the fits, so sizes, mesh and data sets then keep the values they
  // had.
  if (!r.Damaged() && version > 1) {
    std::string units2 = sizeUnits_;
    r.Text(units2);
    // The unit goes in before the sizes, since both size setters convert with it. Using the
    // setters also keeps the values in meters current.
    Setd50d85Units(units2);
    float d = d50_;
    r.Single(d);
    Setd50(d);
    d = d85_;
    r.Single(d);
    Setd85(d);
    r.Single(VoVs);
    if (version >= 2) {
      r.Single(BETA);
      r.Integer(MeshType);
      if (MeshType == 1) {
        std::int16_t n = 0;
        r.Integer(n, true);
        if (n > static_cast<std::int16_t>(text.size())) r.MarkDamaged("a solid's mesh count is too large");
        if (!r.Damaged()) {
          // Allocates at least n + 1 slots, which makes indexes 1 to n valid in the loop below. A
          // count of zero or less reads no points.
          SetupMeshData(n);
          for (int i = 1; i <= n; ++i) r.Single(mesh_[static_cast<std::size_t>(i)], true);
        }
      }
      r.Single(MExponent);
      r.Integer(MRawDataUsed);
      if (MRawDataUsed == 1) {
        // The fields are checked before parsing and the new set is built separately, so damaged
        // input does not overwrite the set already held.
        if (FluidRecord::DataSetFieldsSound(text, r.Position(), true)) {
          auto set = std::make_unique<CRawDataSet>();
          set->ParseDataSetData(text, r.Position(), true);
          mRawData_ = std::move(set);
        } else {
          r.MarkDamaged("the solid's M data set cannot be read");
        }
      } else {
        // Any flag other than 1 is normalized to 0 and the old set dropped, so a reused object
        // does not carry over another solid's data.
        MRawDataUsed = 0;
        mRawData_.reset();
      }
      std::int16_t sets = 0;
      const int status = r.Integer(sets);
      // An unreadable count or one below 1 means no set, and the old one is released. A larger
      // count still reads a single set.
      if (status != 0 || sets < 1) {
        rawData_.reset();
      } else {
        if (FluidRecord::DataSetFieldsSound(text, r.Position(), true)) {
          auto set = std::make_unique<CRawDataSet>();
          set->ParseDataSetData(text, r.Position(), true);
          rawData_ = std::move(set);
        } else {
          r.MarkDamaged("the solid's property data set cannot be read");
        }
      }
      r.Single(Param5);
    }
  }
  position = r.Position();
  problem = r.Problem();
  return !r.Damaged();
}

// What the record omits stays as it was in this object, such as its overrides and database origin.
// Copying onto itself does nothing.
void CSolids::CopyMeFrom(const CSolids& other) {
  if (&other == this) return;
  std::int32_t position = 1;
  ParseSolidsString(other.BuildSolidsString(), position);
}
