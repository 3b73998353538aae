// Reading the lines of the sibling product's 1.0 model files: the junction and pipe header
// lines, the junction data line of every type into the junction store, and the pipe data line
// into the converter's pipe.
#include "convert/ConvertRavot1.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "convert/CPipe.h"
#include "convert/CommonNumbers.h"
#include "convert/ConvJunctions.h"
#include "convert/ConvertState.h"
#include "convert/Units.h"

namespace cvt::ConvertRavot1 {

using namespace ConvertVozidi4;
namespace CN = CommonNumbers;
namespace CS = CommonStrings;

namespace {

constexpr int kInformation = 64;

// The leading number of a text as the 1.0 files were read: decimal with "." whatever the
// regional settings, blanks between its characters skipped, or "&H" / "&O" integers.
double LeadingNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
  if (i + 1 < text.size() && text[i] == '&') {
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i + 1])));
    const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base != 0) {
      double v = 0;
      for (i += 2; i < text.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0 || digit >= base) break;
        v = v * base + digit;
      }
      return v;
    }
  }
  return CN::LeadingValue(text.substr(i));
}

// The field cursor of the 1.0 lines. The line is consumed from the front: a field is read from
// what is left of it, and advancing removes everything up to and including the next separator
// (nothing when none is left, so that a short line reads its last field again). A value that
// does not fit its target leaves the target as it was.
class Fields {
 public:
  explicit Fields(std::string& text) : text_(text) {}

  void Advance() {
    const auto comma = text_.find(',');
    if (comma != std::string::npos) text_.erase(0, comma + 1);
  }
  double Number() const { return LeadingNumber(text_); }
  // Each reader takes the field under the cursor and advances to the next one.
  void Int(std::int16_t& v) {
    if (const auto r = CN::RoundToInteger(Number())) v = *r;
    Advance();
  }
  void Single(float& v) {
    const double d = Number();
    if (std::fabs(d) <= std::numeric_limits<float>::max()) v = static_cast<float>(d);
    Advance();
  }
  void Double(double& v) {
    v = Number();
    Advance();
  }
  // A text field is taken only when a separator follows it.
  void Text(std::string& v) {
    const auto comma = text_.find(',');
    if (comma != std::string::npos) v = CS::Trim(text_.substr(0, comma));
    Advance();
  }
  // Everything left, separators included.
  void Rest(std::string& v) const { v = CS::Trim(text_); }
  void Skip() { Advance(); }
  // An integer stored as -1 or 0 in the file that the layouts hold as 0 (for -1) or 1.
  void Stagnation(std::int16_t& v) {
    std::int16_t read = 0;
    const bool fits = CN::RoundToInteger(Number()).has_value();
    Int(read);
    if (fits) v = read == -1 ? 0 : 1;
  }
  // A header field: the text before the next separator read as a number; none is read when no
  // separator is left.
  bool HeaderNumber(double& v) {
    const auto comma = text_.find(',');
    if (comma == std::string::npos) return false;
    v = LeadingNumber(text_.substr(0, comma));
    Advance();
    return true;
  }

 private:
  std::string& text_;
};

void HeaderInt(Fields& f, std::int16_t& v) {
  double d = 0;
  if (f.HeaderNumber(d))
    if (const auto r = CN::RoundToInteger(d)) v = *r;
}

void HeaderSingle(Fields& f, float& v) {
  double d = 0;
  if (f.HeaderNumber(d) && std::fabs(d) <= std::numeric_limits<float>::max()) v = static_cast<float>(d);
}

// A pipe number goes to the type's connection list and to the common list, each where it has
// the place.
template <std::size_t N>
void ConnectionPipe(Fields& f, JunctionRecord& j, std::array<std::int16_t, N>* connection, std::size_t k,
                    bool common = true) {
  std::int16_t pipe = 0;
  const bool fits = CN::RoundToInteger(f.Number()).has_value();
  f.Int(pipe);
  if (!fits) return;
  if (connection && k < N) (*connection)[k] = pipe;
  if (common && k < j.PipeNumber.size()) j.PipeNumber[k] = pipe;
}

void ConnectionPipe(Fields& f, JunctionRecord& j, std::size_t k) {
  ConnectionPipe<1>(f, j, nullptr, k);
}

void Constants(Fields& f, std::array<float, 5>& list) {
  for (float& c : list) f.Single(c);
}

// A valve whose loss the file gives as a flow coefficient becomes a loss-factor valve.
void FlowCoefficientToLossFactor(JunctionRecord& j, std::int16_t& lossType, const std::string& kind,
                                 std::int16_t number) {
  if (lossType != 0) return;
  j.Defined = 0;
  lossType = 1;
  Host().ShowMessage("Changed Cv to K factor for " + kind + CN::IntText(number), kInformation, AppTitle);
}

// Tanks and branches: a pipe number and the two loss factors of each connection. Connections
// beyond the ten the store holds are read and dropped, and the junction keeps ten.
void PerPipeLosses(Fields& f, JunctionRecord& j, PipeSingles& kIn, PipeSingles& kOut, PipeIntegers* connection) {
  const std::int32_t pipes = j.NumberOfPipes;
  for (std::int32_t k = 1; k <= pipes; ++k) {
    if (k <= 10) {
      ConnectionPipe<11>(f, j, connection, static_cast<std::size_t>(k));
      f.Single(kIn[static_cast<std::size_t>(k)]);
      f.Single(kOut[static_cast<std::size_t>(k)]);
    } else {
      f.Skip(), f.Skip(), f.Skip();
    }
  }
  if (j.NumberOfPipes > 10) {
    AddRunMessage(InputFileName.substr(InputFileName.find_last_of("/\\:") + 1),
                  "Junction " + CN::IntText(j.Number) + " connects " + CN::IntText(j.NumberOfPipes) +
                      " pipes; only the first 10 were converted.",
                  2);
    j.NumberOfPipes = 10;
  }
}

}  // namespace

void ParseRavot1JunctionHeader(std::string& line, std::int16_t& first, std::int16_t& number, float& x, float& y,
                               std::int16_t& typeCode) {
  Fields f(line);
  HeaderInt(f, first);
  HeaderInt(f, number);
  HeaderSingle(f, x);
  HeaderSingle(f, y);
  if (const auto r = CN::RoundToInteger(f.Number())) typeCode = *r;
}

void ParseRavot1PipeHeader(std::string& line, std::int16_t& first, std::int16_t& second, float& x1, float& y1,
                           float& x2, float& y2) {
  Fields f(line);
  HeaderInt(f, first);
  HeaderInt(f, second);
  HeaderSingle(f, x1);
  HeaderSingle(f, y1);
  HeaderSingle(f, x2);
  const double last = f.Number();
  if (std::fabs(last) <= std::numeric_limits<float>::max()) y2 = static_cast<float>(last);
}

void ReadRavot1JunctionData(std::int16_t n, std::string& line) {
  if (n < 0 || static_cast<std::size_t>(n) >= ConvJunctions.size()) return;
  JunctionRecord& j = ConvJunctions[static_cast<std::size_t>(n)];
  Fields f(line);
  f.Int(j.Number);
  f.Text(j.Name);
  std::int16_t code = 0;
  f.Int(code);
  f.Int(j.Defined);
  f.Skip();
  f.Int(j.NumberOfPipes);
  f.Int(j.Locked);
  f.Double(j.InitialPressure);
  f.Text(j.InitialPressureUnits);
  f.Double(j.InitialTemperature);
  f.Text(j.InitialTemperatureUnits);
  f.Int(j.IconRotation);
  f.Text(j.CustomName);
  f.Text(j.RawDataFileName);
  // Field 15 onwards: the layout of the data line's own type.
  switch (code) {
    case 5: {
      AreaChangeRecord& a = SlotOne(AreaChangeRecords);
      f.Int(a.Number), f.Int(a.ACType), f.Int(a.Transition), f.Single(a.Angle), f.Single(a.LossValueUser);
      ConnectionPipe(f, j, &a.ConnectionPipeNumber, 1);
      ConnectionPipe(f, j, &a.ConnectionPipeNumber, 2);
      f.Single(a.Areas.RestrictedArea);
      f.Rest(a.Areas.RestrictedAreaUnits);
      break;
    }
    case 3: {
      BranchRecord& b = SlotOne(BranchRecords);
      f.Int(b.Number), f.Text(b.FluidName), f.Single(b.BoundaryFlow), f.Text(b.BoundaryFlowUnits);
      f.Single(b.BoundaryTemperature), f.Text(b.BoundaryTemperatureUnits);
      if (b.BoundaryFlow != 0) b.BoundaryTempEnthFlag = Units::IsEnthalpyUnit(b.BoundaryTemperatureUnits) ? 1 : 0;
      PerPipeLosses(f, j, b.K_In, b.K_Out, &b.ConnectionPipeNumber);
      break;
    }
    case 9: {
      ControlValveRecord& c = SlotOne(ControlValveRecords);
      f.Int(c.Number), f.Int(c.ValveType), f.Single(c.ControlValue), f.Text(c.ControlUnits), f.Stagnation(c.Stagnation);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      f.Int(c.ClosedType);
      break;
    }
    case 11: {
      DeadEndRecord& d = SlotOne(DeadEndRecords);
      f.Int(d.Number);
      ConnectionPipe(f, j, &d.ConnectionPipeNumber, 1);
      break;
    }
    case 6: {
      BendRecord& b = SlotOne(BendRecords);
      f.Int(b.Number), f.Int(b.ElbowType), f.Single(b.Angle), f.Single(b.R_D), f.Single(b.LossValueUser);
      ConnectionPipe(f, j, &b.ConnectionPipeNumber, 1);
      ConnectionPipe(f, j, &b.ConnectionPipeNumber, 2);
      break;
    }
    case 2: {
      AssignedFlowRecord& a = SlotOne(AssignedFlowRecords);
      f.Int(a.Number), f.Text(a.FluidName), f.Single(a.Flow), f.Text(a.FlowUnits), f.Single(a.Temperature);
      f.Text(a.TemperatureUnits), f.Int(a.Position), f.Single(a.LossValue);
      ConnectionPipe(f, j, &a.ConnectionPipeNumber, 1);
      // The common list holds one pipe for this type.
      ConnectionPipe(f, j, &a.ConnectionPipeNumber, 2, false);
      break;
    }
    case 17: case 18: case 19: case 20: case 21: {
      LossComponentRecord& g = SlotOne(GenCompRecords);
      f.Int(g.Number), f.Int(g.Curve.LossType);
      f.Skip();  // a kind that no record of the newer layouts carries
      f.Text(g.Curve.PressureUnits), f.Int(g.Curve.FlowType), f.Text(g.Curve.FlowUnits);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      f.Single(g.Areas.RestrictedArea), f.Text(g.Areas.RestrictedAreaUnits);
      Constants(f, g.Curve.CurveFitConstant);
      break;
    }
    case 15: {
      HeatExchangerRecord& h = SlotOne(HeatExchangerRecords);
      f.Int(h.Number), f.Int(h.Curve.LossType), f.Text(h.Curve.PressureUnits), f.Int(h.Curve.FlowType);
      f.Text(h.Curve.FlowUnits), f.Int(h.HexType), f.Single(h.HeatRate), f.Text(h.HeatRateUnits);
      f.Single(h.SecondFlowRate), f.Text(h.SecondFlowRateUnits), f.Single(h.SecondSpecificHeat);
      f.Text(h.SecondSpecificHeatUnits), f.Single(h.SecondInletTemp), f.Text(h.SecondInletTempUnits);
      f.Single(h.SecondArea), f.Text(h.SecondAreaUnits), f.Single(h.SecondConvCoefficient);
      f.Text(h.SecondConvCoefficientUnits);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      Constants(f, h.Curve.CurveFitConstant);
      break;
    }
    case 10: {
      CheckValveRecord& c = SlotOne(CheckValveRecords);
      f.Int(c.Number), f.Int(c.CheckValveType), f.Int(c.Curve.LossType);
      FlowCoefficientToLossFactor(j, c.Curve.LossType, "One-way Valve ", c.Number);
      f.Text(c.Curve.PressureUnits), f.Int(c.Curve.FlowType), f.Text(c.Curve.FlowUnits);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      f.Single(c.DeltaPressure), f.Text(c.DeltaPressureUnits), f.Single(c.SecondPressure);
      f.Text(c.SecondPressureUnits), f.Single(c.RestrictedArea2), f.Text(c.RestrictedAreaUnits2);
      Constants(f, c.Curve.CurveFitConstant);
      break;
    }
    case 12:
    case 14: {
      LossComponentRecord& o = SlotOne(code == 12 ? OrificeRecords : ScreenRecords);
      f.Int(o.Number), f.Int(o.ComponentType), f.Int(o.Curve.LossType), f.Single(o.FlowArea), f.Text(o.FlowAreaUnits);
      f.Single(o.RadiusRatio), f.Text(o.Curve.PressureUnits), f.Int(o.Curve.FlowType), f.Text(o.Curve.FlowUnits);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      f.Single(o.RestrictedArea2), f.Text(o.RestrictedAreaUnits2);
      Constants(f, o.Curve.CurveFitConstant);
      break;
    }
    case 4: {
      AssignedPressureRecord& a = SlotOne(AssignedPressureRecords);
      f.Int(a.Number), f.Text(a.FluidName), f.Single(a.Pressure), f.Text(a.PressureUnits), f.Single(a.Temperature);
      f.Text(a.TemperatureUnits), f.Stagnation(a.Stagnation), f.Single(a.ConnectionK), f.Single(a.RestrictedArea);
      f.Text(a.RestrictedAreaUnits);
      ConnectionPipe(f, j, &a.ConnectionPipeNumber, 1);
      ConnectionPipe(f, j, &a.ConnectionPipeNumber, 2, false);
      break;
    }
    case 16: {
      CompressorRecord& c = SlotOne(CompressorRecords);
      f.Int(c.Number), f.Int(c.PumpType), f.Text(c.PressureUnits), f.Int(c.FlowType), f.Text(c.FlowUnits);
      f.Skip();
      f.Single(c.ThermalPercentage), f.Stagnation(c.Stagnation);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      Constants(f, c.CurveFitConstant);
      if (c.PumpType == 1 || c.PumpType == 2) {
        c.PumpSubType = static_cast<std::int16_t>(c.PumpType - 1);
        c.DesignFlowHead = c.CurveFitConstant[0];
        c.CurveFitConstant[0] = 0;
        c.DesignFlowHeadUnits = c.FlowUnits;
      }
      // The curve's data file belongs to the compressor's configuration.
      c.RawDataFileName = j.RawDataFileName;
      j.RawDataFileName = "None";
      break;
    }
    case 1: {
      TankRecord& t = SlotOne(TankRecords);
      f.Int(t.Number), f.Text(t.FluidName), f.Single(t.Pressure), f.Text(t.PressureUnits), f.Single(t.Temperature);
      f.Text(t.TemperatureUnits);
      PerPipeLosses(f, j, t.K_In, t.K_Out, nullptr);
      f.Int(t.BalanceEnergy);
      break;
    }
    case 7: {
      TeeWyeRecord& w = SlotOne(TeeWyeRecords);
      f.Int(w.Number), f.Int(w.TYType), f.Int(w.Angle), f.Int(w.Rotation);
      for (std::size_t k = 1; k <= 3; ++k) ConnectionPipe(f, j, &w.ConnectionPipeNumber, k);
      break;
    }
    case 8: {
      ValveRecord& v = SlotOne(ValveRecords);
      f.Int(v.Number), f.Int(v.Curve.LossType);
      FlowCoefficientToLossFactor(j, v.Curve.LossType, "Valve ", v.Number);
      f.Text(v.Curve.PressureUnits), f.Int(v.Curve.FlowType), f.Text(v.Curve.FlowUnits);
      ConnectionPipe(f, j, &v.ConnectionPipeNumber, 1);
      ConnectionPipe(f, j, &v.ConnectionPipeNumber, 2);
      f.Int(v.ExitType), f.Single(v.BackPressure), f.Text(v.BackPressureUnits), f.Single(v.RestrictedArea2);
      f.Text(v.RestrictedAreaUnits2);
      Constants(f, v.Curve.CurveFitConstant);
      break;
    }
    case 13: {
      LossComponentRecord& v = SlotOne(VenturiRecords);
      f.Int(v.Number), f.Int(v.Curve.LossType), f.Single(v.FlowArea), f.Text(v.FlowAreaUnits);
      f.Text(v.Curve.PressureUnits), f.Int(v.Curve.FlowType), f.Text(v.Curve.FlowUnits);
      ConnectionPipe(f, j, 1);
      ConnectionPipe(f, j, 2);
      f.Single(v.Areas.RestrictedArea), f.Text(v.Areas.RestrictedAreaUnits);
      Constants(f, v.Curve.CurveFitConstant);
      break;
    }
    default: break;
  }
}

void ParseRavot1PipeData(std::int16_t index, std::string& line) {
  if (index < 1 || static_cast<std::size_t>(index) >= Convert::Pipes.size() || !Convert::Pipes[static_cast<std::size_t>(index)])
    return;
  CPipe& p = *Convert::Pipes[static_cast<std::size_t>(index)];
  Fields f(line);
  std::int16_t number = p.Number();
  f.Int(number);
  p.SetNumber(number);
  std::string text = p.Name();
  f.Text(text);
  p.SetName(text);
  // Flags: any number but 0 is true.
  p.Defined = f.Number() != 0;
  f.Skip();
  p.Locked = f.Number() != 0;
  f.Skip();
  f.Int(p.UpstreamJctLabel);
  f.Int(p.DownstreamJctLabel);
  float value = 0;
  f.Single(value);
  p.AddSegment(value, 0.0f);
  text = p.LengthUnits();
  f.Text(text);
  p.SetLengthUnits(text);
  value = p.ID();
  f.Single(value);
  p.SetID(value);
  text = p.IDUnits();
  f.Text(text);
  p.SetIDUnits(text);
  f.Single(p.NonCylinderDimension1), f.Text(p.NonCylinderDimension1Units);
  f.Single(p.NonCylinderDimension2), f.Text(p.NonCylinderDimension2Units);
  value = p.Roughness();
  f.Single(value);
  p.SetRoughness(value);
  text = p.RoughnessUnits();
  f.Text(text);
  p.SetRoughnessUnits(text);
  std::int16_t roughnessType = p.RoughnessType();
  f.Int(roughnessType);
  p.SetRoughnessType(roughnessType == 3 ? std::int16_t{4} : roughnessType);
  f.Text(p.Material);
  f.Int(p.Geometry);
  f.Text(p.Size);
  f.Text(p.MaterialType);
  f.Single(p.Losses);
  f.Skip();
  f.Int(p.HeatTransferModel);
  f.Single(p.U), f.Text(p.U_Units);
  f.Single(p.AmbientTemperature), f.Text(p.AmbientTemperatureUnits);
  f.Int(p.Internal_hc);
  f.Double(p.InitialFlow);
  f.Rest(p.InitialFlowUnits);
}

}  // namespace cvt::ConvertRavot1
