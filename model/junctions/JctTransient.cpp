#include "model/junctions/JctTransient.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/Units.h"
#include "files/COMPDATA.h"
#include "files/READMOD.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctDefinedItems.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JunctionNames.h"
#include "model/pipes/PIPEMod.h"

namespace {

std::string PreferredTimeUnit() {
  const std::string& time = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
  return time.empty() ? std::string("None") : time;
}

}  // namespace

JctTransient::JctTransient(std::int16_t& specialCondition, std::int16_t pctDefault, bool clampSpecialCondition)
    : specialCondition_(specialCondition), pctDefault_(pctDefault), clampSpecialCondition_(clampSpecialCondition) {
  Reset();
}

JctTransient::~JctTransient() = default;

void JctTransient::Reset() {
  for (std::int16_t i = 0; i <= 1; ++i) {
    tables_[Slot(i)].reset();
    ClearTable(i, false);
    EventParameter[Slot(i)] = -1;
    EventOperator[Slot(i)] = -1;
    EventValue[Slot(i)] = 0.0f;
    EventValueUnits[Slot(i)] = "None";
    EventFirstLocation[Slot(i)] = EventFirstObject[Slot(i)] = -1;
    EventSecondLocation[Slot(i)] = EventSecondObject[Slot(i)] = -1;
    EventFirstObjectIndex[Slot(i)] = EventSecondObjectIndex[Slot(i)] = 0;
    repeat_[Slot(i)] = 0;
  }
  PctDependentValues = pctDefault_;
  AbsoluteTime = 0;
  specialCondition_ = 0;
  StartIndex = 0;
  TransientExists = false;
}

CRawDataSet* JctTransient::Table(std::int16_t i) const {
  return InRange(i) ? tables_[Slot(i)].get() : nullptr;
}

void JctTransient::SetTable(std::int16_t i, std::unique_ptr<CRawDataSet> table) {
  if (InRange(i)) tables_[Slot(i)] = std::move(table);
}

void JctTransient::AddPoint(std::int16_t i, float time, float value) {
  if (!InRange(i)) return;
  if (!tables_[Slot(i)]) ClearTable(i, false);
  tables_[Slot(i)]->AddXYData(time, value, 1, -2);
}

void JctTransient::ClearTable(std::int16_t i, bool terminateObject) {
  if (!InRange(i)) return;
  auto& table = tables_[Slot(i)];
  if (terminateObject) {
    table.reset();
    return;
  }
  if (!table) table = std::make_unique<CRawDataSet>();
  table->ClearAllXYData();
  table->ResetNumYGroups(1);
  table->XUnits = PreferredTimeUnit();
  table->SetYUnits(1, "None");
}

bool JctTransient::RepeatTransient(std::int16_t i) const { return InRange(i) && repeat_[Slot(i)] != 0; }

std::int16_t JctTransient::RepeatValue(std::int16_t i) const { return InRange(i) ? repeat_[Slot(i)] : 0; }

void JctTransient::SetRepeatTransient(std::int16_t i, std::int16_t value) {
  if (InRange(i)) repeat_[Slot(i)] = value;
}

void JctTransient::SetTransientSpecialCondition(std::int16_t value) {
  specialCondition_ = clampSpecialCondition_ && value < 0 ? std::int16_t{0} : value;
}

bool JctTransient::TableVaries(std::int16_t i) const {
  const CRawDataSet* table = Table(i);
  return table != nullptr && table->YDataVaries(1);
}

// ---- record block -------------------------------------------------------------------------------

std::string JctTransient::BuildBlock() const {
  using JctRecordText::Number;
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  auto addInt = [&add](std::int32_t v) { add(std::to_string(v)); };
  addInt(PctDependentValues);
  addInt(specialCondition_);
  addInt(repeat_[0]);
  addInt(repeat_[1]);
  addInt(AbsoluteTime);
  for (std::size_t i = 0; i < 2; ++i) {
    addInt(EventParameter[i]);
    addInt(EventOperator[i]);
    add(Number(EventValue[i]));
    add(CommonStrings::TrimBlanks(EventValueUnits[i]));
    addInt(EventFirstLocation[i]);
    addInt(EventFirstObject[i]);
    addInt(EventSecondLocation[i]);
    addInt(EventSecondObject[i]);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (tables_[i]) {
      add(tables_[i]->BuildDataSetData(true));
    } else {
      CRawDataSet empty;
      add(empty.BuildDataSetData(true));
    }
  }
  return t;
}

void JctTransient::ParseBlock(const std::string& line, std::int32_t& position, int separatorCode, int& errFlag) {
  int status = 0;
  auto note = [&errFlag, &status] {
    if (status == 2) errFlag = 1;
  };
  auto readInt = [&](std::int16_t& v) {
    READMOD::ReadNextIntegerField(line, position, separatorCode, v, status);
    note();
  };
  auto readSingle = [&](float& v) {
    READMOD::ReadNextSingleField(line, position, separatorCode, v, status);
    note();
  };
  readInt(PctDependentValues);
  std::int16_t value = specialCondition_;
  readInt(value);
  SetTransientSpecialCondition(value);
  readInt(repeat_[0]);
  readInt(repeat_[1]);
  value = AbsoluteTime;
  readInt(value);
  AbsoluteTime = value;
  for (std::size_t i = 0; i < 2; ++i) {
    readInt(EventParameter[i]);
    readInt(EventOperator[i]);
    readSingle(EventValue[i]);
    READMOD::ReadNextTextField(line, position, separatorCode, EventValueUnits[i], status, true);
    readInt(EventFirstLocation[i]);
    readInt(EventFirstObject[i]);
    readInt(EventSecondLocation[i]);
    readInt(EventSecondObject[i]);
  }
  for (std::int16_t i = 0; i <= 1; ++i) {
    ClearTable(i, false);
    tables_[Slot(i)]->ParseDataSetData(line, position, true);
  }
}

void JctTransient::CopyFrom(const JctTransient& other) {
  if (&other == this) return;
  PctDependentValues = other.PctDependentValues;
  SetTransientSpecialCondition(other.specialCondition_);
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
    ClearTable(i, false);
    if (other.tables_[Slot(i)]) tables_[Slot(i)]->CopyMeFrom(*other.tables_[Slot(i)]);
  }
}

void JctTransient::SetupRunStart() {
  StartIndex = 0;
  TransientExists = specialCondition_ <= 0 && TableVaries(0);
}

// ---- checks ---------------------------------------------------------------------------------------

bool JctTransient::AddEventValueChecks(JctDefinedItems& items) const {
  bool all = true;
  auto item = [&](const std::string& name, bool defined) {
    items.Add(name, defined);
    all = all && defined;
  };
  if (AbsoluteTime > 0 && PIPEMod::GetEventParameterKind(EventParameter[0]) < 3) {
    item(AbsoluteTime == 1 ? "Event Value" : "First Event Value", CommonStrings::IsTextSpecified(EventValueUnits[0]));
  }
  if (AbsoluteTime >= 2 && PIPEMod::GetEventParameterKind(EventParameter[1]) < 3) {
    item("Second Event Value", CommonStrings::IsTextSpecified(EventValueUnits[1]));
  }
  return all;
}

// ---- listing --------------------------------------------------------------------------------------

std::string JctTransient::TextData(const CJctCommon* parent, const std::string& caption,
                                   const std::string& units) const {
  using CommonNumbers::NumberToText;
  if (!TableVaries(0) && !TableVaries(1)) return std::string();
  std::string t = (parent ? parent->NumberAndName(true, 1, false) : std::string("J0")) + " Transient Data:";
  auto line = [&t](const std::string& text) { t += "\r\n\t" + text; };
  if (specialCondition_ == 1) line("Transient Special Condition set - transient data will be ignored");
  if (PctDependentValues == 1) line("Dependent values are a percent of steady-state values");
  switch (AbsoluteTime) {
    case 0: line("Time Data"); break;
    case 1: line("Single Event Transient Data"); break;
    case 2: line("First Event of Cyclic Dual Event Transient Data"); break;
    case 3: line("First Event of Sequential Dual Event Transient Data"); break;
    default: break;
  }
  const std::int16_t lastTable = AbsoluteTime == 2 || AbsoluteTime == 3 ? 1 : 0;
  for (std::int16_t j = 0; j <= lastTable; ++j) {
    if (!TableVaries(j)) continue;
    const std::size_t e = Slot(j);
    if (j == 1) {
      t += "\r\n";
      line(AbsoluteTime == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                             : "Second Event of Sequential Dual Event Transient Data");
    }
    if (AbsoluteTime > 0) {
      const std::int16_t parameter = EventParameter[e];
      line("Event Parameter: " + Junction::GetTransientParameterName(parameter));
      auto end = [](std::int16_t location) { return std::string(location == 1 ? " inlet" : " outlet"); };
      switch (PIPEMod::GetEventParameterKind(parameter)) {
        case 1:
        case 2:
        case 3:
          line("Event Location: Junction " + std::to_string(EventFirstObject[e]));
          break;
        case -1:
          line("Event Location: Pipe " + std::to_string(EventFirstObject[e]) + end(EventFirstLocation[e]));
          break;
        case -2:
          line("Event First Location: Pipe " + std::to_string(EventFirstObject[e]) + end(EventFirstLocation[e]));
          line("Event Second Location: Pipe " + std::to_string(EventSecondObject[e]) + end(EventSecondLocation[e]));
          break;
        default:
          break;
      }
      std::string criteria;
      if (parameter == 8 || parameter == 9) {
        criteria = Junction::GetValveStateName(EventOperator[e], false);
      } else if (parameter == 10) {
        criteria = Junction::GetValveStateName(EventOperator[e], true);
      } else {
        criteria = Junction::GetEventOperatorName(EventOperator[e]) + " " + NumberToText(EventValue[e]) + " " +
                   EventValueUnits[e];
      }
      line("Event Criteria: " + criteria);
    }
    const std::string shownUnits = PctDependentValues != 0 ? std::string("Percent of Steady Value") : units;
    line("Time\t" + caption + CommonStrings::Parenthesize(shownUnits, false));
    const CRawDataSet& table = *tables_[e];
    for (std::int16_t p = 1; p <= table.NumDataPoints(); ++p) {
      line(NumberToText(table.XValue(p)) + "\t" + NumberToText(table.YValue(p, 1)));
    }
    if (RepeatTransient(j)) line("Repeat data at end");
  }
  return t;
}

// ---- consistency ----------------------------------------------------------------------------------

float JctTransient::InitialValue() const {
  CRawDataSet* table = Table(0);
  if (table == nullptr) return 0.0f;
  float t = 0.0f;
  if (AbsoluteTime == 0) {
    t = static_cast<float>(JunctionModel::Host().TransientStartTimeSeconds()) *
        Units::GetUnitConversionFactor(Units::kTime, "seconds", PreferredTimeUnit());
  }
  return table->GetInterpolatedValue(t, 1, true, false);
}

bool JctTransient::RepeatCheck(std::string& message) const {
  std::int16_t tested = -1;
  std::string text;
  if (RepeatTransient(0)) {
    tested = 0;
    text = "The first transient is specified to repeat, but the first and last data points are different.";
  } else if (RepeatTransient(1) && AbsoluteTime >= 2) {
    tested = 1;
    text = "The second transient is specified to repeat, but the first and last data points are different.";
  }
  if (tested < 0) return true;
  const CRawDataSet* table = Table(tested);
  if (table == nullptr || table->NumDataPoints() < 1) return true;
  const float first = table->YValue(1, 1);
  const float last = table->YValue(table->NumDataPoints(), 1);
  if (CommonNumbers::AreValuesClose(first, last, 0.99999)) return true;
  message = text + "\r\n\r\nThe first data point is " + JctTransientCheck::Show(first) + ".\r\nThe last data point is " +
            JctTransientCheck::Show(last) + ".";
  return false;
}

namespace JctTransientCheck {

std::string InconsistentHeader() { return "Inconsistent input.\r\n\r\n"; }

std::string Show(float value) { return CommonStrings::FormatNumberForDisplay(value, true); }

bool SteadyStateOnly() { return JunctionModel::Host().AnalysisType() == 1; }

}  // namespace JctTransientCheck
