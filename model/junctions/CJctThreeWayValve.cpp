// The three-way valve: data, record, scenario merge, copying, checks and solver interface.
#include "model/junctions/CJctThreeWayValve.h"

#include <algorithm>
#include <vector>

#include "common/COMMON.h"
#include "common/CommonNumbers.h"
#include "common/CommonStrings.h"
#include "common/READMOD_Fields.h"
#include "model/SOLVMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/CJctLossValve.h"
#include "model/junctions/JctEventChecks.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRecordText.h"
#include "model/junctions/JctScenarioMerge.h"
#include "model/optimization/CvrkManager.h"

// The type name is taken from the host, so the host must be available before a valve is
// constructed.
CJctThreeWayValve::CJctThreeWayValve() : openPct_(NewValveDataSet(4)) {
  JctTypeName = JunctionModel::Host().JctTypeName(27);
  JctTypeVerNum = 2;
}

CJctThreeWayValve::~CJctThreeWayValve() = default;

void CJctThreeWayValve::InitializeJctType(std::string& name, std::int16_t& maxNumPipes,
                                          std::int16_t& specialCondition) {
  name = JunctionModel::Host().JctTypeName(27);
  JctTypeName = name;
  maxNumPipes = 3;
  specialCondition = 0;
  Multipliers.Reset();
  openPct_ = NewValveDataSet(4);
  // -1 marks the opening and both Cv values as not entered; JctPropertiesOK accepts values from 0
  // up. Zero would not do as the mark, because a Cv of 0 means a closed path.
  PctOpen = -1.0f;
  SetCv1(-1.0f);
  SetCv2(-1.0f);
  OptimizeLevel = 0;
  Constraints.ClearConstraints();
  JctCostDBDesc = "NA";
  ResetTransientData();
  TransientSpecialCondition = 0;
  JctHasPipeValues = false;
  JctHasRestrictedArea = false;
  JctHasCostData = true;
  JctHasConstraints = true;
  JctSupportsSpecialCondition = true;
  JctHasEvents = true;
  JctSupportsTransientData = true;
  JctDirectionalType = false;
  JctSupportsReferencePressure = false;
  definedItems_.Clear();
}

// Junction indexes start at 1, so a smaller index means the valve has no parent yet. Callers have
// to allow for a null result.
CJctCommon* CJctThreeWayValve::ParentJct() const {
  if (ParentJctIndex < 1) return nullptr;
  return JunctionModel::Host().Jct(ParentJctIndex);
}

// Sets the user's value and the solver's value together. During a solution SetSolverLossValue
// changes Cv1Solver alone, which leaves the entered value untouched.
void CJctThreeWayValve::SetCv1(float value) {
  cv1_ = value;
  Cv1Solver = value;
}

void CJctThreeWayValve::SetCv2(float value) {
  cv2_ = value;
  Cv2Solver = value;
}

// Derives the parent's special condition from the Cv values and overwrites whatever was set there.
// Without a parent it does nothing.
void CJctThreeWayValve::UpdateSpecialConditionFromCv() {
  if (ParentJctIndex <= 0) return;
  CJctCommon* jct = ParentJct();
  if (jct == nullptr) return;
  std::int16_t condition = 0;
  // The case of both paths closed must be tested first, or it would be taken for 3. Cv values 0
  // and 0 give 1, 0 and 50 give 3, 50 and 0 give 4. The test is for exactly 0, so a Cv of -1 (not
  // entered) does not count as closed.
  if (cv1_ == 0.0f && cv2_ == 0.0f) condition = 1;
  else if (cv1_ == 0.0f) condition = 3;
  else if (cv2_ == 0.0f) condition = 4;
  jct->SetSpecialCondition(condition);
}

// ---- open-percentage table ---------------------------------------------------------------------------

void CJctThreeWayValve::AddOpenPct(float pct, float cv1, float area1, float cv2, float area2) {
  // The table may have been dropped by ClearAllOpenPctData(true), so it is made again when needed.
  if (!openPct_) openPct_ = NewValveDataSet(4);
  // The first call returns the index of the new point, and the other three use it so that all four
  // values belong to one opening. Columns 1 and 2 hold Cv and area of the first path, 3 and 4
  // those of the second; the lookups elsewhere rely on columns 1 and 3 being the Cv values.
  const std::int16_t point = openPct_->AddXYData(pct, cv1, 1, -2);
  openPct_->AddXYData(pct, area1, 2, point);
  openPct_->AddXYData(pct, cv2, 3, point);
  openPct_->AddXYData(pct, area2, 4, point);
}

// With true the table is null afterwards and must be tested before use. With false an empty table
// remains, which ParseJctTypeData and CopyJctTypeFrom need because they use it directly
// afterwards.
void CJctThreeWayValve::ClearAllOpenPctData(bool terminateObject) {
  if (terminateObject) {
    openPct_.reset();
    return;
  }
  openPct_ = NewValveDataSet(4);
}

namespace {

// The value column (0 the opening) at which the table's Cv column gives the Cv; reverse turns a
// decreasing Cv list round before the search (the area lookup), otherwise a decreasing list is
// searched from its end.
float LookupThreeWay(const CRawDataSet* table, float localCv, std::int16_t cvColumn, std::int16_t valueColumn,
                     bool reverse) {
  const float na = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable));
  // Values at or below this mark count as missing, both for the Cv asked for and for the points of
  // the table.
  const float threshold = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing, true));
  if (table == nullptr || table->NumDataPoints() < 2 || localCv < threshold) return na;
  std::vector<float> c, p;
  for (std::int16_t i = 1; i <= table->NumDataPoints(); ++i) {
    const float cv = table->YValue(i, cvColumn);
    const float value = valueColumn == 0 ? table->XValue(i) : table->YValue(i, valueColumn);
    // A point lacking either value is left out of both lists, so c and p stay paired by index. A
    // point without an area can therefore still serve a lookup of the opening.
    if (cv > threshold && value > threshold) {
      c.push_back(cv);
      p.push_back(value);
    }
  }
  const std::size_t n = c.size();
  // The count is tested again because points may have been dropped, and an interval needs two.
  if (n < 2) return na;
  // A Cv that matches an end within rounding returns that end's value directly, before the
  // interval search.
  if (CommonNumbers::AreValuesClose(localCv, c.front(), 0.99999)) return p.front();
  if (CommonNumbers::AreValuesClose(localCv, c.back(), 0.99999)) return p.back();
  // The direction is judged from the two ends alone, so the search expects the Cv values between
  // them to run the same way. Equal ends are treated as increasing.
  bool decreasing = c.front() > c.back();
  if (decreasing && reverse) {
    // Both lists must be turned round together, or each Cv would be paired with the wrong value.
    std::reverse(c.begin(), c.end());
    std::reverse(p.begin(), p.end());
    decreasing = false;
  }
  // Starting at n stands for no interval found; the test after the search turns that into the
  // not-applicable value.
  std::size_t a = n;  // the interval [a, a + 1]
  if (!decreasing) {
    // A Cv outside the table uses the nearest end interval: the first two points below the start,
    // the last two above the end.
    if (localCv < c.front()) {
      a = 0;
    } else if (localCv > c.back()) {
      a = n - 2;
    } else {
      // The first larger Cv closes the interval. For Cv values 0, 10, 30 at openings 0, 50, 100, a
      // Cv of 20 stops at j = 2, takes the interval from 10 to 30 and gives an opening of 75.
      for (std::size_t j = 1; j < n; ++j) {
        if (c[j] > localCv) {
          a = j - 1;
          break;
        }
      }
    }
  } else {
    if (localCv < c.back()) {
      a = n - 2;
    } else if (localCv > c.front()) {
      a = 0;
    } else {
      // The loop body starts at n - 2, so a + 1 is a valid index, and the decrement inside the
      // test lets the unsigned index reach 0 without wrapping round. For 30, 10, 0 at openings 0,
      // 50, 100, a Cv of 20 stops at i = 0 and gives 25.
      for (std::size_t i = n - 1; i-- > 0;) {
        if (c[i] > localCv) {
          a = i;
          break;
        }
      }
    }
  }
  if (a >= n - 1) return na;
  return CommonNumbers::LinearInterpolate(localCv, c[a], c[a + 1], p[a], p[a + 1]);
}

}  // namespace

float CJctThreeWayValve::GetOpenPctFromCV(float localCv, std::int16_t yColumn) const {
  return LookupThreeWay(openPct_.get(), localCv, yColumn, 0, false);
}

// The first column is searched for the Cv and the second supplies the area, so the columns belong
// in pairs: 1 with 2, and 3 with 4.
float CJctThreeWayValve::GetAreaFromCV(float localCv, std::int16_t yColumn1, std::int16_t yColumn2) const {
  return LookupThreeWay(openPct_.get(), localCv, yColumn1, yColumn2, true);
}

// ---- record -----------------------------------------------------------------------------------------

std::string CJctThreeWayValve::BuildJctTypeData(bool customJctDataOnly) const {
  using JctRecordText::Number;
  // The order written here is the order ParseJctTypeData reads and the slot order of the scenario
  // merge, so the three must change together. The short form ends after the multipliers.
  std::string t;
  t += "," + Number(PctOpen);
  t += "," + Number(cv1_);
  t += "," + Number(cv2_);
  t += "," + ValveDataSetText(openPct_.get());
  t += "," + ValveDataSetText(Multipliers.Set());
  if (!customJctDataOnly) {
    t += "," + std::to_string(OptimizeLevel) + Constraints.BuildNames();
    t += "," + CommonStrings::EncodeCommas(JctCostDBDesc, "", true);
    t += BuildTransientBlock(TransientSpecialCondition);
  }
  return t;
}

void CJctThreeWayValve::ParseJctTypeData(const std::string& line, std::int32_t& position, int separatorCode,
                                         bool customJctDataOnly, std::int16_t /*dataVersion*/, int& errFlag,
                                         std::int16_t /*fromVersion*/) {
  int status = 0;
  auto readSingle = [&](float& v) {
    const std::int32_t start = position;
    READMOD::ReadCheckedSingleField(line, position, separatorCode, v, status);
    if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
  };
  readSingle(PctOpen);
  // The Cv is read into a local and passed through SetCv1 so that the solver's copy follows.
  // Starting from the current value keeps it if the read leaves the variable alone.
  float cv = cv1_;
  readSingle(cv);
  SetCv1(cv);
  cv = cv2_;
  readSingle(cv);
  SetCv2(cv);
  // Old points are dropped and a table is guaranteed to exist before it is dereferenced on the
  // next line.
  ClearAllOpenPctData(false);
  JctRecordFields::ReadTypeDataSet(*openPct_, line, position, "open percentage table");
  Multipliers.ParseFrom(line, position);
  if (!customJctDataOnly) {
    {
      const std::int32_t start = position;
      READMOD::ReadCheckedIntegerField(line, position, separatorCode, OptimizeLevel, status);
      if (status == 2) JctRecordFields::NoteTypeFault(errFlag, start, std::string());
    }
    {
      const std::int32_t start = position;
      if (!Constraints.ParseNames(line, position, separatorCode)) {
        JctRecordFields::NoteTypeFault(errFlag, start, "the constraint count is out of range; read as 0");
      }
    }
    std::string cost = JctCostDBDesc;
    READMOD::ReadNextTextField(line, position, separatorCode, cost, status, true);
    JctCostDBDesc = CommonStrings::DecodeCommas(cost, true);
    {
      int blockStatus = 0;
      ParseTransientBlock(line, position, separatorCode, TransientSpecialCondition, blockStatus);
      // A fault in the transient block sets the flag just when it is still 0, so an earlier fault
      // code is kept.
      if (blockStatus == 2 && errFlag == 0) errFlag = 1;
    }
  }
  // This has to come after both Cv values are known, and it runs for the short record too.
  UpdateSpecialConditionFromCv();
}

std::string CJctThreeWayValve::RemoveNonCustomData(const std::string& text) const {
  std::string result = text;
  for (int n = 2; n <= 4; ++n) result = CommonStrings::ClearDelimitedField(result, n, 0);
  return result;
}

// ---- scenario merge --------------------------------------------------------------------------------------

void CJctThreeWayValve::SetDataOrigin(std::int16_t slot, const std::string& scenarioName) {
  // Group 0 means the slot has no group and is ignored. Several slots can share a group, for
  // example 15 to 22 all set group 16; the latest call for a shared group decides the name kept.
  std::int16_t group = 0;
  switch (slot) {
    case 1: group = 2; break;
    case 4: group = 3; break;
    case 2: group = 4; break;
    case 3: group = 5; break;
    case 6: group = 6; break;
    case 7:
    case 8: group = 7; break;
    case 5: group = 8; break;
    case 9: group = 9; break;
    case 31: group = 10; break;
    case 32: group = 11; break;
    case 10: group = 12; break;
    case 11: group = 13; break;
    case 12:
    case 13: group = 14; break;
    case 14: group = 15; break;
    default:
      if (slot >= 15 && slot <= 22) group = 16;
      else if (slot >= 23 && slot <= 30) group = 17;
      break;
  }
  if (group > 0) dataOrigin_[group] = scenarioName;
}

std::string CJctThreeWayValve::DataOrigin(std::int16_t group) const {
  // Looking the group up with find leaves the map unchanged; a group without a recorded origin
  // gives empty text.
  auto it = dataOrigin_.find(group);
  return it == dataOrigin_.end() ? std::string() : it->second;
}

std::string CJctThreeWayValve::BuildJctTypeScenarioData(int action, std::int32_t& position,
                                                        const std::string& scenarioLine,
                                                        std::int32_t& parentPosition, const std::string& parentLine,
                                                        int separatorCode, int& dataSource,
                                                        const std::string& scenarioName) {
  JctScenarioMerge m(action, position, scenarioLine, parentPosition, parentLine, separatorCode, dataSource,
                     scenarioName, [this, &scenarioName](std::int16_t slot) { SetDataOrigin(slot, scenarioName); });
  // The slots must be taken in record order because both read positions move forward with them.
  // Slots 1 to 3 are the opening and the two Cv values, and slots 4 and 5 are the open percentage
  // table and the multipliers, which are handled as whole data sets.
  for (std::int16_t slot = 1; slot <= 3; ++slot) m.Plain(slot);
  m.DataSet(4);
  m.DataSet(5);
  // Action 3 stops after the tables, which matches the short form of BuildJctTypeData.
  if (action != 3) {
    m.Plain(6);
    // Slot 7 is the constraint count and slot 8 the names that follow it. Their number varies, so
    // they cannot be taken as a fixed run of plain fields.
    m.CountAndRun(7, 8, 2708);
    m.Plain(9);
    for (std::int16_t slot = 10; slot <= 30; ++slot) m.Plain(slot);
    m.DataSet(31);
    m.DataSet(32);
  }
  return m.Output();
}

std::string CJctThreeWayValve::BuildJctTypeScenarioData(std::int16_t actionType, std::int32_t& iPos,
                                                        const std::string& scenarioString,
                                                        std::int16_t /*numScenarioPipes*/, std::int32_t& parentPos,
                                                        const std::string& parentString,
                                                        std::int16_t /*numParentPipes*/, int sepType,
                                                        std::int32_t /*jctTypeDataSource*/,
                                                        const std::string& scenarioName, std::int16_t scenarioAppNum,
                                                        std::int16_t& scenarioDataVer, std::int16_t /*parentAppNum*/,
                                                        std::int16_t& parentDataVer) {
  // A negative application number makes both data versions equal to this class's own version.
  if (scenarioAppNum < 0) scenarioDataVer = parentDataVer = JctTypeVerNum;
  // The incoming data source is not used: the merge starts from 0, and what it leaves in this
  // local is dropped.
  int source = 0;
  return BuildJctTypeScenarioData(static_cast<int>(actionType), iPos, scenarioString, parentPos, parentString, sepType,
                                  source, scenarioName);
}

void CJctThreeWayValve::CopyJctTypeFrom(const CJctCommon& source, std::int16_t /*copyLevel*/) {
  // A source of another type, or this same object, copies nothing, but the special condition is
  // still derived again at the end.
  const CJctThreeWayValve* other = source.JctType == 27 ? source.TypedSlot<CJctThreeWayValve>(27) : nullptr;
  if (other != nullptr && other != this) {
    PctOpen = other->PctOpen;
    SetCv1(other->cv1_);
    SetCv2(other->cv2_);
    // Emptying first makes sure a table exists to copy into. If the source has none, this valve
    // ends up with an empty table instead of its old points.
    ClearAllOpenPctData(false);
    if (other->openPct_) openPct_->CopyMeFrom(*other->openPct_);
    Multipliers.CopyFrom(other->Multipliers);
    CopyOptimizationData(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
    CopyTransientFrom(*other);
  }
  UpdateSpecialConditionFromCv();
}

// ---- checks --------------------------------------------------------------------------------------------

void CJctThreeWayValve::CopyOptimizationData(const CJctType& other) {
  const auto* same = dynamic_cast<const CJctThreeWayValve*>(&other);
  // Data of another junction type is silently ignored.
  if (same == nullptr) return;
  OptimizeLevel = same->OptimizeLevel;
  Constraints = same->Constraints;
}

void CJctThreeWayValve::SetPipeOrder(CJctCommon& parent, std::int16_t pipe1, std::int16_t pipe2,
                                     std::int16_t pipe3) {
  // The order has meaning for the solver: the pipe in slot 2 carries the first path and the pipe
  // in slot 3 the second, as SetupInitialSolverData uses them.
  if (parent.PipeNumber(1) == pipe1 && parent.PipeNumber(2) == pipe2 && parent.PipeNumber(3) == pipe3) return;
  parent.RemoveAllPipes();
  parent.AddPipe(pipe1, true, false);
  parent.AddPipe(pipe2, true, false);
  parent.AddPipe(pipe3, true, false);
}

bool CJctThreeWayValve::JctConnectionsOK(CJctCommon& parent) {
  if (NumJctTypePipes != parent.NumberOfPipes()) NumJctTypePipes = parent.NumberOfPipes();
  const bool ok = parent.NumberOfPipes() == 3;
  definedItems_.Add("Pipe Connections", ok);
  return ok;
}

bool CJctThreeWayValve::JctPropertiesOK(CJctCommon& /*parent*/, bool /*allowExtendedResults*/) {
  // The lambda records each property before it updates the result, so the check does not stop at
  // the first gap and the list names all that is missing.
  bool all = true;
  auto item = [&](const std::string& name, bool defined) {
    definedItems_.Add(name, defined);
    all = all && defined;
  };
  item("Percent Open", PctOpen >= 0.0f);
  // A Cv of 0 is a closed path and counts as defined; the -1 set at initialization does not.
  item("Cv Pipe #1", cv1_ >= 0.0f);
  item("Cv Pipe #2", cv2_ >= 0.0f);
  AddEventValueCheckLines(*this, item);
  return all;
}

void CJctThreeWayValve::GetPropertyDefinedString(std::int16_t& line, std::int16_t status, bool definitionOnly,
                                                 std::string& text) {
  definedItems_.GetPropertyDefinedString(line, status, definitionOnly, text);
}

bool CJctThreeWayValve::SteadyTransientConsistent(const CJctCommon& parent, std::string& errorMessage) const {
  const std::int16_t condition = parent.SpecialCondition();
  // A closed path replaces the entered opening in the comparison. Condition 3 closes the first
  // path and counts as 0 percent, condition 4 closes the second and counts as 100, so an entered
  // 40 is compared as 100 under condition 4.
  const float steady = condition == 3 ? 0.0f : (condition == 4 ? 100.0f : PctOpen);
  auto F = [](float x) { return CommonStrings::FormatNumberForDisplay(x, false); };
  auto explain = [&](float s, float v) {
    std::string lines;
    if (condition == 3) lines = "Steady-state split flow pipe #1 is closed.";
    else if (condition == 4) lines = "Steady-state split flow pipe #2 is closed.";
    else lines = "Steady-state actual open percentage is " + F(s) + ".";
    return lines + "\r\nInitial transient open percentage is " + F(v) + ".";
  };
  return SteadyTransientConsistentFrame(TransientSpecialCondition, steady, explain, errorMessage);
}

std::string CJctThreeWayValve::GetTransientTextData() const {
  const CJctCommon* jct = ParentJct();
  return jct != nullptr
             ? CJctTransientData::GetTransientTextData(*jct, TransientSpecialCondition, "Open Percent", false)
             : std::string();
}

std::int32_t CJctThreeWayValve::ChangeJctSpecificParams(std::int16_t parameterID, std::int16_t changeCode,
                                                        float newSingle, std::int16_t newInt,
                                                        const std::string& /*newText*/) {
  switch (parameterID) {
    case 4:
      // This case just checks the requested condition and stores nothing here; 0, 3 and 4 are
      // accepted, and other values, 1 included, return 4.
      return newInt == 0 || newInt == 3 || newInt == 4 ? 0 : 4;
    case 5:
      return JctConstraintList::ChangeOptimizationLevel(OptimizeLevel, changeCode, newInt);
    case 2700: {
      // The change is tried on a copy, so an error or a negative result leaves the valve as it
      // was.
      float result = PctOpen;
      int error = 0;
      CommonNumbers::ApplyGlobalEditChangeSingle(changeCode, newSingle, result, error);
      if (error != 0) return error;
      if (result < 0.0f) return 4;
      PctOpen = result;
      // With points in the table the Cv values follow the new opening; without points the entered
      // ones stay.
      if (openPct_ && openPct_->NumDataPoints() > 0) {
        SetCv1(openPct_->GetInterpolatedValue(PctOpen, 1, true));
        SetCv2(openPct_->GetInterpolatedValue(PctOpen, 3, true));
      }
      return 0;
    }
    default:
      return 2;
  }
}

// ---- solver interface ----------------------------------------------------------------------------------

float CJctThreeWayValve::PathK(float cv, std::int16_t slot, float keep) const {
  // A closed path has no finite K, since K grows without limit as Cv goes to 0, so -1 stands for
  // closed.
  if (cv == 0.0f) return -1.0f;
  const CJctCommon* jct = ParentJct();
  // The slot is tested for a pipe before its index is asked for. Without a parent or a pipe there
  // is nothing to convert with, and the caller's earlier K is returned.
  const std::int16_t pipe = jct != nullptr && jct->PipeNumber(slot) != 0 ? jct->PipeIndex(slot) : 0;
  return pipe > 0 ? SOLVMOD::ConvertCvToK(pipe, cv) : keep;
}

// The order matters: the steady Cv values are taken from the input, the special condition closes
// paths, K is computed from the result, and then the solver's copies are set. The entered Cv
// values stay unchanged.
void CJctThreeWayValve::SetupInitialSolverData(std::int32_t solverType) {
  PctOpenSolver = PctOpen;
  SteadyCV1 = cv1_;
  SteadyCV2 = cv2_;
  const CJctCommon* jct = ParentJct();
  const std::int16_t condition = jct != nullptr ? jct->SpecialCondition() : 0;
  // Condition 3 closes the first path, 4 the second and 1 both. An entered Cv of 50 under
  // condition 3 becomes 0 here and gives a K of -1 below.
  if (condition == 3 || condition == 1) SteadyCV1 = 0.0f;
  if (condition == 4 || condition == 1) SteadyCV2 = 0.0f;
  SteadyK1 = PathK(SteadyCV1, 2, SteadyK1);
  SteadyK2 = PathK(SteadyCV2, 3, SteadyK2);
  Cv1Solver = SteadyCV1;
  Cv2Solver = SteadyCV2;
  K1Solver = SteadyK1;
  K2Solver = SteadyK2;
  if (solverType == 0) {
    StartTransientRun(TransientSpecialCondition);
    SetStartIndex(0);
  }
  // A goal-seek variable of the opening works in fractions: its solver bounds become percent.
  if (ParentJctIndex > 0 && jct != nullptr && JunctionModel::Host().GoalSeekAvailable() &&
      jct->IsVRKVariableTypeUsed(0)) {
    CvrkVariable* variable =
        GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.GetVarIndexForJunction(jct->Number(), 0));
    const float undefined = static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialMissing));
    if (variable != nullptr) {
      // A bound that was not entered stays unscaled. The test looks at the user's bound while the
      // scaling changes the solver's, so 0.25 becomes 25. The scaling is done in place, so the
      // solver bounds must hold fractions when this method is called.
      if (variable->BoundLower > undefined) variable->BoundLowerSolver *= 100.0f;
      if (variable->BoundUpper > undefined) variable->BoundUpperSolver *= 100.0f;
    }
  }
}

void CJctThreeWayValve::SetSolverLossValue(double& newPctOpen) {
  // The limited value goes back to the caller through the reference, so a solver step to 104.2
  // continues from 100.
  newPctOpen = std::clamp(newPctOpen, 0.0, 100.0);
  PctOpenSolver = static_cast<float>(newPctOpen);
  // Without a table the solver's Cv values stay as they are, and the K values below are computed
  // from them.
  if (openPct_) {
    Cv1Solver = openPct_->GetInterpolatedValue(PctOpenSolver, 1, true);
    Cv2Solver = openPct_->GetInterpolatedValue(PctOpenSolver, 3, true);
  }
  K1Solver = PathK(Cv1Solver, 2, K1Solver);
  K2Solver = PathK(Cv2Solver, 3, K2Solver);
}

void CJctThreeWayValve::TransferPLDAndVRKValuesToSolver(std::int16_t valueType, std::int16_t parameter,
                                                        float valueToSet) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  // The value arrives as a fraction and the solver opening is in percent, so 0.35 becomes 35. The
  // local is needed because SetSolverLossValue may change its argument.
  double pct = static_cast<double>(valueToSet) * 100.0;
  SetSolverLossValue(pct);
}

// A call with resetFlag false saves the user's opening and puts the solver's in its place; a later
// call with true brings the saved one back. The calls have to come as a pair, because a second
// false call would save the solver's value over the user's.
void CJctThreeWayValve::TransferSolverValuesToUser(std::int16_t valueType, std::int16_t parameter, bool resetFlag) {
  if ((valueType != 0 && valueType != 2) || parameter != 0) return;
  if (resetFlag) {
    PctOpen = savedPctOpen_;
  } else {
    savedPctOpen_ = PctOpen;
    std::string units;
    float solver = 0.0f;
    // The value type is fixed at 2 because GetSolverValueInUserUnits returns 0 for type 0, which
    // this method also accepts.
    PctOpen = GetSolverValueInUserUnits(2, 0, units, solver);
  }
  // The Cv values are recomputed in both directions, so they match the opening whether it was just
  // replaced or restored.
  if (openPct_) {
    SetCv1(openPct_->GetInterpolatedValue(PctOpen, 1, true));
    SetCv2(openPct_->GetInterpolatedValue(PctOpen, 3, true));
  }
}

float CJctThreeWayValve::GetSolverValueInUserUnits(std::int16_t valueType, std::int16_t parameter,
                                                   std::string& returnUnits, float& solverValue) {
  returnUnits.clear();
  // Type 1 needs transient data and ignores the parameter, while type 2 needs parameter 0. In the
  // refused cases the result is 0, the units are empty and solverValue is left as the caller had
  // it.
  if (valueType == 1) {
    if (!Events().TransientExists) return 0.0f;
  } else if (valueType != 2 || parameter != 0) {
    return 0.0f;
  }
  // The two outputs differ in scale: an opening of 35 gives 0.35 in solverValue and returns 35.
  solverValue = PctOpenSolver / 100.0f;
  returnUnits = "Percent";
  return solverValue * 100.0f;
}
