// The time-series output file: opening an existing file and reading stored values back.
#include <algorithm>
#include <cmath>
#include <limits>

#include "common/COMMON.h"
#include "common/CommonStrings.h"
#include "common/units/Units.h"
#include "files/CommonFiles.h"
#include "model/COMPDATA.h"
#include "model/optimization/CvrkManager.h"
#include "output/OUTPUT.h"
#include "output/values/CTransientOutput.h"
#include "scenarios/CScenarioManager.h"

namespace {

float TransreadNotApplicable() { return static_cast<float>(COMMON::GetSpecialValue(COMMON::kSpecialNotApplicable)); }

// The whole number nearest a stored value, when it is one that fits [low, high].
bool TransreadWhole(float value, std::int64_t low, std::int64_t high, std::int64_t& out) {
  if (!std::isfinite(value)) return false;
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (rounded < static_cast<double>(low) || rounded > static_cast<double>(high)) return false;
  out = static_cast<std::int64_t>(rounded);
  return true;
}

// Most objects of one kind a file may list: object numbers are 16-bit.
constexpr std::int64_t kTransreadMaxObjects = 32767;
// Most entries of a parameter list of a kind without a catalogue (always 0 as written).
constexpr std::int64_t kTransreadMaxOtherParams = 1000;

}  // namespace

// ---- opening ----

void CTransientOutput::OpenFile(std::int16_t /*SteadyRun*/, std::int16_t ScenarioIndex, bool ClearAndRereadFileInfo) {
  if (FileIsOpen) return;
  CloseFile(ClearAndRereadFileInfo);
  std::int16_t scenarioNumber = ScenarioIndex;
  std::string path;
  if (COMPDATA::ScenarioManager) {
    if (scenarioNumber <= 0) scenarioNumber = COMPDATA::ScenarioManager->CurrentNumber();
    const CScenario* scenario = COMPDATA::ScenarioManager->Scenario(scenarioNumber);
    if (scenario != nullptr) path = scenario->TransientOutputFileNameFullPath();
  }
  OpenExisting(path, scenarioNumber, ClearAndRereadFileInfo);
}

void CTransientOutput::FailRead(const std::string& path, const std::string& reason) {
  readError_ = "The time-series output file " + CommonFiles::GetFileNameOfPath(path) + " cannot be read: " + reason;
  CloseHandle();
  // Nothing of a damaged file is kept: every value reads as not applicable.
  ClearFileInfoData();
  ClearMaps();
  FileIsOpen = false;
}

bool CTransientOutput::OpenExisting(const std::string& path, std::int16_t scenarioIndex, bool /*clearAndReread*/) {
  readError_.clear();
  if (path.empty() || !CommonFiles::FileExists(path)) {
    FileIsOpen = false;
    return false;
  }
  if (!OpenHandle(path, false)) {
    FailRead(path, "it could not be opened.");
    return false;
  }
  ScenarioIndexForFile = scenarioIndex;
  if (!ReadGeneralHeader()) {
    if (readError_.empty()) FailRead(path, "its header is not that of a time-series output file.");
    else FailRead(path, readError_);
    return false;
  }
  if (!ReadParameterMaps() || !ReadObjectLists()) {
    FailRead(path, readError_);
    return false;
  }
  FileInfoExists = true;
  FileIsOpen = true;
  return true;
}

bool CTransientOutput::ReadGeneralHeader() {
  float value = 0.0f;
  std::int64_t whole = 0;
  fileVersion_ = 0;
  if (ReadRecord(1, value) && TransreadWhole(value, 0, 32767, whole)) fileVersion_ = static_cast<std::int16_t>(whole);
  switch (fileVersion_) {
    case 1: numGeneralHeaderLines_ = 0; break;
    case 2: numGeneralHeaderLines_ = 31; break;
    case 3: numGeneralHeaderLines_ = 39; break;
    case 4: numGeneralHeaderLines_ = 41; break;
    case 5: numGeneralHeaderLines_ = 47; break;
    default:
      readError_ = fileRecords_ < 1 ? "the file is empty." : "its version number is not one this program reads.";
      return false;
  }
  if (fileRecords_ < numGeneralHeaderLines_) {
    readError_ = "the file ends inside its header.";
    return false;
  }
  // Every count of a version that lacks it is 0.
  const std::int32_t headerLines = numGeneralHeaderLines_;
  ClearFileInfoData();
  numGeneralHeaderLines_ = headerLines;
  if (fileVersion_ == 1) return true;

  std::array<float, 48> h{};
  for (std::int32_t r = 2; r <= numGeneralHeaderLines_; ++r) {
    if (!ReadRecord(r, h[static_cast<std::size_t>(r)])) {
      readError_ = "its header cannot be read.";
      return false;
    }
  }
  bool good = true;
  const auto count = [&](std::int32_t record, std::int64_t high) -> std::int64_t {
    std::int64_t n = 0;
    if (!TransreadWhole(h[static_cast<std::size_t>(record)], 0, high, n)) good = false;
    return n;
  };
  const auto objects = [&](std::int32_t record) { return static_cast<std::int32_t>(count(record, kTransreadMaxObjects)); };
  const auto params = [&](std::int32_t record, std::int64_t high) { return static_cast<std::int16_t>(count(record, high)); };

  productCode_ = static_cast<std::int16_t>(std::clamp(std::isfinite(h[2]) ? h[2] : 0.0f, -32768.0f, 32767.0f));
  programVersion_ = h[3];
  creationDate_ = h[4];
  numPipes_ = objects(5);
  numPipeStaticParams_ = params(6, kPipeIds);
  numPipeParams_ = params(7, kPipeIds);
  numJcts_ = objects(8);
  numJctStaticParams_ = params(9, kJctIds);
  numJctParams_ = params(10, kJctIds);
  numPumps_ = objects(11);
  numPumpParams_ = params(12, kPumpIds);
  numValves_ = objects(13);
  numValveParams_ = params(14, kValveIds);
  numHex_ = objects(15);
  numHexParams_ = params(16, kHexIds);
  numReservoirs_ = objects(17);
  numReservoirParams_ = params(18, kReservoirIds);
  numVariables_ = objects(19);
  numGoals_ = objects(20);
  numDataSets_ = static_cast<std::int32_t>(count(21, std::numeric_limits<std::int32_t>::max()));
  propertyModel_ = params(22, 32767);
  atmosphericPressure_ = h[23];
  isTransient_ = std::isfinite(h[24]) && h[24] != 0.0f ? 1 : 0;
  vrkActive_ = std::isfinite(h[25]) && h[25] != 0.0f ? 1 : 0;
  costActive_ = std::isfinite(h[26]) && h[26] != 0.0f ? 1 : 0;
  numTimeSteps_ = static_cast<std::int32_t>(count(27, std::numeric_limits<std::int32_t>::max()));
  frequency_ = static_cast<std::int32_t>(count(28, std::numeric_limits<std::int32_t>::max()));
  deltaTime_ = h[29];
  startTime_ = h[30];
  stopTime_ = h[31];
  if (fileVersion_ > 2) {
    numOptPipes_ = objects(32);
    numOptPipeParams_ = params(33, kOptPipeIds);
    numOptPumps_ = objects(34);
    numOptPumpParams_ = params(35, kTransreadMaxOtherParams);
    numOptCVs_ = objects(36);
    numOptCVParams_ = params(37, kTransreadMaxOtherParams);
    numOptGenJcts_ = objects(38);
    numOptGenJctParams_ = params(39, kTransreadMaxOtherParams);
  }
  if (fileVersion_ == 4) {
    numPipeCostParams_ = params(40, kCostKinds);
    numJctCostParams_ = params(41, kCostKinds);
  }
  if (fileVersion_ > 4) {
    slurryMode_ = params(40, 32767);
    numSlurryParams_ = params(41, kSlurryIds);
    reserved42_ = h[42];
    numChempakFluids_ = params(43, kTransreadMaxOtherParams);
    numPipeFluidParams_ = params(44, kTransreadMaxOtherParams);
    numJctFluidParams_ = params(45, kTransreadMaxOtherParams);
    numPipeCostParams_ = params(46, kCostKinds);
    numJctCostParams_ = params(47, kCostKinds);
  }
  if (!good) {
    readError_ = "a count in its header is out of range.";
    return false;
  }
  // A step holds Frequency calculation steps; a file without a frequency cannot place any step.
  if (frequency_ < 1) {
    readError_ = "its output frequency is not a positive whole number.";
    return false;
  }
  return true;
}

bool CTransientOutput::ReadParameterMaps() {
  ClearMaps();
  std::int64_t record = numGeneralHeaderLines_;
  const std::int64_t listsTotal = static_cast<std::int64_t>(numPipeParams_) + numPipeStaticParams_ + numJctParams_ +
                                  numJctStaticParams_ + numPumpParams_ + numValveParams_ + numHexParams_ +
                                  numReservoirParams_ + numOptPipeParams_ + numSlurryParams_ + numPipeCostParams_ +
                                  numJctCostParams_;
  if (record + listsTotal > fileRecords_) {
    readError_ = "the file ends inside its parameter lists.";
    return false;
  }
  const auto readList = [&](std::int16_t length, std::int16_t* map, std::int16_t mapSize) {
    for (std::int16_t k = 1; k <= length; ++k) {
      ++record;
      float value = 0.0f;
      std::int64_t id = 0;
      // Read errors and ids outside the catalogue are passed over.
      if (!ReadRecord(static_cast<std::int32_t>(record), value) || !TransreadWhole(value, 1, mapSize, id)) continue;
      map[id] = k;
    }
  };
  readList(numPipeParams_, pipeParamPos_.data(), kPipeIds);
  readList(numPipeStaticParams_, pipeStaticPos_.data(), kPipeIds);
  readList(numJctParams_, jctParamPos_.data(), kJctIds);
  readList(numJctStaticParams_, jctStaticPos_.data(), kJctIds);
  readList(numPumpParams_, pumpParamPos_.data(), kPumpIds);
  readList(numValveParams_, valveParamPos_.data(), kValveIds);
  readList(numHexParams_, hexParamPos_.data(), kHexIds);
  readList(numReservoirParams_, reservoirParamPos_.data(), kReservoirIds);
  readList(numOptPipeParams_, optPipeParamPos_.data(), kOptPipeIds);
  readList(numSlurryParams_, slurryParamPos_.data(), kSlurryIds);
  readList(numPipeCostParams_, pipeCostPos_.data(), kCostKinds);
  readList(numJctCostParams_, jctCostPos_.data(), kCostKinds);
  ComputePointsPerStep();
  const std::int64_t first = static_cast<std::int64_t>(numGeneralHeaderLines_) + listsTotal + numOptPumpParams_ +
                             numOptCVParams_ + numOptGenJctParams_ + numChempakFluids_ + numPipeFluidParams_ +
                             numJctFluidParams_ + 1;
  firstObjectListRecord_ = static_cast<std::int32_t>(first);
  return true;
}

bool CTransientOutput::ReadObjectLists() {
  const std::int64_t objectsTotal = static_cast<std::int64_t>(numPipes_) + numJcts_ + numPumps_ + numValves_ + numHex_ +
                                    numReservoirs_ + numVariables_ + numGoals_ + numOptPipes_ + numOptPumps_ +
                                    numOptCVs_ + numOptGenJcts_;
  if (firstObjectListRecord_ - 1 + objectsTotal > fileRecords_) {
    readError_ = "the file ends inside its object lists.";
    return false;
  }
  // Every section up to the first output step must be present: the layout of the steps and the
  // cost block follows from these counts.
  const std::int64_t staticSize = static_cast<std::int64_t>(numPipes_) * numPipeStaticParams_ +
                                  static_cast<std::int64_t>(numJcts_) * numJctStaticParams_;
  const std::int64_t firstStepEnd = firstObjectListRecord_ - 1 + objectsTotal + staticSize +
                                    static_cast<std::int64_t>(NumPointsPerCalculationStep);
  if (NumPointsPerCalculationStep == std::numeric_limits<std::int32_t>::max() || firstStepEnd > fileRecords_) {
    readError_ = "the file ends before the end of its first output step.";
    return false;
  }
  std::int64_t record = firstObjectListRecord_;
  const auto readNumbers = [&](std::int32_t count, auto& list) {
    using Entry = typename std::remove_reference_t<decltype(list)>::value_type;
    list.assign(1, 0);
    for (std::int32_t i = 1; i <= count; ++i, ++record) {
      float value = 0.0f;
      std::int64_t number = 0;
      if (!ReadRecord(static_cast<std::int32_t>(record), value) ||
          !TransreadWhole(value, std::numeric_limits<Entry>::min(), std::numeric_limits<Entry>::max(), number)) {
        number = 0;
      }
      list.push_back(static_cast<Entry>(number));
    }
  };
  readNumbers(numPipes_, pipeNumbers_);
  readNumbers(numJcts_, jctNumbers_);
  readNumbers(numPumps_, pumpNumbers_);
  readNumbers(numValves_, valveNumbers_);
  readNumbers(numHex_, hexNumbers_);
  readNumbers(numReservoirs_, reservoirNumbers_);
  readNumbers(numVariables_, variableIDs_);
  readNumbers(numGoals_, goalIDs_);
  readNumbers(numOptPipes_, optPipeNumbers_);
  // A reader keeps no list indices.
  pipeIndices_.assign(1, 0);
  pumpJctIndices_.assign(1, 0);
  valveJctIndices_.assign(1, 0);
  hexJctIndices_.assign(1, 0);
  reservoirJctIndices_.assign(1, 0);
  optPipeIndices_.assign(1, 0);
  // Stored variables and goals are matched to the goal-seek manager's by their permanent ids: a
  // manager entry takes the place of the first stored id equal to its own (0 when none is).
  const CvrkManager& vrk = GLOBAL::VrkManager;
  const auto placeOf = [](const std::vector<std::int32_t>& ids, std::int32_t id) -> std::int16_t {
    for (std::size_t k = 1; k < ids.size(); ++k) {
      if (ids[k] == id) return static_cast<std::int16_t>(k);
    }
    return 0;
  };
  variablePos_.assign(static_cast<std::size_t>(vrk.NumVariables()) + 1, 0);
  for (std::int16_t i = 1; i <= vrk.NumVariables(); ++i) {
    if (const CvrkVariable* variable = vrk.VariableObj(i)) variablePos_[static_cast<std::size_t>(i)] = placeOf(variableIDs_, variable->VariableID);
  }
  goalPos_.assign(static_cast<std::size_t>(vrk.NumGoals()) + 1, 0);
  for (std::int16_t i = 1; i <= vrk.NumGoals(); ++i) {
    if (const CvrkGoal* goal = vrk.GoalObj(i)) goalPos_[static_cast<std::size_t>(i)] = placeOf(goalIDs_, goal->GoalID);
  }
  ComputeStartingRecords();
  return true;
}

void CTransientOutput::ClearFileInfoData() {
  numGeneralHeaderLines_ = 0;
  firstObjectListRecord_ = 0;
  startingStaticRecord_ = startingTransRecord_ = startingCostReportRecord_ = 0;
  NumPointsPerCalculationStep = 0;
  numPipes_ = numJcts_ = numPumps_ = numValves_ = numHex_ = numReservoirs_ = 0;
  numVariables_ = numGoals_ = numOptPipes_ = numOptPumps_ = numOptCVs_ = numOptGenJcts_ = 0;
  numPipeParams_ = numPipeStaticParams_ = numJctParams_ = numJctStaticParams_ = 0;
  numPumpParams_ = numValveParams_ = numHexParams_ = numReservoirParams_ = 0;
  numOptPipeParams_ = numOptPumpParams_ = numOptCVParams_ = numOptGenJctParams_ = 0;
  numSlurryParams_ = numChempakFluids_ = numPipeFluidParams_ = numJctFluidParams_ = 0;
  numPipeCostParams_ = numJctCostParams_ = 0;
  numDataSets_ = 0;
  isTransient_ = vrkActive_ = costActive_ = 0;
  slurryMode_ = 0;
  reserved42_ = 0.0f;
  numTimeSteps_ = 0;
  frequency_ = 0;
  deltaTime_ = startTime_ = stopTime_ = 0.0f;
  LastRecord = 0;
  FileInfoExists = false;
}

// ---- locating values ----

std::int16_t CTransientOutput::ParamPosition(std::int32_t ObjectType, std::int16_t ParamType, bool staticMap) const {
  const auto at = [ParamType](const auto& map) -> std::int16_t {
    if (ParamType < 1 || static_cast<std::size_t>(ParamType) >= map.size()) return 0;
    return map[static_cast<std::size_t>(ParamType)];
  };
  switch (ObjectType) {
    case kPipe: return staticMap ? at(pipeStaticPos_) : at(pipeParamPos_);
    case kJunction: return staticMap ? at(jctStaticPos_) : at(jctParamPos_);
    case kPump: return at(pumpParamPos_);
    case kValve: return at(valveParamPos_);
    case kHeatExchanger: return at(hexParamPos_);
    case kReservoir: return at(reservoirParamPos_);
    case kOptPipe: return at(optPipeParamPos_);
    case kPipeCost:
    case kPipeFittingsCost: return at(pipeCostPos_);
    case kJctCost: return at(jctCostPos_);
    case kSlurry: return at(slurryParamPos_);
    default: return 0;
  }
}

std::int16_t CTransientOutput::ObjectNumber(std::int32_t ObjectType, std::int16_t position) const {
  const auto at = [position](const std::vector<std::int16_t>& list) -> std::int16_t {
    if (position < 1 || static_cast<std::size_t>(position) >= list.size()) return 0;
    return list[static_cast<std::size_t>(position)];
  };
  switch (ObjectType) {
    case kPipe: return at(pipeNumbers_);
    case kJunction: return at(jctNumbers_);
    case kPump: return at(pumpNumbers_);
    case kValve: return at(valveNumbers_);
    case kHeatExchanger: return at(hexNumbers_);
    case kReservoir: return at(reservoirNumbers_);
    case kOptPipe: return at(optPipeNumbers_);
    default: return 0;
  }
}

std::int32_t CTransientOutput::GetRecordNumber(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                                               std::int32_t TimeStep) const {
  const std::int64_t n = NumPointsPerCalculationStep;
  // The stored step that holds the calculation step. A calculation step between two stored
  // steps takes the nearer one (a half to the even neighbour); scaling the record offset by the
  // fraction instead would land inside a step, on another object's value.
  const double storedStep = frequency_ >= 1 ? std::nearbyint(static_cast<double>(TimeStep) / frequency_) : 0.0;
  const double base = static_cast<double>(startingTransRecord_) - 1.0 + static_cast<double>(n) * storedStep;
  const double limit = static_cast<double>(std::numeric_limits<std::int32_t>::max());
  if (!std::isfinite(base) || base > limit || base < -limit) return 0;
  const std::int64_t b = static_cast<std::int64_t>(std::nearbyint(base));
  const std::int64_t p = static_cast<std::int64_t>(numPipes_) * numPipeParams_;
  const std::int64_t j = static_cast<std::int64_t>(numJcts_) * numJctParams_;
  const std::int64_t u = static_cast<std::int64_t>(numPumps_) * numPumpParams_;
  const std::int64_t v = static_cast<std::int64_t>(numValves_) * numValveParams_;
  const std::int64_t hx = static_cast<std::int64_t>(numHex_) * numHexParams_;
  const std::int64_t r = static_cast<std::int64_t>(numReservoirs_) * numReservoirParams_;
  const std::int64_t e = p + j + u + v + hx + r;
  const std::int64_t g = e + numVariables_ + numGoals_ + static_cast<std::int64_t>(numOptPipes_) * numOptPipeParams_;
  const std::int64_t optPumps = static_cast<std::int64_t>(numOptPumps_) * numOptPumpParams_;
  const std::int64_t optCVs = static_cast<std::int64_t>(numOptCVs_) * numOptCVParams_;
  const std::int64_t optGen = static_cast<std::int64_t>(numOptGenJcts_) * numOptGenJctParams_;
  const std::int64_t k = ObjectIndex;
  const bool first = ParamType < 1;

  // Record of a per-step block: offset of the block, then position p of the parameter.
  const auto inStep = [&](std::int64_t offset, std::int32_t objects, std::int16_t pos) -> std::int64_t {
    if (first) return b + offset + 1;
    return b + offset + static_cast<std::int64_t>(pos - 1) * objects + k;
  };
  std::int64_t record = b;
  switch (ObjectType) {
    case kPipe: {
      const std::int16_t pos = ParamPosition(kPipe, ParamType);
      const std::int16_t c = ParamPosition(kPipe, ParamType, true);
      if (!first && pos == 0 && c > 0) {
        record = startingStaticRecord_ + static_cast<std::int64_t>(c - 1) * numPipes_ + k - 1;
      } else {
        record = inStep(0, numPipes_, pos);
      }
      break;
    }
    case kJunction: {
      const std::int16_t pos = ParamPosition(kJunction, ParamType);
      const std::int16_t c = ParamPosition(kJunction, ParamType, true);
      if (!first && pos == 0 && c > 0) {
        record = startingStaticRecord_ + static_cast<std::int64_t>(numPipes_) * numPipeStaticParams_ +
                 static_cast<std::int64_t>(c - 1) * numJcts_ + k - 1;
      } else {
        record = inStep(p, numJcts_, pos);
      }
      break;
    }
    case kPump: record = inStep(p + j, numPumps_, ParamPosition(kPump, ParamType)); break;
    case kValve: record = inStep(p + j + u, numValves_, ParamPosition(kValve, ParamType)); break;
    case kHeatExchanger: record = inStep(p + j + u + v, numHex_, ParamPosition(kHeatExchanger, ParamType)); break;
    case kReservoir: record = inStep(p + j + u + v + hx, numReservoirs_, ParamPosition(kReservoir, ParamType)); break;
    case kVariable: {
      const std::int16_t pos = (k >= 1 && static_cast<std::size_t>(k) < variablePos_.size()) ? variablePos_[static_cast<std::size_t>(k)] : 0;
      record = first ? b + e + 1 : b + e + pos;
      break;
    }
    case kGoal: {
      const std::int16_t pos = (k >= 1 && static_cast<std::size_t>(k) < goalPos_.size()) ? goalPos_[static_cast<std::size_t>(k)] : 0;
      record = first ? b + e + numVariables_ + 1 : b + e + numVariables_ + pos;
      break;
    }
    case kOptPipe:
      record = inStep(e + numVariables_ + numGoals_, numOptPipes_, ParamPosition(kOptPipe, ParamType));
      break;
    case kOptPump: record = inStep(g, numOptPumps_, 0); break;
    case kOptControlValve: record = inStep(g + optPumps, numOptCVs_, 0); break;
    case kOptGeneral: record = inStep(g + optPumps + optCVs, numOptGenJcts_, 0); break;
    case kSlurry:
      record = inStep(g + optPumps + optCVs + optGen, numPipes_, ParamPosition(kSlurry, ParamType));
      break;
    case kPipeCost: {
      const std::int16_t pos = ParamPosition(kPipeCost, ParamType);
      record = first ? startingCostReportRecord_
                     : startingCostReportRecord_ + static_cast<std::int64_t>(pos - 1) * numPipes_ + k - 1;
      break;
    }
    case kJctCost: {
      const std::int64_t start = startingCostReportRecord_ + static_cast<std::int64_t>(numPipes_) * numPipeCostParams_;
      const std::int16_t pos = ParamPosition(kJctCost, ParamType);
      record = first ? start : start + static_cast<std::int64_t>(pos - 1) * numJcts_ + k - 1;
      break;
    }
    case kPipeFittingsCost: {
      const std::int64_t start = startingCostReportRecord_ + static_cast<std::int64_t>(numPipes_) * numPipeCostParams_ +
                                 static_cast<std::int64_t>(numJcts_) * numJctCostParams_;
      const std::int16_t pos = ParamPosition(kPipeFittingsCost, ParamType);
      record = first ? start : start + static_cast<std::int64_t>(pos - 1) * numPipes_ + k - 1;
      break;
    }
    default: break;
  }
  if (record < 0 || record > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(record);
}

bool CTransientOutput::IsParamStored(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType) const {
  const auto inRange = [ParamType](std::int16_t size) { return ParamType >= 1 && ParamType <= size; };
  switch (ObjectType) {
    case kPipe: return inRange(kPipeIds) && (ParamPosition(kPipe, ParamType) > 0 || ParamPosition(kPipe, ParamType, true) > 0);
    case kJunction:
      return inRange(kJctIds) && (ParamPosition(kJunction, ParamType) > 0 || ParamPosition(kJunction, ParamType, true) > 0);
    case kPump: return inRange(kPumpIds) && ParamPosition(kPump, ParamType) > 0;
    case kValve: return inRange(kValveIds) && ParamPosition(kValve, ParamType) > 0;
    case kHeatExchanger: return inRange(kHexIds) && ParamPosition(kHeatExchanger, ParamType) > 0;
    case kReservoir: return inRange(kReservoirIds) && ParamPosition(kReservoir, ParamType) > 0;
    // Goal-seek values: only from a file written with goal seek and control.
    case kVariable:
      return vrkActive_ != 0 && ObjectIndex >= 1 &&
             static_cast<std::size_t>(ObjectIndex) < variablePos_.size() &&
             variablePos_[static_cast<std::size_t>(ObjectIndex)] > 0;
    case kGoal:
      return vrkActive_ != 0 && ObjectIndex >= 1 &&
             static_cast<std::size_t>(ObjectIndex) < goalPos_.size() && goalPos_[static_cast<std::size_t>(ObjectIndex)] > 0;
    case kOptPipe: return inRange(kOptPipeIds) && ParamPosition(kOptPipe, ParamType) > 0;
    // Cost results: read only while the file holds a cost block for them.
    case kPipeCost:
    case kPipeFittingsCost: return ObjectIndex >= 1 && inRange(kCostKinds) && ParamPosition(kPipeCost, ParamType) > 0;
    case kJctCost: return ObjectIndex >= 1 && inRange(kCostKinds) && ParamPosition(kJctCost, ParamType) > 0;
    case kSlurry: return slurryMode_ == 2 && inRange(kSlurryIds) && ParamPosition(kSlurry, ParamType) > 0;
    default: return false;
  }
}

// ---- values ----

float CTransientOutput::ConvertFromBaseUnits(std::int32_t /*ObjectType*/, float value, const std::string& Units) {
  if (!CommonStrings::IsTextSpecified(Units)) return value;
  const int family = Units::FindFamilyOfUnit(Units);
  if (family < 0 || family >= static_cast<int>(Units::UnitFamilies.size())) return value;
  const std::string& base = Units::UnitFamilies[static_cast<std::size_t>(family)].BaseUnit;
  if (family == Units::kPressure || family == Units::kPressureDiff || family == Units::kPressureAbs) {
    return Units::ConvertPressure(value, base, Units);
  }
  if (family == Units::kTemperature) return Units::ConvertTemperature(value, base, Units);
  if (COMMON::IsSpecialValue(value)) return value;
  return value * Units::GetUnitConversionFactor(family, base, Units);
}

float CTransientOutput::GetSingleValue(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                                       float Time, std::int32_t TimeStep, const std::string& Units,
                                       bool ReturnInBaseUnits) {
  if (!IsParamStored(ObjectType, ObjectIndex, ParamType)) return TransreadNotApplicable();
  if (!FileIsOpen) return 0.0f;
  // An object outside the kind's list would read another object's value.
  std::int32_t objects = 0;
  switch (ObjectType) {
    case kPipe:
    case kSlurry:
    case kPipeCost:
    case kPipeFittingsCost: objects = numPipes_; break;
    case kJunction:
    case kJctCost: objects = numJcts_; break;
    case kPump: objects = numPumps_; break;
    case kValve: objects = numValves_; break;
    case kHeatExchanger: objects = numHex_; break;
    case kReservoir: objects = numReservoirs_; break;
    case kOptPipe: objects = numOptPipes_; break;
    default: objects = std::numeric_limits<std::int16_t>::max(); break;
  }
  if (ObjectIndex < 1 || ObjectIndex > objects) return TransreadNotApplicable();
  const std::int32_t step = TimeStep < 0 ? OUTPUT::TimeToOutputStep(Time, false) : TimeStep;
  const std::int32_t record = GetRecordNumber(ObjectType, ObjectIndex, ParamType, step);
  float value = 0.0f;
  // A step the run did not reach lies beyond the end of the file.
  if (!ReadRecord(record, value)) return TransreadNotApplicable();
  if (ReturnInBaseUnits) return value;
  return ConvertFromBaseUnits(ObjectType, value, Units);
}

void CTransientOutput::GetRangeValues(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                                      std::int32_t& NumPoints, std::vector<float>& RangeValues, float timeStart,
                                      float timeEnd, std::int32_t timeStepStart, std::int32_t timeStepEnd,
                                      const std::string& Units, bool ReturnInBaseUnits) {
  if (!IsParamStored(ObjectType, ObjectIndex, ParamType) || !FileIsOpen) return;
  const std::int32_t a = timeStepStart < 0 ? OUTPUT::TimeToOutputStep(timeStart, false) : timeStepStart;
  const std::int32_t b = timeStepEnd < 0 ? OUTPUT::TimeToOutputStep(timeEnd, false) : timeStepEnd;
  if (b < a || frequency_ < 1) return;
  const std::int64_t points = (static_cast<std::int64_t>(b) - a) / frequency_ + 1;
  // No range holds more points than the file has records for: the counts come from the file,
  // and a range is never larger than what was really stored.
  const std::int64_t cap = NumPointsPerCalculationStep > 0 ? fileRecords_ / NumPointsPerCalculationStep + 1
                                                           : fileRecords_ + 1;
  NumPoints = static_cast<std::int32_t>(std::min(points, cap));
  RangeValues.assign(static_cast<std::size_t>(NumPoints) + 1, 0.0f);
  for (std::int32_t i = 1; i <= NumPoints; ++i) {
    const std::int64_t step = a + static_cast<std::int64_t>(i - 1) * frequency_;
    const float value = GetSingleValue(ObjectType, ObjectIndex, ParamType, 0.0f, static_cast<std::int32_t>(step), "None", true);
    RangeValues[static_cast<std::size_t>(i)] = ReturnInBaseUnits ? value : ConvertFromBaseUnits(ObjectType, value, Units);
  }
}

namespace {

// The points of the range of GetMaxMinValue; 0 or less when empty.
std::int64_t TransreadExtremePoints(std::int32_t numTimeSteps, bool allTime, float timeStart, float timeEnd,
                                    std::int32_t timeStepStart, std::int32_t timeStepEnd) {
  if (allTime) return static_cast<std::int64_t>(numTimeSteps) + 1;
  if (timeStepStart < 0 || timeStepEnd < 0) {
    return static_cast<std::int64_t>(OUTPUT::TimeToOutputStep(timeEnd, false)) - OUTPUT::TimeToOutputStep(timeStart, false) + 1;
  }
  return static_cast<std::int64_t>(timeStepEnd) - timeStepStart + 1;
}

}  // namespace

float CTransientOutput::GetMaxMinValue(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                                       std::int32_t MaxMin, bool AllTime, float& timeStart, float& timeEnd,
                                       std::int32_t& timeStepStart, std::int32_t& timeStepEnd, const std::string& Units,
                                       bool ReturnInBaseUnits) {
  const std::int64_t points = TransreadExtremePoints(numTimeSteps_, AllTime, timeStart, timeEnd, timeStepStart, timeStepEnd);
  if (points <= 0) return 0.0f;
  if (AllTime) {
    timeStepStart = 0;
    timeStepEnd = numTimeSteps_;
    timeStart = 0.0f;
    timeEnd = -1.0f;
  }
  std::int32_t numPoints = 0;
  std::vector<float> range;
  GetRangeValues(ObjectType, ObjectIndex, ParamType, numPoints, range, timeStart, timeEnd, timeStepStart, timeStepEnd,
                 Units, ReturnInBaseUnits);
  // A range that was not read stands as zeros.
  if (numPoints < 1 || range.size() < 2) return 0.0f;
  float best = range[1];
  for (std::int32_t i = 2; i <= numPoints; ++i) {
    const float v = range[static_cast<std::size_t>(i)];
    if (MaxMin == 1 ? v > best : v < best) best = v;
  }
  return best;
}

float CTransientOutput::GetMaxMinValueTime(std::int32_t ObjectType, std::int16_t ObjectIndex, std::int16_t ParamType,
                                           std::int32_t MaxMin, bool AllTime, float& timeStart, float& timeEnd,
                                           std::int32_t& timeStepStart, std::int32_t& timeStepEnd,
                                           const std::string& Units, bool ReturnInBaseUnits) {
  const std::int64_t points = TransreadExtremePoints(numTimeSteps_, AllTime, timeStart, timeEnd, timeStepStart, timeStepEnd);
  if (points <= 0) return 0.0f;
  if (AllTime) {
    timeStepStart = 0;
    timeStepEnd = numTimeSteps_;
    timeStart = 0.0f;
    timeEnd = -1.0f;
  }
  std::int32_t numPoints = 0;
  std::vector<float> range;
  GetRangeValues(ObjectType, ObjectIndex, ParamType, numPoints, range, timeStart, timeEnd, timeStepStart, timeStepEnd,
                 "None", true);
  if (numPoints < 1 || range.size() < 2) return 0.0f;
  double best = MaxMin == 1 ? -1e30 : 1e30;
  std::int32_t bestIndex = 1;
  for (std::int32_t i = 1; i <= numPoints; ++i) {
    const float v = range[static_cast<std::size_t>(i)];
    if (MaxMin == 1 ? v > best : v < best) {
      best = v;
      bestIndex = i;
    }
  }
  // Point i is the stored step first + (i - 1) x Frequency, at StartTime + step x DeltaTime.
  const std::int32_t first = timeStepStart < 0 ? OUTPUT::TimeToOutputStep(timeStart, false) : timeStepStart;
  const double step = static_cast<double>(first) + static_cast<double>(bestIndex - 1) * frequency_;
  const float seconds = static_cast<float>(startTime_ + step * deltaTime_);
  if (ReturnInBaseUnits || !CommonStrings::IsTextSpecified(Units)) return seconds;
  return seconds * Units::SecondsToTimeFactor(Units);
}

std::int16_t CTransientOutput::GetObjIndexFromTag(std::int32_t ObjectType, std::int16_t Tag) const {
  const std::vector<std::int16_t>* list = nullptr;
  switch (ObjectType) {
    case kPipe: list = &pipeNumbers_; break;
    case kJunction: list = &jctNumbers_; break;
    case kPump: list = &pumpNumbers_; break;
    case kValve: list = &valveNumbers_; break;
    case kHeatExchanger: list = &hexNumbers_; break;
    case kReservoir: list = &reservoirNumbers_; break;
    case kOptPipe: list = &optPipeNumbers_; break;
    default: return 0;  // the optimized pumps, control valves and components are never listed
  }
  const std::size_t n = std::min<std::size_t>(list->size(), static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max()) + 1);
  for (std::size_t i = 1; i < n; ++i) {
    if ((*list)[i] == Tag) return static_cast<std::int16_t>(i);
  }
  return 0;
}

std::int32_t CTransientOutput::CheckMultiScenFile(std::int32_t CheckSteps, std::int32_t CheckFrequency, float CheckStart,
                                                  float CheckDeltaTime) const {
  if (numTimeSteps_ != CheckSteps) return 2;
  if (frequency_ != CheckFrequency) return 3;
  if (startTime_ != CheckStart) return 4;
  if (deltaTime_ != CheckDeltaTime) return 5;
  return 0;
}
