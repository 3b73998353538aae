// The type parts of the sibling product's junction lines. What the sibling keeps and this program
// has no place for is read and dropped; what it lacks keeps the type object's value.
#include <algorithm>
#include <memory>

#include "links/KalmereTypeReaders.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCheckValve.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctControlValve.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/CJctGenComp.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/CJctPressureKnown.h"
#include "model/junctions/CJctReliefValve.h"
#include "model/junctions/CJctReservoir.h"
#include "model/junctions/CJctSpray.h"
#include "model/junctions/CJctTeeWye.h"
#include "model/junctions/CJctValve.h"
#include "model/junctions/JunctionFittings.h"
#include "model/pipes/CAddLoss.h"

namespace KalmereImport {

namespace {

using KalmereFields::Reader;

// Largest number of curve-fit constants a loss curve holds.
constexpr std::int32_t kMaxCurveFitConsts = 100;

// Sets the type object's loading flag for the reading of its part.
class TypeLoading {
 public:
  explicit TypeLoading(CJctType& type) : type_(type) { type_.SetLoadFlagForObj(true); }
  ~TypeLoading() { type_.SetLoadFlagForObj(false); }
  TypeLoading(const TypeLoading&) = delete;
  TypeLoading& operator=(const TypeLoading&) = delete;

 private:
  CJctType& type_;
};

// The loss curve group as read; the constants are set by each type's own rule.
struct LossCurve {
  std::int16_t lossType = 0, pressureType = 0, flowType = 0, curveFitType = 0, numConsts = 0;
  std::string pressureUnits, flowUnits;
  float maxGraphX = 0.0f;
  std::vector<float> constants;
};

bool ReadLossCurve(Reader& r, LossCurve& c) {
  c.lossType = r.Int();
  c.pressureType = r.Int();
  c.pressureUnits = r.Text();
  c.flowType = r.Int();
  c.flowUnits = r.Text();
  c.maxGraphX = r.Single();
  c.curveFitType = r.Int();
  c.numConsts = r.Int();
  // Every constant the count names is read past, so that the fields after them stay in place;
  // the type keeps the first of them up to its limit. A count the rest of the line cannot hold
  // reads on past the end, where each constant finds nothing and takes the value before it.
  const std::int32_t count = c.numConsts;
  const std::int32_t kept = std::min<std::int32_t>(count, kMaxCurveFitConsts);
  c.constants.reserve(static_cast<std::size_t>(kept > 0 ? kept : 0));
  for (std::int32_t i = 0; i < count; ++i) {
    const float value = r.Single();
    if (i < kept) c.constants.push_back(value);
  }
  if (count > kept) c.numConsts = static_cast<std::int16_t>(kept);
  return true;
}

template <class T>
void TakeLossCurve(T& t, const LossCurve& c) {
  t.PressureType = c.pressureType;
  t.PressureUnits = c.pressureUnits;
  t.FlowType = c.flowType;
  t.FlowUnits = c.flowUnits;
  t.MaxGraphX = c.maxGraphX;
  t.CurveFitType = c.curveFitType;
}

// The loss valves (valve, check and relief valves) hold their constants in a list of their own.
void TakeLossValveCurve(CJctLossValve& v, const LossCurve& c) {
  v.LossType = c.lossType;
  TakeLossCurve(v, c);
  v.SetNumCurveFitConsts(c.numConsts);
  for (std::size_t i = 0; i < c.constants.size(); ++i) v.SetCurveFitConstant(static_cast<std::int16_t>(i), c.constants[i]);
}

template <class T>
void ReadBaseArea(Reader& r, T& t) {
  t.SetLossValueUser(r.Single());
  t.SetBaseAreaType(r.Int());
  t.SetBaseAreaValue(r.Single());
  t.SetBaseAreaUnits(r.Text());
}

void ReadEvent(Reader& r, CJctTransientData& d, std::size_t i) {
  d.EditEvents().EventParameter[i] = r.Int();
  d.EditEvents().EventOperator[i] = r.Int();
  d.EditEvents().EventValue[i] = r.Single();
  d.EditEvents().EventValueUnits[i] = r.Text();
  d.EditEvents().EventFirstLocation[i] = r.Int();
  d.EditEvents().EventFirstObject[i] = r.Int();
  d.EditEvents().EventSecondLocation[i] = r.Int();
  d.EditEvents().EventSecondObject[i] = r.Int();
}

// A data set of more Y groups than a data set holds: every group's units and values are read
// past, so that the fields after the set stay in place, and the set keeps the first groups up to
// its limit. A point field that cannot be read ends the set there.
void ReadWideDataSet(Reader& r, CRawDataSet& set) {
  const std::string key = r.Text();
  const std::int32_t groups = r.Int();
  // A set holds at most its limit of points; what lies beyond is not read.
  const std::int32_t points = std::min<std::int32_t>(r.Int(), CRawDataSet::kMaxDataPoints);
  const std::int32_t kept = std::min<std::int32_t>(groups, CRawDataSet::kMaxYGroups);
  if (set.RefKey == "None") set.RefKey = key;
  set.ResetNumYGroups(static_cast<std::int16_t>(kept));
  set.XUnits = r.Text();
  for (std::int32_t g = 1; g <= groups; ++g) {
    const std::string units = r.Text();
    if (g <= kept) set.SetYUnits(static_cast<std::int16_t>(g), units);
  }
  for (std::int32_t i = 1; i <= points; ++i) {
    const float x = r.Single();
    if (r.Status() != 0) return;
    const float y = r.Single();
    if (r.Status() != 0) return;
    const std::int16_t point = set.AddXYData(x, y, 1, 0);
    for (std::int32_t g = 2; g <= groups; ++g) {
      const float value = r.Single();
      if (r.Status() != 0) return;
      if (g <= kept) set.AddXYData(x, value, static_cast<std::int16_t>(g), point);
    }
  }
}

// A data set whose point count is beyond its limit marks the line damaged.
void ReadDataSet(Reader& r, CRawDataSet& set) {
  Reader peek(r.Line(), r.Position());
  peek.Text();
  const bool keyRead = peek.Status() == 0;
  const std::int16_t groups = peek.Int();
  if (keyRead && peek.Status() == 0 && groups > CRawDataSet::kMaxYGroups) {
    peek.Int();
    if (peek.Status() == 0) {
      ReadWideDataSet(r, set);
      return;
    }
  }
  if (!set.ParseDataSetData(r.Line(), r.Position(), true)) r.SetError(set.ReadError());
}

void ReadTransientSet(Reader& r, CJctTransientData& d, std::int16_t k) {
  d.ClearAllTransientData(k, false);
  if (CRawDataSet* set = d.TransientData(k)) ReadDataSet(r, *set);
}

void DropDataSet(Reader& r, std::int16_t groups = 0) {
  CRawDataSet scratch;
  if (groups > 0) scratch.ResetNumYGroups(groups);
  ReadDataSet(r, scratch);
}

enum class DroppedRun { None, Before };

// The time-dependent group; keepEmpty makes an empty special condition or time field keep the
// type object's value.
void ReadTimeGroup(Reader& r, CJctType& type, CJctTransientData& d, DroppedRun run, bool keepEmpty = false) {
  d.EditEvents().PctDependentValues = r.Int();
  type.TransientSpecialCondition = keepEmpty ? r.IntFrom(type.TransientSpecialCondition) : r.Int();
  d.SetRepeatTransient(0, r.Int() != 0 ? 1 : 0);
  d.SetRepeatTransient(1, r.Int() != 0 ? 1 : 0);
  d.EditEvents().AbsoluteTime = keepEmpty ? r.IntFrom(d.Events().AbsoluteTime) : r.Int();
  if (run == DroppedRun::Before) {
    r.Int();
    r.Int();
    r.Single();
    r.Single();
    r.Text();
  }
  ReadEvent(r, d, 0);
  ReadEvent(r, d, 1);
  ReadTransientSet(r, d, 0);
  ReadTransientSet(r, d, 1);
}

// K in, K out and elevation change of each connected pipe.
template <class T>
void ReadPerPipe(Reader& r, T& t) {
  for (std::int16_t i = 1; i <= t.NumJctTypePipes; ++i) {
    t.SetK_In(i, r.Single());
    t.SetK_Out(i, r.Single());
    t.SetElevationDelta(i, r.Single());
  }
}

std::string TeeWye(TypeReadContext& c, CJctTeeWye& t) {
  Reader& r = c.Fields;
  t.TYType = r.Int();
  t.Angle = r.Int();
  t.Rotation = r.Int();
  t.LossType = r.Int();
  return std::string();
}

std::string AreaChange(TypeReadContext& c, CJctAreaChange& t) {
  Reader& r = c.Fields;
  TypeLoading loading(t);
  t.ACType = r.Int();
  t.Transition = r.Int();
  t.Angle = r.Single();
  ReadBaseArea(r, t);
  return std::string();
}

std::string GenComp(TypeReadContext& c, CJctGenComp& t) {
  Reader& r = c.Fields;
  TypeLoading loading(t);
  if (c.KalmereJctType != 20) return std::string();
  t.GenCompType = r.Int();
  LossCurve curve;
  if (!ReadLossCurve(r, curve)) return r.Error();
  t.LossTypeValue = curve.lossType;
  TakeLossCurve(t, curve);
  t.NumCurveFitConsts = curve.numConsts;
  for (std::size_t i = 0; i < curve.constants.size(); ++i) {
    t.SetCurveFitConstant(static_cast<std::int16_t>(i), curve.constants[i]);
  }
  ReadBaseArea(r, t);
  return std::string();
}

std::string CheckValve(TypeReadContext& c, CJctCheckValve& t) {
  Reader& r = c.Fields;
  TypeLoading loading(t);
  LossCurve curve;
  if (!ReadLossCurve(r, curve)) return r.Error();
  TakeLossValveCurve(t, curve);
  t.ValveState = r.Int();
  t.DeltaPressureType = r.Int();
  t.DeltaPressure = r.Single();
  t.DeltaPressureUnits = r.Text();
  ReadBaseArea(r, t);
  r.Int();
  r.Int();
  DropDataSet(r);
  DropDataSet(r);
  r.Single();
  r.Text();
  return std::string();
}

std::string ReliefValve(TypeReadContext& c, CJctReliefValve& t) {
  Reader& r = c.Fields;
  TypeLoading loading(t);
  t.ValveType = r.Int();
  LossCurve curve;
  if (!ReadLossCurve(r, curve)) return r.Error();
  // The sibling's code 3 is the variable-Cv model, which is 5 here (3 is a resistance curve).
  if (curve.lossType == 3) curve.lossType = 5;
  TakeLossValveCurve(t, curve);
  t.ValveState = r.Int();
  t.CrackPressureType = r.Int();
  t.CrackPressure = r.Single();
  t.CrackPressureUnits = r.Text();
  t.BackPressure = r.Single();
  t.BackPressureUnits = r.Text();
  ReadBaseArea(r, t);
  r.Int();
  r.Int();
  DropDataSet(r);
  DropDataSet(r);
  return std::string();
}

std::string Valve(TypeReadContext& c, CJctValve& t) {
  Reader& r = c.Fields;
  TypeLoading loading(t);
  t.ExitType = r.Int();
  LossCurve curve;
  if (!ReadLossCurve(r, curve)) return r.Error();
  TakeLossValveCurve(t, curve);
  t.BackPressureType = r.Int();
  t.BackPressure = r.Single();
  t.BackPressureUnits = r.Text();
  ReadBaseArea(r, t);
  t.ValveSource = r.Int();
  t.AddLossID = r.Long();
  // The loss library item: old handbook numbers are renumbered; an item the library does not
  // hold makes the valve user specified.
  const std::int16_t v = c.RecordVersion;
  if (v <= 1 && t.ValveSource == 0) {
    t.AddLossID = Junction::ConvertFittingLossId(t.AddLossID);
    if (t.ParentJctIndex > 0) c.Jct.CustomName = "None";
  } else if (v == 0) {
    t.ValveSource = 1;
    t.AddLossID = 0;
  }
  if (t.AddLossID < 1) {
    t.AddLossIndex = 0;
  } else {
    t.AddLossIndex = COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->GetAddLossIndex(t.AddLossID) : 0;
    if (t.AddLossIndex == 0) {
      t.ValveSource = 1;
      t.AddLossID = 0;
    }
  }
  ReadTimeGroup(r, t, t, DroppedRun::None);
  return std::string();
}

std::string ControlValve(TypeReadContext& c, CJctControlValve& t) {
  Reader& r = c.Fields;
  t.ValveType = r.Int();
  t.ControlType = r.Int();
  t.Stagnation = r.Int();
  t.ControlValue = r.Single();
  t.ControlUnits = r.Text();
  t.ClosedType = r.Int();
  t.ValveState = r.Int();
  t.LossType = r.Int();
  t.FullOpenLoss = r.Single();
  t.ClearAllOpenPctData(false);
  if (CRawDataSet* set = t.OpenPctInfo()) ReadDataSet(r, *set);
  r.Int();
  t.EditEvents().PctDependentValues = r.Int();
  t.TransientSpecialCondition = r.Int();
  t.SetRepeatTransient(0, r.Int() != 0 ? 1 : 0);
  t.EditEvents().AbsoluteTime = r.Int();
  ReadEvent(r, t, 0);
  ReadEvent(r, t, 1);
  ReadTransientSet(r, t, 0);
  ReadTransientSet(r, t, 1);
  DropDataSet(r);
  r.Int();
  r.Single();
  r.Text();
  t.AlwaysControl = r.Flag();
  t.UseDefaultFailureAction = r.Flag();
  t.FailureActionInlet = r.Int();
  t.FailureActionOutlet = r.Int();
  if (t.LossType == 0 && t.FullOpenLoss == 0.0f) t.LossType = -1;
  return std::string();
}

std::string Branch(TypeReadContext& c, CJctBranch& t) {
  Reader& r = c.Fields;
  if (c.KalmereJctType != 1) return std::string();
  ReadPerPipe(r, t);
  t.BoundaryFlowType = r.Int();
  t.SetBoundaryFlow(r.Single());
  t.BoundaryFlowUnits = r.Text();
  t.SetElevationDeltaUnits(r.Text());
  ReadTimeGroup(r, t, t, DroppedRun::None, true);
  return std::string();
}

std::string FlowKnown(TypeReadContext& c, CJctFlowKnown& t) {
  Reader& r = c.Fields;
  t.FlowType = r.Int();
  t.SetFlow(r.Single());
  t.FlowUnits = r.Text();
  t.SetPosition(r.Int());
  t.LossValue = r.Single();
  ReadTimeGroup(r, t, t, DroppedRun::Before);
  r.Int();
  r.Int();
  r.Single();
  r.Text();
  return std::string();
}

std::string PressureKnown(TypeReadContext& c, CJctPressureKnown& t) {
  Reader& r = c.Fields;
  ReadPerPipe(r, t);
  t.Stagnation = r.Int();
  t.Pressure = r.Single();
  t.PressureUnits = r.Text();
  t.SetElevationDeltaUnits(r.Text());
  ReadTimeGroup(r, t, t, DroppedRun::Before);
  return std::string();
}

std::string Reservoir(TypeReadContext& c, CJctReservoir& t) {
  Reader& r = c.Fields;
  for (std::int16_t i = 1; i <= t.NumJctTypePipes; ++i) {
    t.SetK_In(i, r.Single());
    t.SetK_Out(i, r.Single());
    t.SetLossType(i, r.Int());
    t.SetR_D(i, r.Single());
    t.SetPipeDepthElev(i, r.Single());
  }
  r.Single();
  t.DepthUnits = r.Text();
  t.SurfacePressure = r.Single();
  t.SurfacePressureUnits = r.Text();
  t.Density = r.Single();
  t.DensityUnits = r.Text();
  t.Temperature = r.Single();
  t.TemperatureUnits = r.Text();
  t.BalanceEnergy = r.Int();
  t.BalanceConcentration = r.Int();
  t.UsePipeElevation = r.Int();
  ReadTimeGroup(r, t, t, DroppedRun::None);
  // Always an infinite reservoir whose liquid surface is at the junction's elevation.
  t.ReservoirType = 0;
  t.LiquidElevationUnits = c.Jct.ElevationUnits();
  t.LiquidElevation = c.Jct.Elevation();
  return std::string();
}

std::string Spray(TypeReadContext& c, CJctSpray& t) {
  Reader& r = c.Fields;
  t.SprayType = r.Int();
  LossCurve curve;
  if (!ReadLossCurve(r, curve)) return r.Error();
  t.LossType = curve.lossType;
  TakeLossCurve(t, curve);
  t.NumCurveFitConsts = curve.numConsts;
  for (std::size_t i = 0; i < curve.constants.size(); ++i) {
    t.SetCurveFitConstant(static_cast<std::int16_t>(i), curve.constants[i]);
  }
  t.FlowArea = r.Single();
  t.FlowAreaUnits = r.Text();
  t.SpargerHoles = r.Int();
  t.LossValue = r.Single();
  t.ExitPressureType = r.Int();
  t.ExitPressure = r.Single();
  t.ExitPressureUnits = r.Text();
  ReadTimeGroup(r, t, t, DroppedRun::None);
  return std::string();
}

template <class T, class Fn>
std::string With(TypeReadContext& c, Fn fn) {
  T* t = dynamic_cast<T*>(c.Jct.SpecificJunctionType());
  return t ? fn(c, *t) : std::string();
}

}  // namespace

std::string ReadTypeFields(TypeReadContext& c);

std::string ReadPumpPart(TypeReadContext& c) {
  auto* t = dynamic_cast<CJctPump*>(c.Jct.SpecificJunctionType());
  if (t == nullptr) return std::string();
  Reader& r = c.Fields;
  TypeLoading loading(*t);
  t->SetPumpType(r.Int());
  r.Int();
  t->DesignFlowHead = r.Single();
  t->DesignFlowHeadUnits = r.Text();
  t->PressureType = r.Int();
  t->PressureUnits = r.Text();
  t->FlowType = r.Int();
  t->FlowUnits = r.Text();
  t->PowerType = r.Int();
  t->PowerUnits = r.Text();
  t->ClearConfigs();
  t->CurrentConfig = r.Int();
  const std::int16_t configs = r.Int();
  // Every configuration record takes several fields; a count the line cannot hold is damage.
  if (!r.CountFits(configs, 2, "pump configuration")) return r.Error();
  for (std::int16_t i = 1; i <= configs; ++i) {
    t->AddPumpConfig();
    int status = 0;
    if (CPumpConfiguration* config = t->PumpConfig(i)) {
      config->ParseData(r.Line(), r.Position(), 0, c.RecordVersion, status);
    }
  }
  t->Speed = r.Single();
  t->PumpState = r.Int();
  r.Int();
  t->SetControlType(r.Int());
  t->ControlValue = r.Single();
  t->ControlUnits = r.Text();
  const std::int16_t when = r.Int();
  // The sibling's true (-1) is this program's "control when exceeded" (1).
  t->SetControlIfExceeded(when == -1 ? std::int16_t{1} : when);
  t->ViscosityCorrection = r.Int() != 0;
  t->MaxEfficiencyType = r.Int();
  t->MaxEfficiencyFlow = r.Single();
  t->MaxEfficiencyFlowUnits = r.Text();
  t->SetNPSHRefElevation(r.Single());
  t->ControlPressureStagnation = r.Int();
  t->SubmergedPump = r.Int();
  t->SubmergedPumpPressureType = r.Int();
  t->SubmergedPumpPressure = r.Single();
  t->SubmergedPumpPressureUnits = r.Text();
  ReadTimeGroup(r, *t, *t, DroppedRun::Before);
  t->IntegralCheckValve = r.Flag();
  if (r.Int() > 1) {
    t->ClearAllTransientData(0, false);
    t->ClearAllTransientData(1, false);
  }
  r.Single();
  r.Text();
  r.Single();
  t->NumPumps = r.Int();
  r.Int();
  r.Int();
  r.Int();
  DropDataSet(r, 2);
  r.Single();
  r.Text();
  r.Flag();
  r.Int();
  r.Single();
  r.Text();
  // The best efficiency point of the current configuration, at the base density in lbm/ft3.
  float density = 62.375f;
  float maxEfficiency = 0.0f;
  if (t->CurrentConfig >= 1 && t->CurrentConfig <= t->NumConfigs()) {
    t->UpdateBEP(t->CurrentConfig, 0.0f, density, maxEfficiency);
  }
  return std::string();
}

std::string ReadTypePart(TypeReadContext& c) {
  const std::string error = ReadTypeFields(c);
  return error.empty() ? c.Fields.Error() : error;
}

std::string ReadTypeFields(TypeReadContext& c) {
  switch (c.Jct.JctType) {
    case 1: return With<CJctBranch>(c, Branch);
    case 2: return With<CJctReservoir>(c, Reservoir);
    case 3: return With<CJctFlowKnown>(c, FlowKnown);
    case 4: return With<CJctPressureKnown>(c, PressureKnown);
    case 5: return With<CJctAreaChange>(c, AreaChange);
    case 7: return With<CJctTeeWye>(c, TeeWye);
    case 8: return With<CJctValve>(c, Valve);
    case 9: return With<CJctControlValve>(c, ControlValve);
    case 10: return With<CJctCheckValve>(c, CheckValve);
    case 16: return With<CJctSpray>(c, Spray);
    case 17: return ReadPumpPart(c);
    case 20: return With<CJctGenComp>(c, GenComp);
    case 21: return With<CJctReliefValve>(c, ReliefValve);
    default: return std::string();
  }
}

}  // namespace KalmereImport
