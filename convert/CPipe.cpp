/*
 * Moves one pipe between its record line and its fields, and derives feet, area and roughness
 * values from what was entered. ParseData walks the line with a single cursor and passes most
 * values with units through the setters, which refresh the derived ones; BuildData writes a common
 * part and, for some targets, a longer tail. Parallel lists hold segments and vertices and must
 * stay equal in length, while callers count their items from 1. The junction table, the target
 * format and the list separator are shared state of the conversion. Pipes are found by number
 * through a table whose slot 0 is kept free.
 */
#include "convert/CPipe.h"

#include <utility>

#include "convert/CommonNumbers.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/READMOD.h"
#include "convert/Units.h"

namespace cvt {

namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {
constexpr double kQuarterPi = 3.1415927 / 4.0;
std::string Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

// Slot i holds the resistance of type i + 1, so HTResistance(3) is the type 3 one. A conductivity
// of -1 fails the test for a positive value in IsHTResistanceDefined, which marks it as not yet
// given. The viscosity model exists from the start because ViscosityData() dereferences it without
// a test.
CPipe::CPipe() : viscosity_(std::make_shared<CViscosityModel>()) {
  for (int i = 0; i < 6; ++i) {
    resistances_[i] = std::make_shared<CHTResistance>();
    resistances_[i]->ResistanceType = static_cast<std::int16_t>(i + 1);
    resistances_[i]->Conductivity = -1;
  }
}

void CPipe::SetName(const std::string& name) { name_ = Convert::CleanNameText(name.substr(0, 20)); }

void CPipe::SetLengthUnits(const std::string& units) {
  lengthUnits_ = CS::Trim(units);
  if (lengthUnits_ != "None") RecomputeLengthTotal();
}

void CPipe::SetElevationUnits(const std::string& units) {
  if (units == elevationUnits_) return;
  // Empty units become "None", the one value the other methods test for.
  elevationUnits_ = units.empty() ? "None" : units;
  RecomputeElevations();
}

void CPipe::SetBeginElevation(float v) {
  if (v == beginElevation_) return;
  beginElevation_ = v;
  if (elevationUnits_ != "None") beginElevFeet_ = v * Units::LengthToFeetFactor(elevationUnits_);
}

// The lengths are summed in their own units and converted once: segments of 10 and 20 with a
// factor of 3 give 90 feet. Without units the former total stays.
void CPipe::RecomputeLengthTotal() {
  if (lengthUnits_ == "None") return;
  float sum = 0;
  for (float l : segLength_) sum += l;
  lengthTotalFeet_ = sum * Units::LengthToFeetFactor(lengthUnits_);
}

void CPipe::RecomputeElevations() {
  if (elevationUnits_ == "None") return;
  const float factor = Units::LengthToFeetFactor(elevationUnits_);
  beginElevFeet_ = beginElevation_ * factor;
  // Indexing the feet list by the size of the other relies on AddSegment and ClearAllSegments
  // changing all four segment lists together.
  for (std::size_t i = 0; i < segEndElev_.size(); ++i) segEndElevFeet_[i] = segEndElev_[i] * factor;
}

void CPipe::AddSegment(float length, float endElevation) {
  // The limit keeps the count within the 16-bit integer that NumLengthSegments returns.
  if (segLength_.size() >= 32767) return;
  segLength_.push_back(length);
  segEndElev_.push_back(endElevation);
  // Zeros go in first so that the lists stay equally long even when there are no units to convert
  // with.
  segLengthFeet_.push_back(0);
  segEndElevFeet_.push_back(0);
  if (lengthUnits_ != "None") {
    segLengthFeet_.back() = length * Units::LengthToFeetFactor(lengthUnits_);
    RecomputeLengthTotal();
  }
  if (elevationUnits_ != "None") segEndElevFeet_.back() = endElevation * Units::LengthToFeetFactor(elevationUnits_);
}

void CPipe::ClearAllSegments() {
  segLength_.clear();
  segEndElev_.clear();
  segLengthFeet_.clear();
  segEndElevFeet_.clear();
}

// A label that finds no junction yields the default entry, so the begin elevation then takes that
// entry's values. The local default must outlive the references the lambda returns.
void CPipe::SetEndElevtionsToJcts() {
  const auto& table = Convert::Junctions;
  const Convert::JunctionEntry empty;
  auto entry = [&](std::int32_t number) -> const Convert::JunctionEntry& {
    const std::int32_t i = Convert::FindJunctionIndexByNumber(number);
    // Index 0 means not found, and the upper bound guards the access to the table.
    return i > 0 && static_cast<std::size_t>(i) < table.size() ? table[static_cast<std::size_t>(i)] : empty;
  };
  const Convert::JunctionEntry& up = entry(UpstreamJctLabel);
  beginElevation_ = up.elevation;
  elevationUnits_ = up.elevationUnits;
  const Convert::JunctionEntry& down = entry(DownstreamJctLabel);
  if (segEndElev_.empty()) return;
  // Equal units need no conversion, so the value is copied without rounding. This also covers two
  // ends that both have no units.
  if (down.elevationUnits == elevationUnits_) {
    segEndElev_[0] = down.elevation;
    return;
  }
  auto unset = [](const std::string& u) { return u.empty() || u == "None"; };
  // With units on one side only there is no way to convert, and the segment keeps its end
  // elevation.
  if (unset(down.elevationUnits) || unset(elevationUnits_)) return;
  // The value goes through feet into the units of the begin elevation: 120 inches become 10 feet,
  // which is then multiplied by the factor for the begin units.
  segEndElev_[0] = down.elevation * Units::LengthToFeetFactor(down.elevationUnits) *
                   Units::FeetToLengthFactor(elevationUnits_);
}

void CPipe::PlaceEndsOnJcts() {
  // A junction line's position is its icon's centre less 240 twips, whatever the icon's size.
  constexpr float kToIconCentre = 240.0f;
  const auto& table = Convert::Junctions;
  const int last = NumVerticies();
  // With fewer than two vertices both labels would not have an end of their own.
  if (last < 2) return;
  for (const auto& [label, vertex] : {std::pair<std::int16_t, int>{UpstreamJctLabel, 1}, {DownstreamJctLabel, last}}) {
    const std::int32_t i = label > 0 ? Convert::FindJunctionIndexByNumber(label) : 0;
    // An end without a junction, or with one not placed on the drawing, keeps its vertex.
    if (i <= 0 || static_cast<std::size_t>(i) >= table.size() || !table[static_cast<std::size_t>(i)].placed) continue;
    const Convert::JunctionEntry& jct = table[static_cast<std::size_t>(i)];
    // A junction at x 1000 puts the pipe's end at 1240.
    SetXwksp(vertex, jct.x + kToIconCentre);
    SetYwksp(vertex, jct.y + kToIconCentre);
  }
}

// Inserts after the vertex numbered afterVert, up to ten vertices; 0 appends at the end. With x
// values 100 and 300, afterVert 1 and a point of 0, 0, 0, the second vertex moves to index 2 and
// the new one gets 200, halfway between.
void CPipe::AddVertex(int afterVert, float x, float y, float z) {
  const int n = NumVerticies();
  if (afterVert < 0 || afterVert > n || n >= 10) return;
  // All six lists grow together, since the accessors and BuildData use one index for them.
  for (auto* list : {&x_, &y_, &z_, &ax_, &ay_, &az_}) list->push_back(0.0f);
  if (afterVert == 0) {
    x_.back() = x;
    y_.back() = y;
    z_.back() = z;
    return;
  }
  // Runs from the end downwards so that each value is copied on before its place is overwritten.
  for (int i = n; i > afterVert; --i)
    for (auto* list : {&x_, &y_, &z_, &ax_, &ay_, &az_}) (*list)[static_cast<std::size_t>(i)] = (*list)[static_cast<std::size_t>(i - 1)];
  const auto at = static_cast<std::size_t>(afterVert);  // the new vertex's index in the lists
  // The point 0, 0, 0 asks for the midpoint of the neighbours. After the last vertex there is no
  // next neighbour, so the new one stays at zero.
  if (x == 0 && y == 0 && z == 0) {
    if (at + 1 < x_.size()) {
      x_[at] = (x_[at - 1] + x_[at + 1]) / 2;
      y_[at] = (y_[at - 1] + y_[at + 1]) / 2;
      z_[at] = (z_[at - 1] + z_[at + 1]) / 2;
    } else {
      x_[at] = y_[at] = z_[at] = 0;
    }
  } else {
    x_[at] = x;
    y_[at] = y;
    z_[at] = z;
  }
}

void CPipe::RemoveVertex(int vertexNum) {
  // A pipe with exactly two vertices keeps both, as they are its ends.
  if (vertexNum < 1 || vertexNum > NumVerticies() || NumVerticies() == 2) return;
  for (auto* list : {&x_, &y_, &z_, &ax_, &ay_, &az_}) list->erase(list->begin() + (vertexNum - 1));
}

// Set the diameter before its units. RecomputeIDFeet turns the units back to "None" while the
// diameter is 0, so units given first are lost. Setting 6 and then inches gives 0.5 feet.
void CPipe::SetID(float v) {
  if (v == id_) return;
  id_ = v > 0 ? v : 0;
  RecomputeIDFeet();
}

void CPipe::SetIDUnits(const std::string& units) {
  const std::string trimmed = CS::Trim(units);
  if (trimmed == idUnits_) return;
  idUnits_ = trimmed;
  RecomputeIDFeet();
}

void CPipe::RecomputeIDFeet() {
  if (idUnits_ == "None" || id_ <= 0) {
    idUnits_ = "None";
    idFeet_ = 0;
    area_ = 0;
    return;
  }
  // Going through SetIDFeet also renews the area whenever the diameter in feet has changed.
  SetIDFeet(static_cast<double>(id_ * Units::LengthToFeetFactor(idUnits_)));
}

void CPipe::SetIDFeet(double v) {
  if (v == idFeet_) return;
  idFeet_ = v;
  RecomputeArea();
}

// The geometry picks the formula. For 0, a diameter of 2 feet gives about 3.14 square feet. For 1,
// the area lies between two circles: diameters of 3 and 1 feet give about 0.785 * (9 - 1) = 6.28.
// Any value outside 0 to 3 leaves the area as it was.
void CPipe::RecomputeArea() {
  switch (Geometry) {
    case 0: area_ = static_cast<float>(kQuarterPi * idFeet_ * idFeet_); break;
    case 1:
      if (NonCylinderDimension1Units == "None" || NonCylinderDimension2Units == "None") {
        area_ = 0;
      } else {
        const double d1 = NonCylinderDimension1 * Units::LengthToFeetFactor(NonCylinderDimension1Units);
        const double d2 = NonCylinderDimension2 * Units::LengthToFeetFactor(NonCylinderDimension2Units);
        area_ = static_cast<float>(kQuarterPi * (d1 * d1 - d2 * d2));
      }
      break;
    case 2:
      // Here the first dimension is itself an area, so its units need the area factor and not the
      // length factor.
      area_ = NonCylinderDimension1Units == "None"
                  ? 0.0f
                  : NonCylinderDimension1 * Units::AreaToSqFeetFactor(NonCylinderDimension1Units);
      break;
    case 3: {
      area_ = static_cast<float>(kQuarterPi * idFeet_ * idFeet_);
      // The coil size gives the ratio of pipe to coil diameter: 0.5 feet in a coil of 5 feet gives
      // 0.1.
      const double coil = NonCylinderDimension1 * Units::LengthToFeetFactor(NonCylinderDimension1Units);
      if (coil != 0) coilRatio_ = static_cast<float>(idFeet_ / coil);  // a coil of no size keeps the old ratio
      break;
    }
    default: break;
  }
}

void CPipe::SetRoughnessUnits(const std::string& units) { roughnessUnits_ = CS::Trim(units); }

void CPipe::SetRoughnessType(std::int16_t type) {
  if (type == roughnessType_) return;
  roughnessType_ = type;
  RecomputeEps();
}

// Types 0 and 5 take the roughness as a length in its own units. Type 1 takes it as a fraction of
// the diameter: 0.001 of 0.5 feet gives 0.0005 feet. Type 2 is smooth, and other types keep the
// last value.
void CPipe::RecomputeEps() {
  switch (roughnessType_) {
    case 0:
    case 5: eps_ = roughnessUnits_ == "None" ? 0.0f : roughness_ * Units::LengthToFeetFactor(roughnessUnits_); break;
    case 1: eps_ = static_cast<float>(roughness_ * idFeet_); break;
    case 2: eps_ = 0; break;
    default: break;
  }
}

void CPipe::SetThicknessUnits(const std::string& units) {
  thicknessUnits_ = units;
  // Slots count from 1 and the array from 0. Slots 1 and 6 keep their own units.
  for (int slot = 2; slot <= 5; ++slot) resistances_[slot - 1]->SetThicknessUnits(units);
}

void CPipe::SetViscosityData(std::shared_ptr<CViscosityModel> model) {
  // A null model is ignored, because BuildData and ViscosityData() need one to be present.
  if (model) viscosity_ = std::move(model);
}

std::string CPipe::ConstraintName(int i) const {
  return i >= 1 && i <= NumConstraints() ? constraints_[static_cast<std::size_t>(i - 1)] : std::string();
}

void CPipe::AddConstraint(const std::string& name) {
  if (name.empty() || constraints_.size() >= 32767) return;
  constraints_.push_back(CS::Trim(name));
}

// The last constraint fills the gap, so order is not kept: removing 1 from A, B, C leaves C, B. A
// caller that deletes while looping must expect a different constraint under the same number.
void CPipe::DeleteConstraint(int i) {
  if (i < 1 || i > NumConstraints()) return;
  constraints_[static_cast<std::size_t>(i - 1)] = constraints_.back();
  constraints_.pop_back();
}

void CPipe::AddFlange(const std::string& name, std::int32_t quantity) {
  // An entry without a positive quantity is dropped.
  if (quantity <= 0 || flanges_.size() >= 32767) return;
  flanges_.emplace_back(name, quantity);
}

void CPipe::AddDesignLimit(std::int16_t parameter, std::int16_t minMax, float value, const std::string& units) {
  if (limits_.size() >= 32767) return;
  limits_.push_back({parameter, minMax, value, units});
}

// Fields are told apart by position alone, so adding, removing or moving one shifts all that
// follow for ParseData. Each list is preceded by its count.
std::string CPipe::BuildData() const {
  const std::string sep = ListSeparator;
  auto text = [](const std::string& s) { return CS::Trim(s); };
  std::string t = std::to_string(number_) + sep + text(name_) + sep + text(lengthUnits_) + sep + text(elevationUnits_) +
                  sep + CN::RecordNumber(beginElevation_) + sep + std::to_string(NumLengthSegments());
  for (std::size_t i = 0; i < segLength_.size(); ++i) t += sep + CN::RecordNumber(segLength_[i]) + sep + CN::RecordNumber(segEndElev_[i]);
  t += sep + std::to_string(VertexType) + sep + std::to_string(NumVerticies());
  for (std::size_t i = 0; i < x_.size(); ++i) {
    t += sep + CN::RecordNumber(x_[i]) + sep + CN::RecordNumber(y_[i]) + sep + CN::RecordNumber(z_[i]);
    // The actual coordinates are written for vertex type 1 only, and ParseData makes the same test
    // before it reads them.
    if (VertexType == 1) t += sep + CN::RecordNumber(ax_[i]) + sep + CN::RecordNumber(ay_[i]) + sep + CN::RecordNumber(az_[i]);
  }
  t += sep + text(ActualXYZUnits) + sep + Bool(Defined) + sep + Bool(Locked) + sep + std::to_string(UpstreamJctLabel) +
       sep + std::to_string(DownstreamJctLabel) + sep + CN::RecordNumber(id_) + sep + text(idUnits_) + sep +
       CN::RecordNumber(NonCylinderDimension1) + sep + text(NonCylinderDimension1Units) + sep + CN::RecordNumber(NonCylinderDimension2) + sep +
       text(NonCylinderDimension2Units) + sep + text(RoughnessDB) + sep + std::to_string(roughnessType_) + sep +
       CN::RecordNumber(roughness_) + sep + text(roughnessUnits_) + sep + viscosity_->BuildData() + sep + std::to_string(Geometry) +
       sep + text(Material) + sep + text(Size) + sep + text(MaterialType) + sep + CN::RecordNumber(Losses) + sep +
       text(PipeLossString) + sep + CN::RecordNumber(DesignFactor) + sep + CN::RecordNumber(DesignFactorLosses) + sep +
       std::to_string(InitialFlowType) + sep + CN::NormalizeDecimalPoint(CN::DoubleText(InitialFlow)) + sep +
       text(InitialFlowUnits) + sep + std::to_string(FluidType) + sep + text(FluidName) + sep + CN::RecordNumber(Temperature) + sep +
       text(TemperatureUnits) + sep + CN::RecordNumber(Density) + sep + text(DensityUnits) + sep + CN::RecordNumber(Viscosity) + sep +
       text(ViscosityUnits) + sep + CN::RecordNumber(VaporPressure) + sep + text(VaporPressureUnits) + sep +
       std::to_string(SpecialCondition) + sep + std::to_string(ModelStatus) + sep + text(PipeClosedBy) + sep +
       std::to_string(WorkspaceID) + sep + CN::RecordNumber(LabelX) + sep + CN::RecordNumber(LabelY) + sep + CN::RecordNumber(VRLabelX) + sep +
       CN::RecordNumber(VRLabelY) + sep + std::to_string(ShowNameNum) + sep + std::to_string(ShowOnWorkspace) + sep +
       std::to_string(ShowInModelData) + sep + std::to_string(ShowInOutput) + sep + std::to_string(ShowOnVR) + sep +
       std::to_string(PipeColor) + sep + std::to_string(PipeStyle) + sep + std::to_string(PipeThickness) + sep +
       std::to_string(HeatTransferModel) + sep + CN::RecordNumber(U) + sep + text(U_Units) + sep + std::to_string(Internal_hc) +
       sep + CN::RecordNumber(AmbientTemperature) + sep + text(AmbientTemperatureUnits) + sep + CN::RecordNumber(HTAreaRatio) + sep +
       std::to_string(NumDesignLimits());
  for (const CDesignLimit& l : limits_)
    t += sep + std::to_string(l.Parameter) + sep + std::to_string(l.MinMax) + sep + CN::RecordNumber(l.Value) + sep + text(l.Units);
  // The length is taken after trimming so that it matches the text written. ParseData takes the
  // notes by this count, which lets them contain separators.
  const std::string notes = text(Notes);
  t += sep + std::to_string(notes.size()) + sep + notes + sep + CN::RecordNumber(DesignFactorHeatTransfer) + sep +
       Bool(WSLabelDefaultLocation) + sep + WSLabelFontName + sep + CN::RecordNumber(WSLabelFontSize) + sep +
       std::to_string(WSLabelFontBold) + sep + std::to_string(WSLabelFontItalic) + sep + std::to_string(WSLabelColor);
  // The short layout ends here; ParseData recognises the long one by the text that is left after
  // the label colour.
  if (TargetFormat != 4 && TargetFormat != 31) return t;
  t += sep + std::to_string(optimize_) + sep + CS::EncodeCommas(sizeRange_) + sep + std::to_string(LinkData) + sep +
       std::to_string(NumConstraints());
  // Encoded commas keep a name in one field; ParseData decodes them.
  for (const std::string& c : constraints_) t += sep + CS::EncodeCommas(c);
  t += sep + CN::RecordNumber(StaticBoundaryAngle) + sep + text(ConductivityUnits) + sep + text(thicknessUnits_) + sep +
       std::to_string(ResistanceGeometry);
  // The count has to stand before the records, so they are gathered aside first. Slots without a
  // thickness or convection coefficient are left out, and each record begins with its type, which
  // tells the reader its slot. If only slots 3 and 6 are in use, the line gets 2 followed by those
  // two records.
  std::string used;
  int count = 0;
  for (const auto& r : resistances_) {
    if (r->Thickness() > 0 || r->ConvectionCoeff != 0) {
      ++count;
      used += sep + r->BuildData();
    }
  }
  t += sep + std::to_string(count) + used + sep + std::to_string(NumFlanges());
  for (const auto& [name, quantity] : flanges_) t += sep + name + sep + std::to_string(quantity);
  t += sep + CS::EncodeCommas(PipeCostDBDesc) + sep + CS::EncodeCommas(AddLossCostDBDesc) + sep +
       CS::EncodeCommas(FlangeCostDBDesc);
  return t;
}

// Reads the fields strictly in order, with pos as a 1-based cursor that each read moves on. Values
// with a setter are read into a local that starts from the present value, then handed to the
// setter. Counts are set to 0 before they are read, so that an earlier number is not taken for a
// count.
void CPipe::ParseData(const std::string& record) {
  using namespace READMOD;
  // The former flag is put back at the end, so a read started while another is under way does not
  // clear it.
  const bool wasReading = reading_;
  reading_ = true;
  std::int32_t pos = 1;
  std::int16_t status = 0;
  auto text = [&](std::string& field) { ReadTextField(record, pos, kDelimList, field, status); };
  auto real = [&](float& field) { ReadSingleField(record, pos, kDelimList, field, status); };
  auto integer = [&](std::int16_t& field) { ReadIntegerField(record, pos, kDelimList, field, status); };
  auto wide = [&](std::int32_t& field) { ReadLongField(record, pos, kDelimList, field, status); };
  auto truth = [&](bool& field) { ReadBooleanField(record, pos, kDelimList, field, status); };
  // Used for the fields whose unset state is an empty string, where the record writes "None".
  auto noneIsEmpty = [](std::string& s) {
    if (s == "None") s.clear();
  };
  std::string s;
  float f = 0;
  std::int16_t n = 0;

  integer(number_);
  text(name_);
  s = lengthUnits_;
  text(s);
  SetLengthUnits(s);
  s = elevationUnits_;
  text(s);
  SetElevationUnits(s);
  f = beginElevation_;
  real(f);
  SetBeginElevation(f);
  n = 0;
  integer(n);
  ClearAllSegments();
  // The status of the last read ends the loop, so a count larger than the record can fill does not
  // run to its end.
  for (int i = 0; i < n && status == 0; ++i) {
    float length = 0, end = 0;
    real(length);
    real(end);
    AddSegment(length, end);
  }
  integer(VertexType);
  n = 0;
  integer(n);
  // The upper bound is the limit AddVertex keeps. The lower one matters because a negative count
  // cast to an unsigned size would be huge.
  if (n >= 0 && n <= 10) {
    // The actual coordinates get zeros too, even for vertex types that do not store them, which
    // keeps the six lists equally long.
    for (auto* list : {&x_, &y_, &z_, &ax_, &ay_, &az_}) list->assign(static_cast<std::size_t>(n), 0.0f);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
      real(x_[i]);
      real(y_[i]);
      real(z_[i]);
      if (VertexType == 1) {
        real(ax_[i]);
        real(ay_[i]);
        real(az_[i]);
      }
    }
  }
  text(ActualXYZUnits);
  truth(Defined);
  truth(Locked);
  integer(UpstreamJctLabel);
  integer(DownstreamJctLabel);
  // The diameter comes before its units, the order SetID and SetIDUnits depend on.
  f = id_;
  real(f);
  SetID(f);
  s = idUnits_;
  text(s);
  SetIDUnits(s);
  real(NonCylinderDimension1);
  text(NonCylinderDimension1Units);
  real(NonCylinderDimension2);
  text(NonCylinderDimension2Units);
  text(RoughnessDB);
  n = roughnessType_;
  integer(n);
  SetRoughnessType(n);
  real(roughness_);
  s = roughnessUnits_;
  text(s);
  SetRoughnessUnits(s);
  // A new model replaces the old one instead of being read into it, since a model handed in
  // through SetViscosityData may be shared with another holder.
  viscosity_ = std::make_shared<CViscosityModel>();
  viscosity_->ParseData(record, pos);
  integer(Geometry);
  text(Material);
  text(Size);
  text(MaterialType);
  // A trailing S on the type of a steel pipe marks stainless steel: "40S" becomes "40" with the
  // other material. "XS" is kept because of its leading X, and a lone "S" by the length test.
  if (Material == "Steel" && MaterialType.size() > 1 && MaterialType.back() == 'S' && MaterialType[0] != 'X') {
    Material = "Stainless Steel";
    MaterialType.pop_back();
  }
  real(Losses);
  s.clear();
  text(s);
  // The length is checked before the comparison; a list shorter than the prefix is dropped.
  const std::string& prefix = LossStringPrefix;
  // A list that carries the prefix (every list, while no converter sets one) is of the present
  // numbering; any other list is renumbered from the old fitting codes.
  if (s.size() < prefix.size())
    s.clear();
  else if (s.compare(0, prefix.size(), prefix) == 0)
    s = s.substr(prefix.size());
  else
    s = Convert::ConvertFittingCodeList(s);
  PipeLossString = CS::IsTextSpecified(s) ? s : std::string();
  real(DesignFactor);
  real(DesignFactorLosses);
  integer(InitialFlowType);
  ReadDoubleField(record, pos, kDelimList, InitialFlow, status);
  text(InitialFlowUnits);
  integer(FluidType);
  text(FluidName);
  noneIsEmpty(FluidName);
  if (FluidType == 2 || FluidType == 3) {
    real(Pressure);
    text(PressureUnits);
    noneIsEmpty(PressureUnits);
  }
  real(Temperature);
  text(TemperatureUnits);
  noneIsEmpty(TemperatureUnits);
  real(Density);
  text(DensityUnits);
  real(Viscosity);
  text(ViscosityUnits);
  real(VaporPressure);
  text(VaporPressureUnits);
  integer(SpecialCondition);
  integer(ModelStatus);
  text(PipeClosedBy);
  noneIsEmpty(PipeClosedBy);
  integer(WorkspaceID);
  real(LabelX);
  real(LabelY);
  real(VRLabelX);
  real(VRLabelY);
  integer(ShowNameNum);
  integer(ShowOnWorkspace);
  integer(ShowInModelData);
  integer(ShowInOutput);
  integer(ShowOnVR);
  wide(PipeColor);
  integer(PipeStyle);
  integer(PipeThickness);
  integer(HeatTransferModel);
  real(U);
  text(U_Units);
  integer(Internal_hc);
  real(AmbientTemperature);
  text(AmbientTemperatureUnits);
  real(HTAreaRatio);
  // A ratio of zero or less would make every resistance fail IsHTResistanceDefined if used as its
  // area ratio, so the default of 1 stands in.
  if (HTAreaRatio <= 0) HTAreaRatio = 1;
  const bool skipResistances = HeatTransferModel == 2 && U > 0;
  n = 0;
  integer(n);
  ClearAllDesignLimits();
  for (int i = 0; i < n && status == 0; ++i) {
    CDesignLimit l;
    integer(l.Parameter);
    integer(l.MinMax);
    real(l.Value);
    text(l.Units);
    AddDesignLimit(l.Parameter, l.MinMax, l.Value, l.Units);
  }
  n = 0;
  integer(n);
  // Counts the character at pos as well: with 100 characters and pos 91, ten are left.
  const auto remaining = static_cast<std::int32_t>(record.size()) - pos + 1;
  if (n < 1 || remaining < n) {
    // Without notes the field is empty, and just its separator is stepped over.
    pos += 1;
  } else {
    Notes = record.substr(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(n));
    // Steps over the notes and the separator after them: from pos 50, four characters fill 50 to
    // 53 and reading goes on at 55.
    pos += n + 1;
  }
  real(DesignFactorHeatTransfer);
  truth(WSLabelDefaultLocation);
  text(WSLabelFontName);
  real(WSLabelFontSize);
  integer(WSLabelFontBold);
  integer(WSLabelFontItalic);
  if (WSLabelFontName == "None") {
    // The converter keeps no default label font.
    WSLabelFontName.clear();
    WSLabelFontSize = 0;
    WSLabelFontBold = 0;
    WSLabelFontItalic = 0;
  }
  wide(WSLabelColor);
  if (WSLabelColor < 0) WSLabelColor = 0;
  const bool longRecord = pos <= static_cast<std::int32_t>(record.size());
  if (longRecord) {
    n = optimize_;
    integer(n);
    // The values 4 and -1 are both stored as 5, and others are kept.
    optimize_ = (n == 4 || n == -1) ? 5 : n;
    s = sizeRange_;
    text(s);
    SetPipeSizeRangeName(CS::DecodeCommas(s));
    integer(LinkData);
    n = 0;
    integer(n);
    for (int i = 0; i < n && status == 0; ++i) {
      s.clear();
      text(s);
      AddConstraint(CS::DecodeCommas(s));
    }
    real(StaticBoundaryAngle);
    text(ConductivityUnits);
    s = "None";
    text(s);
    SetThicknessUnits(s);
    integer(ResistanceGeometry);
    // New objects clear the slots that the record does not mention, and leave no pointer null for
    // HTResistance().
    for (auto& r : resistances_) r = std::make_shared<CHTResistance>();
    if (!skipResistances && status == 0) {
      n = 0;
      integer(n);
      for (int i = 0; i < n && i < 6 && status == 0; ++i) {
        auto r = std::make_shared<CHTResistance>();
        r->ParseData(record, pos);
        // The slot follows from the record's own type, not from its place in the list. If a type
        // occurs twice the later one stays, and a type outside 1 to 6 is dropped.
        if (r->ResistanceType >= 1 && r->ResistanceType <= 6) resistances_[r->ResistanceType - 1] = r;
      }
    }
    ClearFlangeData();
    n = 0;
    integer(n);
    for (int i = 0; i < n && status == 0; ++i) {
      // Starts at 0 on each turn, a quantity that AddFlange refuses.
      std::int32_t quantity = 0;
      s.clear();
      text(s);
      wide(quantity);
      AddFlange(CS::DecodeCommas(s), quantity);
    }
    for (std::string* d : {&PipeCostDBDesc, &AddLossCostDBDesc, &FlangeCostDBDesc}) {
      text(*d);
      *d = CS::DecodeCommas(*d);
    }
    // The resistances were created after the units were read, and their records carry none.
    // Passing the units on again gives slots 2 to 5 their thickness in feet.
    SetThicknessUnits(thicknessUnits_);
  }
  reading_ = wasReading;
}

namespace Convert {

// Starts with one null entry, so real pipes begin at 1 and index 0 can mean not found.
std::vector<std::shared_ptr<CPipe>> Pipes(1);

// Searches in order, skips null entries and returns the first match, so with duplicate numbers the
// lowest index wins. Both -12 and 12 find pipe 12.
std::int32_t FindPipeIndexByNumber(std::int32_t number) {
  const std::int32_t wanted = number < 0 ? -number : number;
  for (std::size_t i = 1; i < Pipes.size(); ++i)
    if (Pipes[i] && Pipes[i]->Number() == wanted) return static_cast<std::int32_t>(i);
  return 0;
}

}  // namespace Convert

}  // namespace cvt
