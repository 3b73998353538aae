// CJctCommon: run-time event copies, the time-step update, run messages, the result archive,
// the clearing of results and the optimization status members.
#include "model/junctions/CJctCommon.h"

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/GLOBAL.h"
#include "common/READMOD_Fields.h"
#include "model/SOLVMOD_Model.h"
#include "model/curves/CRawDataSet.h"
#include "model/junctions/CJctHost.h"
#include "model/junctions/JctRecordText.h"
#include "model/optimization/CvrkManager.h"

// ---- events and time steps ----------------------------------------------------------------------

const CJctCommon::RunEvent& CJctCommon::EventNotSet() {
  // The fields are filled by position, so this list must follow the order in which RunEvent
  // declares its members. The object is static, which lets RunEventAt hand out a reference to it
  // that never dangles.
  static constexpr RunEvent kNotSet{0, -1, -1, 0.0f, -1, -1, 0, -1, -1, 0};
  return kNotSet;
}

// While runEvents_ is null, bit i of partDefaults_ tells which of two shared constants stands for
// event i: a set bit means EventNotSet(), a clear bit a default RunEvent. With the low two bits at
// binary 10, event 0 reads as new and event 1 as not set. An index other than 0 or 1 also reads as
// new. A caller should not keep the reference across SetEvent, which may move the value into the
// array.
const CJctCommon::RunEvent& CJctCommon::RunEventAt(std::int16_t i) const {
  static constexpr RunEvent kNew{};
  if (i != 0 && i != 1) return kNew;
  const auto k = static_cast<std::size_t>(i);
  if (runEvents_) return (*runEvents_)[k];
  return (partDefaults_ >> k & 1U) != 0 ? EventNotSet() : kNew;
}

// Stores an event in the cheapest form that can hold it: one bit for either of the two constant
// values, the heap array for anything else. Once the array exists it is used for every later
// write, and RunEventAt no longer looks at the bits.
void CJctCommon::SetEvent(std::int16_t i, std::int16_t repeat, std::int16_t parameter, std::int16_t op,
                          float valueSolver, std::int16_t firstLocation, std::int16_t firstObject,
                          std::int16_t firstObjectIndex, std::int16_t secondLocation,
                          std::int16_t secondObject, std::int16_t secondObjectIndex) {
  if (i != 0 && i != 1) return;
  const auto k = static_cast<std::size_t>(i);
  const RunEvent event{repeat,       parameter,      op,           valueSolver,     firstLocation,
                       firstObject,  firstObjectIndex, secondLocation, secondObject, secondObjectIndex};
  if (!runEvents_) {
    const auto bit = static_cast<std::uint8_t>(1U << k);
    if (event == RunEvent{}) {
      // Only this event's bit changes, so the other event and any further bits in partDefaults_
      // stay as they are.
      partDefaults_ = static_cast<std::uint8_t>(partDefaults_ & ~bit);
      return;
    }
    if (event == EventNotSet()) {
      partDefaults_ = static_cast<std::uint8_t>(partDefaults_ | bit);
      return;
    }
    // Both events are read before runEvents_ is assigned, so RunEventAt still answers from the
    // bits and the other event keeps its value. If event 1 was not set and event 0 gets real data,
    // the array starts as new and not set, then slot 0 is overwritten below.
    runEvents_ = std::make_unique<std::array<RunEvent, 2>>(std::array<RunEvent, 2>{RunEventAt(0), RunEventAt(1)});
  }
  (*runEvents_)[k] = event;
}

bool CJctCommon::TransientDataExists() const {
  if (!specificJunctionType_ || !specificJunctionType_->JctSupportsTransientData) return false;
  const CRawDataSet* data = specificJunctionType_->TransientData(0);
  // Having a data set is not enough: the junction counts as transient only when the set reports
  // that its Y data varies.
  return data != nullptr && data->YDataVaries(1);
}

void CJctCommon::TransientUpdate() {
  if (specificJunctionType_) specificJunctionType_->TransientUpdate();
  SetReservoirElevation();
  // Copied last, so that a change the two calls above make to SpecialConditionSolver is already
  // included in this step's value.
  SpecialConditionForTimeStep = SpecialConditionSolver;
}

void CJctCommon::AddTransientMessage(const std::string& newMessage, float currentTime) {
  // Slot 0 is a placeholder and messages count from 1, so the vector must hold one more element
  // than NumTransientMessages. After a clear, the first message lands at index 1 and the count
  // becomes 1.
  transientMessages_.push_back(RunMessage{newMessage, currentTime});
  ++NumTransientMessages;
  SOLVMOD::AddTransientMessage(newMessage, number_, currentTime);
}

void CJctCommon::ClearTransientMessages() {
  NumTransientMessages = 0;
  // Leaves exactly the placeholder at index 0, which the 1-based getters rely on.
  transientMessages_.assign(1, RunMessage{});
}

std::string CJctCommon::TransientMessages(std::int32_t i) const {
  // An index outside 1 to NumTransientMessages gives an empty text, so the placeholder is never
  // returned.
  return i >= 1 && i <= NumTransientMessages ? transientMessages_[static_cast<std::size_t>(i)].text : std::string();
}

float CJctCommon::TransientMessageTime(std::int32_t i) const {
  return i >= 1 && i <= NumTransientMessages ? transientMessages_[static_cast<std::size_t>(i)].time : 0.0f;
}

// ---- result archive ---------------------------------------------------------------------------------

std::string CJctCommon::ArchiveOutput() const {
  // The fields have no names, so their order is the format and UnarchiveOutput must read them in
  // the same sequence. Junction 12 with status 1, no costs, no constraints and no valve or pump
  // tail gives 12, temperature, pressure, 1, 0, 0, 0, 0.
  std::string text = std::to_string(number_) + "," + JctRecordText::Number(OutputTemperatureStag) + "," +
                     JctRecordText::Number(OutputPressureStag) + "," + std::to_string(ModelStatus) + "," +
                     std::to_string(numCostTypeAmounts_);
  for (std::int16_t i = 1; i <= numCostTypeAmounts_; ++i) {
    const std::string desc = CommonStrings::TrimBlanks(Costs().typeDBDescs[static_cast<std::size_t>(i)]);
    text += "," + std::to_string(CostType(i)) + "," + JctRecordText::Number(CostTypeAmount(i)) + "," + desc;
  }
  const bool constraints = specificJunctionType_ && specificJunctionType_->JctHasConstraints && maxParams_ > 0;
  if (constraints) {
    const std::int16_t c = specificJunctionType_->NumConstraints();
    // Both counts precede the values so that a reader can size or skip the block. Counts of 2 and
    // 3 are followed by six values: constraint 1 for parameters 1 to 3, then constraint 2.
    text += "," + std::to_string(c) + "," + std::to_string(maxParams_);
    for (std::int16_t k = 1; k <= c; ++k) {
      for (std::int16_t p = 1; p <= maxParams_; ++p) text += "," + std::to_string(ContinousConstraintStatus(k, p));
    }
  } else {
    // Two zero counts hold the place of the block, which keeps the tail at the position the reader
    // expects.
    text += ",0,0";
  }
  if (JctType == 9 && specificJunctionType_) {
    // The tail opens with the junction type as its marker, and the reader picks the fields to read
    // from that marker.
    text += ",9," + JctRecordText::Flag(specificJunctionType_->ValveFailed()) + "," +
            JctRecordText::Number(specificJunctionType_->ValveFailureTime());
  } else if (JctType == 17 && specificJunctionType_) {
    text += ",17," + JctRecordText::Flag(specificJunctionType_->IsPumpControlling());
  } else {
    text += ",0";
  }
  return text;
}

void CJctCommon::UnarchiveOutput(const std::string& archiveString) {
  // Every read below shares this cursor, so each stored field has to be consumed even when its
  // value is not wanted. A member is assigned only when its read gives status 0; otherwise it
  // keeps its present value.
  std::int32_t position = 1;
  int status = 0;
  std::string text;
  // The junction number is read only to step past it; it is not compared with number_.
  READMOD::ReadNextTextField(archiveString, position, 0, text, status, false);
  double value = 0.0;
  READMOD::ReadNextDoubleField(archiveString, position, 0, value, status);
  if (status == 0) OutputTemperatureStag = value;
  READMOD::ReadNextDoubleField(archiveString, position, 0, value, status);
  if (status == 0) OutputPressureStag = value;
  std::int16_t integer = 0;
  READMOD::ReadNextIntegerField(archiveString, position, 0, integer, status);
  if (status == 0) ModelStatus = integer;
  std::int16_t count = 0;
  READMOD::ReadNextIntegerField(archiveString, position, 0, count, status);
  // An unreadable count is taken as zero, so no cost entries are read.
  ResetCostTypeAmounts(status == 0 ? count : 0);
  for (std::int16_t i = 1; i <= numCostTypeAmounts_; ++i) {
    READMOD::ReadNextIntegerField(archiveString, position, 0, integer, status);
    if (status == 0) SetCostType(i, integer);
    float amount = 0.0f;
    READMOD::ReadNextSingleField(archiveString, position, 0, amount, status);
    if (status == 0) SetCostTypeAmount(i, amount);
    READMOD::ReadNextTextField(archiveString, position, 0, text, status, true);
    if (status == 0) SetCostTypeDBDesc(i, text);
  }
  std::int16_t c = 0;
  std::int16_t m = 0;
  READMOD::ReadNextIntegerField(archiveString, position, 0, c, status);
  READMOD::ReadNextIntegerField(archiveString, position, 0, m, status);
  const bool hasConstraints = specificJunctionType_ && specificJunctionType_->JctHasConstraints;
  // The stored table is accepted only if its constraint count equals that of the present junction
  // type. The parameter count has nothing to match and is taken over from the text.
  const bool matches = hasConstraints && c == specificJunctionType_->NumConstraints() && m > 0;
  if (matches) {
    maxParams_ = m;
    constraintStatus_.assign(static_cast<std::size_t>(m) + 1, std::vector<std::int16_t>(static_cast<std::size_t>(c) + 1, 0));
    // The text runs constraint by constraint, while the table is indexed by parameter first, hence
    // the swapped subscripts in the assignment.
    for (std::int16_t k = 1; k <= c; ++k) {
      for (std::int16_t p = 1; p <= m; ++p) {
        READMOD::ReadNextIntegerField(archiveString, position, 0, integer, status);
        if (status == 0) constraintStatus_[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)] = integer;
      }
    }
  } else {
    // The counts come from the file: the skipping ends with the text whatever they say.
    const std::int64_t stored = static_cast<std::int64_t>(std::max<std::int16_t>(c, 0)) * std::max<std::int16_t>(m, 0);
    // Stepping over the unwanted values brings the cursor to the tail. Stored counts of 2 and 3
    // skip six fields; a negative count skips none.
    for (std::int64_t k = 0; k < stored; ++k) {
      READMOD::ReadNextTextField(archiveString, position, 0, text, status, false);
      if (status == 1) break;
    }
    maxParams_ = 0;
    constraintStatus_.resize(1);
  }
  std::int16_t tail = 0;
  READMOD::ReadNextIntegerField(archiveString, position, 0, tail, status);
  // Without a readable marker, the valve and pump state stays as it was.
  if (status != 0 || !specificJunctionType_) return;
  if (tail == 9) {
    std::int16_t failed = 0;
    READMOD::ReadNextBooleanField(archiveString, position, 0, failed, status);
    if (status == 0) specificJunctionType_->SetValveFailed(failed != 0);
    float time = 0.0f;
    READMOD::ReadNextSingleField(archiveString, position, 0, time, status);
    if (status == 0) specificJunctionType_->SetValveFailureTime(time);
  } else if (tail == 17) {
    std::int16_t controlling = 0;
    READMOD::ReadNextBooleanField(archiveString, position, 0, controlling, status);
    if (status == 0) specificJunctionType_->SetIsPumpControlling(controlling != 0);
  }
}

// There is one saved pair, so a second save replaces the first. Only the stagnation temperature
// and pressure are kept, not the accumulated flows.
void CJctCommon::SaveRecentOutputToTempVars() {
  savedTemperature_ = OutputTemperatureStag;
  savedPressure_ = OutputPressureStag;
}

void CJctCommon::LoadRecentOutputFromTempVars() {
  OutputTemperatureStag = savedTemperature_;
  OutputPressureStag = savedPressure_;
}

// Resets the flow accumulators, here and in the specific junction type, together with pressure,
// vapor pressure and density. OutputTemperatureStag, ModelStatus, the cost amounts and the
// messages are left alone.
void CJctCommon::ClearOutput() {
  OutputPressureStag = 0.0;
  VaporPressure = 0.0f;
  fluidDensity_ = 0.0f;
  TransientDataExtrapolated = false;
  JctEqnNumber = 0;
  OutputMassFlowAcc = 0.0;
  OutputVolFlowAcc = 0.0;
  OutputMassFlowThruAcc = 0.0;
  OutputVolFlowThruAcc = 0.0;
  if (specificJunctionType_) specificJunctionType_->ClearAccumulatedOutput();
}

// ---- solver values for the goal seek -----------------------------------------------------------------

float CJctCommon::GetSolverValueInUserUnits(std::int16_t solverValueType, std::int16_t vrkParameter,
                                            std::string& returnUnits, float& solverValue) {
  // Without a specific type the result is 0 and both output arguments keep what the caller put in
  // them.
  if (!specificJunctionType_) return 0.0f;
  return specificJunctionType_->GetSolverValueInUserUnits(solverValueType, vrkParameter, returnUnits, solverValue);
}

void CJctCommon::TransferSolverValuesToUser(std::int16_t solverValueType, std::int16_t vrkParameter,
                                            bool resetFlag) {
  if (specificJunctionType_) specificJunctionType_->TransferSolverValuesToUser(solverValueType, vrkParameter, resetFlag);
}

void CJctCommon::TransferPLDAndVRKValuesToSolver(std::int16_t solverValueType, std::int16_t vrkParameter,
                                                 float valueToSet) {
  if (specificJunctionType_) {
    specificJunctionType_->TransferPLDAndVRKValuesToSolver(solverValueType, vrkParameter, valueToSet);
  }
}

// ---- optimization status -------------------------------------------------------------------------------

std::int32_t CJctCommon::JctOptimizationLevel() const {
  return specificJunctionType_ ? specificJunctionType_->OptimizeFlag() : 0;
}

double CJctCommon::OptLinking() const {
  // The link value counts only at level 5; at any other level the result is 0.0 whatever LinkData
  // holds.
  return JctOptimizationLevel() == 5 && specificJunctionType_ ? specificJunctionType_->LinkData() : 0.0;
}

bool CJctCommon::JctUsesGeneralConstraints() const {
  // Types 17 and 9 answer false even when their specific type reports constraints.
  if (JctType == 17 || JctType == 9) return false;
  return specificJunctionType_ ? specificJunctionType_->JctHasConstraints : false;
}

void CJctCommon::ResetContinousConstraintStatus(std::int16_t maxParams) {
  const bool hasConstraints = specificJunctionType_ && specificJunctionType_->JctHasConstraints;
  const std::int16_t constraints = hasConstraints ? specificJunctionType_->NumConstraints() : 0;
  if (hasConstraints && maxParams > 0 && constraints > 0) {
    maxParams_ = maxParams;
    // One extra row and column let parameters and constraints count from 1. For 3 parameters and 2
    // constraints this makes 4 rows of 3 zeros, dropping all earlier statuses.
    constraintStatus_.assign(static_cast<std::size_t>(maxParams) + 1,
                             std::vector<std::int16_t>(static_cast<std::size_t>(constraints) + 1, 0));
  } else {
    maxParams_ = 0;
    constraintStatus_.resize(1);
  }
}

std::int16_t CJctCommon::ContinousConstraintStatus(std::int16_t nConst, std::int16_t nParam) const {
  if (!specificJunctionType_ || !specificJunctionType_->JctHasConstraints) return 0;
  if (nConst < 1 || nConst > specificJunctionType_->NumConstraints() || nParam < 1 || nParam > maxParams_) return 0;
  const auto p = static_cast<std::size_t>(nParam);
  const auto c = static_cast<std::size_t>(nConst);
  // NumConstraints is asked afresh on each call and may differ from the count the table was sized
  // with, so the real sizes are checked as well.
  if (p >= constraintStatus_.size() || c >= constraintStatus_[p].size()) return 0;
  return constraintStatus_[p][c];
}

void CJctCommon::SetContinousConstraintStatus(std::int16_t nConst, std::int16_t nParam, std::int16_t value) {
  if (!specificJunctionType_ || !specificJunctionType_->JctHasConstraints) return;
  if (nConst < 1 || nConst > specificJunctionType_->NumConstraints() || nParam < 1) return;
  const auto p = static_cast<std::size_t>(nParam);
  const auto c = static_cast<std::size_t>(nConst);
  // The row check also covers the upper limit of nParam. After a reset without constraints only
  // row 0 remains, so every write is dropped.
  if (p >= constraintStatus_.size() || c >= constraintStatus_[p].size()) return;
  constraintStatus_[p][c] = value;
}

void CJctCommon::ScaleGoalSeekBounds(std::int16_t vrkVarType, double factor) const {
  // Without variables there is no bound to scale, whatever the host answers: it is not asked (a
  // run's set-up asks this of every branch with an imposed volume flow).
  if (GLOBAL::VrkManager.NumVariables() == 0) return;
  if (!JunctionModel::Host().GoalSeekAvailable() || !IsVRKVariableTypeUsed(vrkVarType)) return;
  CvrkVariable* v = GLOBAL::VrkManager.VariableObj(GLOBAL::VrkManager.GetVarIndexForJunction(Number(), vrkVarType));
  if (v == nullptr) return;
  // A bound is given when the user's bound is above the undefined value.
  if (COMMON::IsValuePresent(v->BoundLower)) v->BoundLowerSolver = static_cast<float>(v->BoundLowerSolver * factor);
  // Whether a bound exists is judged from the user's value, but the solver's copy is scaled, in
  // place. Calls therefore compound: a solver bound of 100 with factor 0.5 becomes 50, and 25
  // after a second call.
  if (COMMON::IsValuePresent(v->BoundUpper)) v->BoundUpperSolver = static_cast<float>(v->BoundUpperSolver * factor);
}
