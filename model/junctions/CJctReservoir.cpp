/*
 * Turns a reservoir's entered level, tank, surface pressure and pipe positions into feet and psia
 * for the solver, and hands run values back in the user's units. ComputeCurrentLevel derives the
 * elevation and height; UpdateLiquidLevelData spreads them over the initial and steady values and
 * the per-pipe arrays, which UpdatePipeDepthData can renew for a new level. SetupInitialSolverData
 * builds on that and adds pressures and tank volumes. BuildJctTypeData, ParseJctTypeData and
 * BuildJctTypeScenarioData share one field order, so a field added to one must be added to the
 * others.
 */
#include "model/junctions/CJctReservoir.h"

#include <algorithm>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"

namespace {

using CommonStrings::IsTextSpecified;

// One twelfth. HydrostaticPsi applies it twice, which divides by 144 and takes a pressure per
// square foot to one per square inch.
constexpr float kInchesPerFoot = 0.08333333f;

// The highest height in the volume table, in feet. A table without units is taken to be in feet
// already; one in inches with a top point of 120 gives 10.
float TableTopFt(const CRawDataSet& table) {
  const float factor = IsTextSpecified(table.XUnits) ? Units::LengthToFeetFactor(table.XUnits) : 1.0f;
  return table.GetMaxXValue() * factor;
}

}  // namespace

// The arrays have one entry more than the pipe limit, so that pipe slots, which count from 1,
// index them directly.
CJctReservoir::CJctReservoir()
    : pipeElevFt_(kMaxPipes + 1, 0.0f),
      pipeDepthFt_(kMaxPipes + 1, 0.0f),
      pipeDepthSetupFt_(kMaxPipes + 1, 0.0f),
      hydroPress_(kMaxPipes + 1, 0.0f) {
  JctTypeName = "Reservoir";
  JctTypeVerNum = 2;
  // Creates the empty table, so a new reservoir has one from the start.
  ClearAllTankVolumeData(false);
}

CJctReservoir::~CJctReservoir() = default;

// Resets the object for reuse and reports its name, pipe limit and special condition through the
// reference arguments. The unit texts go back to "None", which the later checks read as not
// entered.
void CJctReservoir::InitializeJctType(std::string& name, std::int16_t& maxNumPipes, std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = kMaxPipes;
  specialCondition = -1;
  pipes_.Clear();
  std::fill(pipeElevFt_.begin(), pipeElevFt_.end(), 0.0f);
  std::fill(pipeDepthFt_.begin(), pipeDepthFt_.end(), 0.0f);
  std::fill(pipeDepthSetupFt_.begin(), pipeDepthSetupFt_.end(), 0.0f);
  std::fill(hydroPress_.begin(), hydroPress_.end(), 0.0f);
  DepthUnits = SurfacePressureUnits = DensityUnits = TemperatureUnits = "None";
  TankElevationBottomUnits = TankHeightUnits = TankAreaUnits = "None";
  PressureMaxUnits = PressureMinUnits = "None";
  SpareText = "None";
  FluidName = "None";
  JctCostDBDesc = "NA";
  // Both start at 1 and not 0; the polytropic constant has to be above zero to pass
  // JctPropertiesOK.
  SurfacePressure = 1.0f;
  PolytropicConstant = 1.0f;
  TankElevationBottom = TankHeight = TankArea = PressureMax = PressureMin = 0.0f;
  BalanceEnergy = BalanceConcentration = UseTankVolumeData = ReservoirType = 0;
  knownParameters_ = 0;
  LiquidSurfaceType = 0;
  optimizeFlag_ = 0;
  TransientModel = 0;
  // Whether pipe positions are entered as elevations (-1) or depths starts from the user's
  // preference, not from a fixed default.
  UsePipeElevation = COMPDATA::InputPrefs.ReservoirDefault;
  IsReferencePressure = true;
  ClearAllTankVolumeData(false);
  ResetTransientData();
  TransientSpecialCondition = 0;
  JctHasPipeValues = true;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = false;
  JctSupportsSpecialCondition = false;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = false;
  JctSupportsReferencePressure = false;
}

// Null while the reservoir has no junction index yet. The run-time methods test for this and then
// skip their pipe work.
CJctCommon* CJctReservoir::Parent() const {
  return ParentJctIndex > 0 ? JunctionModel::Host().Jct(ParentJctIndex) : nullptr;
}

// ---- per-pipe values and the tank table ------------------------------------------------------------

void CJctReservoir::ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex) {
  // An index of 0 or more copies one slot from that junction's reservoir; a negative one moves
  // values within this reservoir. If the other junction yields no reservoir, nothing changes. Only
  // the entered values move: the arrays in feet stay as they are until UpdateLiquidLevelData runs.
  if (otherJctIndex >= 0) {
    const CJctCommon* other = JunctionModel::Host().Jct(otherJctIndex);
    const CJctReservoir* reservoir = other ? other->TypedSlot<CJctReservoir>(2) : nullptr;
    if (reservoir != nullptr) pipes_.CopySlot(reservoir->pipes_, fromIndex, toIndex);
    return;
  }
  pipes_.Shift(fromIndex, toIndex);
}

// Gives a depth in feet from the entered value, however it was entered. With elevations in use, a
// level of 20 ft and a pipe at 5 ft give 15; otherwise the converted entry is already the depth. A
// bad slot or missing units give 0.
float CJctReservoir::PipeDepth(std::int16_t i) const {
  if (i < 1 || i > NumJctTypePipes || !IsTextSpecified(DepthUnits)) return 0.0f;
  const float value = PipeDepthElev(i) * Units::LengthToFeetFactor(DepthUnits);
  if (UsePipeElevation == -1 && ParentJctIndex > 0) return liquidElevationNow_ - value;
  return value;
}

// Compares the entered numbers exactly, with no unit conversion, against the first pipe. With no
// pipe or one pipe the loop does not run and the answer is true.
bool CJctReservoir::AllPipesSameDepth() const {
  for (std::int16_t i = 2; i <= NumJctTypePipes; ++i) {
    if (PipeDepthElev(i) != PipeDepthElev(1)) return false;
  }
  return true;
}

// Takes ownership of the table. A null is accepted and leaves the reservoir without one, so users
// of tankVolume_ must test it or call ClearAllTankVolumeData(false) first.
void CJctReservoir::SetTankVolumeData(std::unique_ptr<CRawDataSet> table) { tankVolume_ = std::move(table); }

void CJctReservoir::AddTankVolumeData(float height, float volume) {
  // A table dropped earlier is made anew here, so points can be added at any time.
  if (!tankVolume_) ClearAllTankVolumeData(false);
  tankVolume_->AddXYData(height, volume, 1, -2);
}

// With true the table object itself is released; with false an empty table is guaranteed to exist
// afterwards, with one volume column and heights in feet. The parser and the copy rely on the
// second form before they use the pointer.
void CJctReservoir::ClearAllTankVolumeData(bool terminateObject) {
  if (terminateObject) {
    tankVolume_.reset();
    return;
  }
  if (!tankVolume_) tankVolume_ = std::make_unique<CRawDataSet>();
  tankVolume_->ClearAllXYData();
  tankVolume_->ResetNumYGroups(1);
  tankVolume_->XUnits = "feet";
  tankVolume_->SetYUnits(1, "None");
}

// ---- liquid level ---------------------------------------------------------------------------------------

float CJctReservoir::LiquidElevationFt(std::int16_t kind) const {
  // Initial and current levels differ only in a time simulation with a finite tank. In other cases
  // the current value answers for each kind.
  if (JunctionModel::Host().TimeSimulation() != 1 || ReservoirType == 0) return liquidElevationNow_;
  if (kind == 0) return liquidElevationInitial_;
  return kind == 1 ? liquidElevationNow_ : 0.0f;
}

void CJctReservoir::SetLiquidElevationFt(std::int16_t kind, float value) {
  // Here the two values are kept equal, so a later read gives the same level whichever kind is
  // asked for. In a time simulation of a tank, kind 0 sets the initial level, 1 the current one
  // and 2 both.
  if (JunctionModel::Host().TimeSimulation() != 1 || ReservoirType == 0) {
    liquidElevationNow_ = liquidElevationInitial_ = value;
    return;
  }
  if (kind == 0 || kind == 2) liquidElevationInitial_ = value;
  if (kind == 1 || kind == 2) liquidElevationNow_ = value;
}

float CJctReservoir::LiquidHeightFt(std::int16_t kind) const {
  // Follows the same rule as LiquidElevationFt, for the height above the tank bottom.
  if (JunctionModel::Host().TimeSimulation() != 1 || ReservoirType == 0) return liquidHeightNow_;
  if (kind == 0) return liquidHeightInitial_;
  return kind == 1 ? liquidHeightNow_ : 0.0f;
}

// Sets the height alone. The elevation is not derived from it, so a caller that moves the level
// has to set both.
void CJctReservoir::SetLiquidHeightFt(std::int16_t kind, float value) {
  if (JunctionModel::Host().TimeSimulation() != 1 || ReservoirType == 0) {
    liquidHeightNow_ = liquidHeightInitial_ = value;
    return;
  }
  if (kind == 0 || kind == 2) liquidHeightInitial_ = value;
  if (kind == 1 || kind == 2) liquidHeightNow_ = value;
}

void CJctReservoir::ComputeCurrentLevel() {
  // Cleared first, so that each early return below leaves zeros and not the level of an earlier
  // call.
  liquidElevationNow_ = 0.0f;
  BottomTankElevationFt = 0.0f;
  liquidHeightNow_ = 0.0f;
  if (!IsTextSpecified(LiquidElevationUnits)) return;
  const float f = Units::SharedLengthToFeetFactor(LiquidElevationUnits);
  // An infinite reservoir has no tank bottom: height and elevation are the same number and the
  // bottom stays 0.
  if (ReservoirType == 0) {
    liquidElevationNow_ = liquidHeightNow_ = LiquidElevation * f;
    return;
  }
  // For a tank the level is entered only with codes 0 and 2; with other codes it stays 0 here.
  if (knownParameters_ != 0 && knownParameters_ != 2) return;
  if (IsTextSpecified(TankElevationBottomUnits)) {
    BottomTankElevationFt = TankElevationBottom * Units::LengthToFeetFactor(TankElevationBottomUnits);
  }
  // LiquidElevation holds either an elevation or a height, as LiquidSurfaceType tells. With the
  // bottom at 100 ft, an entered elevation of 110 gives a height of 10, and an entered height of
  // 10 gives an elevation of 110.
  if (LiquidSurfaceType == 0) {
    liquidElevationNow_ = LiquidElevation * f;
    liquidHeightNow_ = liquidElevationNow_ - BottomTankElevationFt;
  } else if (LiquidSurfaceType == 1) {
    liquidHeightNow_ = LiquidElevation * f;
    liquidElevationNow_ = liquidHeightNow_ + BottomTankElevationFt;
  }
}

// Pressure of a liquid column in psi from density in lbm per cubic foot and depth in feet. With a
// Gravity of 1, 62.4 and 10 ft give 624 / 144, about 4.33 psi. A pipe above the surface has a
// negative depth and gets 0.
float CJctReservoir::HydrostaticPsi(float depthFt) const {
  const double g = 32.17404 * COMPDATA::SysProps.Gravity;
  const double psi = DensityReservoir * depthFt * g * kInchesPerFoot * kInchesPerFoot / 32.17404;
  return psi < 0.0 ? 0.0f : static_cast<float>(psi);
}

// Flattened, as the pipe depths below: the parent's look-up and the checks of the unit texts go
// inline, as every reservoir of a run's set-up passes through them.
[[gnu::flatten]] void CJctReservoir::UpdateLiquidLevelData() {
  // The level must come first, since the steady values and the pipe depths below are taken from
  // it. This also sets the initial level back to the entered one.
  ComputeCurrentLevel();
  liquidElevationInitial_ = liquidElevationNow_;
  liquidHeightInitial_ = liquidHeightNow_;
  LiquidHeightSteady = liquidHeightNow_;
  LiquidElevationSteady = liquidElevationNow_;
  // A density already above zero is kept; only a missing one is looked up.
  if (DensityReservoir <= 0.0f) {
    DensityReservoir = 0.0f;
    const SysPropsData& sys = COMPDATA::SysProps;
    // The reservoir's own density counts when properties vary through the model and constant
    // density is not forced; otherwise the system fluid's density is used. With no units for
    // either, the density stays 0 and so do the hydrostatic pressures.
    if (sys.PropertyVariation != 0 && !sys.AlwaysUseConstantDensity && IsTextSpecified(DensityUnits)) {
      DensityReservoir = Density * Units::DensityToLbmPerFt3Factor(DensityUnits);
    } else if (IsTextSpecified(sys.FluidDensityUnits)) {
      DensityReservoir = sys.FluidDensity * Units::DensityToLbmPerFt3Factor(sys.FluidDensityUnits);
    }
  }
  // Pipe values need the junction for its pipe count and the units of the entries; without either,
  // the arrays keep their old content.
  const CJctCommon* parent = Parent();
  if (parent == nullptr || !IsTextSpecified(DepthUnits)) return;
  const float g = Units::SharedLengthToFeetFactor(DepthUnits);
  const std::int16_t count = std::min<std::int16_t>(parent->NumberOfPipes(), kMaxPipes);
  for (std::int16_t i = 1; i <= count; ++i) {
    const auto s = static_cast<std::size_t>(i);
    const float value = pipes_.Get(4, i, kMaxPipes) * g;
    // One entered number gives both position values. At a level of 110 ft, an entry of 95 as
    // elevation gives a depth of 15, and an entry of 15 as depth gives an elevation of 95.
    if (UsePipeElevation == -1) {
      pipeElevFt_[s] = value;
      pipeDepthFt_[s] = LiquidElevationSteady - value;
    } else {
      pipeDepthFt_[s] = value;
      pipeElevFt_[s] = LiquidElevationSteady - value;
    }
    // Holds the depth from set-up, which UpdatePipeDepthData leaves alone when it changes the
    // running depth.
    pipeDepthSetupFt_[s] = pipeDepthFt_[s];
    // Needs DensityReservoir, so the density look-up above has to stay ahead of this loop.
    hydroPress_[s] = HydrostaticPsi(pipeDepthFt_[s]);
  }
}

// Brings the pipe values in line with the current level. With true the depths hold and the
// elevations follow; with false the elevations hold and the depths follow. A level that falls from
// 110 to 108 ft over a pipe at 95 takes its depth from 15 to 13.
[[gnu::flatten]] void CJctReservoir::UpdatePipeDepthData(bool useUserDepth) {
  const CJctCommon* parent = Parent();
  if (parent == nullptr) return;
  const std::int16_t count = std::min<std::int16_t>(parent->NumberOfPipes(), kMaxPipes);
  for (std::int16_t i = 1; i <= count; ++i) {
    const auto s = static_cast<std::size_t>(i);
    if (useUserDepth) {
      pipeElevFt_[s] = liquidElevationNow_ - pipeDepthFt_[s];
    } else {
      pipeDepthFt_[s] = liquidElevationNow_ - pipeElevFt_[s];
    }
    // The pressure is renewed in both cases, so it always matches the depth stored just above.
    hydroPress_[s] = HydrostaticPsi(pipeDepthFt_[s]);
  }
}

// Finds the slot of a pipe at this junction. A positive pipeIndex is searched for among the
// connected pipes and takes precedence over entry; 0 means it is not connected here.
std::int16_t CJctReservoir::RunSlot(std::int16_t entry, std::int16_t pipeIndex) const {
  if (pipeIndex > 0) {
    const CJctCommon* parent = Parent();
    if (parent == nullptr) return 0;
    const std::int16_t count = std::min<std::int16_t>(parent->NumberOfPipes(), kMaxPipes);
    for (std::int16_t i = 1; i <= count; ++i) {
      if (parent->PipeIndex(i) == pipeIndex) return i;
    }
    return 0;
  }
  return EntrySlot(entry);
}

float CJctReservoir::PipeElevFt(std::int16_t entry, std::int16_t pipeIndex, bool update) const {
  // The refresh starts again from the entered level, so with update set the answer belongs to the
  // set-up state and not to a level reached during a run.
  if (update) const_cast<CJctReservoir*>(this)->UpdateLiquidLevelData();
  return ElevationAtSlot(RunSlot(entry, pipeIndex));
}

float CJctReservoir::PipeDepthFt(std::int16_t entry, std::int16_t pipeIndex) const {
  const std::int16_t slot = RunSlot(entry, pipeIndex);
  // Slot 0 stands for no pipe and must not be read from the array.
  return slot > 0 ? pipeDepthFt_[static_cast<std::size_t>(slot)] : 0.0f;
}

float CJctReservoir::HydroPressAtPipe(std::int16_t entry) const {
  // Checked against both the pipe count and the limit, since the count comes from outside and the
  // array is sized by the limit.
  if (entry < 1 || entry > NumJctTypePipes || entry > kMaxPipes) return 0.0f;
  return std::max(hydroPress_[static_cast<std::size_t>(entry)], 0.0f);
}

// ---- checks ---------------------------------------------------------------------------------------------

bool CJctReservoir::JctConnectionsOK(CJctCommon& jct) {
  const std::int16_t n = jct.NumberOfPipes();
  // Takes over the junction's current pipe count, which loops such as the record writer and
  // AllPipesSameDepth run on.
  if (NumJctTypePipes != n) NumJctTypePipes = n;
  const bool ok = n >= 1 && n <= kMaxPipes;
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctReservoir::JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) {
  bool all = true;
  // Records each item and goes on after a failure, so the user sees all that is undefined and not
  // just the first gap.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  const SysPropsData& sys = COMPDATA::SysProps;
  item("Pipe Depth Units", IsTextSpecified(DepthUnits));
  // Code 0 means level and surface pressure are both entered, 1 only the pressure, 2 only the
  // level. An item is asked for only when it is meant to be known.
  if (knownParameters_ == 0 || knownParameters_ == 2) {
    item(LiquidSurfaceType != 0 ? "Liquid Height" : "Liquid Surface Elevation", IsTextSpecified(LiquidElevationUnits));
  }
  if (knownParameters_ == 0 || knownParameters_ == 1) item("Surface Pressure", IsTextSpecified(SurfacePressureUnits));
  if (sys.PropertyVariation > 0 && !sys.AlwaysUseConstantDensity) {
    // Where the reservoir's own density is used, a density of 0 counts as not defined even with
    // units.
    item("Density", IsTextSpecified(DensityUnits) && Density != 0.0f);
  }
  if (OUTPUT::IsHeatTransferModel()) item("Temperature", IsTextSpecified(TemperatureUnits));
  if (ReservoirType > 0) {
    item("Tank Area", IsTextSpecified(TankAreaUnits));
    item("Tank Bottom Elevation", IsTextSpecified(TankElevationBottomUnits));
    item("Tank Height", IsTextSpecified(TankHeightUnits));
  }
  if (ReservoirType == 2) item("Polytropic Constant", PolytropicConstant > 0.0f);
  // With the level unknown, a depth below the surface cannot place a pipe, so the positions must
  // be entered as elevations. Otherwise an item is added that is never satisfied and whose name
  // tells the user why.
  if (knownParameters_ == 1) {
    if (UsePipeElevation == -1) {
      item("Pipe Depth/Elevation Data", true);
    } else {
      item("Pipe Depth Not Defined When Liquid Surface Level is Unknown", false);
    }
  }
  // The event checks stand first in the expression so that they run, and add their items, even
  // when something above has failed.
  return AddEventChecks(*this) && all;
}

// Tests that the initial level lies within the tank. Returns true with an empty message where the
// test does not apply, as for an infinite reservoir or a level that is not known. A level exactly
// at the bottom or the top passes.
bool CJctReservoir::InitialLiquidLevelOK(std::string& message) {
  using CommonStrings::FormatNumberForDisplay;
  message.clear();
  if (JunctionModel::Host().AnalysisType() == 1 || ReservoirType == 0 || !IsTextSpecified(TankHeightUnits) ||
      !IsTextSpecified(LiquidElevationUnits) || !IsTextSpecified(TankElevationBottomUnits) ||
      (knownParameters_ != 0 && knownParameters_ != 2)) {
    return true;
  }
  // Renews the level from the entered values, which also overwrites the current run-time level.
  ComputeCurrentLevel();
  // The tank top: the entered height, or the highest point of the volume table in that
  // table's own length units; the entered height itself is left as the user gave it.
  TankHeightFt = TankHeight * Units::LengthToFeetFactor(TankHeightUnits);
  if (UseTankVolumeData == 1 && tankVolume_ && tankVolume_->NumDataPoints() > 0) TankHeightFt = TableTopFt(*tankVolume_);
  const float h = liquidHeightNow_;
  if (h < 0.0f) {
    // The entered value is shown in its own units. The bottom elevation is added only when an
    // elevation was entered, since only then does it explain the result.
    if (LiquidSurfaceType != 0) {
      message = "The initial liquid height is negative and thus below the tank bottom.\r\n\r\nThe initial liquid height is " +
                FormatNumberForDisplay(LiquidElevation, true) + " " + LiquidElevationUnits + ".";
    } else {
      message = "The initial liquid elevation is below the bottom of the tank.\r\n\r\nThe initial liquid elevation is " +
                FormatNumberForDisplay(LiquidElevation, true) + " " + LiquidElevationUnits +
                ".\r\nThe bottom tank elevation is " + FormatNumberForDisplay(TankElevationBottom, true) + " " +
                TankElevationBottomUnits + ".";
    }
    return false;
  }
  if (h > TankHeightFt) {
    // Both numbers are converted to the tank height's units so that they can be compared in the
    // message, whatever units the level or the table used.
    const float shown = h * Units::GetUnitConversionFactor(Units::kLength, "feet", TankHeightUnits);
    const float top = TankHeightFt * Units::GetUnitConversionFactor(Units::kLength, "feet", TankHeightUnits);
    message = "The initial liquid height is above the top of the tank.\r\n\r\nThe initial liquid height is " +
              FormatNumberForDisplay(shown, true) + " " + TankHeightUnits + ".\r\nThe tank height is " +
              FormatNumberForDisplay(top, true) + " " + TankHeightUnits + ".";
    return false;
  }
  return true;
}

// ---- solver interface ---------------------------------------------------------------------------------

// Flattened: the checks of the unit texts and the liquid level's update go inline.
[[gnu::flatten]] void CJctReservoir::SetupInitialSolverData(std::int32_t solverType) {
  // Only with level and surface pressure both known does the reservoir fix a reference pressure.
  IsReferencePressure = knownParameters_ == 0;
  // The surface pressure is the unknown here, so the run starts from one atmosphere, about 14.7
  // psia.
  if (knownParameters_ == 2) {
    SurfacePressureSteady = Units::ConvertPressureToPsia(1.0f, "atm");
  } else if (IsTextSpecified(SurfacePressureUnits)) {
    SurfacePressureSteady = Units::ConvertPressureToPsia(SurfacePressure, SurfacePressureUnits);
  }
  SurfacePressureSolver = SurfacePressureSteady;
  UpdateLiquidLevelData();
  // -1 marks a limit that is not set; it stays unless the block for ReservoirType 2 below finds an
  // entered limit.
  PressureMaxSolver = -1.0f;
  PressureMinSolver = -1.0f;
  // The tank volumes, the event start and the old and new levels are set up only for solver type
  // 0.
  if (solverType == 0) {
    if (ReservoirType == 1 || ReservoirType == 2) {
      TankHeightFt = TankHeight * (IsTextSpecified(TankHeightUnits) ? Units::LengthToFeetFactor(TankHeightUnits) : 0.0f);
      const bool useTable = UseTankVolumeData != 0 && tankVolume_ && tankVolume_->NumDataPoints() > 0;
      if (useTable) {
        // With a table the area is set to 0 and the volume at the current height is interpolated
        // from the table instead. The arrays must be put in solver units before that look-up.
        TankAreaFt2 = 0.0f;
        tankVolume_->SetupArraysInSolverUnits();
        std::int16_t hint = 0;
        bool extrapolated = false;
        LastLiquidVolumeFt3 = tankVolume_->GetInterpolatedValueSolverUnits(liquidHeightNow_, 1, true, hint, extrapolated);
        // The table's top replaces the entered height, as InitialLiquidLevelOK does, so the check
        // and the run agree on where the tank ends.
        TankHeightFt = TableTopFt(*tankVolume_);
      } else {
        TankAreaFt2 = IsTextSpecified(TankAreaUnits) ? TankArea * Units::AreaToSqFeetFactor(TankAreaUnits) : 0.0f;
        // An area of 50 square feet and a height of 10 ft give 500 cubic feet of liquid.
        LastLiquidVolumeFt3 = TankAreaFt2 * liquidHeightNow_;
      }
      if (ReservoirType == 2) {
        // The gas fills what the liquid leaves free. With an area of 50, a tank of 12 ft and
        // liquid up to 10 ft, that is 100 cubic feet.
        LastGasVolumeFt3 = useTable ? tankVolume_->GetVolumeAboveTotal(liquidHeightNow_, 1)
                                    : TankAreaFt2 * (TankHeightFt - liquidHeightNow_);
        if (IsTextSpecified(PressureMaxUnits)) {
          PressureMaxSolver = Units::ConvertPressureToPsia(PressureMax, PressureMaxUnits);
          // A maximum that converts to exactly 0 psia counts as not entered.
          if (PressureMaxSolver == 0.0f) PressureMaxSolver = -1.0f;
        }
        if (IsTextSpecified(PressureMinUnits)) PressureMinSolver = Units::ConvertPressureToPsia(PressureMin, PressureMinUnits);
      }
    }
    SetStartIndex(0);
    StartTransientRun(TransientSpecialCondition);
    if (JunctionModel::Host().TimeSimulation() == 1) {
      // Old, new and initial levels start out equal, so the first time step sees no change of
      // level.
      liquidElevationInitial_ = LiquidElevationNewFt = LiquidElevationOldFt = liquidElevationNow_;
    }
    LastLiquidOverflowed = false;
  }
  if (IsTextSpecified(TemperatureUnits)) TemperatureSolver = Units::ConvertTemperature(Temperature, TemperatureUnits, "");
  // Stands last so that the previous-time pressure starts equal to the final starting pressure.
  SurfacePressureSolverPreviousTime = SurfacePressureSolver;
}

float CJctReservoir::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter, std::string& returnUnits,
                                               float& solverValue) {
  returnUnits.clear();
  // Both helpers fill in the solver's number and the units as well as the converted result, so the
  // three outputs belong together.
  auto level = [&](float feet) {
    solverValue = feet;
    returnUnits = LiquidElevationUnits;
    return feet * Units::FeetToLengthFactor(LiquidElevationUnits);
  };
  auto pressure = [&] {
    solverValue = SurfacePressureSolver;
    returnUnits = SurfacePressureUnits;
    return Units::ConvertPressure(SurfacePressureSolver, "psia", SurfacePressureUnits);
  };
  // Value type 1 follows the transient quantity and needs an event table; type 2 picks by
  // parameter: 0 level, 1 surface pressure, 2 temperature. Where nothing applies the result is 0
  // and solverValue keeps what the caller had put there.
  if (valueType == 1) {
    if (!CJctTransientData::Events().TransientExists) return 0.0f;
    if (TransientModel == 1) return level(liquidElevationNow_);
    if (TransientModel == 2) return pressure();
    return 0.0f;
  }
  if (valueType != 2) return 0.0f;
  switch (parameter) {
    case 0:
      // Reports elevation or height, whichever the user entered, so that the result can go back
      // into LiquidElevation.
      if (LiquidSurfaceType == 0) return level(liquidElevationNow_);
      if (LiquidSurfaceType == 1) return level(liquidHeightNow_);
      returnUnits = LiquidElevationUnits;
      return 0.0f;
    case 1:
      return pressure();
    case 2:
      solverValue = TemperatureSolver;
      returnUnits = TemperatureUnits;
      return Units::ConvertTemperature(TemperatureSolver, "deg. R", TemperatureUnits);
    default:
      return 0.0f;
  }
}

void CJctReservoir::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  std::string units;
  float solver = 0.0f;
  // Saves the entered value and puts the run's value in its place, or on a reset brings the saved
  // one back. A reset therefore makes sense only after a transfer of the same value, and two
  // transfers in a row would lose the entered number.
  auto transfer = [&](float& input, float& saved, float value) {
    if (resetFlag) {
      input = saved;
    } else {
      saved = input;
      input = value;
    }
  };
  if (valueType == 0 || valueType == 1) {
    if (CJctTransientData::Events().TransientExists) {
      if (TransientModel == 1) {
        // On a reset the value is ignored, so a 0 is passed and the conversion is spared.
        transfer(LiquidElevation, savedLiquidElevation_, resetFlag ? 0.0f : GetSolverValueInUserUnits(1, 0, units, solver));
      } else if (TransientModel == 2) {
        transfer(SurfacePressure, savedSurfacePressure_, resetFlag ? 0.0f : GetSolverValueInUserUnits(1, 0, units, solver));
      }
    } else if (ReservoirType == 1 || ReservoirType == 2) {
      if (resetFlag) {
        LiquidElevation = savedLiquidElevation_;
      } else if (LiquidSurfaceType == 0 || LiquidSurfaceType == 1) {
        savedLiquidElevation_ = LiquidElevation;
        const float feet = LiquidSurfaceType == 0 ? liquidElevationNow_ : liquidHeightNow_;
        LiquidElevation = feet * Units::FeetToLengthFactor(LiquidElevationUnits);
      }
    }
  }
  if (valueType == 0 || valueType == 2) {
    float* input = nullptr;
    float* saved = nullptr;
    if (parameter == 0) {
      input = &LiquidElevation;
      saved = &savedLiquidElevation_;
    } else if (parameter == 1) {
      input = &SurfacePressure;
      saved = &savedSurfacePressure_;
    } else if (parameter == 2) {
      input = &Temperature;
      saved = &savedTemperature_;
    }
    // Parameters other than 0 to 2 leave the pointers null and change nothing.
    if (input != nullptr) transfer(*input, *saved, resetFlag ? 0.0f : GetSolverValueInUserUnits(2, parameter, units, solver));
  }
}

void CJctReservoir::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter, float valueToSet) {
  // Values arrive in solver units and are stored without conversion. Only the level form the user
  // entered is set; its counterpart and the pipe depths are not derived here.
  if (valueType != 0 && valueType != 2) return;
  switch (parameter) {
    case 0:
      if (LiquidSurfaceType == 0) liquidElevationNow_ = valueToSet;
      else if (LiquidSurfaceType == 1) liquidHeightNow_ = valueToSet;
      break;
    case 1:
      SurfacePressureSolver = valueToSet;
      break;
    case 2:
      TemperatureSolver = valueToSet;
      break;
    default:
      break;
  }
}

std::int32_t CJctReservoir::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode, float newSingle,
                                                    std::int16_t newInt, const std::string& /*newText*/) {
  // The result is a code: 2 for a parameter this type does not have, 3 for a temperature when no
  // heat transfer is modelled, otherwise what the change helper returns. The helpers change the
  // entered values, not the solver's.
  switch (parameter) {
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 200:
      return ChangePositive(changeCode, newSingle, SurfacePressure, JctEditUnits::PressureToPsia, SurfacePressureUnits);
    case 201:
      if (!OUTPUT::IsHeatTransferModel()) return 3;
      return ChangePositive(changeCode, newSingle, Temperature, JctEditUnits::TemperatureToRankine, TemperatureUnits);
    default:
      return 2;
  }
}

// ---- time tables ------------------------------------------------------------------------------------

std::string CJctReservoir::GetTransientTextData(const CJctCommon& parent) const {
  static const char* const kCaptions[] = {"None ", "Surface Elev. ", "Surface Pressure ", "Relief Pressure "};
  // The caption table has entries for models 0 to 3; other values fall back to "None " and so
  // never index outside it.
  const std::string caption = TransientModel >= 0 && TransientModel <= 3 ? kCaptions[TransientModel] : "None ";
  std::string units = "None";
  if (TransientModel == 1) units = parent.ElevationUnits();
  else if (TransientModel == 2) units = SurfacePressureUnits;
  else if (TransientModel == 3) units = PressureMaxUnits;
  return TransientText(*this, parent, caption, units);
}

bool CJctReservoir::SteadyTransientConsistent(const CJctCommon& /*parent*/, std::string& message) const {
  // The level check brings the run-time level values up to date as it goes.
  if (!const_cast<CJctReservoir*>(this)->InitialLiquidLevelOK(message)) return false;
  std::string modelUnits;
  if (TransientModel == 1) modelUnits = LiquidElevationUnits;
  else if (TransientModel == 2) modelUnits = SurfacePressureUnits;
  else if (TransientModel == 3) modelUnits = PressureMaxUnits;
  const CRawDataSet* table = CJctTransientData::TransientData(0);
  // With no transient model, no units, no points or a steady-state run there is nothing to
  // compare.
  if (TransientModel == 0 || !IsTextSpecified(modelUnits) || table == nullptr || table->NumDataPoints() < 1 ||
      SteadyStateOnly()) {
    return true;
  }
  message.clear();
  // A special condition at the start replaces the ordinary starting state, so the comparison is
  // skipped.
  if (TransientSpecialCondition != 0) return true;
  const bool percent = Events().PctDependentValues != 0;
  float steady = 0.0f;
  // Tables in percent are relative to the steady value, so they have to begin at 100. Absolute
  // tables have to begin at the steady value itself.
  if (ReservoirType == 0 && TransientModel == 1) steady = percent ? 100.0f : LiquidElevation;
  else if (ReservoirType == 0 && TransientModel == 2) steady = percent ? 100.0f : SurfacePressure;
  else if (ReservoirType == 1) steady = percent ? 100.0f : SurfacePressure;
  else if (ReservoirType == 2) steady = percent ? 100.0f : PressureMax;
  const float initial = TransientStartValue();
  if (!CommonNumbers::AreValuesClose(steady, initial, 0.999)) {
    
    std::string text;
    if (percent) {
      text = "Initial transient surface elevation percentage should be 100%, but is specified as " + ShowNumber(initial) + "%.";
    } else if (TransientModel == 1) {
      text = "Steady-state surface elevation is " + ShowNumber(steady) + ".\r\nInitial transient surface elevation is " +
             ShowNumber(initial) + ".";
    } else if (TransientModel == 2) {
      text = "Steady-state surface pressure is " + ShowNumber(steady) + ".\r\nInitial transient surface pressure is " +
             ShowNumber(initial) + ".";
    } else {
      text = "Steady-state relief pressure is " + ShowNumber(steady) + ".\r\nInitial transient relief pressure is " +
             ShowNumber(initial) + ".";
    }
    message = InconsistentHeader() + text;
    return false;
  }
  // Reached only when the start values agree; the repeat check then has the final word and may
  // fill the message.
  return RepeatCheckPasses(*this, message);
}

// ---- record -------------------------------------------------------------------------------------------

std::string CJctReservoir::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  const bool full = !customJctDataOnly;
  std::string t;
  // Each field brings its own leading comma, so the text can be appended straight to the common
  // part of the record. The position of a field is its only identity, hence nothing may be left
  // out or reordered.
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addInt = [&add](std::int32_t v) { add(std::to_string(v)); };
  if (full) {
    // Five values per pipe, read back in this order and merged as blocks of five.
    for (std::int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      add(Number(K_In(i)));
      add(Number(K_Out(i)));
      addInt(LossType(i));
      add(Number(R_D(i)));
      add(Number(PipeDepthElev(i)));
    }
  }
  // Holds the place of a field the parser reads and discards.
  add("0");
  add(TrimBlanks(DepthUnits));
  add(Number(SurfacePressure));
  add(TrimBlanks(SurfacePressureUnits));
  add(Number(Density));
  add(TrimBlanks(DensityUnits));
  add(Number(Temperature));
  add(TrimBlanks(TemperatureUnits));
  addInt(BalanceEnergy);
  addInt(BalanceConcentration);
  addInt(UsePipeElevation);
  // Left out of custom data, as are the pipe values and the transient block; the parser skips the
  // same parts under the same flag.
  if (full) t += OptimizationText();
  // Commas in free text are encoded because a bare comma would split the field and shift those
  // after it.
  add(CommonStrings::EncodeCommas(SpareText, "", true));
  addInt(ReservoirType);
  addInt(LiquidSurfaceType);
  add(Number(LiquidElevation));
  add(TrimBlanks(LiquidElevationUnits));
  addInt(knownParameters_);
  add(Number(TankElevationBottom));
  add(TrimBlanks(TankElevationBottomUnits));
  add(Number(TankHeight));
  add(TrimBlanks(TankHeightUnits));
  addInt(UseTankVolumeData);
  add(Number(TankArea));
  add(TrimBlanks(TankAreaUnits));
  add(Number(PolytropicConstant));
  if (tankVolume_) {
    add(tankVolume_->BuildDataSetData(true));
  } else {
    // A missing table is written as an empty one, so the fields that follow keep their places.
    CRawDataSet empty;
    add(empty.BuildDataSetData(true));
  }
  if (full) {
    addInt(TransientModel);
    t += BuildTransientBlock(TransientSpecialCondition);
    add(Number(PressureMax));
    add(TrimBlanks(PressureMaxUnits));
    add(Number(PressureMin));
    add(TrimBlanks(PressureMinUnits));
  }
  return t;
}

void CJctReservoir::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                     bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                     std::int16_t /*fromVersion*/) {
  const bool full = !customJctDataOnly;
  FieldReader r(line, position, separatorCode, errFlag);
  if (full) {
    // The pipe count comes from the common part: beyond the pipe limit it is an error and the
    // extra values are read past so that the later fields stay in place.
    if (NumJctTypePipes < 0 || NumJctTypePipes > kMaxPipes) {
      JctRecordFields::NoteTypeFault(errFlag, 0,
                                     "the pipe count " + std::to_string(NumJctTypePipes) + " is beyond the pipe limit");
    }
    for (std::int32_t i = 1; i <= NumJctTypePipes; ++i) {
      float kIn = 0.0f, kOut = 0.0f, rd = 0.0f, depth = 0.0f;
      std::int16_t lossType = 0;
      r.Single(kIn);
      r.Single(kOut);
      r.Int(lossType);
      r.Single(rd);
      r.Single(depth);
      // The five values were read before this test, so a surplus pipe is skipped without losing
      // the place in the line.
      if (i > kMaxPipes) continue;
      const auto slot = static_cast<std::int16_t>(i);
      SetK_In(slot, kIn);
      SetK_Out(slot, kOut);
      SetLossType(slot, lossType);
      SetR_D(slot, rd);
      SetPipeDepthElev(slot, depth);
    }
  }
  float reserved = 0.0f;
  r.Single(reserved);
  r.Text(DepthUnits);
  r.Single(SurfacePressure);
  r.Text(SurfacePressureUnits);
  r.Single(Density);
  r.Text(DensityUnits);
  r.Single(Temperature);
  r.Text(TemperatureUnits);
  r.Int(BalanceEnergy);
  r.Int(BalanceConcentration);
  r.Int(UsePipeElevation);
  if (full) ReadOptimization(r);
  r.Decoded(SpareText);
  // Only full lines of version 0 are asked for this kind, between the spare text and the reservoir
  // type.
  if (dataVersion == 0 && full) {
    TakeKbaseComponentType(r.KbaseKind());
  }
  r.Int(ReservoirType);
  r.Int(LiquidSurfaceType);
  r.Single(LiquidElevation);
  r.Text(LiquidElevationUnits);
  r.Int(knownParameters_);
  r.Single(TankElevationBottom);
  r.Text(TankElevationBottomUnits);
  r.Single(TankHeight);
  r.Text(TankHeightUnits);
  r.Int(UseTankVolumeData);
  r.Single(TankArea);
  r.Text(TankAreaUnits);
  r.Single(PolytropicConstant);
  // Drops earlier points and makes sure the table exists, as the pointer is dereferenced on the
  // next line.
  ClearAllTankVolumeData(false);
  JctRecordFields::ReadTypeDataSet(*tankVolume_, line, position, "tank volume table");
  if (full) {
    r.Int(TransientModel);
    r.TransientBlock(*this, TransientSpecialCondition);
    SetTransientSpecialCondition(TransientSpecialCondition);
    r.Single(PressureMax);
    r.Text(PressureMaxUnits);
    r.Single(PressureMin);
    r.Text(PressureMinUnits);
    // Absolute table values take the units of the steady value they stand for; percentages have
    // none. Both tables, 0 and 1, are treated alike if they hold points.
    if (Events().PctDependentValues == 0) {
      std::string units;
      bool set = true;
      if (ReservoirType == 0 && TransientModel == 1) units = LiquidElevationUnits;
      else if (ReservoirType == 0 && TransientModel == 2) units = SurfacePressureUnits;
      else if (ReservoirType == 1) units = SurfacePressureUnits;
      else if (ReservoirType == 2) units = PressureMaxUnits;
      else set = false;
      for (std::int16_t j = 0; j <= 1 && set; ++j) {
        CRawDataSet* table = CJctTransientData::TransientData(j);
        if (table != nullptr && table->NumDataPoints() > 0) table->SetYUnits(1, units);
      }
    }
  }
  if (dataVersion == 0 || dataVersion == 1) {
    // Lines of these versions describe infinite reservoirs at the junction's own elevation;
    // the elevation read with the same line is taken again once the junction has it.
    ReservoirType = 0;
    levelFromJunction_ = true;
    LevelFromJunction();
  }
  // Stands last because it derives the level and the pipe arrays from the fields read above.
  UpdateLiquidLevelData();
}

void CJctReservoir::LevelFromJunction() {
  // Without a junction the level is left unchanged; CommonPartTakenOver gets a second chance to
  // set it.
  if (const CJctCommon* parent = Parent()) {
    LiquidElevationUnits = parent->ElevationUnits();
    LiquidElevation = parent->Elevation();
  }
}

void CJctReservoir::CommonPartTakenOver() {
  CJctBasicType::CommonPartTakenOver();
  // Applies once, to lines of the early versions. The flag is dropped so that a later call does
  // not overwrite a level the user has entered since.
  if (!levelFromJunction_) return;
  levelFromJunction_ = false;
  LevelFromJunction();
  UpdateLiquidLevelData();
}

void CJctReservoir::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  if (source.JctType != 2) return;
  const CJctReservoir* other = source.TypedSlot<CJctReservoir>(2);
  // A self-copy must stop here, since the tank table is cleared below before it is copied and
  // would be lost.
  if (other == nullptr || other == this) return;
  DepthUnits = other->DepthUnits;
  SurfacePressure = other->SurfacePressure;
  SurfacePressureUnits = other->SurfacePressureUnits;
  Density = other->Density;
  DensityUnits = other->DensityUnits;
  Temperature = other->Temperature;
  TemperatureUnits = other->TemperatureUnits;
  BalanceEnergy = other->BalanceEnergy;
  BalanceConcentration = other->BalanceConcentration;
  ReservoirType = other->ReservoirType;
  LiquidSurfaceType = other->LiquidSurfaceType;
  LiquidElevation = other->LiquidElevation;
  LiquidElevationUnits = other->LiquidElevationUnits;
  knownParameters_ = other->knownParameters_;
  TankElevationBottom = other->TankElevationBottom;
  TankElevationBottomUnits = other->TankElevationBottomUnits;
  TankHeight = other->TankHeight;
  TankHeightUnits = other->TankHeightUnits;
  UseTankVolumeData = other->UseTankVolumeData;
  PolytropicConstant = other->PolytropicConstant;
  PressureMax = other->PressureMax;
  PressureMaxUnits = other->PressureMaxUnits;
  PressureMin = other->PressureMin;
  PressureMinUnits = other->PressureMinUnits;
  TankArea = other->TankArea;
  TankAreaUnits = other->TankAreaUnits;
  // Ensures a table to copy into and, when the source has none, leaves it empty instead of keeping
  // the old points.
  ClearAllTankVolumeData(false);
  if (other->tankVolume_) tankVolume_->CopyMeFrom(*other->tankVolume_);
  UsePipeElevation = other->UsePipeElevation;
  // Copies only the slots both sides can hold, by the helper's count and never beyond the pipe
  // limit.
  for (std::int16_t i = 1; i <= JctPipeValues::CopiedSlots(source.NumberOfPipes(), NumJctTypePipes) && i <= kMaxPipes; ++i) {
    pipes_.Set(0, i, kMaxPipes, other->K_In(i));
    pipes_.Set(1, i, kMaxPipes, other->K_Out(i));
    pipes_.Set(2, i, kMaxPipes, other->LossType(i));
    pipes_.Set(3, i, kMaxPipes, other->R_D(i));
    pipes_.Set(4, i, kMaxPipes, other->PipeDepthElev(i));
  }
  CopyOptimizationData(*other);
  CopyTransientFrom(*other);
  TransientSpecialCondition = other->TransientSpecialCondition;
  // The special condition is held in the field above and also handed to the setter, as in the
  // parser, so that both agree.
  SetTransientSpecialCondition(TransientSpecialCondition);
  TransientModel = other->TransientModel;
}

std::string CJctReservoir::RemoveNonCustomData(const std::string& text) const {
  return CommonStrings::ClearDelimitedField(text, 2, 0);
}

void CJctReservoir::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Maps a field's place in the record to the group whose origin is noted. A value and its units
  // share a group: slots 4 and 5, surface pressure and its units, both give 3. The tank table,
  // slot 29, goes with the tank area in 19. Unlisted slots, such as 15 for the spare text, give 0.
  std::int16_t group = 0;
  if (slot == 1) group = 8;
  else if (slot == 2 || slot == 3) group = 2;
  else if (slot == 4 || slot == 5) group = 3;
  else if (slot == 6 || slot == 7) group = 4;
  else if (slot == 8 || slot == 9) group = 5;
  else if (slot == 10) group = 6;
  else if (slot == 11) group = 7;
  else if (slot == 12) group = 11;
  else if (slot == 13) group = 12;
  else if (slot == 14) group = 13;
  else if (slot == 16) group = 14;
  else if (slot >= 17 && slot <= 19) group = 15;
  else if (slot == 20) group = 16;
  else if (slot == 21 || slot == 22) group = 17;
  else if (slot == 23 || slot == 24) group = 18;
  else if ((slot >= 25 && slot <= 27) || slot == 29) group = 19;
  else if (slot == 28) group = 20;
  else if (slot == 30) group = 21;
  else if (slot == 31) group = 24;
  else if (slot == 32) group = 25;
  else if (slot == 33 || slot == 34) group = 26;
  else if (slot == 35) group = 27;
  else if (slot >= 36 && slot <= 43) group = 28;
  else if (slot >= 44 && slot <= 51) group = 29;
  else if (slot == 52) group = 22;
  else if (slot == 53) group = 23;
  else if (slot == 54 || slot == 55) group = 30;
  else if (slot == 56 || slot == 57) group = 31;
  SetOriginGroup(group, scenarioName);
}

std::string CJctReservoir::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName, std::int16_t scenarioAppNumber,
                                       std::int16_t& scenarioDataVersion, std::int16_t /*parentAppNumber*/,
                                       std::int16_t& parentDataVersion) {
  // A negative scenario number makes both lines count as the current record version.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  int source = dataSource;
  std::string pipes;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // Action 3 merges the custom form of the record: no pipe block, no slots 13 and 14 and nothing
  // from 30 on, just what BuildJctTypeData omits there.
  const bool full = action != 3;
  if (full) pipes = MergePipeBlock(action, position, scenarioLine, parentPosition, parentLine, separatorCode, scenarioName, source, 201, 5, numScenarioPipes, numParentPipes);
  // The runs must follow the record from left to right, since each continues where the one before
  // stopped in both lines.
  PlainRun(m, 2, 12);
  if (full) PlainRun(m, 13, 14);
  PlainRun(m, 15, 28);
  // A data set spans several fields but takes one slot, so it is merged as a unit and not by a
  // plain run. Slots 52 and 53 are treated the same way.
  m.DataSet(29);
  if (full) {
    PlainRun(m, 30, 51);
    m.DataSet(52);
    m.DataSet(53);
    PlainRun(m, 54, 57);
  }
  // The pipe block leads, as it does in the record.
  return pipes + m.Output();
}
