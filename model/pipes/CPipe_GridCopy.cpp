// CPipe: copying the ticked rows of a pipe parameter grid from a source pipe onto this pipe
// (global pipe edit and same-as windows). Values come from the source object, never from the
// grid's text. Material, size, type and range set are held against the pipe material library
// and the range set after the last row; refused changes are logged on this pipe.
#include <cstdint>
#include <memory>
#include <string>

#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/database/CPipeMaterial.h"
#include "model/fluids/CViscosityModel.h"
#include "model/optimization/PipeSizeRanges.h"
#include "model/pipes/CHTResistance.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PIPEMod.h"
#include "platform/ui/Grid.h"

namespace {

bool GridCopySpecified(const std::string& text) { return CommonStrings::IsTextSpecified(text); }

// The action chosen for a row's slot (0 "Replace With" for a row without one).
int GridCopyAction(const ui::FlexGrid& grid, int row) {
  // The cell's data holds the slot as a number. The negated test also catches a value that
  // compares false to everything, such as NaN, so the cast and the table lookup below it see only
  // 1 to 13.
  const double slot = ui::ToDouble(grid.cell(ui::CellProp::Data, row, 2));
  if (!(slot >= 1.0 && slot <= 13.0)) return 0;
  return CommonStrings::GetPipeEditActionCode(GLOBAL::PipeEditActionText[static_cast<std::size_t>(slot)]);
}

// The row's action slot, 0 when none.
int GridCopySlot(const ui::FlexGrid& grid, int row) {
  // Uses the same 1 to 13 window as the action lookup, so both agree on when a row has no slot.
  // The cast drops a fraction: 7.9 gives slot 7, while 13.5 is out of range and gives 0.
  const double slot = ui::ToDouble(grid.cell(ui::CellProp::Data, row, 2));
  return slot >= 1.0 && slot <= 13.0 ? static_cast<int>(slot) : 0;
}

// Size and type go into the lookup but do not count here: the material alone has to be found.
// Indexes start at 1, and the zeros set beforehand stand for "not found".
bool GridCopyMaterialInLibrary(const CPipe& pipe) {
  std::int16_t m = 0, s = 0, t = 0;
  PIPEMod::FindPipeSizeIndexes(pipe.Material, pipe.Size, pipe.MaterialType, m, s, t);
  return m >= 1;
}

// The per-call flags of the copy.
struct GridCopyFlags {
  // Raised only when the source material is something other than "None"; a "None" material is
  // copied at once and leaves nothing pending.
  bool materialPending = false;
  bool sizePending = false;
  bool typePending = false;
  // Raised for a ticked material row whatever the source material is, so it can be true while
  // materialPending is false.
  bool materialRowTicked = false;
  // True only when the name really differed, not merely because the range set row was ticked.
  bool rangeSetChanged = false;
  // Asks for the final library check after the range set row took over the source's material, size
  // and type names. Reconcile clears it again when its own range set checks take over.
  bool consistencyWanted = false;
  bool insulationMaterialMissing = false;
  // Remembers that insulation layer 3 was already applied before the row for it ran; the rows for
  // layers 4 and 5 read it.
  bool insulationAdd = false;
};

std::string GridCopyMST(const std::string& m, const std::string& s, const std::string& t) {
  return m + " " + s + " " + t;
}

}  // namespace

namespace {

// The work of one call, with access to the target through its public members.
class PipeGridCopier {
 public:
  // Both pipes are held by reference and not owned, so they must outlive the copier. One copier
  // serves one call, because the flags and error_ are never reset.
  PipeGridCopier(CPipe& target, const CPipe& source) : t_(target), s_(source) {}

  // Takes a backup, applies the ticked rows in grid order, reconciles what depends on several
  // rows, and then lets the pipe update itself. Returns true when at least one message was logged;
  // changes that were not refused stay in place.
  bool Run(const ui::FlexGrid& grid) {
    const bool savedLoadFlag = t_.LoadFlag();
    // The load flag is on while rows are copied and reconciled, off for
    // UpdatePipeOnMSTAndIDChange, and finally back to the caller's value. Keep the three settings
    // in this order around the same steps.
    t_.SetLoadFlagForObj(true);
    backup_ = std::make_unique<CPipe>();
    backup_->ThisIsATempObj = true;
    // Must come before the first row, since Reconcile uses this copy both to compare with the old
    // material and range set and to go back to them.
    backup_->CopyMeFromMST(t_, false);
    // Messages from an earlier operation are dropped, so afterwards the array tells only about
    // this copy.
    t_.ClearErrorArray();
    t_.SetErrorString(std::string());
    // Column 1 holds the tick and column 2 the action slot, so a grid with fewer than three
    // columns has no rows to apply. Reconcile and the update still run.
    if (grid.cols() > 2) {
      for (int r = 0; r < grid.rows(); ++r) {
        if (grid.cellChecked(r, 1) != ui::CheckChecked) continue;
        const double code = ui::ToDouble(grid.rowData(r));
        // The row code is narrowed to 16 bits below; 32767 is the largest value that fits. Rows
        // with no usable code are skipped silently.
        if (!(code >= 1.0 && code <= 32767.0)) continue;
        ApplyRow(static_cast<std::int16_t>(code), GridCopySlot(grid, r), GridCopyAction(grid, r));
      }
    }
    Reconcile();
    t_.SetLoadFlagForObj(false);
    t_.UpdatePipeOnMSTAndIDChange();
    t_.SetLoadFlagForObj(savedLoadFlag);
    // Runs after the update so that it judges the final diameter and insulation, and before the
    // return so that its message counts in the result.
    InternalInsulationCheck();
    backup_.reset();
    return error_;
  }

 private:
  // Every refusal goes through here: the text becomes the pipe's current error string, joins its
  // error array, and makes Run return true. Nothing is undone here; callers restore data
  // themselves where needed.
  void Log(const std::string& message) {
    t_.SetErrorString(message);
    t_.AddToErrorArray(message);
    error_ = true;
  }
  std::string Prefix() const { return "Pipe " + std::to_string(t_.Number()); }

  void ApplyRow(std::int16_t code, int slot, int action);
  void ApplyFluidGroup(std::int16_t code);
  void ApplyInsulationRow(std::int16_t code);
  void ApplyLayerRow(int slot, int action);
  void ApplyCostMult(std::int32_t kind);
  void ApplyService(bool start);
  void ApplyMaterialRow(std::int16_t code);
  void ConvectionStep(std::int16_t layer);
  void ThicknessStep(std::int16_t layer);
  void ConductivityStep(std::int16_t layer);
  void TakeLibraryDiameter(const CPipeType& type);
  void Reconcile();
  void InternalInsulationCheck();

  CPipe& t_;
  const CPipe& s_;
  // The target as it was before the first row. It exists only while Run is working, so helpers
  // that read it must be called from there.
  std::unique_ptr<CPipe> backup_;
  GridCopyFlags f_;
  bool error_ = false;
};

// Dispatches on the row code. In the rows that look at the action, 0 replaces, 2 adds, 3 updates
// what exists and 4 removes; an action a row does not handle leaves the pipe unchanged. Unknown
// codes are ignored.
void PipeGridCopier::ApplyRow(std::int16_t code, int slot, int action) {
  switch (code) {
    case 1: t_.SetName(s_.Name()); break;
    case 2:
      if (action == 0) {
        t_.ShowNameNum = s_.ShowNameNum;
      } else if (action == 2 || action == 4) {
        // Only bits set in the source are touched. With 5 on the target and 6 on the source,
        // adding gives 7 and removing gives 1; replacing, above, gives 6.
        for (std::int16_t bit : {1, 2, 4, 8}) {
          if ((s_.ShowNameNum & bit) == 0) continue;
          if (action == 2)
            t_.ShowNameNum = static_cast<std::int16_t>(t_.ShowNameNum | bit);
          else
            t_.ShowNameNum = static_cast<std::int16_t>(t_.ShowNameNum & ~bit);
        }
      }
      break;
    case 3: t_.SetSpecialCondition(s_.SpecialCondition()); break;
    case 7:
      // The old profile is emptied first, because the loop appends the source's segments. They are
      // numbered from 1.
      t_.ClearAllLengthSegments();
      t_.SetLengthUnits(s_.LengthUnits());
      t_.SetElevationUnits(s_.ElevationUnits());
      t_.SetBeginElevation(s_.BeginElevation());
      for (std::int16_t i = 1; i <= s_.NumLengthSegments(); ++i)
        t_.AddLengthSegment(s_.LengthSegmentLength(i), s_.LengthSegmentEndElev(i));
      break;
    case 11:
      t_.SetRoughnessDB(s_.RoughnessDB());
      t_.SetRoughnessType(s_.RoughnessType());
      t_.SetRoughness(s_.Roughness());
      t_.SetRoughnessUnits(s_.RoughnessUnits());
      break;
    case 12: t_.SetNumParallelPipes(s_.NumParallelPipes()); break;
    case 13:
      t_.Losses = s_.Losses;
      t_.SetPipeLossString(s_.PipeLossString());
      break;
    case 28:
      // Under "add", the flow is taken only by a pipe that has none yet, and unspecified flow
      // units are the test for that. Type, value and units move together so that the number keeps
      // its meaning.
      if (action == 0 || (action == 2 && !GridCopySpecified(t_.InitialFlowUnits))) {
        t_.InitialFlowType = s_.InitialFlowType;
        t_.InitialFlow = s_.InitialFlow;
        t_.InitialFlowUnits = s_.InitialFlowUnits;
      }
      break;
    case 30: t_.OptimizeFlag = s_.OptimizeFlag; break;
    case 32:
      if (action == 0) {
        t_.ClearConstraints();
        for (std::int16_t i = 1; i <= s_.NumConstraints(); ++i) t_.AddConstraint(s_.ConstraintName(i));
      } else if (action == 2 || action == 4) {
        for (std::int16_t i = 1; i <= s_.NumConstraints(); ++i) {
          std::int16_t index = 0;
          // FindConstraint also reports the position, which the removal needs. It is looked up
          // afresh for each name because an earlier removal can shift the entries.
          const bool has = t_.FindConstraint(s_.ConstraintName(i), index);
          if (action == 2 && !has) t_.AddConstraint(s_.ConstraintName(i));
          if (action == 4 && has) t_.RemoveConstraint(s_.ConstraintName(i), index);
        }
      }
      break;
    case 33:
      t_.SetLinkData(s_.LinkData());
      // The link row brings the optimize flag along with the link data; Reconcile later reads that
      // flag to decide whether linked pipes must follow a new range set.
      t_.OptimizeFlag = s_.OptimizeFlag;
      break;
    case 34:
      if (action == 0) {
        t_.ClearAllCostDBs();
        for (std::int16_t i = 1; i <= s_.NumCostDBsUsed(); ++i) t_.AddCostDB(s_.CostDBDesc(i));
      } else if (action == 2) {
        for (std::int16_t i = 1; i <= s_.NumCostDBsUsed(); ++i) t_.AddCostDB(s_.CostDBDesc(i));
      } else if (action == 4) {
        for (std::int16_t i = 1; i <= s_.NumCostDBsUsed(); ++i) t_.RemoveCostDB(s_.CostDBDesc(i));
      }
      break;
    case 35: ApplyCostMult(1); break;
    case 37: ApplyCostMult(2); break;
    case 38: ApplyCostMult(3); break;
    case 51: t_.DesignFactorHeatTransfer = s_.DesignFactorHeatTransfer; break;
    case 52: {
      const CPipe& src = s_;
      if (action == 0) {
        t_.ClearAllDesignLimits();
        for (std::int16_t i = 1; i <= s_.NumDesignLimits(); ++i) {
          const CDesignLimit* l = src.DesignLimit(i);
          // A limit that comes back null is passed over, here and in the loop below.
          if (l) t_.AddDesignLimit(l->Parameter, l->MinMax, l->Value, l->Units);
        }
      } else if (action == 2 || action == 3 || action == 4) {
        for (std::int16_t i = 1; i <= s_.NumDesignLimits(); ++i) {
          const CDesignLimit* l = src.DesignLimit(i);
          if (!l) continue;
          std::int16_t index = 0;
          // The lookup is by Parameter alone, so "add" skips a limit whose parameter is already
          // present, and "update" overwrites its MinMax, value and units together.
          const bool has = t_.FindDesignLimit(l->Parameter, index);
          if (action == 2 && !has) t_.AddDesignLimit(l->Parameter, l->MinMax, l->Value, l->Units);
          if (action == 3 && has) t_.UpdateDesignLimit(l->Parameter, l->MinMax, l->Value, l->Units, index);
          if (action == 4 && has) t_.RemoveDesignLimit(l->Parameter, index);
        }
      }
      break;
    }
    case 53: t_.DesignFactor = s_.DesignFactor; break;
    case 54: t_.DesignFactorLosses = s_.DesignFactorLosses; break;
    case 60: t_.ViscosityData().CopyMeFrom(s_.ViscosityData()); break;
    case 75: t_.PipeColor = s_.PipeColor; break;
    case 77: t_.PipeThickness = s_.PipeThickness; break;
    case 98:
      if (action == 0) {
        t_.Notes = s_.Notes;
      } else if (action == 2) {
        if (!GridCopySpecified(t_.Notes)) {
          t_.Notes = s_.Notes;
        } else {
          std::string marker;
          // Existing notes are kept and the source's follow after a blank line, with the line
          // breaks in the encoded form that EncodeLineBreaks returns.
          t_.Notes = t_.Notes + CommonStrings::EncodeLineBreaks("\r\n\r\n", marker, false) + s_.Notes;
        }
      }
      break;
    case 101: ApplyService(true); break;
    case 102: ApplyService(false); break;
    case 104: t_.ScalingFactor = s_.ScalingFactor; break;
    case 110: t_.ZeroCostIfOptIsInitial = s_.ZeroCostIfOptIsInitial; break;
    case 14:
    case 15:
    case 17:
    case 18:
    case 19:
    case 21:
    case 25:
    case 26: ApplyFluidGroup(code); break;
    case 106:
    case 107:
    case 108: ApplyInsulationRow(code); break;
    case 70: ApplyLayerRow(slot, action); break;
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 31:
    case 66:
    case 67: ApplyMaterialRow(code); break;
    default: break;
  }
}

// The pipe has one unit for all its cost multipliers. When the source uses another, the target's
// existing multipliers are first converted through decimal, so that switching the unit does not
// change what they mean; only then is the ticked kind overwritten with the source's value.
void PipeGridCopier::ApplyCostMult(std::int32_t kind) {
  if (t_.CostMultUnits() != s_.CostMultUnits()) {
    const float factor =
        Units::PercentToDecimalFactor(t_.CostMultUnits()) * Units::DecimalToPercentFactor(s_.CostMultUnits());
    for (std::int16_t i = 1; i <= t_.NumCostMults(); ++i) {
      const std::int32_t k = t_.CostMultKind(i);
      t_.SetCostMult(k, t_.GetCostMult(k) * factor);
    }
    t_.SetCostMultUnits(s_.CostMultUnits());
  }
  t_.SetCostMult(kind, s_.GetCostMult(kind));
}

void PipeGridCopier::ApplyService(bool start) {
  // Start and end share one unit, so copying one of them means converting the other, by way of
  // seconds. From minutes to hours, an untouched 90 becomes 1.5. The value -9999 marks a time that
  // is not set and must not be scaled.
  float& other = start ? t_.ServiceEnd : t_.ServiceStart;
  if (t_.ServiceUnits != s_.ServiceUnits && other != -9999.0f)
    other = other * Units::TimeToSecondsFactor(t_.ServiceUnits) * Units::SecondsToTimeFactor(s_.ServiceUnits);
  t_.ServiceUnits = s_.ServiceUnits;
  if (start)
    t_.ServiceStart = s_.ServiceStart;
  else
    t_.ServiceEnd = s_.ServiceEnd;
}

// ---- fluid and heat-transfer rows ----

void PipeGridCopier::ApplyFluidGroup(std::int16_t code) {
  // The system-wide property variation decides which rows count: with 1 the fluid rows act, with 2
  // or 3 only the heat-transfer rows 25, 26 and 21, and with any other value none.
  const std::int16_t variation = COMPDATA::SysProps.PropertyVariation;
  if (variation == 1) {
    t_.FluidType = s_.FluidType;
    t_.FluidName = s_.FluidName;
    t_.FluidIndex = s_.FluidIndex;
    // Tests the type just taken from the source. For other types the target keeps its own
    // pressure.
    if (t_.FluidType == 2 || t_.FluidType == 3 || t_.FluidType == 4) {
      t_.FluidPressure = s_.FluidPressure;
      t_.FluidPressureUnits = s_.FluidPressureUnits;
    }
    t_.FluidTemperature = s_.FluidTemperature;
    t_.FluidTemperatureUnits = s_.FluidTemperatureUnits;
    // With a source temperature unit present, any ticked fluid row brings density, viscosity and
    // vapor pressure together, as they belong to that temperature. Without one, only the property
    // named by the row is copied: code 18 brings viscosity alone.
    const bool all = GridCopySpecified(s_.FluidTemperatureUnits);
    if (all || code == 17) {
      t_.FluidDensity = s_.FluidDensity;
      t_.FluidDensityUnits = s_.FluidDensityUnits;
    }
    if (all || code == 18) {
      t_.FluidViscosity = s_.FluidViscosity;
      t_.FluidViscosityUnits = s_.FluidViscosityUnits;
    }
    if (all || code == 19) {
      t_.FluidVaporPressure = s_.FluidVaporPressure;
      t_.FluidVaporPressureUnits = s_.FluidVaporPressureUnits;
    }
    return;
  }
  if (variation != 2 && variation != 3) return;
  switch (code) {
    case 25:
      // Must be tested before the model is assigned below. The resistances come along only when
      // the pipe switches to model 2; a pipe already on it keeps its own layers, which have their
      // own rows.
      if (t_.HeatTransferModel != s_.HeatTransferModel && s_.HeatTransferModel == 2) {
        for (std::int16_t i = 1; i <= 6; ++i) t_.HTResistance(i).CopyMeFrom(s_.HTResistance(i));
        t_.SetU_Units(s_.U_Units());
        t_.SetConductivityUnits(s_.ConductivityUnits());
        t_.SetThicknessUnits(s_.ThicknessUnits());
      }
      t_.HeatTransferModel = s_.HeatTransferModel;
      break;
    case 26:
      // Judged on the target's model as it stands now, so a ticked heat-transfer model row earlier
      // in the grid counts. The flux row 21 makes the opposite choice and needs model 3 or 4.
      if (t_.HeatTransferModel == 3 || t_.HeatTransferModel == 4) {
        Log(Prefix() +
            ", Ambient Temperature changes were not applied because neither the Isothermal nor Convective heat "
            "transfer models were set.");
      } else {
        t_.SetAmbientTemperature(s_.AmbientTemperature());
        t_.SetAmbientTemperatureUnits(s_.AmbientTemperatureUnits());
      }
      break;
    case 21:
      if (t_.HeatTransferModel == 3 || t_.HeatTransferModel == 4) {
        t_.SetU_Units("None");
        t_.SetU(s_.U());
        t_.SetU_Units(s_.U_Units());
      } else {
        Log(Prefix() +
            ", Heat flux/rate changes were not applied because the Constant Heat Flux/Rate heat transfer model was "
            "not set.");
      }
      break;
    default: break;
  }
}

void PipeGridCopier::ApplyInsulationRow(std::int16_t code) {
  const CHTResistance& src = s_.HTResistance(3);
  // Source type 1 takes the insulation from a library by name, which needs a pipe material that
  // the library knows. The test comes before any assignment, so a refused row changes nothing.
  if (src.ConductivitySourceType == 1 && !GridCopyMaterialInLibrary(t_)) {
    Log(Prefix() + ", Insulation data changes were not applied because the pipe has no material defined.");
    return;
  }
  t_.HeatTransferModel = s_.HeatTransferModel;
  t_.HTResistance(3).Applied = src.Applied;
  for (std::int16_t i : {1, 2, 6}) t_.HTResistance(i).CopyMeFrom(s_.HTResistance(i));
  CHTResistance& own = t_.HTResistance(3);
  switch (code) {
    case 106: own.InternalResistanceFlag = src.InternalResistanceFlag; break;
    case 107:
      own.ConductivitySourceType = src.ConductivitySourceType;
      own.SetConductivitySourceName(src.ConductivitySourceName());
      // An insulation chosen from the library brings its thickness and thickness unit with it;
      // otherwise row 108 is the one that copies them.
      if (src.ConductivitySourceType == 1) {
        own.SetThickness(src.Thickness());
        t_.SetThicknessUnits(s_.ThicknessUnits());
      }
      break;
    case 108:
      own.SetThickness(src.Thickness());
      t_.SetThicknessUnits(s_.ThicknessUnits());
      break;
    default: break;
  }
}

// Call it after the layer's own coefficient has been copied, since that value is already in the
// source's unit. Layers 1 and 6 share the unit, so the other one is converted before the unit is
// switched; switching first would lose the old unit needed for the factor.
void PipeGridCopier::ConvectionStep(std::int16_t layer) {
  if (t_.U_Units() == s_.U_Units()) return;
  const std::int16_t other = layer == 1 ? 6 : 1;
  // A coefficient of -1 on layer 1 is a marker and not a quantity. No value in the source's unit
  // has arrived then, so the target keeps its unit and layer 6 stays as it is. The test below
  // likewise keeps the marker from being scaled.
  if (layer == 1 && s_.HTResistance(1).ConvectionCoeff == -1.0f) return;
  CHTResistance& o = t_.HTResistance(other);
  if (!(other == 1 && o.ConvectionCoeff == -1.0f))
    o.ConvectionCoeff = o.ConvectionCoeff * Units::ConvectionCoefToBaseFactor(t_.U_Units()) *
                        Units::BaseToConvectionCoefFactor(s_.U_Units());
  t_.SetU_Units(s_.U_Units());
}

// Layers 2 to 5 share one thickness unit. The ticked layer already holds the source's number and
// is skipped; the rest are rescaled by way of feet. Going from inches to feet, a 6 on another
// layer becomes 0.5.
void PipeGridCopier::ThicknessStep(std::int16_t layer) {
  if (t_.ThicknessUnits() == s_.ThicknessUnits()) return;
  const float factor = Units::LengthToFeetFactor(t_.ThicknessUnits()) * Units::FeetToLengthFactor(s_.ThicknessUnits());
  for (std::int16_t i = 2; i <= 5; ++i) {
    if (i == layer) continue;
    CHTResistance& o = t_.HTResistance(i);
    o.SetThickness(o.Thickness() * factor);
  }
  t_.SetThicknessUnits(s_.ThicknessUnits());
}

void PipeGridCopier::ConductivityStep(std::int16_t layer) {
  if (t_.ConductivityUnits() == s_.ConductivityUnits()) return;
  const float factor =
      Units::ConductivityToBaseFactor(t_.ConductivityUnits()) * Units::BaseToConductivityFactor(s_.ConductivityUnits());
  for (std::int16_t i = 2; i <= 5; ++i) {
    CHTResistance& o = t_.HTResistance(i);
    // Besides the ticked layer, layers that take their conductivity from a named source are left
    // out; only type 0 holds a directly entered number to convert.
    if (i == layer || o.ConductivitySourceType != 0) continue;
    o.Conductivity = o.Conductivity * factor;
  }
  t_.SetConductivityUnits(s_.ConductivityUnits());
}

void PipeGridCopier::ApplyLayerRow(int slot, int action) {
  if (t_.HeatTransferModel != 2) {
    Log(Prefix() +
        ", Heat transfer resistance data changes were not applied because the Convective heat transfer model was "
        "not set.");
    return;
  }
  std::int16_t layer = 0;
  // Slots follow the order of the action texts, not the layer numbers: slot 9 is layer 6, and
  // slots 10 to 12 are insulation layers 3 to 5. Other slots name no layer, so the row does
  // nothing.
  switch (slot) {
    case 7: layer = 1; break;
    case 8: layer = 2; break;
    case 9: layer = 6; break;
    case 10: layer = 3; break;
    case 11: layer = 4; break;
    case 12: layer = 5; break;
    default: return;
  }
  const bool insulation = layer >= 3 && layer <= 5;
  if (insulation) {
    // Worked out afresh for each insulation row. All three source layers are examined, so a
    // library insulation on layer 5 also holds back a row for layer 3.
    f_.insulationMaterialMissing = false;
    for (std::int16_t i = 3; i <= 5; ++i) {
      if (s_.HTResistance(i).ConductivitySourceType != 1 || GridCopyMaterialInLibrary(t_)) continue;
      Log(Prefix() + ", Insulation data changes were not applied because the pipe has no material defined.");
      f_.insulationMaterialMissing = true;
    }
  }
  t_.SetResistanceGeometry(s_.ResistanceGeometry());
  if (insulation && f_.insulationMaterialMissing) return;
  const CHTResistance& src = s_.HTResistance(layer);
  CHTResistance& own = t_.HTResistance(layer);
  const bool convective = layer == 1 || layer == 6;
  switch (action) {
    case 1:
      // The whole layer is copied first, in the source's units; the steps that follow bring the
      // other layers into those units.
      own.CopyMeFrom(src);
      if (convective) {
        ConvectionStep(layer);
      } else {
        ThicknessStep(layer);
        ConductivityStep(layer);
      }
      break;
    case 2:
      if (layer == 3) {
        // "Add" must not overwrite insulation that is already there. Layer 3 decides for all three
        // layers, so its row has to come before those of 4 and 5. The flag is needed because the
        // copy can change Applied: reading it again for layer 4 would show the new state.
        if (t_.HTResistance(3).Applied) {
          f_.insulationAdd = true;
        } else {
          f_.insulationAdd = false;
          own.CopyMeFrom(src);
        }
      } else if (layer == 4 || layer == 5) {
        if (!f_.insulationAdd) own.CopyMeFrom(src);
      }
      break;
    case 5: own.Applied = src.Applied; break;
    case 9:
      if (layer == 1) {
        own.ConductivitySourceType = src.ConductivitySourceType;
        own.ConvectionCoeff = src.ConvectionCoeff;
        ConvectionStep(layer);
      } else if (layer == 6) {
        own.ConvectionCoeff = src.ConvectionCoeff;
        ConvectionStep(layer);
      }
      break;
    case 10:
      if (!convective) {
        own.ConductivitySourceType = src.ConductivitySourceType;
        // The source type decides which field carries the conductivity: a number for type 0, a
        // name for the others.
        if (own.ConductivitySourceType == 0)
          own.Conductivity = src.Conductivity;
        else
          own.SetConductivitySourceName(src.ConductivitySourceName());
        ConductivityStep(layer);
      }
      break;
    case 11:
      if (!convective) {
        own.SetThickness(src.Thickness());
        ThicknessStep(layer);
      }
      break;
    case 12: own.HTAreaRatio = src.HTAreaRatio; break;
    default: break;
  }
}

// ---- material, size, type, geometry, dimensions and range set ----

void PipeGridCopier::ApplyMaterialRow(std::int16_t code) {
  // Only a pipe whose material is "None" has geometry and dimensions of its own to edit; otherwise
  // rows 8, 9, 66 and 67 are ignored. It is read anew for each row, so a material row that set
  // "None" earlier in the grid opens the later ones.
  const bool userDiameters = t_.Material == "None";
  switch (code) {
    case 4:
      f_.materialRowTicked = true;
      // A library material has to wait, because it is valid only together with a size and type
      // that may be ticked further down. "None" needs no lookup, so the names and all dimensions
      // are taken at once.
      if (s_.Material != "None") {
        f_.materialPending = true;
      } else {
        t_.Material = s_.Material;
        t_.Size = s_.Size;
        t_.MaterialType = s_.MaterialType;
        t_.SetGeometry(s_.Geometry());
        t_.SetID(s_.ID());
        t_.SetIDUnits(s_.IDUnits());
        t_.SetNonCylinderDimension1(s_.NonCylinderDimension1());
        t_.SetNonCylinderDimension1Units(s_.NonCylinderDimension1Units());
        t_.SetNonCylinderDimension2(s_.NonCylinderDimension2());
        t_.SetNonCylinderDimension2Units(s_.NonCylinderDimension2Units());
      }
      break;
    case 5: f_.sizePending = true; break;
    case 6: f_.typePending = true; break;
    case 8:
      if (userDiameters) t_.SetGeometry(s_.Geometry());
      break;
    case 9:
      if (userDiameters) {
        t_.SetID(s_.ID());
        t_.SetIDUnits(s_.IDUnits());
      }
      break;
    case 66:
      if (userDiameters) {
        t_.SetNonCylinderDimension1(s_.NonCylinderDimension1());
        t_.SetNonCylinderDimension1Units(s_.NonCylinderDimension1Units());
      }
      break;
    case 67:
      if (userDiameters) {
        t_.SetNonCylinderDimension2(s_.NonCylinderDimension2());
        t_.SetNonCylinderDimension2Units(s_.NonCylinderDimension2Units());
      }
      break;
    case 31:
      if (s_.PipeSizeRangeName() != t_.PipeSizeRangeName()) {
        t_.SetPipeSizeRangeName(s_.PipeSizeRangeName());
        f_.rangeSetChanged = true;
      }
      // When the pipe's present size is not in the set, the source's three names are taken
      // instead. Only names change here; dimensions and validity are left to Reconcile.
      if (!Optimization::RangeSetContainsSize(t_.Material, t_.Size, t_.MaterialType, t_.PipeSizeRangeName())) {
        f_.consistencyWanted = true;
        t_.Material = s_.Material;
        t_.Size = s_.Size;
        t_.MaterialType = s_.MaterialType;
      }
      break;
    default: break;
  }
}

// The library type's diameter (and, off the cylinder, dimensions) in the target's own units.
void PipeGridCopier::TakeLibraryDiameter(const CPipeType& type) {
  // Unit and geometry come from the source pipe and are set first, because the conversion and the
  // cylinder test below read them back from the target. With centimeters as the unit, a library ID
  // of 50 millimeters is stored as 5.
  t_.SetIDUnits(s_.IDUnits());
  t_.SetGeometry(s_.Geometry());
  t_.SetID(type.ID * Units::GetUnitConversionFactor(Units::kDiameter, type.IDUnits, t_.IDUnits()));
  if (t_.Geometry() != 0) {
    t_.SetNonCylinderDimension1(type.NonCylinder1 * Units::GetUnitConversionFactor(
                                                        Units::kDiameter, type.NonCylinder1Units,
                                                        t_.NonCylinderDimension1Units()));
    t_.SetNonCylinderDimension2(type.NonCylinder2 * Units::GetUnitConversionFactor(
                                                        Units::kDiameter, type.NonCylinder2Units,
                                                        t_.NonCylinderDimension2Units()));
  }
}

// The order of the four steps matters: the range set checks need the names left by step 1, and
// step 2 can cancel the consistency check of step 4.
void PipeGridCopier::Reconcile() {
  // 1. Pending material, size and type.
  if (f_.materialPending || f_.sizePending || f_.typePending) {
    // A name whose row was not ticked stays the target's. With only the size ticked, the source's
    // size is looked up with the target's own material and type, and that mix must exist in the
    // library.
    const std::string material = f_.materialPending ? s_.Material : t_.Material;
    const std::string size = f_.sizePending ? s_.Size : t_.Size;
    const std::string type = f_.typePending ? s_.MaterialType : t_.MaterialType;
    std::int16_t mi = 0, si = 0, ti = 0;
    PIPEMod::FindPipeSizeIndexes(material, size, type, mi, si, ti);
    const CPipeType* libraryType = PIPEMod::FindLibraryType(material, size, type);
    // All or nothing: if any of the three names is missing, none of the pending changes is made.
    if (mi < 1 || si < 1 || ti < 1 || libraryType == nullptr) {
      Log(Prefix() + ", " + material + " / " + size + " / " + type + " is not available. MST data not changed.");
    } else {
      if (f_.materialPending) t_.Material = s_.Material;
      if (f_.sizePending) {
        t_.Size = s_.Size;
        TakeLibraryDiameter(*libraryType);
      }
      if (f_.typePending) {
        t_.MaterialType = s_.MaterialType;
        TakeLibraryDiameter(*libraryType);
      }
    }
  }

  // 2. Range set checks.
  if (f_.materialRowTicked != f_.rangeSetChanged && t_.IsPipeDiscreteOrDependent()) {
    // Reached when just one of material and range set changed, on a pipe that
    // IsPipeDiscreteOrDependent accepts. The comparison with the set below replaces the later
    // consistency check.
    f_.consistencyWanted = false;
    const CPipe& b = *backup_;
    if (f_.materialRowTicked) {
      // The material changed under an unchanged range set, so the set wins: a size outside it
      // sends the pipe back to the backup. The message is built first, while the target still has
      // the refused names.
      if (GridCopySpecified(b.PipeSizeRangeName()) &&
          !Optimization::RangeSetContainsSize(t_.Material, t_.Size, t_.MaterialType, b.PipeSizeRangeName())) {
        Log(Prefix() + ", '" + GridCopyMST(t_.Material, t_.Size, t_.MaterialType) + "' is not part of Pipe Range Set '" +
            b.PipeSizeRangeName() + "'. Material and diameter changes not made.");
        t_.CopyMeFromMST(b, false);
      }
    } else if (GridCopySpecified(t_.PipeSizeRangeName()) &&
               !Optimization::RangeSetContainsSize(b.Material, b.Size, b.MaterialType, t_.PipeSizeRangeName())) {
      // Kept as a copy because the name on the pipe may be set back before the message that quotes
      // it is built.
      const std::string attempted = t_.PipeSizeRangeName();
      const std::int16_t index = Optimization::GetPipeSizeRangeIndex(attempted);
      const std::string backupMST = GridCopyMST(b.Material, b.Size, b.MaterialType);
      if (index < 1) {
        t_.SetPipeSizeRangeName(b.PipeSizeRangeName());
        Log(Prefix() + ", error setting Pipe Range Set to '" + attempted + "'. Pipe Range Set was set back to '" +
            t_.PipeSizeRangeName() + "'.");
      } else {
        const Optimization::PipeSizeRangeSet& set = Optimization::PipeSizeSets[static_cast<std::size_t>(index)];
        // The new set wins over the old material: the pipe gets the first size of the set,
        // provided the library knows it. If not, the backup is restored.
        t_.Material = set.MaterialName;
        t_.Size = set.Sizes.empty() ? std::string() : set.Sizes.front().SizeName;
        t_.MaterialType = set.Sizes.empty() ? std::string() : set.Sizes.front().TypeName;
        std::int16_t mi = 0, si = 0, ti = 0;
        PIPEMod::FindPipeSizeIndexes(t_.Material, t_.Size, t_.MaterialType, mi, si, ti);
        const CPipeType* libraryType = PIPEMod::FindLibraryType(t_.Material, t_.Size, t_.MaterialType);
        if (ti < 1 || libraryType == nullptr) {
          t_.CopyMeFromMST(b, false);
          Log(Prefix() + ", error setting Material and Diameter data. Data returned to '" + backupMST +
              "'. Material and diameter changes not made.");
        } else {
          // This counts as an error for the caller too, although the assignment goes ahead,
          // because the pipe ends up with a size nobody ticked.
          Log(Prefix() + ", '" + backupMST + "' is not part of Pipe Range Set '" + attempted +
              "'. Alternate material and diameter was assigned.");
          t_.SetGeometry(libraryType->MaterialGeometry);
          // Values and units are both taken from the library entry, so no conversion is needed
          // here, unlike in TakeLibraryDiameter.
          t_.SetID(libraryType->ID);
          t_.SetIDUnits(libraryType->IDUnits);
          t_.SetNonCylinderDimension1(libraryType->NonCylinder1);
          t_.SetNonCylinderDimension1Units(libraryType->NonCylinder1Units);
          t_.SetNonCylinderDimension2(libraryType->NonCylinder2);
          t_.SetNonCylinderDimension2Units(libraryType->NonCylinder2Units);
        }
      }
    }
  }

  // 3. Pipes linked to a basis pipe follow its range set.
  if (t_.OptimizeFlag == 5 && f_.rangeSetChanged) t_.UpdateRangeSetForLinkedPipes();

  // 4. Consistency of the names taken for a range set with the library.
  if (f_.consistencyWanted) {
    std::int16_t flag = 0;
    std::string text;
    // Reports through flag and text; any flag other than 0 means the names do not hold, and
    // material and diameter go back to the backup.
    t_.ChkPipeMSTConsistancy(s_.PipeIndex, s_.Geometry(), flag, text);
    if (flag != 0) {
      Log(text + "'. Material and diameter changes not made.");
      t_.CopyMeFromMST(*backup_, false);
    }
  }
}

void PipeGridCopier::InternalInsulationCheck() {
  const CHTResistance& layer = t_.HTResistance(3);
  // Applies only to layer 3 when it is applied and marked as internal, and needs a diameter unit
  // to work with.
  if (!GridCopySpecified(t_.IDUnits()) || !layer.Applied || !layer.InternalResistanceFlag) return;
  bool flag = false;
  // The check only reports and changes no data. A remaining dimension of exactly 0 is logged as
  // well, since no opening would be left.
  const float dimension = t_.InsulatedInternalDimension(0, flag);
  if (flag || dimension <= 0.0f)
    Log(Prefix() + " internal insulation thickness is greater than the internal pipe dimensions.");
}

}  // namespace

// The source must be a different pipe: several rows empty this pipe's lists before reading the
// source's. A true result means that something was logged, not that the copy as a whole was
// undone; the details are in this pipe's error array.
bool CPipe::CopyDataFromGrid(const CPipe& source, const ui::FlexGrid& grid) {
  PipeGridCopier copier(*this, source);
  return copier.Run(grid);
}
