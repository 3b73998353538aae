/*
 * Holds an assigned pressure junction: its pressure, temperature, per-pipe losses and time tables.
 * The user's entries stay in their own units, while SetupInitialSolverData derives separate solver
 * values that can change without touching them. GetSolverValueInUserUnits converts those back, and
 * TransferSolverValuesToUser uses it to overwrite the entries after saving them for a reset. The
 * record is written, parsed and merged in one field order, on which the slot numbers in
 * SetDataOrigin also rest.
 */
#include "model/junctions/CJctPressureKnown.h"

#include <string>

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/OUTPUT_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"

using CommonStrings::IsTextSpecified;

namespace {

// Resolves the unit of a text not held, out of line so that a held one's conversion needs no
// frame for it; false for a text that names no pressure unit.
[[gnu::noinline]] bool HoldPressureUnit(Units::PressureUnitHandle& held, const std::string& units) {
  // The handle is overwritten even when the text names no unit. Its Known is then false, so the
  // next conversion resolves its text anew and does not use a stale unit.
  held = Units::ResolvePressureUnit(units);
  return held.Known;
}

// The assigned pressure in psia. The pressure unit met last is held resolved from its text: a
// model's assigned pressures share one or two units, and a resolved unit converts to the same
// bits as its name without the name's look-up. The text it was resolved from is compared at
// every conversion; a text that is no pressure unit is never held, so that its conversion by
// name reports it every time.
float PressureToPsia(float value, const std::string& units) {
  // The target unit is resolved once for the whole program and then just read. The source unit is
  // held per thread, so parallel conversions need no lock.
  static const Units::PressureUnitHandle psia = Units::ResolvePressureUnit("psia");
  thread_local Units::PressureUnitHandle held;
  // With the texts "bar", "bar", "psig" in turn, the first call resolves, the second reuses the
  // held unit and the third resolves again. Known is tested first, so the name of an unresolved
  // handle is not relied on.
  if ((held.Known && held.Name == units) || HoldPressureUnit(held, units)) {
    return Units::ConvertPressure(value, held, psia);
  }
  return Units::ConvertPressureToPsia(value, units);
}

}  // namespace

CJctPressureKnown::CJctPressureKnown() : CJctPipeLossType(kMaxPipes) {
  JctTypeName = "Assigned Pressure";
  JctTypeVerNum = 2;
}

// Returns the object to an empty junction and reports its name and pipe limit. The units set to
// "None" are what mark the pressure as not yet entered in JctPropertiesOK; the number 0 alone
// would not.
void CJctPressureKnown::InitializeJctType(std::string& name, std::int16_t& maxNumPipes,
                                          std::int16_t& specialCondition) {
  name = JctTypeName;
  maxNumPipes = kMaxPipes;
  specialCondition = -1;
  pipes_.Clear();
  Stagnation = 0;
  Pressure = 0.0f;
  PressureUnits = TemperatureUnits = RestrictedAreaUnits = "None";
  BalanceEnergy = BalanceConcentration = 0;
  RestrictedArea = 0.0f;
  FluidName = "None";
  baseAreaType_ = 0;
  baseAreaValue_ = 0.0f;
  baseAreaUnits_ = "None";
  elevationDeltaUnits_ = "None";
  optimizeFlag_ = 0;
  JctCostDBDesc = "NA";
  ResetTransientData();
  TransientSpecialCondition = 0;
  // These flags tell the shared junction code which data this type carries: pipe values, a
  // restricted area, cost, events and time tables, but no constraints, special condition,
  // direction or reference pressure.
  JctHasPipeValues = true;
  JctHasRestrictedArea = true;
  JctHasCostData = true;
  JctHasConstraints = false;
  JctSupportsSpecialCondition = false;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = false;
  JctSupportsReferencePressure = false;
}

// Gives null for an index of 0 or below, meaning the object is not attached to a junction. Callers
// test the result before using the elevation, which belongs to the parent and not to this object.
CJctCommon* CJctPressureKnown::Parent() const {
  return ParentJctIndex > 0 ? JunctionModel::Host().Jct(ParentJctIndex) : nullptr;
}

// Moves the losses and elevation change of one pipe to another slot. An otherJctIndex of 0 or more
// takes them from that junction, and a negative one shifts them within this object.
void CJctPressureKnown::ShiftPipeValues(std::int16_t fromIndex, std::int16_t toIndex, std::int16_t otherJctIndex) {
  if (otherJctIndex >= 0) {
    const CJctCommon* other = JunctionModel::Host().Jct(otherJctIndex);
    const CJctPressureKnown* known = other ? other->TypedSlot<CJctPressureKnown>(4) : nullptr;
    if (known != nullptr) pipes_.CopySlot(known->pipes_, fromIndex, toIndex);
    // Returns even if the other junction is absent or of another type, so a failed copy does not
    // turn into a shift of this junction's own values.
    return;
  }
  pipes_.Shift(fromIndex, toIndex);
}

// ---- checks -----------------------------------------------------------------------------------------

bool CJctPressureKnown::JctConnectionsOK(CJctCommon& jct) {
  const std::int16_t n = jct.NumberOfPipes();
  // The count is stored before the check and even if it fails, because the per-pipe accessors size
  // their slots by it.
  NumJctTypePipes = n;
  // A stagnation pressure (1) allows exactly one pipe; otherwise any number from 1 to kMaxPipes
  // will do.
  const bool ok = n >= 1 && n <= (Stagnation == 1 ? 1 : kMaxPipes);
  AddDefinedItem("Pipe Connections", ok);
  return ok;
}

bool CJctPressureKnown::JctPropertiesOK(CJctCommon& /*jct*/, bool /*allowExtendedResults*/) {
  bool all = true;
  // Records an item and folds it into the result. Recording comes first, so a missing pressure
  // does not hide a missing temperature.
  auto item = [&](const std::string& name, bool defined) {
    AddDefinedItem(name, defined);
    all = all && defined;
  };
  item("Pressure", IsTextSpecified(PressureUnits));
  if (OUTPUT::IsHeatTransferModel()) item("Temperature", IsTextSpecified(TemperatureUnits));
  // The event checks stand on the left of the && so that they run, and list their items, even when
  // a property above has already failed.
  return AddEventChecks(*this) && all;
}

// ---- solver interface ---------------------------------------------------------------------------------

// Flattened: the checks of the unit texts go inline, as every assigned pressure of a run's set-up
// passes through here.
[[gnu::flatten]] void CJctPressureKnown::SetupInitialSolverData(std::int32_t solverType) {
  // Without a unit the number has no meaning, so the solver value keeps what it held before. The
  // steady value is set together with the solver value and remains as the reference when the
  // latter is changed.
  if (IsTextSpecified(PressureUnits)) PressureSteady = PressureSolver = PressureToPsia(Pressure, PressureUnits);
  if (IsTextSpecified(TemperatureUnits)) TemperatureSolver = Units::ConvertTemperature(Temperature, TemperatureUnits, "");
  // The steps for solver type 0 prepare a transient run: the table position returns to the start,
  // and LastPressure begins at the steady pressure. That line has to follow the conversion above,
  // which sets PressureSteady.
  if (solverType == 0) {
    SetStartIndex(0);
    StartTransientRun(TransientSpecialCondition);
    LastPressure = PressureSteady;
  }
}

// Converts a solver value to the user's units and also returns it unconverted. For valueType 1 the
// parameter is ignored and the pressure returned, provided a transient exists. On unsupported
// requests the result is 0, returnUnits is empty and solverValue is left alone.
float CJctPressureKnown::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter,
                                                   std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  auto pressure = [&] {
    solverValue = PressureSolver;
    returnUnits = PressureUnits;
    return Units::ConvertPressure(PressureSolver, "psia", PressureUnits);
  };
  if (valueType == 1) return CJctTransientData::Events().TransientExists ? pressure() : 0.0f;
  if (valueType != 2) return 0.0f;
  switch (parameter) {
    case 0:
      return pressure();
    case 1: {
      const CJctCommon* parent = Parent();
      if (parent == nullptr) return 0.0f;
      // The parent supplies the elevation in feet, which is then converted to the unit the parent
      // displays.
      solverValue = parent->JctElevation(1);
      returnUnits = parent->ElevationUnits();
      return solverValue * Units::FeetToLengthFactor(parent->ElevationUnits());
    }
    case 2:
      solverValue = TemperatureSolver;
      returnUnits = TemperatureUnits;
      return Units::ConvertTemperature(TemperatureSolver, "deg. R", TemperatureUnits);
    default:
      return 0.0f;
  }
}

// Writes solver results over the user's entries, or restores the entries when resetFlag is set. A
// reset makes sense after a transfer of the same parameter, since that is what fills the saved
// value.
void CJctPressureKnown::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if (valueType != 0 && valueType != 2) return;
  std::string units;
  float solver = 0.0f;
  switch (parameter) {
    case 0:
      if (resetFlag) {
        Pressure = savedPressure_;
      } else {
        // The entry is saved before it is overwritten. A second transfer without a reset between
        // them would save the first solver result and lose the original entry.
        savedPressure_ = Pressure;
        Pressure = GetSolverValueInUserUnits(2, 0, units, solver);
      }
      break;
    case 1:
      if (CJctCommon* parent = Parent()) {
        if (resetFlag) {
          parent->SetElevation(savedElevation_);
        } else {
          savedElevation_ = parent->Elevation();
          parent->SetElevation(GetSolverValueInUserUnits(2, 1, units, solver));
        }
      }
      break;
    case 2:
      if (resetFlag) {
        Temperature = savedTemperature_;
      } else {
        savedTemperature_ = Temperature;
        Temperature = GetSolverValueInUserUnits(2, 2, units, solver);
      }
      break;
    default:
      break;
  }
}

// Takes values already in solver units, so nothing is converted: pressure in psia and elevation in
// feet. The user's pressure and temperature do not change until TransferSolverValuesToUser is
// called.
void CJctPressureKnown::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter,
                                                        float valueToSet) {
  if (valueType != 0 && valueType != 2) return;
  if (parameter == 0) {
    PressureSolver = valueToSet;
  } else if (parameter == 1) {
    if (CJctCommon* parent = Parent()) parent->SetElevationFeet(valueToSet);
  } else if (parameter == 2) {
    TemperatureSolver = valueToSet;
  }
}

std::int32_t CJctPressureKnown::ChangeJctSpecificParams(std::int16_t parameter, std::int16_t changeCode,
                                                        float newSingle, std::int16_t newInt,
                                                        const std::string& /*newText*/) {
  switch (parameter) {
    case 4:
      // This parameter is just range-checked: 0 and 1 give 0, and other values give error 4.
      // Nothing is stored here.
      return newInt == 0 || newInt == 1 ? 0 : 4;
    case 5:
      return ChangeOptimizeFlag(changeCode, newInt);
    case 400:
      return ChangePositive(changeCode, newSingle, Pressure, JctEditUnits::PressureToPsia, PressureUnits);
    case 401:
      // Temperature is an input of heat transfer models alone, so in other models the change is
      // refused with 3, not applicable. An unknown parameter gives 2.
      if (!OUTPUT::IsHeatTransferModel()) return 3;
      return ChangePositive(changeCode, newSingle, Temperature, JctEditUnits::TemperatureToRankine, TemperatureUnits);
    default:
      return 2;
  }
}

// ---- time tables ------------------------------------------------------------------------------------

std::string CJctPressureKnown::GetTransientTextData(const CJctCommon& parent) const {
  return TransientText(*this, parent, "Pressure ", PressureUnits);
}

// Checks that the pressure table starts at the steady state. It returns true when there is nothing
// to compare, namely no pressure unit, no table or points, or a steady-state-only run; message is
// then left as it was.
bool CJctPressureKnown::SteadyTransientConsistent(const CJctCommon& /*parent*/, std::string& message) const {
  const CRawDataSet* table = CJctTransientData::TransientData(0);
  if (!IsTextSpecified(PressureUnits) || table == nullptr || table->NumDataPoints() < 1 ||
      SteadyStateOnly()) {
    return true;
  }
  message.clear();
  // A transient special condition makes the comparison pass whatever the table starts with.
  if (TransientSpecialCondition != 0) return true;
  const bool percent = Events().PctDependentValues != 0;
  // A percentage table must start at 100, whatever the steady pressure. With 50 psia entered, a
  // table of pressures has to start near 50, while a percentage table that starts at 95 is
  // reported.
  const float steady = percent ? 100.0f : Pressure;
  const float initial = TransientStartValue();
  if (!CommonNumbers::AreValuesClose(steady, initial, 0.999)) {
    
    message = InconsistentHeader() +
              (percent ? "Initial transient pressure percentage should be 100%, but is specified as " + ShowNumber(initial) + "%."
                       : "Steady-state pressure is " + ShowNumber(steady) + ".\r\nInitial transient pressure is " +
                             ShowNumber(initial) + ".");
    return false;
  }
  // The start value agrees, so the verdict and the message now depend on the repeat check.
  return RepeatCheckPasses(*this, message);
}

// ---- record -------------------------------------------------------------------------------------------

std::string CJctPressureKnown::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  std::string t;
  // Puts a comma before the field, so the text begins with one and can be appended directly to
  // what precedes it in the record.
  auto add = [&t](const std::string& field) { t += "," + field; };
  if (!customJctDataOnly) {
    // Three fields per pipe lead the record, so with two pipes six fields precede Stagnation.
    // Custom data leaves them out, as they belong to the connected pipes.
    for (std::int16_t i = 1; i <= NumJctTypePipes && i <= kMaxPipes; ++i) {
      add(Number(K_In(i)));
      add(Number(K_Out(i)));
      add(Number(ElevationDelta(i)));
    }
  }
  add(std::to_string(Stagnation));
  add(Number(Pressure));
  add(TrimBlanks(PressureUnits));
  add(Number(Temperature));
  add(TrimBlanks(TemperatureUnits));
  add(std::to_string(BalanceEnergy));
  add(std::to_string(BalanceConcentration));
  add(Number(RestrictedArea));
  add(TrimBlanks(RestrictedAreaUnits));
  // Fluid names may contain commas, which would split the record, so they are encoded here and
  // decoded by the parser.
  add(CommonStrings::EncodeCommas(FluidName, "", true));
  add(std::to_string(baseAreaType_));
  add(Number(baseAreaValue_));
  add(TrimBlanks(baseAreaUnits_));
  add(TrimBlanks(elevationDeltaUnits_));
  if (!customJctDataOnly) {
    t += OptimizationText();
    t += BuildTransientBlock(TransientSpecialCondition);
  }
  return t;
}

// Reads the fields in the order BuildJctTypeData writes them. NumJctTypePipes must already hold
// the record's pipe count, since it decides how many fields belong to the pipes.
void CJctPressureKnown::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                         bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                         std::int16_t /*fromVersion*/) {
  FieldReader r(line, position, separatorCode, errFlag);
  // Integers an older, shorter line no longer reaches read as 0.
  r.ZeroPastEnd = true;
  if (!customJctDataOnly) {
    // A count out of range is noted as a fault, but reading goes on. A negative count makes the
    // loop below read nothing.
    if (NumJctTypePipes < 0 || NumJctTypePipes > kMaxPipes) {
      JctRecordFields::NoteTypeFault(errFlag, 0,
                                     "the pipe count " + std::to_string(NumJctTypePipes) + " is beyond the pipe limit");
    }
    // The 32-bit counter can pass the largest 16-bit pipe count, which a 16-bit one could not, and
    // so the loop ends for any count.
    for (std::int32_t i = 1; i <= NumJctTypePipes; ++i) {
      float kIn = 0.0f, kOut = 0.0f, delta = 0.0f;
      r.Single(kIn);
      r.Single(kOut);
      r.Single(delta);
      // The values of surplus pipes are read and dropped. Skipping the reads instead would leave
      // the position among the pipe fields, and the later fields would take the wrong values.
      if (i > kMaxPipes) continue;
      const auto slot = static_cast<std::int16_t>(i);
      SetK_In(slot, kIn);
      SetK_Out(slot, kOut);
      SetElevationDelta(slot, delta);
    }
  }
  r.Int(Stagnation);
  r.Single(Pressure);
  r.Text(PressureUnits);
  r.Single(Temperature);
  r.Text(TemperatureUnits);
  r.Int(BalanceEnergy);
  r.Int(BalanceConcentration);
  r.Single(RestrictedArea);
  r.Text(RestrictedAreaUnits);
  r.Decoded(FluidName);
  r.Int(baseAreaType_);
  r.Single(baseAreaValue_);
  r.Text(baseAreaUnits_);
  r.Text(elevationDeltaUnits_);
  if (customJctDataOnly) return;
  ReadOptimization(r);
  // Version 0 records have one more field between the optimization and transient data. It must be
  // consumed here, or the transient block would start one field early.
  if (dataVersion == 0) {
    TakeKbaseComponentType(r.KbaseKind());
  }
  r.TransientBlock(*this, TransientSpecialCondition);
  // A table of pressures takes its unit from the junction, which is why this waits until
  // PressureUnits and the tables are read. Percentage tables are left alone, and absent or empty
  // ones are skipped.
  if (Events().PctDependentValues == 0) {
    for (std::int16_t j = 0; j <= 1; ++j) {
      CRawDataSet* table = CJctTransientData::TransientData(j);
      if (table != nullptr && table->NumDataPoints() > 0) table->SetYUnits(1, PressureUnits);
    }
  }
}

// Copies the entries of another assigned pressure and ignores sources of another type or this
// object itself. Solver and saved values are not copied; SetupInitialSolverData derives the solver
// values again.
void CJctPressureKnown::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyGroup*/) {
  if (source.JctType != 4) return;
  const CJctPressureKnown* other = source.TypedSlot<CJctPressureKnown>(4);
  if (other == nullptr || other == this) return;
  Stagnation = other->Stagnation;
  Pressure = other->Pressure;
  PressureUnits = other->PressureUnits;
  Temperature = other->Temperature;
  TemperatureUnits = other->TemperatureUnits;
  BalanceEnergy = other->BalanceEnergy;
  BalanceConcentration = other->BalanceConcentration;
  RestrictedArea = other->RestrictedArea;
  RestrictedAreaUnits = other->RestrictedAreaUnits;
  FluidName = other->FluidName;
  baseAreaType_ = other->baseAreaType_;
  baseAreaValue_ = other->baseAreaValue_;
  baseAreaUnits_ = other->baseAreaUnits_;
  for (std::int16_t i = 1; i <= JctPipeValues::CopiedSlots(source.NumberOfPipes(), NumJctTypePipes) && i <= kMaxPipes; ++i) {
    // Passes kMaxPipes as the slot count, unlike SetK_In, which derives it from this junction's
    // present pipe count. The copy therefore does not depend on how many pipes are connected here
    // yet.
    pipes_.Set(0, i, kMaxPipes, other->K_In(i));
    pipes_.Set(1, i, kMaxPipes, other->K_Out(i));
    pipes_.Set(2, i, kMaxPipes, other->ElevationDelta(i));
  }
  elevationDeltaUnits_ = other->elevationDeltaUnits_;
  CopyOptimizationData(*other);
  CopyTransientFrom(*other);
  TransientSpecialCondition = other->TransientSpecialCondition;
}

std::string CJctPressureKnown::RemoveNonCustomData(const std::string& text) const {
  // The field is given by a fixed position, so a field inserted into the record ahead of it means
  // changing this number too.
  return CommonStrings::ClearDelimitedField(text, 14, 0);
}

void CJctPressureKnown::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Maps a record slot to the group of entries shown with a common origin. Slots 2 to 15 follow
  // the 14 fields from Stagnation to the elevation unit: 3 and 4, for instance, are the pressure
  // and its unit, and share group 2 with Stagnation. A slot not listed gives group 0.
  std::int16_t group = 0;
  if (slot == 1) group = 6;
  else if (slot >= 2 && slot <= 4) group = 2;
  else if (slot == 5 || slot == 6) group = 3;
  else if (slot == 7) group = 4;
  else if (slot == 8) group = 5;
  else if (slot == 9 || slot == 10) group = 8;
  else if (slot == 11) group = 7;
  else if (slot >= 12 && slot <= 14) group = 9;
  else if (slot == 15) group = 10;
  else if (slot == 16) group = 11;
  else if (slot == 17) group = 12;
  else if (slot == 18) group = 15;
  else if (slot == 19) group = 16;
  else if (slot == 20 || slot == 21) group = 17;
  else if (slot == 22) group = 18;
  else if (slot >= 23 && slot <= 30) group = 19;
  else if (slot >= 31 && slot <= 38) group = 20;
  else if (slot == 39) group = 13;
  else if (slot == 40) group = 14;
  SetOriginGroup(group, scenarioName);
}

// Merges a scenario's record with its parent's, slot by slot, and notes through SetDataOrigin
// where the data came from. The slot ranges have to match the field order of BuildJctTypeData.
std::string CJctPressureKnown::BuildJctTypeScenarioData(std::int16_t action, std::int32_t& position, const std::string& scenarioLine,
                                       std::int16_t numScenarioPipes, std::int32_t& parentPosition,
                                       const std::string& parentLine, std::int16_t numParentPipes, int separatorCode,
                                       std::int32_t dataSource, const std::string& scenarioName, std::int16_t scenarioAppNumber,
                                       std::int16_t& scenarioDataVersion, std::int16_t /*parentAppNumber*/,
                                       std::int16_t& parentDataVersion) {
  // A negative application number means both lines are taken to be in the current format, so both
  // versions are set to the current one, for the caller as well.
  if (scenarioAppNumber < 0) scenarioDataVersion = parentDataVersion = JctTypeVerNum;
  int source = dataSource;
  std::string pipes;
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, source, scenarioName,
                     [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // Action 3 covers custom data alone: slots 2 to 15, without pipe values, optimization or
  // transient data, just as BuildJctTypeData leaves them out.
  const bool full = action != 3;
  // Must run before slot 2 is merged, since the pipe fields come first in both lines. Scenario and
  // parent may have different pipe counts, so both are passed.
  if (full) pipes = MergePipeBlock(action, position, scenarioLine, parentPosition, parentLine, separatorCode, scenarioName, source, 401, 3, numScenarioPipes, numParentPipes);
  PlainRun(m, 2, 15);
  if (full) {
    PlainRun(m, 16, 38);
    m.DataSet(39);
    m.DataSet(40);
  }
  // The pipe text goes in front because it was built apart from the merger's output but leads the
  // record.
  return pipes + m.Output();
}
