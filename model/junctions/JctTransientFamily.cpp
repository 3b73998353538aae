#include "model/junctions/JctTransientFamily.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/Units.h"
#include "files/COMPDATA.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/pipes/PIPEMod.h"

namespace {

bool InRange(std::int16_t i) { return i == 0 || i == 1; }
std::size_t Slot(std::int16_t i) { return static_cast<std::size_t>(i); }

std::string PreferredTimeUnit() {
  const std::string& unit = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
  return unit.empty() ? std::string("None") : unit;
}

void ResetTable(std::unique_ptr<CRawDataSet>& table) {
  if (!table) table = std::make_unique<CRawDataSet>();
  table->ClearAllXYData();
  table->ResetNumYGroups(1);
  table->XUnits = PreferredTimeUnit();
  table->SetYUnits(1, "None");
}

std::string DataSetText(const CRawDataSet* set) {
  if (set != nullptr) return set->BuildDataSetData(true);
  CRawDataSet empty;
  return empty.BuildDataSetData(true);
}

const char* const kParameterNames[26] = {
    "Time Absolute", "Pressure Static at Pipe", "Pressure Stagnation at Pipe", "Mass Flow Rate in Pipe",
    "Volumetric Flow Rate in Pipe", "HGL at Pipe", "EGL at Pipe", "Pump Speed", "Check Valve State",
    "Relief Valve State", "Control Valve State", "Pressure Static Diff. at Junction",
    "Pressure Stag. Diff. at Junction", "HGL Diff. at Junction", "EGL Diff. at Junction",
    "Pressure Static Diff. Between Pipes", "Pressure Stag. Diff. Between Pipes", "HGL Diff. Between Pipes",
    "EGL Diff. Between Pipes", "Spray Discharge Outflow", "Reservoir Surface Elevation",
    "Reservoir Liquid Height", "Velocity in Pipe", "Time Difference", "Reservoir Surface Pressure",
    "Valve Open Percent"};

std::string ParameterName(std::int16_t code) { return code >= 0 && code <= 25 ? kParameterNames[code] : ""; }

std::string OperatorName(std::int16_t code) {
  static const char* const kNames[6] = {"Greater Than", "Greater Than or Equal To", "Equal To",
                                        "Less Than or Equal To", "Less Than", "State Equal To"};
  return code >= 0 && code <= 5 ? kNames[code] : "";
}

std::string ValveStateName(std::int16_t state, bool controlValve) {
  if (controlValve) {
    switch (state) {
      case 0: return "Controlling";
      case 1: return "Failed Open";
      case 2: return "Failed Closed";
      case 4: return "Start Failing Open";
      case 5: return "Start Failing Closed";
      case 6: return "Re-Opening to Control";
      default: return "";
    }
  }
  switch (state) {
    case 0: return "Valve Open";
    case 1: return "Valve Closed";
    case 3: return "Valve Start Opening";
    case 4: return "Valve Start Closing";
    default: return "";
  }
}

std::string DefaultText(float value) { return CommonNumbers::NumberToText(value); }

std::string EndWord(std::int16_t location) { return location == 1 ? " inlet" : " outlet"; }

}  // namespace

std::int16_t JctEventParameterKind(std::int16_t code) { return PIPEMod::GetEventParameterKind(code); }
bool JctTextSpecified(const std::string& text) { return CommonStrings::IsTextSpecified(text); }

JctTransientFamily::JctTransientFamily(std::int16_t& specialCondition) : TransientSpecialCondition(specialCondition) {
  Reset();
}
JctTransientFamily::~JctTransientFamily() = default;

void JctTransientFamily::Reset(std::int16_t pctDependentDefault) {
  ResetTable(tables_[0]);
  ResetTable(tables_[1]);
  repeat_ = {0, 0};
  EventParameter = {-1, -1};
  EventOperator = {-1, -1};
  EventValue = {0.0f, 0.0f};
  EventValueUnits = {"None", "None"};
  EventFirstLocation = {-1, -1};
  EventFirstObject = {-1, -1};
  EventSecondLocation = {-1, -1};
  EventSecondObject = {-1, -1};
  AbsoluteTime = 0;
  PctDependentValues = pctDependentDefault;
  TransientSpecialCondition = 0;
}

CRawDataSet* JctTransientFamily::TransientData(std::int16_t i) const {
  return InRange(i) ? tables_[Slot(i)].get() : nullptr;
}

void JctTransientFamily::SetTransientData(std::int16_t i, std::unique_ptr<CRawDataSet> set) {
  if (InRange(i)) tables_[Slot(i)] = std::move(set);
}

void JctTransientFamily::AddTransientData(std::int16_t i, float time, float value) {
  if (!InRange(i)) return;
  if (!tables_[Slot(i)]) ResetTable(tables_[Slot(i)]);
  tables_[Slot(i)]->AddXYData(time, value, 1, -2);
}

void JctTransientFamily::ClearAllTransientData(std::int16_t i, bool terminateObject) {
  if (!InRange(i)) return;
  if (terminateObject) {
    tables_[Slot(i)].reset();
    return;
  }
  ResetTable(tables_[Slot(i)]);
}

bool JctTransientFamily::RepeatTransient(std::int16_t i) const { return InRange(i) && repeat_[Slot(i)] != 0; }

void JctTransientFamily::SetRepeatTransient(std::int16_t i, bool repeat) {
  if (InRange(i)) repeat_[Slot(i)] = repeat ? -1 : 0;
}

std::string JctTransientFamily::BuildBlock() const {
  std::string t;
  auto addInt = [&t](std::int32_t v) { t += "," + std::to_string(v); };
  addInt(PctDependentValues);
  addInt(TransientSpecialCondition);
  addInt(repeat_[0]);
  addInt(repeat_[1]);
  addInt(AbsoluteTime);
  for (std::size_t i = 0; i < 2; ++i) {
    addInt(EventParameter[i]);
    addInt(EventOperator[i]);
    t += "," + JctRecordText::Number(EventValue[i]);
    t += "," + CommonStrings::TrimBlanks(EventValueUnits[i]);
    addInt(EventFirstLocation[i]);
    addInt(EventFirstObject[i]);
    addInt(EventSecondLocation[i]);
    addInt(EventSecondObject[i]);
  }
  t += "," + DataSetText(tables_[0].get());
  t += "," + DataSetText(tables_[1].get());
  return t;
}

void JctTransientFamily::ParseBlock(const std::string& line, std::int32_t& position, int separatorCode,
                                    int& errFlag) {
  int status = 0;
  auto note = [&] {
    if (status == 2) errFlag = 1;
  };
  auto readInt = [&](std::int16_t& v) {
    READMOD::ReadNextIntegerField(line, position, separatorCode, v, status);
    note();
  };
  readInt(PctDependentValues);
  std::int16_t special = TransientSpecialCondition;
  readInt(special);
  TransientSpecialCondition = special;
  for (std::size_t i = 0; i < 2; ++i) {
    std::int16_t repeat = repeat_[i];
    readInt(repeat);
    repeat_[i] = repeat;
  }
  std::int16_t absolute = AbsoluteTime;
  readInt(absolute);
  AbsoluteTime = absolute;
  for (std::size_t i = 0; i < 2; ++i) {
    readInt(EventParameter[i]);
    readInt(EventOperator[i]);
    READMOD::ReadNextSingleField(line, position, separatorCode, EventValue[i], status);
    note();
    READMOD::ReadNextTextField(line, position, separatorCode, EventValueUnits[i], status, true);
    readInt(EventFirstLocation[i]);
    readInt(EventFirstObject[i]);
    readInt(EventSecondLocation[i]);
    readInt(EventSecondObject[i]);
  }
  for (std::int16_t i = 0; i <= 1; ++i) {
    ClearAllTransientData(i, false);
    tables_[Slot(i)]->ParseDataSetData(line, position, true);
  }
}

void JctTransientFamily::CopyFrom(const JctTransientFamily& other) {
  PctDependentValues = other.PctDependentValues;
  TransientSpecialCondition = other.TransientSpecialCondition;
  repeat_ = other.repeat_;
  AbsoluteTime = other.AbsoluteTime;
  EventParameter = other.EventParameter;
  EventOperator = other.EventOperator;
  EventValue = other.EventValue;
  EventValueUnits = other.EventValueUnits;
  EventFirstLocation = other.EventFirstLocation;
  EventFirstObject = other.EventFirstObject;
  EventSecondLocation = other.EventSecondLocation;
  EventSecondObject = other.EventSecondObject;
  for (std::int16_t i = 0; i <= 1; ++i) {
    ClearAllTransientData(i, false);
    if (other.tables_[Slot(i)]) tables_[Slot(i)]->CopyMeFrom(*other.tables_[Slot(i)]);
  }
}

bool JctTransientFamily::FirstTableVaries() const {
  return TransientSpecialCondition <= 0 && tables_[0] && tables_[0]->YDataVaries(1);
}

std::string JctTransientFamily::GetTransientTextData(const CJctCommon* owner, const std::string& valueHeading,
                                                     bool showPercentLine) const {
  auto varies = [this](std::size_t i) { return tables_[i] && tables_[i]->YDataVaries(1); };
  if (!varies(0) && !varies(1)) return std::string();
  const std::string next = "\r\n\t";
  std::string text = (owner != nullptr ? owner->NumberAndName(true, 1, false) : std::string()) + " Transient Data:";
  if (TransientSpecialCondition == 1) text += next + "Transient Special Condition set - transient data will be ignored";
  if (showPercentLine && PctDependentValues == 1) text += next + "Dependent values are a percent of steady-state values";
  switch (AbsoluteTime) {
    case 0: text += next + "Time Data"; break;
    case 1: text += next + "Single Event Transient Data"; break;
    case 2: text += next + "First Event of Cyclic Dual Event Transient Data"; break;
    case 3: text += next + "First Event of Sequential Dual Event Transient Data"; break;
    default: break;
  }
  const std::size_t lastTable = AbsoluteTime == 2 || AbsoluteTime == 3 ? 1 : 0;
  for (std::size_t i = 0; i <= lastTable; ++i) {
    if (!varies(i)) continue;
    if (i == 1) {
      text += next;
      text += next + (AbsoluteTime == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                                        : "Second Event of Sequential Dual Event Transient Data");
    }
    if (AbsoluteTime > 0) {
      const std::int16_t parameter = EventParameter[i];
      text += next + "Event Parameter: " + ParameterName(parameter);
      const std::int16_t kind = JctEventParameterKind(parameter);
      if (kind >= 1 && kind <= 3) {
        text += next + "Event Location: Junction " + std::to_string(EventFirstObject[i]);
      } else if (kind == -1) {
        text += next + "Event Location: Pipe " + std::to_string(EventFirstObject[i]) + EndWord(EventFirstLocation[i]);
      } else if (kind == -2) {
        text += next + "Event First Location: Pipe " + std::to_string(EventFirstObject[i]) +
                EndWord(EventFirstLocation[i]);
        text += next + "Event Second Location: Pipe " + std::to_string(EventSecondObject[i]) +
                EndWord(EventSecondLocation[i]);
      }
      text += next + "Event Criteria: ";
      if (parameter == 8 || parameter == 9) {
        text += ValveStateName(EventOperator[i], false);
      } else if (parameter == 10) {
        text += ValveStateName(EventOperator[i], true);
      } else {
        text += OperatorName(EventOperator[i]) + " " + DefaultText(EventValue[i]) + " " + EventValueUnits[i];
      }
    }
    text += next + "Time\t" + valueHeading;
    if (PctDependentValues == 1) text += " (Percent of Steady Value)";
    const CRawDataSet& table = *tables_[i];
    for (std::int16_t p = 1; p <= table.NumDataPoints(); ++p) {
      text += next + DefaultText(table.XValue(p)) + "\t" + DefaultText(table.YValue(p, 1));
    }
    if (repeat_[i] != 0) text += next + "Repeat data at end";
  }
  return text;
}

bool JctTransientFamily::BeginConsistencyCheck(std::string& message) const {
  if (!tables_[0] || tables_[0]->NumDataPoints() == 0) return false;
  if (JunctionModel::Host().AnalysisType() == 1) return false;
  message.clear();
  return true;
}

float JctTransientFamily::StartValue() const {
  float t = 0.0f;
  if (AbsoluteTime == 0) {
    t = JunctionModel::Host().TransientStartTimeSeconds() *
        Units::GetUnitConversionFactor(Units::kTime, "seconds", PreferredTimeUnit());
  }
  return tables_[0]->GetInterpolatedValue(t, 1, true);
}

int JctTransientFamily::CheckRepeat(std::string& message, double ratio, bool onlyFirst) const {
  std::size_t table = 2;
  if (repeat_[0] != 0) {
    table = 0;
  } else if (!onlyFirst && repeat_[1] != 0 && AbsoluteTime >= 2) {
    table = 1;
  }
  if (table == 2 || !tables_[table] || tables_[table]->NumDataPoints() == 0) return 0;
  const CRawDataSet& set = *tables_[table];
  const float first = set.YValue(1, 1);
  const float last = set.YValue(set.NumDataPoints(), 1);
  if (CommonNumbers::AreValuesClose(first, last, ratio)) return 1;
  message = table == 0 ? "The first transient is specified to repeat, but the first and last data points are different."
                       : "The second transient is specified to repeat, but the first and last data points are different.";
  message += "\r\n\r\nThe first data point is " + CommonStrings::FormatNumberForDisplay(first, false) + ".";
  message += "\r\nThe last data point is " + CommonStrings::FormatNumberForDisplay(last, false) + ".";
  return -1;
}
