// Copying one pipe into another, the definition check with its check list, parameter changes
// from outside, the scenario origin of data items and the dependents of the global pipe edit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

#include "common/CTagRegister.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/COMPDATA_Databases.h"
#include "model/database/CPipeMaterial.h"
#include "model/database/CUSTOM.h"
#include "model/database/DBText.h"
#include "model/fluids/CViscosityModel.h"
#include "model/junctions/CJctHost.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/CPipeAddLoss.h"
#include "model/pipes/PIPEMod.h"
#include "model/pipes/PipeText.h"

using PipeText::IsSpecified;

// copyLevel decides how much of the source is taken. Levels 0 and 1 copy everything, level 2 drops
// the junction connections, levels 3 and 4 also drop the pipe number, and 5 and above also drop
// the drawn path, the status and visibility fields and the workspace label settings. The source
// must be a different pipe, because segments, constraints and design limits are cleared here
// before they are added again from it.
void CPipe::CopyMeFrom(const CPipe& other, std::int16_t copyLevel) {
  // The caller's load flag is saved here and put back at the end. The flag is raised while the
  // fields are copied one by one and lowered for the closing updates, when the fields they draw on
  // agree with each other.
  const bool savedLoadFlag = loadFlag_;
  loadFlag_ = true;
  if (copyLevel < 3) SetNumber(other.Number());
  SetName(other.Name());
  ClearAllLengthSegments();
  lengthUnits_ = other.lengthUnits_;
  elevationUnits_ = other.elevationUnits_;
  beginElevation_ = other.beginElevation_;
  // The begin elevation in feet follows at once so that the profile stays consistent.
  beginElevFeet_ = other.beginElevFeet_;
  // Segments are numbered from 1. A source without segments leaves this pipe with none, as the old
  // ones were cleared above.
  for (std::int16_t i = 1; i <= other.numLengthSegments_; ++i)
    AddLengthSegment(other.segLength(i), other.segEndElev(i));
  if (copyLevel < 5) {
    VertexType = other.VertexType;
    SetNumVerticies(other.numVerticies_);
    // The vertex count has to be set first: VertexAt(numVerticies_ + 1) uses it to give the number
    // of path elements to copy, from the start of the array through the last vertex.
    std::copy_n(other.path_.data(), VertexAt(numVerticies_ + 1), path_.data());
    actual_.reset();  // the copy's actual coordinates read as 0
  }
  ActualXYZUnits = other.ActualXYZUnits;
  Defined = other.Defined;
  Locked = other.Locked;
  // The connections to junctions go along only at levels 0 and 1. At higher levels this pipe keeps
  // the upstream and downstream junctions it already has.
  if (copyLevel < 2) {
    UpstreamJctLabel = other.UpstreamJctLabel;
    DownstreamJctLabel = other.DownstreamJctLabel;
    UpstreamJctIndex = other.UpstreamJctIndex;
    DownstreamJctIndex = other.DownstreamJctIndex;
  }
  SetGeometry(other.geometry_);
  SetID(other.id_);
  SetIDUnits(other.idUnits_);
  // The source's flag is tested because this pipe's own OptimizeFlag is not copied until further
  // down and still holds the old value here.
  if (other.OptimizeFlag == 5 || other.OptimizeFlag == 1) UpdateIDFeetFromInput();
  SetNonCylinderDimension1(other.dim1_);
  SetNonCylinderDimension1Units(other.dim1Units_);
  SetNonCylinderDimension2(other.dim2_);
  SetNonCylinderDimension2Units(other.dim2Units_);
  SetRoughnessDB(other.roughnessDB_);
  SetRoughnessType(other.roughnessType_);
  SetRoughness(other.roughness_);
  SetRoughnessUnits(other.roughnessUnits_);

  // Nothing is done when neither pipe holds viscosity data. When only this pipe does, the copy
  // still runs, so that its former values do not outlive the copy.
  if (other.viscosity_ || viscosity_) ViscosityData().CopyMeFrom(other.ViscosityData());
  Material = other.Material;
  Size = other.Size;
  MaterialType = other.MaterialType;
  Losses = other.Losses;
  SetPipeLossString(other.pipeLossString_);
  DesignFactor = other.DesignFactor;
  DesignFactorLosses = other.DesignFactorLosses;
  DesignFactorHeatTransfer = other.DesignFactorHeatTransfer;
  SetNumParallelPipes(other.numParallelPipes_);
  InitialFlowType = other.InitialFlowType;
  InitialFlow = other.InitialFlow;
  InitialFlowUnits = other.InitialFlowUnits;
  FluidType = other.FluidType;
  FluidName = other.FluidName;
  FluidIndex = other.FluidIndex;
  FluidPressure = other.FluidPressure;
  FluidPressureUnits = other.FluidPressureUnits;
  FluidTemperature = other.FluidTemperature;
  FluidTemperatureUnits = other.FluidTemperatureUnits;
  FluidDensity = other.FluidDensity;
  FluidDensityUnits = other.FluidDensityUnits;
  FluidViscosity = other.FluidViscosity;
  FluidViscosityUnits = other.FluidViscosityUnits;
  FluidVaporPressure = other.FluidVaporPressure;
  FluidVaporPressureUnits = other.FluidVaporPressureUnits;
  SetSpecialCondition(other.specialCondition_);
  ShowNameNum = other.ShowNameNum;

  if (copyLevel < 5) {
    ModelStatus = other.ModelStatus;
    SolutionStatus = other.SolutionStatus;
    PipeClosedBy = other.PipeClosedBy;
    WorkspaceID = other.WorkspaceID;
    LabelX = other.LabelX;
    LabelY = other.LabelY;
    VRLabelX = other.VRLabelX;
    VRLabelY = other.VRLabelY;
    ShowOnWorkspace = other.ShowOnWorkspace;
    ShowInModelData = other.ShowInModelData;
    ShowInOutput = other.ShowInOutput;
    ShowOnVR = other.ShowOnVR;
  }
  PipeColor = other.PipeColor;
  PipeStyle = other.PipeStyle;
  PipeThickness = other.PipeThickness;
  // The units are set to "None" before the heat transfer model and U change, and the source's
  // units follow last. In between, the new U never stands beside this pipe's old units.
  SetU_Units("None");
  HeatTransferModel = other.HeatTransferModel;
  SetU(other.U());
  SetU_Units(other.U_Units());
  SetInternal_hc(other.Internal_hc());
  SetAmbientTemperature(other.AmbientTemperature());
  SetAmbientTemperatureUnits(other.AmbientTemperatureUnits());
  SetHTAreaRatio(other.HTAreaRatio());
  Notes = other.Notes;
  if (copyLevel < 5) {
    WSLabelDefaultLocation = other.WSLabelDefaultLocation;
    WSLabelFontName = other.WSLabelFontName;
    WSLabelFontSize = other.WSLabelFontSize;
    WSLabelFontBold = other.WSLabelFontBold;
    WSLabelFontItalic = other.WSLabelFontItalic;
    WSLabelColor = other.WSLabelColor;
  }
  OptimizeFlag = other.OptimizeFlag;
  SetPipeSizeRangeName(other.pipeSizeRangeName_);
  SetLinkData(other.linkData_);
  ClearConstraints();
  // The names pass through AddConstraint, which trims them and skips empty ones. The order of the
  // source's list is kept.
  for (const std::string& name : other.Cost().constraints) AddConstraint(name);
  StaticBoundaryAngle = other.StaticBoundaryAngle;
  SetConductivityUnits(other.ConductivityUnits());
  SetThicknessUnits(other.ThicknessUnits());
  SetResistanceGeometry(other.ResistanceGeometry());
  for (std::int16_t i = 1; i <= 6; ++i) {
    // Each slot holds the layer of its own kind, in the source as well.
    if (CHTResistance* held = other.HeldLayer(i)) held->ResistanceType = i;
    // A layer held by either pipe is copied. If only this pipe holds it, the source's Layer(i)
    // overwrites it, so an old layer cannot stay behind; if neither holds it, none is made.
    if (other.HeldLayer(i) || HeldLayer(i)) {
      CHTResistance& layer = EditLayer(i);
      layer.ResistanceType = i;
      layer.CopyMeFrom(other.Layer(i));
    }
    layerOrder_[i] = other.layerOrder_[i];
  }
  UpdateConvectionCoefs(0);

  StaticBoundaryAngleDownstream = other.StaticBoundaryAngleDownstream;
  MomentumMixingLossUpstream = other.MomentumMixingLossUpstream;
  ScalingFactor = other.ScalingFactor;
  ClearAllDesignLimits();
  // AddDesignLimit makes a new object for each limit, so the two pipes never share one and a later
  // edit of one pipe's limit does not show in the other.
  for (const auto& limit : other.Lists().designLimits)
    AddDesignLimit(limit->Parameter, limit->MinMax, limit->Value, limit->Units);
  {
    // Repeated database names are dropped and the first occurrence keeps its place: A, B, A
    // becomes A, B. PutCostDBs then avoids making a cost part if the result equals the default
    // list.
    std::vector<std::string> dbs;
    for (const std::string& db : other.Cost().costDBs)
      if (std::find(dbs.begin(), dbs.end(), db) == dbs.end()) dbs.push_back(db);
    PutCostDBs(std::move(dbs));
  }
  // The units come before the multipliers, since the default multiplier depends on them.
  TakeCostMultUnits(other.costMultUnits_);
  // The kinds are copied by value because PutCostMult can create this pipe's own cost part while
  // the loop runs. The loop goes over this pipe's kinds, not the source's: a kind the source lacks
  // takes the source's default multiplier, and a kind only the source has is not added, as append
  // is false.
  const std::vector<std::int32_t> kinds = Cost().costMultKinds;
  for (const std::int32_t kind : kinds) {
    const CostParts& from = other.Cost();
    float value = other.DefaultCostMult();
    for (std::size_t k = 0; k < from.costMultKinds.size(); ++k) {
      if (from.costMultKinds[k] == kind) {
        value = from.costMultValues[k];
        break;
      }
    }
    PutCostMult(kind, value, false);
  }
  ServiceUnits = other.ServiceUnits;
  ServiceStart = other.ServiceStart;
  ServiceEnd = other.ServiceEnd;
  ZeroCostIfOptIsInitial = other.ZeroCostIfOptIsInitial;

  OutputFlowPipe = other.OutputFlowPipe;
  OutputRPipe = other.OutputRPipe;
  SetPipeHeatFlux(other.PipeHeatFlux());
  KLJ_UpJctFlowPositive = other.KLJ_UpJctFlowPositive;
  KLJ_DownJctFlowPositive = other.KLJ_DownJctFlowPositive;
  KLJ_UpJctFlowNegative = other.KLJ_UpJctFlowNegative;
  KLJ_DownJctFlowNegative = other.KLJ_DownJctFlowNegative;
  PipeInWhichLeg = other.PipeInWhichLeg;
  Selected = other.Selected;

  CTagRegister* reg = COMPDATA::PipeTagRegister.get();
  // The scenario name is not taken from the source. It is the path name the tag register's host
  // currently reports, or empty when there is no register or no host.
  ScenarioName = reg && reg->Host() ? reg->Host()->CurrentPathName() : std::string();

  // The derived values are worked out after the copying, with the flag lowered, and the sizes come
  // before the roughness, wall layer and convection updates. The last line then restores the
  // caller's state, which may itself be a raised flag.
  loadFlag_ = false;
  UpdateDerivedSizes(0);
  UpdateEps();
  UpdateWallLayerThickness(0);
  UpdateConvectionCoefs(0);
  loadFlag_ = savedLoadFlag;
}

// Takes only what sizes a pipe: geometry, diameter, the two other dimensions, the material, size
// and type names and the range set name. Number, link, length and junctions stay as they are.
// UpdateRangeSetForLinkedPipes uses this to make followers match their leading pipe.
void CPipe::CopyMeFromMST(const CPipe& other, bool updateArea) {
  const bool savedLoadFlag = loadFlag_;
  loadFlag_ = true;
  SetID(other.id_);
  SetIDUnits(other.idUnits_);
  SetNonCylinderDimension1(other.dim1_);
  SetNonCylinderDimension1Units(other.dim1Units_);
  SetNonCylinderDimension2(other.dim2_);
  SetNonCylinderDimension2Units(other.dim2Units_);
  Material = other.Material;
  SetGeometry(other.geometry_);
  Size = other.Size;
  MaterialType = other.MaterialType;
  SetPipeSizeRangeName(other.pipeSizeRangeName_);
  // Only with updateArea is the load flag lowered and the derived sizes worked out. Without it the
  // flag remains raised through the two updates below, and the caller has to refresh the derived
  // sizes if it needs them.
  if (updateArea) {
    loadFlag_ = false;
    UpdateDerivedSizes(0);
  }
  UpdateEps();
  UpdateWallLayerThickness(0);
  loadFlag_ = savedLoadFlag;
}

namespace {

// The texts of a pipe's definition check; a pipe keeps the place of each of its items here.
constexpr std::array<const char*, 22> kPipeCheckTexts = {
    "Ambient Temperature",
    "Bingham Plastic Constant #1",
    "Bingham Plastic Constant #2",
    "Brecht & Heller Constant",
    "Coil Diameter",
    "Convection Coefficient",
    "Density",
    "Downstream Junction",
    "Heat Flux",
    "Heat Rate",
    "Heat Transfer Resistance Information",
    "Insulation Thickness",
    "Internal Insulation Thicker than Pipe Dimensions",
    "Pipe Fluid",
    "Pipe Inner Diameter",
    "Pipe Length",
    "Pipe Size Range",
    "Power Law Constant #1",
    "Power Law Constant #2",
    "Roughness/Friction",
    "Upstream Junction",
    "Viscosity"};

// Finds a text's place in the table at compile time. A text that is not in the table reaches the
// throw, which is not allowed in a constant evaluation, so a misspelled item stops the build
// instead of giving a wrong index.
consteval std::uint8_t PipeCheckItem(std::string_view text) {
  for (std::size_t i = 0; i < kPipeCheckTexts.size(); ++i) {
    if (std::string_view(kPipeCheckTexts[i]) == text) return static_cast<std::uint8_t>(i);
  }
  throw "not a text of the pipe's definition check";
}

}  // namespace

// Each call rebuilds the check list and stores the result in Defined. updateTheCheckList only
// decides whether a changed result is announced. A call with false therefore uses up the change: a
// later call with true announces nothing unless the result differs again.
bool CPipe::IsPipeDefined(bool updateTheCheckList) {
  numCheckItems_ = 0;
  // One byte holds both the text's index and the outcome: index times 2, plus 1 when passed. "Pipe
  // Length" has index 15, so it is stored as 31 when defined and 30 when not. An item beyond the
  // size of checkItems_ is not recorded and cannot affect the result, so that array must have room
  // for the longest list.
  const auto item = [this](std::uint8_t text, bool passed) {
    if (numCheckItems_ < checkItems_.size())
      checkItems_[numCheckItems_++] = static_cast<std::uint8_t>(text * 2 + (passed ? 1 : 0));
  };
  item(PipeCheckItem("Pipe Length"), IsSpecified(lengthUnits_));
  item(PipeCheckItem("Pipe Inner Diameter"), IsSpecified(idUnits_));
  item(PipeCheckItem("Upstream Junction"), UpstreamJctLabel != 0);
  item(PipeCheckItem("Downstream Junction"), DownstreamJctLabel != 0);
  // Roughness type 0 needs units, and types 3 and 4 need a value other than zero. Other types pass
  // without a further condition.
  item(PipeCheckItem("Roughness/Friction"),
       !((roughnessType_ == 0 && !IsSpecified(roughnessUnits_)) ||
         ((roughnessType_ == 3 || roughnessType_ == 4) && roughness_ == 0.0f)));
  if (geometry_ == 3) item(PipeCheckItem("Coil Diameter"), IsSpecified(dim1Units_));
  // as_const picks the const form of ViscosityData, so a check that only reads does not go through
  // the form that CopyMeFrom uses for writing.
  const CViscosityModel& viscosity = std::as_const(*this).ViscosityData();
  // The items depend on the viscosity model. Models 1 and 2 need a constant that is not negative,
  // model 3 needs units for its first constant and a second one other than zero, and model 4 needs
  // units for both. Any other model adds no item.
  switch (viscosity.ViscosityModel()) {
    case 1:
    case 2:
      item(PipeCheckItem("Brecht & Heller Constant"), viscosity.ViscosityConstant(1) >= 0.0f);
      break;
    case 3:
      item(PipeCheckItem("Power Law Constant #1"), IsSpecified(viscosity.ViscosityConstantUnits(1)));
      item(PipeCheckItem("Power Law Constant #2"), viscosity.ViscosityConstant(2) != 0.0f);
      break;
    case 4:
      item(PipeCheckItem("Bingham Plastic Constant #1"), IsSpecified(viscosity.ViscosityConstantUnits(1)));
      item(PipeCheckItem("Bingham Plastic Constant #2"), IsSpecified(viscosity.ViscosityConstantUnits(2)));
      break;
    default:
      break;
  }
  const SysPropsData& sys = COMPDATA::SysProps;
  // With property variation 1 the fluid data of the pipe itself are checked. The fluid name counts
  // only when FluidType is not 0, and the density is skipped when the system uses constant density
  // throughout.
  if (sys.PropertyVariation == 1) {
    if (FluidType != 0) item(PipeCheckItem("Pipe Fluid"), IsSpecified(FluidName));
    item(PipeCheckItem("Viscosity"), IsSpecified(FluidViscosityUnits));
    if (!sys.AlwaysUseConstantDensity) item(PipeCheckItem("Density"), IsSpecified(FluidDensityUnits));
  }
  const bool heatTransferModel = sys.PropertyVariation == 2 || sys.PropertyVariation == 3;
  if (heatTransferModel) {
    // U and its units also carry the heat flux of model 3 and the heat rate of model 4. Both need
    // units and a value other than zero, and a negative value passes. Model 2 checks only the
    // units of U, and model 1 only those of the ambient temperature.
    switch (HeatTransferModel) {
      case 3:
        item(PipeCheckItem("Heat Flux"), IsSpecified(U_Units()) && U() != 0.0f);
        break;
      case 4:
        item(PipeCheckItem("Heat Rate"), IsSpecified(U_Units()) && U() != 0.0f);
        break;
      case 2: {
        item(PipeCheckItem("Convection Coefficient"), IsSpecified(U_Units()));
        item(PipeCheckItem("Ambient Temperature"), IsSpecified(AmbientTemperatureUnits()));
        // The six layers are folded into a single item, which fails as soon as one layer is
        // undefined. The list does not say which layer it was.
        bool layersDefined = true;
        for (std::int16_t i = 1; i <= 6; ++i)
          layersDefined = layersDefined && Layer(i).IsHTResistanceDefined();
        item(PipeCheckItem("Heat Transfer Resistance Information"), layersDefined);
        break;
      }
      case 1:
        item(PipeCheckItem("Ambient Temperature"), IsSpecified(AmbientTemperatureUnits()));
        break;
      default:
        break;
    }
  }
  // Layer 3 is checked by itself only where the six-layer check of heat transfer model 2 has not
  // run, so its state is not reported twice.
  if (Layer(3).Applied && (!heatTransferModel || HeatTransferModel != 2))
    item(PipeCheckItem("Insulation Thickness"), Layer(3).Thickness() > 0.0f);
  // The comparison needs a diameter, so it waits until the diameter has units. The outcome is
  // negated because a true result from InternalLayerTooThick means a failed item.
  if (IsSpecified(idUnits_) && internalLayerFlag_)
    item(PipeCheckItem("Internal Insulation Thicker than Pipe Dimensions"), !InternalLayerTooThick());
  if (OptimizeFlag == 5 || OptimizeFlag == 1)
    item(PipeCheckItem("Pipe Size Range"), IsSpecified(pipeSizeRangeName_));

  // The pipe is defined when the low bit of every recorded item is set. The list is never empty
  // here, since length, diameter, both junctions and roughness are added for any pipe.
  bool result = true;
  for (std::uint8_t i = 0; i < numCheckItems_; ++i) result = result && (checkItems_[i] & 1) == 1;
  const bool changed = result != Defined && updateTheCheckList;
  Defined = result;
  if (changed) {
    // A pipe of the model brings the model check list's "pipes and junctions defined" item up
    // to date; a window's working copy does not.
    if (PipeIndex >= 1 && PipeIndex <= GLOBAL::NumPipes && static_cast<std::size_t>(PipeIndex) < GLOBAL::PipeList.size() &&
        GLOBAL::PipeList[static_cast<std::size_t>(PipeIndex)].get() == this) {
      JunctionModel::Host().RefreshModelStatus(0, false);
    }
    // This is raised for a working copy as well, unlike the model status refresh above, which
    // needs the pipe in the list to be this very object.
    GLOBAL::LabelsChanged = true;
  }
  return result;
}

// Steps through the list left by the last IsPipeDefined. returnStatus 1 selects passed items, 0
// failed ones and 2 both. A negative prevLineNumber asks for the count of matches instead.
// Otherwise start with 0 and hand the returned value back on each call. With items passed, failed,
// passed and status 0, the first call gives the second item and sets 2, and the next returns an
// empty text and 0.
void CPipe::GetPropertyDefinedString(std::int16_t& prevLineNumber, std::int16_t returnStatus,
                                     bool definitionOnly, std::string& definedString) const {
  definedString.clear();
  const auto matches = [returnStatus](std::uint8_t item) {
    return returnStatus == 2 || (item & 1) == returnStatus;
  };
  if (prevLineNumber < 0) {
    std::int16_t count = 0;
    for (std::uint8_t i = 0; i < numCheckItems_; ++i)
      if (matches(checkItems_[i])) ++count;
    prevLineNumber = count;
    return;
  }
  for (std::size_t i = static_cast<std::size_t>(prevLineNumber); i < numCheckItems_; ++i) {
    if (!matches(checkItems_[i])) continue;
    // Shifting right by one drops the outcome bit and leaves the text's index: 30 becomes 15,
    // "Pipe Length", and its low bit 0 makes the suffix " = Undefined".
    definedString = kPipeCheckTexts[checkItems_[i] >> 1];
    if (!definitionOnly)
      definedString += (checkItems_[i] & 1) == 1 ? " = Defined" : " = Undefined";
    prevLineNumber = static_cast<std::int16_t>(i + 1);
    return;
  }
  // Zero marks the end of the list but is also the starting value, so a caller that goes on
  // calling after the empty text begins again from the first item.
  prevLineNumber = 0;
}

// Brings this pipe's diameter and dimensions into line with the library entry for a material, size
// and type. With sourcePipeIndex 0 the pipe's own names and geometry are used; otherwise the names
// come from the pipe in that list slot and the geometry from the caller. A slot outside the list
// or an empty one returns with no error and no change.
void CPipe::ChkPipeMSTConsistancy(std::int16_t sourcePipeIndex, std::int16_t sourcePipeGeom,
                                  std::int16_t& errorFlag, std::string& errorString) {
  errorFlag = 0;
  errorString.clear();
  const CPipe* source = this;
  std::int16_t geometry = geometry_;
  if (sourcePipeIndex != 0) {
    if (sourcePipeIndex < 0 || sourcePipeIndex >= static_cast<std::int16_t>(GLOBAL::PipeList.size()) ||
        !GLOBAL::PipeList[sourcePipeIndex])
      return;
    source = GLOBAL::PipeList[sourcePipeIndex].get();
    geometry = sourcePipeGeom;
  }
  // The values start at -1 so that the tests for more than zero below treat anything the library
  // did not supply as not found.
  float id = -1.0f, dim1 = -1.0f, dim2 = -1.0f;
  std::string idUnits, units1, units2;
  if (geometry == 0)
    PIPEMod::GetLibraryTypeID(source->Material, source->Size, source->MaterialType, id, idUnits);
  else
    PIPEMod::GetLibraryTypeDimensions(source->Material, source->Size, source->MaterialType, dim1,
                                      units1, dim2, units2, id, idUnits);
  // A value is converted into this pipe's own unit when both units are given, else taken with
  // the library's unit.
  const bool convert = sourcePipeIndex == 0;
  // For a library diameter of 6 inches and a pipe in feet, converting stores 0.5 and keeps feet,
  // while taking over stores 6 with inches. The members are written directly and nothing here
  // refreshes the derived sizes, which is left to the caller.
  const auto take = [convert](float value, const std::string& unit, float& target,
                              SharedText& targetUnit) {
    if (convert && IsSpecified(unit) && IsSpecified(targetUnit)) {
      target = value * Units::GetUnitConversionFactor(Units::kLength, unit, targetUnit);
    } else {
      target = value;
      targetUnit = unit;
    }
  };
  if (geometry == 0 && id > 0.0f) {
    take(id, idUnits, id_, idUnits_);
  } else if (geometry != 0 && dim1 > 0.0f && dim2 > 0.0f) {
    take(dim1, units1, dim1_, dim1Units_);
    take(dim2, units2, dim2_, dim2Units_);
    if (id > 0.0f) take(id, idUnits, id_, idUnits_);
  } else if (IsSpecified(source->Material) || IsSpecified(source->Size) ||
             IsSpecified(source->MaterialType)) {
    // An error is reported only when at least one of the three names is given. A pipe sized by
    // hand, with no library names, is left as it is with errorFlag 0.
    errorFlag = 1;
    errorString = "Pipe " + std::to_string(number_) + ", error setting '" + source->Material + " " +
                  source->Size + " " + source->MaterialType;
  }
}

namespace {

// Change codes: reals 1 set, 2 add, 3 scale by (1 + value/100); integers 11 set, 12 add; texts
// 21 replace, 22 append, 23 remove every occurrence. Result 5 for any other code.
std::int32_t ApplyReal(std::int32_t code, float newValue, float& value) {
  // Code 3 takes a percentage change: a value of 200 with 10 gives 220, and with -25 gives 150. An
  // unknown code leaves the value untouched.
  switch (code) {
    case 1: value = newValue; return 0;
    case 2: value += newValue; return 0;
    case 3: value *= 1.0f + newValue / 100.0f; return 0;
    default: return 5;
  }
}

// The library material of that name, or null.
const CPipeMaterial* LibraryMaterial(const std::string& name) {
  // The name is trimmed before the search. An index of 0 or less, or one past the list, gives
  // null, so callers have to test the result.
  const std::int16_t m = CUSTOM::FindPipeMaterialIndex(DBText::Trim(name));
  if (m <= 0 || m >= static_cast<std::int16_t>(COMPDATA::PipeMaterials.size())) return nullptr;
  return COMPDATA::PipeMaterials[static_cast<std::size_t>(m)].get();
}

std::int32_t ApplyInteger(std::int32_t code, std::int16_t newValue, std::int16_t& value) {
  switch (code) {
    case 11: value = newValue; return 0;
    // The sum is narrowed back to 16 bits, so a large step can wrap round to a negative number.
    // The range checks in the callers look at the value after that.
    case 12: value = static_cast<std::int16_t>(value + newValue); return 0;
    default: return 5;
  }
}

std::int32_t ApplyText(std::int32_t code, const std::string& newText, std::string& value) {
  switch (code) {
    case 21: value = newText; return 0;
    case 22: value += newText; return 0;
    case 23:
      // An empty search text is skipped because find would match it at the same place forever. The
      // search resumes where the text was cut out and does not look back, so removing "ab" from
      // "aabb" leaves "ab".
      if (!newText.empty())
        for (std::size_t at = value.find(newText); at != std::string::npos; at = value.find(newText, at))
          value.erase(at, newText.size());
      return 0;
    default: return 5;
  }
}

}  // namespace

// Returns 0 when done, 3 when the parameter does not apply to the pipe as it is now set up, 4 when
// a value or name is not acceptable, 5 for a change code that does not fit the kind of value, and
// 7 for a length change without segments. An unknown parameterID also returns 0 and changes
// nothing.
std::int32_t CPipe::ChangePipeParams(std::int32_t parameterID, std::int32_t changeCode,
                                     float newSingleParam, std::int16_t newIntParam,
                                     const std::string& newStringParam) {
  float real = 0.0f;
  std::int16_t integer = 0;
  std::int32_t code = 0;
  // The change is tried on a copy and stored only once it is known to be above zero, so a refused
  // change leaves the member as it was. The cases below follow the same pattern.
  const auto positive = [&](float& target) -> std::int32_t {
    real = target;
    if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
    if (real <= 0.0f) return 4;
    target = real;
    return 0;
  };
  switch (parameterID) {
    case 1: return positive(DesignFactorLosses);
    case 2: return positive(DesignFactorHeatTransfer);
    case 3: return positive(DesignFactor);
    case 4:
      integer = specialCondition_;
      if ((code = ApplyInteger(changeCode, newIntParam, integer)) != 0) return code;
      if (integer != 0 && integer != 1) return 4;
      SetSpecialCondition(integer);
      return 0;
    case 5:
      integer = OptimizeFlag;
      if ((code = ApplyInteger(changeCode, newIntParam, integer)) != 0) return code;
      // Only 0, 2 and 3 can be set this way. Flags 1 and 5 are refused; those are the ones for
      // which IsPipeDefined asks for a pipe size range.
      if (integer != 0 && integer != 2 && integer != 3) return 4;
      OptimizeFlag = integer;
      return 0;
    case 6:
      real = ScalingFactor;
      if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
      if (real < 0.0f || real >= 100.0f) return 4;
      ScalingFactor = real;
      return 0;
    case 10: {
      if (numLengthSegments_ == 0) return 7;
      float total = 0.0f;
      // The change applies to the whole length, not to one segment: the total is formed, changed
      // and checked, and then spread over the segments again.
      for (std::int16_t i = 1; i <= numLengthSegments_; ++i) total += segLength(i);
      real = total;
      if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
      if (real <= 0.0f) return 4;
      if (numLengthSegments_ == 1) {
        segLength(1) = real;
        if (IsSpecified(lengthUnits_)) segLengthFeet(1) = real * Units::LengthToFeetFactor(lengthUnits_);
      } else if (real >= total) {
        // A longer pipe puts the whole increase into its last segment. Segments of 10, 20 and 30
        // changed from 60 to 75 become 10, 20 and 45. The lengths are saved beforehand because
        // clearing the segments discards them.
        const float others = total - segLength(numLengthSegments_);
        std::vector<float> lengths, elevations;
        for (std::int16_t i = 1; i < numLengthSegments_; ++i) {
          lengths.push_back(segLength(i));
          elevations.push_back(segEndElev(i));
        }
        ClearAllLengthSegments();
        for (std::size_t i = 0; i < lengths.size(); ++i) AddLengthSegment(lengths[i], elevations[i]);
        AddLengthSegment(real - others, 0.0f);
      } else {
        std::vector<float> lengths, elevations;
        float running = 0.0f;
        for (std::int16_t i = 1; i <= numLengthSegments_; ++i) {
          // A shorter pipe keeps the leading segments that still fit, and one new segment takes up
          // the rest. Segments of 10, 20 and 30 cut to 25 become 10 and 15: the second would bring
          // the sum to 30, so the loop stops there.
          if (running + segLength(i) > real) break;
          running += segLength(i);
          lengths.push_back(segLength(i));
          elevations.push_back(segEndElev(i));
        }
        ClearAllLengthSegments();
        for (std::size_t i = 0; i < lengths.size(); ++i) AddLengthSegment(lengths[i], elevations[i]);
        AddLengthSegment(real - running, 0.0f);
      }
      UpdateLengthTotalFeet();
      return 0;
    }
    case 11: case 13: {
      // Size and type names have a meaning only for geometry 0 with a library material. For a
      // material of "(Unspecified)" the diameter is changed through parameter 15.
      if (geometry_ != 0 || Material == "(Unspecified)") return 3;
      std::string name = parameterID == 11 ? Size : MaterialType;
      if ((code = ApplyText(changeCode, newStringParam, name)) != 0) return code;
      // The new name must be a size (or type) of the material in the pipe material library.
      const CPipeMaterial* material = LibraryMaterial(Material);
      if (!material) return 4;
      if (parameterID == 11) {
        if (material->GetSizeIndex(DBText::Trim(name)) == 0) return 4;
        Size = name;
      } else {
        // Types belong to a size, so a new type name is looked up under the current size, and that
        // size must itself be found first.
        const std::int16_t sizeIndex = material->GetSizeIndex(DBText::Trim(Size));
        if (sizeIndex == 0 || material->PipeSize(sizeIndex)->GetTypeIndex(DBText::Trim(name)) == 0)
          return 4;
        MaterialType = name;
      }
      UpdateIDFeetFromInput();
      UpdateDerivedSizes(0);
      return 0;
    }
    case 12: {
      if (geometry_ != 0 || Material == "(Unspecified)") return 3;
      // The material and its current size must be found in the pipe material library.
      const CPipeMaterial* material = LibraryMaterial(Material);
      if (!material) return 3;
      // The size is changed by its position in the material's list. With change code 12 and a
      // value of 1, a pipe at the third size moves to the fourth; a step below 1 or past the last
      // size is refused with 4.
      std::int16_t sizeIndex = material->GetSizeIndex(DBText::Trim(Size));
      if (sizeIndex == 0) return 3;
      if ((code = ApplyInteger(changeCode, newIntParam, sizeIndex)) != 0) return code;
      if (sizeIndex < 1 || sizeIndex > material->NumSizes()) return 4;
      Size = material->PipeSize(sizeIndex)->Name;
      UpdateIDFeetFromInput();
      UpdateDerivedSizes(0);
      return 0;
    }
    case 15:
      // The counterpart of the library cases above: a diameter can be entered directly only while
      // no library material is named, since otherwise the names determine it.
      if (geometry_ != 0 || (IsSpecified(Material) && Material != "(Unspecified)")) return 3;
      real = id_;
      if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
      if (real <= 0.0f) return 4;
      SetID(real);
      UpdateIDFeetFromInput();
      UpdateDerivedSizes(0);
      return 0;
    case 16: case 17: case 18: case 19: {
      // Parameters 16 and 17 belong to geometry 4, and 18 and 19 to geometry 2. The first of each
      // pair changes dimension 1 and the second dimension 2.
      const std::int16_t geometry = parameterID <= 17 ? 4 : 2;
      if (geometry_ != geometry) return 3;
      const bool first = parameterID == 16 || parameterID == 18;
      real = first ? dim1_ : dim2_;
      if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
      if (real <= 0.0f) return 4;
      if (first) SetNonCylinderDimension1(real);
      else SetNonCylinderDimension2(real);
      UpdateIDFeetFromInput();
      UpdateDerivedSizes(0);
      return 0;
    }
    case 20: {
      // A loss total can be changed only if it can be written back as a single additional K entry.
      // A pipe with any other list of losses is refused with 3, as the new total could not be
      // divided among its entries.
      const CPipeAddLoss& list = addLoss_;
      const bool onlyAdditionalK = list.NumAddLosses() == 1 && list.LossCategory(1) == 0 &&
                                   list.LossID(1) == 800;  // the additional K entry
      const bool none = !IsSpecified(pipeLossString_);
      if (!onlyAdditionalK && !none) return 3;
      real = Losses;
      if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
      if (real <= 0.0f) return 4;
      if (!(none && Losses > 0.0f))
        pipeLossString_ = "800:1:" + PipeText::SingleText(real) + ":-1";
      // The loss string and the parsed list have to agree with Losses. A new K of 2.5 is written
      // as one entry of the form 800:1:2.5:-1 and parsed again. A pipe with no loss string but a
      // positive Losses keeps the string unspecified and changes only the number.
      addLoss_.ParseLossString(pipeLossString_, false);
      Losses = real;
      return 0;
    }
    case 30:
      switch (roughnessType_) {
        case 0: case 1: case 3: case 4:
          if (!IsSpecified(roughnessUnits_)) return 4;
          real = roughness_;
          if ((code = ApplyReal(changeCode, newSingleParam, real)) != 0) return code;
          if (real <= 0.0f) return 4;
          // The solver's roughness is set together with the input value, so the two do not part.
          // Type 10 is accepted without a change, and types outside this list are refused with 3.
          roughness_ = solverRoughness_ = real;
          return 0;
        case 10:
          return 0;
        default:
          return 3;
      }
    default:
      return 0;
  }
}

namespace {

// The model-data parameters that a slot of the scenario pipe-data record feeds.
std::vector<std::int16_t> ParametersOfSlot(std::int16_t slot) {
  // Several slots can feed the same parameter, as 3 to 7 all feed parameter 7, and one slot can
  // feed several, as 18 feeds 55, 57 and 59. A slot that is not listed, such as 8, gives an empty
  // list, and the callers then do nothing or return an empty text.
  std::vector<std::int16_t> params;
  if (slot == 2) params = {1};
  else if (slot >= 3 && slot <= 7) params = {7};
  else if (slot == 14 || slot == 15) params = {40};
  else if (slot == 16 || slot == 17) params = {9};
  else if (slot == 18 || slot == 19) params = {55, 57, 59};
  else if (slot == 20 || slot == 21) params = {56, 58};
  else if (slot >= 22 && slot <= 25) params = {11};
  else if (slot == 26) params = {60};
  else if (slot == 27) params = {8};
  else if (slot == 28) params = {4};
  else if (slot == 29) params = {5};
  else if (slot == 30) params = {6};
  else if (slot == 31 || slot == 32) params = {13};
  else if (slot == 33) params = {53};
  else if (slot == 34) params = {54};
  else if (slot >= 35 && slot <= 37) params = {28};
  else if (slot == 38 || slot == 39) params = {14};
  else if (slot == 40 || slot == 41) params = {15};
  else if (slot == 42 || slot == 43) params = {16};
  else if (slot == 44 || slot == 45) params = {17};
  else if (slot == 46 || slot == 47) params = {18};
  else if (slot == 48 || slot == 49) params = {19};
  else if (slot == 50) params = {3};
  else if (slot == 66) params = {25};
  else if (slot == 67 || slot == 68) params = {21};
  else if (slot == 69) params = {22};
  else if (slot == 70 || slot == 71) params = {26};
  else if (slot == 72) params = {24};
  else if (slot == 73 || slot == 74) params = {52};
  else if (slot == 75 || slot == 76) params = {98};
  else if (slot == 77) params = {51};
  else if (slot == 84) params = {30};
  else if (slot == 85) params = {31};
  else if (slot == 86) params = {33};
  else if (slot == 87 || slot == 88) params = {32};
  else if (slot == 89) params = {69};
  else if (slot == 90) params = {71};
  else if (slot == 91) params = {72};
  else if (slot == 92) params = {73};
  else if (slot == 93 || slot == 94) params = {70};
  else if (slot == 102) params = {104};
  else if (slot == 103) params = {12};
  return params;
}

}  // namespace

// Keeps one entry per parameter: an existing one gets the new scenario name, otherwise one is
// added. Since slots share parameters, the last slot written determines the origin. A slot without
// parameters does not create the lists.
void CPipe::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  for (std::int16_t p : ParametersOfSlot(slot)) {
    bool stored = false;
    for (auto& origin : EditLists().dataOrigins) {
      if (origin.first == p) {
        origin.second = scenarioName;
        stored = true;
      }
    }
    // lists_ can be used directly here because EditLists in the loop above has already created it.
    if (!stored) lists_->dataOrigins.emplace_back(p, scenarioName);
  }
}

std::string CPipe::DataOrigin(std::int16_t parameter) const {
  for (const auto& origin : Lists().dataOrigins)
    if (origin.first == parameter) return origin.second;
  return "";
}

std::string CPipe::GetDataOrigin(std::int16_t slot) const {
  const std::vector<std::int16_t> params = ParametersOfSlot(slot);
  // The first parameter is enough, because SetDataOrigin gives the same scenario to all parameters
  // of a slot.
  return params.empty() ? std::string() : DataOrigin(params.front());
}
