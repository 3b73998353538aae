#include "model/junctions/CJctTransientData.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctWindowNames.h"
#include "model/pipes/PIPEMod.h"

namespace {

const char* const kLineBreak = "\r\n";

std::string PreferredTimeUnit() {
  const std::string& unit = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
  return unit.empty() ? std::string("None") : unit;
}

std::string Text(float value) { return JctRecordText::Number(value); }

// Numbers of the listing: the default text form.
std::string ListNumber(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

CJctTransientData::CJctTransientData() { ResetTransientData(0); }

CJctTransientData::~CJctTransientData() = default;

void CJctTransientData::ResetTransientData(std::int16_t pctDependent) {
  for (std::int16_t i = 0; i <= 1; ++i) {
    const std::size_t k = Slot(i);
    ClearAllTransientData(i, false);
    EventParameter[k] = -1;
    EventOperator[k] = -1;
    EventValue[k] = 0.0f;
    EventValueUnits[k] = "None";
    EventFirstLocation[k] = EventFirstObject[k] = -1;
    EventSecondLocation[k] = EventSecondObject[k] = -1;
    EventFirstObjectIndex[k] = EventSecondObjectIndex[k] = 0;
    repeatTransient_[k] = 0;
  }
  PctDependentValues = pctDependent;
  AbsoluteTime = 0;
  TransientExists = false;
  StartIndex = 0;
}

CRawDataSet CJctTransientData::EmptyTable(std::size_t k) const {
  CRawDataSet set;
  set.ResetNumYGroups(1);
  set.XUnits = emptyXUnits_[k];
  set.SetYUnits(1, "None");
  return set;
}

void CJctTransientData::MakeEmptyTable(std::size_t k) const {
  tables_[k] = std::make_unique<CRawDataSet>(EmptyTable(k));
  standsEmpty_[k] = false;
}

CRawDataSet* CJctTransientData::TransientData(std::int16_t i) const {
  if (!InRange(i)) return nullptr;
  const std::size_t k = Slot(i);
  if (!tables_[k] && standsEmpty_[k]) MakeEmptyTable(k);
  return tables_[k].get();
}

void CJctTransientData::SetTransientData(std::int16_t i, std::unique_ptr<CRawDataSet> set) {
  if (InRange(i)) tables_[Slot(i)] = std::move(set);
}

void CJctTransientData::AddTransientData(std::int16_t i, float time, float value) {
  if (!InRange(i)) return;
  if (!tables_[Slot(i)] && !standsEmpty_[Slot(i)]) ClearAllTransientData(i, false);
  TransientData(i)->AddXYData(time, value, 1, -2);
}

void CJctTransientData::ClearAllTransientData(std::int16_t i, bool terminateObject) {
  if (!InRange(i)) return;
  std::unique_ptr<CRawDataSet>& set = tables_[Slot(i)];
  if (terminateObject) {
    set.reset();
    standsEmpty_[Slot(i)] = false;
    return;
  }
  if (!set) {
    // Stands as the empty table until something asks for it.
    emptyXUnits_[Slot(i)] = PreferredTimeUnit();
    standsEmpty_[Slot(i)] = true;
    return;
  }
  set->ClearAllXYData();
  set->ResetNumYGroups(1);
  set->XUnits = PreferredTimeUnit();
  set->SetYUnits(1, "None");
}

// ---- record block ---------------------------------------------------------------------------------

std::string CJctTransientData::BuildTransientBlock(std::int16_t transientSpecialCondition) const {
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  add(std::to_string(PctDependentValues));
  add(std::to_string(transientSpecialCondition));
  add(std::to_string(repeatTransient_[0]));
  add(std::to_string(repeatTransient_[1]));
  add(std::to_string(AbsoluteTime));
  for (std::size_t k = 0; k < 2; ++k) {
    add(std::to_string(EventParameter[k]));
    add(std::to_string(EventOperator[k]));
    add(Text(EventValue[k]));
    add(CommonStrings::TrimBlanks(EventValueUnits[k]));
    add(std::to_string(EventFirstLocation[k]));
    add(std::to_string(EventFirstObject[k]));
    add(std::to_string(EventSecondLocation[k]));
    add(std::to_string(EventSecondObject[k]));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    if (tables_[k]) {
      add(tables_[k]->BuildDataSetData(true));
    } else if (standsEmpty_[k]) {
      add(EmptyTable(k).BuildDataSetData(true));
    } else {
      CRawDataSet empty;
      add(empty.BuildDataSetData(true));
    }
  }
  return t;
}

void CJctTransientData::ParseTransientBlock(const std::string& line, std::int32_t& position, int separatorCode,
                                            std::int16_t& transientSpecialCondition, int& status) {
  bool bad = false;
  auto readInt = [&](std::int16_t& v) {
    int s = 0;
    READMOD::ReadNextIntegerField(line, position, separatorCode, v, s);
    if (s == 2) bad = true;
  };
  readInt(PctDependentValues);
  std::int16_t condition = transientSpecialCondition;
  readInt(condition);
  transientSpecialCondition = condition;
  readInt(repeatTransient_[0]);
  readInt(repeatTransient_[1]);
  std::int16_t start = AbsoluteTime;
  readInt(start);
  AbsoluteTime = start;
  for (std::size_t k = 0; k < 2; ++k) {
    readInt(EventParameter[k]);
    readInt(EventOperator[k]);
    int s = 0;
    READMOD::ReadNextSingleField(line, position, separatorCode, EventValue[k], s);
    if (s == 2) bad = true;
    std::string units;
    READMOD::ReadNextTextField(line, position, separatorCode, units, s, true);
    if (s == 0 || s == -1) EventValueUnits[k] = units;
    readInt(EventFirstLocation[k]);
    readInt(EventFirstObject[k]);
    readInt(EventSecondLocation[k]);
    readInt(EventSecondObject[k]);
  }
  for (std::int16_t i = 0; i <= 1; ++i) {
    const std::size_t k = Slot(i);
    ClearAllTransientData(i, false);
    if (position > static_cast<std::int32_t>(line.size())) continue;
    if (tables_[k]) {
      tables_[k]->ParseDataSetData(line, position, true);
      continue;
    }
    // A table read as the empty table stays unmade.
    const std::int32_t start = position;
    CRawDataSet read = EmptyTable(k);
    const std::string empty = read.BuildDataSetData(true);
    read.ParseDataSetData(line, position, true);
    if (read.BuildDataSetData(true) != empty) {
      position = start;
      MakeEmptyTable(k);
      tables_[k]->ParseDataSetData(line, position, true);
    }
  }
  status = bad ? 2 : 0;
}

void CJctTransientData::CopyTransientFrom(const CJctTransientData& other) {
  if (&other == this) return;
  PctDependentValues = other.PctDependentValues;
  AbsoluteTime = other.AbsoluteTime;
  for (std::size_t k = 0; k < 2; ++k) {
    repeatTransient_[k] = other.repeatTransient_[k];
    EventParameter[k] = other.EventParameter[k];
    EventOperator[k] = other.EventOperator[k];
    EventValue[k] = other.EventValue[k];
    EventValueUnits[k] = other.EventValueUnits[k];
    EventFirstLocation[k] = other.EventFirstLocation[k];
    EventFirstObject[k] = other.EventFirstObject[k];
    EventSecondLocation[k] = other.EventSecondLocation[k];
    EventSecondObject[k] = other.EventSecondObject[k];
    const auto i = static_cast<std::int16_t>(k);
    ClearAllTransientData(i, false);
    if (other.tables_[k]) TransientData(i)->CopyMeFrom(*other.tables_[k]);
  }
}

void CJctTransientData::StartTransientRun(std::int16_t transientSpecialCondition) {
  TransientExists = transientSpecialCondition <= 0 && tables_[0] && tables_[0]->YDataVaries(1);
}

// ---- listing ------------------------------------------------------------------------------------------

std::string CJctTransientData::GetTransientTextData(const CJctCommon& parent, std::int16_t transientSpecialCondition,
                                                    const std::string& valueHeading, bool percentLine,
                                                    bool headingHasUnits, bool blankLineTab) const {
  auto varies = [this](std::size_t k) { return tables_[k] && tables_[k]->YDataVaries(1); };
  if (!varies(0) && !varies(1)) return std::string();
  std::string text = parent.NumberAndName(true, 1, false) + " Transient Data:";
  auto line = [&text](const std::string& content) { text += std::string(kLineBreak) + "\t" + content; };
  if (transientSpecialCondition == 1) line("Transient Special Condition set - transient data will be ignored");
  if (percentLine && PctDependentValues == 1) line("Dependent values are a percent of steady-state values");
  switch (AbsoluteTime) {
    case 0: line("Time Data"); break;
    case 1: line("Single Event Transient Data"); break;
    case 2: line("First Event of Cyclic Dual Event Transient Data"); break;
    case 3: line("First Event of Sequential Dual Event Transient Data"); break;
    default: break;
  }
  auto endWord = [](std::int16_t location) { return location == 1 ? std::string(" inlet") : std::string(" outlet"); };
  const std::size_t tables = AbsoluteTime == 2 || AbsoluteTime == 3 ? 2 : 1;
  for (std::size_t k = 0; k < tables; ++k) {
    if (!varies(k)) continue;
    if (k == 1) {
      if (blankLineTab) {
        line("");
      } else {
        text += kLineBreak;
      }
      line(AbsoluteTime == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                             : "Second Event of Sequential Dual Event Transient Data");
    }
    if (AbsoluteTime > 0) {
      const std::int16_t parameter = EventParameter[k];
      line("Event Parameter: " + JctWindowNames::GetTransientParameterName(parameter));
      const std::int16_t kind = PIPEMod::GetEventParameterKind(parameter);
      if (kind >= 1 && kind <= 3) {
        line("Event Location: Junction " + std::to_string(EventFirstObject[k]));
      } else if (kind == -1) {
        line("Event Location: Pipe " + std::to_string(EventFirstObject[k]) + endWord(EventFirstLocation[k]));
      } else if (kind == -2) {
        line("Event First Location: Pipe " + std::to_string(EventFirstObject[k]) + endWord(EventFirstLocation[k]));
        line("Event Second Location: Pipe " + std::to_string(EventSecondObject[k]) + endWord(EventSecondLocation[k]));
      }
      std::string criteria;
      if (parameter == 8 || parameter == 9) {
        criteria = JctWindowNames::GetValveStateName(EventOperator[k], false);
      } else if (parameter == 10) {
        criteria = JctWindowNames::GetValveStateName(EventOperator[k], true);
      } else {
        criteria = JctWindowNames::GetEventOperatorName(EventOperator[k]) + " " + ListNumber(EventValue[k]) + " " +
                   EventValueUnits[k];
      }
      line("Event Criteria: " + criteria);
    }
    line("Time\t" + valueHeading + (PctDependentValues == 1 && !headingHasUnits ? " (Percent of Steady Value)" : ""));
    const CRawDataSet& table = *tables_[k];
    for (std::int16_t p = 1; p <= table.NumDataPoints(); ++p) {
      line(ListNumber(table.XValue(p)) + "\t" + ListNumber(table.YValue(p, 1)));
    }
    if (repeatTransient_[k] != 0) line("Repeat data at end");
  }
  return text;
}

// ---- steady-versus-transient check -----------------------------------------------------------------------

float CJctTransientData::TransientStartValue() const {
  CRawDataSet* first = TransientData(0);
  if (!first) return 0.0f;
  const float t0 = AbsoluteTime == 0 ? JunctionModel::Host().TransientStartTimeSeconds() *
                                           Units::GetUnitConversionFactor(Units::kTime, "seconds", PreferredTimeUnit())
                                     : 0.0f;
  return first->GetInterpolatedValue(t0, 1, true);
}

int CJctTransientData::CheckRepeat(std::string& message, double ratio, bool onlyFirst) const {
  std::size_t k = 2;
  if (repeatTransient_[0] != 0) {
    k = 0;
  } else if (!onlyFirst && repeatTransient_[1] != 0 && AbsoluteTime >= 2) {
    k = 1;
  }
  if (k == 2 || !tables_[k] || tables_[k]->NumDataPoints() == 0) return 0;
  const CRawDataSet& table = *tables_[k];
  const float a = table.YValue(1, 1);
  const float b = table.YValue(table.NumDataPoints(), 1);
  if (CommonNumbers::AreValuesClose(a, b, ratio)) return 1;
  message = std::string(k == 0 ? "The first transient is specified to repeat, but the first and last data points are different."
                               : "The second transient is specified to repeat, but the first and last data points are different.") +
            kLineBreak + kLineBreak + "The first data point is " + CommonStrings::FormatNumberForDisplay(a, false) + "." +
            kLineBreak + "The last data point is " + CommonStrings::FormatNumberForDisplay(b, false) + ".";
  return -1;
}

bool CJctTransientData::SteadyTransientConsistentFrame(
    std::int16_t transientSpecialCondition, float steadyValue, const std::function<std::string(float, float)>& explain,
    std::string& errorMessage, const std::function<bool(std::string&)>& finalCheck) const {
  const CRawDataSet* first = tables_[0].get();
  if (!first || first->NumDataPoints() == 0 || JunctionModel::Host().AnalysisType() == 1) return true;
  errorMessage.clear();
  if (transientSpecialCondition != 0) return true;
  if (AbsoluteTime >= 0) {
    const float v = TransientStartValue();
    if (!CommonNumbers::AreValuesClose(steadyValue, v, 0.999)) {
      errorMessage = std::string("Inconsistent input.") + kLineBreak + kLineBreak + (explain ? explain(steadyValue, v) : "");
      return false;
    }
  }
  const int repeat = CheckRepeat(errorMessage, 0.999, false);
  if (repeat != 0) return repeat > 0;
  return finalCheck ? finalCheck(errorMessage) : true;
}
