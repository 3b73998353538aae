/*
 * Reads the separated record lines of the 3.0 model format and holds the pieces that the 2.0
 * converter shares. OldRecordFields consumes a line from the left, so the sequence of calls in a
 * reader is the layout of the line, and a call added, dropped or moved shifts the fields behind
 * it. Pipe lines fill objects already placed in Convert::Pipes. Junction lines fill one record of
 * the junction store and slot 1 of the store for their type. Once the pipes are read, two
 * collecting functions list the different viscosity models and fluids found among them.
 */
#include "convert/ConvertVozidi3.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "convert/CPipe.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/Convert.h"
#include "convert/ConvertState.h"
#include "convert/OldJunctionLines.h"
#include "convert/READMOD.h"

namespace cvt::ConvertVozidi3 {

namespace CS = CommonStrings;
namespace CN = CommonNumbers;

namespace {

// An empty separator would be found at position 0 of any text and no field would ever be passed,
// so a comma takes its place. The reference stays valid, since it points to the run's setting or
// to a static string.
const std::string& Separator() {
  static const std::string comma = ",";
  return ListSeparator.empty() ? comma : ListSeparator;
}

// Follows the same rule as Single in the 2.0 reader: a number outside the float range, such as
// 1e39, becomes 0.
float ToSingleValue(double v) {
  if (v > 3.4028234663852886e38 || v < -3.4028234663852886e38) return 0.0f;
  return static_cast<float>(v);
}

}  // namespace

// ---- fields of the oldest record lines ----

bool OldRecordFields::HasSeparator() const { return rest_.find(Separator()) != std::string::npos; }

// The last field has no separator behind it and is not removed. On "1,2,5" repeated calls of
// Number therefore give 1, 2, 5 and then 5 again, so a reader asks HasSeparator before it takes
// fields that only some lines have.
void OldRecordFields::Advance() {
  const auto at = rest_.find(Separator());
  if (at != std::string::npos) rest_ = rest_.substr(at + Separator().size());
}

double OldRecordFields::Number() {
  const double v = CN::LeadingValue(rest_);
  Advance();
  return v;
}

// False means that the target kept its value, not that the field was left in place: Number has
// already moved past it.
bool OldRecordFields::Integer(std::int16_t& value) {
  const auto v = CN::RoundToInteger(Number());
  if (!v) return false;
  value = *v;
  return true;
}

// Needs a separator behind the field. An empty field between two separators gives an empty text
// and true; an unfinished last field gives false, and both the target and the position stay as
// they were.
bool OldRecordFields::Text(std::string& value) {
  const auto at = rest_.find(Separator());
  if (at == std::string::npos) return false;
  value = CS::Trim(rest_.substr(0, at));
  rest_ = rest_.substr(at + Separator().size());
  return true;
}

void OldRecordFields::Skip() { Advance(); }

// ---- pieces of the junction lines shared by the 2.0 and 3.0 readers ----

namespace {
namespace V4 = ConvertVozidi4;

float SingleOf(OldRecordFields& f) { return ToSingleValue(f.Number()); }

}  // namespace

// Reads the numbers into slots 1 and 2 of the junction's list, and into connection as far as that
// reaches. A number that cannot be read keeps the one already in the junction's list.
void ReadTwoPipes(OldRecordFields& f, V4::JunctionRecord& j, std::span<std::int16_t> connection) {
  if (j.PipeNumber.size() < 3) j.PipeNumber.resize(11, 0);
  for (std::size_t k = 1; k <= 2; ++k) {
    std::int16_t v = j.PipeNumber[k];
    f.Integer(v);
    j.PipeNumber[k] = v;
    // Slot 0 is not filled, so a span needs three entries to receive both numbers; an empty one
    // receives none.
    if (k < connection.size()) connection[k] = v;
  }
}

// The loss type is left to the caller, because its distance from these four fields differs: an
// orifice, for example, has its flow area and radius ratio in between.
void ReadCurveUnits(OldRecordFields& f, V4::LossCurve& c) {
  f.Integer(c.PressureType);
  f.Text(c.PressureUnits);
  f.Integer(c.FlowType);
  f.Text(c.FlowUnits);
}

void ReadFiveConstants(OldRecordFields& f, V4::LossCurve& c) {
  // The number of fields consumed is the size of the array, so changing that size would shift the
  // fields that follow in the line.
  for (float& k : c.CurveFitConstant) k = SingleOf(f);
}

void ReadLossFactorGroups(OldRecordFields& f, V4::JunctionRecord& j, std::int16_t count, V4::PipeIntegers& connection,
                          std::span<float> kIn, std::span<float> kOut) {
  // Factors are kept from slot 1, so spans of five entries hold four pipes. The shorter of the two
  // spans decides.
  const int capacity = static_cast<int>(std::min(kIn.size(), kOut.size())) - 1;
  // The first callback reads the factors of one group; the second copies the factors of one slot
  // to another, so that they stay with their pipe.
  ReadPipeGroups(
      f, j, count, connection,
      [&](int k) {
        // Both factors are read before the slot is checked, so a group without a slot still uses
        // up its two fields and the next group starts in the right place. The two declarators are
        // evaluated from left to right, which keeps the order in, out.
        const float in = SingleOf(f), out = SingleOf(f);
        if (k < 1 || k > capacity) return;
        kIn[static_cast<std::size_t>(k)] = in;
        kOut[static_cast<std::size_t>(k)] = out;
      },
      [&](int from, int to) {
        if (to > capacity) return;
        kIn[static_cast<std::size_t>(to)] = kIn[static_cast<std::size_t>(from)];
        kOut[static_cast<std::size_t>(to)] = kOut[static_cast<std::size_t>(from)];
      });
  // The count follows what was kept: six pipes in the line with a capacity of four leave 4.
  if (j.NumberOfPipes > capacity) j.NumberOfPipes = static_cast<std::int16_t>(capacity);
}

void ReadReservoirGroups(OldRecordFields& f, V4::JunctionRecord& j, std::int16_t count, V4::ReservoirRecord& r) {
  ReadPipeGroups(
      f, j, count, r.ConnectionPipeNumber,
      [&](int k) {
        // A group for slot 0 is read into locals only and then dropped, so that the position in
        // the line stays right.
        std::int16_t lossType = k == 0 ? std::int16_t{0} : r.LossType[static_cast<std::size_t>(k)];
        f.Integer(lossType);
        const float kIn = SingleOf(f), kOut = SingleOf(f), rd = SingleOf(f);
        if (k == 0) return;
        const auto at = static_cast<std::size_t>(k);
        r.LossType[at] = lossType;
        r.K_In[at] = kIn;
        r.K_Out[at] = kOut;
        r.R_D[at] = rd;
        // A group carries no depth of its own, so the pipe gets the liquid elevation, which the
        // caller must have read by now.
        r.PipeDepth[at] = r.LiquidElevation;
      },
      [&](int from, int to) {
        const auto a = static_cast<std::size_t>(from), b = static_cast<std::size_t>(to);
        r.LossType[b] = r.LossType[a];
        r.K_In[b] = r.K_In[a];
        r.K_Out[b] = r.K_Out[a];
        r.R_D[b] = r.R_D[a];
        r.PipeDepth[b] = r.PipeDepth[a];
      });
}

// Last step for a pump, run when its constants and the junction's raw data file name have been
// read. Only type 0 marks the configuration in slot 1 as the current and only one; types 1 and 2
// become design-point pumps with subtypes 0 and 1.
void FinishOldPumpLine(V4::PumpRecord& p, V4::JunctionRecord& j, CPumpConfiguration& config) {
  if (p.PumpType == 0) {
    p.CurrentConfig = p.NumConfigs = 1;
  } else if (p.PumpType == 1 || p.PumpType == 2) {
    // A design-point pump: the first constant is the design flow or head.
    p.PumpSubType = static_cast<std::int16_t>(p.PumpType - 1);
    // The value is moved, not copied: it is saved first and its place among the constants is then
    // cleared, so that it is not taken for part of a curve.
    p.DesignFlowHead = p.CurveFitConstant[0];
    p.CurveFitConstant[0] = 0;
    p.DesignFlowHeadUnits = p.FlowUnits;
  }
  // The text must be taken over before the next line replaces the file name with "None".
  p.PumpCurveText = j.RawDataFileName;
  j.RawDataFileName = "None";
  config.RawDataFileName = "None";
}

void SetLossValueFromCurve(const V4::LossCurve& c, float& lossValue) {
  // For loss types 2 and 3 the first constant belongs to the curve and the loss value is 0. For
  // other types it is the loss factor itself: type 0 with a first constant of 2.5 gives 2.5.
  lossValue = c.LossType == 2 || c.LossType == 3 ? 0.0f : c.CurveFitConstant[0];
}

void ReadAreaChangeOrBendBlock(OldRecordFields& f, V4::JunctionRecord& j, std::int16_t code) {
  // Every code but 5 is read as a bend; the callers pass only 5 and 6.
  if (code == 5) {
    V4::AreaChangeRecord& a = V4::AreaChangeRecords[1];
    f.Integer(a.Number);
    f.Integer(a.ACType);
    f.Integer(a.Transition);
    a.Angle = SingleOf(f);
    a.LossValueUser = SingleOf(f);
    ReadTwoPipes(f, j, a.ConnectionPipeNumber);
  } else {
    V4::BendRecord& b = V4::BendRecords[1];
    f.Integer(b.Number);
    f.Integer(b.ElbowType);
    b.Angle = SingleOf(f);
    b.R_D = SingleOf(f);
    b.LossValueUser = SingleOf(f);
    ReadTwoPipes(f, j, b.ConnectionPipeNumber);
  }
}

void ReadOrificeOrScreenBlock(OldRecordFields& f, V4::JunctionRecord& j, std::int16_t code, bool flowAreaKindMayFollow) {
  // Orifices and screens share a record type and a line layout and differ only in the store; every
  // code but 12 goes to the screens.
  V4::LossComponentRecord& o = (code == 12 ? V4::OrificeRecords : V4::ScreenRecords)[1];
  f.Integer(o.Number);
  f.Integer(o.ComponentType);
  f.Integer(o.Curve.LossType);
  o.FlowArea = SingleOf(f);
  f.Text(o.FlowAreaUnits);
  o.RadiusRatio = SingleOf(f);
  ReadCurveUnits(f, o.Curve);
  ReadTwoPipes(f, j, {});
  o.Areas.RestrictedArea = SingleOf(f);
  f.Text(o.Areas.RestrictedAreaUnits);
  ReadFiveConstants(f, o.Curve);
  // If no separator is left, the rest is still the last constant, and reading on would take that
  // constant for the flow area type. The field is expected for orifices only, and only when the
  // caller allows it.
  if (code == 12 && flowAreaKindMayFollow && f.HasSeparator()) f.Integer(o.FlowAreaType);
  SetLossValueFromCurve(o.Curve, o.LossValue);
}

void ReadVenturiBlock(OldRecordFields& f, V4::JunctionRecord& j) {
  // The layout is that of an orifice without the component type, the radius ratio and the
  // restricted area, which is why it has its own reader.
  V4::LossComponentRecord& v = V4::VenturiRecords[1];
  f.Integer(v.Number);
  f.Integer(v.Curve.LossType);
  v.FlowArea = SingleOf(f);
  f.Text(v.FlowAreaUnits);
  ReadCurveUnits(f, v.Curve);
  ReadTwoPipes(f, j, {});
  ReadFiveConstants(f, v.Curve);
  SetLossValueFromCurve(v.Curve, v.LossValue);
}

void ReadGeneralComponentBlock(OldRecordFields& f, V4::JunctionRecord& j) {
  V4::LossComponentRecord& g = V4::GenCompRecords[1];
  f.Integer(g.Number);
  f.Integer(g.Curve.LossType);
  // The field after the loss type is kept as the junction's icon index; if it gives no integer,
  // the index stays as it was.
  std::int16_t aux = j.IconIndex;
  f.Integer(aux);
  j.IconIndex = aux;
  ReadCurveUnits(f, g.Curve);
  ReadTwoPipes(f, j, {});
  ReadFiveConstants(f, g.Curve);
  SetLossValueFromCurve(g.Curve, g.LossValue);
}

void ReadTeeBlock(OldRecordFields& f, V4::JunctionRecord& j, bool lossKind) {
  V4::TeeWyeRecord& t = V4::TeeWyeRecords[1];
  // Three pipes are stored from slot 1, so the list needs at least four entries.
  if (j.PipeNumber.size() < 4) j.PipeNumber.resize(11, 0);
  f.Integer(t.Number);
  f.Integer(t.TYType);
  f.Integer(t.Angle);
  f.Integer(t.Rotation);
  // Only 3.0 lines have this field. For a 2.0 line the record keeps the loss type it was created
  // with.
  if (lossKind) f.Integer(t.LossType);
  for (std::size_t k = 1; k <= 3; ++k) {
    f.Integer(t.ConnectionPipeNumber[k]);
    j.PipeNumber[k] = t.ConnectionPipeNumber[k];
  }
}

void ReadDeadEndBlock(OldRecordFields& f, V4::JunctionRecord& j) {
  V4::DeadEndRecord& d = V4::DeadEndRecords[1];
  f.Integer(d.Number);
  // A dead end has a single pipe, kept in slot 1 of its own record and of the junction's list.
  f.Integer(d.ConnectionPipeNumber[1]);
  if (j.PipeNumber.size() < 2) j.PipeNumber.resize(11, 0);
  j.PipeNumber[1] = d.ConnectionPipeNumber[1];
}

// ---- shared procedures ----

std::string ConvertVozidi3FluidRecord(std::int16_t fluidType, const std::string& description,
                                      const std::string& fallbackName) {
  const std::string& sep = Separator();
  // The position is shared by the reads below and moves on with them. The order of the
  // declarations is therefore the order of the fields in the description and must not be changed.
  std::int32_t position = 1;
  std::int16_t status = 0;
  auto text = [&]() {
    std::string field;
    READMOD::ReadTextField(description, position, READMOD::kDelimList, field, status);
    // A text that cannot be read becomes empty and a number becomes 0, so a short description
    // still gives a complete record.
    return status == READMOD::kFieldRead ? CS::Trim(field) : std::string();
  };
  auto single = [&]() {
    float v = 0.0f;
    READMOD::ReadSingleField(description, position, READMOD::kDelimList, v, status);
    return status == READMOD::kFieldRead ? v : 0.0f;
  };
  std::string name;
  READMOD::ReadTextField(description, position, READMOD::kDelimList, name, status);
  name = CS::Trim(name);
  // The fallback steps in when the name is missing or blank, and only if the caller has given one.
  if ((status != READMOD::kFieldRead || name.empty()) && !fallbackName.empty()) name = fallbackName;
  std::string units[6];  // temperature, then the five properties
  for (std::string& u : units) u = text();
  // Declarators in one declaration are evaluated from left to right, so the maximum is read before
  // the minimum.
  const float maxTemp = single(), minTemp = single();
  std::vector<float> constants[5];
  // Five constants for each of the five properties make 25 numbers in a row, property by property;
  // the five equations come after them.
  for (auto& list : constants)
    for (int k = 0; k < 5; ++k) list.push_back(single());
  std::string equations[5];
  for (std::string& e : equations) e = text();
  const std::string fileName = text();
  const float refTemp = single(), refEnthalpy = single();
  const std::string refEnthalpyUnits = text();

  // A fluid of type 0 is known by its name alone: "Water" gives "Water,0,Water" with a comma as
  // separator.
  if (fluidType == 0) return name + sep + "0" + sep + name;
  // Types other than 0 and 1 have no record, and the caller gets an empty text.
  if (fluidType != 1) return {};
  std::string r = name + sep + "1" + sep + name + sep + "0" + sep + units[0] + sep + CN::RecordNumber(maxTemp) + sep +
                  CN::RecordNumber(minTemp);
  // Each property below starts with a separator of its own, so these nine leave nine empty fields
  // behind the minimum temperature.
  for (int k = 0; k < 9; ++k) r += sep;
  for (int p = 0; p < 5; ++p) {
    const std::string& eq = equations[p];
    // A property with an equation is written as 1, its units and the equation, and its constants
    // are left out. The others are written as 0, units, count and constants. units[0] is the
    // temperature's, hence p + 1.
    if (eq != "None" && !CS::Trim(eq).empty()) {
      r += sep + "1" + sep + units[p + 1] + sep + eq;
      continue;
    }
    const std::int32_t n = Convert::CountToLastNonZero(constants[p]);
    // The count stands before the constants and must match the number written in the loop, because
    // the length of this part varies.
    r += sep + "0" + sep + units[p + 1] + sep + CN::IntText(n);
    for (std::int32_t k = 0; k < n; ++k) r += sep + CN::RecordNumber(constants[p][static_cast<std::size_t>(k)]);
  }
  r += sep + "0" + sep + "None" + sep + "None" + sep + "0" + sep + "0";
  r += sep + fileName + sep + CN::RecordNumber(refTemp) + sep + CN::RecordNumber(refEnthalpy) + sep + refEnthalpyUnits;
  return r;
}

void ReadJunctionHeadLine(const std::string& line, std::int16_t& number, float& x, float& y, std::int16_t& type) {
  const std::string& sep = Separator();
  // The line is cut from the left. For example "0,12,3.5,4,2" gives number 12, x 3.5, y 4 and type
  // 2. An output whose field is missing or gives no integer keeps the value the caller put in.
  std::string rest = line;
  // Fields 1 to 4 end at a separator; a field without one keeps its output and the rest.
  auto cut = [&](std::string& field) {
    const auto at = rest.find(sep);
    if (at == std::string::npos) return false;
    field = rest.substr(0, at);
    rest = rest.substr(at + sep.size());
    return true;
  };
  std::string field;
  cut(field);  // field 1 is not used
  if (cut(field))
    if (const auto v = CN::RoundToInteger(CN::LeadingValue(field))) number = *v;
  if (cut(field)) x = ToSingleValue(CN::LeadingValue(field));
  if (cut(field)) y = ToSingleValue(CN::LeadingValue(field));
  // The type is the last field, with no separator behind it, so it is read from the rest instead
  // of through cut.
  if (const auto v = CN::RoundToInteger(CN::LeadingValue(rest))) type = *v;
}

// Codes 21 to 24 become general components. Other codes pass unchanged, so 25 stays 25.
std::int16_t MapVozidi3JunctionType(std::int16_t code) { return code >= 21 && code <= 24 ? std::int16_t{20} : code; }

// The 2.0 numbering ends with the general component at 18, whereas 18 and 19 are a jet pump and a
// volume balance in 3.0 lines. The two mapping functions must not be exchanged.
std::int16_t MapVozidi2JunctionType(std::int16_t code) { return code >= 18 ? std::int16_t{20} : code; }

// ---- pipes ----

void ReadPipeHeadLine(const std::string& line, std::int16_t& a, std::int16_t& b, float& x1, float& y1, float& x2,
                      float& y2, float& x3, float& y3) {
  // The line holds both ends first and the bend point third. Whether the third point counts is
  // known only from the pipe's second line.
  OldRecordFields f(line);
  f.Integer(a);
  f.Integer(b);
  x1 = ToSingleValue(f.Number());
  y1 = ToSingleValue(f.Number());
  x2 = ToSingleValue(f.Number());
  y2 = ToSingleValue(f.Number());
  x3 = ToSingleValue(f.Number());
  y3 = ToSingleValue(f.Number());
}

// Reads the part of a pipe line up to the second dimension's units and leaves f at the roughness,
// which the two formats treat differently. The name and units are set only if their field was
// read, so the defaults of the pipe survive.
void ReadOldPipeGeometry(OldRecordFields& f, CPipe& p) {
  std::int16_t number = 0;
  std::string text;
  if (f.Integer(number)) p.SetNumber(number);
  if (f.Text(text)) p.SetName(text);
  // Any number other than 0 counts as true, so -1 and 1 mean the same.
  p.Defined = f.Number() != 0.0;
  p.Locked = f.Number() != 0.0;
  f.Integer(p.UpstreamJctLabel);
  f.Integer(p.DownstreamJctLabel);
  const float length = ToSingleValue(f.Number());
  // The length is added as a segment and does not replace one, so the function expects a newly
  // built pipe.
  p.AddSegment(length, 0.0f);
  if (f.Text(text)) p.SetLengthUnits(text);
  p.SetID(ToSingleValue(f.Number()));
  if (f.Text(text)) p.SetIDUnits(text);
  p.NonCylinderDimension1 = ToSingleValue(f.Number());
  f.Text(p.NonCylinderDimension1Units);
  p.NonCylinderDimension2 = ToSingleValue(f.Number());
  f.Text(p.NonCylinderDimension2Units);
}

// Goes on directly after the roughness type. It stops at the vapor pressure because its units end
// a 2.0 line but are followed by more fields in a 3.0 line, so the callers read them in different
// ways.
void ReadOldPipeMaterialAndFluid(OldRecordFields& f, CPipe& p) {
  auto single = [&]() { return ToSingleValue(f.Number()); };
  f.Text(p.Material);
  f.Integer(p.Geometry);
  f.Text(p.Size);
  f.Text(p.MaterialType);
  p.Losses = single();
  // This field is not taken over, but it has to be passed to reach the initial flow.
  f.Skip();
  p.InitialFlow = f.Number();
  f.Text(p.InitialFlowUnits);
  f.Integer(p.InitialFlowType);
  f.Integer(p.FluidType);
  f.Text(p.FluidName);
  p.Temperature = single();
  f.Text(p.TemperatureUnits);
  p.Density = single();
  f.Text(p.DensityUnits);
  p.Viscosity = single();
  f.Text(p.ViscosityUnits);
  p.VaporPressure = single();
}

// Fills a pipe that must already stand in its slot. Through bend it tells the caller whether the
// third point of the head line belongs to the pipe; bend keeps its value if the field gives no
// integer.
void ParseVozidi3PipeRecord(std::int32_t index, const std::string& line, std::int16_t& bend) {
  if (index < 1 || index >= static_cast<std::int32_t>(Convert::Pipes.size()) || !Convert::Pipes[static_cast<std::size_t>(index)])
    throw RunError(kErrSubscript, "Subscript out of range");
  CPipe& p = *Convert::Pipes[static_cast<std::size_t>(index)];
  OldRecordFields f(line);
  auto single = [&]() { return ToSingleValue(f.Number()); };
  auto integer = [&](std::int16_t& target) { f.Integer(target); };

  ReadOldPipeGeometry(f, p);
  p.SetRoughness(single());
  std::string roughnessUnits;
  // A roughness whose units are missing or empty, or name the Hazen-Williams factor, is stored
  // with the units "None".
  if (!f.Text(roughnessUnits) || roughnessUnits.empty() || roughnessUnits == "C Hazen-Williams") roughnessUnits = "None";
  p.SetRoughnessUnits(roughnessUnits);
  std::int16_t roughnessType = p.RoughnessType();
  if (f.Integer(roughnessType)) {
    // The old roughness types 5 and 6 were the paper-stock models; 7 and 8 moved down by two.
    switch (roughnessType) {
      // The switch looks at the old number once, so a 6 that becomes 7 is not changed again to 5.
      // Types 5 and 6 also set the viscosity model, which decides further down how the viscosity
      // fields are read.
      case 5: roughnessType = 0; p.ViscosityData().SetViscosityModel(1); break;
      case 6: roughnessType = 7; p.ViscosityData().SetViscosityModel(2); break;
      case 7: roughnessType = 5; break;
      case 8: roughnessType = 6; break;
      default: break;
    }
    p.SetRoughnessType(roughnessType);
  }
  ReadOldPipeMaterialAndFluid(f, p);
  f.Text(p.VaporPressureUnits);
  integer(p.SpecialCondition);
  integer(p.ModelStatus);
  f.Text(p.PipeClosedBy);
  integer(p.WorkspaceID);
  integer(bend);
  // Label positions were kept in another scale and direction; -9999 and below mean not placed.
  auto label = [](float v) { return v > -9999.0f ? v * -15.0f : v; };
  // A position of 2 becomes -30, while -9999 stays -9999 and keeps its meaning.
  p.VRLabelX = label(single());
  p.VRLabelY = label(single());
  integer(p.ShowNameNum);
  integer(p.ShowOnWorkspace);
  integer(p.ShowInModelData);
  integer(p.ShowInOutput);
  integer(p.ShowOnVR);
  p.U = single();
  f.Text(p.U_Units);
  integer(p.Internal_hc);
  p.AmbientTemperature = single();
  f.Text(p.AmbientTemperatureUnits);
  integer(p.HeatTransferModel);
  CViscosityModel& v = p.ViscosityData();
  // The model was set from the roughness type above, so this must come after that step.
  const std::int16_t model = v.ViscosityModel();
  if (model == 1 || model == 2) {
    // The viscosity part has three fields whatever the model is. The ones a model does not use are
    // skipped, so that the area ratio is found in the same place.
    integer(v.PulpType);
    v.SetViscosityConstant(1, single());
    v.SetViscosityConstantUnits(1, "None");
  } else {
    f.Skip();
    f.Skip();
  }
  if (model == 1) {
    // Only model 1 has a second constant; for model 2 the field is passed over.
    v.SetViscosityConstant(2, single());
    v.SetViscosityConstantUnits(2, "None");
  } else {
    f.Skip();
  }
  // The rest is copied before the ratio is read. If the ratio ends the line, Number leaves it in
  // place, and it would otherwise be mistaken for the notes.
  const std::string last = f.Rest();
  const float ratio = single();
  // A ratio of 0 or less is replaced by 1.
  p.HTAreaRatio = ratio <= 0.0f ? 1.0f : ratio;
  // The notes run from after the area ratio to the end of the line, separators and all.
  const std::string& sep = Separator();
  const auto at = last.find(sep);
  if (at != std::string::npos) {
    // From "1.5,see note, page 2" the ratio is 1.5 and the notes are "see note, page 2".
    const std::string notes = last.substr(at + sep.size());
    if (!notes.empty()) p.Notes = CS::Trim(notes);
  }
}

void ReadVozidi3Pipes(std::int16_t& count) {
  TextInput& file = InFile;
  std::int16_t status = 0;
  READMOD::FindSection(file, "[PIPES]", status);
  if (status != 0) return;
  std::int16_t n = 0;
  READMOD::ReadKeyInteger(file, "NumberOfPipes", n, status);
  if (status != 0) return;
  if (n < 0) n = 0;
  count = n;
  // Slot 0 stays null, so that the index of a pipe is its place in the section.
  Convert::Pipes.assign(static_cast<std::size_t>(n) + 1, nullptr);
  // A file that ends early leaves the remaining pipes built from the last line read.
  std::string head, record;
  auto next = [&](std::string& line) {
    // At the end of the file the line is left as it was, which is why head and record live outside
    // the loop.
    if (!file.AtEnd()) line = file.ReadLine();
  };
  for (std::int32_t i = 1; i <= n; ++i) {
    if (i % 10 == 0) Host().ShowProgress("Now Reading Pipe #" + std::to_string(i));
    auto pipe = std::make_shared<CPipe>();
    // The parser finds the pipe by index, so it has to be in its slot before the record is parsed.
    Convert::Pipes[static_cast<std::size_t>(i)] = pipe;
    next(head);
    std::int16_t a = 0, b = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
    ReadPipeHeadLine(head, a, b, x1, y1, x2, y2, x3, y3);
    next(record);
    // Starts at 0 for each pipe, so a field that cannot be read means a pipe without a bend.
    std::int16_t bend = 0;
    ParseVozidi3PipeRecord(i, record, bend);
    // The vertices are added in the order along the pipe: first end, bend, second end. They have
    // to wait for the record, because bend comes from there.
    pipe->AddVertex(0, x1, y1, 0.0f);
    if (bend != 0) pipe->AddVertex(0, x3, y3, 0.0f);
    pipe->AddVertex(0, x2, y2, 0.0f);
  }
}

// Lists the different viscosity models 1 and 2 of the pipes in models[1] to models[modelCount].
// Earlier contents of the list are dropped, and slot 0 is null.
void CollectPipeViscosityModels(std::int32_t count, std::int16_t& modelCount,
                                std::vector<std::shared_ptr<CViscosityModel>>& models) {
  modelCount = 0;
  models.assign(1, nullptr);
  bool otherModel = false;
  auto same = [](const CViscosityModel& a, const CViscosityModel& b) {
    // Two models are the same only if model, pulp type, constants and units all agree; the
    // constants are compared exactly, without a tolerance.
    if (a.ViscosityModel() != b.ViscosityModel() || a.PulpType != b.PulpType ||
        a.NumViscosityConstants() != b.NumViscosityConstants())
      return false;
    for (int k = 1; k <= a.NumViscosityConstants(); ++k)
      if (a.ViscosityConstant(k) != b.ViscosityConstant(k) || a.ViscosityConstantUnits(k) != b.ViscosityConstantUnits(k))
        return false;
    return true;
  };
  for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(Convert::Pipes.size()); ++i) {
    const auto& pipe = Convert::Pipes[static_cast<std::size_t>(i)];
    if (!pipe) continue;
    const CViscosityModel& v = pipe->ViscosityData();
    if (v.ViscosityModel() != 1 && v.ViscosityModel() != 2) {
      // Pipes with other models are not listed one by one; it is only noted that there are some.
      otherModel = true;
      continue;
    }
    // The search starts behind slot 0, because the comparison follows the pointer and slot 0 is
    // null.
    const bool known = std::any_of(models.begin() + 1, models.end(), [&](const auto& m) { return same(*m, v); });
    if (known) continue;
    // The list gets its own copy, so a later change to the pipe's model does not reach the list.
    auto copy = std::make_shared<CViscosityModel>();
    copy->SetViscosityModel(v.ViscosityModel());
    copy->PulpType = v.PulpType;
    for (int k = 1; k <= v.NumViscosityConstants(); ++k) {
      copy->SetViscosityConstant(k, v.ViscosityConstant(k));
      copy->SetViscosityConstantUnits(k, v.ViscosityConstantUnits(k));
    }
    models.push_back(copy);
    ++modelCount;
  }
  // One entry with model 0 stands for the remaining pipes, but only beside a listed model. Two
  // pipes with the same model 1 and one with model 0 give two entries; pipes with model 0 alone
  // give none.
  if (modelCount >= 1 && otherModel) {
    auto newtonian = std::make_shared<CViscosityModel>();
    newtonian->SetViscosityModel(0);
    models.push_back(newtonian);
    ++modelCount;
  }
}

// Adds the fluid names that differ from the model's own fluid behind names[fluidCount], and sets
// the fluid type of the pipes on the way. On entry fluidCount must be the number of names already
// listed from slot 1, or 0 for a new list.
void CollectPipeFluidNames(std::int32_t count, std::int16_t& fluidCount, std::int16_t fluidType,
                           const std::string& fluidName, std::vector<std::string>& names) {
  if (names.empty()) names.emplace_back();
  for (std::int32_t i = 1; i <= count && i < static_cast<std::int32_t>(Convert::Pipes.size()); ++i) {
    const auto& pipe = Convert::Pipes[static_cast<std::size_t>(i)];
    if (!pipe) continue;
    // A pipe without a fluid becomes an unspecified one of type 0; other pipes get the type of the
    // model's fluid.
    if (pipe->FluidName == "None") {
      pipe->FluidName = "Unspecified";
      pipe->FluidType = 0;
    } else {
      pipe->FluidType = fluidType;
    }
    // The model's own fluid is listed by the caller. The type is compared as well: with a model
    // fluid of type 1 an unspecified pipe has type 0 and gets an entry.
    if (pipe->FluidName == fluidName && pipe->FluidType == fluidType) continue;
    const auto first = names.begin() + 1;
    // Both iterators are taken again for each pipe, because push_back may move the contents of the
    // vector.
    const auto last = names.begin() + 1 + fluidCount;
    if (std::find(first, last, pipe->FluidName) != last) continue;
    // Entries behind the count are cut off, so the new name lands at index fluidCount + 1: with a
    // count of 2 it becomes names[3].
    names.resize(static_cast<std::size_t>(fluidCount) + 1);
    names.push_back(pipe->FluidName);
    ++fluidCount;
  }
}

// ---- junctions ----

void ParseVozidi3JunctionData(std::int16_t n, const std::string& line) {
  namespace V4 = ConvertVozidi4;
  // An index outside the store is ignored, as in the 2.0 reader.
  if (n < 0 || static_cast<std::size_t>(n) >= V4::ConvJunctions.size()) return;
  V4::JunctionRecord& j = V4::ConvJunctions[static_cast<std::size_t>(n)];
  if (j.PipeNumber.size() < 11) j.PipeNumber.resize(11, 0);
  OldRecordFields f(line);
  auto single = [&]() { return ToSingleValue(f.Number()); };
  f.Integer(j.Number);
  f.Text(j.Name);
  // The type is read straight into the record, so the block below follows the type of this line.
  // The 2.0 reader instead keeps the type the record was created with.
  f.Integer(j.JctType);
  f.Integer(j.Defined);
  f.Skip();
  // As in the 2.0 reader, pipes keeps the count given in the line for the loops over pipe groups,
  // while the record's count may be lowered to what is kept.
  std::int16_t pipes = j.NumberOfPipes;
  f.Integer(pipes);
  j.NumberOfPipes = pipes;
  f.Integer(j.Locked);
  j.Elevation = single();
  f.Text(j.ElevationUnits);
  j.InitialPressure = f.Number();
  f.Text(j.InitialPressureUnits);
  f.Integer(j.InitialPressureType);
  j.InitialTemperature = f.Number();
  f.Text(j.InitialTemperatureUnits);
  f.Integer(j.IconRotation);
  f.Text(j.CustomName);
  f.Text(j.RawDataFileName);
  f.Integer(j.SpecialCondition);
  f.Integer(j.ModelStatus);
  f.Text(j.JctClosedBy);
  f.Integer(j.WorkspaceID);
  // Label positions were kept in another scale and direction; -9999 and below mean not placed.
  auto label = [](float v) { return v > -9999.0f ? v * -15.0f : v; };
  // A stored 2 becomes -30; -9999 passes unchanged.
  j.VRLabelX = label(single());
  j.VRLabelY = label(single());
  f.Integer(j.ShowNameNum);
  f.Integer(j.ShowOnWorkspace);
  f.Integer(j.ShowInModelData);
  f.Integer(j.ShowInOutput);
  f.Integer(j.ShowOnVR);

  // The two pipes of a fitting, kept in the common list.
  auto twoPipes = [&]() {
    // Slots 1 and 2 exist because the list was grown to eleven entries at the start.
    for (std::size_t k = 1; k <= 2; ++k) f.Integer(j.PipeNumber[k]);
  };
  // The kinds and units of a loss curve, in the old order.
  auto curveKinds = [&](V4::LossCurve& c) {
    f.Integer(c.LossType);
    f.Integer(c.PressureType);
    f.Text(c.PressureUnits);
    f.Integer(c.FlowType);
    f.Text(c.FlowUnits);
  };
  // The five curve constants; the old line kept the user's loss factor as the first of them.
  auto constants = [&](V4::LossCurve& c, float& lossValue, bool read = true) {
    if (read)
      for (float& k : c.CurveFitConstant) k = single();
    lossValue = c.LossType == 2 || c.LossType == 3 ? 0.0f : c.CurveFitConstant[0];
  };
  switch (j.JctType) {
    case 1: {
      V4::BranchRecord& b = V4::BranchRecords[1];
      f.Integer(b.Number);
      b.BoundaryFlow = single();
      f.Text(b.BoundaryFlowUnits);
      f.Integer(b.BoundaryFlowType);
      b.BoundaryTemperature = single();
      f.Text(b.BoundaryTemperatureUnits);
      // The number of groups read is the line's own count, even where the record keeps fewer
      // pipes.
      ReadLossFactorGroups(f, j, pipes, b.ConnectionPipeNumber, b.K_In, b.K_Out);
      break;
    }
    case 2: {
      V4::ReservoirRecord& r = V4::ReservoirRecords[1];
      f.Integer(r.Number);
      r.LiquidElevation = single();
      f.Text(r.DepthUnits);
      r.SurfacePressure = single();
      f.Text(r.SurfacePressureUnits);
      r.Density = single();
      f.Text(r.DensityUnits);
      r.Temperature = single();
      f.Text(r.TemperatureUnits);
      f.Integer(r.BalanceEnergy);
      // Relies on the liquid elevation read above, which becomes the depth of each pipe.
      ReadReservoirGroups(f, j, pipes, r);
      break;
    }
    case 3: {
      V4::AssignedFlowRecord& a = V4::AssignedFlowRecords[1];
      f.Integer(a.Number);
      f.Integer(a.FlowType);
      a.Flow = single();
      f.Text(a.FlowUnits);
      f.Integer(a.Position);
      a.Temperature = single();
      f.Text(a.TemperatureUnits);
      a.LossValue = single();
      f.Integer(a.ConnectionPipeNumber[1]);
      f.Integer(a.ConnectionPipeNumber[2]);
      j.PipeNumber[1] = a.ConnectionPipeNumber[1];
      j.PipeNumber[2] = a.ConnectionPipeNumber[2];
      break;
    }
    case 4: {
      V4::AssignedPressureRecord& a = V4::AssignedPressureRecords[1];
      f.Integer(a.Number);
      a.Pressure = single();
      f.Text(a.PressureUnits);
      a.Temperature = single();
      f.Text(a.TemperatureUnits);
      f.Integer(a.BalanceEnergy);
      ReadLossFactorGroups(f, j, pipes, a.ConnectionPipeNumber, a.K_In, a.K_Out);
      break;
    }
    case 5:
    case 6: ReadAreaChangeOrBendBlock(f, j, j.JctType); break;
    // True, because a 3.0 line has a loss type between the rotation and the three pipes.
    case 7: ReadTeeBlock(f, j, true); break;
    case 8: {
      V4::ValveRecord& v = V4::ValveRecords[1];
      f.Integer(v.Number);
      f.Integer(v.Curve.LossType);
      f.Integer(v.Curve.PressureType);
      f.Text(v.Curve.PressureUnits);
      f.Integer(v.Curve.FlowType);
      f.Text(v.Curve.FlowUnits);
      for (std::size_t k = 1; k <= 2; ++k) {
        f.Integer(v.ConnectionPipeNumber[k]);
        j.PipeNumber[k] = v.ConnectionPipeNumber[k];
      }
      f.Integer(v.ExitType);
      f.Integer(v.BackPressureType);
      v.BackPressure = single();
      f.Text(v.BackPressureUnits);
      v.BackTemperature = single();
      f.Text(v.BackTemperatureUnits);
      v.Areas.RestrictedArea = single();
      f.Text(v.Areas.RestrictedAreaUnits);
      for (float& c : v.Curve.CurveFitConstant) c = single();
      // The old line kept the user's loss factor as the first curve constant.
      v.LossValueUser = v.Curve.LossType == 2 || v.Curve.LossType == 3 ? 0.0f : v.Curve.CurveFitConstant[0];
      break;
    }
    case 11: ReadDeadEndBlock(f, j); break;
    case 9: {
      V4::ControlValveRecord& c = V4::ControlValveRecords[1];
      f.Integer(c.Number);
      f.Integer(c.ValveType);
      f.Integer(c.ControlType);
      c.ControlValue = single();
      f.Text(c.ControlUnits);
      twoPipes();
      f.Integer(c.ClosedType);
      f.Integer(c.ValveState);
      // Older lines end here: the loss of the fully open valve follows only in newer ones.
      if (f.HasSeparator()) {
        f.Integer(c.LossType);
        c.FullOpenLoss = single();
      }
      // Type 2, and type 0 with a loss of 0, both become -1, while type 0 with a loss of 3.5 stays
      // 0. The test also covers lines that end before these two fields, which keep the record's
      // defaults up to here.
      if (c.LossType == 2) c.LossType = -1;
      if (c.FullOpenLoss == 0 && c.LossType == 0) c.LossType = -1;
      break;
    }
    case 10: {
      V4::CheckValveRecord& c = V4::CheckValveRecords[1];
      f.Integer(c.Number);
      f.Integer(c.CheckValveType);
      curveKinds(c.Curve);
      twoPipes();
      f.Integer(c.DeltaPressureType);
      c.DeltaPressure = single();
      f.Text(c.DeltaPressureUnits);
      c.SecondPressure = single();
      f.Text(c.SecondPressureUnits);
      c.Areas.RestrictedArea = single();
      f.Text(c.Areas.RestrictedAreaUnits);
      f.Integer(c.ValveState);
      constants(c.Curve, c.LossValue);
      break;
    }
    case 12:
    // True, because a 3.0 orifice line may carry the flow area type behind its constants.
    case 14: ReadOrificeOrScreenBlock(f, j, j.JctType, true); break;
    case 13: ReadVenturiBlock(f, j); break;
    case 15: {
      V4::HeatExchangerRecord& h = V4::HeatExchangerRecords[1];
      f.Integer(h.Number);
      // The curve's units come before the exchanger data and its constants after the pipes, so the
      // curve is read in two parts.
      curveKinds(h.Curve);
      f.Integer(h.HexType);
      h.HeatRate = single();
      f.Text(h.HeatRateUnits);
      h.SecondFlowRate = single();
      f.Text(h.SecondFlowRateUnits);
      h.SecondSpecificHeat = single();
      f.Text(h.SecondSpecificHeatUnits);
      h.SecondInletTemp = single();
      f.Text(h.SecondInletTempUnits);
      h.SecondArea = single();
      f.Text(h.SecondAreaUnits);
      h.SecondConvCoefficient = single();
      f.Text(h.SecondConvCoefficientUnits);
      twoPipes();
      constants(h.Curve, h.LossValue);
      break;
    }
    case 16: {
      V4::SprayRecord& s = V4::SprayRecords[1];
      f.Integer(s.Number);
      s.LossValue = single();
      f.Integer(s.ExitPressureType);
      s.ExitPressure = single();
      f.Text(s.ExitPressureUnits);
      s.ExitTemperature = single();
      f.Text(s.ExitTemperatureUnits);
      s.FlowArea = single();
      f.Text(s.FlowAreaUnits);
      curveKinds(s.Curve);
      f.Integer(s.SprayType);
      f.Integer(s.SpargerHoles);
      // The constants are read into the curve only. The loss value of a spray has a field of its
      // own near the start of the block, so none is derived from them.
      for (float& c : s.Curve.CurveFitConstant) c = single();
      // A spray discharge keeps four connections; further pipe groups are read past.
      ConvertVozidi4::PipeIntegers connection{};
      ReadLossFactorGroups(f, j, pipes, connection, s.K_In, s.K_Out);
      if (j.NumberOfPipes > 4) j.NumberOfPipes = 4;
      break;
    }
    case 17: {
      V4::PumpRecord& p = V4::PumpRecords[1];
      auto config = std::make_shared<CPumpConfiguration>();
      p.PumpConfig.assign(2, nullptr);
      // The configuration gets the same constants and counts as the pump record in the loops
      // below.
      p.PumpConfig[1] = config;
      f.Integer(p.Number);
      f.Integer(p.PumpType);
      f.Integer(p.PressureType);
      f.Text(p.PressureUnits);
      f.Integer(p.FlowType);
      f.Text(p.FlowUnits);
      twoPipes();
      // The NPSH data's own units: the newer records keep NPSH in the curve's units.
      auto rawField = [&]() {
        // Looks at the next field without passing it, so each look has to be followed by a Skip. A
        // field with no comma behind it counts as "None".
        const std::string& rest = f.Rest();
        const auto at = rest.find(',');
        return at == std::string::npos ? std::string("None") : rest.substr(0, at);
      };
      bool unitsAgree = true;
      std::string message;
      // Passes the field before the head units. The two skips after the first look pass those
      // units and the field before the flow units, and the one after the second look passes the
      // flow units.
      f.Skip();
      const std::string npshHead = rawField();
      // NPSH data fits if its units equal the pump curve's or are "None". For example, "feet"
      // beside a curve in "psia" makes the NPSH constants unusable in the new record.
      if (npshHead != p.PressureUnits && npshHead != "None") {
        unitsAgree = false;
        message = "NPSH pressure/head units of " + npshHead + " does not match pump curve.";
      }
      f.Skip(), f.Skip();
      const std::string npshFlow = rawField();
      if (npshFlow != p.FlowUnits && npshFlow != "None") {
        // The line break is needed only when the head units have already put a sentence into the
        // message.
        if (!unitsAgree) message += "\r\n";
        unitsAgree = false;
        message += "NPSH flow units of " + npshFlow + " does not match pump curve.";
      }
      f.Skip();
      p.OldPumpValue3 = single();
      f.Skip();
      p.Speed = single();
      f.Integer(p.OldPumpFlag);
      p.OldPumpValue4 = single();
      f.Text(p.OldPumpText);
      f.Integer(p.ControlType);  // the kind of control; whether there is one follows its units
      p.ControlValue = single();
      f.Text(p.ControlUnits);
      f.Integer(p.ViscosityCorrection);
      f.Integer(p.ControlIfExceeded);
      f.Integer(p.MaxEfficiencyType);
      p.ThermalPercentage = single();
      f.Integer(p.PumpState);
      p.NumCurveFitConsts = 0;
      for (int k = 0; k < 5; ++k) {
        const float c = single();
        p.CurveFitConstant[static_cast<std::size_t>(k)] = c;
        config->SetCurveFitConstant(k, c);
        // Counts up to the last constant other than 0: 5, 0, 2, 0, 0 gives 3.
        if (c != 0) p.NumCurveFitConsts = static_cast<std::int16_t>(k + 1);
      }
      config->NumCurveFitConsts = p.NumCurveFitConsts;
      p.NumNPSHCurveFitConsts = 0;
      int dropped = 0;
      for (int k = 0; k < 5; ++k) {
        const float c = single();
        // With units that do not match, the constants are still read, to keep the place in the
        // line, but not stored. Those other than 0 are counted, to know whether data is really
        // lost.
        if (!unitsAgree) {
          if (c != 0) ++dropped;
          continue;
        }
        p.NPSHCurveFitConstant[static_cast<std::size_t>(k)] = c;
        config->SetNPSHCurveFitConstant(k, c);
        if (c != 0) p.NumNPSHCurveFitConsts = static_cast<std::int16_t>(k + 1);
      }
      config->NumNPSHCurveFitConsts = p.NumNPSHCurveFitConsts;
      // The user is told only if a constant other than 0 was dropped; an NPSH curve of zeros is
      // left out without a message.
      if (!unitsAgree && dropped > 0) {
        constexpr int kExclamation = 48;
        Host().Beep();
        Host().ShowMessage(message + "\r\n\r\n Please re-enter the NPSH data for Pump J" + CN::IntText(j.Number),
                           kExclamation, "VUD File Converter");
      }
      // Newer lines carry the flow of best efficiency.
      if (f.HasSeparator()) {
        p.MaxEfficiencyFlow = single();
        f.Text(p.MaxEfficiencyFlowUnits);
      }
      // Comes last because it clears the first constant of a design-point pump and moves the
      // junction's raw data text.
      FinishOldPumpLine(p, j, *config);
      break;
    }
    case 18: {
      V4::JetPumpRecord& e = V4::JetPumpRecords[1];
      f.Integer(e.Number);
      e.PRatioZeroFlowRatio = single();
      e.PRatioMaxFlowRatio = single();
      e.MaxFlowRatio = single();
      f.Integer(e.SupplyFlowType);
      e.SupplyFlow = single();
      f.Text(e.SupplyFlowUnits);
      f.Integer(e.SupplyPressureType);
      e.SupplyPressure = single();
      f.Text(e.SupplyPressureUnits);
      if (pipes < 1) {
        // A line without pipes still has one field in this place, which must be passed to reach
        // the supply temperature.
        f.Skip();
      } else {
        // The pipes in file order; a jet pump keeps two.
        for (std::int32_t i = 1; i <= pipes; ++i) {
          // Every pipe of the line is read, even those not kept. With three pipes, three fields
          // are consumed, the first two are stored and the count becomes 2.
          std::int16_t v = 0;
          f.Integer(v);
          if (i <= 2) j.PipeNumber[static_cast<std::size_t>(i)] = v;
        }
        if (j.NumberOfPipes > 2) j.NumberOfPipes = 2;
      }
      e.SupplyTemperature = single();
      f.Text(e.SupplyTemperatureUnits);
      break;
    }
    case 19: {
      f.Integer(V4::VolumeBalanceRecords[1].Number);
      twoPipes();
      break;
    }
    case 20: ReadGeneralComponentBlock(f, j); break;
    default:
      if (j.JctType >= 1 && j.JctType <= 20) return;  // the caller refuses types the store does not hold
      f.Skip();  // no block: the notes start after the first field
      break;
  }
  // The notes take the rest of the line, separators included.
  if (!f.Rest().empty()) j.Notes = CS::Trim(f.Rest());
}

}  // namespace cvt::ConvertVozidi3
