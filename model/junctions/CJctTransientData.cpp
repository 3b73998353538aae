/*
 * Holds a junction's two time tables, the events that start them and their repeat flags, and
 * builds the block behind them on the first write that needs it. Reads go through Events, Table,
 * Repeat and StandsEmpty, which answer with defaults while block_ is null; writes go through Made.
 * Each table is in one of three states: made, standing empty or released, told apart by its
 * pointer and its standsEmpty flag. BuildTransientBlock and ParseTransientBlock must handle the
 * same fields in the same order. The listing and the consistency checks work on this state and
 * leave the events unchanged.
 */
#include "model/junctions/CJctTransientData.h"

#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "common/units/Units.h"
#include "model/COMPDATA.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctWindowNames.h"
#include "model/pipes/PIPEMod.h"

namespace {

const char* const kLineBreak = "\r\n";

// An empty preference becomes "None", so a table's X units get a word even when no time unit has
// been chosen.
std::string PreferredTimeUnit() {
  const std::string& unit = COMPDATA::InputPrefs.PreferredUnits[Units::kTime];
  return unit.empty() ? std::string("None") : unit;
}

std::string Text(float value) { return JctRecordText::Number(value); }

// Numbers of the listing: the default text form.
std::string ListNumber(float value) { return CommonNumbers::NumberToText(value); }

}  // namespace

CJctTransientData::CJctTransientData() : resetXUnits_(PreferredTimeUnit()) {}

// Defined here because destroying the tables needs the complete CRawDataSet, which the header only
// declares.
CJctTransientData::~CJctTransientData() = default;

// While no block is made, every object returns the same static defaults. A reference taken before
// Made runs stays on those defaults and does not see later edits, so call this again after a
// write.
const CJctTransientData::EventData& CJctTransientData::Events() const {
  static const EventData defaults;
  return block_ ? block_->events : defaults;
}

CJctTransientData::EventData& CJctTransientData::EditEvents() { return Made().events; }

// Const because block_ is mutable: reading a table through TransientData may have to make the
// block. Both slots start as standing empty with resetXUnits_, so StandsEmpty and EmptyXUnits give
// the same answers before and after. With the flags left false, both tables would suddenly read as
// released.
CJctTransientData::Block& CJctTransientData::Made() const {
  if (!block_) {
    block_ = std::make_unique<Block>();
    block_->emptyXUnits = {resetXUnits_, resetXUnits_};
    block_->standsEmpty = {true, true};
  }
  return *block_;
}

// Writing false to an unmade block is skipped, since false is what it already reads as.
void CJctTransientData::SetTransientExists(bool exists) {
  if (block_ || exists) Made().events.TransientExists = exists;
}

void CJctTransientData::SetStartIndex(std::int16_t index) {
  if (block_ || index != 0) Made().events.StartIndex = index;
}

void CJctTransientData::ResetTransientData(std::int16_t pctDependent) {
  if (!block_) {
    // The defaults are what an unmade block reads as.
    resetXUnits_ = PreferredTimeUnit();
    // The unit is refreshed first because Made copies resetXUnits_ into the new block. A percent
    // flag of 0 is the default and makes no block.
    if (pctDependent != 0) EditEvents().PctDependentValues = pctDependent;
    return;
  }
  // A block once made is kept: a table of it may be in use by a run.
  for (std::int16_t i = 0; i <= 1; ++i) {
    const std::size_t k = Slot(i);
    // A made table is emptied in place, so pointers to it stay valid; a released one goes back to
    // standing empty.
    ClearAllTransientData(i, false);
    block_->repeatTransient[k] = 0;
  }
  // Replaces all event fields, the run's flags and object indices included, so the percent flag
  // has to be set after this line.
  block_->events = EventData{};
  block_->events.PctDependentValues = pctDependent;
}

CRawDataSet CJctTransientData::EmptyTable(std::size_t k) const {
  CRawDataSet set;
  set.ResetNumYGroups(1);
  set.XUnits = EmptyXUnits(k);
  set.SetYUnits(1, "None");
  return set;
}

// The flag drops once the table exists. If the table is released later, it must not read as
// standing empty again.
void CJctTransientData::MakeEmptyTable(std::size_t k) const {
  Block& block = Made();
  block.tables[k] = std::make_unique<CRawDataSet>(EmptyTable(k));
  block.standsEmpty[k] = false;
}

// Returns null for an index other than 0 or 1 and for a released table. An unmade block counts as
// standing empty, so even a plain request through this const method makes the block and the table.
// Code that only wants to look should use Table or MadeTransientData.
CRawDataSet* CJctTransientData::TransientData(std::int16_t i) const {
  if (!InRange(i)) return nullptr;
  const std::size_t k = Slot(i);
  if (!Table(k) && StandsEmpty(k)) MakeEmptyTable(k);
  return block_ ? block_->tables[k].get() : nullptr;
}

// Takes ownership and destroys the table held before, so earlier pointers to that one end here.
// standsEmpty can stay as it is while a table is present, because its readers test Table(k) first.
void CJctTransientData::SetTransientData(std::int16_t i, std::unique_ptr<CRawDataSet> set) {
  if (InRange(i)) Made().tables[Slot(i)] = std::move(set);
}

void CJctTransientData::AddTransientData(std::int16_t i, float time, float value) {
  if (!InRange(i)) return;
  // A released table is first turned back into a standing empty one; otherwise TransientData would
  // return null and the next line would dereference it.
  if (!Table(Slot(i)) && !StandsEmpty(Slot(i))) ClearAllTransientData(i, false);
  TransientData(i)->AddXYData(time, value, 1, -2);
}

void CJctTransientData::ClearAllTransientData(std::int16_t i, bool terminateObject) {
  if (!InRange(i)) return;
  const std::size_t k = Slot(i);
  if (terminateObject) {
    // The block is made even for an untouched object, because an unmade block reads as standing
    // empty and could not record the release.
    Block& block = Made();
    block.tables[k].reset();
    block.standsEmpty[k] = false;
    return;
  }
  if (!Table(k)) {
    // Stands as the empty table until something asks for it.
    const SharedText units = PreferredTimeUnit();
    // Nothing needs storing while the unit is unchanged. Otherwise the block is made, since
    // resetXUnits_ covers both tables and only one is being cleared: if the preference went from
    // seconds to minutes, clearing table 0 leaves emptyXUnits as minutes for slot 0 and seconds
    // for slot 1.
    if (!block_ && units == resetXUnits_) return;
    Block& block = Made();
    block.emptyXUnits[k] = units;
    block.standsEmpty[k] = true;
    return;
  }
  CRawDataSet& set = *block_->tables[k];
  set.ClearAllXYData();
  set.ResetNumYGroups(1);
  set.XUnits = PreferredTimeUnit();
  set.SetYUnits(1, "None");
}

// ---- record block ---------------------------------------------------------------------------------

std::string CJctTransientData::BuildTransientBlock(std::int16_t transientSpecialCondition) const {
  // Writes 5 general fields, then 8 for each event, so 21 fields come before the first table. The
  // run's flags and object indices are left out. ParseTransientBlock reads by position, so a field
  // added or moved here must change there too.
  const EventData& e = Events();
  std::string t;
  auto add = [&t](const std::string& field) { t += "," + field; };
  add(std::to_string(e.PctDependentValues));
  add(std::to_string(transientSpecialCondition));
  add(std::to_string(Repeat(0)));
  add(std::to_string(Repeat(1)));
  add(std::to_string(e.AbsoluteTime));
  for (std::size_t k = 0; k < 2; ++k) {
    add(std::to_string(e.EventParameter[k]));
    add(std::to_string(e.EventOperator[k]));
    add(Text(e.EventValue[k]));
    add(CommonStrings::TrimBlanks(e.EventValueUnits[k]));
    add(std::to_string(e.EventFirstLocation[k]));
    add(std::to_string(e.EventFirstObject[k]));
    add(std::to_string(e.EventSecondLocation[k]));
    add(std::to_string(e.EventSecondObject[k]));
  }
  for (std::size_t k = 0; k < 2; ++k) {
    if (const CRawDataSet* table = Table(k)) {
      add(table->BuildDataSetData(true));
    } else if (StandsEmpty(k)) {
      // Written from a temporary, so saving a record does not make the block.
      add(EmptyTable(k).BuildDataSetData(true));
    } else {
      // A released table still writes a data set; without it the second table would be read from
      // the first one's place.
      CRawDataSet empty;
      add(empty.BuildDataSetData(true));
    }
  }
  return t;
}

// Reads the fields in the order BuildTransientBlock writes them, moving position past each one. A
// bad number does not stop the reading: its start is noted, the remaining fields are still taken,
// and status is set to 2 at the end, or to 0 otherwise.
void CJctTransientData::ParseTransientBlock(const std::string& line, std::int32_t& position, int separatorCode,
                                            std::int16_t& transientSpecialCondition, int& status,
                                            bool zeroPastEnd) {
  // A field that holds no number keeps its value and is noted for the junction reader.
  bool bad = false;
  auto noteBad = [&bad](std::int32_t start) {
    bad = true;
    JctRecordFields::TypeFaults::Add(start, std::string());
  };
  auto readInt = [&](std::int16_t& v) {
    int s = 0;
    const std::int32_t start = position;
    READMOD::ReadCheckedIntegerField(line, position, separatorCode, v, s);
    if (s == 1 && zeroPastEnd) v = 0;  // past the end of an older, shorter line
    if (s == 2) noteBad(start);
  };
  // Read into a copy: a block that keeps its defaults is not made.
  EventData e = Events();
  std::array<std::int16_t, 2> repeat{Repeat(0), Repeat(1)};
  readInt(e.PctDependentValues);
  std::int16_t condition = transientSpecialCondition;
  readInt(condition);
  transientSpecialCondition = condition;
  readInt(repeat[0]);
  readInt(repeat[1]);
  std::int16_t start = e.AbsoluteTime;
  readInt(start);
  e.AbsoluteTime = start;
  for (std::size_t k = 0; k < 2; ++k) {
    readInt(e.EventParameter[k]);
    readInt(e.EventOperator[k]);
    int s = 0;
    const std::int32_t start = position;
    READMOD::ReadCheckedSingleField(line, position, separatorCode, e.EventValue[k], s);
    if (s == 2) noteBad(start);
    std::string units;
    READMOD::ReadNextTextField(line, position, separatorCode, units, s, true);
    // With any other status the present units are kept.
    if (s == 0 || s == -1) e.EventValueUnits[k] = units;
    readInt(e.EventFirstLocation[k]);
    readInt(e.EventFirstObject[k]);
    readInt(e.EventSecondLocation[k]);
    readInt(e.EventSecondObject[k]);
  }
  // A line holding only defaults leaves an unmade block unmade. The fields not in the record, such
  // as StartIndex, keep their values because e began as a copy of the present events.
  if (block_ || !(e == EventData{}) || repeat[0] != 0 || repeat[1] != 0) {
    Block& block = Made();
    block.events = e;
    block.repeatTransient = repeat;
  }
  for (std::int16_t i = 0; i <= 1; ++i) {
    const std::size_t k = Slot(i);
    // Cleared before the end-of-line test, so a line that stops before the tables does not leave
    // old points behind.
    ClearAllTransientData(i, false);
    if (position > static_cast<std::int32_t>(line.size())) continue;
    if (Table(k)) {
      JctRecordFields::ReadTypeDataSet(*block_->tables[k], line, position, "time table");
      continue;
    }
    // A table read as the empty table stays unmade.
    CRawDataSet read = EmptyTable(k);
    // Taken before the read fills the set. The two text forms are compared afterwards, and the
    // table is stored only if the record changed something that the text shows.
    const std::string empty = read.BuildDataSetData(true);
    JctRecordFields::ReadTypeDataSet(read, line, position, "time table");
    if (read.BuildDataSetData(true) != empty) {
      Block& block = Made();
      block.tables[k] = std::make_unique<CRawDataSet>(std::move(read));
      block.standsEmpty[k] = false;
    }
  }
  status = bad ? 2 : 0;
}

void CJctTransientData::CopyTransientFrom(const CJctTransientData& other) {
  // Copying onto itself would clear the tables before they could be copied.
  if (&other == this) return;
  const EventData& from = other.Events();
  if (!block_ && !other.block_) {
    // Both keep their defaults: the empty tables take the preferred time unit of now.
    ClearAllTransientData(0, false);
    // If the first call made the block because the unit had changed, this one finds it and updates
    // the second slot as well.
    ClearAllTransientData(1, false);
    return;
  }
  // Makes the block, which the direct use of block_ below relies on. The run's flags are not
  // copied, nor are the object indices.
  EventData& e = EditEvents();
  e.PctDependentValues = from.PctDependentValues;
  e.AbsoluteTime = from.AbsoluteTime;
  for (std::size_t k = 0; k < 2; ++k) {
    block_->repeatTransient[k] = other.Repeat(k);
    e.EventParameter[k] = from.EventParameter[k];
    e.EventOperator[k] = from.EventOperator[k];
    e.EventValue[k] = from.EventValue[k];
    e.EventValueUnits[k] = from.EventValueUnits[k];
    e.EventFirstLocation[k] = from.EventFirstLocation[k];
    e.EventFirstObject[k] = from.EventFirstObject[k];
    e.EventSecondLocation[k] = from.EventSecondLocation[k];
    e.EventSecondObject[k] = from.EventSecondObject[k];
    const auto i = static_cast<std::int16_t>(k);
    ClearAllTransientData(i, false);
    // The clearing above leaves table i either made or standing empty, so TransientData cannot
    // return null here. A table the other object has not made, or has released, ends up empty in
    // this one.
    if (const CRawDataSet* table = other.Table(k)) TransientData(i)->CopyMeFrom(*table);
  }
}

void CJctTransientData::StartTransientRun(std::int16_t transientSpecialCondition) {
  const CRawDataSet* first = Table(0);
  // Conditions -1 and 0 both let the table count, while 1 turns it off. Only the first table
  // decides, and a table with constant values counts as none. An unmade block gives false and
  // stays unmade.
  SetTransientExists(transientSpecialCondition <= 0 && first && first->YDataVaries(1));
}

// ---- listing ------------------------------------------------------------------------------------------

std::string CJctTransientData::GetTransientTextData(const CJctCommon& parent, std::int16_t transientSpecialCondition,
                                                    const std::string& valueHeading, bool percentLine,
                                                    bool headingHasUnits, bool blankLineTab) const {
  // Tests the pointer first, so unmade and released tables count as not varying.
  auto varies = [this](std::size_t k) { return Table(k) && Table(k)->YDataVaries(1); };
  if (!varies(0) && !varies(1)) return std::string();
  const EventData& e = Events();
  std::string text = parent.NumberAndName(true, 1, false) + " Transient Data:";
  // Each line puts its break in front, so the listing ends without a trailing one.
  auto line = [&text](const std::string& content) { text += std::string(kLineBreak) + "\t" + content; };
  if (transientSpecialCondition == 1) line("Transient Special Condition set - transient data will be ignored");
  if (percentLine && e.PctDependentValues == 1) line("Dependent values are a percent of steady-state values");
  switch (e.AbsoluteTime) {
    case 0: line("Time Data"); break;
    case 1: line("Single Event Transient Data"); break;
    case 2: line("First Event of Cyclic Dual Event Transient Data"); break;
    case 3: line("First Event of Sequential Dual Event Transient Data"); break;
    default: break;
  }
  // Any location other than 1 reads as outlet, including the default -1.
  auto endWord = [](std::int16_t location) { return location == 1 ? std::string(" inlet") : std::string(" outlet"); };
  // Only the dual event kinds 2 and 3 list a second table; with 0 or 1 it is passed over even if
  // its values vary.
  const std::size_t tables = e.AbsoluteTime == 2 || e.AbsoluteTime == 3 ? 2 : 1;
  for (std::size_t k = 0; k < tables; ++k) {
    if (!varies(k)) continue;
    if (k == 1) {
      if (blankLineTab) {
        line("");
      } else {
        text += kLineBreak;
      }
      line(e.AbsoluteTime == 2 ? "Second Event of Cyclic Dual Event Transient Data"
                               : "Second Event of Sequential Dual Event Transient Data");
    }
    if (e.AbsoluteTime > 0) {
      const std::int16_t parameter = e.EventParameter[k];
      line("Event Parameter: " + JctWindowNames::GetTransientParameterName(parameter));
      // The kind decides how EventFirstObject is read: 1 to 3 make it a junction, -1 a pipe with
      // one end, and -2 the first of two pipe locations. Other kinds add no location line.
      const std::int16_t kind = PIPEMod::GetEventParameterKind(parameter);
      if (kind >= 1 && kind <= 3) {
        line("Event Location: Junction " + std::to_string(e.EventFirstObject[k]));
      } else if (kind == -1) {
        line("Event Location: Pipe " + std::to_string(e.EventFirstObject[k]) +
             endWord(e.EventFirstLocation[k]));
      } else if (kind == -2) {
        line("Event First Location: Pipe " + std::to_string(e.EventFirstObject[k]) +
             endWord(e.EventFirstLocation[k]));
        line("Event Second Location: Pipe " + std::to_string(e.EventSecondObject[k]) +
             endWord(e.EventSecondLocation[k]));
      }
      std::string criteria;
      // For parameters 8, 9 and 10 the operator field holds a valve state instead of a comparison,
      // so the value and its units are not listed.
      if (parameter == 8 || parameter == 9) {
        criteria = JctWindowNames::GetValveStateName(e.EventOperator[k], false);
      } else if (parameter == 10) {
        criteria = JctWindowNames::GetValveStateName(e.EventOperator[k], true);
      } else {
        criteria = JctWindowNames::GetEventOperatorName(e.EventOperator[k]) + " " +
                   ListNumber(e.EventValue[k]) + " " + e.EventValueUnits[k];
      }
      line("Event Criteria: " + criteria);
    }
    line("Time\t" + valueHeading +
         (e.PctDependentValues == 1 && !headingHasUnits ? " (Percent of Steady Value)" : ""));
    // Not null, because varies(k) was true at the top of the loop.
    const CRawDataSet& table = *Table(k);
    for (std::int16_t p = 1; p <= table.NumDataPoints(); ++p) {
      line(ListNumber(table.XValue(p)) + "\t" + ListNumber(table.YValue(p, 1)));
    }
    if (Repeat(k) != 0) line("Repeat data at end");
  }
  return text;
}

// ---- steady-versus-transient check -----------------------------------------------------------------------

float CJctTransientData::TransientStartValue() const {
  // Makes the table if it stands empty, so null here means it was released.
  CRawDataSet* first = TransientData(0);
  if (!first) return 0.0f;
  // With start kind 0 the run's start time is converted from seconds to the preferred unit: a
  // start at 120 seconds with minutes preferred looks up time 2. The event kinds look up 0.
  const float t0 = Events().AbsoluteTime == 0
                       ? JunctionModel::Host().TransientStartTimeSeconds() *
                             Units::GetUnitConversionFactor(Units::kTime, "seconds", PreferredTimeUnit())
                       : 0.0f;
  return first->GetInterpolatedValue(t0, 1, true);
}

int CJctTransientData::CheckRepeat(std::string& message, double ratio, bool onlyFirst) const {
  // 2 stands for no table chosen, as the valid slots are 0 and 1.
  std::size_t k = 2;
  if (Repeat(0) != 0) {
    // The second table counts only for the dual event kinds: with repeat flags 0 and 1 and start
    // kind 1, k stays 2 and the result is 0.
    k = 0;
  } else if (!onlyFirst && Repeat(1) != 0 && Events().AbsoluteTime >= 2) {
    k = 1;
  }
  // At least one point is needed, because the first and last values are read below.
  if (k == 2 || !Table(k) || Table(k)->NumDataPoints() == 0) return 0;
  const CRawDataSet& table = *Table(k);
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
  const CRawDataSet* first = Table(0);
  // Returns before errorMessage is cleared, so the caller's text is left as it was.
  if (!first || first->NumDataPoints() == 0 || JunctionModel::Host().AnalysisType() == 1) return true;
  errorMessage.clear();
  // Any condition other than 0 passes without a comparison, including the default -1.
  if (transientSpecialCondition != 0) return true;
  if (Events().AbsoluteTime >= 0) {
    const float v = TransientStartValue();
    if (!CommonNumbers::AreValuesClose(steadyValue, v, 0.999)) {
      // explain may be empty, and calling an empty std::function would throw.
      errorMessage = std::string("Inconsistent input.") + kLineBreak + kLineBreak + (explain ? explain(steadyValue, v) : "");
      return false;
    }
  }
  const int repeat = CheckRepeat(errorMessage, 0.999, false);
  // A passed repeat check ends the test as consistent, so finalCheck runs only when CheckRepeat
  // had nothing to test.
  if (repeat != 0) return repeat > 0;
  return finalCheck ? finalCheck(errorMessage) : true;
}
