// Derived sizes of a pipe: hydraulic diameter, flow area and duct sides in feet (input and
// solver values, and the same net of internal layers or of the scaling factor), absolute
// roughness, total fitting K, lengths and elevations in feet.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/COMMON.h"
#include "common/GLOBAL.h"
#include "common/units/HeldLengthUnit.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/database/CPipeMaterial.h"
#include "model/junctions/CJctCommon.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

using PipeText::IsSpecified;

namespace {
constexpr double kQuarterPi = 0.785398175;  // pi/4 in single precision
constexpr double kPi = 3.1415927;

// One entered dimension in feet (or square feet) when it is positive and its units are
// given; otherwise the entry is cleared to zero with units "None" and the result is zero.
double EnteredDimensionInFeet(float& value, SharedText& units,
                              float (*toFeetFactor)(const std::string&)) {
  // The caller's own entry is changed on failure: value and units are passed by reference, so an
  // entry that is zero, negative or without units comes back as 0 with "None".
  if (value > 0.0f && IsSpecified(units)) return static_cast<double>(value) * toFeetFactor(units);
  units = "None";
  value = 0.0f;
  return 0.0;
}

// Stores a size as the input value (kind 0, double) or the solver's (kind 1, single); false
// when the kind is neither or the value is unchanged, so nothing needs recomputing.
bool StoreSize(double value, std::int32_t kind, double& input, float& solver) {
  // The solver comparison is made after narrowing to single precision, so a value that differs
  // only beyond float digits counts as unchanged and starts no recomputation.
  if (kind == 0) {
    if (value == input) return false;
    input = value;
    return true;
  }
  if (kind == 1) {
    if (static_cast<float>(value) == solver) return false;
    solver = static_cast<float>(value);
    return true;
  }
  return false;
}
}  // namespace

// ---- accessors by diameter kind ----

double CPipe::WettedPerimeter(std::int32_t kind) const {
  // Rearranges the hydraulic diameter D = 4A/P to P = 4A/D. A 2 ft by 1 ft duct has A = 2 and D =
  // 1.3333, which gives 8 / 1.3333 = 6 ft. A zero diameter returns zero instead of dividing.
  const double d = IDFeet(kind);
  return d != 0.0 ? 4.0 * Area(kind) / d : 0.0;
}

// Kinds 0 and 1 are the input and solver sides; 2 and 3 are the same sides net of internal layers.
// Kind 2 is worked out on each call, while kind 3 reads what UpdateDerivedSizes last stored. The
// error flag is dropped here, so a layer that fills the duct shows only as the 0.001 ft floor;
// InternalLayerTooThick reports it.
double CPipe::DuctWidthFeet(std::int32_t kind) const {
  bool error = false;
  switch (kind) {
    case 0: return ductWidthFeet_;
    case 1: return solverDuctWidth_;
    case 2:
      return internalLayerFlag_ ? EffectiveDuctSideFeet(static_cast<float>(ductWidthFeet_), error)
                                : ductWidthFeet_;
    case 3: return internalLayerFlag_ ? solverNetDuctWidth_ : solverDuctWidth_;
    default: return 0.0;
  }
}

// Mirrors DuctWidthFeet kind for kind; a change to the meaning of a kind has to be made in both.
double CPipe::DuctHeightFeet(std::int32_t kind) const {
  bool error = false;
  switch (kind) {
    case 0: return ductHeightFeet_;
    case 1: return solverDuctHeight_;
    case 2:
      return internalLayerFlag_ ? EffectiveDuctSideFeet(static_cast<float>(ductHeightFeet_), error)
                                : ductHeightFeet_;
    case 3: return internalLayerFlag_ ? solverNetDuctHeight_ : solverDuctHeight_;
    default: return 0.0;
  }
}

void CPipe::IDFeetSet(double value, std::int32_t kind) {
  if (!StoreSize(value, kind, idFeet_, solverIDFeet_)) return;
  // UpdateDerivedSizes rebuilds a duct's diameter from its sides, so a solver diameter set alone
  // would be overwritten. Making both sides equal to D gives a square whose hydraulic diameter is
  // 4D² / 4D = D, and the new value survives.
  if (kind == 1 && geometry_ == 4) solverDuctWidth_ = solverDuctHeight_ = solverIDFeet_;
  UpdateDerivedSizes(kind);
}

void CPipe::DuctWidthFeetSet(double value, std::int32_t kind) {
  // Only one side changes here; UpdateDerivedSizes then derives area and hydraulic diameter from
  // the pair of sides.
  if (StoreSize(value, kind, ductWidthFeet_, solverDuctWidth_)) UpdateDerivedSizes(kind);
}

void CPipe::DuctHeightFeetSet(double value, std::int32_t kind) {
  if (StoreSize(value, kind, ductHeightFeet_, solverDuctHeight_)) UpdateDerivedSizes(kind);
}

// Runs the net-size calculations only for their error flag and drops the results. They set the
// flag but never clear it, so one variable collects the outcome of the whole series. A size that
// is already zero before any layer is subtracted raises it too.
bool CPipe::InternalLayerTooThick() const {
  bool error = false;
  EffectiveIDFeet(0, error);
  EffectiveAreaSqFt(0, error);
  if (geometry_ == 4) {
    EffectiveDuctSideFeet(static_cast<float>(ductWidthFeet_), error);
    EffectiveDuctSideFeet(static_cast<float>(ductHeightFeet_), error);
  }
  return error;
}

void CPipe::ResetPipeIDandArea() {
  SolverSize = Size;
  SolverMaterialType = MaterialType;
  solverIDFeet_ = static_cast<float>(idFeet_);
  solverDuctWidth_ = static_cast<float>(ductWidthFeet_);
  solverDuctHeight_ = static_cast<float>(ductHeightFeet_);
  UpdateWallLayerThickness(0);
  UpdateDerivedSizes(0);
  // Has to follow the size update, because roughness type 1 multiplies by solverIDFeet_.
  UpdateEps();
  // While the load flag is set UpdateDerivedSizes returns at once, and this copy is then what
  // brings the solver area into step with the input area.
  solverArea_ = area_;
}

void CPipe::UpdatePipeOnMSTAndIDChange() {
  // Comes first because UpdateDerivedSizes takes idFeet_ as given for round and coiled pipes and
  // does not read the entered diameter itself.
  UpdateIDFeetFromInput();
  UpdateDerivedSizes(0);
  if (!pipeLossString_.empty()) UpdateTotalK(0);
  UpdateWallLayerThickness(0);
  UpdateConvectionCoefs(0);
}

// ---- the recomputations ----

void CPipe::UpdateIDFeetFromInput() {
  // Kept because the range check at the end needs to know which value the pipe is leaving.
  const double oldIDFeet = idFeet_;
  // Cleared for every geometry, so a pipe that is no longer a duct keeps no old sides.
  ductWidthFeet_ = ductHeightFeet_ = 0.0;
  switch (geometry_) {
    case 0:
    case 3:
      // A usable diameter leaves area_ alone, since UpdateDerivedSizes computes it later; only the
      // rejected entry zeroes it here.
      if (id_ > 0.0f && IsSpecified(idUnits_)) {
        idFeet_ = static_cast<double>(id_) * Units::LengthToFeetFactor(idUnits_);
      } else {
        idUnits_ = "None";
        idFeet_ = 0.0;
        area_ = 0.0f;
      }
      break;
    case 2: {
      // For this geometry the first dimension is a flow area and the second a perimeter, hence the
      // two different converters. 2 sq ft with 6 ft gives 4 * 2 / 6 = 1.3333 ft. The area is kept
      // even when the perimeter is missing, but the diameter is then zero.
      const double area = EnteredDimensionInFeet(dim1_, dim1Units_, Units::AreaToSqFeetFactor);
      const double perimeter =
          EnteredDimensionInFeet(dim2_, dim2Units_, Units::LengthToFeetFactor);
      area_ = static_cast<float>(area);
      idFeet_ = area > 0.0 && perimeter > 0.0 ? 4.0 * area / perimeter : 0.0;
      break;
    }
    case 4: {
      const double w = EnteredDimensionInFeet(dim1_, dim1Units_, Units::LengthToFeetFactor);
      const double h = EnteredDimensionInFeet(dim2_, dim2Units_, Units::LengthToFeetFactor);
      ductWidthFeet_ = w;
      ductHeightFeet_ = h;
      if (w > 0.0 && h > 0.0) {
        area_ = static_cast<float>(w * h);
        // Four times the area over the perimeter: sides of 3 ft and 1 ft give 12 / 8 = 1.5 ft.
        idFeet_ = 4.0 * w * h / (2.0 * w + 2.0 * h);
      } else {
        area_ = 0.0f;
        idFeet_ = 0.0;
      }
      break;
    }
    default:
      break;  // the annulus is computed by UpdateDerivedSizes
  }
  solverIDFeet_ = static_cast<float>(idFeet_);
  solverDuctWidth_ = static_cast<float>(ductWidthFeet_);
  solverDuctHeight_ = static_cast<float>(ductHeightFeet_);
  // The range is left alone during loading, for a pipe without a positive index, and while PIPEMod
  // reports it as held.
  if (!loadFlag_ && PipeIndex > 0 && !PIPEMod::DiameterRangeHeld()) {
    // The drawing range of diameters follows: it widens for a new value and is recomputed over
    // all pipes when the old value was one of its ends.
    WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
    const float oldValue = static_cast<float>(oldIDFeet);
    // Compared in single precision because the range ends are floats. With a range of 0.5 to 2, a
    // pipe going from 2 to 1 may shrink the maximum, which only a pass over the other pipes can
    // tell; a pipe going from 1 to 3 simply raises it.
    if (oldValue == ws.MaxPipeDiameter || oldValue == ws.MinPipeDiameter) {
      PIPEMod::UpdatePipeDiameterRange();
    } else if (idFeet_ > 0.0) {
      ws.MaxPipeDiameter = std::max(ws.MaxPipeDiameter, static_cast<float>(idFeet_));
      ws.MinPipeDiameter = std::min(ws.MinPipeDiameter, static_cast<float>(idFeet_));
    }
  }
}

// Borrows the load flag to skip the drawing range update. The earlier flag is put back rather than
// cleared, so a call made during loading does not end the loading state.
void CPipe::UpdateIDFeetQuietly() {
  const bool saved = loadFlag_;
  loadFlag_ = true;
  UpdateIDFeetFromInput();
  loadFlag_ = saved;
}

// A slot without a layer of its own holds the default layer, which is neither internal nor
// applied: only the pipe's own layers are looked at.
void CPipe::UpdateInternalLayerFlag() {
  const CHTResistance* layer = HeldLayer(3);
  internalLayerFlag_ = layer != nullptr && layer->InternalResistanceFlag && layer->Applied;
}

// Adds up the applied internal layers in slots 3 to 5. The result is the thickness on one wall, so
// callers subtract it twice from a diameter or a side.
float CPipe::InternalLayerThicknessFeet() const {
  float t = 0.0f;
  for (std::int16_t i = 3; i <= 5; ++i) {
    const CHTResistance* layer = HeldLayer(i);
    if (layer != nullptr && layer->InternalResistanceFlag && layer->Applied) t += layer->ThicknessFeet(1);
  }
  return t;
}

float CPipe::EffectiveDuctSideFeet(float side, bool& errorFlag) const {
  if (geometry_ != 4) return side;
  // A layer of 0.1 ft leaves 0.8 ft of a 1 ft side. A 0.15 ft side would become -0.05, so the flag
  // is raised and 0.001 is returned, which keeps later areas and divisors above zero.
  const float net = side - 2.0f * InternalLayerThicknessFeet();
  if (net > 0.0f) return net;
  errorFlag = true;
  return 0.001f;
}

float CPipe::EffectiveIDFeet(std::int32_t kind, bool& errorFlag) const {
  const double base = (kind == 0 || kind == 2) ? idFeet_ : solverIDFeet_;
  const double t = InternalLayerThicknessFeet();
  double result = base;
  switch (geometry_) {
    case 0:
    case 3:
      result = base - 2.0 * t;
      break;
    case 1:
      if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
        const double d1 = dim1_ * Units::LengthToFeetFactor(dim1Units_);
        const double d2 = dim2_ * Units::LengthToFeetFactor(dim2Units_);
        // Internal layers narrow only the outer dimension; the inner one is subtracted whole. With
        // d1 = 1, t = 0.05 and d2 = 0.5 the gap is 0.9 - 0.5 = 0.4 ft, which is also the hydraulic
        // diameter of an annulus.
        result = (d1 - 2.0 * t) - d2;
      }
      break;
    case 4: {
      const double wn = EffectiveDuctSideFeet(solverDuctWidth_, errorFlag);
      const double hn = EffectiveDuctSideFeet(solverDuctHeight_, errorFlag);
      // This is 4wh / (2w + 2h) with the common factor of two removed: net sides of 2 and 1 give 4
      // / 3 = 1.3333.
      result = wn + hn != 0.0 ? 2.0 * wn * hn / (wn + hn) : 0.0;
      break;
    }
    default:
      break;
  }
  if (result > 0.0) return static_cast<float>(result);
  errorFlag = true;
  return 0.001f;
}

float CPipe::EffectiveAreaSqFt(std::int32_t kind, bool& errorFlag) const {
  const double base = (kind == 0 || kind == 2) ? area_ : solverArea_;
  double result = base;
  switch (geometry_) {
    case 0:
    case 3: {
      bool anyInternal = false;
      for (std::int16_t i = 3; i <= 5; ++i)
        anyInternal = anyInternal || (Layer(i).InternalResistanceFlag && Layer(i).Applied);
      // Without an applied internal layer the stored area is returned as it stands; with one it is
      // rebuilt from the net diameter, so 0.8 ft gives about 0.5027 sq ft.
      if (anyInternal) {
        const double dn = EffectiveIDFeet(kind, errorFlag);
        result = kQuarterPi * dn * dn;
      }
      break;
    }
    case 1:
      if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
        const double t = InternalLayerThicknessFeet();
        const double d1 = dim1_ * Units::LengthToFeetFactor(dim1Units_);
        const double d2 = dim2_ * Units::LengthToFeetFactor(dim2Units_);
        // Only the outer circle loses the layers. With d1 = 1, t = 0.05 and d2 = 0.5 the area is
        // 0.7854 * (0.81 - 0.25), about 0.44 sq ft.
        result = kQuarterPi * ((d1 - 2.0 * t) * (d1 - 2.0 * t) - d2 * d2);
      }
      break;
    case 4:
      result = static_cast<double>(EffectiveDuctSideFeet(solverDuctWidth_, errorFlag)) *
               EffectiveDuctSideFeet(solverDuctHeight_, errorFlag);
      break;
    default:
      break;
  }
  // A round pipe filled by its layers normally passes this test, because the 0.001 ft floor still
  // yields about 7.9e-7 sq ft. The caller learns of it from the flag that EffectiveIDFeet raised.
  if (result > 0.0) return static_cast<float>(result);
  errorFlag = true;
  return 0.00001f;
}

// Rereads the duct sides from the entered dimensions into both input and solver fields. A side
// without units keeps its earlier value, and area and diameter are refreshed only when both have
// units.
void CPipe::UpdateDuctSidesFeet() {
  if (geometry_ != 4 || loadFlag_) return;
  if (IsSpecified(dim1Units_)) {
    ductWidthFeet_ = dim1_ * Units::LengthToFeetFactor(dim1Units_);
    solverDuctWidth_ = static_cast<float>(ductWidthFeet_);
  }
  if (IsSpecified(dim2Units_)) {
    ductHeightFeet_ = dim2_ * Units::LengthToFeetFactor(dim2Units_);
    solverDuctHeight_ = static_cast<float>(ductHeightFeet_);
  }
  if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
    area_ = static_cast<float>(ductWidthFeet_ * ductHeightFeet_);
    const double perimeter = 2.0 * ductWidthFeet_ + 2.0 * ductHeightFeet_;
    // Two zero sides leave the previous diameter in place instead of dividing by zero.
    if (perimeter > 0.0) idFeet_ = 4.0 * ductWidthFeet_ * ductHeightFeet_ / perimeter;
    solverIDFeet_ = static_cast<float>(idFeet_);
    solverArea_ = area_;
  }
}

void CPipe::UpdateDerivedSizes(std::int32_t diaChangeType) {
  if (loadFlag_) return;
  // Net kinds fold onto their gross ones: 2 is handled as an input change and 3 as a solver
  // change, since both gross and net sizes are recomputed either way.
  const std::int32_t kind = diaChangeType == 3 ? 1 : diaChangeType == 2 ? 0 : diaChangeType;
  UpdateInternalLayerFlag();
  bool error = false;
  double d = 0.0, dn = 0.0, w = 0.0, h = 0.0;
  if (kind == 1) {
    d = solverIDFeet_;
    dn = EffectiveIDFeet(1, error);
    w = solverDuctWidth_;
    h = solverDuctHeight_;
  } else {
    // Has to run before the sides are copied into w and h below, or they would hold the values
    // from before the last entry.
    if (geometry_ == 4) UpdateDuctSidesFeet();
    d = idFeet_;
    dn = EffectiveIDFeet(0, error);
    w = ductWidthFeet_;
    h = ductHeightFeet_;
  }
  double wn = w, hn = h;
  if (geometry_ == 4) {
    wn = EffectiveDuctSideFeet(static_cast<float>(w), error);
    hn = EffectiveDuctSideFeet(static_cast<float>(h), error);
  }

  // The pipe's type in the material library gives the wall thickness and the material its
  // density; a pipe whose type is not found has no wall mass.
  float twLibrary = -1.0f, rhoLibrary = 0.0f;
  if (kind == 1)
    PIPEMod::GetLibraryWallData(Material, SolverSize, SolverMaterialType, twLibrary, rhoLibrary);
  else
    PIPEMod::GetLibraryWallData(Material, Size, MaterialType, twLibrary, rhoLibrary);
  const double tw = twLibrary;
  const double rhoMaterial = rhoLibrary;

  double a = 0.0, an = 0.0, p = 0.0, v = 0.0;
  bool perimeterComputed = false;
  const double length = lengthTotalFeet_;
  switch (geometry_) {
    case 0:
      a = kQuarterPi * d * d;
      an = kQuarterPi * dn * dn;
      // Wall volume as the ring between outer and inner circles. For d = 1, tw = 0.05 and 100 ft
      // of length it is 78.54 * (1.21 - 1), about 16.5 cubic feet.
      if (tw > 0.0) v = length * kPi / 4.0 * ((d + 2.0 * tw) * (d + 2.0 * tw) - d * d);
      break;
    case 1:
      if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
        const double d1 = dim1_ * Units::LengthToFeetFactor(dim1Units_);
        const double d2 = dim2_ * Units::LengthToFeetFactor(dim2Units_);
        a = an = kQuarterPi * (d1 * d1 - d2 * d2);
        // Both circles are wetted, so both count in the perimeter. Diameters of 2 and 1 give a =
        // 2.356, p = 9.425 and d = 1, the difference of the two.
        p = kPi * d1 + kPi * d2;
        d = dn = p != 0.0 ? 4.0 * a / p : 0.0;
        perimeterComputed = true;
      } else {
        d = dn = 0.0;
      }
      break;
    case 2:
      if (IsSpecified(dim1Units_) && IsSpecified(dim2Units_)) {
        a = an = dim1_ * Units::AreaToSqFeetFactor(dim1Units_);
        p = dim2_ * Units::LengthToFeetFactor(dim2Units_);
        d = dn = p != 0.0 ? 4.0 * a / p : 0.0;
        perimeterComputed = true;
      } else if (kind == 0) {
        idFeet_ = 0.0;
        d = dn = 0.0;
      }
      break;
    case 3:
      // Both areas stay zero when the diameter is zero or the coil dimension has no units.
      if (d != 0.0 && IsSpecified(dim1Units_)) {
        a = kQuarterPi * d * d;
        an = kQuarterPi * dn * dn;
        const double coil = dim1_ * Units::LengthToFeetFactor(dim1Units_);
        // The ratio uses the net bore: 0.1 ft in a 2 ft coil gives 0.05. A zero coil dimension
        // gives zero rather than a division.
        coilDRatio_ = coil != 0.0 ? static_cast<float>(dn / coil) : 0.0f;
      }
      break;
    case 4:
      if (w > 0.0 && h > 0.0) {
        p = 2.0 * w + 2.0 * h;
        a = w * h;
        d = 4.0 * a / p;
        an = wn * hn;
        dn = 4.0 * an / (2.0 * wn + 2.0 * hn);
        perimeterComputed = true;
        // The last term is the four corner squares. With w = 2, h = 1 and tw = 0.1 the section is
        // 0.4 + 0.2 + 0.04 = 0.64, the same as 2.2 * 1.2 - 2.
        if (tw > 0.0) v = length * (2.0 * w * tw + 2.0 * h * tw + 4.0 * tw * tw);
      } else {
        d = dn = 0.0;
      }
      break;
    default:
      break;
  }

  // Set where the diameter was derived above from area and perimeter, so it has to be written
  // back. Round and coiled pipes started from their diameter and need no such step.
  if (perimeterComputed) {
    if (kind == 0) {
      idFeet_ = d;
    } else {
      solverIDFeet_ = static_cast<float>(d);
      solverNetIDFeet_ = static_cast<float>(dn);
    }
  }
  // An input change overwrites the solver sizes as well, so both agree afterwards. A solver change
  // goes through the other branch, which leaves the input area and mass alone.
  if (kind == 0) {
    solverIDFeet_ = static_cast<float>(d);
    solverNetIDFeet_ = static_cast<float>(dn);
    SolverSize = Size;
    SolverMaterialType = MaterialType;
    area_ = solverArea_ = static_cast<float>(a);
    solverNetArea_ = static_cast<float>(an);
    inputLbsMass_ = solverLbsMass_ = static_cast<float>(v * rhoMaterial);
    if (geometry_ == 4) {
      solverDuctWidth_ = static_cast<float>(w);
      solverDuctHeight_ = static_cast<float>(h);
      solverNetDuctWidth_ = static_cast<float>(wn);
      solverNetDuctHeight_ = static_cast<float>(hn);
    }
  } else {
    solverArea_ = static_cast<float>(a);
    solverNetArea_ = static_cast<float>(an);
    solverLbsMass_ = static_cast<float>(v * rhoMaterial);
    if (geometry_ == 4) {
      solverDuctWidth_ = static_cast<float>(w);
      solverDuctHeight_ = static_cast<float>(h);
      solverNetDuctWidth_ = static_cast<float>(wn);
      solverNetDuctHeight_ = static_cast<float>(hn);
    }
  }

  // The end junctions take the new size into the pipe area they use for their own losses; an
  // end whose junction place is not held yet finds it by the junction's number.
  for (int end = 0; end < 2; ++end) {
    // A reference, so a place found by label is stored in the pipe and later calls skip the
    // search.
    std::int16_t& index = end == 0 ? UpstreamJctIndex : DownstreamJctIndex;
    const std::int16_t label = end == 0 ? UpstreamJctLabel : DownstreamJctLabel;
    if (index == 0 && label != 0) index = WORKMOD::GetJctIndex(label);
    // Junction places start at 1, and zero means none. The place is checked against both the
    // junction count and the list size before the list is indexed.
    if (index >= 1 && index <= GLOBAL::NumJcts && static_cast<std::size_t>(index) < GLOBAL::JctList.size())
      if (CJctCommon* jct = GLOBAL::JctList[static_cast<std::size_t>(index)].get()) jct->UpdatePipeAreaForLoss(2);
  }

  // Follows the size assignments because UpdateEps may use the solver diameter.
  UpdateRoughnessFromMaterial(kind);
  if (internalLayerFlag_) {
    const float t = InternalLayerThicknessFeet();
    UpdateInsulationFromMaterial(kind);
    // The library data may just have changed a layer's thickness, and the net sizes above were
    // computed with the old one. They are redone only in that case; gross sizes do not depend on
    // the layers.
    if (!PipeText::AreValuesClose(t, InternalLayerThicknessFeet(), 0.99999)) {
      solverNetIDFeet_ = EffectiveIDFeet(1, error);
      solverNetArea_ = EffectiveAreaSqFt(1, error);
      if (geometry_ == 4) {
        solverNetDuctWidth_ = EffectiveDuctSideFeet(solverDuctWidth_, error);
        solverNetDuctHeight_ = EffectiveDuctSideFeet(solverDuctHeight_, error);
      }
    }
  } else {
    UpdateInsulationFromMaterial(kind);
  }
  // Runs last, since the total K is calculated with the diameter that the steps above settle.
  UpdateTotalK(kind);
}

void CPipe::UpdateRoughnessFromMaterial(std::int32_t diaChangeType) {
  // The friction data sets of the material library replace the pipe's values only when the
  // pipe names a material and a data set and the library holds both; a library that is not
  // loaded leaves the pipe's own values.
  if (!IsSpecified(Material) || !IsSpecified(roughnessDB_)) return;
  const bool solverSide = diaChangeType == 1 || diaChangeType == 3;
  if (solverSide) {
    // Empty solver names are filled from the input ones and stay filled, so the lookup below has a
    // full key.
    if (SolverSize.empty()) SolverSize = Size;
    if (SolverMaterialType.empty()) SolverMaterialType = MaterialType;
  }
  const CPipeType* type = PIPEMod::FindLibraryType(Material, solverSide ? SolverSize : Size,
                                                   solverSide ? SolverMaterialType : MaterialType);
  if (!type) return;
  const std::int16_t index = type->FrictionDataSetIndex(roughnessDB_, -1);
  const PipeFrictionDataSet* set = index > 0 ? type->FrictionSet(index) : nullptr;
  if (!set) {
    if (solverSide) {
      solverRoughnessDB_ = "None";
      UpdateEps();
    } else {
      roughnessDB_ = "None";
    }
    return;
  }
  if (solverSide) {
    solverRoughnessDB_ = set->Description;
    solverRoughnessType_ = set->Model;
    solverRoughness_ = set->Value;
    solverRoughnessUnits_ = IsSpecified(set->ValueUnits) ? set->ValueUnits : "None";
    UpdateEps();
    return;
  }
  // The name is copied before the setters run and stored after them, so roughnessDB_ ends up
  // naming this data set whatever they do to it.
  const std::string name = set->Description;
  SetRoughnessType(set->Model);
  // Apart from models 0 and 10 the value is stored as a plain number without units.
  if (set->Model != 0 && set->Model != 10) {
    SetRoughness(set->Value);
    SetRoughnessUnits("None");
  } else if (IsSpecified(roughnessUnits_) && IsSpecified(set->ValueUnits)) {
    // Into the pipe's own units: a length for absolute roughness, a resistance for model 10.
    double value = set->Value;
    if (set->Model == 0) {
      // Goes through feet: 0.0018 inches becomes 0.00015 for a pipe whose roughness is in feet.
      value *= static_cast<double>(Units::LengthToFeetFactor(set->ValueUnits)) *
               Units::FeetToLengthFactor(roughnessUnits_);
    } else {
      const double pipeFactor = Units::ResistanceToBaseFactor(roughnessUnits_);
      if (pipeFactor != 0.0) value *= Units::ResistanceToBaseFactor(set->ValueUnits) / pipeFactor;
    }
    SetRoughness(static_cast<float>(value));
  } else {
    // With units missing on either side there is nothing to convert, so value and units are taken
    // together from the library.
    SetRoughness(set->Value);
    SetRoughnessUnits(set->ValueUnits);
  }
  roughnessDB_ = name;
}

void CPipe::UpdateInsulationFromMaterial(std::int32_t diaChangeType) {
  // Insulation data sets come from the material library in the same way: a layer whose
  // conductivity comes from the pipe material takes the type's data set of its name, or the
  // type's default one.
  if (HeatTransferModel != 2 || !IsSpecified(Material)) return;
  const bool solverSide = diaChangeType == 1 || diaChangeType == 3;
  if (solverSide) {
    if (SolverSize.empty()) SolverSize = Size;
    if (SolverMaterialType.empty()) SolverMaterialType = MaterialType;
  }
  const CPipeType* type = PIPEMod::FindLibraryType(Material, solverSide ? SolverSize : Size,
                                                   solverSide ? SolverMaterialType : MaterialType);
  if (!type) return;
  for (std::int16_t i = 3; i <= 5; ++i) {
    // Checked through the read-only accessor first, so a layer with another conductivity source is
    // never opened for editing.
    if (Layer(i).ConductivitySourceType != 1) continue;
    CHTResistance& layer = EditLayer(i);
    std::string name = solverSide ? layer.SolverConductivitySourceName : layer.ConductivitySourceName();
    std::int16_t index = type->InsulationDataSetIndex(name, -1, true);
    // The default's name replaces the unknown one and is stored in the layer below, so the next
    // call looks up the default directly.
    if (index == 0) {
      name = type->InsulationDataSetAndDatabaseDefault();
      index = type->InsulationDataSetIndex(name, -1, true);
    }
    const PipeInsulationDataSet* set = index > 0 ? type->InsulationSet(index) : nullptr;
    // A data set without thickness units supplies only its name; the layer then keeps its own
    // thickness.
    const bool withThickness = set && IsSpecified(set->ThicknessUnits);
    if (solverSide) {
      layer.SolverConductivitySourceName = name;
      if (withThickness) {
        layer.SetSolverThickness(set->Thickness);
        layer.SetSolverThicknessUnits(set->ThicknessUnits);
      }
    } else {
      layer.SetConductivitySourceName(name);
      if (withThickness) {
        layer.SetThickness(set->Thickness);
        layer.SetThicknessUnits(set->ThicknessUnits);
      }
    }
  }
}

void CPipe::UpdateWallLayerThickness(std::int32_t diaChangeType) {
  // The wall layer takes the library type's wall thickness; without the library it keeps its own.
  if (loadFlag_ || HeatTransferModel != 2) return;
  const bool solverSide = diaChangeType == 1 || diaChangeType == 3;
  float tw = -1.0f, rho = 0.0f;
  if (!PIPEMod::GetLibraryWallData(Material, solverSide ? SolverSize : Size,
                                   solverSide ? SolverMaterialType : MaterialType, tw, rho))
    return;
  if (!Layer(2).Applied || !IsSpecified(Layer(2).ThicknessUnits())) return;
  CHTResistance& wall = EditLayer(2);
  // The library thickness is in feet and the layer keeps its own units, so it is divided by the
  // factor: 0.02 ft becomes 0.24 for a layer in inches.
  wall.SetThickness(tw / Units::LengthToFeetFactor(wall.ThicknessUnits()));
}

void CPipe::UpdateEps() {
  if (loadFlag_) return;
  switch (solverRoughnessType_) {
    case 0:
      eps_ = IsSpecified(solverRoughnessUnits_)
                 ? solverRoughness_ * Units::LengthToFeetFactor(solverRoughnessUnits_)
                 : 0.0f;
      break;
    case 10:
      eps_ = IsSpecified(solverRoughnessUnits_)
                 ? solverRoughness_ * Units::ResistanceToBaseFactor(solverRoughnessUnits_)
                 : 0.0f;
      break;
    case 1:
      eps_ = roughness_ * solverIDFeet_;
      break;
    case 2:
      eps_ = 0.0f;
      break;
    // Other roughness types leave eps_ at its previous value.
    default:
      break;
  }
}

void CPipe::UpdateTotalK(std::int32_t diaChangeType) {
  Losses = addLoss_.CalcTotalK(false, -1, IDFeet(diaChangeType),
                                COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
}

// Selects by layer slot: 1 updates the internal coefficient, 6 the ambient one and 0 both. Without
// units for U the stored values stay as they are.
void CPipe::UpdateConvectionCoefs(std::int16_t which) {
  if (HeatTransferModel != 2 || !IsSpecified(U_Units())) return;
  const float factor = Units::ConvectionCoefToBaseFactor(U_Units());
  if (which == 0 || which == 1) PutHeat(&HeatValues::InternalConvectionCoefUser, factor * Layer(1).ConvectionCoeff);
  if (which == 0 || which == 6) PutHeat(&HeatValues::AmbientConvectionCoef, factor * Layer(6).ConvectionCoeff);
}

// Segments are counted from 1. Without length units the previous total is kept rather than zeroed.
void CPipe::UpdateLengthTotalFeet() {
  if (!IsSpecified(lengthUnits_)) return;
  float sum = 0.0f;
  for (std::int16_t i = 1; i <= numLengthSegments_; ++i) sum += segLength(i);
  lengthTotalFeet_ = sum * Units::LengthToFeetFactor(lengthUnits_);
}

double CPipe::LengthTotalFeetPrecise() const {
  if (!IsSpecified(lengthUnits_)) return lengthTotalFeet_;
  double sum = 0.0;
  for (std::int16_t i = 1; i <= numLengthSegments_; ++i) sum += segLength(i);
  const double feet = sum * static_cast<double>(Units::LengthToFeetFactor(lengthUnits_));
  // The double sum is trusted only when it rounds to the stored single-precision total. If the
  // total differs, even in its last digit from float summation, the stored value is returned, so
  // this never disagrees with lengthTotalFeet_ by more than rounding.
  return static_cast<float>(feet) == lengthTotalFeet_ ? feet : static_cast<double>(lengthTotalFeet_);
}

void CPipe::UpdateElevationsFeet() { UpdateElevationsFeet(IsSpecified(elevationUnits_)); }

void CPipe::UpdateElevationsFeet(bool unitsSpecified) {
  if (!unitsSpecified) return;
  // The pipes of a model share one or two elevation units: their factors are held.
  thread_local Units::HeldLengthUnit held;
  const float factor = held.ToFeet(elevationUnits_);
  beginElevFeet_ = beginElevation_ * factor;
  // The start elevation is stored apart from the segment ends, so n segments give n + 1 converted
  // elevations.
  for (std::int16_t i = 1; i <= numLengthSegments_; ++i) segEndElevFeet(i) = segEndElev(i) * factor;
}
