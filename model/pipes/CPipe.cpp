// The pipe object: creation with its defaults, property setters, the length profile, the
// heat-transfer values and the owned objects.
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "model/optimization/PipeSizeRanges.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/WORKMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/database/CInsulation.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/fluids/CFluid.h"
#include "model/fluids/CViscosityModel.h"
#include "model/pipes/CAddLoss.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PipeText.h"

using PipeText::IsSpecified;

namespace {

// Position of the fitting with that identifier in the fittings library, 0 when none.
std::int32_t LibraryIndexOfID(std::int32_t id) {
  return COMPDATA::AddLossMgr ? COMPDATA::AddLossMgr->GetAddLossIndex(id) : 0;
}

// The layer a slot holds before it is edited: of the slot's kind, with no conductivity, in the
// given thickness units (slots 2 to 5). One shared copy per slot and units.
const CHTResistance& DefaultLayer(std::int16_t slot, const std::string& thicknessUnits) {
  // The returned reference stays valid after the lock is released: entries are not removed, and
  // each layer sits behind its own pointer, so a growing map does not move it.
  static std::mutex guard;
  static std::map<std::pair<std::int16_t, std::string>, std::unique_ptr<CHTResistance>> layers;
  // Slots without thickness units use an empty text in the key, so slot 1 has one shared layer
  // whatever units the pipe uses.
  const bool hasUnits = slot >= 2 && slot <= 5;
  std::lock_guard<std::mutex> lock(guard);
  auto& layer = layers[{slot, hasUnits ? thicknessUnits : std::string()}];
  if (!layer) {
    layer = std::make_unique<CHTResistance>();
    if (slot >= 1 && slot <= 6) {
      layer->ResistanceType = slot;
      // A negative conductivity marks "not entered": WallConductivity and IsHTResistanceDefined
      // both ask for a value above 0.
      layer->Conductivity = -1.0f;
    }
    if (hasUnits) layer->SetThicknessUnits(thicknessUnits);
  }
  return *layer;
}

const CViscosityModel& DefaultViscosityModel() {
  static const CViscosityModel model;
  return model;
}

const CPipeWallHT& EmptyWallProfile() {
  static const CPipeWallHT wall;
  return wall;
}

}  // namespace

// Preferences and system properties are copied once, so they must be loaded before a pipe is
// created. Later changes to them do not reach the pipe from here.
CPipe::CPipe() {
  const InputPrefsData& input = COMPDATA::InputPrefs;
  roughnessType_ = solverRoughnessType_ = input.LossModel;
  DesignFactor = input.PipeDesign;
  DesignFactorLosses = input.PipeDesignLosses;
  DesignFactorHeatTransfer = input.PipeDesignHeatTransfer;

  // A model whose pipes carry their own fluid data starts each pipe on the model's first fluid,
  // with the system's fluid properties.
  const SysPropsData& system = COMPDATA::SysProps;
  if (system.PropertyVariation == 1) {
    FluidIndex = 1;
    // If the system has no first fluid, FluidIndex is still 1 while the name and type keep their
    // initial values.
    if (const CFluid* first = system.Fluid(1)) {
      FluidName = first->FluidName;
      FluidType = first->FluidType;
    }
    FluidDensity = system.FluidDensity;
    FluidDensityUnits = system.FluidDensityUnits;
    FluidViscosity = system.FluidViscosity;
    FluidViscosityUnits = system.FluidViscosityUnits;
    FluidVaporPressure = system.FluidVaporPressure;
    FluidVaporPressureUnits = system.FluidVaporPressureUnits;
    FluidTemperature = system.FluidTemperature;
    FluidTemperatureUnits = system.FluidTemperatureUnits;
    FluidPressure = system.SystemPressure;
    FluidPressureUnits = system.SystemPressureUnits;
    if (system.ViscosityModel) {
      // The pipe gets a copy of its own, so editing its viscosity data leaves the system's model
      // unchanged.
      auto model = std::make_unique<CViscosityModel>();
      model->CopyMeFrom(*system.ViscosityModel);
      SetViscosityData(std::move(model));
    }
  }

  const WorkspacePrefsData& ws = COMPDATA::WorkspacePrefs;
  ShowNameNum = ws.ShowNameNum;
  WSLabelFontName = ws.LabelFontName;
  WSLabelFontSize = ws.LabelFontSize;
  WSLabelFontBold = ws.LabelFontBold;
  WSLabelFontItalic = ws.LabelFontItalic;
  WSLabelColor = ws.LabelColor;
  // Visual-report flags (bits counted from 1): 4 always, 5 when shown on the workspace,
  // 1 and 2 as the label shows number and name.
  ShowOnVR = 8;
  // The flags add up: shown on the workspace with both number and name gives 8 + 16 + 1 + 2 = 27.
  if (ShowOnWorkspace == 5) ShowOnVR |= 16;
  if (ShowNameNum == 1 || ShowNameNum == 3) ShowOnVR |= 1;
  if (ShowNameNum == 2 || ShowNameNum == 3) ShowOnVR |= 2;

  costMultUnits_ = input.PreferredUnits[Units::kPercent];
  ServiceUnits = input.PreferredUnits[Units::kTimeLong];
}

// Defaulted here, where the includes above make the types held by unique_ptr complete, as deleting
// them requires.
CPipe::~CPipe() = default;

// ---- identity ----

void CPipe::SetName(const std::string& name) {
  // Comparing after the clean-up means a name that differs only in line breaks does not mark the
  // labels as changed. Temporary pipes never set that global flag.
  const std::string clean = PipeText::RemoveLineBreaks(name);
  if (clean == name_) return;
  name_ = clean;
  if (!ThisIsATempObj) GLOBAL::LabelsChanged = true;
}

// Material "Steel", size "4 inch" and type "STD" give "Steel 4 inch STD". An unspecified material
// stands alone, without size and type.
std::string CPipe::MST() const {
  if (Material == "(Unspecified)") return Material;
  return Material + " " + Size + " " + MaterialType;
}

// ---- geometry ----

void CPipe::SetGeometry(std::int16_t value) {
  if (value == geometry_) return;
  geometry_ = value;
  UpdateDerivedSizes(0);
}

void CPipe::SetID(float value) {
  if (value == id_) return;
  // Negative input is stored as 0, so this setter cannot leave a negative diameter.
  id_ = value <= 0.0f ? 0.0f : value;
  UpdateIDFeetFromInput();
  UpdateDerivedSizes(0);
}

void CPipe::SetIDUnits(const std::string& units) {
  if (units == idUnits_) return;
  idUnits_ = units;
  // Unspecified units are stored, but the sizes derived from the last known units stay in force.
  if (IsSpecified(units)) {
    UpdateIDFeetFromInput();
    UpdateDerivedSizes(0);
  }
}

// Without units only the number is stored. Setting the units later does the conversion, so the two
// calls may come in either order. Geometry 4 also needs its sides in feet before the derived sizes
// are updated.
void CPipe::SetNonCylinderDimension1(float value) {
  if (value == dim1_) return;
  dim1_ = value <= 0.0f ? 0.0f : value;
  if (!IsSpecified(dim1Units_)) return;
  if (geometry_ == 4) UpdateDuctSidesFeet();
  UpdateDerivedSizes(0);
}

void CPipe::SetNonCylinderDimension1Units(const std::string& units) {
  if (units == dim1Units_) return;
  dim1Units_ = units;
  if (!IsSpecified(units)) return;
  if (geometry_ == 4) UpdateDuctSidesFeet();
  UpdateDerivedSizes(0);
}

void CPipe::SetNonCylinderDimension2(float value) {
  if (value == dim2_) return;
  dim2_ = value <= 0.0f ? 0.0f : value;
  if (!IsSpecified(dim2Units_)) return;
  if (geometry_ == 4) UpdateDuctSidesFeet();
  UpdateDerivedSizes(0);
}

// As with the first dimension, the stored number is read in the new units and not converted to
// them.
void CPipe::SetNonCylinderDimension2Units(const std::string& units) {
  if (units == dim2Units_) return;
  dim2Units_ = units;
  if (!IsSpecified(units)) return;
  if (geometry_ == 4) UpdateDuctSidesFeet();
  UpdateDerivedSizes(0);
}

// ---- friction ----

void CPipe::SetRoughnessType(std::int16_t value) {
  // Input and solver values are set together in the roughness setters, so a separate solver value
  // must be applied after them.
  roughnessType_ = solverRoughnessType_ = value;
  UpdateEps();
}

void CPipe::SetRoughness(float value) {
  roughness_ = solverRoughness_ = value;
  UpdateEps();
}

void CPipe::SetRoughnessUnits(const std::string& units) {
  const std::string trimmed = PipeText::Trim(units);
  // Blank or unspecified units are stored as "None", which gives later tests one form to deal
  // with.
  roughnessUnits_ = solverRoughnessUnits_ = IsSpecified(trimmed) ? trimmed : "None";
  UpdateEps();
}

void CPipe::SetRoughnessDB(const std::string& name) {
  roughnessDB_ = solverRoughnessDB_ = name;
  UpdateEps();
}

// Kinds 0 and 2 select the input units, 1 and 3 the solver's; another kind gives an empty text.
std::string CPipe::RoughnessUnitsSelect(std::int32_t kind) const {
  if (kind == 0 || kind == 2) return roughnessUnits_;
  if (kind == 1 || kind == 3) return solverRoughnessUnits_;
  return "";
}

// ---- fittings ----

void CPipe::SetPipeLossString(const std::string& text) {
  // The text is kept as given while the fittings parsed from it supply the total K. Methods that
  // add fittings go the other way and rebuild the text from the fittings.
  pipeLossString_ = text;
  addLoss_.ParseLossString(text, false);
  UpdateTotalK(0);
}

float CPipe::FittingsLossK(bool calcDynamicLossesOnly) {
  const double flow =
      calcDynamicLossesOnly ? 0.0 : COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable);
  // The pipe's own diameter, also for a working copy whose slot holds the model's pipe.
  return addLoss_.CalcTotalK(calcDynamicLossesOnly, -1, PIPEMod::LossDiameterFeet(*this), flow);
}

void CPipe::AddNewLossToPipe(std::int32_t refID, std::int16_t localQuantity,
                             std::int32_t& lossCategory, float localAngle, float localAreaRatio) {
  if (refID <= 0) return;
  // A category of -1 asks for a lookup, and the category found is handed back through the
  // reference.
  if (lossCategory == -1) lossCategory = CAddLossMgr::GetAddLossCatFromRef(refID);
  const std::int32_t index = LibraryIndexOfID(refID);
  addLoss_.AddNewLoss(lossCategory, refID, localQuantity, localAngle, localAreaRatio, index);
  // The text must be rebuilt after the fitting is added, or it would no longer match the fittings
  // the pipe holds.
  pipeLossString_ = addLoss_.BuildLossString();
  UpdateTotalK(0);
}

// Appends the other pipe's fittings to those already here and leaves the other pipe unchanged. An
// index outside the list or an empty slot does nothing.
void CPipe::CombineLossesFromPipe(std::int16_t otherPipeIndex) {
  if (otherPipeIndex < 0 || otherPipeIndex >= static_cast<std::int16_t>(GLOBAL::PipeList.size()) ||
      !GLOBAL::PipeList[otherPipeIndex])
    return;
  const CPipeAddLoss& other = GLOBAL::PipeList[otherPipeIndex]->AddLossObj();
  // Fittings count from 1. The library position is looked up again from each identifier, not taken
  // from the other pipe.
  for (std::int16_t i = 1; i <= other.NumAddLosses(); ++i)
    addLoss_.AddNewLoss(other.LossCategory(i), other.LossID(i), other.Quantity(i), other.Angle(i),
                         other.AreaRatio(i), LibraryIndexOfID(other.LossID(i)));
  pipeLossString_ = addLoss_.BuildLossString();
  UpdateTotalK(0);
}

// ---- length and elevation profile ----

void CPipe::SetLengthUnits(const std::string& units) {
  lengthUnits_ = PipeText::Trim(units);
  if (elevationUnits_.empty()) elevationUnits_ = "None";
  if (IsSpecified(lengthUnits_)) UpdateLengthTotalFeet();
}

void CPipe::SetElevationUnits(const std::string& units) {
  if (units == elevationUnits_) return;
  elevationUnits_ = units.empty() ? "None" : units;
  UpdateElevationsFeet();
}

void CPipe::SetBeginElevation(float value) {
  if (value == beginElevation_) return;
  beginElevation_ = value;
  // Runs only with specified units; until then the feet value stays as it was.
  if (IsSpecified(elevationUnits_))
    beginElevFeet_ = value * Units::LengthToFeetFactor(elevationUnits_);
}

void CPipe::AddLengthSegment(float segLen, float endElev) {
  // Each segment takes four values: length, end elevation, and both again in feet. The room must
  // exist before the accessors below write to it. Where units are not specified, the feet entries
  // keep the 0 given here.
  path_.resize(path_.size() + 4, 0.0f);
  const std::int16_t i = ++numLengthSegments_;
  segLength(i) = segLen;
  segEndElev(i) = endElev;
  if (IsSpecified(lengthUnits_)) {
    segLengthFeet(i) = segLen * Units::LengthToFeetFactor(lengthUnits_);
    UpdateLengthTotalFeet();
  }
  if (IsSpecified(elevationUnits_))
    segEndElevFeet(i) = endElev * Units::LengthToFeetFactor(elevationUnits_);
}

void CPipe::ClearAllLengthSegments() {
  numLengthSegments_ = 0;
  // Vertices share this array and lie before the segments, so cutting it where the next vertex
  // would start drops the segments and keeps the vertices.
  path_.resize(VertexAt(numVerticies_ + 1));
}

// Segments count from 1; an index outside the list gives 0, as in the accessors below.
float CPipe::LengthSegmentLength(std::int16_t i) const {
  return i >= 1 && i <= numLengthSegments_ ? segLength(i) : 0.0f;
}
float CPipe::LengthSegmentEndElev(std::int16_t i) const {
  return i >= 1 && i <= numLengthSegments_ ? segEndElev(i) : 0.0f;
}
float CPipe::LengthSegmentLengthFeet(std::int16_t i) const {
  return i >= 1 && i <= numLengthSegments_ ? segLengthFeet(i) : 0.0f;
}
float CPipe::LengthSegmentEndElevFeet(std::int16_t i) const {
  // Index 0 stands for the start of the pipe, so segment i runs from elevation i - 1 to elevation
  // i.
  if (i == 0) return beginElevFeet_;
  return i >= 1 && i <= numLengthSegments_ ? segEndElevFeet(i) : 0.0f;
}

// Computed from the stored feet, so it follows the current units: 100 ft reads as 1200 in inches.
// Without specified units it gives 0.
float CPipe::LengthTotal() const {
  if (!IsSpecified(lengthUnits_)) return 0.0f;
  return lengthTotalFeet_ * Units::FeetToLengthFactor(lengthUnits_);
}

float CPipe::LengthCumulative(std::int16_t n) const {
  // At or past the last segment the stored total is returned without adding again. With segments
  // of 10, 20 and 30 ft, n = 2 gives 30 and n = 3 gives the total.
  if (n >= numLengthSegments_) return lengthTotalFeet_;
  float sum = 0.0f;
  for (std::int16_t i = 1; i <= n; ++i) sum += segLengthFeet(i);
  return sum;
}

float CPipe::PipeElevationFeet(std::int16_t location) const {
  // Location 1 is the start and 2 the end. A pipe without segments gives 0 for its end.
  if (location == 1) return beginElevFeet_;
  if (location == 2) return numLengthSegments_ > 0 ? segEndElevFeet(numLengthSegments_) : 0.0f;
  return 0.0f;
}

// ---- fluid ----

void CPipe::SetViscosityData(std::unique_ptr<CViscosityModel> model) {
  // Takes ownership of the model; a null pointer leaves the present one in place.
  if (!model) return;
  // A model equal to the default one is not kept: the pipe reads the default.
  static const std::string defaultRecord = DefaultViscosityModel().BuildData();
  // The shortcut applies only while the pipe has no model of its own. If it has one, even a
  // default model must replace it, or the old data would remain.
  if (!viscosity_ && model->BuildData() == defaultRecord) return;
  viscosity_ = std::move(model);
}

// Creates the pipe's own model on first use, even if the caller only reads. Use the const overload
// to read without that.
CViscosityModel& CPipe::ViscosityData() {
  if (!viscosity_) viscosity_ = std::make_unique<CViscosityModel>();
  return *viscosity_;
}

// The result may be the shared default. A reference kept from before the pipe gets its own model
// would go on showing the default.
const CViscosityModel& CPipe::ViscosityData() const {
  return viscosity_ ? *viscosity_ : DefaultViscosityModel();
}

// Creates the heat block as well as the wall profile when they are absent, so a pipe that is only
// read should be reached through the const overload.
CPipeWallHT& CPipe::PipeWallHT() {
  HeatValues& heat = EditHeat();
  if (!heat.WallHT) heat.WallHT = std::make_unique<CPipeWallHT>();
  return *heat.WallHT;
}

const CPipeWallHT& CPipe::PipeWallHT() const {
  return heat_ && heat_->WallHT ? *heat_->WallHT : EmptyWallProfile();
}

CRawDataSet& CPipe::RJBResistanceData() {
  if (!rjbResistanceData_) rjbResistanceData_ = std::make_unique<CRawDataSet>();
  return *rjbResistanceData_;
}

// ---- heat transfer ----

const CPipe::HeatValues& CPipe::NewPipeHeat() {
  static const HeatValues values;
  return values;
}

// A new block starts with the same values that NewPipeHeat holds, so creating it does not change
// what the pipe reports.
CPipe::HeatValues& CPipe::EditHeat() {
  if (!heat_) heat_ = std::make_unique<HeatValues>();
  return *heat_;
}

void CPipe::SetU(float value) {
  PutHeat(&HeatValues::U, value);
  // Both results are cleared to -1 first, so at most one is valid afterwards. Model 3 takes U as a
  // heat flux and model 4 as a heat rate, which means HeatTransferModel must be set before U.
  SetPipeHeatFlux(-1.0f);
  SetPipeHeatRate(-1.0f);
  const std::string& units = U_Units();
  if (!IsSpecified(units)) return;
  if (HeatTransferModel == 3) SetPipeHeatFlux(value * Units::HeatFluxToBaseFactor(units));
  if (HeatTransferModel == 4) SetPipeHeatRate(value * Units::PowerToBtuPerSecFactor(units));
}

void CPipe::SetU_Units(const std::string& units) {
  PutHeat(&HeatValues::UUnits, SharedText(units));
  PutHeat(&HeatValues::AmbientConvectionCoef, -1.0f);
  PutHeat(&HeatValues::InternalConvectionCoefUser, -1.0f);
  SetPipeHeatFlux(-1.0f);
  SetPipeHeatRate(-1.0f);
  if (!IsSpecified(units)) return;
  // Under model 2 the units are those of convection coefficients. The inner one must be above 0 to
  // replace the -1, while the outside one is taken whenever layer 6 is applied, even at 0.
  if (HeatTransferModel == 2) {
    const float factor = Units::ConvectionCoefToBaseFactor(units);
    const CHTResistance& inner = Layer(1);
    if (inner.Applied && inner.ConvectionCoeff > 0.0f)
      PutHeat(&HeatValues::InternalConvectionCoefUser, inner.ConvectionCoeff * factor);
    if (Layer(6).Applied) PutHeat(&HeatValues::AmbientConvectionCoef, Layer(6).ConvectionCoeff * factor);
  } else if (HeatTransferModel == 3) {
    SetPipeHeatFlux(U() * Units::HeatFluxToBaseFactor(units));
  } else if (HeatTransferModel == 4) {
    SetPipeHeatRate(U() * Units::PowerToBtuPerSecFactor(units));
  }
}

void CPipe::SetAmbientTemperature(float value) {
  PutHeat(&HeatValues::AmbientTemperature, value);
  // Value and units may be set in either order: the conversion runs once both are known, here or
  // in SetAmbientTemperatureUnits.
  const std::string& units = AmbientTemperatureUnits();
  if (IsSpecified(units))
    PutHeat(&HeatValues::AmbientTemperatureDegR, Units::ConvertTemperature(value, units, ""));
}

void CPipe::SetAmbientTemperatureUnits(const std::string& units) {
  PutHeat(&HeatValues::AmbientTemperatureUnits, SharedText(units));
  if (IsSpecified(units))
    PutHeat(&HeatValues::AmbientTemperatureDegR, Units::ConvertTemperature(AmbientTemperature(), units, ""));
}

void CPipe::SetThicknessUnits(const std::string& units) {
  PutHeat(&HeatValues::ThicknessUnits, SharedText(units));
  // Only layers the pipe holds need the new units. For the others Layer asks DefaultLayer with the
  // pipe's current units.
  for (std::int16_t i = 2; i <= 5; ++i) {
    if (CHTResistance* layer = HeldLayer(i)) layer->SetThicknessUnits(units);
  }
}

// Reading does not create a layer: a slot without one gives the shared default. A slot number
// outside 0 to 6 falls back to slot 1.
const CHTResistance& CPipe::Layer(std::int16_t slot) const {
  if (slot < 0 || slot > 6) slot = 1;
  const CHTResistance* held = HeldLayer(slot);
  return held ? *held : DefaultLayer(slot, ThicknessUnits());
}

CHTResistance& CPipe::EditLayer(std::int16_t slot) {
  if (slot < 0 || slot > 6) slot = 1;
  auto& held = LayerSlot(slot);
  // The copy starts from what Layer returned until now, so creating it changes nothing by itself.
  // Edits made through the reference do not refresh the convection coefficients, as
  // SetHTResistance does for slots 1 and 6.
  if (!held) held = std::make_unique<CHTResistance>(DefaultLayer(slot, ThicknessUnits()));
  return *held;
}

// Takes ownership of the layer. Slots 1 and 6 are the convection layers, so the coefficients
// derived from them are refreshed.
void CPipe::SetHTResistance(std::int16_t slot, std::unique_ptr<CHTResistance> layer) {
  if (slot < 1 || slot > 6 || !layer) return;
  LayerSlot(slot) = std::move(layer);
  if (slot == 1 || slot == 6) UpdateConvectionCoefs(slot);
}

// Slot 0 clears all six. A cleared slot holds a blank layer of kind 0, not an empty pointer, so
// Layer returns that one and no longer the default of the slot's kind.
void CPipe::ClearHTResistance(std::int16_t slot) {
  if (slot == 0) {
    for (std::int16_t i = 1; i <= 6; ++i) LayerSlot(i) = std::make_unique<CHTResistance>();
  } else if (slot >= 1 && slot <= 6) {
    LayerSlot(slot) = std::make_unique<CHTResistance>();
  }
}

// Seven entries let slots 1 to 6 be used directly as indices. The slot is not checked here, so
// callers must keep it within 0 to 6, and the pointer returned may be null.
std::unique_ptr<CHTResistance>& CPipe::LayerSlot(std::int16_t slot) {
  HeatValues& heat = EditHeat();
  if (!heat.Layers) heat.Layers = std::make_unique<std::array<std::unique_ptr<CHTResistance>, 7>>();
  return (*heat.Layers)[static_cast<std::size_t>(slot)];
}

std::int16_t CPipe::HTResistanceOrder(std::int16_t index) const {
  return index >= 1 && index <= 6 ? layerOrder_[index] : 0;
}

// An index or position out of range is ignored and the order stays as it was.
void CPipe::SetHTResistanceOrder(std::int16_t index, std::int16_t position) {
  if (index >= 1 && index <= 6 && position >= 0 && position <= 6)
    layerOrder_[static_cast<std::size_t>(index)] = static_cast<std::int8_t>(position);
}

void CPipe::UpdateHTResistanceOrder() {
  layerOrder_[1] = 1;
  layerOrder_[2] = 2;
  // Layers must be taken in rising order because each internal one uses the wall's latest
  // position. With 3 and 4 internal, layer 3 gets position 2, layer 4 gets 3 and the wall ends at
  // 4.
  for (std::int16_t i = 3; i <= 5; ++i) {
    if (Layer(i).InternalResistanceFlag) {
      // An internal layer takes the wall's place and the wall moves outward.
      layerOrder_[i] = layerOrder_[2];
      layerOrder_[2] = static_cast<std::int8_t>(i);
    } else {
      layerOrder_[i] = static_cast<std::int8_t>(i);
    }
  }
  layerOrder_[6] = 6;
}

// A pipe without thermal data reads a shared empty set; EditWallThermal creates one of its own.
const CPipe::WallThermalData& CPipe::WallThermal() const {
  static const WallThermalData none;
  return heat_ && heat_->WallThermal ? *heat_->WallThermal : none;
}

CPipe::WallThermalData& CPipe::EditWallThermal() {
  HeatValues& heat = EditHeat();
  if (!heat.WallThermal) heat.WallThermal = std::make_unique<WallThermalData>();
  return *heat.WallThermal;
}

// Sources are tried in order: a constant above 0, the typed conductivity, then the
// temperature-dependent entry. A result of 0 means the layer is not applied or none of them had a
// value, so test for it before dividing.
float CPipe::WallConductivity(std::int16_t index, float temperature) const {
  if (index < 1 || index > 6 || !Layer(index).Applied) return 0.0f;
  const WallThermalData& wall = WallThermal();
  if (wall.ConductivityConstant[static_cast<std::size_t>(index)] > 0.0f)
    return wall.ConductivityConstant[static_cast<std::size_t>(index)];
  // A conductivity the user typed for the layer, in the pipe's conductivity units (Btu/hr-ft-R).
  const CHTResistance& layer = Layer(index);
  if (layer.ConductivitySourceType == 0 && layer.Conductivity > 0.0f && CommonStrings::IsTextSpecified(ConductivityUnits()))
    return layer.Conductivity * Units::ConductivityToBaseFactor(ConductivityUnits());
  // Otherwise the material or insulation entry the run set up for the layer.
  const std::int16_t entry = wall.ConductivityIndex[static_cast<std::size_t>(index)];
  if (entry > 0) return MatInsThermalProps.Conductivity(entry, temperature);
  return 0.0f;
}

// ---- links ----

void CPipe::SetLinkData(std::int16_t value) {
  linkData_ = value;
  // A positive value is the number of another pipe. Temporary pipes and values of 0 or below store
  // the link and take nothing over.
  if (value <= 0 || ThisIsATempObj) return;
  const std::int16_t slot = WORKMOD::GetPipeIndex(value);
  // The number is not a list position: GetPipeIndex translates it, and slot 0 is treated as "no
  // such pipe".
  if (slot == 0) return;
  const CPipe& other = *GLOBAL::PipeList[slot];
  if (other.PipeSizeRangeName() != pipeSizeRangeName_) {
    pipeSizeRangeName_ = other.PipeSizeRangeName();
    // A range set that does not hold this pipe's size (or does not exist) makes the pipe take
    // the basis pipe's material, size and type.
    if (!Optimization::RangeSetContainsSize(Material, Size, MaterialType, pipeSizeRangeName_)) {
      Material = other.Material;
      Size = other.Size;
      MaterialType = other.MaterialType;
    }
  }
}

// Gives the list slot of the pipe this one finally depends on, or -1 when there is none.
std::int16_t CPipe::GetUltimateLinkPipeIndex(bool allowLinkBasis) const {
  std::int32_t candidate = -1;
  if (OptimizeFlag == 5) {
    candidate = linkData_;
  } else if (OptimizeFlag == 1) {
    const std::int16_t slot = linkData_ > 0 ? WORKMOD::GetPipeIndex(linkData_) : 0;
    if (slot == 0) {
      candidate = -1;
    } else {
      const CPipe& linked = *GLOBAL::PipeList[slot];
      // Follows one further link and no more. If this pipe links to 5 and pipe 5 links to 3, the
      // candidate is 3; if pipe 5 has no positive link, it is 5 itself.
      candidate = linked.LinkData() >= 1 ? linked.LinkData() : linked.Number();
    }
  }
  if (candidate <= 0) {
    // Link data of -1 gives the pipe's own index when the caller allows a link basis as the
    // answer.
    if (linkData_ == -1 && allowLinkBasis) return PipeIndex;
    return -1;
  }
  const std::int16_t slot = WORKMOD::GetPipeIndex(candidate);
  // Slot 0 becomes -1, so callers have one value to test for a missing link.
  return slot == 0 ? -1 : slot;
}
