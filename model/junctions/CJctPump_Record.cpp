// The type part of a pump's junction record (also the stored form of a pump component in a
// user database, which leaves out the optimization, cost, efficiency-table, count, impeller,
// transient and check-valve fields), and copying one pump's type data into another.
#include <string>

#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/curves/CPumpConfiguration.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctPump.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"

namespace {

// Limits of the lists of a pump record: configurations (each at least 18 fields long) and the
// seal drag and constraint name lists.
constexpr std::int16_t kMaxPumpConfigs = 100;
// Used only as a factor in the count check. It is a lower bound, so a count that passes may still
// be larger than the records that follow it.
constexpr std::int32_t kConfigFieldsAtLeast = 18;
constexpr std::int16_t kMaxListEntries = 1000;

// A null set is written as the text of a default-constructed set, so the record has a data set at
// this place whether or not the pump holds one and the fields after it do not shift.
std::string DataSetText(const CRawDataSet* set) {
  if (set != nullptr) return set->BuildDataSetData(true);
  CRawDataSet empty;
  return empty.BuildDataSetData(true);
}

}  // namespace

// Fields carry no names, so their order here is the contract with ParseJctTypeData: a field added,
// removed or moved must change in both. Every field is added behind its comma, so the text starts
// with a comma. The reader must be given the same customJctDataOnly, or it looks for the blocks
// under full where none were written.
std::string CJctPump::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  using CommonStrings::TrimBlanks;
  const bool full = !customJctDataOnly;
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addInt = [&add](std::int32_t v) { add(std::to_string(v)); };
  auto addText = [&add](const std::string& v) { add(TrimBlanks(v)); };
  // Names may contain commas, which would split the field. They are encoded here and decoded by
  // readDecoded on the way back.
  auto addEncoded = [&add](const std::string& v) { add(CommonStrings::EncodeCommas(v, "", true)); };

  addInt(pumpType_);
  // Placeholder: the reader takes this field into a throwaway string.
  add("0");
  add(Number(DesignFlowHead));
  addText(DesignFlowHeadUnits);
  addInt(Stagnation);
  addInt(PressureType);
  addText(PressureUnits);
  addInt(FlowType);
  addText(FlowUnits);
  addInt(PowerType);
  addText(PowerUnits);
  addInt(CurrentConfig);
  addInt(numConfigs_);
  // Appended directly and not through add, so the configuration's text has to bring its own
  // leading comma. The transient block below works the same way.
  for (std::int16_t i = 1; i <= numConfigs_; ++i) t += PumpConfig(i)->BuildData(9999);
  add(Number(Speed));
  addInt(PumpState);
  addInt(CurrentSealDrag);
  addInt(NumSealDrags());
  for (std::int16_t i = 1; i <= NumSealDrags(); ++i) {
    addEncoded(SealDragName(i));
    add(Number(SealDragValue(i)));
    addText(SealDragUnits(i));
  }
  add(Number(ShaftSize));
  addText(ShaftSizeUnits);
  add(Number(MaxImpellerDia));
  add(Number(MinImpellerDia));
  addText(MaxMinImpellerDiaUnits);
  // Holds the place of the control kind of older layouts. The reader steps over it for every
  // version but uses its value only when dataVersion is 1 or less.
  add("");
  addInt(controlType_);
  add(Number(ControlValue));
  addText(ControlUnits);
  addInt(controlIfExceeded_);
  addInt(RemoteJct);
  addInt(RemoteJctInOut);
  addInt(ViscosityCorrection ? -1 : 0);
  addInt(MaxEfficiencyType);
  add(Number(MaxEfficiencyFlow));
  addText(MaxEfficiencyFlowUnits);
  addInt(ThermalEffType);
  add(Number(ThermalPercentage));
  addInt(AdjustCurveForDensity);
  add(Number(BaseFanDensity));
  addText(BaseFanDensityUnits);
  if (full) {
    addInt(optimizeFlag_);
    addEncoded(pumpListName_);
    addInt(LinkDataValue);
    addInt(NumConstraints());
    for (std::int16_t i = 1; i <= NumConstraints(); ++i) addEncoded(ConstraintName(i));
  }
  add(Number(npshRefElevation_));
  add(Number(NominalEfficiency));
  addText(NominalEfficiencyUnits);
  add(Number(NominalNPSH));
  addText(NominalNPSHUnits);
  if (full) addEncoded(JctCostDBDesc);
  addInt(ControlPressureStagnation);
  if (full) {
    add(DataSetText(motorEff_.get()));
    add(DataSetText(vfdEff_.get()));
    addInt(NumPumps);
    add(Number(impellerData_));
    t += BuildTransientBlock(TransientSpecialCondition);
    add(JctRecordText::Flag(IntegralCheckValve));
  }
  // Stored far behind ThermalPercentage itself, which is why the reader can judge the pair only
  // near the end of the record.
  addText(ThermalPercentageUnits);
  add(Number(RatedPumpSpeedRPM));
  addInt(SlurryFlowType);
  addInt(SlurryDerateMethod);
  addInt(SlurryDerateImpellerLink);
  add(Number(SlurryDerateImpellerSize));
  addText(SlurryDerateImpellerSizeUnits);
  add(Number(SlurryDeratePercentFines));
  addInt(SlurryEffDeratingType);
  add(Number(SlurryEffDeratingValue));
  return t;
}

// Reads the record in the order BuildJctTypeData writes it, moving position (counted from 1) past
// each field. Faults are noted in errFlag and reading goes on, so one bad field does not stop the
// load. Afterwards the values derived from the fields are computed again.
void CJctPump::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                bool customJctDataOnly, std::int16_t dataVersion, int& errFlag,
                                std::int16_t /*fromVersion*/) {
  const bool full = !customJctDataOnly;
  const bool savedLoad = LoadFlag;
  // While this is set InitializeSolverVariables returns at once, so a setter called during the
  // read cannot derive solver values from a half-read pump.
  LoadFlag = true;
  int status = 0;
  // A field that holds no number keeps its value and is noted where it starts.
  auto note = [&errFlag, &status](std::int32_t start) {
    // Only status 2 counts as a fault; any other status leaves errFlag as it is.
    if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
  };
  auto readInt = [&](std::int16_t& v) {
    const std::int32_t start = position;
    READMOD::ReadCheckedIntegerField(line, position, separatorCode, v, status);
    note(start);
  };
  auto readSingle = [&](float& v) {
    const std::int32_t start = position;
    READMOD::ReadCheckedSingleField(line, position, separatorCode, v, status);
    note(start);
  };
  auto readText = [&](auto& v) { READMOD::ReadNextTextField(line, position, separatorCode, v, status, true); };
  auto readFlag = [&](bool& v) {
    // Starts from the present flag, so a field that holds no number leaves it unchanged. Any
    // nonzero number reads as true, not just the -1 that is written.
    std::int16_t value = v ? -1 : 0;
    readInt(value);
    v = value != 0;
  };
  auto readDecoded = [&](auto& v) {
    readText(v);
    v = CommonStrings::DecodeCommas(v, true);
  };

  // The private value goes through a local copy and its setter; a field without a number hands the
  // present type back to SetPumpType.
  std::int16_t value = pumpType_;
  readInt(value);
  SetPumpType(value);
  std::string ignored;
  readText(ignored);
  readSingle(DesignFlowHead);
  readText(DesignFlowHeadUnits);
  readInt(Stagnation);
  readInt(PressureType);
  readText(PressureUnits);
  readInt(FlowType);
  readText(FlowUnits);
  readInt(PowerType);
  readText(PowerUnits);

  // Every count is checked against its limit and the fields left before anything is made.
  auto fieldsLeft = [&line, &position]() -> std::int32_t {
    // Position counts from 1, so a position beyond the size means nothing is left. Otherwise the
    // fields left are the remaining commas plus one: in "5,7,9" at position 3 the rest is "7,9",
    // one comma, two fields.
    if (position < 1 || position > static_cast<std::int32_t>(line.size())) return 0;
    std::int32_t n = 1;
    for (std::size_t i = static_cast<std::size_t>(position) - 1; i < line.size(); ++i) {
      if (line[i] == ',') ++n;
    }
    return n;
  };
  auto checkCount = [&](std::int16_t& n, std::int32_t limit, std::int32_t fieldsEach, std::int32_t start, const char* what) {
    // Runs after the count itself was read, so fieldsLeft covers only what follows it. With 40
    // fields left a configuration count of 3 needs 54 and becomes 0, while 2 needs 36 and passes.
    // The check keeps a damaged count from creating entries that the line cannot fill.
    if (n < 0 || n > limit || static_cast<std::int32_t>(n) * fieldsEach > fieldsLeft()) {
      JctRecordFields::NoteTypeFault(errFlag, start,
                                     std::string("the ") + what + " " + std::to_string(n) + " is out of range; read as 0");
      n = 0;
    }
  };

  // Emptied before the loop so that the configuration added in pass i is the one PumpConfig(i)
  // returns.
  ClearConfigs();
  std::int16_t current = 0;
  std::int16_t count = 0;
  // The current configuration is stored before the count it must be checked against. Its start is
  // kept so that a fault found later still points at its own field.
  const std::int32_t currentStart = position;
  readInt(current);
  std::int32_t countStart = position;
  readInt(count);
  checkCount(count, kMaxPumpConfigs, kConfigFieldsAtLeast, countStart, "configuration count");
  for (std::int16_t i = 1; i <= count; ++i) {
    AddPumpConfig();
    const std::int32_t start = position;
    std::int32_t badStart = 0;
    PumpConfig(i)->ParseData(line, position, separatorCode, dataVersion, status, &badStart);
    // A nonzero badStart names the exact field at fault and takes precedence. Status 2 without it
    // means a curve constant count was refused, and then only the start of the configuration can
    // be reported.
    if (badStart != 0) {
      JctRecordFields::NoteTypeFault(errFlag, badStart, std::string());
    } else if (status == 2) {
      JctRecordFields::NoteTypeFault(errFlag, start,
                                     "a curve constant count of configuration " + std::to_string(i) +
                                         " is out of range; its constants read as none");
    }
  }
  // Compared with the count after checkCount: if a count of 3 was refused and became 0, a current
  // configuration of 2 is reset as well. Zero is accepted and means that none is chosen.
  if (current < 0 || current > count) {
    JctRecordFields::NoteTypeFault(errFlag, currentStart,
                                   "the current configuration " + std::to_string(current) +
                                       " is not one of the configurations; read as 0");
    current = 0;
  }
  CurrentConfig = current;

  readSingle(Speed);
  readInt(PumpState);
  readInt(CurrentSealDrag);
  std::int16_t drags = 0;
  countStart = position;
  readInt(drags);
  // Each seal drag takes three fields: name, value and units.
  checkCount(drags, kMaxListEntries, 3, countStart, "seal drag count");
  ClearSealDrags();
  for (std::int16_t i = 1; i <= drags; ++i) {
    std::string name, units;
    float drag = 0.0f;
    readDecoded(name);
    readSingle(drag);
    readText(units);
    AddSealDrag(name, drag, units);
  }
  readSingle(ShaftSize);
  readText(ShaftSizeUnits);
  readSingle(MaxImpellerDia);
  readSingle(MinImpellerDia);
  readText(MaxMinImpellerDiaUnits);
  std::int16_t oldKind = count;
  readInt(oldKind);
  value = controlType_;
  readInt(value);
  SetControlType(value);
  readSingle(ControlValue);
  readText(ControlUnits);
  value = controlIfExceeded_;
  readInt(value);
  SetControlIfExceeded(value);
  // SetControlType has just stored the subtype, so it is read back from controlType_ and replaced.
  // Kind 1 with subtype 0 gives 3 and with subtype 1 gives 4; kind 2 gives 1 and 2. A kind below 1
  // means no control, and other combinations stay as read.
  if (dataVersion <= 1) {
    // Older layouts kept the control as a kind (1 pressure, 2 flow) and a subtype.
    const std::int16_t subtype = controlType_;
    if (oldKind < 1) {
      controlType_ = 0;
    } else if (oldKind == 1 && (subtype == 0 || subtype == 1)) {
      controlType_ = subtype == 0 ? 3 : 4;
    } else if (oldKind == 2 && (subtype == 0 || subtype == 1)) {
      controlType_ = subtype == 0 ? 1 : 2;
    }
    // In these layouts every nonzero choice becomes 1.
    if (oldKind >= 1 && controlIfExceeded_ != 0) controlIfExceeded_ = 1;
  }
  readInt(RemoteJct);
  readInt(RemoteJctInOut);
  readFlag(ViscosityCorrection);
  readInt(MaxEfficiencyType);
  readSingle(MaxEfficiencyFlow);
  readText(MaxEfficiencyFlowUnits);
  readInt(ThermalEffType);
  readSingle(ThermalPercentage);
  readInt(AdjustCurveForDensity);
  readSingle(BaseFanDensity);
  readText(BaseFanDensityUnits);
  if (full) {
    value = optimizeFlag_;
    readInt(value);
    optimizeFlag_ = value < 0 ? 0 : value;
    std::string text;
    readDecoded(text);
    SetPumpListName(text);
    readInt(LinkDataValue);
    std::int16_t constraints = 0;
    countStart = position;
    readInt(constraints);
    checkCount(constraints, kMaxListEntries, 1, countStart, "constraint count");
    ClearConstraints();
    for (std::int16_t i = 1; i <= constraints; ++i) {
      readDecoded(text);
      AddConstraint(text);
    }
  }
  float npshRef = npshRefElevation_;
  readSingle(npshRef);
  SetNPSHRefElevation(npshRef);
  readSingle(NominalEfficiency);
  readText(NominalEfficiencyUnits);
  readSingle(NominalNPSH);
  readText(NominalNPSHUnits);
  if (full) {
    readDecoded(JctCostDBDesc);
    // Records of version 1 and below hold nine cost fields here, which belong to the junction and
    // not to the pump. They are read even when there is no parent junction, because skipping them
    // would shift every later field.
    if (dataVersion <= 1) {
      CJctCommon* jct = ParentJct();
      float mult = 0.0f;
      std::string text;
      readSingle(mult);
      // Only a cleanly read value is passed on; otherwise the junction's own multiplier stays.
      if (status == 0 && jct != nullptr) jct->SetCostMult(9, mult);
      readText(text);
      if (status == 0 && jct != nullptr) jct->SetCostMultUnits(text);
      for (int type = 1; type <= 3; ++type) {
        readSingle(mult);
        if (status == 0 && jct != nullptr) jct->SetCostMult(type, mult);
      }
      for (int group = 1; group <= 3; ++group) {
        readDecoded(text);
        if (text == "All Cost Databases") text = "None";
        if (status == 0 && jct != nullptr) jct->SetMaxCostGroup(group, text);
      }
      readText(text);
    }
  }
  readInt(ControlPressureStagnation);
  // Runs for every record, also for those that carry no tables. The reads below dereference both
  // sets, so both must exist after this call.
  ClearAllMotorAndVFDEffData(false);
  if (full && position <= static_cast<std::int32_t>(line.size())) {
    JctRecordFields::ReadTypeDataSet(*motorEff_, line, position, "motor efficiency table");
    JctRecordFields::ReadTypeDataSet(*vfdEff_, line, position, "drive efficiency table");
  }
  // Only version 0 has this field. It goes to the parent junction, as -1 if it could not be read.
  if (full && dataVersion == 0) {
    std::int16_t kind = -1;
    readInt(kind);
    if (CJctCommon* jct = ParentJct()) jct->KbaseComponentType = status == 0 ? kind : -1;
  }
  if (full) {
    std::int16_t pumps = 0;
    readInt(pumps);
    // Unlike most fields, the pump count and the impeller value do not keep what the pump had
    // before when they cannot be read: they fall back to 0 and 1001.
    NumPumps = status == 0 ? pumps : 0;
    float impeller = 1001.0f;
    readSingle(impeller);
    SetImpellerData(status == 0 ? impeller : 1001.0f);
    // Its fields that hold no number are noted by the block's reader.
    ParseTransientBlock(line, position, separatorCode, TransientSpecialCondition, status);
    // Sets the general fault only if nothing was noted before, so an earlier report is not
    // overwritten.
    if (status == 2 && errFlag == 0) errFlag = 1;
    readFlag(IntegralCheckValve);
  }
  // Reset before the read so that units from an earlier load cannot stand in for a missing field
  // in the test below.
  ThermalPercentageUnits = "None";
  readText(ThermalPercentageUnits);
  // A thermal efficiency without units cannot be converted, so the type and the value are both
  // dropped. Type 2 with 85 and units "None" ends as type 0 with 0 percent.
  if (ThermalEffType >= 1 && !CommonStrings::IsTextSpecified(ThermalPercentageUnits)) {
    ThermalEffType = 0;
    ThermalPercentage = 0.0f;
    ThermalPercentageUnits = "Percent";
  }
  readSingle(RatedPumpSpeedRPM);
  readInt(SlurryFlowType);
  readInt(SlurryDerateMethod);
  readInt(SlurryDerateImpellerLink);
  readSingle(SlurryDerateImpellerSize);
  readText(SlurryDerateImpellerSizeUnits);
  readSingle(SlurryDeratePercentFines);
  readInt(SlurryEffDeratingType);
  readSingle(SlurryEffDeratingValue);

  float density = 62.375f;
  float maxEfficiency = 0.0f;
  UpdateBEP(CurrentConfig, 0.0f, density, maxEfficiency);
  // Must be false here, or InitializeSolverVariables would return without doing anything. Its true
  // argument also overwrites values in use as goal-seek variables. The caller's flag is put back
  // afterwards, so an enclosing load stays a load.
  LoadFlag = false;
  UpdateControlFlags();
  InitializeSolverVariables(true);
  LoadFlag = savedLoad;
  // Comes last and discards the type just read unless the host is in slurry mode 2. CopyFrom
  // therefore has to set the field again.
  if (JunctionModel::Host().SlurryModelMode() != 2) SlurryFlowType = 0;
}

// A copyGroup of zero or more copies the whole pump; a negative one copies the curves of a single
// configuration. Nothing changes if the source has no pump or is this pump.
void CJctPump::CopyJctTypeFrom(const CJctCommon& source, std::int16_t copyGroup) {
  const CJctPump* other = source.TypedSlot<CJctPump>(17);
  if (other == nullptr || other == this) return;
  if (copyGroup >= 0) {
    CopyFrom(*other);
    return;
  }
  // -k: configuration k takes the curves of the source's configuration with the same data set.
  CPumpConfiguration* target = PumpConfig(static_cast<std::int16_t>(-copyGroup));
  if (target == nullptr) return;
  // Matched by data set name and not by number, so configuration 2 here may take its curves from
  // configuration 1 of the source. Without a match nothing is touched.
  const std::int16_t from = source.GetRawDataConfigIndex(target->RawDataFileName);
  if (from < 1) return;
  // The curve constants are expressed in these types and units, so they have to travel together.
  // These are fields of the pump, not of one configuration.
  PressureType = other->PressureType;
  PressureUnits = other->PressureUnits;
  FlowType = other->FlowType;
  FlowUnits = other->FlowUnits;
  PowerType = other->PowerType;
  PowerUnits = other->PowerUnits;
  target->CopyCurveConstantsFrom(*other, from);
}

void CJctPump::CopyFrom(const CJctPump& other) {
  // Through the record text, so every stored field and list is taken over; the pump keeps its
  // own cost database.
  const std::string text = other.BuildJctTypeData(false);
  const std::string ownCostDatabase = JctCostDBDesc;
  // Position 1 is the comma that starts the text, so reading begins at the first field behind it.
  std::int32_t position = 2;
  int errFlag = 0;
  ParseJctTypeData(text, position, 0, false, JctTypeVerNum, errFlag);
  JctCostDBDesc = ownCostDatabase;
  // The copies use the same data sets: they are registered for this junction.
  if (const CJctCommon* jct = ParentJct()) {
    for (std::int16_t i = 1; i <= numConfigs_; ++i) UpdateRawDataRefs(PumpConfig(i)->RawDataFileName, jct->Number());
  }
  // These fields are not part of the record text and so must be copied by hand, as must any new
  // field that is left out of the record.
  SubmergedPump = other.SubmergedPump;
  SubmergedPumpPressureType = other.SubmergedPumpPressureType;
  SubmergedPumpPressure = other.SubmergedPumpPressure;
  SubmergedPumpPressureUnits = other.SubmergedPumpPressureUnits;
  // Set again because ParseJctTypeData may have reset it to 0.
  SlurryFlowType = other.SlurryFlowType;
}
