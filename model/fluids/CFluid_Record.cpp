// The record line of a fluid: writing, reading, copies, and filling from a database.
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/READMOD_KeywordFile.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CDatabaseObject.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CUSTOM.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/FLUID.h"
#include "model/fluids/CSolids.h"
#include "model/fluids/FluidRecordFields.h"

namespace {

// Fields marked encoded in the record: commas stored as the field marker, blanks trimmed.
std::string Encoded(const std::string& text) { return CommonStrings::EncodeCommas(text, "", true); }
// Units fields written trimmed.
std::string Trimmed(const std::string& text) { return CommonStrings::EncodeCommas(text, "", true); }
// Every other text field (names of fluids of types 0, 1 and 4, equations, units) is written
// as it stands, except that a comma is stored as the field marker too: written plainly it
// would split the field and shift every later one. Texts without commas are unchanged.

// A count read from the line must fit in what is left of it.
bool CountFits(FluidRecord::Reader& r, int count, int fieldsEach, const char* what) {
  // Used before memory is sized from a count in the line, so a corrupt count is rejected instead
  // of causing a huge allocation or a long loop.
  if (count < 0) {
    r.MarkDamaged(std::string("a negative ") + what + " count");
    return false;
  }
  // Positions are 1-based and an empty field costs only its comma. With 10 characters and position
  // 8, three characters remain; three commas can separate four empty fields, and 10 - 8 + 2 gives
  // 4. The product is formed in long long so that a large count cannot overflow.
  const auto left = static_cast<long long>(r.Line().size()) - r.Position() + 2;
  if (static_cast<long long>(count) * fieldsEach > left) {
    r.MarkDamaged(std::string("the ") + what + " count runs past the end of the line");
    return false;
  }
  return true;
}

}  // namespace

// Reads the parts of a record line into a fluid (the fluid is a scratch copy; the caller keeps
// the result only when the line is sound).
class FluidRecordParser {
 public:
  // Only references are kept, so the fluid and the reader must outlive the parser. All methods
  // advance the same reader and report failure through its damaged mark, not through a return
  // value.
  FluidRecordParser(CFluid& f, FluidRecord::Reader& r) : f_(f), r_(r) {}

  // CurveFit, Mixture and Bayer start at the first field of the line, while Solids and ScaleUp
  // continue from wherever the previous part stopped.
  void CurveFit();
  void Mixture();
  void Bayer();
  void Solids(std::int16_t version);
  void ScaleUp();

 private:
  void PressureCurves(CFluid::PressureCurves& table);
  CSolids* SolidAndConcentration();
  void SizeOverrides(CSolids& s, bool withUnits);
  CFluid& f_;
  FluidRecord::Reader& r_;
};

// Reads n and m, then for each of the m curves its n constants followed by its point. With n = 3
// and m = 2 that is (3 + 1) * 2 = 8 values.
void FluidRecordParser::PressureCurves(CFluid::PressureCurves& table) {
  std::int16_t n = 0;
  std::int16_t m = 0;
  r_.Integer(n);
  r_.Integer(m);
  // A negative n is passed on as -1 so that CountFits reports it. A negative m becomes a count of
  // 0, which passes the check, and so gets its own message below. The largest 16-bit values give
  // 32768 * 32767, which still fits an int.
  if (!CountFits(r_, n < 0 ? -1 : (n + 1) * (m < 0 ? 0 : m), 1, "pressure curve") || m < 0) {
    if (m < 0) r_.MarkDamaged("a negative pressure curve count");
    return;
  }
  table.Resize(n, m);
  for (int curve = 0; curve < m; ++curve) {
    for (int j = 0; j <= n; ++j) {
      float v = 0.0f;
      r_.Single(v, true);
      if (j < n) table.SetConstant(curve, j, v);
      else table.SetPoint(curve, v);
    }
  }
}

// The fields have no names in the line and are known by order alone, so this sequence must stay in
// step with BuildCurveFitData. The blocks after the data set may be absent, and each gets its
// defaults when the line ends before it.
void FluidRecordParser::CurveFit() {
  FluidRecord::Reader& r = r_;
  r.Text(f_.FluidName);
  r.Integer(f_.FluidType);
  r.Text(f_.FluidNameAlias, true);
  r.Integer(f_.IndependentVariableType);
  r.Text(f_.TemperatureUnits);
  r.Single(f_.MaxTemp);
  r.Single(f_.MinTemp);
  r.Single(f_.MolecularWeight);
  r.Single(f_.Z);
  r.Single(f_.TC);
  r.Text(f_.TcUnits);
  r.Single(f_.PC);
  r.Text(f_.PcUnits);
  r.Single(f_.AcentricFactor);
  r.Integer(f_.StateModel);
  r.Integer(f_.EnthalpyModel);
  // Type 0 brings a count and that many constants, type 1 an equation text; any other type has
  // only its type and units in the line. The loop ends at the first damage, since every later
  // field would be read from the wrong place.
  for (int p = CFluid::kDensity; p <= CFluid::kThermalConductivity && !r.Damaged(); ++p) {
    std::int16_t type = f_.CurveFitType(p);
    r.Integer(type);
    f_.SetCurveFitType(p, type);
    r.Text(f_.PropertyUnits(p));
    if (type == 0) {
      std::int16_t n = 0;
      r.Integer(n, true);
      if (!CountFits(r, n, 1, "constant")) return;
      f_.fits_[p].c.assign(static_cast<std::size_t>(n), 0.0f);
      for (auto& c : f_.fits_[p].c) r.Single(c, true);
    } else if (type == 1) {
      r.Text(*f_.PropertyEquation(p));
    }
  }
  if (r.Damaged()) return;

  std::int16_t enthalpyType = f_.EnthalpyCurveFitType();
  r.Integer(enthalpyType);
  f_.SetEnthalpyCurveFitType(enthalpyType);
  r.Text(f_.EnthalpyUnits);
  r.Text(f_.Pressure_EnthalpyUnits);
  PressureCurves(f_.enthalpy_);
  if (r.Damaged()) return;

  r.Text(f_.FileName);
  r.Single(f_.RefTemp);
  r.Single(f_.RefEnthalpy);
  r.Text(f_.RefEnthalpyUnits);

  std::int16_t sets = 0;
  // The scratch fluid starts as a copy of the target, so a line without a data set has to remove
  // the copied one explicitly.
  const int setStatus = r.Integer(sets);
  if (setStatus != 0 || sets < 1) {
    f_.DestroyRawDataSet();
  } else {
    // The fields are checked before the parse, because no result of ParseDataSetData is looked at
    // here.
    if (!FluidRecord::DataSetFieldsSound(r.Line(), r.Position(), true)) {
      r.MarkDamaged("the fluid's data set cannot be read");
      return;
    }
    auto set = std::make_unique<CRawDataSet>();
    set->ParseDataSetData(r.Line(), r.Position(), true);
    f_.SetRawDataSet(std::move(set));
  }

  // Bulk modulus, rigidity coefficient, yield stress (lines of older versions end earlier).
  const int order[3] = {CFluid::kBulkModulus, CFluid::kRigidityCoef, CFluid::kYieldStress};
  // This first type also tells whether the block exists at all. If it cannot be read, the three
  // properties get the units "None" and no constants.
  std::int16_t bulkType = 0;
  if (r.Integer(bulkType) != 0) {
    for (int p : order) {
      f_.PropertyUnits(p) = "None";
      f_.fits_[p].c.clear();
    }
  } else {
    for (int i = 0; i < 3 && !r.Damaged(); ++i) {
      const int p = order[i];
      // The bulk modulus type was already taken from the line by the test above; reading it again
      // for i = 0 would shift every later field by one. Type 1 has no equation text in this block,
      // unlike the block of the first five properties.
      std::int16_t type = bulkType;
      if (i > 0) r.Integer(type);
      f_.SetCurveFitType(p, type);
      r.Text(f_.PropertyUnits(p));
      if (type == 0) {
        std::int16_t n = 0;
        r.Integer(n, true);
        if (!CountFits(r, n, 1, "constant")) return;
        f_.fits_[p].c.assign(static_cast<std::size_t>(n), 0.0f);
        for (auto& c : f_.fits_[p].c) r.Single(c, true);
      }
    }
  }
  if (r.Damaged()) return;

  std::int16_t tableType = 0;
  // As with the bulk modulus, a failed read of the type stands for a line that ends here, and the
  // table is emptied.
  if (r.Integer(tableType) != 0) {
    f_.densityTable_.type = -3;
    f_.DensityTableUnits = "None";
    f_.Pressure_DensityUnits = "None";
    f_.densityTable_.Resize(0, 0);
  } else {
    // A stored 0 is turned into -3, the same value a missing block gets; other types are kept as
    // read.
    f_.densityTable_.type = tableType == 0 ? -3 : tableType;
    r.Text(f_.DensityTableUnits);
    r.Text(f_.Pressure_DensityUnits);
    PressureCurves(f_.densityTable_);
  }
  if (r.Damaged()) return;

  // The version is used only to choose the layout and is not stored in the fluid. A solid block is
  // expected from version 3 on.
  std::int16_t version = 0;
  r.Integer(version);
  if (version > 2) Solids(version);
}

// Counterpart of BuildMixtureData. Each item takes four fields: name, alias, number and fraction.
void FluidRecordParser::Mixture() {
  FluidRecord::Reader& r = r_;
  r.Text(f_.FluidName, true);
  r.Integer(f_.FluidType);
  r.Single(f_.MaxTemp);
  r.Single(f_.MinTemp);
  r.Text(f_.TemperatureUnits);
  r.Integer(f_.CPMixtureNumber);
  std::int16_t k = 0;
  r.Integer(k);
  if (!CountFits(r, k, 4, "mixture item")) return;
  // One item together with a mixture number of 0 is the written form of a single fluid. Its alias
  // and number then go to the fluid itself and no item is made; one item with any other mixture
  // number is still a mixture.
  if (k != 1 || f_.CPMixtureNumber != 0) {
    for (int i = 1; i <= k; ++i) {
      // Items are numbered from 1. ParseData empties the list beforehand, so item i is the one
      // just added; otherwise the values would land in items copied from the old fluid.
      f_.AddMixtureItem();
      CCPMixture* item = f_.CPMixture(i);
      r.Text(item->FluidName, true);
      r.Text(item->FluidNameAlias, true);
      r.Integer(item->Fluid_IR, true);
      r.Single(item->MixtureFraction, true);
    }
  } else {
    // The name repeats the fluid's own and the fraction of a single fluid carries no information,
    // so both are read only to step over them.
    std::string dropped;
    float fraction = 0.0f;
    r.Text(dropped, true);
    r.Text(f_.FluidNameAlias, true);
    r.Integer(f_.CPFluid_IR, true);
    r.Single(fraction, true);
  }
  if (r.Damaged()) return;
  std::int16_t version = 0;
  r.Integer(version);
  // Mixtures have a solid block from version 1 on, while curve-fit fluids need version 3.
  if (version > 0) Solids(version);
}

// The solid's own fields, then its concentration and the viscosity override. The solid goes
// to the fluid; nullptr (and the record marked damaged) when its fields cannot be read.
CSolids* FluidRecordParser::SolidAndConcentration() {
  FluidRecord::Reader& r = r_;
  auto solid = std::make_unique<CSolids>();
  std::string reason;
  if (!solid->ParseSolidsString(r.Line(), r.Position(), &reason)) {
    r.MarkDamaged("the solid of the fluid cannot be read (" + reason + ")");
    return nullptr;
  }
  // The plain pointer is taken before ownership moves to the fluid. It does not own the solid and
  // is valid only as long as the fluid keeps this solid.
  CSolids* s = solid.get();
  f_.SetFluidSolid(std::move(solid));
  r.Long(f_.SolidConcentrationType);
  r.Single(f_.SolidConcentration);
  r.Text(f_.SolidConcentrationUnits);
  r.Boolean(f_.OverrideViscosity);
  // The value and its units are in the line only when the flag is set. The same holds for the
  // overrides further on, so a flag decides how many fields follow.
  if (f_.OverrideViscosity) {
    r.Single(f_.NewViscosity);
    r.Text(f_.NewViscosityUnits);
  }
  return s;
}

// The d50, d85 and Vo/Vs overrides, each a flag and, when set, its value (and the units of the
// sizes in the newer records), passed on to the solid.
void FluidRecordParser::SizeOverrides(CSolids& s, bool withUnits) {
  // withUnits must equal the value used for writing. A set d50 override takes three fields with
  // units, two without, and an unset one takes just the flag. Without units, the unit fields of
  // the fluid and the solid are left alone.
  FluidRecord::Reader& r = r_;
  r.Boolean(f_.OverrideD50);
  if (f_.OverrideD50) {
    r.Single(f_.NewD50Value);
    if (withUnits) {
      r.Text(f_.NewD50Units);
      s.OverrideD50Units = f_.NewD50Units;
    }
    // Each override is held twice: the solid gets it for its own use, and the fluid keeps the copy
    // from which the record is written.
    s.OverrideD50 = 1;
    s.Setd50(f_.NewD50Value);
  }
  r.Boolean(f_.OverrideD85);
  if (f_.OverrideD85) {
    r.Single(f_.NewD85Value);
    if (withUnits) {
      r.Text(f_.NewD85Units);
      s.OverrideD85Units = f_.NewD85Units;
    }
    s.OverrideD85 = 1;
    s.Setd85(f_.NewD85Value);
  }
  r.Boolean(f_.OverrideVoVs);
  if (f_.OverrideVoVs) {
    r.Single(f_.NewVoVsValue);
    s.OverrideVoVs = 1;
    s.VoVs = f_.NewVoVsValue;
  }
}

// Counterpart of BuildBayerData. The concentrations stand in the order TA, TC, A, Cl, SO4, TOC.
// Unlike the other record types, the version read here is stored in the fluid.
void FluidRecordParser::Bayer() {
  FluidRecord::Reader& r = r_;
  r.Text(f_.FluidName, true);
  r.Integer(f_.FluidType);
  r.Text(f_.FluidNameAlias, true);
  std::int16_t version = f_.FluidVersion;
  r.Integer(version);
  f_.FluidVersion = version;
  r.Text(f_.BayerLiquorUnits);
  r.Single(f_.BayerTA);
  r.Single(f_.BayerTC);
  r.Single(f_.BayerA);
  r.Single(f_.BayerCl);
  r.Single(f_.BayerSO4);
  r.Single(f_.BayerTOC);
  // Version 1 and below end after TOC, version 2 adds the solid with its concentration, and
  // version 3 adds the overrides and the source.
  if (version <= 1) return;
  r.Integer(f_.NumSolidsAdded);
  if (f_.NumSolidsAdded <= 0) return;
  CSolids* s = SolidAndConcentration();
  if (s == nullptr) return;
  if (version < 3) return;
  SizeOverrides(*s, false);
  std::int16_t source = 0;
  // A line that ends before the source gets source 2.
  if (r.Integer(source) != 0) source = 2;
  f_.FluidSolidSource = source;
}

// Shared by curve-fit, mixture and steam records. The source stands before the solid here, but at
// the end in a Bayer record.
void FluidRecordParser::Solids(std::int16_t version) {
  FluidRecord::Reader& r = r_;
  // Cleared first because the scratch fluid still holds the count of the fluid it was copied from.
  f_.NumSolidsAdded = 0;
  r.Integer(f_.NumSolidsAdded);
  if (f_.NumSolidsAdded < 1) return;
  r.Long(f_.FluidSolidSource);
  CSolids* s = SolidAndConcentration();
  if (s == nullptr) return;
  r.Boolean(f_.OverrideSolidDensity);
  if (f_.OverrideSolidDensity) {
    r.Single(f_.NewSolidDensityValue);
    r.Text(f_.NewSolidDensityUnits);
    s->OverrideDensityFlag = 1;
    s->OverrideDensityValue = f_.NewSolidDensityValue;
    s->OverrideDensityUnits = f_.NewSolidDensityUnits;
  }
  SizeOverrides(*s, true);
  r.Boolean(f_.OverrideMExponent);
  if (f_.OverrideMExponent) {
    r.Single(f_.NewMExponentValue);
    s->OverrideMExponent = 1;
    s->MExponent = f_.NewMExponentValue;
  }
  // Version 4 adds VsmValue, its units and Mu_s, and version 5 adds BedCb with its units. A
  // version 4 line therefore stops after Mu_s.
  if (version > 3) {
    r.Single(f_.VsmValue);
    r.Text(f_.VsmUnits);
    r.Single(f_.Mu_s);
  }
  if (version >= 5) {
    r.Single(f_.BedCb);
    r.Text(f_.BedCbUnits);
  }
}

void FluidRecordParser::ScaleUp() {
  FluidRecord::Reader& r = r_;
  // The flag is cleared before the read so that a value copied from the target does not survive a
  // line that ends before this part.
  f_.RJBScaleDataUsed = false;
  r.Boolean(f_.RJBScaleDataUsed);
  if (!f_.RJBScaleDataUsed) return;
  r.Text(f_.RJBScaleMaterial);
  r.Text(f_.RJBScaleSize);
  r.Text(f_.RJBScaleMaterialType);
  r.Single(f_.rjbScaleID_);
  r.Text(f_.rjbScaleIDUnits_);
  // The scratch copy may already hold points, so they are removed before the new set is parsed.
  f_.RJBScaleData().ClearAllXYData();
  if (!FluidRecord::DataSetFieldsSound(r.Line(), r.Position(), true)) {
    r.MarkDamaged("the scale-up data set cannot be read");
    return;
  }
  f_.RJBScaleData().ParseDataSetData(r.Line(), r.Position(), true);
  // Called last, once both the ID and its units have been read.
  f_.UpdateRJBScaleIDFeet();
}

// ---- writing ----

namespace {

// The solid's concentration and the viscosity override, as both solid records hold them.
void WriteConcentration(FluidRecord::Writer& w, const CFluid& f) {
  // Must match the order in which SolidAndConcentration reads after the solid's own fields.
  w.Integer(f.SolidConcentrationType);
  w.Single(f.SolidConcentration);
  w.Text(Trimmed(f.SolidConcentrationUnits));
  w.Boolean(f.OverrideViscosity);
  if (f.OverrideViscosity) {
    w.Single(f.NewViscosity);
    w.Text(Trimmed(f.NewViscosityUnits));
  }
}

// The d50, d85 and Vo/Vs overrides (the sizes with their units in the newer records).
void WriteSizeOverrides(FluidRecord::Writer& w, const CFluid& f, bool withUnits) {
  // Counterpart of SizeOverrides in the parser: each flag is written always, its value only when
  // the flag is set.
  w.Boolean(f.OverrideD50);
  if (f.OverrideD50) {
    w.Single(f.NewD50Value);
    if (withUnits) w.Text(Trimmed(f.NewD50Units));
  }
  w.Boolean(f.OverrideD85);
  if (f.OverrideD85) {
    w.Single(f.NewD85Value);
    if (withUnits) w.Text(Trimmed(f.NewD85Units));
  }
  w.Boolean(f.OverrideVoVs);
  if (f.OverrideVoVs) w.Single(f.NewVoVsValue);
}

}  // namespace

// Writes the fields in the order CurveFit reads them. With excludeSolidData the line stops at
// FluidVersion, and not even a solid count of 0 follows.
std::string CFluid::BuildCurveFitData(bool excludeSolidData) const {
  FluidRecord::Writer w;
  w.Text(FluidRecord::AsField(FluidName));
  w.Integer(FluidType);
  w.Text(Encoded(FluidNameAlias));
  w.Integer(IndependentVariableType);
  w.Text(FluidRecord::AsField(TemperatureUnits));
  w.Single(MaxTemp);
  w.Single(MinTemp);
  w.Single(MolecularWeight);
  w.Single(Z);
  w.Single(TC);
  w.Text(FluidRecord::AsField(TcUnits));
  w.Single(PC);
  w.Text(FluidRecord::AsField(PcUnits));
  w.Single(AcentricFactor);
  w.Integer(StateModel);
  w.Integer(EnthalpyModel);
  // The accessors used through this pointer are not const; they are called here only to read.
  auto self = const_cast<CFluid*>(this);
  for (int p = kDensity; p <= kThermalConductivity; ++p) {
    const CurveFit& fit = fits_[p];
    w.Integer(fit.type);
    w.Text(FluidRecord::AsField(self->PropertyUnits(p)));
    if (fit.type == 0) {
      w.Integer(static_cast<std::int32_t>(fit.c.size()));
      for (float c : fit.c) w.Single(c);
    } else if (fit.type == 1) {
      w.Text(FluidRecord::AsField(*self->PropertyEquation(p)));
    }
  }
  w.Integer(enthalpy_.type);
  w.Text(FluidRecord::AsField(EnthalpyUnits));
  // The block follows for every type: the reader always reads it, so a fluid read from a line
  // of another type writes a line that reads back.
  w.Text(FluidRecord::AsField(Pressure_EnthalpyUnits));
  w.Integer(enthalpy_.n);
  w.Integer(enthalpy_.m);
  for (int curve = 0; curve < enthalpy_.m; ++curve) {
    for (int j = 0; j < enthalpy_.n; ++j) w.Single(enthalpy_.Constant(curve, j));
    w.Single(enthalpy_.Point(curve));
  }
  w.Text(FluidRecord::AsField(FileName));
  w.Single(RefTemp);
  w.Single(RefEnthalpy);
  w.Text(FluidRecord::AsField(RefEnthalpyUnits));
  // The count announces whether a data set follows, so it must agree with rawData_: 0 when there
  // is none, at least 1 when one is written.
  w.Integer(NumRawDataSets());
  if (rawData_) w.Fields(rawData_->BuildDataSetData(true));
  // These three properties write no equation text for type 1, just as the reader expects none.
  for (int p : {kBulkModulus, kRigidityCoef, kYieldStress}) {
    const CurveFit& fit = fits_[p];
    w.Integer(fit.type);
    w.Text(FluidRecord::AsField(self->PropertyUnits(p)));
    if (fit.type == 0) {
      w.Integer(static_cast<std::int32_t>(fit.c.size()));
      for (float c : fit.c) w.Single(c);
    }
  }
  w.Integer(densityTable_.type);
  w.Text(FluidRecord::AsField(DensityTableUnits));
  w.Text(FluidRecord::AsField(Pressure_DensityUnits));
  w.Integer(densityTable_.n);
  w.Integer(densityTable_.m);
  for (int curve = 0; curve < densityTable_.m; ++curve) {
    for (int j = 0; j < densityTable_.n; ++j) w.Single(densityTable_.Constant(curve, j));
    w.Single(densityTable_.Point(curve));
  }
  w.Integer(FluidVersion);
  std::string line = w.Line();
  if (!excludeSolidData) line += BuildSolidData();
  return line;
}

// Without items, the fluid is written as a mixture of one with fraction 1. The reader turns that
// back into a single fluid only when the mixture number is 0.
std::string CFluid::BuildMixtureData(bool excludeSolidData) const {
  FluidRecord::Writer w;
  w.Text(Encoded(FluidName));
  w.Integer(FluidType);
  w.Single(MaxTemp);
  w.Single(MinTemp);
  w.Text(FluidRecord::AsField(TemperatureUnits));
  w.Integer(CPMixtureNumber);
  if (CPNumFluidsInMixture() > 0) {
    w.Integer(CPNumFluidsInMixture());
    for (int i = 1; i <= CPNumFluidsInMixture(); ++i) {
      const CCPMixture* item = CPMixture(i);
      w.Text(Encoded(item->FluidName));
      w.Text(Encoded(item->FluidNameAlias));
      w.Integer(item->Fluid_IR);
      w.Single(item->MixtureFraction);
    }
  } else {
    w.Integer(1);
    w.Text(Encoded(FluidName));
    w.Text(Encoded(FluidNameAlias));
    w.Integer(CPFluid_IR);
    w.Single(1.0f);
  }
  w.Integer(ChempakRecordVersion);
  std::string line = w.Line();
  if (!excludeSolidData) line += BuildSolidData();
  return line;
}

std::string CFluid::BuildBayerData() const {
  FluidRecord::Writer w;
  w.Text(Encoded(FluidName));
  w.Integer(FluidType);
  w.Text(Encoded(FluidNameAlias));
  w.Integer(FluidVersion);
  w.Text(Trimmed(BayerLiquorUnits));
  w.Single(BayerTA);
  w.Single(BayerTC);
  w.Single(BayerA);
  w.Single(BayerCl);
  w.Single(BayerSO4);
  w.Single(BayerTOC);
  // Count and pointer are tested together, so the line never announces a solid that is not there.
  // The count itself is written even when it is 0.
  const bool solids = NumSolidsAdded > 0 && solid_;
  w.Integer(solids ? NumSolidsAdded : 0);
  if (solids) {
    w.Fields(solid_->BuildSolidsString());
    WriteConcentration(w, *this);
    WriteSizeOverrides(w, *this, false);
    // The source closes this record, while BuildSolidData puts it right after the count; the two
    // layouts are not interchangeable.
    w.Integer(FluidSolidSource);
  }
  return w.Line();
}

// Writes the fullest layout that Solids reads, up to the BedCb units, without looking at a
// version.
std::string CFluid::BuildSolidData() const {
  FluidRecord::Writer w;
  const bool solids = NumSolidsAdded > 0 && solid_;
  w.Integer(solids ? NumSolidsAdded : 0);
  if (solids) {
    w.Integer(FluidSolidSource);
    w.Fields(solid_->BuildSolidsString());
    WriteConcentration(w, *this);
    w.Boolean(OverrideSolidDensity);
    if (OverrideSolidDensity) {
      w.Single(NewSolidDensityValue);
      w.Text(Trimmed(NewSolidDensityUnits));
    }
    WriteSizeOverrides(w, *this, true);
    w.Boolean(OverrideMExponent);
    if (OverrideMExponent) w.Single(NewMExponentValue);
    w.Single(VsmValue);
    w.Text(FluidRecord::AsField(VsmUnits));
    w.Single(Mu_s);
    w.Single(BedCb);
    w.Text(FluidRecord::AsField(BedCbUnits));
  }
  // The leading comma joins this part to the line before it, so the result is meant to be appended
  // and not used alone.
  return "," + w.Line();
}

// An unused scale-up is written as the flag alone. When the flag is set, rjbScaleData_ must exist,
// because it is dereferenced.
std::string CFluid::BuildRJBData() const {
  FluidRecord::Writer w;
  w.Boolean(RJBScaleDataUsed);
  if (RJBScaleDataUsed) {
    w.Text(FluidRecord::AsField(RJBScaleMaterial));
    w.Text(FluidRecord::AsField(RJBScaleSize));
    w.Text(FluidRecord::AsField(RJBScaleMaterialType));
    w.Single(rjbScaleID_);
    w.Text(FluidRecord::AsField(rjbScaleIDUnits_));
    w.Fields(rjbScaleData_->BuildDataSetData(true));
  }
  return w.Line();
}

// Chooses the layout by fluid type. A type outside 0 to 5 gives an empty line, or just the
// scale-up part.
std::string CFluid::BuildData(bool excludeSolidData, bool excludeRJBData) const {
  std::string line;
  switch (FluidType) {
    case 0: {
      FluidRecord::Writer w;
      w.Text(FluidRecord::AsField(FluidName));
      w.Integer(FluidType);
      w.Text(FluidRecord::AsField(FluidNameAlias));
      line = w.Line();
      break;
    }
    case 1: line = BuildCurveFitData(excludeSolidData); break;
    case 2:
    case 3: line = BuildMixtureData(excludeSolidData); break;
    case 4: {
      FluidRecord::Writer w;
      w.Text(FluidRecord::AsField(FluidName));
      w.Integer(FluidType);
      w.Text(FluidRecord::AsField(FluidNameAlias));
      w.Integer(SteamRecordVersion);
      line = w.Line();
      if (!excludeSolidData) line += BuildSolidData();
      break;
    }
    // Bayer records keep their solid inside the record, so excludeSolidData has no effect for this
    // type.
    case 5: line = BuildBayerData(); break;
    default: break;
  }
  // The separating comma is left out when nothing precedes the scale-up part; otherwise the line
  // would begin with an empty field.
  if (!excludeRJBData) line += (line.empty() ? "" : ",") + BuildRJBData();
  return line;
}

// ---- reading ----

bool CFluid::ParseData(const std::string& line, std::string* problem) {
  // The line is read into a scratch fluid; this fluid takes it over only when it is sound.
  CFluid scratch(*this);
  // The copy brings the old mixture items along, and the mixture reader only adds items, so they
  // would pile up in front of the new ones.
  scratch.ClearAllMixtures();
  FluidRecord::Reader r(line);
  std::string name;
  std::int16_t type = 0;
  r.Text(name);
  const int typeStatus = r.Integer(type);
  if (line.empty() || typeStatus != 0) {
    // Marking the record damaged is enough: the reading below is skipped and the error leaves
    // through the common exit at the end.
    r.MarkDamaged(line.empty() ? "the fluid line is empty" : "the fluid line has no fluid type");
  } else if (type < -1 || type > 5) {
    r.MarkDamaged("unknown fluid type " + std::to_string(type));
  }
  if (!r.Damaged()) {
    // Name and type were read only to choose the layout and to name the fluid in an error message.
    // The chosen reader starts again at the first field.
    r.Position() = 1;
    FluidRecordParser parser(scratch, r);
    switch (type) {
      case -1:
      case 0:
        r.Text(scratch.FluidName);
        r.Integer(scratch.FluidType);
        r.Text(scratch.FluidNameAlias);
        break;
      case 1: parser.CurveFit(); break;
      case 2:
      case 3: parser.Mixture(); break;
      case 4: {
        r.Text(scratch.FluidName);
        r.Integer(scratch.FluidType);
        r.Text(scratch.FluidNameAlias);
        std::int16_t version = 0;
        r.Integer(version);
        // Steam records carry a solid block from version 1 on.
        if (version > 0) parser.Solids(version);
        // The record holds no range: the steam tables' data are in their own temperature unit.
        scratch.TemperatureUnits = FLUID::GetSteamPropertyUnits(2);
        scratch.MaxTemp = scratch.MinTemp = 0.0f;
        break;
      }
      case 5:
        // Defaults come before the parse so that values read from the line replace them.
        scratch.BayerLiquorUnits = "gram/liter";
        scratch.SetBayerUnits();
        parser.Bayer();
        break;
      default: break;
    }
    // The scale-up part closes the line for every type, so it can be found only after the part
    // before it has been read completely.
    if (!r.Damaged()) parser.ScaleUp();
  }
  if (r.Damaged()) {
    // The name comes from the first pass. A fluid called Water with type 7 gives: Damaged fluid
    // record "Water": unknown fluid type 7.
    if (problem) *problem = "Damaged fluid record \"" + name + "\": " + r.Problem() + ".";
    return false;
  }
  *this = std::move(scratch);
  if (problem) problem->clear();
  return true;
}

// Copies by writing the other fluid's line and reading it back, so only what the record holds is
// transferred; DBSourceNum and ReadOnly, for example, stay as they are. If the line cannot be
// read, this fluid is left unchanged and the caller is not told.
void CFluid::CopyMeFromFluidData(const CFluid& other) {
  if (&other == this) return;
  ParseData(other.BuildData(false, false));
}

// Copies identity, database source and scale-up data only. Property fits, units, mixture items and
// the solid are not touched; CopyMeFromFluidData is the one that transfers those.
void CFluid::CopyMeFrom(const CFluid& other) {
  if (&other == this) return;
  FluidName = other.FluidName;
  FluidType = other.FluidType;
  FluidVersion = other.FluidVersion;
  DBSourceNum = other.DBSourceNum;
  ReadOnly = other.ReadOnly;
  RJBScaleDataUsed = other.RJBScaleDataUsed;
  // With the flag off, the scale-up values already in this fluid stay in place, unused. With it
  // on, both fluids must have a scale-up data set, since both pointers are dereferenced.
  if (RJBScaleDataUsed) {
    SetRJBScaleID(other.RJBScaleID());
    SetRJBScaleIDUnits(other.RJBScaleIDUnits());
    RJBScaleMaterial = other.RJBScaleMaterial;
    RJBScaleSize = other.RJBScaleSize;
    RJBScaleMaterialType = other.RJBScaleMaterialType;
    rjbScaleData_->CopyMeFrom(*other.rjbScaleData_);
  }
}

// Looks up this fluid by FluidName in its custom database and fills it from the matching line.
// errFlag is 0 on success, 2 when the database cannot be opened or the line is damaged, and 1 when
// the count or the name is not found; a failed search for the heading passes on its own status.
void CFluid::SetUpCustomData(std::int16_t& errFlag) {
  errFlag = 0;
  const CDatabaseObject* database = COMPDATA::Connection(DBSourceNum);
  const auto opened = database == nullptr ? nullptr : CUSTOM::OpenDatabaseFile(database->FileName);
  if (!opened) {
    errFlag = 2;
    return;
  }
  READMOD::KeywordFile& file = *opened;
  int status = 0;
  READMOD::FindSectionHeading(file, CDatabaseObject::GetDBSectionHeader(1, false), status);
  if (status != 0) {
    errFlag = static_cast<std::int16_t>(status);
    return;
  }
  // The "Number" line.
  std::string line;
  // -1 stands for "no usable count", so that a section with a count of 0 is still accepted; it
  // then ends as a name not found.
  std::int16_t count = -1;
  if (file.ReadLine(line)) {
    const auto eq = line.find('=');
    // Case and blanks around the keyword do not matter: "number = 12" gives 12. The line must come
    // directly after the heading, as only one line is tried.
    if (eq != std::string::npos &&
        CommonStrings::ToUpper(CommonStrings::TrimBlanks(line.substr(0, eq))) == "NUMBER") {
      const std::string value = CommonStrings::TrimBlanks(line.substr(eq + 1));
      std::int32_t pos = 1;
      int st = 0;
      READMOD::ReadCheckedIntegerField(value, pos, 0, count, st);
      if (st != 0) count = -1;
    }
  }
  if (count < 0) {
    errFlag = 1;
    return;
  }
  // The count keeps the search inside this section; without it, lines of a following section could
  // be taken for fluids.
  for (int i = 1; i <= count && file.ReadLine(line); ++i) {
    std::int32_t pos = 1;
    int st = 0;
    std::string name;
    READMOD::ReadNextTextField(line, pos, 0, name, st, true);
    // Names are stored with commas replaced by the field marker, so the text is decoded before the
    // comparison. The match is exact, including case, and the first one ends the search.
    if (CommonStrings::DecodeCommas(name, true) != FluidName) continue;
    std::int16_t type = 0;
    READMOD::ReadCheckedIntegerField(line, pos, 0, type, st);
    // A problem with the type field is recorded first, but a failed parse of the whole line
    // replaces it with 2.
    errFlag = static_cast<std::int16_t>(st);
    // A damaged database line leaves the fluid as it was.
    if (!ParseData(line)) errFlag = 2;
    return;
  }
  // Reached when the counted lines, or the file, ran out without a match.
  errFlag = 1;
}
